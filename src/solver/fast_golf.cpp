// SPDX-License-Identifier: GPL-3.0-or-later
// The search of the games played onto one building pile. The model holds a
// game only when nothing but its one foundation can ever take a card, so the
// only steps are a free card played to the foundation and a stock deal; the
// rule words decide which cards the foundation takes (tested with the
// engine's own card tests) and which cards may leave their piles. See
// fast_golf.h.

#include "solver/fast_golf.h"

#include <algorithm>
#include <utility>

#include "engine/board.h"

namespace {

bool kindIn(int mask, int kind) {
  return kind >= 0 && kind < 6 && (mask & (1 << kind)) != 0;
}

// The kinds a rule word takes cards from (or sends them to): all when it
// names none.
int kindsOf(int32_t w) {
  return ruleKinds(w) ? ruleKinds(w) : 0x3F;
}

// Every card value of a deck, as a card byte.
Card cardOfValue(int v) {
  return static_cast<Card>(v);
}

bool realCard(int v) {
  return cardRank(cardOfValue(v)) >= 1 && cardRank(cardOfValue(v)) <= 13;
}

// Whether a pile under rule word `w` takes no card ever: not when empty, not
// on a face-up card, not on a face-down one.
bool takesNothing(const Board& b, int32_t w, int hiddenTop) {
  if (w == 0) return false;
  if (ruleRank(w) == RANK_SAME_BASE || ruleRank(w) == RANK_KINGS_FIRST) return false;
  if (hiddenTop == TOP_TAKES_ANY || hiddenTop == TOP_TAKES_KING) return false;
  for (int c = 0; c < 64; ++c) {
    if (!realCard(c)) continue;
    if (b.takesOnEmpty(w, cardOfValue(c))) return false;
    for (int t = 0; t < 64; ++t)
      if (realCard(t) && b.builds(w, cardOfValue(t), cardOfValue(c))) return false;
  }
  return true;
}

// A group rule that lets a lone top card go whichever card of the pile it is.
bool singleCardGoes(int32_t w) {
  const int g = ruleGroup(w);
  return g != GROUP_NOT_ALL_CARDS && g != GROUP_ALL_13;
}

// The pile a cover code of pile `i` names, or -1.
int coverPile(const Board& b, int i, int32_t cover) {
  if (cover == 0) return -1;
  const unsigned index = static_cast<unsigned>(i + cover);
  return index < static_cast<unsigned>(b.cellCount()) ? static_cast<int>(index) : -1;
}

}  // namespace

GolfModel::GolfModel(const Board& board) {
  held_ = read(board);
}

