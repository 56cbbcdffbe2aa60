// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/survey.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

// Solves a range of seeds on several threads and tallies outcomes and times. Workers claim seeds
// in ascending order, solve them without the lock and park the results in a ring of slots.
// Whichever worker completes the front of the ring reports the finished run in seed order. Ring,
// counters and tally are shared, so they are touched only under one mutex while workers run.
void SurveyTally::add(const SurveyEntry& e) {
  switch (e.outcome) {
    case SolveOutcome::Solved:
      ++counts_.solved;
      break;
    case SolveOutcome::Unsolved:
      ++counts_.unsolved;
      break;
    case SolveOutcome::Unknown:
      ++counts_.unknown;
      break;
  }
  ++total_;
  // 0.0126 s is filed under 13; a negative time becomes 0, since the key is unsigned.
  const double ms = std::max(0.0, std::round(e.seconds * 1000));
  ++byMillisecond_[static_cast<uint64_t>(ms)];
  counts_.maxSeconds = std::max(counts_.maxSeconds, e.seconds);
}

SurveySummary SurveyTally::summary() const {
  SurveySummary s = counts_;
  if (total_ == 0) return s;
  // The median of the times: the middle one, or the mean of the two middle ones.
  const uint64_t lo = (total_ - 1) / 2, hi = total_ / 2;
  double atLo = 0, atHi = 0;
  uint64_t seen = 0;
  // Keys ascend, and `seen` counts the entries before this one. Two entries at 5 ms and two at 9
  // ms give lo 1 and hi 2, so the median is 7 ms.
  for (const auto& [ms, count] : byMillisecond_) {
    if (seen <= lo && lo < seen + count) atLo = static_cast<double>(ms) / 1000;
    if (seen <= hi && hi < seen + count) {
      atHi = static_cast<double>(ms) / 1000;
      break;
    }
    seen += count;
  }
  // Kept to the millisecond, a time may round above the longest one.
  s.medianSeconds = std::min((atLo + atHi) / 2, s.maxSeconds);
  return s;
}

SurveySummary surveySeeds(int game, uint32_t first, uint32_t last, const SolveLimits& limits,
                          unsigned threads,
                          const std::function<bool(const SurveyEntry&)>& onEntry) {
  SurveyTally tally;
  if (last < first) return tally.summary();
  // Widened before adding one: the full 32-bit range has 2^32 seeds, which would wrap to 0.
  const uint64_t count = static_cast<uint64_t>(last - first) + 1;
  const unsigned n =
      static_cast<unsigned>(std::max<uint64_t>(1, std::min<uint64_t>(threads, count)));
  // Results wait here, a slot per seed under way, until every seed before
  // them is done; a worker takes no seed more than `window` ahead of the
  // next one to report.
  const uint64_t window = 4ull * n;
  std::vector<SurveyEntry> slots(window);
  std::vector<bool> filled(window, false);
  std::mutex m;
  std::condition_variable roomFreed;
  uint64_t next = 0, reported = 0;
  bool stopped = false;

  auto work = [&] {
    std::unique_lock<std::mutex> lock(m);
    while (true) {
      roomFreed.wait(lock, [&] { return stopped || next >= count || next < reported + window; });
      if (stopped || next >= count) return;
      const uint64_t i = next++;
      lock.unlock();
      const uint32_t seed = first + static_cast<uint32_t>(i);
      const SolveResult r = solveDeal(game, seed, limits);
      SurveyEntry e;
      e.seed = seed;
      e.outcome = r.outcome;
      e.states = r.states;
      e.seconds = r.seconds;
      e.lineLength = r.line.size();
      lock.lock();
      slots[i % window] = e;
      filled[i % window] = true;
      // If seed 3 finishes before seed 2, it stays parked until the worker that finishes 2 reports
      // both.
      while (!stopped && reported < count && filled[reported % window]) {
        filled[reported % window] = false;
        const SurveyEntry& done = slots[reported % window];
        tally.add(done);
        ++reported;
        // Called with the mutex held, so a slow callback holds up the other workers. The entry it
        // stops on is already tallied.
        if (onEntry && !onEntry(done)) stopped = true;
      }
      roomFreed.notify_all();
    }
  };

  std::vector<std::thread> workers;
  for (unsigned t = 1; t < n; ++t) workers.emplace_back(work);
  // The calling thread is the nth worker.
  work();
  for (std::thread& w : workers) w.join();
  return tally.summary();
}

SurveySummary summarise(const std::vector<SurveyEntry>& entries) {
  SurveyTally tally;
  for (const SurveyEntry& e : entries) tally.add(e);
  return tally.summary();
}
