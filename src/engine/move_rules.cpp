// SPDX-License-Identifier: GPL-3.0-or-later
// Which cards may go where: every rule of every game is decided here from the
// piles' rule words and the game's pair code.

#include "engine/board.h"

namespace {

// Kinds outside 0 to 5 are refused before the shift. An empty mask matches no kind, so callers
// must treat 0 as unrestricted themselves.
bool kindIn(int mask, int kind) {
  return kind >= 0 && kind < 6 && (mask & (1 << kind));
}

constexpr int32_t BUILD_BITS = 0x1FF000;  // suit, sequence and wrap

// Only the top card of a waste, a stock or a reserve moves, and alone: free
// piles never let several of its cards travel as one, unless the pile's rule
// for what leaves it names a moving unit of its own (a group code other than
// "no").
bool liftsOneCard(const Tcell& s) {
  return (s.kind == KIND_WASTE || s.kind == KIND_STOCK || s.kind == KIND_RESERVE) &&
         (s.outRule == 0 || ruleGroup(s.outRule) == GROUP_SINGLE);
}

// A foundation's base card, dealt or placed there as the game starts, never
// leaves it: so a based foundation never empties and never takes another
// base.
bool baseStays(const Tcell& s, int from) {
  return s.kind == KIND_FOUNDATION && from == 0 &&
         (s.dealCount > 0 || (s.stockDeal >= PULL_ALL && s.stockDeal <= PULL_FIRST));
}

}  // namespace

bool Board::pairTest(Card moved, Card top) const {
  int a = cardRank(moved);
  int t = cardRank(top);
  int code = gameType ? gameType->pairCode : 0;
  switch (code) {
    case PAIR_NONE:
      return false;
    case PAIR_SAME_SUIT:
      return cardSuit(moved) == cardSuit(top);
    case PAIR_SAME_RANK:
      return a == t;
    case PAIR_SAME_OR_13:
      return a == t || a + t == 13;
    case PAIR_ACES_OR_15:
      return (a == 1 && t == 1) || a + t == 15;
    case PAIR_NEIGHBOURS:
      return a == t || a == t + 1 || a == t - 1;
    case PAIR_SAME_RANK_COLOR:
      return a == t && cardBlack(moved) == cardBlack(top);
    case PAIR_TENS_OR_SAME_COURT:
      return a + t == 10 || (a == t && a > 10);
    default:
      return a + t == code || (a > code && t > code);
  }
}

bool Board::firstCardFits(int32_t w, const Tcell& base, int baseLen, Card c,
                          const Tcell* linked) const {
  if (baseLen == 0) return startsPile(base, w, c);
  if (base.hidden[baseLen - 1]) {
    const int ht = base.hiddenTop;
    return ht == TOP_TAKES_ANY || (ht == TOP_TAKES_KING && cardRank(c) == RANK_K);
  }
  const Card t = base.card[baseLen - 1];
  return builds(w, t, c, linked);
}

bool Board::covered(int pile) const {
  for (int32_t cover : {cells[pile].cover1, cells[pile].cover2}) {
    if (cover == 0) continue;
    // Covers are offsets from this pile's own index. The cast turns a negative sum into a huge
    // number, so one comparison rejects both ends: pile 3 with cover -5 gives -2 and is skipped.
    unsigned index = static_cast<unsigned>(pile + cover);
    if (index < static_cast<unsigned>(cells.len) && cells[index].len > 0) return true;
  }
  return false;
}

bool Board::pairsOff(const Tcell& s, int from, const Tcell& d) const {
  return from == s.len - 1 && gameType && gameType->pairCode != 0 && s.kind != KIND_FOUNDATION &&
         d.kind != KIND_FOUNDATION && d.len > 0 && !s.hidden[from] && !d.hidden[d.len - 1] &&
         pairTest(s.card[from], d.top());
}