bool GolfModel::read(const Board& b) {
  const BGAMETYPE* type = b.gameType;
  // The model wins with every card home, or with its piles cleared where the
  // game is won so: a game won otherwise is not held.
  if (!type || type->pairCode != 0 || b.finishMode != 0 || (b.extras & EXTRA_WIN_LAYOUT_CLEARED))
    return false;
  if (b.inMotion()) return false;
  const int n = b.cellCount();
  // Exactly one foundation, at most one stock.
  for (int i = 0; i < n; ++i) {
    const Tcell& c = b.cell(i);
    if (c.kind == KIND_FOUNDATION) {
      if (foundation_ >= 0) return false;
      foundation_ = i;
    } else if (c.kind == KIND_STOCK) {
      if (stock_ >= 0) return false;
      stock_ = i;
    }
    // Automatic filling would move cards the model does not.
    if (c.autoFill > 0) return false;
    if (type->autoPlay != 0 && c.autoFrom != AUTO_NEVER) return false;
  }
  if (foundation_ < 0) return false;
  const Tcell& f = b.cell(foundation_);
  // Nothing covers the foundation, no pile is linked to it, and its top lies
  // face up.
  if (coverPile(b, foundation_, f.cover1) >= 0 || coverPile(b, foundation_, f.cover2) >= 0)
    return false;
  if (f.linkRule != 0 && f.link >= 0 && f.link < n) return false;
  if (f.len > 0 && f.hidden[f.len - 1]) return false;
  if (!singleCardGoes(f.rule)) return false;
  // Ranks that change with the table would change which cards it takes.
  if (ruleRank(f.rule) == RANK_SAME_BASE || ruleRank(f.rule) == RANK_KINGS_FIRST) return false;
  bool startLocked = false;
  for (int i = 0; i < n; ++i) {
    // Piles used only once the stock is out are not held.
    if (b.cell(i).startLock != 0 && b.cell(i).startLock != START_LOCK) return false;
    if (b.cell(i).startLock == START_LOCK) startLocked = true;
  }
  if (startLocked && f.len == 0) return false;

  // The stock deals one card onto the foundation, and has no redeal left.
  if (stock_ >= 0) {
    const Tcell& s = b.cell(stock_);
    if (s.stockDeal != stockDeals(1)) return false;
    if (s.redeals == REDEALS_UNLIMITED || s.passCount < s.redeals) return false;
    if (!takesNothing(b, s.rule, s.hiddenTop)) return false;
    if (s.sameKindRule != 0) return false;
    const int mask = b.chooseDest(stock_);
    if ((mask & (1 << KIND_WASTE)) && b.wasteCell >= 0 && b.wasteCell < n) return false;
    int target = -1;
    for (int i = 0; i < n && target < 0; ++i)
      if (i != stock_ && kindIn(mask, b.cell(i).kind)) target = i;
    if (target != foundation_) return false;
    for (int k = 0; k < s.len; ++k) stockCards_.push_back(static_cast<Card>(s.card[k] & 0x3F));
  }

  // Every other pile takes nothing; its cards may go to the foundation.
  // Piles share their rule words, so each word is tried once.
  modelOf_.assign(static_cast<size_t>(n), -1);
  int total = 0;
  std::vector<std::pair<int32_t, int32_t>> refusing;
  auto refuses = [&](int32_t w, int32_t hiddenTop) {
    if (std::find(refusing.begin(), refusing.end(), std::pair{w, hiddenTop}) != refusing.end())
      return true;
    if (!takesNothing(b, w, hiddenTop)) return false;
    refusing.push_back({w, hiddenTop});
    return true;
  };
  for (int i = 0; i < n; ++i) {
    if (i == foundation_ || i == stock_) continue;
    const Tcell& c = b.cell(i);
    if (!refuses(c.rule, c.hiddenTop)) return false;
    if (c.sameKindRule != 0 && !refuses(c.sameKindRule, c.hiddenTop)) return false;
    if (pileCount_ == MAX_PILES) return false;
    modelOf_[static_cast<size_t>(i)] = pileCount_++;
  }
  piles_.resize(static_cast<size_t>(pileCount_));
  const bool foundationTakes = f.rule == 0;
  for (int i = 0; i < n; ++i) {
    const int m = modelOf_[static_cast<size_t>(i)];
    if (m < 0) continue;
    const Tcell& c = b.cell(i);
    Pile& p = piles_[static_cast<size_t>(m)];
    p.board = i;
    height_[m] = static_cast<uint8_t>(c.len);
    total += c.len;
    // A card leaves for the foundation when the foundation's rule takes
    // cards of this kind and the pile's out rule lets it go there.
    const bool kindsAgree = (foundationTakes || kindIn(kindsOf(f.rule), c.kind)) &&
                            (c.outRule == 0 || (kindIn(kindsOf(c.outRule), KIND_FOUNDATION) &&
                                                singleCardGoes(c.outRule)));
    for (int k = 0; k < c.len; ++k) {
      const Card card = c.card[k];
      p.cards[k] = static_cast<Card>(card & 0x3F);
      bool goes = kindsAgree && !(c.hidden[k] && c.hiddenTop == TOP_STAYS_DOWN);
      if (c.outRule != 0) goes = goes && b.takesOnEmpty(c.outRule, card);
      p.movable[k] = goes;
    }
    for (int32_t cover : {c.cover1, c.cover2}) {
      const int by = coverPile(b, i, cover);
      if (by < 0) continue;
      const int mb = modelOf_[static_cast<size_t>(by)];
      if (mb < 0) return false;  // covered by the foundation or the stock
      Pile& q = piles_[static_cast<size_t>(mb)];
      if (q.coverCount == 4) return false;
      q.covers[q.coverCount++] = m;
    }
  }
  for (int m = 0; m < pileCount_; ++m)
    for (int k = 0; k < piles_[static_cast<size_t>(m)].coverCount; ++k)
      if (height_[m] > 0) ++blockers_[piles_[static_cast<size_t>(m)].covers[k]];

  // Which cards the foundation takes on which: the engine's own tests of its
  // rule word (an empty foundation tests rank and colour).
  fits_.assign(65 * 65, 0);
  for (int c = 0; c < 64; ++c) {
    if (!realCard(c)) continue;
    const Card card = cardOfValue(c);
    fits_[EMPTY * 65 + c] = f.rule == 0 || b.takesOnEmpty(f.rule, card);
    for (int t = 0; t < 64; ++t)
      if (realCard(t)) fits_[t * 65 + c] = f.rule == 0 || b.builds(f.rule, cardOfValue(t), card);
  }
  for (int t = 0; t <= 64; ++t)
    for (int c = 0; c < 64; ++c)
      if (fits(t, c)) takes_[t] |= uint64_t{1} << c;
  // The foundation must have room for every card.
  capacity_ = f.fullSize;
  foundationLen_ = f.len;
  if (f.fullSize < f.len + total + static_cast<int>(stockCards_.size())) return false;
  if (f.len + total + static_cast<int>(stockCards_.size()) > MAX_PILE_CARDS) return false;
  top_ = f.len > 0 ? (f.top() & 0x3F) : EMPTY;
  stockLeft_ = static_cast<int>(stockCards_.size());
  cardsLeft_ = total;

  // Tops that take the same cards are one class in the key.
  topClass_.assign(65, 0);
  std::vector<int> firsts;
  for (int t = 0; t <= 64; ++t) {
    if (t < 64 && !realCard(t)) continue;
    int cls = -1;
    for (size_t k = 0; k < firsts.size() && cls < 0; ++k)
      if (std::equal(fits_.begin() + firsts[k] * 65, fits_.begin() + firsts[k] * 65 + 64,
                     fits_.begin() + t * 65))
        cls = static_cast<int>(k);
    if (cls < 0) {
      cls = static_cast<int>(firsts.size());
      firsts.push_back(t);
    }
    topClass_[static_cast<size_t>(t)] = static_cast<uint8_t>(cls);
  }
  // The key: the heights in mixed radix, then the stock, then the top's
  // class; it must fit 64 bits.
  unsigned __int128 step = 1;
  const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 64;
  for (int m = 0; m < pileCount_; ++m) {
    heightStep_[m] = static_cast<uint64_t>(step);
    heightKey_ += heightStep_[m] * height_[m];
    step *= static_cast<unsigned>(height_[m]) + 1;
    if (step >= limit) return false;
  }
  stockStep_ = static_cast<uint64_t>(step);
  step *= static_cast<unsigned>(stockLeft_) + 1;
  if (step >= limit) return false;
  topStep_ = static_cast<uint64_t>(step);
  step *= firsts.size();
  if (step >= limit) return false;
  history_.reserve(static_cast<size_t>(total + stockLeft_ + 1));

  // The counts of the hopeless test.
  for (int t = 0; t < 64; ++t) {
    takenStart_[t] = static_cast<uint16_t>(takenBy_.size());
    for (int c = 0; c < 64; ++c)
      if (c != t && realCard(t) && realCard(c) && fits(t, c))
        takenBy_.push_back(static_cast<uint8_t>(c));
  }
  takenStart_[64] = static_cast<uint16_t>(takenBy_.size());
  for (int m = 0; m < pileCount_; ++m)
    for (int k = 0; k < height_[m]; ++k) {
      const Pile& p = piles_[static_cast<size_t>(m)];
      if (!p.movable[k]) ++unplayable_;
      count(p.cards[k], false, 1);
    }
  for (Card c : stockCards_) count(c, true, 1);
  // The piles each pile covers, through the piles they cover.
  const size_t piles = static_cast<size_t>(pileCount_);
  std::vector<std::vector<bool>> under(piles, std::vector<bool>(piles));
  for (size_t m = 0; m < piles; ++m) {
    std::vector<int> open = {static_cast<int>(m)};
    while (!open.empty()) {
      const Pile& q = piles_[static_cast<size_t>(open.back())];
      open.pop_back();
      for (int k = 0; k < q.coverCount; ++k)
        if (!under[m][static_cast<size_t>(q.covers[k])]) {
          under[m][static_cast<size_t>(q.covers[k])] = true;
          open.push_back(q.covers[k]);
        }
    }
  }
  std::vector<Copy> copies[64];
  for (size_t m = 0; m < piles; ++m) {
    const Pile& p = piles_[m];
    for (int k = 0; k < height_[m]; ++k) {
      const int v = p.cards[k];
      // A value that builds on itself is never judged stranded: another card
      // of it in the piles may take it, which the takers do not count.
      if (fits(v, v)) continue;
      auto takes = [&](int t) { return t != v && fits(t, v) ? 1 : 0; };
      int below = 0;
      for (int j = 0; j < k; ++j) below += takes(p.cards[j]);
      for (size_t o = 0; o < piles; ++o)
        if (under[m][o])
          for (int j = 0; j < height_[o]; ++j) below += takes(piles_[o].cards[j]);
      copies[v].push_back(
          {static_cast<uint8_t>(m), static_cast<uint8_t>(k), static_cast<int16_t>(below)});
    }
  }
  for (int v = 0; v < 64; ++v) {
    copyStart_[v] = static_cast<uint16_t>(copies_.size());
    copies_.insert(copies_.end(), copies[v].begin(), copies[v].end());
  }
  copyStart_[64] = static_cast<uint16_t>(copies_.size());
  for (int v = 0; v < 64; ++v) judge(v);

  // The needs: values with the same takers. A value that builds on itself
  // has none (another card of it in the piles may take it).
  int needs = 0;
  for (int v = 0; v < 64; ++v) {
    needOf_[v] = NO_NEED;
    if (!realCard(v) || fits(v, v)) continue;
    for (int w = 0; w < v && needOf_[v] == NO_NEED; ++w) {
      if (needOf_[w] == NO_NEED) continue;
      bool same = true;
      for (int t = 0; t < 64 && same; ++t)
        if (t != v && t != w) same = fits(t, v) == fits(t, w);
      // v and w take each other alike or not at all.
      if (same && fits(w, v) == fits(v, w) && !fits(w, v)) needOf_[v] = needOf_[w];
    }
    if (needOf_[v] == NO_NEED) {
      needCard_[needs] = static_cast<uint8_t>(v);
      needOf_[v] = static_cast<uint8_t>(needs++);
    }
  }
  for (int m = 0; m < pileCount_; ++m)
    for (int k = 0; k < height_[m]; ++k) {
      const int v = piles_[static_cast<size_t>(m)].cards[k];
      if (needOf_[v] != NO_NEED) ++needLeft_[needOf_[v]];
    }
  for (int n = 0; n < needs; ++n) rate(n);
  // The needs a card of each value takes, each once.
  for (int v = 0; v < 64; ++v) {
    needsTakenStart_[v] = static_cast<uint16_t>(needsTaken_.size());
    const size_t first = needsTaken_.size();
    for (int i = takenStart_[v]; i < takenStart_[v + 1]; ++i) {
      const uint8_t n = needOf_[takenBy_[i]];
      if (n != NO_NEED && std::find(needsTaken_.begin() + static_cast<std::ptrdiff_t>(first),
                                    needsTaken_.end(), n) == needsTaken_.end())
        needsTaken_.push_back(n);
    }
  }
  needsTakenStart_[64] = static_cast<uint16_t>(needsTaken_.size());
  trail_ = readTrail();
  return true;
}

