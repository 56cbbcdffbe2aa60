#include "solver/move_generator.h"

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

// The lowest card of pile `p`, at `lowest` or above, from which every card
// up to the top is built on the one below it by word `w`.
int runStart(const Tcell& p, int lowest, int32_t w) {
  int k = p.len - 1;
  while (k > lowest && Board::seqTest(w, p.card[k - 1], p.card[k], nullptr) &&
         Board::suitTest(w, p.card[k - 1], p.card[k]))
    --k;
  return k;
}

}  // namespace

void legalMoves(const Board& b, std::vector<PileMove>& out, const std::vector<bool>* skipSources) {
  out.clear();
  const int n = b.cellCount();
  // Per destination, the lowest card of the source that may lead a stack
  // onto it; found once a source for each distinct word.
  constexpr int MAX_PILES = 256;
  int minFrom[MAX_PILES];
  constexpr int WORDS = 8;
  int32_t words[WORDS];
  int starts[WORDS];
  for (int src = 0; src < n; ++src) {
    const Tcell& s = b.cell(src);
    if (s.len == 0 || (skipSources && (*skipSources)[src])) continue;
    int lowest = s.len;
    while (lowest > 0 && !s.hidden[lowest - 1]) --lowest;
    if (lowest == s.len) continue;  // every card face down: nothing moves
    int known = 0;
    for (int dst = 0; dst < n && dst < MAX_PILES; ++dst) {
      const int32_t w = firstWord(s, b.cell(dst));
      minFrom[dst] = lowest;
      if (!checksWholeStack(w) || lowest == s.len - 1) continue;
      int k = 0;
      while (k < known && words[k] != w) ++k;
      if (k == known) {
        if (known == WORDS) k = known - 1;  // more words than slots: reuse the last
        words[k] = w;
        starts[k] = runStart(s, lowest, w);
        known = k + 1;
      }
      minFrom[dst] = starts[k];
    }
    for (int from = lowest; from < s.len; ++from) {
      for (int dst = 0; dst < n; ++dst) {
        if (dst == src || (dst < MAX_PILES && from < minFrom[dst])) continue;
        if (!b.mayMove(dst, src, from) || b.testMove(dst, src, from, 0) == 0) continue;
        out.push_back(
            {static_cast<int16_t>(dst), static_cast<int16_t>(src), static_cast<int16_t>(from)});
      }
    }
  }
}
