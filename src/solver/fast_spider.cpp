// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the Spider-built games and its search.
//
// The model: each column is an array of card bytes, the lowest `hid` of them
// face down (a column's face-down cards are always the ones it was dealt, so
// the count stands for them), the stock is the count of its cards left (its
// order is fixed), and the foundations are the count of runs done. A move
// takes cards from one column to another; a card a move uncovers turns up; a
// full King-to-Ace run of one suit on top of a column goes to a foundation
// at once, as automatic play takes it. Which moves are legal is read from
// the piles' rule words once, into tables of card pairs, so that the model
// allows exactly the moves the engine's own test allows.
//
// The search: a stage is the table after a deal (or as it stood). From each
// stage a best-first search of column moves, bounded, looks for the tables
// the next deal may be made on, and values each as it will be after that
// deal (the solver sees the stock). The best few become stages of the next
// deal. A beam keeps the best stages of each deal, level by level, down to
// the last deal, after which the stage search looks for the win itself;
// when no stage of the last level is won, the beam widens and searches the
// stages it left out before (or, when it left nothing out, the search starts
// again with longer stage searches). Only the stages are kept from one stage
// search to the next, as the moves that lead to them, so the search holds
// few tables however long it runs.

#include "solver/fast_spider.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int MAX_COLUMNS = 16;
constexpr int MAX_FOUNDATIONS = 24;
constexpr int COLUMN_CARDS = 160;  // more than the cards of any game held
constexpr int RUN = 13;
constexpr uint8_t DEAL = 0xFF;

// How a table is valued: done runs, face-down cards, links in the columns.
// A run of one suit is worth more the longer it grows (W_LONG more for each
// card it already holds), so the search builds runs to their end instead of
// many short ones; that, more than any other weight, wins four-suit deals.
constexpr int W_DONE = 1000;
constexpr int W_SUIT = 20;    // a card on the next higher card of its suit
constexpr int W_LONG = 10;    // and for each card of the run below it
constexpr int W_DESC = 6;     // on the next higher card of another suit
constexpr int W_BREAK = 12;   // on a card it does not build on
constexpr int W_HIDDEN = 40;  // a face-down card
constexpr int W_EMPTY = 60;   // an empty column
constexpr int W_COVER = 6;    // a run lying above face-down cards

// Column moves a stage search expands (after the last deal, where it looks
// for the win, more), and the best tables after the deal it hands on.
constexpr int STAGE_EXPANSIONS = 2000;
constexpr int LAST_STAGE_EXPANSIONS = 6000;
constexpr int STAGE_CHILDREN = 6;
// Stages kept from one deal to the next in the first round; each round
// after it keeps twice as many, up to the most; the stage searches of a
// round may be up to MAX_SCALE times as long as the first round's.
constexpr int BEAM_WIDTH = 5;
constexpr int MAX_BEAM_WIDTH = 1 << 14;
constexpr int MAX_SCALE = 8;

struct Move {
  uint8_t src, dst, from;  // src == DEAL: the deal
};

struct State {
  uint8_t len[MAX_COLUMNS];
  uint8_t hid[MAX_COLUMNS];
  uint8_t stock;       // cards left in the stock
  uint8_t freeFounds;  // empty foundations
  uint16_t done;       // runs on the foundations
  // Each column's share of the table's value and key, kept up to date by
  // every change, so that a move looks at the two columns it changes only.
  int32_t colValue[MAX_COLUMNS];
  uint64_t colKey[MAX_COLUMNS];
  uint8_t topRun[MAX_COLUMNS];  // cards of the run of one suit on top
  uint8_t runs[MAX_COLUMNS];    // runs of one suit its face-up cards make
  uint8_t card[MAX_COLUMNS][COLUMN_CARDS];
};

// What a column move may need to take back: the cards moved, the card it
// turned up, and the runs it sent to the foundations (with the cards they
// turned up).
struct Undo {
  Move m;
  uint8_t n;
  bool turned;
  int8_t doneDst, doneSrc;  // the suit of the run gone, or -1
  bool turnedDst, turnedSrc;
  int32_t valueSrc, valueDst;
  uint64_t keySrc, keyDst;
  uint8_t topRunSrc, topRunDst, runsSrc, runsDst;
};

constexpr int rankOf(uint8_t c) {
  return c & 0x0F;
}
constexpr int suitOf(uint8_t c) {
  return (c >> 4) & 3;
}

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// The rules of one game, read from its record and its table.
struct Model {
  int columns = 0;
  int col[MAX_COLUMNS] = {};  // the engine's pile of each column
  int stockPile = -1;
  int founds[MAX_FOUNDATIONS] = {};
  int foundCount = 0;
  uint8_t stockCards[COLUMN_CARDS] = {};  // bottom first; the top is dealt first
  int stockTotal = 0;
  int totalCards = 0;
  uint8_t build[64][64] = {};  // the upper card may lie on the lower, and move with it
  uint8_t run[64][64] = {};    // the lift rule's link: such stacks move whatever the space
  uint8_t emptyTakes[64] = {};
  uint8_t lifts[64] = {};  // the lift rule takes this card first
  // The cards each card may lie on, when no card has more than eight.
  uint8_t under[64][8] = {};
  uint8_t underCount[64] = {};
  bool underListed = true;
  bool emptyCountsAsSpace = false;  // empty columns let mixed stacks move (as free cells)
  State start{};

