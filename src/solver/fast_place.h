// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the placing games (Calculation's kin): cards come
// one at a time from the stock onto a waste, the player places each on one
// of a few piles or plays it to a foundation, and the piles' and reserves'
// top cards go only to the foundations. Every move is of one top card, so
// the model holds the table as stacks of cards, carries a move out with a
// pop and a push, and settles it the way the engine does: the waste filled
// from the stock, then automatic play to the foundations, in the engine's
// order. Which games it holds is read from the rule words and the piles,
// never from the game's name; a space it exhausts without a win proves the
// deal lost.

#include <string>
#include <vector>

#include "solver/fast_search.h"

class Board;

FastAnswer fastPlace(SolverTable& table, const SolveLimits& limits);

namespace fast_place {

// Whether the model can hold the table's game as it stands.
bool holds(const Board& board);

// The player's actions the model lists (moves of one top card, taps on a
// face-down top), and the table as the model sees it, as it stands and after
// one of them ("" where it is not held or not one of them).
std::vector<SolverAction> actions(const Board& board);
std::string seen(const Board& board);
std::string seenAfter(const Board& board, const SolverAction& action);

}  // namespace fast_place
