// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's move generator: every drop testMove allows on a table, found
// from the piles' rule words without asking testMove about every (source,
// card, destination) triple. A destination's rule must take the first card
// of the stack (Board::mayMove), and where its rule checks the whole stack,
// the stack must be built by that rule, so most triples fall away before
// testMove is asked; testMove has the last word on the rest, so the list is
// exactly testMove's. tests/solver/move_generator_test.cpp holds it to that
// over every written record and many tables played at random.

#include <cstdint>
#include <vector>

class Board;

struct PileMove {
  int16_t dst = 0;
  int16_t src = 0;
  int16_t from = 0;  // the lowest card that moves
  bool operator==(const PileMove&) const = default;
};

// Every (dst, src, from) with testMove(dst, src, from, 0) > 0 and dst != src,
// ordered by source, then card, then destination. Sources marked in
// `skipSources` (one flag a pile; may be null) are left out: the search
// passes the piles no card can ever leave.
void legalMoves(const Board& board, std::vector<PileMove>& out,
                const std::vector<bool>* skipSources = nullptr);