  bool load(const Board& b);

  int freeSpace(const State& s, int dst) const {
    if (!emptyCountsAsSpace) return 1;
    int e = 0;
    for (int p = 0; p < columns; ++p)
      if (s.len[p] == 0 && p != dst) ++e;
    return 1 << std::min(e, 20);
  }

  bool complete(const State& s, int p) const {
    const int L = s.len[p];
    if (L < RUN || L - RUN < s.hid[p] || s.freeFounds == 0) return false;
    const uint8_t* c = s.card[p] + L - RUN;
    const int suit = suitOf(c[0]);
    for (int i = 0; i < RUN; ++i)
      if (c[i] != static_cast<uint8_t>((RUN - i) | (suit << 4))) return false;
    return true;
  }

  // Sends the run on top of column p to a foundation: its suit.
  int8_t takeRun(State& s, int p, bool& turned) const {
    const int8_t suit = static_cast<int8_t>(suitOf(s.card[p][s.len[p] - 1]));
    s.len[p] = static_cast<uint8_t>(s.len[p] - RUN);
    --s.freeFounds;
    ++s.done;
    turned = s.len[p] > 0 && s.hid[p] == s.len[p];
    if (turned) --s.hid[p];
    return suit;
  }

  void giveRun(State& s, int p, int suit, bool turned) const {
    if (turned) ++s.hid[p];
    for (int i = 0; i < RUN; ++i)
      s.card[p][s.len[p] + i] = static_cast<uint8_t>((RUN - i) | (suit << 4));
    s.len[p] = static_cast<uint8_t>(s.len[p] + RUN);
    ++s.freeFounds;
    --s.done;
  }

  // Carries a column move out, as apply does, but leaves the columns'
  // shares of value and key stale: a path played again refreshes them once,
  // at its end.
  void replay(State& s, const Move& m) const {
    const int n = s.len[m.src] - m.from;
    std::memcpy(s.card[m.dst] + s.len[m.dst], s.card[m.src] + m.from, static_cast<size_t>(n));
    s.len[m.dst] = static_cast<uint8_t>(s.len[m.dst] + n);
    s.len[m.src] = m.from;
    if (m.from > 0 && s.hid[m.src] == m.from) --s.hid[m.src];
    bool turned;
    if (complete(s, m.dst)) takeRun(s, m.dst, turned);
    if (complete(s, m.src)) takeRun(s, m.src, turned);
  }

  Undo apply(State& s, const Move& m) const {
    Undo u{};
    u.m = m;
    u.doneDst = u.doneSrc = -1;
    const int n = s.len[m.src] - m.from;
    u.n = static_cast<uint8_t>(n);
    std::memcpy(s.card[m.dst] + s.len[m.dst], s.card[m.src] + m.from, static_cast<size_t>(n));
    s.len[m.dst] = static_cast<uint8_t>(s.len[m.dst] + n);
    s.len[m.src] = m.from;
    u.turned = m.from > 0 && s.hid[m.src] == m.from;
    if (u.turned) --s.hid[m.src];
    if (complete(s, m.dst)) u.doneDst = takeRun(s, m.dst, u.turnedDst);
    if (complete(s, m.src)) u.doneSrc = takeRun(s, m.src, u.turnedSrc);
    u.valueSrc = s.colValue[m.src];
    u.valueDst = s.colValue[m.dst];
    u.keySrc = s.colKey[m.src];
    u.keyDst = s.colKey[m.dst];
    u.topRunSrc = s.topRun[m.src];
    u.topRunDst = s.topRun[m.dst];
    u.runsSrc = s.runs[m.src];
    u.runsDst = s.runs[m.dst];
    refresh(s, m.src);
    refresh(s, m.dst);
    return u;
  }

  void undo(State& s, const Undo& u) const {
    const Move& m = u.m;
    if (u.doneSrc >= 0) giveRun(s, m.src, u.doneSrc, u.turnedSrc);
    if (u.doneDst >= 0) giveRun(s, m.dst, u.doneDst, u.turnedDst);
    if (u.turned) ++s.hid[m.src];
    s.len[m.dst] = static_cast<uint8_t>(s.len[m.dst] - u.n);
    std::memcpy(s.card[m.src] + m.from, s.card[m.dst] + s.len[m.dst], u.n);
    s.len[m.src] = static_cast<uint8_t>(m.from + u.n);
    s.colValue[m.src] = u.valueSrc;
    s.colValue[m.dst] = u.valueDst;
    s.colKey[m.src] = u.keySrc;
    s.colKey[m.dst] = u.keyDst;
    s.topRun[m.src] = u.topRunSrc;
    s.topRun[m.dst] = u.topRunDst;
    s.runs[m.src] = u.runsSrc;
    s.runs[m.dst] = u.runsDst;
  }

  bool canDeal(const State& s) const {
    if (s.stock == 0) return false;
    for (int p = 0; p < columns; ++p)
      if (s.len[p] == 0) return false;
    return true;
  }

  // What a deal may need to take back: the columns dealt to, and the runs
  // it completed.
  struct DealUndo {
    int dealt;
    int8_t done[MAX_COLUMNS];
    bool turned[MAX_COLUMNS];
    int32_t colValue[MAX_COLUMNS];
    uint64_t colKey[MAX_COLUMNS];
    uint8_t topRun[MAX_COLUMNS], runs[MAX_COLUMNS];
  };

