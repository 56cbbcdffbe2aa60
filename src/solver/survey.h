// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solving a range of seeds of one game in parallel, each on a table of its own.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "solver/solver.h"

struct SurveyEntry {
  uint32_t seed = 0;
  SolveOutcome outcome = SolveOutcome::Unknown;
  uint64_t states = 0;
  double seconds = 0;
  size_t lineLength = 0;  // actions of the winning line
};

struct SurveySummary {
  uint64_t solved = 0;
  uint64_t unsolved = 0;
  uint64_t unknown = 0;
  double medianSeconds = 0;
  double maxSeconds = 0;
};

// Counts entries one at a time in bounded memory: the times are kept as a
// count per millisecond, so the median is exact to the millisecond that the
// survey prints.
class SurveyTally {
 public:
  void add(const SurveyEntry& e);
  SurveySummary summary() const;

 private:
  SurveySummary counts_;
  uint64_t total_ = 0;
  std::map<uint64_t, uint64_t> byMillisecond_;
};

// Solves seeds `first` to `last` (inclusive) of `game` with `threads` worker
// threads (at least one). `onEntry` is called for each seed in seed order as
// soon as it and every seed before it are done, never from two threads at
// once; it returns false to stop the survey (seeds under way still finish,
// nothing more is reported). The entries are not kept: memory stays bounded
// by the number of threads, whatever the range. Returns the tally of the
// entries reported.
SurveySummary surveySeeds(int game, uint32_t first, uint32_t last, const SolveLimits& limits,
                          unsigned threads,
                          const std::function<bool(const SurveyEntry&)>& onEntry = {});

SurveySummary summarise(const std::vector<SurveyEntry>& entries);