bool GolfModel::readTrail() {
  // The ranks in play, and which rank goes onto which: the same for every
  // suit, both ways, never onto its own rank.
  int ranks[16];
  int rankCount = 0;
  bool inPlay[16] = {};
  for (int m = 0; m < pileCount_; ++m)
    for (int k = 0; k < height_[m]; ++k)
      inPlay[cardRank(piles_[static_cast<size_t>(m)].cards[k])] = true;
  if (top_ != EMPTY) inPlay[cardRank(cardOfValue(top_))] = true;
  for (Card c : stockCards_) inPlay[cardRank(c)] = true;
  for (int r = 1; r <= 13; ++r)
    if (inPlay[r]) ranks[rankCount++] = r;
  if (rankCount < 3) return false;
  auto goes = [&](int ra, int rb, bool& same) {
    int seen = -1;
    for (int sa = 0; sa < 4; ++sa)
      for (int sb = 0; sb < 4; ++sb) {
        const int f = fits(makeCard(ra, sa) & 0x3F, makeCard(rb, sb) & 0x3F) ? 1 : 0;
        if (seen >= 0 && f != seen) same = false;
        seen = f;
      }
    return seen == 1;
  };
  bool same = true;
  // Neighbours on the ring: rank i onto i+1 and i-1 (and the last onto the
  // first where the rule wraps), nothing else.
  bool wraps = false;
  for (int i = 0; i < rankCount; ++i)
    for (int j = 0; j < rankCount; ++j) {
      const bool g = goes(ranks[i], ranks[j], same);
      const bool near = j == i + 1 || i == j + 1;
      const bool ends = (i == 0 && j == rankCount - 1) || (j == 0 && i == rankCount - 1);
      if (g && !near && !ends) return false;
      if (near && !g) return false;
      if (ends) wraps = wraps || g;
      if (ends && g != goes(ranks[j], ranks[i], same)) return false;
    }
  if (!same) return false;
  // Each rank's cards along an odd ring, or a line, are followed a number of
  // times fixed by the counts alone; an even ring leaves it open.
  if (wraps && rankCount % 2 == 0) return false;
  trailRing_ = wraps;
  trailRanks_ = rankCount;
  for (int v = 0; v <= 64; ++v) trailRank_[v] = -1;
  for (int v = 0; v < 64; ++v) {
    if (!realCard(v)) continue;
    for (int i = 0; i < rankCount; ++i)
      if (cardRank(cardOfValue(v)) == ranks[i]) trailRank_[v] = static_cast<int8_t>(i);
  }
  for (int m = 0; m < pileCount_; ++m)
    for (int k = 0; k < height_[m]; ++k)
      ++rankLeft_[trailRank_[piles_[static_cast<size_t>(m)].cards[k]]];
  for (int y = 0; y < rankCount; ++y) {
    int one[16] = {};
    one[y] = 1;
    solveTrail(one, trailEnd_[y], trailRest_[y]);
    for (int r = 0; r < rankCount; ++r)
      trailDown_[y] |= static_cast<uint32_t>(trailEnd_[y][r] < 0) << r;
  }
  return true;
}

