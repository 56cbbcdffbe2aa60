// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the builders of one to four decks with a waste:
// columns that all build down under one rule (cards moved one at a time, as
// far as the empty piles make room, or in runs), face-down cards under them
// if the deal hides some, free cells of one card, foundations built up in
// suit from the Ace (as many as the decks give, none giving cards back), and
// a stock turned onto a waste with its count of redeals (Forty Thieves and
// the records of its shape, found by their rule words). Columns and
// foundations are keyed as sets, so columns that trade places share a key.
//
// The model carries out automatic play to the foundations as the engine
// does, after every action, so its tables are the game's own; it allows
// every action the engine allows, so a search of it that runs out of tables
// proves the deal lost.

#include <string>
#include <vector>

#include "solver/fast_search.h"

class Board;

FastAnswer fastThieves(SolverTable& table, const SolveLimits& limits);

// The model seen from the engine's tables, for tests.
namespace thieves_model {

// Whether the model holds the game of `board` and its table as it stands.
bool holds(const Board& board);

// The single actions the model allows from the board's table, in the input
// form of tablorum-cli play. Of moves that reach the same table (into one
// empty column or another, a whole column into an empty one, a card from
// cell to cell) it lists at most one.
std::vector<SolverAction> actions(const Board& board);

// The table as the model sees it, as text equal for tables it cannot tell
// apart ("" where it does not hold the table), and as the model reaches it
// by `action` ("" if it refuses it).
std::string seen(const Board& board);
std::string after(const Board& board, const SolverAction& action);

}  // namespace thieves_model
