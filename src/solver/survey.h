#pragma once
// Solving a range of seeds of one game in parallel, each on a table of its own.

#include <cstdint>
#include <functional>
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
  int solved = 0;
  int unsolved = 0;
  int unknown = 0;
  double medianSeconds = 0;
  double maxSeconds = 0;
};

// Solves seeds `first` to `last` (inclusive) of `game` with `threads` worker
// threads (at least one). `onEntry`, if given, is called for each seed in
// seed order as soon as it and every seed before it are done, never from two
// threads at once. Returns the entries in seed order.
std::vector<SurveyEntry> surveySeeds(int game, uint32_t first, uint32_t last,
                                     const SolveLimits& limits, unsigned threads,
                                     const std::function<void(const SurveyEntry&)>& onEntry = {});

SurveySummary summarise(const std::vector<SurveyEntry>& entries);