// Once the stock is out, every card left goes onto the card before it: the
// ranks played from the top on are a walk along the ring, each step to a
// neighbour, that visits each rank as often as cards of it are left. Such a
// walk, ending at rank y, steps between each two neighbours a number of
// times the counts decide (each rank is entered and left as often as it is
// visited, but the first and the last): on a line from one end, on an odd
// ring by the alternating sum. No ending with every such number at least
// zero, and every rank left joined to the top by steps taken, loses the
// table, however the piles lie. The numbers are linear in the counts, so
// those of the walk with no end (solve()) less those of one end alone
// (trailEnd_) give each ending's.
void GolfModel::solveTrail(const int* b, int* e, int& rest) const {
  const int n = trailRanks_;
  if (trailRing_) {
    // e[r] joins r and r+1 (the last joins the first): e[r-1] + e[r] = b[r];
    // kept twice over, so that halves stay whole.
    int sum = b[0];
    for (int j = 1; j < n; ++j) sum += (j % 2 == 1) ? b[j] : -b[j];
    e[0] = sum;
    for (int r = 1; r < n; ++r) e[r] = 2 * b[r] - e[r - 1];
    rest = 0;
  } else {
    // A line: e[r] joins r and r+1; what the last rank is left with must be
    // the steps into it.
    e[0] = b[0];
    for (int r = 1; r < n - 1; ++r) e[r] = b[r] - e[r - 1];
    e[n - 1] = 0;
    rest = e[n - 2] - b[n - 1];
  }
}

