// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing: every catalogue record that has groups, from a run of seeds.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "catalogue/game_type.h"
#include "engine/board.h"

namespace {

// Both benchmarks deal again and again onto one board over its own store, raising the seed before
// each deal so that the timing covers many seeds; the first sweeps the whole catalogue per
// iteration, the second repeats one record.
void BM_DealEveryRecord(benchmark::State& state) {
  AppGameData store;
  store.initialise();
  store.curGame = 47;
  Board board(nullptr, &store);
  uint32_t seed = 1;
  int deals = 0;
  for (auto _ : state) {
    for (int g = 0; g < CATALOGUE_SLOTS; ++g) {
      if (BGameType[g].groupCount == 0) continue;
      board.seed = seed++;
      board.newGame(&BGameType[g]);
      benchmark::DoNotOptimize(board.cells.data);
      ++deals;
    }
  }
  // One iteration is a whole sweep, so deals are counted singly and kIsRate divides their total by
  // the elapsed time.
  state.counters["deals/s"] = benchmark::Counter(deals, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DealEveryRecord);

void BM_DealOne(benchmark::State& state) {
  AppGameData store;
  store.initialise();
  store.curGame = static_cast<int>(state.range(0));
  Board board(nullptr, &store);
  uint32_t seed = 1;
  for (auto _ : state) {
    board.seed = seed++;
    board.newGame(&BGameType[state.range(0)]);
    benchmark::DoNotOptimize(board.cells.data);
  }
}
// Each argument indexes BGameType unchecked, so it must stay below CATALOGUE_SLOTS.
BENCHMARK(BM_DealOne)->Arg(47)->Arg(291)->Arg(243)->Arg(471)->Arg(392)->Arg(527);

}  // namespace
