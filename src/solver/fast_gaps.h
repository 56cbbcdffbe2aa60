// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the games of gaps (Montana and its kin): every
// card lies face up in a place of its own, rows of places each linked to the
// place before it, and a card goes into a gap when it follows the card on
// the gap's left (or, at a row's start, is of the rank the row starts with).
// A redeal gathers the cards out of sequence, shuffles them and deals them
// back: the model leaves the shuffle to the engine, carrying the redeal out
// on the table itself. Which games it holds is read from the rule words and
// the piles, never from the game's name.
//
// The cards' moves are searched depth first with cheap apply and undo and a
// set of the tables reached. With no redeal left, running out of tables
// proves the deal lost (the model allows every move of a card the engine
// allows); with redeals left the tables to redeal from are the likeliest
// few, so the search wins or leaves the deal unknown.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/fast_search.h"

class Board;

FastAnswer fastGaps(SolverTable& table, const SolveLimits& limits);

namespace fast_gaps {

// Whether the model can hold the table's game as it stands.
bool holds(const Board& board);

// The moves of a card into a gap the model lists, as the player's actions.
std::vector<SolverAction> actions(const Board& board);

// The stock whose tap redeals, while a redeal is left; else -1.
int redealStock(const Board& board);

// The places as the model sees them (a card or a gap each), and the same
// after carrying `move` out in the model ("" where it is not held or not a
// move of the model).
std::string seen(const Board& board);
std::string seenAfter(const Board& board, const SolverAction& move);

}  // namespace fast_gaps
