// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the open games without a stock: one deck, every
// card face up, four foundations built up in suit from the Ace, tableau
// piles that all build down by one under one rule, and free cells of one card
// each. It holds the table as arrays of cards, carries actions out with
// cheap apply and undo, and keys each table with the piles of one kind taken
// as a set. Automatic play is modelled as the engine plays it: after every
// action, every card that may go to a foundation goes (where the record
// plays automatically), so the model's tables are the game's own, and a space
// it exhausts without a win is a deal proven lost.

#include <cstdint>
#include <vector>

#include "solver/fast_search.h"

class Board;

FastAnswer fastOpenSearch(SolverTable& table, const SolveLimits& limits);

namespace fast_open {

// Whether the model can hold the table's game as it stands.
bool holds(const SolverTable& table);

// A drop the model lists, in board piles: cards of `src` from `from` onto `dst`.
struct Drop {
  int dst = 0, src = 0, from = 0;
};

// The drops the model lists from the table as it stands (one empty cell and
// one empty tableau pile stand for all of them). For tests.
std::vector<Drop> modelDrops(const SolverTable& table);

// The model's key of the table as it stands, and of the table reached by
// carrying `drop` out in the model and settling it. For tests.
struct Key {
  uint64_t a = 0, b = 0;
  bool operator==(const Key& o) const { return a == o.a && b == o.b; }
};
Key modelKey(const SolverTable& table);

// Whether the table holds cards that can never leave their places, which the
// search takes as lost (in games whose cards move one at a time onto a card a
// rank above, with no cells and no empty pile taking a card). For tests.
bool locked(const SolverTable& table);

// The search without that test. For tests.
FastAnswer searchWithoutLocks(SolverTable& table, const SolveLimits& limits);

// `won`, if given, tells whether the model's table is then won.
Key modelKeyAfter(const SolverTable& table, const Drop& drop, bool* won = nullptr);

}  // namespace fast_open