bool Board::mayMove(int dst, int src, int from) const {
  if (dst < 0 || from < 0) return false;
  if (dst == src) return from >= FROM_TURN_UP;
  if (dst >= cells.len || src < 0 || src >= cells.len) return false;
  const Tcell& s = cells[src];
  const Tcell& d = cells[dst];
  const int n = s.len - from;
  // A moving stack never carries a face-down card.
  if (n < 1 || s.hidden[from]) return false;
  if ((n >= 2 && liftsOneCard(s)) || baseStays(s, from)) return false;
  if (locksOut(s) || locksIn(d)) return false;
  if (covered(src) || covered(dst)) return false;
  // A single card may pair off with the top card whatever the piles' rules.
  if (pairsOff(s, from, d)) return true;
  // The destination's own rule is tried first: it must have room, take the
  // first card and take cards from the source's kind.
  if (d.len + n > d.fullSize) return false;
  const bool sameKind = s.kind == d.kind && d.sameKindRule != 0;
  const int32_t w = sameKind ? d.sameKindRule : d.rule;
  const Card c = s.card[from];
  if (w != 0 && (!kindIn(ruleKinds(w) ? ruleKinds(w) : 0x3F, s.kind) ||
                 !firstCardFits(w, d, d.len, c, nullptr)))
    return false;
  // Then the source's rule for what leaves it: the first card as onto an
  // empty pile, and the kinds it may go to.
  const int32_t out = s.outRule;
  if (!sameKind && out != 0 &&
      (!kindIn(ruleKinds(out) ? ruleKinds(out) : 0x3F, d.kind) || !rankTest(out, c) ||
       !colorTest(out, c)))
    return false;
  return true;
}

int Board::testMove(int dst, int src, int from, int skip) const {
  if (dst < 0 || from < 0) return 0;
  if (dst == src) return from >= FROM_TURN_UP ? 1 : 0;
  if (dst >= cells.len || src < 0 || src >= cells.len) return 0;
  const Tcell& s = cells[src];
  const Tcell& d = cells[dst];
  const int n = s.len - from;
  if (n < 1) return 0;
  if ((n >= 2 && liftsOneCard(s)) || baseStays(s, from)) return 0;

  if (locksOut(s) || locksIn(d)) return 0;

  if (covered(src) || covered(dst)) return 0;

  if (pairsOff(s, from, d)) return 1;

  const bool sameKind = s.kind == d.kind && d.sameKindRule != 0;
  for (int pass = 0; pass < 3; ++pass) {
    int32_t w;
    const Tcell* base = &d;
    int baseLen;
    const Tcell* linked = nullptr;
    if (pass == 0) {
      w = sameKind ? d.sameKindRule : d.rule;
      baseLen = d.len;
      if (baseLen + n > d.fullSize) return 0;
    } else {
      if (sameKind) break;
      if (pass == 1) {
        w = s.outRule;
        baseLen = 0;
      } else {
        if (d.link < 0 || d.link >= cells.len) break;
        w = d.linkRule;
        base = &cells[d.link];
        baseLen = base->len;
        linked = base;
      }
    }
    if (w == 0) continue;

    const int group = ruleGroup(w);
    for (int i = skip; i < n; ++i) {
      Card c = s.card[from + i];
      Card t;
      if (i == 0) {
        if (!firstCardFits(w, *base, baseLen, c, linked)) return 0;
        continue;
      } else {
        if (pass == 2) break;
        if (group == GROUP_ANY_SEQUENCE_WITH_FREE_CELLS) {
          if (n <= freecell(dst)) break;
        } else if (group == GROUP_ANY_SEQUENCE || group == GROUP_ENTIRE_PILE) {
          break;
        }
        t = s.card[from + i - 1];
      }
      if (!follows(w, t, c, linked) || !suitTest(w, t, c)) {
        if (pass != 1) return 0;
        if (ruleGroup(d.rule) != GROUP_SEQUENCES) return 0;
        if (n > freecell(dst)) return 0;
        break;
      }
    }

    switch (group) {
      case GROUP_SINGLE:
        if (n >= 2 && n > freecell(dst)) return 0;
        break;
      case GROUP_NOT_ALL_CARDS:
        if (from == 0) return 0;
        break;
      case GROUP_ALL_13:
        if (n != 13) return 0;
        break;
      case GROUP_TO_EMPTY_CELL:
        if (n >= 2 && d.len > 0 && n > freecell(dst)) return 0;
        break;
      case GROUP_ENTIRE_PILE:
        if (from != 0 && n >= 2 && n > freecell(dst)) return 0;
        break;
      default:
        break;
    }

    int mask = ruleKinds(w);
    if (mask != 0 && !kindIn(mask, pass == 0 ? s.kind : d.kind)) return 0;
  }

  for (int i = 0; i < n; ++i)
    if (s.hidden[from + i]) return 0;
  return n;
}

