// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_pyramid.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/table_text.h"

namespace {

// Reserve piles and stock cards share one 64-bit word of the key.
constexpr int MAX_BITS = 64;
// Stock cards laid onto pyramid cards at once: the key holds nine.
constexpr int MAX_PARKED = 9;
// Card codes: rank in bits 0-3, suit in bits 4-5.
constexpr int CARD_CODES = 64;
// The places a card is played from: reserves 0 .. 63, then these.
constexpr int WASTE_SLOT = 64;
constexpr int STOCK_SLOT = 65;
// In the relaxed model, a stock card set aside: BAG_SLOT + its talon index.
constexpr int BAG_SLOT = 128;
// The clock and the cancel flag are read every this many tables.
constexpr uint32_t CHECK_EVERY = 256;

uint64_t bit(int i) {
  return uint64_t{1} << i;
}
uint64_t below(int i) {
  return i >= 64 ? ~uint64_t{0} : bit(i) - 1;
}

// What the record and the copied table fix for the whole search.
struct Layout {
  int discard = -1;  // the first foundation: pairs go there
  int lone = -1;     // a foundation taking one rank alone, played automatically
  int loneRank = 0;
  int stock = -1;
  int waste = -1;
  int nRes = 0;
  int resPile[MAX_BITS] = {};
  uint64_t coverers[MAX_BITS] = {};  // the reserves covering each reserve
  Card base[MAX_BITS] = {};          // the bottom card of each reserve
  uint64_t loneRes = 0;              // reserves whose bottom card goes alone
  // The stock and waste cards in the order the stock deals them: the waste
  // from its bottom card up, then the stock from its top card down.
  int nTalon = 0;
  Card talon[MAX_BITS] = {};
  uint64_t talonAll = 0;
  uint64_t initialUp = 0;  // stock cards lying face up as copied
  bool keepsFaceUp = false;
  bool unlimited = false;
  int passesLeft = 0;
  // The relaxed model: a stock card whose top lies face up and that could
  // pair is set aside, free for good, instead of laid on a pyramid card.
  bool bagging = false;
  bool pair[CARD_CODES][CARD_CODES] = {};  // [moved][under]: the two pair off
  // For the test of a table that cannot be won: the reserves that must all
  // go before each reserve is free, and those that wait for it.
  uint64_t cone[MAX_BITS] = {};
  uint64_t waits[MAX_BITS] = {};
  // Where the pairs are ranks paired with one other rank whatever the suits
  // (ranks adding up to 13): each rank's partner, 0 for none.
  bool rankPairs = false;
  int partner[14] = {};
  uint64_t resOfRank[14] = {};
  uint64_t talonOfRank[14] = {};
};

// One table of the model. The root may be unsettled (a fresh deal: the
// waste not yet filled, free Kings not yet played); every other is settled.
struct State {
  uint64_t res = 0;    // reserves whose bottom card lies there
  uint64_t out = 0;    // stock and waste cards gone (paired, played, laid or set aside)
  uint64_t bag = 0;    // the relaxed model's stock cards set aside
  uint8_t pos = 0;     // the stock's top card by dealing order; nTalon: empty
  uint8_t passes = 0;  // redeals made since the copy (unlimited: 0 or 1)
  uint8_t parked = 0;
  // Stock cards laid on reserves, by reserve, each reserve's bottom first.
  uint8_t parkPile[MAX_PARKED] = {};
  Card parkCard[MAX_PARKED] = {};
};

struct Step {
  enum Kind : uint8_t { Pair, Deal, Lone };
  Kind kind = Deal;
  uint8_t a = 0;  // Pair: the card moved; Lone: the card played
  uint8_t b = 0;  // Pair: the card it goes onto
};

class Model {
 public:
  bool read(const Board& b, State& root);
  const Layout& layout() const { return L; }
  // The relaxed model of the same table: it allows all the game allows, and more.
  void relax() { L.bagging = true; }

  int wasteTop(const State& s) const {
    const uint64_t m = ~s.out & L.talonAll & below(s.pos);
    return m ? 63 - std::countl_zero(m) : -1;
  }
  int wasteCount(const State& s) const { return std::popcount(~s.out & L.talonAll & below(s.pos)); }
  int stockCount(const State& s) const {
    return std::popcount(~s.out & L.talonAll & ~below(s.pos));
  }
  bool stockUp(const State& s) const {
    return s.pos < L.nTalon && (s.passes ? L.keepsFaceUp : ((L.initialUp >> s.pos) & 1) != 0);
  }
  bool isFree(const State& s, int i) const {
    return ((s.res >> i) & 1) && (L.coverers[i] & s.res) == 0;
  }
  int parkedOn(const State& s, int i) const {
    int n = 0;
    for (int k = 0; k < s.parked; ++k) n += s.parkPile[k] == i;
    return n;
  }
  bool accessible(const State& s, int slot) const {
    if (slot == WASTE_SLOT) return wasteTop(s) >= 0;
    if (slot == STOCK_SLOT) return stockUp(s);
    if (slot >= BAG_SLOT) return ((s.bag >> (slot - BAG_SLOT)) & 1) != 0;
    return slot < L.nRes && isFree(s, slot);
  }
  Card topOf(const State& s, int slot) const {
    if (slot == WASTE_SLOT) return L.talon[wasteTop(s)];
    if (slot == STOCK_SLOT) return L.talon[s.pos];
    if (slot >= BAG_SLOT) return L.talon[slot - BAG_SLOT];
    for (int k = s.parked - 1; k >= 0; --k)
      if (s.parkPile[k] == slot) return s.parkCard[k];
    return L.base[slot];
  }
  bool pairs(Card moved, Card under) const { return L.pair[moved & 63][under & 63]; }
  bool won(const State& s) const {
    return s.res == 0 && (s.out & L.talonAll) == L.talonAll && s.parked == 0 && s.bag == 0;
  }
  // Passes of the stock still to come as the table stands.
  bool mayRedeal(const State& s) const {
    return wasteTop(s) >= 0 && (L.unlimited || s.passes < L.passesLeft);
  }
  bool mayDeal(const State& s) const { return s.pos < L.nTalon || mayRedeal(s); }

