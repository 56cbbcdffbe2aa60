// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the games of one deck laid out in columns built
// down with face-down cards under them, four foundations built up in suit
// from the Ace, and a stock turned one or more cards at a time onto a waste
// with its count of redeals (Klondike and every record of that shape, found
// by its rule words). The columns, foundations and the cards left in stock
// and waste fit in a few hundred bytes; cards of the stock are reached as
// "the card k taps deep", so stock cycling does not multiply the tables.
//
// The model carries out automatic play to the foundations as the engine
// does (after every action, taps included), so the lines it finds replay as
// they are. Taps that change nothing but the waste's top card are never
// tables of their own: the waste cards they reach are played at once, and
// the few moves whose automatic play could take a waste card up (a move
// that sends a card up, a card brought down from a foundation) are also
// tried after such taps. So every line the engine allows has its like in
// the model, and a search of the model that runs out of tables, with no
// move left out, proves the deal lost. A table in which some set of cards
// holds none that could be the first of them to leave its place (the lock
// test) is lost whatever follows, and is not searched further.

#include <string>
#include <vector>

#include "solver/fast_search.h"

class Board;

FastAnswer fastKlondike(SolverTable& table, const SolveLimits& limits);

// The model seen from the engine's tables, for tests.
namespace klondike_model {

// Whether the model holds the game of `board` and its table as it stands.
bool holds(const Board& board);

// The single actions (moves and stock taps) the model allows from the
// board's table, in the input form of tablorum-cli play. Moves of an Ace
// from one foundation to another are left out: they change nothing the
// game can tell, so the model never needs them.
std::vector<SolverAction> actions(const Board& board);

// The search without its lock test, for tests of the test.
FastAnswer searchWithoutLockTest(SolverTable& table, const SolveLimits& limits);

// Whether the lock test finds the board's table lost: a set of cards none of
// which can be the first to leave its place. False where the model does not
// hold the table.
bool locked(const Board& board);

// The table as the model sees it, as text equal for equal tables ("" where
// the model does not hold it), and as the model reaches it by `action` ("" if
// it refuses it).
std::string seen(const Board& board);
std::string after(const Board& board, const SolverAction& action);

}  // namespace klondike_model
