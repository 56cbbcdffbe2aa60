// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/move_generator.h"

#include <algorithm>

#include "catalogue/record_form.h"
#include "engine/board.h"

namespace {

// The word of `dst` that a stack from `src` meets first in testMove.
int32_t firstWord(const Tcell& s, const Tcell& d) {
  return s.kind == d.kind && d.sameKindRule != 0 ? d.sameKindRule : d.rule;
}

// Whether testMove checks every card of a stack against the one below it by
// word `w`: groups 3 and 7 stop after the first card, group 6 stops while the
// stack is small enough for the free piles.
bool checksWholeStack(int32_t w) {
  const int group = ruleGroup(w);
  return w != 0 && group != 3 && group != 6 && group != 7;
}

constexpr int NOWHERE = 1 << 20;  // no card of the source may go there

bool kindIn(int mask, int kind) {
  return (mask == 0 ? 0x3F : mask) & (1 << kind);
}

// Whether the destination's rule takes cards of the source's kind and the
// source's rule for what leaves it lets them go to the destination's kind
// (a word that names no kinds allows all).
bool kindsAllow(const Tcell& s, const Tcell& d) {
  const bool sameKind = s.kind == d.kind && d.sameKindRule != 0;
  const int32_t w = sameKind ? d.sameKindRule : d.rule;
  if (w != 0 && !kindIn(ruleKinds(w), s.kind)) return false;
  return sameKind || s.outRule == 0 || kindIn(ruleKinds(s.outRule), d.kind);
}

// The lowest card of pile `p`, at `lowest` or above, from which every card
// up to the top is built on the one below it by word `w`, in the deck of `b`.
int runStart(const Board& b, const Tcell& p, int lowest, int32_t w) {
  int k = p.len - 1;
  while (k > lowest && b.builds(w, p.card[k - 1], p.card[k])) --k;
  return k;
}

// Whether pile `d`, as it stands, refuses every card by word `w`: an empty
// pile whose rank is "no", a face-up top card whose sequence is "no", or a
// face-down top card that takes nothing (as Board::firstCardFits decides).
bool refusesAll(const Tcell& d, int32_t w) {
  if (w == 0) return false;
  if (d.len == 0) return ruleRank(w) == RANK_NO;
  if (d.hidden[d.len - 1]) return d.hiddenTop != TOP_TAKES_ANY && d.hiddenTop != TOP_TAKES_KING;
  return ruleSeq(w) == SEQ_NO;
}

}  // namespace

void legalMoves(const Board& b, std::vector<PileMove>& out, const std::vector<bool>* skipSources) {
  out.clear();
  const int n = b.cellCount();
  // Per destination, the lowest card of the source that may lead a stack
  // onto it; found once a source for each distinct word.
  constexpr int MAX_PILES = 256;
  int minFrom[MAX_PILES];
  int order[MAX_PILES];
  constexpr int WORDS = 8;
  int32_t words[WORDS];
  int starts[WORDS];
  bool covered[MAX_PILES];
  for (int p = 0; p < n && p < MAX_PILES; ++p) covered[p] = b.covered(p);
  for (int src = 0; src < n; ++src) {
    const Tcell& s = b.cell(src);
    if (s.len == 0 || (skipSources && (*skipSources)[src])) continue;
    int lowest = s.len;
    while (lowest > 0 && !s.hidden[lowest - 1]) --lowest;
    if (lowest == s.len) continue;  // every card face down: nothing moves
    if (src < MAX_PILES ? covered[src] : b.covered(src)) continue;
    const bool pairs = b.gameType && b.gameType->pairCode != 0 && s.kind != KIND_FOUNDATION;
    int known = 0;
    for (int dst = 0; dst < n && dst < MAX_PILES; ++dst) {
      const Tcell& d = b.cell(dst);
      minFrom[dst] = NOWHERE;
      if (dst == src || covered[dst]) continue;
      // By the rules of the piles: room for the stack, the kinds each rule
      // allows, and a stack built as the destination's rule asks.
      int byRules = NOWHERE;
      if (kindsAllow(s, d) && !refusesAll(d, firstWord(s, d))) {
        byRules = std::max(lowest, s.len - std::max(0, d.fullSize - d.len));
        const int32_t w = firstWord(s, d);
        if (checksWholeStack(w) && byRules < s.len - 1) {
          int k = 0;
          while (k < known && words[k] != w) ++k;
          if (k == known) {
            if (known == WORDS) k = known - 1;  // more words than slots: reuse the last
            words[k] = w;
            starts[k] = runStart(b, s, lowest, w);
            known = k + 1;
          }
          byRules = std::max(byRules, starts[k]);
        }
      }
      // A top card may pair off whatever the rules.
      const bool pairsTop = pairs && d.kind != KIND_FOUNDATION && d.len > 0;
      minFrom[dst] = pairsTop ? std::min(byRules, s.len - 1) : byRules;
    }
    // The destinations in the order of the lowest card each may take; for
    // each card only the first few are asked.
    int active = 0;
    for (int dst = 0; dst < n && dst < MAX_PILES; ++dst)
      if (minFrom[dst] < s.len) order[active++] = dst;
    std::sort(order, order + active, [&](int x, int y) { return minFrom[x] < minFrom[y]; });
    const size_t first = out.size();
    for (int from = lowest; from < s.len; ++from) {
      for (int i = 0; i < active && minFrom[order[i]] <= from; ++i) {
        const int dst = order[i];
        if (!b.mayMove(dst, src, from) || b.testMove(dst, src, from, 0) == 0) continue;
        out.push_back(
            {static_cast<int16_t>(dst), static_cast<int16_t>(src), static_cast<int16_t>(from)});
      }
    }
    std::sort(out.begin() + static_cast<long>(first), out.end(),
              [](const PileMove& x, const PileMove& y) {
                return x.from != y.from ? x.from < y.from : x.dst < y.dst;
              });
  }
}