  // Whether the game allows the step on `s`.
  bool legal(const State& s, const Step& step) const;
  // Carries out a step and settles; false where the model cannot hold the
  // table it leads to (more stock cards laid out than the key holds).
  bool apply(State& s, const Step& step) const;
  // The step in the form of tablorum-cli play, on the table `s`.
  SolverAction action(const State& s, const Step& step) const;
  void settle(State& s) const;
  // A card other than the stock's top lies free that pairs with `c`.
  bool hasPartner(const State& s, Card c) const;
  // A stock tap: one card dealt, or the waste turned back into the stock.
  bool deal(State& s) const;

  std::string text(const State& s) const;

  // False when the table can be seen to be lost: the cards of two ranks that
  // pair cannot all be matched into pairs that can lie free together.
  // `ranks` (a bit a rank) limits the test to the ranks pairing with those.
  bool winnable(const State& s, uint32_t ranks = ~0u) const;
  // Whether any two stock cards left may yet lie free together: the test of
  // lost tables then reads no stock position, and a table's ranks untouched
  // by the step that led to it need no test again.
  bool stockPairsFree(const State& s) const {
    return L.keepsFaceUp && (L.unlimited || s.passes < L.passesLeft);
  }
  // A pair that may as well be removed at once: every card left of two ranks
  // that pair lies free for good and holds nothing up. False when none does.
  bool forcedPair(const State& s, Step& step) const;

 private:
  void canon(State& s) const {
    const uint64_t m = ~s.out & L.talonAll & ~below(s.pos);
    s.pos = static_cast<uint8_t>(m ? std::countr_zero(m) : L.nTalon);
  }
  void remove(State& s, int slot) const;
  bool park(State& s, int reserve) const;
  int pileOf(int slot) const {
    return slot == WASTE_SLOT ? L.waste : slot == STOCK_SLOT ? L.stock : L.resPile[slot];
  }
  int topIndex(const State& s, int slot) const {
    if (slot == WASTE_SLOT) return wasteCount(s) - 1;
    if (slot == STOCK_SLOT) return stockCount(s) - 1;
    return parkedOn(s, slot);
  }

  Layout L;
};

// A pile that takes no card by its own rule (pairs ignore the rules).
bool takesNothing(int32_t rule) {
  return ruleRank(rule) == RANK_NO && ruleSeq(rule) == SEQ_NO;
}
// An outgoing rule that lets a single card go anywhere.
bool letsAnyGo(int32_t rule) {
  return ruleRank(rule) == 0 && ruleColor(rule) == 0 && ruleKinds(rule) == 0;
}

bool Model::read(const Board& b, State& root) {
  L = Layout{};
  root = State{};
  const BGAMETYPE* g = b.gameType;
  // The model wins with every card gone (its lock test counts on it): a game
  // won by clearing its layout alone is not held.
  if (!g || g->pairCode == 0 || g->autoPlay == 0 || (b.extras & EXTRA_OTHER_WINS)) return false;
  const int n = b.cellCount();
  std::vector<int> reserveOf(static_cast<size_t>(n), -1);
  int foundations = 0;
  for (int i = 0; i < n; ++i) {
    const Tcell& c = b.cell(i);
    if (c.startLock != 0 || c.linkRule != 0 || c.sameKindRule != 0) return false;
    switch (c.kind) {
      case KIND_FOUNDATION:
        if (foundations == 0) {
          // Pairs go to the first foundation; it must take nothing by hand.
          if (!takesNothing(c.rule)) return false;
          L.discard = i;
        } else if (foundations == 1 && ruleRank(c.rule) >= RANK_A && ruleRank(c.rule) <= RANK_K &&
                   ruleSeq(c.rule) == SEQ_SAME_RANK && ruleColor(c.rule) == 0 &&
                   ruleKinds(c.rule) == 0) {
          L.lone = i;
          L.loneRank = ruleRank(c.rule);
          if (c.fullSize < 4 * g->decks) return false;
        } else {
          return false;
        }
        ++foundations;
        break;
      case KIND_RESERVE:
        if (!takesNothing(c.rule) || !letsAnyGo(c.outRule) || c.autoFill != 0 ||
            c.autoFrom != AUTO_ALWAYS || L.nRes >= MAX_BITS)
          return false;
        reserveOf[i] = L.nRes;
        L.resPile[L.nRes++] = i;
        break;
      case KIND_STOCK:
        if (L.stock >= 0 || !takesNothing(c.rule) || !letsAnyGo(c.outRule) ||
            c.stockDeal != stockDeals(1) || c.redealMode != 0 || c.autoFill != 1 ||
            c.hiddenTop != TOP_STAYS_DOWN || c.autoFrom != AUTO_ALWAYS)
          return false;
        L.stock = i;
        break;
      case KIND_WASTE:
        if (L.waste >= 0 || ruleKinds(c.rule) != (1 << KIND_STOCK) || ruleRank(c.rule) != 0 ||
            ruleSeq(c.rule) != SEQ_ANY || ruleColor(c.rule) != 0 || !letsAnyGo(c.outRule) ||
            c.autoFill != 0 || c.autoFrom != AUTO_ALWAYS)
          return false;
        L.waste = i;
        break;
      default:
        return false;
    }
  }
  if (L.discard < 0 || (L.stock >= 0) != (L.waste >= 0)) return false;
  if (L.stock >= 0 && (b.wasteCell != L.waste || b.chooseDest(L.stock) != (1 << KIND_WASTE)))
    return false;

  // The pair test, by card code; a pair the move allows must be removed, and
  // the rank that goes alone must pair with nothing.
  for (int r1 = 1; r1 <= 13; ++r1)
    for (int s1 = 0; s1 < 4; ++s1)
      for (int r2 = 1; r2 <= 13; ++r2)
        for (int s2 = 0; s2 < 4; ++s2) {
          const Card m = makeCard(r1, s1), u = makeCard(r2, s2);
          const bool p = b.pairTest(m, u);
          if (p && !Board::removesPair(g->pairCode, m, u)) return false;
          if (p && L.lone >= 0 && (r1 == L.loneRank || r2 == L.loneRank)) return false;
          L.pair[m & 63][u & 63] = p;
        }

  // The reserves: the bottom card, the stock cards laid on it, the covers.
  for (int r = 0; r < L.nRes; ++r) {
    const Tcell& c = b.cell(L.resPile[r]);
    for (int k = 0; k < c.len; ++k)
      if (c.hidden[k]) return false;
    if (c.len > 0) {
      root.res |= bit(r);
      L.base[r] = c.card[0];
      if (L.lone >= 0 && cardRank(c.card[0]) == L.loneRank) L.loneRes |= bit(r);
      for (int k = 1; k < c.len; ++k) {
        if (root.parked == MAX_PARKED) return false;
        root.parkPile[root.parked] = static_cast<uint8_t>(r);
        root.parkCard[root.parked++] = c.card[k];
      }
    }
    for (int32_t cover : {c.cover1, c.cover2}) {
      if (cover == 0) continue;
      const unsigned index = static_cast<unsigned>(L.resPile[r] + cover);
      if (index >= static_cast<unsigned>(n)) continue;  // the engine ignores it too
      if (reserveOf[index] < 0) return false;
      L.coverers[r] |= bit(reserveOf[index]);
    }
  }

  if (L.stock >= 0) {
    const Tcell& s = b.cell(L.stock);
    const Tcell& w = b.cell(L.waste);
    if (s.len + w.len + L.nRes > MAX_BITS) return false;
    for (int k = 0; k < w.len; ++k) {
      if (w.hidden[k]) return false;
      // The invariant the search keeps: a card that goes alone is played as
      // soon as the waste shows it.
      if (L.lone >= 0 && cardRank(w.card[k]) == L.loneRank) return false;
      L.talon[L.nTalon++] = w.card[k];
    }
    root.pos = static_cast<uint8_t>(L.nTalon);
    for (int k = s.len - 1; k >= 0; --k) {
      if (!s.hidden[k]) L.initialUp |= bit(L.nTalon);
      // After a redeal every card has been dealt once: none that goes alone
      // is left.
      if (s.passCount > 0 && L.lone >= 0 && cardRank(s.card[k]) == L.loneRank) return false;
      L.talon[L.nTalon++] = s.card[k];
    }
    L.talonAll = below(L.nTalon);
    L.keepsFaceUp = s.hiddenRule == HIDE_KEEPS_FACE_UP;
    L.unlimited = s.redeals == REDEALS_UNLIMITED;
    // The stock's faces are taken as copied; the model's own redeals lay
    // the cards by the stock's rule.
    if (!L.unlimited) {
      L.passesLeft = s.redeals - s.passCount;
      if (L.passesLeft < 0) L.passesLeft = 0;
      if ((L.passesLeft + 1) * (L.nTalon + 1) >= 1 << 15) return false;
    }
  }
  // The cones: every reserve that must go before each is free.
  for (int r = 0; r < L.nRes; ++r) L.cone[r] = L.coverers[r];
  for (bool grew = true; grew;) {
    grew = false;
    for (int r = 0; r < L.nRes; ++r) {
      uint64_t c = L.cone[r];
      for (uint64_t m = L.cone[r]; m; m &= m - 1) c |= L.cone[std::countr_zero(m)];
      if (c != L.cone[r]) {
        L.cone[r] = c;
        grew = true;
      }
    }
  }
  for (int r = 0; r < L.nRes; ++r)
    for (uint64_t m = L.cone[r]; m; m &= m - 1) L.waits[std::countr_zero(m)] |= bit(r);
  for (int r = 0; r < L.nRes; ++r)
    if ((root.res >> r) & 1) L.resOfRank[cardRank(L.base[r])] |= bit(r);
  for (int t = 0; t < L.nTalon; ++t) L.talonOfRank[cardRank(L.talon[t])] |= bit(t);
  // Ranks pair by rank alone, each with one other rank.
  L.rankPairs = true;
  for (int r1 = 1; r1 <= 13 && L.rankPairs; ++r1) {
    int mate = 0;
    for (int r2 = 1; r2 <= 13; ++r2) {
      int count = 0;
      for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2)
          count += L.pair[makeCard(r1, s1) & 63][makeCard(r2, s2) & 63];
      if (count == 0) continue;
      if (count != 16 || mate != 0 || r2 == r1) L.rankPairs = false;
      mate = r2;
    }
    L.partner[r1] = mate;
  }
  for (int r1 = 1; r1 <= 13 && L.rankPairs; ++r1)
    if (L.partner[r1] != 0 && L.partner[L.partner[r1]] != r1) L.rankPairs = false;
  return true;
}