bool GolfModel::trailPossible() const {
  if (!trail_ || stockLeft_ > 0 || top_ == EMPTY || cardsLeft_ == 0) return true;
  const int n = trailRanks_;
  const int start = trailRank_[top_];
  int b[16] = {}, all[16] = {}, rest = 0;
  for (int r = 0; r < n; ++r) b[r] = 2 * rankLeft_[r] + (r == start);
  solveTrail(b, all, rest);
  const int edges = trailRing_ ? n : n - 1;
  // An end takes one step (two halves on the ring) or none from each pair
  // of neighbours: with three or more steps everywhere, every end is open
  // and every rank joined, which is most tables.
  if (trailRing_) {
    // On the ring an end takes a half step (+1 or -1, twice over) from each
    // pair: a number below -1 closes every end, one at -1 those that add a
    // step there, and the pairs left at none cut the ring. By bits, the top's
    // rank at bit 0: the ranks reached run up from it to the first cut and
    // down to the last.
    uint32_t low = 0, one = 0, left = 0;
    for (int r = 0; r < n; ++r) {
      if (all[r] < -1) return false;
      low |= static_cast<uint32_t>(all[r] == -1) << r;
      one |= static_cast<uint32_t>(all[r] == 1) << r;
      left |= static_cast<uint32_t>(rankLeft_[r] > 0) << r;
    }
    if (low == 0 && one == 0) return true;
    const uint32_t full = (1u << n) - 1;
    auto turn = [&](uint32_t m) { return ((m >> start) | (m << (n - start))) & full; };
    const uint32_t need = turn(left);
    for (uint32_t ends = left; ends; ends &= ends - 1) {
      const int end = __builtin_ctz(ends);
      if ((low & ~trailDown_[end]) != 0) continue;
      const uint32_t cut = turn(low | (one & ~trailDown_[end]));
      if (cut == 0) return true;
      const int up = __builtin_ctz(cut), down = 31 - __builtin_clz(cut);
      const uint32_t reached = ((2u << up) - 1) | (full & ~((2u << down) - 1));
      if ((need & ~reached) == 0) return true;
    }
    return false;
  }
  for (int end = 0; end < n; ++end) {
    if (rankLeft_[end] == 0 || rest != trailRest_[end]) continue;
    const int* less = trailEnd_[end];
    bool ok = true;
    for (int r = 0; r < edges && ok; ++r) ok = all[r] >= less[r];
    if (!ok) continue;
    // Every rank with cards left must be reached from the top by steps taken.
    bool reach[16] = {};
    reach[start] = true;
    for (int k = 0, at = start; k < n; ++k) {  // upwards
      if ((!trailRing_ && at == n - 1) || all[at] == less[at]) break;
      reach[at = (at + 1) % n] = true;
    }
    for (int k = 0, at = start; k < n; ++k) {  // downwards
      const int below = (at + n - 1) % n;
      if ((!trailRing_ && at == 0) || all[below] == less[below]) break;
      reach[at = below] = true;
    }
    for (int r = 0; r < n && ok; ++r) ok = rankLeft_[r] == 0 || reach[r];
    if (ok) return true;
  }
  return false;
}

