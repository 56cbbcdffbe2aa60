// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the pair-removal games laid out as one or more
// pyramids of single open cards (each freed when the cards covering it are
// gone), a stock dealing one card at a time to a waste, a discard pile for
// the pairs and, where the record has one, a pile that takes one rank alone
// (the Kings), played automatically. Which records it holds is read from the
// rule words and the piles' shapes.
//
// The state is small (which pyramid cards are left, which cards have left the
// stock and waste, where the stock stands, the redeals made, and the few stock
// cards laid onto a pyramid card that pairs with them, which the game allows
// while the stock's top lies face up), so the search copies it for each
// action and keeps a transposition table of states. Dealing from the stock is
// folded into the actions ("deal k cards, then pair"): a state reached with
// the stock further on than a state seen before, and nothing else changed,
// is one that state could reach by dealing, so it is not searched again.

#include <string>
#include <vector>

#include "solver/fast_search.h"

FastAnswer fastPyramid(SolverTable& table, const SolveLimits& limits);

// The model seen from outside, for the tests that hold it to the engine.
namespace pyramid_model {

// Whether the model holds the record and the table as it stands.
bool holds(const Board& board);
// Every action the model allows on the table, one step each, in the form of
// tablorum-cli play (drops and stock taps). Empty when it does not hold it.
std::vector<SolverAction> actions(const Board& board);
// The table as the model sees it, as text that compares equal for equal
// tables ("" when it does not hold it).
std::string seen(const Board& board);
// The table the model reaches from the board's table by `action`, settled as
// the game settles it, in the form of seen(); "" when the model refuses it.
std::string after(const Board& board, const SolverAction& action);

// The outcome of the relaxed model alone, which allows all the game allows
// and more (a stock card that could pair may be set aside, free for good):
// running out of tables proves the deal lost; a win proves nothing.
SolveOutcome relaxedOutcome(const Board& board, const SolveLimits& limits);

}  // namespace pyramid_model