// One card of a rank still in play, as the test of a lost table sees it.
struct Place {
  enum Kind : uint8_t { Pyramid, Parked, Talon, Set };
  Kind kind;
  uint8_t index;  // the reserve, or the talon card
};

bool Model::winnable(const State& s, uint32_t ranks) const {
  if (!L.rankPairs) return true;
  // Two stock cards may lie free together only where the stock's top lies
  // face up, now or after a redeal; and once no redeal is left, two cards
  // both in the waste never do.
  const bool redealLeft = L.unlimited || s.passes < L.passesLeft;
  const bool upLater = stockUp(s) || (L.keepsFaceUp && redealLeft) ||
                       (s.passes == 0 && (L.initialUp & ~s.out & ~below(s.pos) & L.talonAll) != 0);
  auto fits = [&](const Place& a, const Place& b) {
    if (a.kind == Place::Set || b.kind == Place::Set) return true;
    if (a.kind == Place::Talon && b.kind == Place::Talon) {
      if (!upLater) return false;
      return redealLeft || a.index >= s.pos || b.index >= s.pos;
    }
    if (a.kind == Place::Talon || b.kind == Place::Talon) return true;
    if (a.kind == Place::Pyramid && b.kind == Place::Pyramid)
      return ((L.cone[a.index] >> b.index) & 1) == 0 && ((L.cone[b.index] >> a.index) & 1) == 0;
    if (a.kind == Place::Parked && b.kind == Place::Parked) return a.index != b.index;
    // A stock card laid on a reserve holds that reserve and all that wait for it.
    const Place& parked = a.kind == Place::Parked ? a : b;
    const Place& base = a.kind == Place::Parked ? b : a;
    return parked.index != base.index && ((L.waits[parked.index] >> base.index) & 1) == 0;
  };
  auto gather = [&](int rank, Place* out) {
    int n = 0;
    for (uint64_t m = L.resOfRank[rank] & s.res; m; m &= m - 1)
      out[n++] = {Place::Pyramid, static_cast<uint8_t>(std::countr_zero(m))};
    for (int k = 0; k < s.parked; ++k)
      if (cardRank(s.parkCard[k]) == rank) out[n++] = {Place::Parked, s.parkPile[k]};
    for (uint64_t m = L.talonOfRank[rank] & ~s.out; m; m &= m - 1)
      out[n++] = {Place::Talon, static_cast<uint8_t>(std::countr_zero(m))};
    for (uint64_t m = L.talonOfRank[rank] & s.bag; m; m &= m - 1)
      out[n++] = {Place::Set, static_cast<uint8_t>(std::countr_zero(m))};
    return n;
  };
  Place a[MAX_BITS], b[MAX_BITS];
  for (int r = 1; r <= 13; ++r) {
    const int q = L.partner[r];
    if (q <= r || !(((ranks >> r) | (ranks >> q)) & 1)) continue;
    const int na = gather(r, a), nb = gather(q, b);
    if (na != nb) return false;
    if (na > 8) continue;  // more than the quick match below is worth
    // A perfect matching, by the cards of rank r in turn.
    uint8_t ok[8] = {};
    for (int i = 0; i < na; ++i)
      for (int j = 0; j < nb; ++j)
        if (fits(a[i], b[j])) ok[i] |= static_cast<uint8_t>(1u << j);
    bool reach[256] = {};
    reach[0] = true;
    // reach[mask]: the first popcount(mask) cards of rank r matched to mask.
    for (unsigned mask = 0; mask < (1u << nb); ++mask) {
      if (!reach[mask]) continue;
      const int i = std::popcount(mask);
      if (i == na) continue;
      for (int j = 0; j < nb; ++j)
        if (((ok[i] >> j) & 1) && !((mask >> j) & 1)) reach[mask | (1u << j)] = true;
    }
    if (!reach[(1u << nb) - 1]) return false;
  }
  return true;
}

