// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/hint_moves.h"

#include "engine/board.h"

namespace {

bool same(const HintAction& x, const HintAction& y) {
  return x.kind == y.kind && x.a == y.a && x.b == y.b && (x.kind != HintAction::Move || x.c == y.c);
}

// A move that leaves the table as it was in all that matters: a whole pile
// onto an empty one, or a run taken off a card that the destination's top
// card matches in rank (it would sit the same way there).
bool pointless(const Board& b, int dst, int src, int from) {
  const Tcell& s = b.cell(src);
  const Tcell& d = b.cell(dst);
  if (d.len == 0) return from == 0 && d.kind == s.kind;
  if (from == 0 || s.hidden[from - 1] || d.hidden[d.len - 1]) return false;
  return d.kind == s.kind && cardRank(s.card[from - 1]) == cardRank(d.card[d.len - 1]);
}

}  // namespace

std::vector<HintAction> hintMoves(const Board& b, const HintAction* solverFirst) {
  std::vector<HintAction> out;
  if (!b.gameType || b.gameData->finished) return out;
  if (solverFirst) out.push_back(*solverFirst);
  auto add = [&](const HintAction& a) {
    if (!solverFirst || !same(a, *solverFirst)) out.push_back(a);
  };
  const int n = b.cellCount();
  // Onto foundations first, then the other piles.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      const Tcell& p = b.cell(i);
      if (p.kind == KIND_STOCK || p.kind == KIND_FOUNDATION || p.len == 0) continue;
      int lowest = p.len;
      while (lowest > 0 && !p.hidden[lowest - 1]) --lowest;
      for (int j = lowest; j < p.len; ++j)
        for (int d = 0; d < n; ++d) {
          if (d == i || (b.cell(d).kind == KIND_FOUNDATION) != (pass == 0)) continue;
          if (!b.mayMove(d, i, j) || !b.testMove(d, i, j, 0) || pointless(b, d, i, j)) continue;
          HintAction a;
          a.kind = HintAction::Move;
          a.a = d, a.b = i, a.c = j;
          add(a);
          break;  // one destination a card
        }
    }
  for (int i = 0; i < n; ++i) {
    const Tcell& p = b.cell(i);
    if (p.kind == KIND_STOCK || p.len == 0 || !p.hidden[p.len - 1]) continue;
    if (p.hiddenTop == 1 || !b.testMove(i, i, FROM_TURN_UP, 0)) continue;
    HintAction a;
    a.kind = HintAction::Tap;
    a.a = i, a.b = p.len - 1;
    add(a);
  }
  for (int i = 0; i < n; ++i) {
    const Tcell& p = b.cell(i);
    if (p.kind != KIND_STOCK || b.locksOut(p) || b.stockOut()) continue;
    const bool passesLeft = p.redeals == REDEALS_UNLIMITED || p.passCount < p.redeals;
    if (p.len == 0 ? !passesLeft : p.stockDeal == STOCK_NOTHING) continue;
    HintAction a;
    a.kind = HintAction::Stock;
    a.a = i;
    add(a);
  }
  return out;
}
