// SPDX-License-Identifier: GPL-3.0-or-later
// The search of the placing games. See fast_place.h.

#include "solver/fast_place.h"

#include <algorithm>
#include <array>

#include "engine/board.h"

namespace {

constexpr int MAX_PILES = 24;
constexpr int MAX_MOVES = MAX_PILES * MAX_PILES + MAX_PILES;

bool realCard(int v) {
  return cardRank(static_cast<Card>(v)) >= 1 && cardRank(static_cast<Card>(v)) <= 13;
}
bool kindIn(int mask, int kind) {
  return kind >= 0 && kind < 6 && (mask & (1 << kind)) != 0;
}
int kindsOf(int32_t w) {
  return ruleKinds(w) ? ruleKinds(w) : 0x3F;
}
template <typename Test>
uint64_t cardsWhere(Test&& test) {
  uint64_t m = 0;
  for (int c = 0; c < 64; ++c)
    if (realCard(c) && test(static_cast<Card>(c))) m |= uint64_t{1} << c;
  return m;
}

// The key's share of a card at a depth of a pile (face down or up).
TableKey cardKey(int pile, int depth, int card, bool down) {
  uint64_t x = (static_cast<uint64_t>(pile) << 24 | static_cast<uint64_t>(depth) << 8 |
                static_cast<uint64_t>(card) << 1 | (down ? 1u : 0u)) *
               0x9E3779B97F4A7C15ull;
  auto mix = [](uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  return {mix(x), mix(x ^ 0x5851F42D4C957F2Dull)};
}

// A step: the top card of `from` onto `to`, or (from == to) a tap turning
// the face-down top of `from` up.
struct Step {
  uint8_t from, to;
};

struct PileRules {
  int board = 0;
  int kind = 0;
  int fullSize = 0;
  int autoFill = 0;
  int autoFrom = 0;
  int hiddenTop = 0;
  uint64_t takesEmpty = ~uint64_t{0};  // by its own rule, empty
  int onTop = -1;                      // its table of cards onto a top, -1: any
  bool ruleRefusesOne = false;         // its rule moves no single card
  bool bottomStays = false;            // a foundation's base, or the rule's "not all cards"
  uint64_t leaves = ~uint64_t{0};      // the cards its out rule lets go
  bool outRefusesOne = false, outKeepsBottom = false;
  int fillKinds = 0;    // where its automatic filling goes
  int wantedEmpty = 0;  // a foundation: the rank its rule asks for empty
};

class Model {
 public:
  explicit Model(const Board& b) { held_ = read(b); }
  bool held() const { return held_; }
  int boardOf(int p) const { return rules_[p].board; }
  int placeOf(int pile) const {
    for (int p = 0; p < piles_; ++p)
      if (rules_[p].board == pile) return p;
    return -1;
  }
  int len(int p) const { return len_[p]; }
  bool isStock(int p) const { return rules_[p].kind == KIND_STOCK; }
  // The key of the table. With `alike`, placing piles of the same rules are
  // taken as a set: tables that differ only in their order share it. That
  // is not a sound reduction (automatic play takes from the lower pile
  // first), so a search by it may find wins but proves nothing.
  TableKey key(bool alike = false) const {
    TableKey out{};
    auto add = [&out](const TableKey& k, uint64_t at) {
      const uint64_t m = (at + 1) * 0x9E3779B97F4A7C15ull;
      out.lo ^= (k.lo ^ m) * 0xBF58476D1CE4E5B9ull;
      out.hi ^= (k.hi + m) * 0x94D049BB133111EBull;
    };
    if (!alike) {
      for (int p = 0; p < piles_; ++p) add(pileKey_[p], static_cast<uint64_t>(p));
      return out;
    }
    for (int p = 0; p < piles_; ++p)
      if (class_[p] == 0) add(pileKey_[p], static_cast<uint64_t>(p));
    TableKey sorted[MAX_PILES];
    for (int c = 1; c <= classes_; ++c) {
      int n = 0;
      for (int p = 0; p < piles_; ++p)
        if (class_[p] == c) sorted[n++] = pileKey_[p];
      std::sort(sorted, sorted + n, [](const TableKey& a, const TableKey& b) {
        return a.lo != b.lo ? a.lo < b.lo : a.hi < b.hi;
      });
      for (int i = 0; i < n; ++i) add(sorted[i], static_cast<uint64_t>(64 * c + i));
    }
    return out;
  }
  bool won() const { return home_ == total_; }
  int home() const { return home_; }

  // The steps as the table stands, the likeliest first.
  int steps(Step* out) const {
    int score[MAX_MOVES];
    int count = 0;
    auto add = [&](int from, int to, int s) {
      int i = count++;
      while (i > 0 && score[i - 1] < s) {
        score[i] = score[i - 1];
        out[i] = out[i - 1];
        --i;
      }
      score[i] = s;
      out[i] = {static_cast<uint8_t>(from), static_cast<uint8_t>(to)};
    };
    for (int s = 0; s < piles_; ++s) {
      if (len_[s] == 0) continue;
      if (rules_[s].kind == KIND_STOCK) {
        // A tap deals the stock's top card onto the waste, where it fits.
        if (stockTaps_ && waste_ >= 0 && deals(waste_, s)) add(s, waste_, 1);
        continue;
      }
      if (len_[s] <= down_[s]) {
        add(s, s, 5);
        continue;
      }
      for (int d = 0; d < piles_; ++d) {
        if (!allows(d, s)) continue;
        const int c = top(s);
        int v = 0;
        if (rules_[d].kind == KIND_FOUNDATION) {
          v = rules_[s].kind == KIND_FOUNDATION ? -5 : 10;
        } else if (len_[d] == 0) {
          v = 2;
        } else {
          // A pile played off from its top keeps its cards in the order
          // they are wanted: a lower card on a higher one.
          const int gap = cardRank(static_cast<Card>(top(d))) - cardRank(static_cast<Card>(c));
          v = gap >= 0 ? 8 - std::min(gap, 6) : 0;
        }
        add(s, d, v);
      }
    }
    return count;
  }

  // Carries the step out and settles the table as the engine does; returns
  // the number of card moves made, for undo().
  int play(const Step& st) {
    int made = 0;
    if (st.from == st.to) {
      turnUp(st.from);
      history_.push_back({st.from, st.from, true, false, false});
      made = 1;
    } else {
      moveTop(st.from, st.to);
      made = 1;
    }
    return made + settle();
  }
  void undo(int made) {
    while (made-- > 0) {
      const Record r = history_.back();
      history_.pop_back();
      if (r.turned) {
        turnDown(r.from);
      } else {
        if (r.uncovered) turnDown(r.from);
        moveBack(r.from, r.to, r.wasDown);
      }
    }
  }

  std::string text() const {
    static const char RANKS[] = "?A23456789TJQK";
    static const char SUITS[] = "HDCS";
    std::string t;
    for (int p = 0; p < piles_; ++p) {
      t += std::to_string(rules_[p].board) + ":";
      for (int k = 0; k < len_[p]; ++k) {
        t += ' ';
        if (k < down_[p]) t += '#';
        t += RANKS[cardRank(static_cast<Card>(cards_[p][k]))];
        t += SUITS[cardSuit(static_cast<Card>(cards_[p][k]))];
      }
      t += '\n';
    }
    return t;
  }

 private:
  struct Record {
    uint8_t from, to;  // the card went from `from` to `to`
    bool turned;       // or: the top of `from` was turned up
    bool wasDown;      // the card lay face down where it came from
    bool uncovered;    // the card it left on top of `from` was turned up
  };

  int top(int p) const { return cards_[p][len_[p] - 1]; }
  // Where no rule tells suits apart, cards are keyed by rank: tables that
  // differ by suits alone play alike.
  void toggle(int p, int depth, int card, bool down) {
    const TableKey k = cardKey(0, depth, blind_ ? cardRank(static_cast<Card>(card)) : card, down);
    pileKey_[p].lo ^= k.lo;
    pileKey_[p].hi ^= k.hi;
  }

  void turnUp(int p) {
    const int k = len_[p] - 1;
    toggle(p, k, cards_[p][k], true);
    toggle(p, k, cards_[p][k], false);
    down_[p] = static_cast<uint8_t>(k);
  }
  void turnDown(int p) {
    const int k = len_[p] - 1;
    toggle(p, k, cards_[p][k], false);
    toggle(p, k, cards_[p][k], true);
    down_[p] = static_cast<uint8_t>(len_[p]);
  }
  void moveTop(int s, int d) {
    const int k = len_[s] - 1;
    const int c = cards_[s][k];
    const bool wasDown = k < down_[s];
    toggle(s, k, c, wasDown);
    --len_[s];
    if (down_[s] > len_[s]) down_[s] = static_cast<uint8_t>(len_[s]);
    // A card lands face up, but on a stock.
    const bool landsDown = rules_[d].kind == KIND_STOCK;
    cards_[d][len_[d]] = static_cast<uint8_t>(c);
    toggle(d, len_[d], c, landsDown);
    ++len_[d];
    if (landsDown) down_[d] = static_cast<uint8_t>(len_[d]);
    home_ += (rules_[d].kind == KIND_FOUNDATION) - (rules_[s].kind == KIND_FOUNDATION);
    // A move that uncovers a face-down card turns it up, unless its pile
    // keeps such cards down until they are tapped.
    const bool uncovers = len_[s] > 0 && len_[s] <= down_[s] && rules_[s].hiddenTop == 0;
    if (uncovers) turnUp(s);
    history_.push_back(
        {static_cast<uint8_t>(s), static_cast<uint8_t>(d), false, wasDown, uncovers});
  }
  void moveBack(int s, int d, bool wasDown) {
    const int k = len_[d] - 1;
    const int c = cards_[d][k];
    toggle(d, k, c, k < down_[d]);
    --len_[d];
    if (down_[d] > len_[d]) down_[d] = static_cast<uint8_t>(len_[d]);
    cards_[s][len_[s]] = static_cast<uint8_t>(c);
    toggle(s, len_[s], c, wasDown);
    ++len_[s];
    if (wasDown) down_[s] = static_cast<uint8_t>(len_[s]);
    home_ -= (rules_[d].kind == KIND_FOUNDATION) - (rules_[s].kind == KIND_FOUNDATION);
  }

  // Whether the stock's tap deals its top card onto the waste.
  bool deals(int d, int s) const {
    const PileRules& D = rules_[d];
    if (len_[d] + 1 > D.fullSize) return false;
    const int c = top(s);
    if (len_[d] == 0) return (D.takesEmpty >> c & 1) != 0;
    return D.onTop < 0 || (onTop_[static_cast<size_t>(D.onTop)][top(d)] >> c & 1) != 0;
  }

  // What Board::testMove says of the top card of `s` onto `d`.
  bool allows(int d, int s) const {
    if (d == s || !pairs_[s][d]) return false;
    const PileRules& S = rules_[s];
    const PileRules& D = rules_[d];
    if (len_[s] == 0 || len_[s] <= down_[s]) return false;
    if (len_[d] + 1 > D.fullSize) return false;
    const int c = top(s);
    const bool bottom = len_[s] == 1;
    if (S.bottomStays && bottom) return false;
    if (D.ruleRefusesOne) return false;
    if (len_[d] == 0) {
      if (!(D.takesEmpty >> c & 1)) return false;
    } else if (len_[d] <= down_[d]) {
      if (!(D.hiddenTop == TOP_TAKES_ANY ||
            (D.hiddenTop == TOP_TAKES_KING && cardRank(static_cast<Card>(c)) == RANK_K)))
        return false;
    } else if (D.onTop >= 0 && !(onTop_[static_cast<size_t>(D.onTop)][top(d)] >> c & 1)) {
      return false;
    }
    if (!(S.leaves >> c & 1) || S.outRefusesOne || (S.outKeepsBottom && bottom)) return false;
    return true;
  }

  // The waste filled from the stock, then automatic play to the
  // foundations, one card at a time in the engine's order, until nothing
  // moves.
  int settle() {
    int made = 0;
    for (;;) {
      bool moved = false;
      for (int b = piles_ - 1; b >= 0 && !moved; --b) {
        const PileRules& r = rules_[b];
        if (r.autoFill <= 0 || r.board == 0 || len_[b] == 0) continue;
        for (int k = 0; k < piles_ && !moved; ++k) {
          const PileRules& t = rules_[k];
          if (len_[k] != 0 || !kindIn(r.fillKinds, t.kind)) continue;
          if (t.kind == KIND_FOUNDATION && !(t.takesEmpty >> top(b) & 1)) continue;
          moveTop(b, k);
          ++made;
          moved = true;
        }
      }
      if (moved) continue;
      if (!autoPlay_) break;
      for (int f = 0; f < piles_ && !moved; ++f) {
        const PileRules& fr = rules_[f];
        if (fr.kind != KIND_FOUNDATION) continue;
        if (len_[f] == 0 && fr.wantedEmpty == RANK_ANY) continue;
        for (int s = 0; s < piles_ && !moved; ++s) {
          if (rules_[s].kind == KIND_FOUNDATION || rules_[s].autoFrom == AUTO_NEVER) continue;
          if (!allows(f, s)) continue;
          moveTop(s, f);
          ++made;
          moved = true;
        }
      }
      if (!moved) break;
    }
    return made;
  }

  bool read(const Board& b);

  bool held_ = false;
  bool autoPlay_ = false;
  int waste_ = -1;
  bool stockTaps_ = false;
  int piles_ = 0;
  int total_ = 0;
  int home_ = 0;
  PileRules rules_[MAX_PILES];
  bool pairs_[MAX_PILES][MAX_PILES] = {};  // the kinds of both rules agree
  std::vector<std::array<uint64_t, 64>> onTop_;
  uint8_t cards_[MAX_PILES][MAX_PILE_CARDS] = {};
  uint8_t len_[MAX_PILES] = {};
  uint8_t down_[MAX_PILES] = {};  // face-down cards from the bottom
  TableKey pileKey_[MAX_PILES];
  bool blind_ = false;
  int class_[MAX_PILES] = {};  // placing piles of the same rules share one above 0
  int classes_ = 0;
  std::vector<Record> history_;
};

bool Model::read(const Board& b) {
  const BGAMETYPE* type = b.gameType;
  if (!type || type->pairCode != 0 || b.finishMode != 0 || b.inMotion() || b.stockBusy)
    return false;
  if (b.extras & EXTRA_OTHER_WINS) return false;
  const int n = b.cellCount();
  if (n > MAX_PILES) return false;
  autoPlay_ = type->autoPlay != 0;
  int wastes = 0, stocks = 0, tableaus = 0, foundations = 0;
  std::vector<int32_t> onTopRules;
  for (int i = 0; i < n; ++i) {
    const Tcell& c = b.cell(i);
    PileRules& r = rules_[piles_];
    r.board = i;
    r.kind = c.kind;
    if (c.cover1 != 0 || c.cover2 != 0 || c.startLock != 0 || c.sameKindRule != 0) return false;
    if (c.linkRule != 0) return false;
    if (ruleColor(c.rule) == COLOR_BY_ARRIVAL || ruleColor(c.outRule) == COLOR_BY_ARRIVAL)
      return false;
    switch (c.kind) {
      case KIND_FOUNDATION:
        ++foundations;
        break;
      case KIND_TABLEAU:
        ++tableaus;
        break;
      case KIND_WASTE:
        ++wastes;
        waste_ = piles_;
        break;
      case KIND_STOCK:
        ++stocks;
        // A tap deals one card, or nothing (the waste is filled by itself).
        if (c.stockDeal != stockDeals(1) && c.stockDeal != STOCK_NOTHING) return false;
        stockTaps_ = c.stockDeal == stockDeals(1);
        // No redeal left: the stock only feeds the waste.
        if (c.redeals == REDEALS_UNLIMITED || c.passCount < c.redeals) return false;
        break;
      case KIND_RESERVE:
        break;
      default:
        return false;
    }
    // Cards face down lie under the face-up ones.
    int down = 0;
    while (down < c.len && c.hidden[down]) ++down;
    for (int k = down; k < c.len; ++k)
      if (c.hidden[k]) return false;
    r.fullSize = c.fullSize;
    r.autoFill = c.autoFill;
    r.autoFrom = c.autoFrom;
    r.hiddenTop = c.hiddenTop;
    if (c.autoFrom == AUTO_WHEN_SAFE) {
      const int q = ruleSeq(c.rule);
      if (q == SEQ_DESCENDING || q == SEQ_ASCENDING || q == SEQ_SAME_RANK) return false;
    }
    const int32_t w = c.rule;
    if (w != 0) {
      r.takesEmpty = cardsWhere([&](Card k) { return b.takesOnEmpty(w, k); });
      const auto at = std::find(onTopRules.begin(), onTopRules.end(), w);
      r.onTop = static_cast<int>(at - onTopRules.begin());
      if (at == onTopRules.end()) {
        onTopRules.push_back(w);
        std::array<uint64_t, 64> t{};
        for (int top = 0; top < 64; ++top)
          if (realCard(top))
            t[static_cast<size_t>(top)] = cardsWhere([&](Card k) {
              return b.follows(w, static_cast<Card>(top), k) &&
                     Board::suitTest(w, static_cast<Card>(top), k);
            });
        onTop_.push_back(t);
      }
      const int g = ruleGroup(w);
      if (ruleSeq(w) == SEQ_PREVIOUS_HAS_RANK || ruleSeq(w) == SEQ_PREVIOUS_COMPLETED ||
          ruleDoubling(w) || ruleRank(w) == RANK_SAME_BASE || ruleRank(w) == RANK_KINGS_FIRST)
        return false;
      r.ruleRefusesOne = g == GROUP_ALL_13;
      r.bottomStays = g == GROUP_NOT_ALL_CARDS;
    }
    if (c.kind == KIND_FOUNDATION) {
      r.wantedEmpty = ruleRank(w);
      if (r.wantedEmpty == RANK_SAME_BASE) return false;
      if (c.dealCount > 0 || (c.stockDeal >= PULL_ALL && c.stockDeal <= PULL_FIRST))
        r.bottomStays = true;
    }
    const int32_t out = c.outRule;
    if (out != 0) {
      r.leaves = cardsWhere([&](Card k) { return b.takesOnEmpty(out, k); });
      r.outRefusesOne = ruleGroup(out) == GROUP_ALL_13;
      r.outKeepsBottom = ruleGroup(out) == GROUP_NOT_ALL_CARDS;
    }
    r.fillKinds = c.autoFill > 0 ? b.chooseDest(i) : 0;
    if (c.autoFill > 1) return false;
    for (int k = 0; k < c.len; ++k) {
      const int v = c.card[k] & 0x3F;
      if (!realCard(v)) return false;
      cards_[piles_][k] = static_cast<uint8_t>(v);
      toggle(piles_, k, v, k < down);
    }
    len_[piles_] = static_cast<uint8_t>(c.len);
    down_[piles_] = static_cast<uint8_t>(down);
    total_ += c.len;
    if (c.kind == KIND_FOUNDATION) home_ += c.len;
    ++piles_;
  }
  // The shape: one stock feeding one waste, piles the waste's cards are
  // placed on, foundations.
  if (stocks != 1 || wastes != 1 || tableaus == 0 || foundations == 0) return false;
  for (int s = 0; s < piles_; ++s)
    for (int d = 0; d < piles_; ++d) {
      const Tcell& S = b.cell(rules_[s].board);
      const Tcell& D = b.cell(rules_[d].board);
      pairs_[s][d] = (D.rule == 0 || kindIn(kindsOf(D.rule), S.kind)) &&
                     (S.outRule == 0 || kindIn(kindsOf(S.outRule), D.kind));
    }
  // Whether pile d may ever take a card from pile s, on any table.
  auto mayTake = [&](int d, int s) {
    if (!pairs_[s][d] || rules_[d].ruleRefusesOne || rules_[s].outRefusesOne) return false;
    if (rules_[d].fullSize < 1) return false;
    const uint64_t goes = rules_[s].leaves;
    if (rules_[d].takesEmpty & goes) return true;
    if (rules_[d].onTop < 0) return goes != 0;
    for (uint64_t m : onTop_[static_cast<size_t>(rules_[d].onTop)])
      if (m & goes) return true;
    return false;
  };
  for (int s = 0; s < piles_; ++s)
    for (int d = 0; d < piles_; ++d) {
      if (s == d || !mayTake(d, s)) continue;
      const int from = rules_[s].kind, to = rules_[d].kind;
      // Cards go to the foundations and nowhere back: a card taken from one
      // would hold automatic play back, which the model does not.
      if (from == KIND_FOUNDATION && to != KIND_FOUNDATION) return false;
      // The placing piles take cards only from the waste or the stock, and
      // give them only to the foundations.
      if (to == KIND_TABLEAU && from != KIND_WASTE && from != KIND_STOCK) return false;
      if (from == KIND_TABLEAU && to != KIND_FOUNDATION) return false;
    }
  // Suits told apart by no rule: every mask and table the same for the four
  // suits of a rank.
  auto blindMask = [](uint64_t m) {
    for (int r = 1; r <= 13; ++r) {
      const bool first = (m >> (makeCard(r, 0) & 0x3F)) & 1;
      for (int su = 1; su < 4; ++su)
        if (((m >> (makeCard(r, su) & 0x3F)) & 1) != first) return false;
    }
    return true;
  };
  blind_ = true;
  for (int p = 0; p < piles_ && blind_; ++p)
    blind_ = blindMask(rules_[p].takesEmpty) && blindMask(rules_[p].leaves);
  for (const auto& t : onTop_)
    for (int r = 1; r <= 13 && blind_; ++r)
      for (int su = 0; su < 4 && blind_; ++su)
        blind_ = t[makeCard(r, su) & 0x3F] == t[makeCard(r, 0) & 0x3F] &&
                 blindMask(t[makeCard(r, su) & 0x3F]);
  for (int p = 0; p < piles_; ++p) {
    pileKey_[p] = {};
    for (int k = 0; k < len_[p]; ++k) toggle(p, k, cards_[p][k], k < down_[p]);
  }
  // The placing piles of one set of rules.
  for (int p = 0; p < piles_; ++p) {
    if (rules_[p].kind != KIND_TABLEAU) continue;
    const Tcell& c = b.cell(rules_[p].board);
    for (int q = 0; q < p && class_[p] == 0; ++q) {
      if (class_[q] == 0) continue;
      const Tcell& o = b.cell(rules_[q].board);
      if (c.rule == o.rule && c.outRule == o.outRule && c.fullSize == o.fullSize &&
          c.autoFill == o.autoFill && c.autoFrom == o.autoFrom && c.hiddenTop == o.hiddenTop)
        class_[p] = class_[q];
    }
    if (class_[p] == 0) class_[p] = ++classes_;
  }
  history_.reserve(256);
  return true;
}

class Search {
 public:
  Search(Model& model, Stopwatch& watch, uint64_t maxStates, bool alike)
      : model_(model), watch_(watch), maxStates_(maxStates), alike_(alike) {}

  enum class End { Won, Lost, Unknown };

  // Depth first, each table once. Within `limit`, at most that many steps
  // on the way down are other than the likeliest of their table (a search
  // of limited discrepancy); Lost then says only that nothing was found.
  End run(std::vector<Step>& path, int limit = MAX_MOVES * MAX_PILE_CARDS) {
    spent_ += keys_.size();
    keys_.clear(1 << 16);
    keys_.insert(model_.key(alike_));
    cut_ = false;
    if (model_.won()) return End::Won;
    struct Frame {
      int count = 0, next = 0, made = 0, spent = 0;
      Step steps[MAX_MOVES];
    };
    std::vector<Frame> frames(1);
    frames[0].count = model_.steps(frames[0].steps);
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.next > 0 && f.next < f.count && f.spent + 1 > limit) {
        cut_ = true;
        f.next = f.count;
      }
      if (f.next == f.count) {
        const int made = f.made;
        frames.pop_back();
        if (!frames.empty()) {
          model_.undo(made);
          path.pop_back();
        }
        continue;
      }
      if (watch_.overEvery(1024)) return End::Unknown;
      if (states() >= maxStates_ || keys_.bytes() > SEARCH_BYTES) return End::Unknown;
      const int spent = f.spent + (f.next > 0 ? 1 : 0);
      const Step st = f.steps[f.next++];
      const int made = model_.play(st);
      if (!keys_.insert(model_.key(alike_))) {
        model_.undo(made);
        continue;
      }
      path.push_back(st);
      if (model_.won()) return End::Won;
      frames.emplace_back();
      frames.back().made = made;
      frames.back().spent = spent;
      frames.back().count = model_.steps(frames.back().steps);
    }
    return End::Lost;
  }
  // The last run left out steps for its limit.
  bool cut() const { return cut_; }
  uint64_t states() const { return spent_ + keys_.size(); }