bool Model::forcedPair(const State& s, Step& step) const {
  if (!L.rankPairs) return false;
  for (int r = 1; r <= 13; ++r) {
    const int q = L.partner[r];
    if (q <= r) continue;
    // Every card of the two ranks lies free for good and holds nothing up
    // (no stock card is left that could be laid on one): they pair off in
    // any order, so the first two may go now.
    if ((L.talonOfRank[r] | L.talonOfRank[q]) & ~s.out & ~s.bag & L.talonAll) continue;
    bool parkedToo = false;
    for (int k = 0; k < s.parked; ++k)
      if (cardRank(s.parkCard[k]) == r || cardRank(s.parkCard[k]) == q) parkedToo = true;
    if (parkedToo) continue;
    int slot[2] = {-1, -1};
    bool loose = true;
    for (int side = 0; side < 2 && loose; ++side) {
      const int rank = side == 0 ? r : q;
      for (uint64_t m = L.resOfRank[rank] & s.res; m && loose; m &= m - 1) {
        const int i = std::countr_zero(m);
        loose = isFree(s, i) && (L.waits[i] & s.res) == 0 && parkedOn(s, i) == 0;
        if (slot[side] < 0) slot[side] = i;
      }
      for (uint64_t m = L.talonOfRank[rank] & s.bag; m && slot[side] < 0; m &= m - 1)
        slot[side] = BAG_SLOT + std::countr_zero(m);
    }
    if (!loose || slot[0] < 0 || slot[1] < 0) continue;
    step = {Step::Pair, static_cast<uint8_t>(slot[0]), static_cast<uint8_t>(slot[1])};
    if (!pairs(topOf(s, slot[0]), topOf(s, slot[1]))) std::swap(step.a, step.b);
    return true;
  }
  return false;
}

void Model::remove(State& s, int slot) const {
  if (slot == WASTE_SLOT) {
    s.out |= bit(wasteTop(s));
  } else if (slot == STOCK_SLOT) {
    s.out |= bit(s.pos);
    canon(s);
  } else if (slot >= BAG_SLOT) {
    s.bag &= ~bit(slot - BAG_SLOT);
  } else {
    for (int k = s.parked - 1; k >= 0; --k)
      if (s.parkPile[k] == slot) {
        for (int j = k; j + 1 < s.parked; ++j) {
          s.parkPile[j] = s.parkPile[j + 1];
          s.parkCard[j] = s.parkCard[j + 1];
        }
        --s.parked;
        return;
      }
    s.res &= ~bit(slot);
  }
}

bool Model::park(State& s, int reserve) const {
  if (s.parked == MAX_PARKED) return false;
  int at = s.parked;
  while (at > 0 && s.parkPile[at - 1] > reserve) --at;
  for (int j = s.parked; j > at; --j) {
    s.parkPile[j] = s.parkPile[j - 1];
    s.parkCard[j] = s.parkCard[j - 1];
  }
  s.parkPile[at] = static_cast<uint8_t>(reserve);
  s.parkCard[at] = L.talon[s.pos];
  ++s.parked;
  s.out |= bit(s.pos);
  canon(s);
  return true;
}

bool Model::deal(State& s) const {
  if (s.pos < L.nTalon) {
    ++s.pos;
    canon(s);
    return true;
  }
  if (!mayRedeal(s)) return false;
  s.passes = L.unlimited ? 1 : static_cast<uint8_t>(s.passes + 1);
  s.pos = 0;
  canon(s);
  return true;
}

// The game's automatic play, to rest: the empty waste takes the stock's top
// card, and every free card of the rank that goes alone is played.
void Model::settle(State& s) const {
  for (;;) {
    // The relaxed model sets aside a stock card that could pair, before the
    // waste takes it: that does all that pairing it, dealing it or laying it
    // on a pyramid card could.
    if (L.bagging && stockUp(s) && hasPartner(s, L.talon[s.pos])) {
      s.out |= bit(s.pos);
      s.bag |= bit(s.pos);
      canon(s);
      continue;
    }
    if (wasteTop(s) < 0 && s.pos < L.nTalon) {
      ++s.pos;
      canon(s);
      continue;
    }
    bool changed = false;
    if (L.lone >= 0) {
      for (uint64_t m = s.res & L.loneRes; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if (isFree(s, i) && parkedOn(s, i) == 0) {
          s.res &= ~bit(i);
          changed = true;
        }
      }
      const int w = wasteTop(s);
      if (w >= 0 && cardRank(L.talon[w]) == L.loneRank) {
        s.out |= bit(w);
        changed = true;
      }
      if (stockUp(s) && cardRank(L.talon[s.pos]) == L.loneRank) {
        s.out |= bit(s.pos);
        canon(s);
        changed = true;
      }
    }
    if (!changed) return;
  }
}