  // One card onto every column, the first column first, while the stock lasts.
  DealUndo deal(State& s) const {
    DealUndo u;
    std::memcpy(u.colValue, s.colValue, sizeof u.colValue);
    std::memcpy(u.colKey, s.colKey, sizeof u.colKey);
    std::memcpy(u.topRun, s.topRun, sizeof u.topRun);
    std::memcpy(u.runs, s.runs, sizeof u.runs);
    u.dealt = std::min<int>(s.stock, columns);
    for (int p = 0; p < u.dealt; ++p) s.card[p][s.len[p]++] = stockCards[--s.stock];
    for (int p = 0; p < u.dealt; ++p) {
      u.turned[p] = false;
      u.done[p] = complete(s, p) ? takeRun(s, p, u.turned[p]) : -1;
    }
    refreshAll(s);
    return u;
  }

  void undeal(State& s, const DealUndo& u) const {
    for (int p = u.dealt - 1; p >= 0; --p) {
      if (u.done[p] >= 0) giveRun(s, p, u.done[p], u.turned[p]);
      --s.len[p];
      ++s.stock;
    }
    std::memcpy(s.colValue, u.colValue, sizeof u.colValue);
    std::memcpy(s.colKey, u.colKey, sizeof u.colKey);
    std::memcpy(s.topRun, u.topRun, sizeof u.topRun);
    std::memcpy(s.runs, u.runs, sizeof u.runs);
  }

  // Copies the table, the cards of its columns only.
  void copy(State& to, const State& from) const {
    std::memcpy(to.len, from.len, sizeof from.len);
    std::memcpy(to.hid, from.hid, sizeof from.hid);
    to.stock = from.stock;
    to.freeFounds = from.freeFounds;
    to.done = from.done;
    std::memcpy(to.colValue, from.colValue, sizeof from.colValue);
    std::memcpy(to.colKey, from.colKey, sizeof from.colKey);
    std::memcpy(to.topRun, from.topRun, sizeof from.topRun);
    std::memcpy(to.runs, from.runs, sizeof from.runs);
    for (int p = 0; p < columns; ++p) std::memcpy(to.card[p], from.card[p], from.len[p]);
  }

  void play(State& s, const Move& m) const {
    if (m.src == DEAL)
      deal(s);
    else
      apply(s, m);
  }

  bool won(const State& s) const {
    if (s.stock != 0) return false;
    for (int p = 0; p < columns; ++p)
      if (s.len[p] != 0) return false;
    return true;
  }

  // All the column moves the engine allows; with `pruned`, those the search
  // tries: into one empty column only, and never a whole column into one.
  void moves(const State& s, bool pruned, std::vector<Move>& out) const {
    out.clear();
    // The columns by their top card, and the empty ones.
    uint16_t topMask[64];
    std::memset(topMask, 0, sizeof topMask);
    uint32_t emptyMask = 0;
    for (int p = 0; p < columns; ++p) {
      if (s.len[p] == 0)
        emptyMask |= 1u << p;
      else
        topMask[s.card[p][s.len[p] - 1]] |= static_cast<uint16_t>(1u << p);
    }
    const uint32_t firstEmpty = emptyMask & (~emptyMask + 1);
    for (int p = 0; p < columns; ++p) {
      const int L = s.len[p];
      if (L == 0) continue;
      const uint8_t* c = s.card[p];
      const int h = s.hid[p];
      int lowDesc = L - 1;
      while (lowDesc > h && build[c[lowDesc - 1]][c[lowDesc]]) --lowDesc;
      int lowRun = L - 1;
      while (lowRun > lowDesc && run[c[lowRun - 1]][c[lowRun]]) --lowRun;
      for (int from = lowDesc; from < L; ++from) {
        const uint8_t x = c[from];
        if (!lifts[x]) continue;
        const int n = L - from;
        uint32_t dests = 0;
        if (underListed) {
          for (int k = 0; k < underCount[x]; ++k) dests |= topMask[under[x][k]];
        } else {
          for (int d = 0; d < columns; ++d)
            if (s.len[d] != 0 && build[s.card[d][s.len[d] - 1]][x]) dests |= 1u << d;
        }
        if (emptyTakes[x]) dests |= pruned ? (from == 0 ? 0 : firstEmpty) : emptyMask;
        dests &= ~(1u << p);
        for (; dests != 0; dests &= dests - 1) {
          const int d = __builtin_ctz(dests);
          if (from < lowRun && n > freeSpace(s, d)) continue;
          out.push_back(
              {static_cast<uint8_t>(p), static_cast<uint8_t>(d), static_cast<uint8_t>(from)});
        }
      }
    }
  }

  uint64_t columnKey(const State& s, int p) const {
    // Once the stock is out, columns are alike but for their face-down cards.
    const uint64_t salt = (s.stock != 0 || s.hid[p] != 0) ? static_cast<uint64_t>(p + 1) : 0;
    uint64_t h = mix((salt << 40) ^ (static_cast<uint64_t>(s.hid[p]) << 16) ^ s.len[p]);
    const uint8_t* c = s.card[p] + s.hid[p];
    int n = s.len[p] - s.hid[p];
    for (; n >= 8; n -= 8, c += 8) {
      uint64_t w;
      std::memcpy(&w, c, 8);
      h = mix(h ^ w);
    }
    if (n > 0) {
      uint64_t w = 0;
      std::memcpy(&w, c, static_cast<size_t>(n));
      h = mix(h ^ w ^ (static_cast<uint64_t>(n) << 59));
    }
    return h;
  }