 private:
  Model& model_;
  Stopwatch& watch_;
  uint64_t maxStates_;
  bool alike_;
  bool cut_ = false;
  uint64_t spent_ = 0;  // tables of the runs before
  KeySet keys_;
};

SolverAction actionOf(const Model& m, const Step& st) {
  if (m.isStock(st.from))
    return {SolverAction::Stock, static_cast<int16_t>(m.boardOf(st.from)), 0, 0};
  if (st.from == st.to)
    return {SolverAction::Tap, static_cast<int16_t>(m.boardOf(st.from)),
            static_cast<int16_t>(m.len(st.from) - 1), 0};
  return {SolverAction::Move, static_cast<int16_t>(m.boardOf(st.to)),
          static_cast<int16_t>(m.boardOf(st.from)), static_cast<int16_t>(m.len(st.from) - 1)};
}

}  // namespace

FastAnswer fastPlace(SolverTable& table, const SolveLimits& limits) {
  Stopwatch watch(limits);
  FastAnswer answer;
  Model model(table.board());
  if (!model.held()) return answer;
  answer.held = true;
  SolveResult& result = answer.result;
  // First, for wins, the piles taken as a set and the likeliest steps
  // with ever more exceptions, for half the bounds; then every table apart,
  // which can prove the deal lost.
  std::vector<Step> path;
  Search::End end = Search::End::Unknown;
  {
    Stopwatch first(watch, limits.maxSeconds / 2);
    Search quick(model, first, limits.maxStates / 2, true);
    for (int limit = 0;; ++limit) {
      path.clear();
      const Search::End e = quick.run(path, limit);
      if (e == Search::End::Won) end = e;
      // Run out (the model stands at the table it started from): once
      // nothing was left out for the limit, a higher one finds no more.
      if (e != Search::End::Lost || !quick.cut()) break;
    }
    result.states = quick.states();
  }
  if (end != Search::End::Won) {
    path.clear();
    Model fresh(table.board());
    Search search(fresh, watch, limits.maxStates - std::min(limits.maxStates, result.states),
                  false);
    end = search.run(path);
    result.states += search.states();
  }
  if (end == Search::End::Won) {
    acceptLine(table, result, [&](std::vector<SolverAction>& line) {
      Model walk(table.board());
      for (const Step& st : path) {
        line.push_back(actionOf(walk, st));
        walk.play(st);
      }
      return true;
    });
  } else if (end == Search::End::Lost) {
    result.outcome = SolveOutcome::Unsolved;
  }
  result.seconds = watch.seconds();
  return answer;
}

namespace fast_place {

bool holds(const Board& board) {
  return Model(board).held();
}

std::vector<SolverAction> actions(const Board& board) {
  std::vector<SolverAction> out;
  const Model m(board);
  if (!m.held()) return out;
  Step steps[MAX_MOVES];
  const int count = m.steps(steps);
  for (int i = 0; i < count; ++i) out.push_back(actionOf(m, steps[i]));
  return out;
}

std::string seen(const Board& board) {
  const Model m(board);
  return m.held() ? m.text() : std::string();
}

std::string seenAfter(const Board& board, const SolverAction& action) {
  Model m(board);
  if (!m.held()) return {};
  Step steps[MAX_MOVES];
  const int count = m.steps(steps);
  for (int i = 0; i < count; ++i) {
    const SolverAction a = actionOf(m, steps[i]);
    if (a.kind == action.kind && a.a == action.a && a.b == action.b && a.c == action.c) {
      m.play(steps[i]);
      return m.text();
    }
  }
  return {};
}

}  // namespace fast_place
