// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compact key of a table for the solver's transposition table: the cards
// and faces of every pile, the passes of piles with limited redeals, the deal
// generator (stock shuffles draw from it) and the two flags that steer
// automatic play. Of a foundation that no card can ever leave, only the size
// and the bottom and top cards are keyed: the order in which the cards
// between came there changes nothing that follows; of one whose rules read
// neither card (a discard pile that takes pairs only, a pile of Kings),
// only the size. Piles that nothing tells apart (same rules, not
// covered, linked or dealt to) are keyed as a set, so two tables that differ only by which of them
// holds what share one key.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/search_kit.h"

class Board;
class SolverTable;

using PositionKey = TableKey;

class PositionHasher {
 public:
  // Sorts the piles of the dealt board into classes of interchangeable piles.
  explicit PositionHasher(const Board& board);

  PositionKey key(const SolverTable& table) const;

  // The first pile of the class of `pile`; a pile of its own is its own.
  int classOf(int pile) const { return class_[pile]; }
  bool interchangeable(int a, int b) const { return a != b && class_[a] == class_[b]; }
  // Piles no card ever leaves (a foundation whose cards go nowhere), by pile.
  const std::vector<bool>& sinks() const { return sink_; }

 private:
  std::vector<int> class_;
  std::vector<bool> keysPasses_;
  // Foundations no card ever leaves: only their size, bottom and top count.
  std::vector<bool> sink_;
  // Sinks of which only the size counts.
  std::vector<bool> sizeOnly_;
};
