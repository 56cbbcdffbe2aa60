// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for a winning line. It plays on a table of its own through the
// engine's own operations (testMove, the player's drop, the stock taps, the
// turn of a face-down card, and the move log to take moves back), so it can
// never disagree with the game about what is legal. It is a thoughtful
// solver: it sees every card, face-down ones included.

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/solver_table.h"

enum class SolveOutcome {
  Solved,    // a winning line was found
  Unsolved,  // every table reachable from the start was tried: no win
  Unknown,   // a bound was reached first
};

// "solved", "unsolved", "unknown".
const char* outcomeWord(SolveOutcome outcome);

struct SolveLimits {
  // Tables a search keeps at once: its memory. A search that keeps every
  // table it reaches (all but the Spider model's) so stops after this many
  // distinct tables.
  uint64_t maxStates = 1000000;
  double maxSeconds = 30;
  // Raised by another thread to stop the search; the outcome is then unknown.
  const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Unknown;
  uint64_t states = 0;
  double seconds = 0;
  // When solved: the actions from the table as it stood to the win.
  std::vector<SolverAction> line;
};

// Searches from the table as it stands and leaves it so.
SolveResult solve(SolverTable& table, const SolveLimits& limits);

// Deals catalogue entry `game` (which must be playable) from `seed` on a
// table of its own and solves it.
SolveResult solveDeal(int game, uint32_t seed, const SolveLimits& limits);
