// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on fixed deals of Freecell, Klondike, Spider, Golf and Tri Peaks: the time to solve
// each set, and the tables reached per second. Each search is bounded by tables, not time, so every
// run does the same work.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "solver/solver.h"

namespace {

constexpr int FREECELL = 243;
constexpr int KLONDIKE = 291;
constexpr int SPIDER = 471;
constexpr int GOLF = 255;
constexpr int TRI_PEAKS = 527;
constexpr uint64_t STATES_A_DEAL = 50000;

void solveSet(benchmark::State& state, int game, const std::vector<uint32_t>& seeds) {
  SolveLimits limits;
  limits.maxStates = STATES_A_DEAL;
  limits.maxSeconds = 600;
  uint64_t states = 0;
  int solved = 0;
  for (auto _ : state) {
    for (uint32_t seed : seeds) {
      const SolveResult r = solveDeal(game, seed, limits);
      states += r.states;
      solved += r.outcome == SolveOutcome::Solved;
      benchmark::DoNotOptimize(r.line.data());
    }
  }
  state.counters["states/s"] =
      benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
  state.counters["solved"] =
      benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kAvgIterations);
}

void BM_SolveFreecell(benchmark::State& state) {
  // Ten deals, among them some of the slower ones of the first thousand seeds.
  solveSet(state, FREECELL, {1, 2, 3, 14, 35, 78, 191, 194, 206, 566});
}
BENCHMARK(BM_SolveFreecell)->Unit(benchmark::kMillisecond);

void BM_SolveKlondike(benchmark::State& state) {
  // Ten deals, won and not won within the bound.
  solveSet(state, KLONDIKE, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}
BENCHMARK(BM_SolveKlondike)->Unit(benchmark::kMillisecond);

void BM_SolveSpider(benchmark::State& state) {
  // Five deals. Spider's own model holds at most the bound's tables at once
  // but is not stopped by it: it plays each deal to its win.
  solveSet(state, SPIDER, {1, 2, 3, 4, 5});
}
BENCHMARK(BM_SolveSpider)->Unit(benchmark::kMillisecond);

void BM_SolveGolf(benchmark::State& state) {
  // Ten deals, won, lost and undecided within the bound.
  solveSet(state, GOLF, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}
BENCHMARK(BM_SolveGolf)->Unit(benchmark::kMillisecond);

void BM_SolveTriPeaks(benchmark::State& state) {
  solveSet(state, TRI_PEAKS, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}
BENCHMARK(BM_SolveTriPeaks)->Unit(benchmark::kMillisecond);

}  // namespace