void GolfModel::rate(int n) {
  const int shortBy = needLeft_[n] - takers_[needCard_[n]];
  const uint8_t now = shortBy >= 2 ? 2 : shortBy == 1 ? 1 : 0;
  if (now == shortBy_[n]) return;
  tightCount_ += (now == 1) - (shortBy_[n] == 1);
  overCount_ += (now == 2) - (shortBy_[n] == 2);
  shortBy_[n] = now;
}

void GolfModel::count(int v, bool fromStock, int by) {
  for (int i = takenStart_[v]; i < takenStart_[v + 1]; ++i)
    takers_[takenBy_[i]] = static_cast<int16_t>(takers_[takenBy_[i]] + by);
  if (fromStock && fits(v, v)) takers_[v] = static_cast<int16_t>(takers_[v] + by);
}

void GolfModel::judge(int v) {
  int now = 0;
  for (int i = copyStart_[v]; i < copyStart_[v + 1]; ++i) {
    const Copy& c = copies_[i];
    if (height_[c.pile] > c.index && c.under == takers_[v]) ++now;
  }
  strandedCount_ += now - stranded_[v];
  stranded_[v] = static_cast<uint8_t>(now);
}

bool GolfModel::hopeless() const {
  return countsHopeless() || !trailPossible();
}

bool GolfModel::countsHopeless() const {
  if (unplayable_ > 0) return true;
  if (overCount_ > 0 || tightCount_ > 1) return true;
  if (tightCount_ == 1) {
    // The need one short must take the foundation's top card with the next
    // step: a free card of it must go there now.
    bool goes = false;
    for (int m = 0; m < pileCount_ && !goes; ++m) {
      if (!isFree(m)) continue;
      const int v = piles_[static_cast<size_t>(m)].cards[height_[m] - 1];
      goes = needOf_[v] != NO_NEED && shortBy_[needOf_[v]] == 1 && fits(top_, v);
    }
    if (!goes) return true;
  }
  if (strandedCount_ == 0) return false;
  // A stranded card may still go onto the foundation's top card, as the
  // next step: one card, free now. A second would find nothing left.
  if (strandedCount_ > 1) return true;
  for (int v = 0; v < 64; ++v) {
    if (!stranded_[v]) continue;
    for (int i = copyStart_[v]; i < copyStart_[v + 1]; ++i) {
      const Copy& c = copies_[i];
      if (height_[c.pile] > c.index && c.under == takers_[v])
        return !(height_[c.pile] == c.index + 1 && isFree(c.pile) && fits(top_, v));
    }
  }
  return false;
}

bool GolfModel::isFree(int m) const {
  const int h = height_[m];
  return h > 0 && blockers_[m] == 0 && piles_[static_cast<size_t>(m)].movable[h - 1];
}