  int columnValue(State& s, int p) const {
    const int L = s.len[p];
    s.topRun[p] = 0;
    s.runs[p] = 0;
    if (L == 0) return W_EMPTY;
    const int h = s.hid[p];
    const uint8_t* c = s.card[p];
    int v = -W_HIDDEN * h;
    int runs = 1;
    int runLen = 1;
    for (int i = h + 1; i < L; ++i) {
      const uint8_t a = c[i - 1], b = c[i];
      if (suitOf(a) == suitOf(b) && rankOf(b) + 1 == rankOf(a)) {
        v += W_SUIT + W_LONG * runLen;
        ++runLen;
      } else {
        ++runs;
        runLen = 1;
        v += build[a][b] ? W_DESC : -W_BREAK;
      }
    }
    if (h > 0) v -= W_COVER * runs;
    s.topRun[p] = static_cast<uint8_t>(runLen);
    s.runs[p] = static_cast<uint8_t>(std::min(runs, 255));
    return v;
  }

  // The value of the table after the deal, without dealing, unless the
  // deal completes a run: false then.
  bool valueAfterDeal(const State& s, int& out) const {
    int v = value(s);
    const int k = std::min<int>(s.stock, columns);
    for (int p = 0; p < k; ++p) {
      const uint8_t x = stockCards[s.stock - 1 - p];
      const uint8_t top = s.card[p][s.len[p] - 1];
      if (suitOf(top) == suitOf(x) && rankOf(x) + 1 == rankOf(top)) {
        if (s.topRun[p] + 1 >= RUN) return false;
        v += W_SUIT + W_LONG * s.topRun[p];
      } else {
        v += build[top][x] ? W_DESC : -W_BREAK;
        if (s.hid[p] > 0) v -= W_COVER;
      }
    }
    out = v;
    return true;
  }

  void refresh(State& s, int p) const {
    s.colValue[p] = columnValue(s, p);
    s.colKey[p] = columnKey(s, p);
  }
  void refreshAll(State& s) const {
    for (int p = 0; p < columns; ++p) refresh(s, p);
  }

  uint64_t key(const State& s) const {
    uint64_t k = mix(s.stock + 0x1234567ULL);
    for (int p = 0; p < columns; ++p) k += s.colKey[p];
    return k;
  }

  int value(const State& s) const {
    int v = s.done * W_DONE;
    for (int p = 0; p < columns; ++p) v += s.colValue[p];
    return v;
  }
};

// The rule words the model reads, as the engine reads them for freecell():
// whether an empty pile counts as room for a stack, and how.
enum class SpaceKind { None, Cell, Column };
SpaceKind spaceKind(const Tcell& c, int32_t dstRule) {
  constexpr int32_t BUILD_BITS = 0x1FF000;
  if (c.linkRule != 0) return SpaceKind::None;
  const int32_t r = c.rule, o = c.outRule, s = c.sameKindRule;
  if (ruleRank(r) == RANK_KINGS_FIRST) return SpaceKind::None;  // not held: depends on the table
  if (!rulePlain(r) || !rulePlain(o) || !rulePlain(s)) return SpaceKind::None;
  for (int32_t w : {r, o, s})
    if (ruleGroup(w) == GROUP_NOT_ALL_CARDS || ruleGroup(w) == GROUP_ALL_13) return SpaceKind::None;
  const bool sequence = ((r & BUILD_BITS) == (dstRule & BUILD_BITS) || (r & BUILD_BITS) == 0) &&
                        ((s & BUILD_BITS) == (dstRule & BUILD_BITS) || (s & BUILD_BITS) == 0);
  return sequence ? SpaceKind::Column : SpaceKind::Cell;
}

bool kindsAllow(int32_t w, int kind) {
  const int mask = ruleKinds(w);
  return mask == 0 || (mask & (1 << kind)) != 0;
}