int Board::freecell(int dst) const {
  const int32_t R = (dst >= 0 && dst < cells.len) ? cells[dst].rule : 0;
  const bool kingsDone = gameType && kingsFirstCount() == gameType->decks * 4;
  int f = 1;
  int e = 0;
  for (int k = 0; k < cells.len; ++k) {
    const Tcell& c = cells[k];
    // An emptied foundation is no place for cards in transit.
    if (k == dst || c.len != 0 || c.linkRule != 0 || c.kind == KIND_FOUNDATION) continue;
    // Nor is a pile that takes or gives cards only once the stock is out.
    if (c.startLock == START_GIVES_WHEN_STOCK_OUT || locksIn(c)) continue;
    int32_t r = c.rule;
    if (ruleRank(r) == RANK_KINGS_FIRST && kingsDone) r &= ~0xFF;
    const int32_t o = c.outRule;
    const int32_t s = c.sameKindRule;
    if (!rulePlain(r) || !rulePlain(o) || !rulePlain(s)) continue;
    bool lockedGroup = false;
    for (int32_t w : {r, o, s})
      if (ruleGroup(w) == GROUP_NOT_ALL_CARDS || ruleGroup(w) == GROUP_ALL_13) lockedGroup = true;
    if (lockedGroup) continue;
    bool takesSequence = ((r & BUILD_BITS) == (R & BUILD_BITS) || (r & BUILD_BITS) == 0) &&
                         ((s & BUILD_BITS) == (R & BUILD_BITS) || (s & BUILD_BITS) == 0);
    if (takesSequence)
      ++e;
    else
      ++f;
  }
  if (e > 20) e = 20;  // far beyond any pile; keeps the product in range
  return f << e;
}

// Returns a mask of destination kinds, not a pile index; 0 means none. Kinds named by outRule win,
// then waste, tableau, cell and reserve are considered in that order.
int Board::chooseDest(int pile) const {
  if (pile < 0 || pile >= cells.len || !gameType) return 0;
  const Tcell& c = cells[pile];
  int mask = ruleKinds(c.outRule);
  if (mask != 0) return mask;
  if (wasteCell >= 0 && wasteCell != pile) return 1 << KIND_WASTE;
  auto gameHas = [this](int kind) {
    for (int g = 0; g < gameType->groupCount && g < MAX_GROUPS; ++g)
      if (gameType->group[g].kind == kind) return true;
    return false;
  };
  if (c.kind != KIND_WASTE && gameHas(KIND_WASTE)) return 1 << KIND_WASTE;
  if (c.kind != KIND_TABLEAU) {
    if (gameHas(KIND_TABLEAU)) return 1 << KIND_TABLEAU;
    if (c.kind == KIND_CELL) return gameHas(KIND_RESERVE) ? 1 << KIND_RESERVE : 0;
  }
  if (gameHas(KIND_CELL)) return 1 << KIND_CELL;
  if (c.kind == KIND_RESERVE) return 0;
  return gameHas(KIND_RESERVE) ? 1 << KIND_RESERVE : 0;
}