int GolfModel::steps(int* out) const {
  int count = 0;
  if (foundationLen_ < capacity_) {
    int freePiles[MAX_PILES];
    int freeCount = 0;
    uint64_t freeTops = 0;  // the values on free tops
    for (int m = 0; m < pileCount_; ++m)
      if (isFree(m)) {
        freePiles[freeCount++] = m;
        freeTops |= uint64_t{1} << piles_[static_cast<size_t>(m)].cards[height_[m] - 1];
      }
    // The likeliest first, by a score: the height of the card's pile, 8 for
    // each pile it frees, 4 for each other free card that could follow it
    // (a count of them, not a yes or no, decided 847 of Black Hole's seeds
    // 1-1000 within a second rather than 841).
    int score[MAX_PILES];
    for (int i = 0; i < freeCount; ++i) {
      const int m = freePiles[i];
      const Pile& p = piles_[static_cast<size_t>(m)];
      const int card = p.cards[height_[m] - 1];
      if (!fits(top_, card)) continue;
      int s = height_[m];
      if (height_[m] == 1)
        for (int k = 0; k < p.coverCount; ++k)
          if (blockers_[p.covers[k]] == 1) s += 8;
      s += 4 * __builtin_popcountll(takes_[card] & freeTops & ~(uint64_t{1} << card));
      int at = count++;
      while (at > 0 && score[at - 1] < s) {
        score[at] = score[at - 1];
        out[at] = out[at - 1];
        --at;
      }
      score[at] = s;
      out[at] = p.board;
    }
  }
  if (stockLeft_ > 0) out[count++] = stock_;
  return count;
}

void GolfModel::play(int step) {
  if (step == stock_) {
    history_.push_back({-1, static_cast<int16_t>(top_)});
    top_ = stockCards_[static_cast<size_t>(--stockLeft_)];
    ++foundationLen_;
    leave(top_, true, -1);
    return;
  }
  const int m = modelOf_[static_cast<size_t>(step)];
  Pile& p = piles_[static_cast<size_t>(m)];
  history_.push_back({static_cast<int16_t>(m), static_cast<int16_t>(top_)});
  top_ = p.cards[--height_[m]];
  heightKey_ -= heightStep_[m];
  --cardsLeft_;
  if (trail_) --rankLeft_[trailRank_[top_]];
  ++foundationLen_;
  if (height_[m] == 0)
    for (int k = 0; k < p.coverCount; ++k) --blockers_[p.covers[k]];
  leave(top_, false, -1);
}

void GolfModel::leave(int v, bool fromStock, int by) {
  for (int i = takenStart_[v]; i < takenStart_[v + 1]; ++i) {
    const int c = takenBy_[i];
    takers_[c] = static_cast<int16_t>(takers_[c] + by);
    if (copyStart_[c] != copyStart_[c + 1]) judge(c);
  }
  for (int i = needsTakenStart_[v]; i < needsTakenStart_[v + 1]; ++i) rate(needsTaken_[i]);
  if (fromStock && fits(v, v)) takers_[v] = static_cast<int16_t>(takers_[v] + by);
  judge(v);
  if (!fromStock && needOf_[v] != NO_NEED) {
    needLeft_[needOf_[v]] = static_cast<int16_t>(needLeft_[needOf_[v]] + by);
    rate(needOf_[v]);
  }
}

void GolfModel::undo() {
  const Undo u = history_.back();
  history_.pop_back();
  const int card = top_;
  top_ = u.top;
  --foundationLen_;
  if (u.pile < 0) {
    ++stockLeft_;
    leave(card, true, 1);
    return;
  }
  const int m = u.pile;
  const Pile& p = piles_[static_cast<size_t>(m)];
  if (height_[m] == 0)
    for (int k = 0; k < p.coverCount; ++k) ++blockers_[p.covers[k]];
  ++height_[m];
  heightKey_ += heightStep_[m];
  ++cardsLeft_;
  if (trail_) ++rankLeft_[trailRank_[card]];
  leave(card, false, 1);
}

uint64_t GolfModel::key() const {
  return heightKey_ + stockStep_ * static_cast<uint64_t>(stockLeft_) +
         topStep_ * topClass_[static_cast<size_t>(top_)];
}

std::string GolfModel::seen() const {
  std::string t;
  for (int m = 0; m < pileCount_; ++m)
    t += std::to_string(piles_[static_cast<size_t>(m)].board) + ":" + std::to_string(height_[m]) +
         " ";
  return t + "stock " + std::to_string(stockLeft_) + " foundation " +
         std::to_string(foundationLen_) + " top " + std::to_string(top_);
}