bool Model::hasPartner(const State& s, Card c) const {
  auto with = [&](Card o) { return pairs(c, o) || pairs(o, c); };
  const int w = wasteTop(s);
  if (w >= 0 && with(L.talon[w])) return true;
  for (uint64_t m = s.bag; m; m &= m - 1)
    if (with(L.talon[std::countr_zero(m)])) return true;
  for (uint64_t m = s.res; m; m &= m - 1) {
    const int i = std::countr_zero(m);
    if (isFree(s, i) && with(topOf(s, i))) return true;
  }
  return false;
}

bool Model::legal(const State& s, const Step& step) const {
  switch (step.kind) {
    case Step::Deal:
      return mayDeal(s);
    case Step::Lone:
      return L.lone >= 0 && accessible(s, step.a) && cardRank(topOf(s, step.a)) == L.loneRank;
    case Step::Pair:
      // The waste, empty or not, takes any card from the stock: a deal by hand.
      if (step.a == STOCK_SLOT && step.b == WASTE_SLOT) return stockUp(s);
      if (step.a == step.b || !accessible(s, step.a) || !accessible(s, step.b)) return false;
      return pairs(topOf(s, step.a), topOf(s, step.b));
  }
  return false;
}

bool Model::apply(State& s, const Step& step) const {
  switch (step.kind) {
    case Step::Deal:
      if (!deal(s)) return false;
      break;
    case Step::Lone:
      remove(s, step.a);
      break;
    case Step::Pair:
      if (step.a == STOCK_SLOT) {
        // A card from the stock stays where it is put: no pair is removed.
        if (step.b == WASTE_SLOT) {
          ++s.pos;
          canon(s);
        } else if (!park(s, step.b)) {
          return false;
        }
      } else {
        // The waste before the stock: taking the waste's top moves no stock card.
        remove(s, step.a);
        remove(s, step.b);
      }
      break;
  }
  settle(s);
  return true;
}

SolverAction Model::action(const State& s, const Step& step) const {
  SolverAction a;
  switch (step.kind) {
    case Step::Deal:
      a.kind = SolverAction::Stock;
      a.a = static_cast<int16_t>(L.stock);
      break;
    case Step::Lone:
      a.kind = SolverAction::Move;
      a.a = static_cast<int16_t>(L.lone);
      a.b = static_cast<int16_t>(pileOf(step.a));
      a.c = static_cast<int16_t>(topIndex(s, step.a));
      break;
    case Step::Pair:
      a.kind = SolverAction::Move;
      a.a = static_cast<int16_t>(pileOf(step.b));
      a.b = static_cast<int16_t>(pileOf(step.a));
      a.c = static_cast<int16_t>(topIndex(s, step.a));
      break;
  }
  return a;
}

std::string Model::text(const State& s) const {
  std::string t = "reserves:";
  for (int i = 0; i < L.nRes; ++i) {
    if (!((s.res >> i) & 1)) continue;
    t.append(" ").append(std::to_string(L.resPile[i])).append("=").append(cardText(L.base[i]));
    for (int k = 0; k < s.parked; ++k)
      if (s.parkPile[k] == i) t.append("+").append(cardText(s.parkCard[k]));
  }
  t.append("\nwaste:");
  for (int i = 0; i < s.pos && i < L.nTalon; ++i)
    if (!((s.out >> i) & 1)) t.append(" ").append(cardText(L.talon[i]));
  // The stock from its top down, face-down cards marked.
  t.append("\nstock:");
  for (int i = s.pos; i < L.nTalon; ++i) {
    if ((s.out >> i) & 1) continue;
    const bool up = s.passes ? L.keepsFaceUp : ((L.initialUp >> i) & 1) != 0;
    t.append(up ? " " : " #").append(cardText(L.talon[i]));
  }
  t.append("\nredeals left: ")
      .append(L.unlimited ? std::string("unlimited") : std::to_string(L.passesLeft - s.passes))
      .append("\n");
  return t;
}