bool Model::load(const Board& b) {
  const BGAMETYPE* g = b.gameType;
  if (!g || g->pairCode != 0 || b.finishMode != 0 || (g->rankMask & 0x1FFF) != 0x1FFF ||
      (b.extras & EXTRA_OTHER_WINS))
    return false;
  const int n = b.cellCount();
  int tableauRule = 0, tableauOut = 0;
  bool first = true;
  for (int i = 0; i < n; ++i) {
    const Tcell& c = b.cell(i);
    if (c.cover1 != 0 || c.cover2 != 0 || c.startLock != 0 || c.autoFill != 0 ||
        c.sameKindRule != 0 || c.linkRule != 0)
      return false;
    switch (c.kind) {
      case KIND_FOUNDATION:
        if (foundCount == MAX_FOUNDATIONS ||
            c.rule != (RANK_K | SUIT_SAME << RULE_SUIT_SHIFT | SEQ_DESCENDING << RULE_SEQ_SHIFT |
                       GROUP_ALL_13 << RULE_GROUP_SHIFT) ||
            c.fullSize < RUN)
          return false;
        // Only whole runs lie there; a foundation a card was taken back from
        // is not held.
        if (c.len != 0 && c.len != RUN) return false;
        founds[foundCount++] = i;
        if (c.len == 0)
          ++start.freeFounds;
        else
          ++start.done;
        break;
      case KIND_TABLEAU:
        if (columns == MAX_COLUMNS || c.fullSize != FULL_SIZE_OPEN || c.hiddenTop != TOP_TURNS_UP)
          return false;
        if (first) {
          tableauRule = c.rule;
          tableauOut = c.outRule;
          first = false;
        } else if (c.rule != tableauRule || c.outRule != tableauOut) {
          return false;
        }
        col[columns++] = i;
        break;
      case KIND_STOCK:
        if (stockPile >= 0 || c.stockDeal != STOCK_ONE_EACH || c.redeals != 0 ||
            b.chooseDest(i) != (1 << KIND_TABLEAU) || ruleRank(c.rule) != RANK_NO ||
            c.hiddenTop != TOP_STAYS_DOWN)
          return false;
        stockPile = i;
        break;
      default:
        return false;
    }
  }
  if (columns == 0 || foundCount == 0) return false;
  // The tableau: built by a rule of sequence and suit alone, stacks moved as
  // sequences, taking from and giving to columns and foundations.
  const int32_t rule = tableauRule, out = tableauOut;
  if (ruleGroup(rule) != GROUP_SEQUENCES || ruleGroup(out) != GROUP_SEQUENCES ||
      !kindsAllow(rule, KIND_TABLEAU) || !kindsAllow(out, KIND_TABLEAU) ||
      !kindsAllow(out, KIND_FOUNDATION) || ruleSeq(out) == SEQ_PREVIOUS_HAS_RANK ||
      ruleSeq(out) == SEQ_PREVIOUS_COMPLETED || ruleSeq(rule) == SEQ_PREVIOUS_HAS_RANK ||
      ruleSeq(rule) == SEQ_PREVIOUS_COMPLETED)
    return false;
  const int rr = ruleRank(rule), orr = ruleRank(out);
  if ((rr != RANK_ANY && rr > RANK_K) || (orr != RANK_ANY && orr > RANK_K)) return false;
  // A full run must be able to leave: King first, built down in suit.
  const Card king = makeCard(RANK_K, 0);
  if (!b.takesOnEmpty(out, king)) return false;
  for (int r = RANK_K; r > RANK_A; --r)
    for (int suit = 0; suit < 4; ++suit) {
      const Card lo = makeCard(r, suit), up = makeCard(r - 1, suit);
      if (!Board::seqTest(rule, lo, up, nullptr) || !Board::suitTest(rule, lo, up) ||
          !Board::seqTest(out, lo, up, nullptr) || !Board::suitTest(out, lo, up))
        return false;
    }
  // Empty piles of other kinds must not count as room: the count is of columns.
  for (int i = 0; i < n; ++i) {
    const Tcell& c = b.cell(i);
    const SpaceKind k = spaceKind(c, rule);
    if (c.kind == KIND_TABLEAU) {
      emptyCountsAsSpace = k == SpaceKind::Column;
      if (k == SpaceKind::Cell) return false;
    } else if (k != SpaceKind::None) {
      return false;
    }
  }
  for (int lo = 0; lo < 64; ++lo) {
    const Card cl = static_cast<Card>(lo);
    if (rankOf(lo) < RANK_A || rankOf(lo) > RANK_K) continue;
    emptyTakes[lo] = b.takesOnEmpty(rule, cl);
    lifts[lo] = b.takesOnEmpty(out, cl);
    for (int up = 0; up < 64; ++up) {
      const Card cu = static_cast<Card>(up);
      if (rankOf(up) < RANK_A || rankOf(up) > RANK_K) continue;
      build[lo][up] = Board::buildsOn(rule, cl, cu);
      run[lo][up] = Board::buildsOn(out, cl, cu);
    }
  }
  for (int up = 0; up < 64; ++up)
    for (int lo = 0; lo < 64; ++lo) {
      if (!build[lo][up]) continue;
      if (underCount[up] == 8) underListed = false;
      if (underListed) under[up][underCount[up]++] = static_cast<uint8_t>(lo);
    }
  // The table as it stands.
  totalCards = 0;
  for (int p = 0; p < columns; ++p) {
    const Tcell& c = b.cell(col[p]);
    if (c.len > COLUMN_CARDS) return false;
    int h = 0;
    while (h < c.len && c.hidden[h]) ++h;
    for (int k = h; k < c.len; ++k)
      if (c.hidden[k]) return false;            // face-down cards above face-up ones
    if (c.len > 0 && h == c.len) return false;  // a face-down top waits for a tap
    start.len[p] = static_cast<uint8_t>(c.len);
    start.hid[p] = static_cast<uint8_t>(h);
    for (int k = 0; k < c.len; ++k) start.card[p][k] = static_cast<uint8_t>(c.card[k] & 0x3F);
    totalCards += c.len;
  }
  if (stockPile >= 0) {
    const Tcell& c = b.cell(stockPile);
    if (c.len > COLUMN_CARDS || c.len > 255) return false;
    for (int k = 0; k < c.len; ++k) stockCards[k] = static_cast<uint8_t>(c.card[k] & 0x3F);
    stockTotal = c.len;
    start.stock = static_cast<uint8_t>(c.len);
    totalCards += c.len;
  }
  if (totalCards > COLUMN_CARDS) return false;
  refreshAll(start);
  return true;
}

// Runs the engine has left on top go now, as the model's automatic play would.
void settle(const Model& m, State& s) {
  for (int p = 0; p < m.columns; ++p) {
    bool turned;
    while (m.complete(s, p)) m.takeRun(s, p, turned);
  }
  m.refreshAll(s);
}

