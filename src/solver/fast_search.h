// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Searches of their own for games whose whole rules a small model can hold.
// Each model reads the table's record, says whether it can hold the game and,
// if so, searches a compact copy of the table far faster than the engine can
// carry actions out. Its model must allow every action the game allows (it
// may allow more), so a model that runs out of tables proves the deal lost;
// and a line it finds is played on the table through the engine before it is
// believed, so a won line always replays.

#include <chrono>
#include <vector>

#include "solver/solver.h"

// A model's answer. `Unknown` with `held` false: the model cannot hold this
// game; with `held` true: it can, but its bounds ran out first.
struct FastAnswer {
  bool held = false;
  SolveResult result;
};

using FastSearch = FastAnswer (*)(SolverTable& table, const SolveLimits& limits);

// The models, tried in turn by solve() before its general search.
const std::vector<FastSearch>& fastSearches();

// Plays `line` on the table from where it stands through the engine and says
// whether it ends in a win. The table is left as it stood.
bool lineWins(SolverTable& table, const std::vector<SolverAction>& line);