bool GolfModel::matches(const Board& b) const {
  if (!held_) return false;
  const Tcell& f = b.cell(foundation_);
  if (f.len != foundationLen_ || (f.len > 0 ? (f.top() & 0x3F) : EMPTY) != top_) return false;
  if (stock_ >= 0 && b.cell(stock_).len != stockLeft_) return false;
  for (int m = 0; m < pileCount_; ++m)
    if (b.cell(piles_[static_cast<size_t>(m)].board).len != height_[m]) return false;
  return true;
}

namespace {

// The model's steps from the table as it stood to the win, as a player's
// actions: a face-down card is turned up first, a stock deal is a tap.
std::vector<SolverAction> actionsOf(const Board& b, const std::vector<int>& path, int foundation,
                                    int stock) {
  std::vector<SolverAction> line;
  std::vector<int> height(static_cast<size_t>(b.cellCount()));
  for (int i = 0; i < b.cellCount(); ++i) height[static_cast<size_t>(i)] = b.cell(i).len;
  for (int step : path) {
    if (step == stock) {
      line.push_back({SolverAction::Stock, static_cast<int16_t>(stock), 0, 0});
      continue;
    }
    const int index = --height[static_cast<size_t>(step)];
    if (b.cell(step).hidden[index])
      line.push_back(
          {SolverAction::Tap, static_cast<int16_t>(step), static_cast<int16_t>(index), 0});
    line.push_back({SolverAction::Move, static_cast<int16_t>(foundation),
                    static_cast<int16_t>(step), static_cast<int16_t>(index)});
  }
  return line;
}

}  // namespace

FastAnswer fastGolf(SolverTable& table, const SolveLimits& limits) {
  Stopwatch watch(limits);
  FastAnswer answer;
  GolfModel model(table.board());
  if (!model.held()) return answer;
  answer.held = true;
  SolveResult& result = answer.result;

  struct Frame {
    int steps[GolfModel::MAX_PILES + 1];
    int count;
    int next;
  };
  const int most = model.stockLeft() + 1 + MAX_PILE_CARDS;
  std::vector<Frame> frames(static_cast<size_t>(most) + 1);
  std::vector<int> path;
  // The tables run out of: at most the bound's worth at once, forgetting
  // the oldest of a bucket beyond it (each step takes a card out of play,
  // so no table comes back on its own line, and one forgotten is searched
  // again, never missed).
  KeyCache seen(static_cast<size_t>(limits.maxStates));
  seen.insert(model.key());
  uint64_t reached = 1;
  bool won = model.cleared();
  int depth = 0;
  if (!won) {
    frames[0].count = model.hopeless() ? 0 : model.steps(frames[0].steps);
    frames[0].next = 0;
  }
  while (!won) {
    Frame& f = frames[static_cast<size_t>(depth)];
    if (f.next == f.count) {
      if (depth == 0) break;
      model.undo();
      path.pop_back();
      --depth;
      continue;
    }
    // The clock and the cancel flag every few thousand steps: well under a
    // millisecond apart.
    if (watch.overEvery(4096)) break;
    const int step = f.steps[f.next++];
    model.play(step);
    if (model.cleared()) {
      path.push_back(step);
      won = true;
      break;
    }
    const uint64_t key = model.key();
    seen.prefetch(key);
    Frame& next = frames[static_cast<size_t>(depth) + 1];
    if (model.countsHopeless() || (next.count = model.steps(next.steps)) == 0) {
      model.undo();
      continue;
    }
    // A table with one step is walked through without being kept: the
    // table after its step is, so reaching it again costs one step (and
    // the trail test, the dearest, is left to it).
    if (next.count > 1) {
      if (!model.trailPossible() || !seen.insert(key)) {
        model.undo();
        continue;
      }
      ++reached;
    }
    path.push_back(step);
    ++depth;
    next.next = 0;
  }
  result.states = reached;
  if (won) {
    // The rest of the stock goes onto the foundation, where the game is won
    // only with every card home.
    if (!(table.board().extras & EXTRA_WIN_TABLEAU_CLEARED))
      for (int k = 0; k < model.stockLeft(); ++k) path.push_back(model.stock());
    acceptLine(table, result, [&](std::vector<SolverAction>& line) {
      line = actionsOf(table.board(), path, model.foundation(), model.stock());
      return true;
    });
  } else if (!watch.stopped()) {
    result.outcome = SolveOutcome::Unsolved;
  }
  result.seconds = watch.seconds();
  return answer;
}