std::string columnText(const State& s, int p) {
  static const char RANKS[] = "?A23456789TJQK";
  static const char SUITS[] = "HDCS";
  std::string t;
  for (int k = 0; k < s.len[p]; ++k) {
    if (!t.empty()) t += ' ';
    if (k < s.hid[p]) t += '#';
    t += RANKS[rankOf(s.card[p][k]) % 14];
    t += SUITS[suitOf(s.card[p][k])];
  }
  return t;
}

// The search holds at most `maxStates` tables at once: the tables of the
// stage search under way (each its node and its key) and the stages kept,
// each counted as a table and one more for every STAGE_MOVES_A_TABLE moves
// it holds. It forgets the tables of a stage search when the stage search
// ends, so it reaches far more tables than it holds: it never calls a deal
// lost, and only the clock, the cancel flag and its own schedule end it.
constexpr int STAGE_MOVES_A_TABLE = 8;

class Search {
 public:
  Search(const Model& m, const SolveLimits& limits) : m_(m), limits_(limits), watch_(limits) {}

  // The moves from the start to a win, or false.
  bool run(std::vector<Move>& line);
  // The tables reached, each counted once in every stage search that
  // reaches it.
  uint64_t states() const { return states_; }
  // The most tables held at once.
  uint64_t peakHeld() const { return peakHeld_; }

 private:
  struct Stage {
    int parent;
    std::vector<Move> moves;  // from the parent's table, the deal last
    int value;
    bool searched;
  };
  struct Node {
    int32_t parent;
    Move via;
  };
  struct Candidate {
    int value;
    uint64_t key;
    int node;
  };

  bool outOfBounds();
  // Searches the column moves of a stage; true on a win (its moves in `win`).
  bool searchStage(int stage, std::vector<Move>& win);
  // The table of a stage, played again from the start along its stages.
  void stageTable(int stage, State& s);
  void restore(int node, State& s);
  void pathTo(int node, std::vector<Move>& out) const;
  void offer(int value, uint64_t key, int node);
  static uint64_t weight(const Stage& st) { return 1 + st.moves.size() / STAGE_MOVES_A_TABLE; }
  void keep(Stage&& st) {
    stageWeight_ += weight(st);
    stages_.push_back(std::move(st));
  }

  const Model& m_;
  const SolveLimits& limits_;
  Stopwatch watch_;
  uint64_t states_ = 0;
  uint64_t peakHeld_ = 0;

  std::vector<Stage> stages_;
  uint64_t stageWeight_ = 0;  // the tables the stages count for
  KeySet64 stageKeys_;
  // The stages after each number of deals, searched or not, best first once
  // the level's turn comes.
  std::vector<std::vector<int>> levels_;
  std::vector<int> next_;  // the stages a stage search hands on
  int scale_ = 1;          // the stage searches' bounds, times this
  bool cut_ = false;       // a stage search of this round ran out of its bound
  bool capped_ = false;    // one ran out of the tables it may hold

  // The stage search under way.
  State root_;
  std::vector<Node> nodes_;
  std::vector<int64_t> open_;  // a heap of the open tables
  KeySet64 seen_;
  std::vector<Candidate> best_;
  std::vector<Move> path_;
  std::vector<Move> moves_;
  std::vector<int> chain_;
};

bool Search::outOfBounds() {
  return watch_.overEvery(64);
}

void Search::pathTo(int node, std::vector<Move>& out) const {
  out.clear();
  for (int n = node; n > 0; n = nodes_[n].parent) out.push_back(nodes_[n].via);
  std::reverse(out.begin(), out.end());
}

void Search::stageTable(int stage, State& s) {
  chain_.clear();
  for (int st = stage; st > 0; st = stages_[st].parent) chain_.push_back(st);
  m_.copy(s, m_.start);
  for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
    for (const Move& mv : stages_[*it].moves) {
      if (mv.src == DEAL)
        m_.deal(s);
      else
        m_.replay(s, mv);
    }
  m_.refreshAll(s);
}

void Search::restore(int node, State& s) {
  m_.copy(s, root_);
  pathTo(node, path_);
  for (const Move& mv : path_) m_.replay(s, mv);
  if (!path_.empty()) m_.refreshAll(s);
}

// Keeps the best few tables after the deal, each once.
void Search::offer(int value, uint64_t key, int node) {
  for (Candidate& c : best_)
    if (c.key == key) {
      if (value > c.value) c = {value, key, node};
      return;
    }
  if (static_cast<int>(best_.size()) < STAGE_CHILDREN) {
    best_.push_back({value, key, node});
    return;
  }
  auto worst =
      std::min_element(best_.begin(), best_.end(),
                       [](const Candidate& a, const Candidate& b) { return a.value < b.value; });
  if (value > worst->value) *worst = {value, key, node};
}

