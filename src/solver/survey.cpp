#include "solver/survey.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

std::vector<SurveyEntry> surveySeeds(int game, uint32_t first, uint32_t last,
                                     const SolveLimits& limits, unsigned threads,
                                     const std::function<void(const SurveyEntry&)>& onEntry) {
  if (last < first) return {};
  const size_t count = static_cast<size_t>(last - first) + 1;
  std::vector<SurveyEntry> entries(count);
  std::vector<bool> done(count, false);
  std::atomic<size_t> next{0};
  std::mutex reporting;
  size_t reported = 0;

  auto work = [&] {
    for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      const uint32_t seed = first + static_cast<uint32_t>(i);
      const SolveResult r = solveDeal(game, seed, limits);
      SurveyEntry e;
      e.seed = seed;
      e.outcome = r.outcome;
      e.states = r.states;
      e.seconds = r.seconds;
      e.lineLength = r.line.size();
      std::lock_guard<std::mutex> lock(reporting);
      entries[i] = e;
      done[i] = true;
      while (reported < count && done[reported]) {
        if (onEntry) onEntry(entries[reported]);
        ++reported;
      }
    }
  };

  const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(count)));
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < n; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
  return entries;
}

SurveySummary summarise(const std::vector<SurveyEntry>& entries) {
  SurveySummary s;
  std::vector<double> seconds;
  for (const SurveyEntry& e : entries) {
    switch (e.outcome) {
      case SolveOutcome::Solved:
        ++s.solved;
        break;
      case SolveOutcome::Unsolved:
        ++s.unsolved;
        break;
      case SolveOutcome::Unknown:
        ++s.unknown;
        break;
    }
    seconds.push_back(e.seconds);
  }
  if (seconds.empty()) return s;
  std::sort(seconds.begin(), seconds.end());
  const size_t m = seconds.size();
  s.medianSeconds = m % 2 ? seconds[m / 2] : (seconds[m / 2 - 1] + seconds[m / 2]) / 2;
  s.maxSeconds = seconds.back();
  return s;
}
