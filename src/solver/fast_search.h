// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Searches of their own for games whose whole rules a small model can hold.
// Each model reads the table's record, says whether it can hold the game and,
// if so, searches a compact copy of the table far faster than the engine can
// carry actions out. Its model must allow every action the game allows (it
// may allow more), so a model that runs out of tables proves the deal lost;
// and a line it finds is played on the table through the engine before it is
// believed, so a won line always replays.

#include <vector>

#include "solver/search_kit.h"

// The models, tried in turn by solve() before its general search.
const std::vector<FastSearch>& fastSearches();

// Every model's face, for the tests that hold the models to the engine.
const std::vector<ModelFace>& modelFaces();