bool Search::searchStage(int stage, std::vector<Move>& win) {
  stageTable(stage, root_);
  const bool last = root_.stock == 0;
  const int budget = (last ? LAST_STAGE_EXPANSIONS : STAGE_EXPANSIONS) * scale_;
  // The tables this search may hold: what the stages leave of the bound,
  // less room for the stages it hands on.
  const uint64_t room = STAGE_CHILDREN * (1 + 1 + COLUMN_CARDS / STAGE_MOVES_A_TABLE);
  const uint64_t held = stageWeight_ + room;
  const uint64_t cap = limits_.maxStates > held ? limits_.maxStates - held : 1;
  nodes_.clear();
  best_.clear();
  const uint64_t expected =
      std::min<uint64_t>(static_cast<uint64_t>(budget) * 8, uint64_t{1} << 20);
  seen_.clear(static_cast<size_t>(std::min(expected, cap)));
  nodes_.push_back({-1, {0, 0, 0}});
  seen_.insert(m_.key(root_));
  State s;
  // A table the deal may be made on, by its key (the table after the deal
  // follows from it), and its value after the deal.
  auto consider = [&](State& t, uint64_t key, int node) {
    if (last || !m_.canDeal(t)) return;
    int v;
    if (!m_.valueAfterDeal(t, v)) {
      const Model::DealUndo u = m_.deal(t);
      v = m_.value(t);
      m_.undeal(t, u);
    }
    offer(v, key, node);
  };
  m_.copy(s, root_);
  consider(s, m_.key(s), 0);
  // The open tables by value, then the latest first: the value above, the
  // node below.
  std::vector<int64_t>& open = open_;
  open.assign(1, static_cast<int64_t>(m_.value(root_)) * (int64_t{1} << 32));
  int expanded = 0;
  bool full = false;
  int current = 0;  // the node whose table `s` holds
  for (; !open.empty() && expanded < budget && !full; ++expanded) {
    if (outOfBounds()) return false;
    const int node = static_cast<int>(static_cast<uint32_t>(open.front()));
    std::pop_heap(open.begin(), open.end());
    open.pop_back();
    // A child of the table just expanded is one move away; any other is
    // played again from the stage's table.
    if (node > 0 && nodes_[node].parent == current)
      m_.apply(s, nodes_[node].via);
    else
      restore(node, s);
    current = node;
    m_.moves(s, true, moves_);
    for (const Move& mv : moves_) {
      if (nodes_.size() >= cap) {
        full = true;
        break;
      }
      const Undo u = m_.apply(s, mv);
      const uint64_t key = m_.key(s);
      if (seen_.insert(key)) {
        ++states_;
        nodes_.push_back({node, mv});
        const int child = static_cast<int>(nodes_.size()) - 1;
        if (m_.won(s)) {
          pathTo(child, win);
          return true;
        }
        const int64_t v = m_.value(s);
        open.push_back(v * (int64_t{1} << 32) + child);
        std::push_heap(open.begin(), open.end());
        consider(s, key, child);
      }
      m_.undo(s, u);
    }
  }
  peakHeld_ = std::max<uint64_t>(peakHeld_, stageWeight_ + nodes_.size());
  if (expanded == budget) cut_ = true;
  if (full) capped_ = true;
  // The best tables after the deal become stages.
  std::sort(best_.begin(), best_.end(),
            [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
  for (const Candidate& c : best_) {
    if (!stageKeys_.insert(c.key)) continue;
    Stage st;
    st.parent = stage;
    pathTo(c.node, st.moves);
    st.moves.push_back({DEAL, 0, 0});
    st.value = c.value;
    st.searched = false;
    keep(std::move(st));
    next_.push_back(static_cast<int>(stages_.size()) - 1);
  }
  return false;
}

bool Search::run(std::vector<Move>& line) {
  line.clear();
  if (m_.won(m_.start)) return true;
  std::vector<Move> win;
  std::vector<int> beam;
  int width = BEAM_WIDTH;
  scale_ = 1;
  bool fresh = true;
  while (!outOfBounds()) {
    if (fresh) {
      stages_.clear();
      stageWeight_ = 0;
      stageKeys_.clear(1024);
      keep({-1, {}, 0, false});
      stageKeys_.insert(m_.key(m_.start));
      levels_.assign(1, std::vector<int>(1, 0));
      cut_ = capped_ = false;
      fresh = false;
    }
    bool narrowed = false;  // a level had more stages than the beam keeps
    // Level by level, the best stages the beam keeps; those searched in an
    // earlier round (with the stage searches as long) are not searched again.
    for (size_t level = 0; level < levels_.size(); ++level) {
      std::vector<int>& pool = levels_[level];
      std::sort(pool.begin(), pool.end(), [&](int a, int b) {
        return stages_[a].value != stages_[b].value ? stages_[a].value > stages_[b].value : a < b;
      });
      if (pool.size() > static_cast<size_t>(width)) narrowed = true;
      beam.assign(pool.begin(), pool.begin() + std::min(pool.size(), static_cast<size_t>(width)));
      for (int stage : beam) {
        if (stages_[stage].searched) continue;
        stages_[stage].searched = true;
        next_.clear();
        if (searchStage(stage, win)) {
          chain_.clear();
          for (int st = stage; st > 0; st = stages_[st].parent) chain_.push_back(st);
          for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            line.insert(line.end(), stages_[*it].moves.begin(), stages_[*it].moves.end());
          line.insert(line.end(), win.begin(), win.end());
          return true;
        }
        if (!next_.empty()) {
          if (levels_.size() == level + 1) levels_.emplace_back();
          levels_[level + 1].insert(levels_[level + 1].end(), next_.begin(), next_.end());
        }
        if (outOfBounds()) return false;
      }
    }
    // The next round searches more: a wider beam where it left stages out
    // (while its stages would fit in half the bound), else longer stage
    // searches, from the start (unless they ran out of room); when neither
    // bound cut anything, there is nothing more to find this way.
    if (narrowed && width < MAX_BEAM_WIDTH && stageWeight_ * 2 <= limits_.maxStates / 2) {
      width *= 2;
    } else if (cut_ && !capped_ && scale_ < MAX_SCALE) {
      scale_ *= 2;
      fresh = true;
    } else {
      return false;
    }
  }
  return false;
}

// Full runs the engine left on top of a column (its automatic play is off)
// go to the first foundation that takes them.
bool sweepRuns(SolverTable& table, const Model& m, std::vector<SolverAction>& out) {
  for (bool again = true; again;) {
    again = false;
    const Board& b = table.board();
    for (int p = 0; p < m.columns && !again; ++p) {
      const Tcell& c = b.cell(m.col[p]);
      if (c.len < RUN) continue;
      for (int f = 0; f < m.foundCount; ++f) {
        if (!b.testMove(m.founds[f], m.col[p], c.len - RUN, 0)) continue;
        SolverAction a{SolverAction::Move, static_cast<int16_t>(m.founds[f]),
                       static_cast<int16_t>(m.col[p]), static_cast<int16_t>(c.len - RUN)};
        if (table.apply(a) != SolverTable::Played::Done) return false;
        out.push_back(a);
        again = true;
        break;
      }
    }
  }
  return true;
}

SolverAction actionOf(const Model& m, const Move& mv) {
  if (mv.src == DEAL) return {SolverAction::Stock, static_cast<int16_t>(m.stockPile), 0, 0};
  return {SolverAction::Move, static_cast<int16_t>(m.col[mv.dst]),
          static_cast<int16_t>(m.col[mv.src]), static_cast<int16_t>(mv.from)};
}

// The model's line as the player's actions, played on the table as it goes
// (and taken back after): false if the engine refuses any of them.
bool toActions(SolverTable& table, const Model& m, const std::vector<Move>& moves,
               std::vector<SolverAction>& out) {
  const TableMark start = table.mark();
  std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
  table.saveFaces(faces.data());
  out.clear();
  bool ok = sweepRuns(table, m, out);
  for (size_t i = 0; ok && i < moves.size(); ++i) {
    const SolverAction a = actionOf(m, moves[i]);
    ok = table.apply(a) == SolverTable::Played::Done;
    if (ok) {
      out.push_back(a);
      ok = sweepRuns(table, m, out);
    }
  }
  table.undoTo(start, faces.data());
  return ok;
}

}  // namespace

FastAnswer fastSpider(SolverTable& table, const SolveLimits& limits) {
  return fast_spider::search(table, limits, nullptr);
}

namespace fast_spider {

FastAnswer search(SolverTable& table, const SolveLimits& limits, uint64_t* peakHeld) {
  FastAnswer answer;
  const Stopwatch watch(limits);
  auto model = std::make_unique<Model>();
  if (!model->load(table.board())) return answer;
  settle(*model, model->start);
  answer.held = true;
  Search search(*model, limits);
  std::vector<Move> line;
  const bool won = search.run(line);
  answer.result.states = search.states();
  if (peakHeld) *peakHeld = search.peakHeld();
  if (won)
    acceptLine(table, answer.result, [&](std::vector<SolverAction>& actions) {
      return toActions(table, *model, line, actions);
    });
  answer.result.seconds = watch.seconds();
  return answer;
}

bool holds(const Board& board) {
  return std::make_unique<Model>()->load(board);
}

std::vector<SolverAction> actions(const Board& board) {
  std::vector<SolverAction> out;
  auto m = std::make_unique<Model>();
  if (!m->load(board)) return out;
  std::vector<Move> moves;
  m->moves(m->start, false, moves);
  for (const Move& mv : moves) out.push_back(actionOf(*m, mv));
  // A full run on top, were it not taken at once, could go to a foundation.
  for (int p = 0; p < m->columns; ++p)
    if (m->complete(m->start, p))
      for (int f = 0; f < m->foundCount; ++f)
        if (board.cell(m->founds[f]).len == 0) {
          out.push_back({SolverAction::Move, static_cast<int16_t>(m->founds[f]),
                         static_cast<int16_t>(m->col[p]),
                         static_cast<int16_t>(m->start.len[p] - RUN)});
          break;
        }
  if (m->canDeal(m->start)) out.push_back(actionOf(*m, {DEAL, 0, 0}));
  return out;
}

std::string tableAfter(const Board& board, const SolverAction* action) {
  auto m = std::make_unique<Model>();
  if (!m->load(board)) return "";
  State& s = m->start;
  if (action) {
    if (action->kind == SolverAction::Stock) {
      m->deal(s);
    } else {
      int src = -1, dst = -1;
      for (int p = 0; p < m->columns; ++p) {
        if (m->col[p] == action->b) src = p;
        if (m->col[p] == action->a) dst = p;
      }
      if (src < 0) return "";
      if (dst < 0) {
        settle(*m, s);  // a full run to a foundation
      } else {
        m->apply(s, {static_cast<uint8_t>(src), static_cast<uint8_t>(dst),
                     static_cast<uint8_t>(action->c)});
      }
    }
  }
  std::string t;
  for (int p = 0; p < m->columns; ++p) t += columnText(s, p) + "\n";
  t += "stock " + std::to_string(s.stock) + " done " + std::to_string(s.done) + "\n";
  return t;
}

}  // namespace fast_spider