// Every step the model allows on `s`, one action each.
std::vector<Step> everyStep(const Model& m, const State& s) {
  std::vector<Step> out;
  std::vector<int> slots;
  for (int i = 0; i < m.layout().nRes; ++i)
    if (m.accessible(s, i)) slots.push_back(i);
  if (m.accessible(s, WASTE_SLOT)) slots.push_back(WASTE_SLOT);
  if (m.accessible(s, STOCK_SLOT)) slots.push_back(STOCK_SLOT);
  for (int a : slots)
    for (int b : slots) {
      const Step step{Step::Pair, static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
      if (m.legal(s, step)) out.push_back(step);
    }
  if (!m.accessible(s, WASTE_SLOT) && m.accessible(s, STOCK_SLOT))
    out.push_back(Step{Step::Pair, STOCK_SLOT, WASTE_SLOT});
  for (int a : slots) {
    const Step step{Step::Lone, static_cast<uint8_t>(a), 0};
    if (m.legal(s, step)) out.push_back(step);
  }
  if (m.mayDeal(s)) out.push_back(Step{Step::Deal, 0, 0});
  return out;
}

// A table's key: `a` holds the cards left, `p` and `r` (48 bits) the stock
// cards laid on pyramid cards, `q` (39 bits) the counts by rank of the cards
// that lie free and hold nothing up; `order` is the point of the stock's
// passes.
struct Key {
  uint64_t a = 0, p = 0, r = 0, q = 0;
  uint32_t order = 0;
  uint64_t hash = 0;
  bool wide() const { return p != 0 || r != 0; }
};

// The transposition table: for each arrangement of the cards, the earliest
// point of the stock's passes it was searched from. An arrangement reached
// again at that point or later can only reach what that search reached.
// Tables with stock cards laid on pyramid cards are kept apart, in entries
// twice the size.
template <bool Wide>
class Seen {
 public:
  Seen() : slots_(size_t{1} << (Wide ? 12 : 16)) {}

  void prefetch(const Key& k) const {
    __builtin_prefetch(&slots_[static_cast<size_t>(k.hash) & (slots_.size() - 1)]);
  }

  // True when the table is new, or comes earlier in the passes than before.
  bool visit(const Key& k) {
    if ((used_ + 1) * 10 > slots_.size() * 7) grow();
    const uint64_t tag = USED | (uint64_t{k.order} << ORDER_SHIFT) | k.q;
    for (size_t i = static_cast<size_t>(k.hash) & (slots_.size() - 1);;
         i = (i + 1) & (slots_.size() - 1)) {
      Entry& e = slots_[i];
      if (e.q == 0) {
        e.set(k, tag);
        ++used_;
        return true;
      }
      if (e.same(k)) {
        if (((e.q >> ORDER_SHIFT) & ORDER_MASK) <= k.order) return false;
        e.q = tag;
        return true;
      }
    }
  }

  static uint64_t hashOf(const Key& k) {
    uint64_t h =
        k.a * 0x9E3779B97F4A7C15ull ^ (k.p + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^
        k.r * 0x94D049BB133111EBull ^ (k.q + 0x2545F4914F6CDD1Dull) * 0xD1B54A32D192ED03ull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
  }

 private:
  static constexpr uint64_t USED = uint64_t{1} << 63;
  static constexpr int ORDER_SHIFT = 40;
  static constexpr uint64_t ORDER_MASK = (uint64_t{1} << 15) - 1;
  static constexpr uint64_t COUNT_MASK = (uint64_t{1} << ORDER_SHIFT) - 1;
  struct Narrow {
    uint64_t a = 0;
    uint64_t q = 0;  // 0: empty; else USED, the order and the counts
    void set(const Key& k, uint64_t tag) { a = k.a, q = tag; }
    bool same(const Key& k) const { return a == k.a && (q & COUNT_MASK) == k.q; }
    Key key() const { return {a, 0, 0, q & COUNT_MASK}; }
  };
  struct Broad {
    uint64_t a = 0, p = 0, r = 0;
    uint64_t q = 0;
    void set(const Key& k, uint64_t tag) { a = k.a, p = k.p, r = k.r, q = tag; }
    bool same(const Key& k) const {
      return a == k.a && p == k.p && r == k.r && (q & COUNT_MASK) == k.q;
    }
    Key key() const { return {a, p, r, q & COUNT_MASK}; }
  };
  using Entry = std::conditional_t<Wide, Broad, Narrow>;
  void grow() {
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Entry& e : old) {
      if (e.q == 0) continue;
      size_t i = static_cast<size_t>(hashOf(e.key())) & (slots_.size() - 1);
      while (slots_[i].q != 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = e;
    }
  }
  std::vector<Entry> slots_;
  size_t used_ = 0;
};

class Search {
 public:
  // Without `parking` the search leaves out laying stock cards on pyramid
  // cards: a smaller space, which holds most wins, but proves nothing lost.
  // With `proves`, running out of tables proves the deal lost.
  Search(const Model& model, const SolveLimits& limits, bool parking, bool proves)
      : m_(model), watch_(limits), parking_(parking), proves_(proves) {}

  // Searches from `root` for at most `maxStates` more tables and `maxSeconds`
  // more seconds; called again, it goes on where it stopped. On a win
  // line() holds the moves.
  SolveOutcome run(const State& root, uint64_t maxStates, double maxSeconds);
  uint64_t states() const { return states_; }
  bool stopped() const { return watch_.stopped(); }
  bool finished() const { return finished_; }
  struct Move {
    uint16_t deals;
    Step step;
  };
  const std::vector<Move>& line() const { return line_; }

 private:
  struct Child {
    State s;
    int32_t score;
    Move move;
    Key key;
    uint8_t rank;  // of the card the step moved
  };
  struct Frame {
    State s;
    Move via;
    uint32_t begin, next, end;
  };

  void expand(const State& s);
  void add(const State& from, const Step& step, uint16_t deals, int32_t score);
  uint32_t order(const State& s) const {
    const Layout& L = m_.layout();
    if (L.unlimited) return s.passes == 0 ? s.pos : static_cast<uint32_t>(L.nTalon + 1);
    return static_cast<uint32_t>(s.passes) * static_cast<uint32_t>(L.nTalon + 1) + s.pos;
  }
  Key keyOf(const State& s) const {
    const Layout& L = m_.layout();
    Key k;
    uint64_t park[2] = {0, 0};
    uint64_t held = 0;  // reserves with stock cards laid on them
    for (int i = 0; i < s.parked; ++i) {
      park[i / 5] |= static_cast<uint64_t>(((s.parkPile[i] + 1) << 6) | (s.parkCard[i] & 63))
                     << (12 * (i % 5));
      held |= bit(s.parkPile[i]);
    }
    // Where cards pair by rank alone, two free cards of one rank that hold
    // nothing up (a pyramid card nothing waits for, a card set aside) are
    // alike: the key counts them by rank.
    uint64_t loose = 0, counts = 0;
    if (L.rankPairs) {
      for (uint64_t m = s.res & ~held; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        if ((L.coverers[i] & s.res) == 0 && (L.waits[i] & s.res) == 0) {
          loose |= bit(i);
          counts += uint64_t{1} << (3 * (cardRank(L.base[i]) - 1));
        }
      }
      for (uint64_t m = s.bag; m; m &= m - 1)
        counts += uint64_t{1} << (3 * (cardRank(L.talon[std::countr_zero(m)]) - 1));
    }
    k.a = (s.res & ~loose) | (s.out << L.nRes);
    k.p = park[0];
    k.r = park[1];
    k.q = counts;
    k.order = order(s);
    k.hash = Seen<false>::hashOf(k);
    return k;
  }
  bool visit(const Key& k) { return k.wide() ? wide_.visit(k) : narrow_.visit(k); }
  bool outOfBounds();

  const Model& m_;
  Stopwatch watch_;
  uint64_t cap_ = 0;
  bool started_ = false;
  bool finished_ = false;
  SolveOutcome final_ = SolveOutcome::Unknown;
  bool parking_;
  bool proves_;
  Seen<false> narrow_;
  Seen<true> wide_;
  std::vector<Frame> frames_;
  std::vector<Child> pool_;
  std::vector<Move> line_;
  uint64_t states_ = 0;
  bool incomplete_ = false;
};

bool Search::outOfBounds() {
  if (states_ >= cap_) watch_.stop();
  return watch_.overEvery(CHECK_EVERY);
}

void Search::add(const State& from, const Step& step, uint16_t deals, int32_t score) {
  State s = from;
  if (!m_.apply(s, step)) {
    incomplete_ = true;  // more stock cards laid out than the key holds
    return;
  }
  const Key k = keyOf(s);
  // Most children are looked up soon after one another: the lookups overlap.
  if (k.wide())
    wide_.prefetch(k);
  else
    narrow_.prefetch(k);
  pool_.push_back(
      {s,
       score,
       {deals, step},
       k,
       static_cast<uint8_t>(step.kind == Step::Deal ? 0 : cardRank(m_.topOf(from, step.a)))});
}

// The children of `s`: pairs of pyramid cards now, and every pair with the
// waste's or the stock's top card at each point the stock can be dealt to.
void Search::expand(const State& s) {
  const Layout& L = m_.layout();
  const uint32_t begin = static_cast<uint32_t>(pool_.size());
  Step forced;
  if (m_.forcedPair(s, forced)) {
    add(s, forced, 0, 0);
    return;
  }
  int free[2 * MAX_BITS];
  Card top[2 * MAX_BITS];
  int nFree = 0;
  for (uint64_t r = s.res; r; r &= r - 1) {
    const int i = std::countr_zero(r);
    if (!m_.isFree(s, i)) continue;
    free[nFree] = i;
    top[nFree++] = m_.topOf(s, i);
  }
  for (uint64_t m = s.bag; m; m &= m - 1) {
    const int t = std::countr_zero(m);
    free[nFree] = BAG_SLOT + t;
    top[nFree++] = L.talon[t];
  }
  // Two pyramid cards: pairing them later, after dealing, gives a table this
  // one's child reaches by dealing.
  for (int x = 0; x < nFree; ++x)
    for (int y = x + 1; y < nFree; ++y) {
      const auto a = static_cast<uint8_t>(free[x]), b = static_cast<uint8_t>(free[y]);
      if (m_.pairs(top[x], top[y]))
        add(s, {Step::Pair, a, b}, 0, 200);
      else if (m_.pairs(top[y], top[x]))
        add(s, {Step::Pair, b, a}, 0, 200);
    }
  // Free cards that go alone, on an unsettled table (a fresh deal).
  if (L.lone >= 0)
    for (int x = 0; x < nFree; ++x)
      if (cardRank(top[x]) == L.loneRank)
        add(s, {Step::Lone, static_cast<uint8_t>(free[x]), 0}, 0, 300);

  State d = s;
  int redeals = 0;
  // A card that lies on top of the waste or the stock again later in the
  // dealing pairs off into a table its first time reaches by dealing on:
  // only its first time is tried (and so for two that lie on top together).
  uint64_t pairedSeen = 0, laidSeen = 0;
  uint16_t bothSeen[2 * MAX_BITS + 2];
  int nBoth = 0;
  for (uint16_t deals = 0;; ++deals) {
    const int w = m_.wasteTop(d);
    const bool up = m_.stockUp(d);
    const int32_t late = -deals;
    const bool wasteNew = w >= 0 && !((pairedSeen >> w) & 1);
    const bool stockNew = up && !((pairedSeen >> d.pos) & 1);
    const bool layNew = up && parking_ && !((laidSeen >> d.pos) & 1);
    bool bothNew = w >= 0 && up;
    if (bothNew) {
      const auto pair = static_cast<uint16_t>(w * MAX_BITS + d.pos);
      bothNew = std::find(bothSeen, bothSeen + nBoth, pair) == bothSeen + nBoth;
      if (bothNew && nBoth < 2 * MAX_BITS + 2) bothSeen[nBoth++] = pair;
    }
    if (wasteNew) pairedSeen |= bit(w);
    if (stockNew) pairedSeen |= bit(d.pos);
    if (layNew) laidSeen |= bit(d.pos);
    const Card tw = w >= 0 ? L.talon[w] : 0;
    const Card ts = up ? L.talon[d.pos] : 0;
    for (int x = 0; x < nFree; ++x) {
      const auto i = static_cast<uint8_t>(free[x]);
      if (wasteNew) {
        if (m_.pairs(tw, top[x]))
          add(d, {Step::Pair, WASTE_SLOT, i}, deals, 100 + late);
        else if (m_.pairs(top[x], tw))
          add(d, {Step::Pair, i, WASTE_SLOT}, deals, 100 + late);
      }
      if (stockNew && m_.pairs(top[x], ts)) add(d, {Step::Pair, i, STOCK_SLOT}, deals, 100 + late);
      if (layNew && m_.pairs(ts, top[x])) add(d, {Step::Pair, STOCK_SLOT, i}, deals, -1000 + late);
    }
    if (bothNew && m_.pairs(tw, ts)) add(d, {Step::Pair, WASTE_SLOT, STOCK_SLOT}, deals, 50 + late);
    if (stockNew && L.lone >= 0 && cardRank(ts) == L.loneRank)
      add(d, {Step::Lone, STOCK_SLOT, 0}, deals, 300);
    // The next point of the stock.
    if (!m_.mayDeal(d)) break;
    const bool redeal = d.pos >= L.nTalon;
    if (redeal) ++redeals;
    if (L.unlimited && redeals == 2) break;  // every point has been seen
    State next = d;
    m_.deal(next);
    m_.settle(next);
    if (L.unlimited && redeals == 1 && s.passes > 0 && next.pos >= s.pos) break;
    if (next.bag != d.bag) {
      // The relaxed model set a card aside, which may pair with pyramid
      // cards now: the table is a child of its own, searched from there.
      pool_.push_back({next, 0, {deals, {Step::Deal, 0, 0}}, keyOf(next), 0});
      break;
    }
    d = next;
  }
  // The likeliest first; equals keep their order.
  for (size_t i = begin + 1; i < pool_.size(); ++i)
    for (size_t j = i; j > begin && pool_[j - 1].score < pool_[j].score; --j)
      std::swap(pool_[j - 1], pool_[j]);
}

SolveOutcome Search::run(const State& root, uint64_t maxStates, double maxSeconds) {
  if (finished_) return final_;
  watch_.restart(maxSeconds);
  cap_ = states_ + maxStates;
  if (!started_) {
    started_ = true;
    if (m_.won(root)) {
      finished_ = true;
      return final_ = SolveOutcome::Solved;
    }
    frames_.push_back({root, {}, 0, 0, 0});
    expand(root);
    frames_.back().end = static_cast<uint32_t>(pool_.size());
  }
  while (!frames_.empty()) {
    if (outOfBounds()) return SolveOutcome::Unknown;
    Frame& f = frames_.back();
    if (f.next == f.end) {
      pool_.resize(f.begin);
      frames_.pop_back();
      continue;
    }
    const Child c = pool_[f.next++];
    if (m_.won(c.s)) {
      for (size_t k = 1; k < frames_.size(); ++k) line_.push_back(frames_[k].via);
      line_.push_back(c.move);
      finished_ = true;
      return final_ = SolveOutcome::Solved;
    }
    if (!visit(c.key)) continue;
    ++states_;
    // A pair or a card laid out changes the test for their two ranks only,
    // as long as the stock's position does not enter it.
    uint32_t ranks = ~0u;
    const State& parent = frames_.back().s;
    if (c.move.step.kind == Step::Pair && m_.stockPairsFree(parent) && m_.stockPairsFree(c.s) &&
        parent.passes == c.s.passes) {
      ranks = 1u << c.rank;
    } else if (c.move.step.kind == Step::Deal && m_.stockPairsFree(c.s)) {
      ranks = 0;  // a card set aside by the relaxed model only loosens the test
    }
    if (ranks != 0 && !m_.winnable(c.s, ranks)) continue;
    const uint32_t begin = static_cast<uint32_t>(pool_.size());
    frames_.push_back({c.s, c.move, begin, begin, 0});
    expand(c.s);
    frames_.back().end = static_cast<uint32_t>(pool_.size());
  }
  finished_ = true;
  return final_ = incomplete_ || !proves_ ? SolveOutcome::Unknown : SolveOutcome::Unsolved;
}

// The line in the game's own actions: the stock taps, then the move.
bool convert(const Model& model, const State& root, const std::vector<Search::Move>& moves,
             std::vector<SolverAction>& line) {
  State s = root;
  for (const Search::Move& mv : moves) {
    for (int k = 0; k < mv.deals; ++k) {
      line.push_back(model.action(s, {Step::Deal, 0, 0}));
      if (!model.apply(s, {Step::Deal, 0, 0})) return false;
    }
    if (!model.legal(s, mv.step)) return false;
    line.push_back(model.action(s, mv.step));
    if (!model.apply(s, mv.step)) return false;
  }
  return model.won(s);
}

}  // namespace

FastAnswer fastPyramid(SolverTable& table, const SolveLimits& limits) {
  FastAnswer answer;
  const Stopwatch watch(limits);
  Model model;
  State root;
  if (!model.read(table.board(), root)) return answer;
  answer.held = true;
  if (!model.winnable(root)) {
    answer.result.outcome = SolveOutcome::Unsolved;
    answer.result.seconds = watch.seconds();
    return answer;
  }
  Model relaxed = model;
  relaxed.relax();
  State relaxedRoot = root;
  // Whatever the game's first action, the relaxed model does as well from
  // the table settled its own way.
  relaxed.settle(relaxedRoot);
  // Three searches share the bounds: the relaxed model (its key counts the
  // cards set aside by rank, so it runs where ranks pair), whose running out
  // proves the deal lost and which does so soonest for most lost deals; the
  // game without laying stock cards on pyramid cards, a small part of its
  // space that holds nearly every win; and the whole game, where the relaxed
  // model wins.
  Search proof(relaxed, limits, false, true);
  Search quick(model, limits, false, false);
  Search whole(model, limits, true, true);
  const bool relaxable = model.layout().rankPairs;
  std::vector<Search::Move> moves;
  SolveOutcome outcome = SolveOutcome::Unknown;
  bool relaxedWins = !relaxable;
  SearchPlan plan(watch, limits.maxStates);
  auto slice = [&](Search& search, const State& from, double share) {
    SearchPlan::Share s;
    if (!plan.next(share, s)) return SolveOutcome::Unknown;
    const uint64_t before = search.states();
    const SolveOutcome o = search.run(from, s.states, s.seconds - watch.seconds());
    plan.spent(search.states() - before);
    if (&search != &proof) {
      if (o == SolveOutcome::Solved) moves = search.line();
      return o;
    }
    // A win of the relaxed model need not be one of the game.
    if (o == SolveOutcome::Solved) relaxedWins = true;
    return o == SolveOutcome::Solved ? SolveOutcome::Unknown : o;
  };
  auto cancelled = [&] { return watch.cancelled(); };
  if (relaxable) outcome = slice(proof, relaxedRoot, 0.15);
  if (outcome != SolveOutcome::Unsolved && !cancelled()) {
    outcome = slice(quick, root, 0.5);
    if (outcome != SolveOutcome::Solved && !relaxedWins && !cancelled())
      outcome = slice(proof, relaxedRoot, 1.0);
    if (relaxedWins && outcome != SolveOutcome::Solved && !cancelled())
      outcome = slice(whole, root, 1.0);
  }
  answer.result.states = proof.states() + quick.states() + whole.states();
  if (outcome == SolveOutcome::Solved) {
    // The line in the game's own actions, played through the engine before
    // it is believed; if it does not win, the general search goes on.
    acceptLine(table, answer.result,
               [&](std::vector<SolverAction>& line) { return convert(model, root, moves, line); });
  } else {
    answer.result.outcome = outcome;
  }
  answer.result.seconds = watch.seconds();
  return answer;
}

namespace pyramid_model {

bool holds(const Board& board) {
  Model m;
  State s;
  return m.read(board, s);
}

std::vector<SolverAction> actions(const Board& board) {
  Model m;
  State s;
  std::vector<SolverAction> out;
  if (!m.read(board, s)) return out;
  for (const Step& step : everyStep(m, s)) out.push_back(m.action(s, step));
  return out;
}

std::string seen(const Board& board) {
  Model m;
  State s;
  return m.read(board, s) ? m.text(s) : std::string();
}

SolveOutcome relaxedOutcome(const Board& board, const SolveLimits& limits) {
  Model m;
  State s;
  if (!m.read(board, s)) return SolveOutcome::Unknown;
  m.relax();
  m.settle(s);
  Search search(m, limits, false, true);
  return search.run(s, limits.maxStates, limits.maxSeconds);
}

std::string after(const Board& board, const SolverAction& action) {
  Model m;
  State s;
  if (!m.read(board, s)) return {};
  for (const Step& step : everyStep(m, s)) {
    const SolverAction a = m.action(s, step);
    if (a.kind == action.kind && a.a == action.a && a.b == action.b && a.c == action.c) {
      State t = s;
      if (!m.apply(t, step)) return {};
      return m.text(t);
    }
  }
  return {};
}

}  // namespace pyramid_model
