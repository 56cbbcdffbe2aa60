// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_open.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <queue>

#include "engine/board.h"
#include "solver/position_key.h"

namespace {

constexpr int MAX_PILES = 24;  // tableau piles and cells
constexpr int MAX_LEN = 64;    // more than the cards of one deck
constexpr int SUITS = 4;
constexpr int ALL_PILES = MAX_PILES + SUITS;  // the foundations last, one a suit
constexpr int CARDS = 52;
constexpr int KING = 13;

// Tables of the longer best-first search of games with cells or spaces,
// before the general search has its turn.
constexpr uint64_t BEST_FIRST_STATES = 200000;
// The bounds are read every this many tables.
constexpr uint32_t CHECK_EVERY = 256;

int cardIndex(Card c) {
  return cardSuit(c) * 13 + cardRank(c) - 1;
}

uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// Random words for the keys: a card at a height of a tableau pile, a card in
// a cell.
struct KeyWords {
  uint64_t a[MAX_LEN][CARDS];
  uint64_t b[MAX_LEN][CARDS];
  uint64_t cellA[CARDS];
  uint64_t cellB[CARDS];
};

const KeyWords& keyWords() {
  static const KeyWords* words = [] {
    auto* w = new KeyWords;
    uint64_t s = 0x5eed0fca4d5ULL;
    auto next = [&s] { return mix(s += 0x9e3779b97f4a7c15ULL); };
    for (int h = 0; h < MAX_LEN; ++h)
      for (int c = 0; c < CARDS; ++c) {
        w->a[h][c] = next();
        w->b[h][c] = next();
      }
    for (int c = 0; c < CARDS; ++c) {
      w->cellA[c] = next();
      w->cellB[c] = next();
    }
    return w;
  }();
  return *words;
}

// Room an empty pile makes for a stack in transit toward a destination of a
// kind, as Board::freecell counts it.
enum Room : uint8_t { NO_ROOM, ROOM_ADDS, ROOM_DOUBLES };
enum DestKind { TO_TABLEAU, TO_CELL, TO_FOUNDATION, DEST_KINDS };

// What the model reads from the record's rule words.
struct Shape {
  int nt = 0;  // tableau piles: model piles 0 .. nt-1
  int nc = 0;  // cells: model piles nt .. nt+nc-1
  int board[MAX_PILES] = {};
  int foundations[SUITS] = {};  // the board's foundation piles
  int emptyRank = RANK_ANY;     // what an empty tableau pile takes: any, Kings, nothing
  int suitRule = SUIT_ANY;      // how a card's suit relates to the one it goes on
  bool limited = true;          // a stack moves only as far as the room allows
  bool foundationLimited = true;
  bool autoplay = true;  // the engine sends every card it can to the foundations
  bool returns = true;   // cards may be taken back from the foundations
  bool autoFrom[MAX_PILES] = {};
  Room tableauRoom[DEST_KINDS] = {};
  Room cellRoom[DEST_KINDS] = {};
  // Cards move one at a time, onto a tableau card or home: no cells, no
  // empty pile takes a card, no run moves as one.
  bool singleCards = false;
};

constexpr int32_t BUILD_BITS = 0x1FF000;  // suit, sequence and wrap

Room roomOf(const Tcell& pile, int32_t destRule) {
  const int32_t r = pile.rule, o = pile.outRule, s = pile.sameKindRule;
  if (pile.linkRule != 0 || !rulePlain(r) || !rulePlain(o) || !rulePlain(s)) return NO_ROOM;
  for (int32_t w : {r, o, s})
    if (ruleGroup(w) == GROUP_NOT_ALL_CARDS || ruleGroup(w) == GROUP_ALL_13) return NO_ROOM;
  const bool takesSequence =
      ((r & BUILD_BITS) == (destRule & BUILD_BITS) || (r & BUILD_BITS) == 0) &&
      ((s & BUILD_BITS) == (destRule & BUILD_BITS) || (s & BUILD_BITS) == 0);
  return takesSequence ? ROOM_DOUBLES : ROOM_ADDS;
}

// A word that reads nothing but, at most, its group: what leaves a pile.
bool bareOutRule(int32_t w) {
  return (w & ~(7 << RULE_GROUP_SHIFT)) == 0 &&
         (ruleGroup(w) == GROUP_SEQUENCES || ruleGroup(w) == GROUP_SINGLE);
}

// `anyTable`: also a table just after a card was taken back from a
// foundation, which the searches do not start from (automatic play waits
// for the next action there, and the model prunes the actions that would
// undo the taking as it goes); the tests read such tables.
bool readShape(const SolverTable& table, Shape& sh, bool anyTable = false) {
  const Board& b = table.board();
  const BGAMETYPE* g = b.gameType;
  // The model wins with every card home: a game won otherwise is not held.
  if (!g || g->pairCode != 0 || g->decks != 1 || b.finishMode != 0 || (b.extras & EXTRA_OTHER_WINS))
    return false;
  // The model counts ranks one apart: a deck that lacks ranks between others
  // (the 7 following the Ace) is not held.
  const int32_t ranks = g->rankMask & 0x1FFF;
  if (ranks == 0 || ((ranks + (ranks & -ranks)) & ranks) != 0) return false;
  if (!anyTable && table.playBackSuppressed()) return false;
  sh = Shape{};
  sh.autoplay = g->autoPlay != 0 && b.gameData->autoPlayOff == 0 && globalAutoplay != 0;
  int nf = 0;
  int32_t tableauRule = -1, tableauOut = 0, cellRule = -1, foundationRule = -1;
  bool seen[CARDS] = {};
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& p = b.cell(i);
    if (p.linkRule != 0 || p.sameKindRule != 0 || p.autoFill != 0 || p.startLock != 0 ||
        p.cover1 != 0 || p.cover2 != 0 || p.len > MAX_LEN)
      return false;
    for (int k = 0; k < p.len; ++k) {
      const Card c = p.card[k];
      if (p.hidden[k] || cardRank(c) < 1 || cardRank(c) > KING || seen[cardIndex(c)]) return false;
      seen[cardIndex(c)] = true;
    }
    if (p.kind != KIND_FOUNDATION) {
      if (p.autoFrom == AUTO_WHEN_SAFE) return false;
      if (sh.nt + sh.nc >= MAX_PILES) return false;
    }
    switch (p.kind) {
      case KIND_FOUNDATION:
        // Open foundations, or closed ones (rank "no": nothing leaves them),
        // alike; an open one's dealt base would stay, which the model does
        // not hold.
        if (nf == SUITS || p.fullSize < KING ||
            !(bareOutRule(p.outRule) || ruleRank(p.outRule) == RANK_NO) ||
            (nf > 0 && sh.returns != (ruleRank(p.outRule) != RANK_NO)) ||
            (p.dealCount > 0 && ruleRank(p.outRule) != RANK_NO))
          return false;
        sh.returns = ruleRank(p.outRule) != RANK_NO;
        if (foundationRule >= 0 && p.rule != foundationRule) return false;
        foundationRule = p.rule;
        for (int k = 0; k < p.len; ++k)
          if (cardRank(p.card[k]) != k + 1 || cardSuit(p.card[k]) != cardSuit(p.card[0]))
            return false;
        sh.foundations[nf++] = i;
        break;
      case KIND_TABLEAU:
        if (sh.nc > 0) return false;  // the tableau piles come before the cells
        if (tableauRule >= 0 && (p.rule != tableauRule || p.outRule != tableauOut)) return false;
        if (p.fullSize < CARDS) return false;
        tableauRule = p.rule;
        tableauOut = p.outRule;
        sh.autoFrom[sh.nt] = p.autoFrom != AUTO_NEVER;
        sh.board[sh.nt++] = i;
        break;
      case KIND_CELL:
        if (cellRule >= 0 && p.rule != cellRule) return false;
        if (!bareOutRule(p.outRule) || p.fullSize < 1 || p.len > 1) return false;
        cellRule = p.rule;
        sh.autoFrom[sh.nt + sh.nc] = p.autoFrom != AUTO_NEVER;
        sh.board[sh.nt + sh.nc++] = i;
        break;
      default:
        return false;
    }
  }
  if (nf != SUITS || sh.nt == 0) return false;
  const int32_t fr = foundationRule;
  if (ruleRank(fr) != RANK_A || ruleColor(fr) != 0 || ruleSuit(fr) != SUIT_SAME ||
      ruleSeq(fr) != SEQ_ASCENDING || ruleWrap(fr) || ruleKinds(fr) != 0 ||
      (ruleGroup(fr) != GROUP_SINGLE && ruleGroup(fr) != GROUP_SEQUENCES))
    return false;
  const int32_t tr = tableauRule;
  const int tRank = ruleRank(tr);
  if ((tRank != RANK_ANY && tRank != RANK_K && tRank != RANK_NO) || ruleColor(tr) != 0 ||
      ruleSuit(tr) > SUIT_ALTERNATING || ruleSeq(tr) != SEQ_DESCENDING || ruleWrap(tr) ||
      ruleKinds(tr) != 0 || (ruleGroup(tr) != GROUP_SINGLE && ruleGroup(tr) != GROUP_SEQUENCES))
    return false;
  if (tableauOut != 0 && tableauOut != (GROUP_SINGLE << RULE_GROUP_SHIFT)) return false;
  sh.emptyRank = tRank;
  sh.suitRule = ruleSuit(tr);
  sh.limited = ruleGroup(tr) == GROUP_SINGLE || tableauOut != 0;
  sh.foundationLimited = ruleGroup(fr) == GROUP_SINGLE || tableauOut != 0;
  if (sh.nc > 0) {
    const int32_t cr = cellRule;
    if (ruleRank(cr) != RANK_ANY || ruleColor(cr) != 0 || ruleSeq(cr) != SEQ_NO ||
        ruleKinds(cr) != 0)
      return false;
  }
  // Cards leave a foundation where its lift-out rule lets them.
  const Tcell& aTableau = b.cell(sh.board[0]);
  const int32_t destRules[DEST_KINDS] = {tr, cellRule >= 0 ? cellRule : 0, fr};
  for (int k = 0; k < DEST_KINDS; ++k) {
    sh.tableauRoom[k] = roomOf(aTableau, destRules[k]);
    sh.cellRoom[k] = sh.nc > 0 ? roomOf(b.cell(sh.board[sh.nt]), destRules[k]) : NO_ROOM;
  }
  sh.singleCards = sh.nc == 0 && sh.emptyRank == RANK_NO && sh.limited && sh.foundationLimited;
  for (int k = 0; k < DEST_KINDS; ++k)
    sh.singleCards = sh.singleCards && sh.tableauRoom[k] == NO_ROOM;
  return true;
}

// What a best-first search values: cards done, cards that do not build on
// the card below, cards on a lower card, empty cells and piles, and how deep
// the next card of each foundation lies.
// A taste with a weight for depth also values short lines.
struct Taste {
  int done, breaks, blockers, emptyCell, emptyPile, next, depth;
  // Cards lying above a lower card of their own suit, which cannot go home
  // before they move.
  int tangles = 0;
};
// Each wins deals the others are slow at.
constexpr Taste TASTES[] = {
    {10, 2, 0, 4, 8, 3, 1},     // short lines
    {30, 4, 8, 20, 40, 10, 0},  // spaces and the next cards
    {20, 0, 4, 20, 40, 10, 0},  // the same, caring less for order
    {60, 6, 4, 8, 16, 5, 0},    // done cards first
    {30, 10, 0, 20, 40, 0, 0},  // tidy piles
    {30, 4, 8, 20, 40, 0, 0},   // spaces, wherever the next cards are
};
// For games whose cards move one at a time with neither cells nor spaces:
// what matters there is how many cards lie above a lower card of their own
// suit, and short lines. Each wins deals the others do not.
constexpr Taste UNTANGLING_TASTES[] = {
    {30, 4, 0, 0, 0, 10, 0, 12},  // the next cards, tidy piles
    {20, 0, 0, 0, 0, 10, 1, 20},  // tangles and depth
    {10, 0, 0, 0, 0, 5, 1, 20},   // the same, caring less for what is done
    {20, 0, 0, 0, 0, 10, 2, 20},  // shorter lines
    {20, 0, 4, 0, 0, 10, 1, 20},  // cards on lower cards
};
// Short best-first searches, one taste each, this many tables in the first
// round and twice as many in the next.
constexpr uint64_t QUICK_STATES = 4000;
constexpr int QUICK_ROUNDS = 2;
// A won game replays itself, a record every four frames or so, and
// tablorum-cli play gives the last action 10000 frames to come to rest: a win
// of more records would not be seen to the end.
constexpr size_t MAX_REPLAYED_RECORDS = 2000;
// What a held-back action adds to the cost of the table it makes.
constexpr int HELD_BACK_COST = 1000;
// Then, in games without cells or spaces, the untangling searches taken a
// table each in turn, some of which may take cards back from the
// foundations, this many tables in all.
constexpr uint64_t TOGETHER_STATES = 2000000;
// Tables of the short depth-first search before them.
constexpr uint64_t SHORT_DEPTH_FIRST_STATES = 100000;
// The best-first searches keep the packed table of every this many levels.
constexpr int SNAPSHOT_EVERY = 8;
constexpr uint32_t SNAPSHOTS_A_PAGE = 4096;

struct Act {
  uint8_t src = 0, dst = 0, n = 0;
  // Rarely wanted: the upper part of a run split off to a cell or an empty
  // pile. The best-first search tries it last.
  bool heldBack = false;
  int16_t score = 0;  // order of trial in the depth-first search
};

// The table in the model: tableau piles, cells, and a foundation a suit, each
// an array of cards; every elementary shift is logged so that it can be taken
// back.
class Model {
 public:
  explicit Model(const Shape& sh) : sh_(sh), words_(keyWords()) {
    returns_ = sh_.returns;
    for (int c = 0; c < CARDS; ++c)
      for (int z = 0; z < CARDS; ++z)
        if (builds(makeCard(z % 13 + 1, z / 13), makeCard(c % 13 + 1, c / 13)))
          targets_[c] |= 1ULL << z;
  }

  void load(const SolverTable& table) {
    const Board& b = table.board();
    std::memset(len_, 0, sizeof len_);
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
      const Tcell& c = b.cell(sh_.board[p]);
      len_[p] = static_cast<uint8_t>(c.len);
      std::memcpy(card_[p], c.card, static_cast<size_t>(c.len));
    }
    for (int f : sh_.foundations) {
      const Tcell& c = b.cell(f);
      if (c.len == 0) continue;
      const int s = SUIT_BASE + cardSuit(c.card[0]);
      len_[s] = static_cast<uint8_t>(c.len);
      std::memcpy(card_[s], c.card, static_cast<size_t>(c.len));
    }
    rehash();
    log_.clear();
    chain_ = 0;
  }

  // Packed form for the best-first search: the lengths of the tableau piles
  // and cells, the foundations' sizes, then their cards in order.
  int packedSize() const { return 8 + sh_.nt + sh_.nc + SUITS + CARDS; }
  void pack(uint8_t* out) const {
    std::memcpy(out, &chain_, 8);
    int o = 8;
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) out[o++] = len_[p];
    for (int s = 0; s < SUITS; ++s) out[o++] = len_[SUIT_BASE + s];
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
      std::memcpy(out + o, card_[p], len_[p]);
      o += len_[p];
    }
    std::memset(out + o, 0, static_cast<size_t>(packedSize() - o));
  }
  void unpack(const uint8_t* in) {
    std::memcpy(&chain_, in, 8);
    int o = 8;
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) len_[p] = in[o++];
    for (int s = 0; s < SUITS; ++s) {
      len_[SUIT_BASE + s] = in[o++];
      for (int r = 0; r < len_[SUIT_BASE + s]; ++r) card_[SUIT_BASE + s][r] = makeCard(r + 1, s);
    }
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
      std::memcpy(card_[p], in + o, len_[p]);
      o += len_[p];
    }
    rehash();
    log_.clear();
  }

  // As the engine judges it: every card on the foundations.
  bool won() const {
    for (int p = 0; p < sh_.nt + sh_.nc; ++p)
      if (len_[p] != 0) return false;
    return true;
  }

  // The key of the table; with `withChain`, also of the cards just taken
  // from the foundations, which steer what may follow.
  fast_open::Key key(bool withChain = true) const {
    fast_open::Key k;
    for (int p = 0; p < sh_.nt; ++p) {
      k.a += mix(ha_[p]);
      k.b += mix(hb_[p] ^ 0x7f4a7c159e3779b9ULL);
    }
    for (int p = sh_.nt; p < sh_.nt + sh_.nc; ++p)
      if (len_[p]) {
        k.a += words_.cellA[cardIndex(card_[p][0])];
        k.b += words_.cellB[cardIndex(card_[p][0])];
      }
    if (chain_ && withChain) {
      k.a ^= mix(chain_ ^ 0x243f6a8885a308d3ULL);
      k.b += mix(chain_);
    }
    return k;
  }

  struct Mark {
    size_t log;
    uint64_t chain;
  };
  Mark mark() const { return {log_.size(), chain_}; }
  void undoTo(const Mark& m) {
    chain_ = m.chain;
    while (log_.size() > m.log) {
      const Step st = log_.back();
      log_.pop_back();
      shift(st.dst, st.src, st.n);
    }
  }

  // Carries out a player's action and what the engine sets going after it.
  void apply(const Act& a) {
    record(a.src, a.dst, a.n);
    const bool fromFoundation = a.src >= SUIT_BASE && a.dst < SUIT_BASE;
    // A card just taken from a foundation stays where it was put until the
    // next action; without automatic play only the safe cards go.
    if (sh_.autoplay) {
      if (fromFoundation) {
        chain_ |= 1ULL << cardIndex(top(a.dst));
      } else {
        chain_ = 0;
        settleAll();
      }
    } else {
      settleSafe();
    }
  }

  // The player's actions from this table. One empty cell and one empty
  // tableau pile stand for the others; a card is not moved from a cell to a
  // cell, nor a whole pile to an empty pile: such moves change no key.
  void actions(std::vector<Act>& out) const;

  // Lower is better: the search's guess, by a taste, at what is left to do.
  int cost(const Taste& t) const;

  // Whether the table holds a set of cards none of which can ever be the
  // first of the set to leave its place: such cards never go home, and the
  // table is lost. Only for games whose cards move one at a time onto a card
  // a rank above, with no cells and no empty pile taking a card.
  bool locked() const;

  // Whether cards may be taken from the foundations: a search for a win
  // may leave them out, a proof may not.
  void allowReturns(bool on) { returns_ = on && sh_.returns; }

  int len(int p) const { return len_[p]; }
  Card top(int p) const { return card_[p][len_[p] - 1]; }
  static constexpr int SUIT_BASE = MAX_PILES;
  // The `i`th shift logged since the table was loaded.
  Act step(size_t i) const {
    Act a;
    a.src = log_[i].src;
    a.dst = log_[i].dst;
    a.n = log_[i].n;
    return a;
  }

 private:
  struct Step {
    uint8_t src, dst, n;
  };

  void record(int src, int dst, int n) {
    shift(src, dst, n);
    log_.push_back({static_cast<uint8_t>(src), static_cast<uint8_t>(dst), static_cast<uint8_t>(n)});
  }

  void shift(int src, int dst, int n) {
    const int from = len_[src] - n;
    for (int i = 0; i < n; ++i) {
      const Card c = card_[src][from + i];
      if (src < sh_.nt) {
        ha_[src] -= words_.a[from + i][cardIndex(c)];
        hb_[src] -= words_.b[from + i][cardIndex(c)];
      }
      const int h = len_[dst] + i;
      card_[dst][h] = c;
      if (dst < sh_.nt) {
        ha_[dst] += words_.a[h][cardIndex(c)];
        hb_[dst] += words_.b[h][cardIndex(c)];
      }
    }
    len_[src] = static_cast<uint8_t>(from);
    len_[dst] = static_cast<uint8_t>(len_[dst] + n);
  }

  void rehash() {
    for (int p = 0; p < sh_.nt; ++p) {
      ha_[p] = hb_[p] = 0;
      for (int h = 0; h < len_[p]; ++h) {
        ha_[p] += words_.a[h][cardIndex(card_[p][h])];
        hb_[p] += words_.b[h][cardIndex(card_[p][h])];
      }
    }
  }

  bool builds(Card lower, Card upper) const {
    if (cardRank(upper) != cardRank(lower) - 1) return false;
    switch (sh_.suitRule) {
      case SUIT_SAME:
        return cardSuit(lower) == cardSuit(upper);
      case SUIT_DIFFERENT:
        return cardSuit(lower) != cardSuit(upper);
      case SUIT_SAME_COLOR:
        return cardBlack(lower) == cardBlack(upper);
      case SUIT_ALTERNATING:
        return cardBlack(lower) != cardBlack(upper);
      default:
        return true;
    }
  }

  bool needed(Card c) const { return cardRank(c) == len_[SUIT_BASE + cardSuit(c)] + 1; }

  // Board::freecell for a destination of `kind`, the pile `dst` not counted.
  int room(DestKind kind, int dst) const {
    int f = 1, e = 0;
    for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
      if (p == dst || len_[p] != 0) continue;
      const Room r = p < sh_.nt ? sh_.tableauRoom[kind] : sh_.cellRoom[kind];
      if (r == ROOM_ADDS) ++f;
      if (r == ROOM_DOUBLES) ++e;
    }
    return f << std::min(e, 20);
  }

  // The run of cards going up in one suit on top of tableau pile p that
  // may go to its foundation as a unit: its length, or 0.
  int runHome(int p) const {
    const int L = len_[p];
    if (L == 0) return 0;
    int i = L - 1;
    while (i > 0 && card_[p][i] == card_[p][i - 1] + 1) --i;
    const Card low = card_[p][i];
    const int want = len_[SUIT_BASE + cardSuit(low)] + 1;
    const int l = i + (want - cardRank(low));
    if (l < i || l >= L) return 0;
    const int n = L - l;
    if (n >= 2 && sh_.foundationLimited && n > room(TO_FOUNDATION, -1)) return 0;
    return n;
  }

  // Automatic play as the engine plays it: every card that may go to its
  // foundation goes, until none may. Which goes first changes nothing: a
  // card's going only makes room for others.
  void settleAll() {
    for (bool moved = true; moved;) {
      moved = false;
      for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
        if (!sh_.autoFrom[p] || len_[p] == 0) continue;
        const int n = p < sh_.nt ? runHome(p) : (needed(top(p)) ? 1 : 0);
        if (n == 0) continue;
        record(p, SUIT_BASE + cardSuit(card_[p][len_[p] - n]), n);
        moved = true;
      }
    }
  }

  // Only the cards whose going can never hurt: every card of a lower rank is
  // on the foundations, so no card that could ever be placed on this one is
  // anywhere else (a card of a lower rank that is taken back joins it).
  void settleSafe() {
    for (bool moved = true; moved;) {
      moved = false;
      int low = KING;
      for (int s = 0; s < SUITS; ++s) low = std::min(low, static_cast<int>(len_[SUIT_BASE + s]));
      for (int p = 0; p < sh_.nt + sh_.nc; ++p) {
        if (len_[p] == 0) continue;
        const Card c = top(p);
        if (!needed(c) || cardRank(c) > low + 1) continue;
        record(p, SUIT_BASE + cardSuit(c), 1);
        moved = true;
        break;
      }
    }
  }

  const Shape& sh_;
  const KeyWords& words_;
  Card card_[ALL_PILES][MAX_LEN] = {};
  uint8_t len_[ALL_PILES] = {};
  uint64_t ha_[MAX_PILES] = {}, hb_[MAX_PILES] = {};
  std::vector<Step> log_;
  bool returns_ = true;
  uint64_t targets_[CARDS] = {};  // the cards each card builds on
  // With automatic play: the cards taken from the foundations since the last
  // action that set it going (which then stays away until the next action).
  uint64_t chain_ = 0;
};

// Each card of the set S (at first every tableau card) needs, to leave its
// place, either to go home, for which every lower card of its suit must be
// home, or to go onto a card Z a rank above that it builds on, which must be
// uncovered while the card is still in place. A card stays in S while every
// such way waits for some card of S to leave first: a card of S above it, a
// lower card of its suit in S or below it (which cannot leave before it
// does), and, for each Z, Z lying below it or under a card of S. A card on a
// foundation may be taken back, so a Z there is always open. Cards leave S
// until none may; then the first card of S to leave its place would need an
// earlier one: none ever leaves, and none goes home.
//
// The cards of S on a pile are always its lowest ones (a card leaves only
// once none of S lies above it), so S is kept as a count a pile, and only the
// highest card of S on each pile may leave: it does when no lower card of its
// suit is in S (those below it are), or a card it builds on is home, out of
// S, or the highest card of S on another pile (T: nothing of S above it).
bool Model::locked() const {
  if (!sh_.singleCards) return false;
  uint64_t S = 0, T = 0;
  int left[MAX_PILES];
  for (int p = 0; p < sh_.nt; ++p) {
    left[p] = len_[p];
    for (int h = 0; h < len_[p]; ++h) S |= 1ULL << cardIndex(card_[p][h]);
    if (left[p]) T |= 1ULL << cardIndex(card_[p][left[p] - 1]);
  }
  for (bool changed = true; changed && S;) {
    changed = false;
    for (int p = 0; p < sh_.nt; ++p) {
      while (left[p] > 0) {
        const int c = cardIndex(card_[p][left[p] - 1]);
        const int rank = c % 13 + 1;
        const uint64_t lower = ((1ULL << (rank - 1)) - 1) << (c - rank + 1);
        if ((lower & S) != 0 && (targets_[c] & ~(S & ~T)) == 0) break;
        S &= ~(1ULL << c);
        T &= ~(1ULL << c);
        if (--left[p] > 0) T |= 1ULL << cardIndex(card_[p][left[p] - 1]);
        changed = true;
      }
    }
  }
  return S != 0;
}

void Model::actions(std::vector<Act>& out) const {
  const int nt = sh_.nt, nc = sh_.nc;
  int emptyTableau = -1, emptyCell = -1;
  for (int p = 0; p < nt && emptyTableau < 0; ++p)
    if (len_[p] == 0) emptyTableau = p;
  for (int p = nt; p < nt + nc && emptyCell < 0; ++p)
    if (len_[p] == 0) emptyCell = p;
  // After cards were taken from the foundations, only an action that
  // covers one of them (or takes more) makes a table the others do not: any
  // other lets them all go back, as if they had never been taken.
  auto add = [&](int src, int dst, int n, int score) {
    if (chain_ && src < SUIT_BASE &&
        !(dst < nt && len_[dst] > 0 && ((chain_ >> cardIndex(top(dst))) & 1)))
      return;
    Act a;
    a.src = static_cast<uint8_t>(src);
    a.dst = static_cast<uint8_t>(dst);
    a.n = static_cast<uint8_t>(n);
    a.score = static_cast<int16_t>(score);
    a.heldBack = src < nt && dst < SUIT_BASE && (dst >= nt || len_[dst] == 0) && len_[src] > n &&
                 builds(card_[src][len_[src] - n - 1], card_[src][len_[src] - n]);
    out.push_back(a);
  };
  const bool emptyTakes = sh_.emptyRank != RANK_NO && emptyTableau >= 0;
  // The tableau piles by the rank of their top card.
  uint32_t onRank[KING + 2] = {};
  for (int q = 0; q < nt; ++q)
    if (len_[q] > 0) onRank[cardRank(top(q))] |= 1u << q;
  auto emptyTakesCard = [&](Card c) {
    return emptyTakes && (sh_.emptyRank == RANK_ANY || cardRank(c) == KING);
  };
  // Score of uncovering what lies under index `below` of pile p.
  auto reveal = [&](int p, int below) {
    if (below < 0) return 3;  // a pile emptied
    const Card c = card_[p][below];
    int s = needed(c) ? 8 : 0;
    if (below >= 1 && builds(card_[p][below - 1], c)) s -= 2;  // a run broken
    return s;
  };
  for (int p = 0; p < nt; ++p) {
    const int L = len_[p];
    if (L == 0) continue;
    int k = 1;
    while (k < L && builds(card_[p][L - k - 1], card_[p][L - k])) ++k;
    // To the foundation.
    const int home = runHome(p);
    if (home > 0)
      add(p, SUIT_BASE + cardSuit(card_[p][L - home]), home, 20 + reveal(p, L - home - 1));
    // Onto another tableau pile: one whose top is a rank above a card of the run.
    for (int n = 1; n <= k; ++n) {
      const Card c = card_[p][L - n];
      if (cardRank(c) >= KING) break;
      for (uint32_t m = onRank[cardRank(c) + 1] & ~(1u << p); m; m &= m - 1) {
        const int q = __builtin_ctz(m);
        if (!builds(top(q), c)) continue;
        if (sh_.limited && n >= 2 && n > room(TO_TABLEAU, q)) continue;
        add(p, q, n, 5 + reveal(p, L - n - 1) + (n == L ? 2 : 0));
      }
    }
    // Into an empty tableau pile.
    if (emptyTakes) {
      for (int n = 1; n <= k && n < L; ++n) {
        if (!emptyTakesCard(card_[p][L - n])) continue;
        if (sh_.limited && n >= 2 && n > room(TO_TABLEAU, emptyTableau)) break;
        add(p, emptyTableau, n, -2 + reveal(p, L - n - 1));
      }
    }
    // Into a cell.
    if (emptyCell >= 0) add(p, emptyCell, 1, -4 + reveal(p, L - 2));
  }
  for (int p = nt; p < nt + nc; ++p) {
    if (len_[p] == 0) continue;
    const Card c = card_[p][0];
    if (needed(c)) add(p, SUIT_BASE + cardSuit(c), 1, 20);
    for (uint32_t m = cardRank(c) < KING ? onRank[cardRank(c) + 1] : 0; m; m &= m - 1)
      if (builds(top(__builtin_ctz(m)), c)) add(p, __builtin_ctz(m), 1, 6);
    if (emptyTakesCard(c)) add(p, emptyTableau, 1, 1);
  }
  if (!returns_) return;
  int low = KING;
  for (int s = 0; s < SUITS; ++s) low = std::min(low, static_cast<int>(len_[SUIT_BASE + s]));
  for (int s = 0; s < SUITS; ++s) {
    const int f = SUIT_BASE + s;
    if (len_[f] == 0) continue;
    const Card c = top(f);
    // Without automatic play a card that would be safe goes straight back.
    if (!sh_.autoplay) {
      int lowAfter = low;
      if (len_[f] - 1 < lowAfter) lowAfter = len_[f] - 1;
      if (cardRank(c) <= lowAfter + 1) continue;
    }
    for (uint32_t m = cardRank(c) < KING ? onRank[cardRank(c) + 1] : 0; m; m &= m - 1)
      if (builds(top(__builtin_ctz(m)), c)) add(f, __builtin_ctz(m), 1, -10);
    if (emptyTakesCard(c)) add(f, emptyTableau, 1, -12);
    if (emptyCell >= 0) add(f, emptyCell, 1, -14);
  }
}

int Model::cost(const Taste& t) const {
  int done = 0, breaks = 0, blockers = 0, emptyCells = 0, emptyPiles = 0, next = 0;
  for (int s = 0; s < SUITS; ++s) done += len_[SUIT_BASE + s];
  int tangles = 0;
  for (int p = 0; p < sh_.nt; ++p) {
    const int L = len_[p];
    if (L == 0 && sh_.emptyRank != RANK_NO) ++emptyPiles;
    int lowest[SUITS] = {KING + 1, KING + 1, KING + 1, KING + 1};
    for (int i = 0; i < L; ++i) {
      const Card x = card_[p][i];
      if (cardRank(x) > lowest[cardSuit(x)])
        ++tangles;
      else
        lowest[cardSuit(x)] = cardRank(x);
      if (needed(x)) next += L - 1 - i;  // how deep the next card of its suit lies
      if (i == 0) continue;
      const Card under = card_[p][i - 1];
      if (!builds(under, x)) ++breaks;
      if (cardRank(under) < cardRank(x)) ++blockers;
    }
  }
  for (int p = sh_.nt; p < sh_.nt + sh_.nc; ++p) emptyCells += len_[p] ? 0 : 1;
  return -(done * t.done - breaks * t.breaks - blockers * t.blockers + emptyCells * t.emptyCell +
           emptyPiles * t.emptyPile - next * t.next - tangles * t.tangles);
}

// Turns a path of model actions into the player's actions, played on the
// table to find the piles they name; the table is left as it stood.
bool convert(SolverTable& table, const Shape& sh, const std::vector<Act>& path,
             std::vector<SolverAction>& line) {
  Board& b = table.board();
  const TableMark start = table.mark();
  std::vector<uint8_t> faces(table.faceBytes());
  table.saveFaces(faces.data());
  line.clear();
  auto foundationOf = [&](int suit, bool allowEmpty) {
    for (int f : sh.foundations)
      if (b.cell(f).len > 0 && cardSuit(b.cell(f).card[0]) == suit) return f;
    if (allowEmpty)
      for (int f : sh.foundations)
        if (b.cell(f).len == 0) return f;
    return -1;
  };
  bool ok = true;
  for (const Act& a : path) {
    int src, dst;
    if (a.src >= Model::SUIT_BASE)
      src = foundationOf(a.src - Model::SUIT_BASE, false);
    else
      src = sh.board[a.src];
    if (a.dst >= Model::SUIT_BASE)
      dst = foundationOf(a.dst - Model::SUIT_BASE, true);
    else
      dst = sh.board[a.dst];
    if (src < 0 || dst < 0 || b.cell(src).len < a.n) {
      ok = false;
      break;
    }
    SolverAction act;
    act.kind = SolverAction::Move;
    act.a = static_cast<int16_t>(dst);
    act.b = static_cast<int16_t>(src);
    act.c = static_cast<int16_t>(b.cell(src).len - a.n);
    if (table.apply(act) != SolverTable::Played::Done) {
      ok = false;
      break;
    }
    line.push_back(act);
  }
  ok = ok && table.won();
  table.undoTo(start, faces.data());
  return ok;
}

class OpenSearch {
 public:
  OpenSearch(SolverTable& table, const Shape& sh, const SolveLimits& limits)
      : table_(table),
        sh_(sh),
        model_(sh),
        watch_(limits),
        // Where the general search may win what this one leaves, it keeps
        // half the tables for it.
        maxStates_(sh.nc > 0 || sh.emptyRank != RANK_NO ? limits.maxStates / 2 : limits.maxStates) {
  }

  FastAnswer run() {
    FastAnswer answer;
    answer.held = true;
    std::vector<Act> path;
    Outcome o = Outcome::Open;
    model_.load(table_);
    if (model_.won())
      o = Outcome::Won;
    else if (model_.locked())
      o = Outcome::Lost;
    auto bestFirstFrom = [&](const Taste& taste, uint64_t budget, bool returns) {
      returns_ = returns;
      path.clear();
      return bestFirst(taste, budget, path);
    };
    auto depthFirstFrom = [&](bool returns, uint64_t budget = UINT64_MAX) {
      model_.load(table_);
      model_.allowReturns(returns);
      path.clear();
      return depthFirst(path, budget);
    };
    // Short searches, one taste each, without taking cards back from the
    // foundations: they win most deals in far smaller spaces. A space without
    // returns run out of proves nothing.
    uint64_t budget = QUICK_STATES;
    for (int round = 0; round < QUICK_ROUNDS && o == Outcome::Open; ++round, budget *= 2)
      for (const Taste& taste : TASTES) {
        o = bestFirstFrom(taste, budget, false);
        if (o == Outcome::Lost) o = Outcome::Open;
        if (o != Outcome::Open) break;
      }
    if (sh_.nc > 0 || sh_.emptyRank != RANK_NO) {
      // Cells and spaces make a space far too large to exhaust: a longer
      // search with the first taste, then the general search has its turn.
      if (o == Outcome::Open) o = bestFirstFrom(TASTES[0], BEST_FIRST_STATES, false);
      if (o != Outcome::Won) o = Outcome::Stopped;
    }
    // A short depth-first search without returns: its order of trial wins
    // some deals every best-first taste is slow at.
    if (o == Outcome::Open) {
      o = depthFirstFrom(false, SHORT_DEPTH_FIRST_STATES);
      if (o == Outcome::Lost) o = Outcome::Open;
    }
    // Then the untangling searches and the first general taste, taken a
    // table each in turn, so that each wins what it would win alone at a few
    // times the cost and no table is spent twice on restarts. Some may take
    // cards back, which some wins need; one of those that runs out of tables
    // proves the deal lost (one without returns proves nothing).
    if (o == Outcome::Open) {
      const Taste* u = UNTANGLING_TASTES;
      path.clear();
      o = bestFirstTogether({{&u[0], false},
                             {&u[1], false},
                             {&u[2], false},
                             {&u[2], true},
                             {&u[3], true},
                             {&u[4], true},
                             {&TASTES[0], true}},
                            TOGETHER_STATES, path);
    }
    if (o == Outcome::Open) {
      o = depthFirstFrom(false);
      if (o == Outcome::Lost) o = Outcome::Open;
    }
    // Every action from every table: a space run out of holds no win.
    if (o == Outcome::Open) o = depthFirstFrom(true);
    answer.result.states = states_;
    if (o == Outcome::Won && recordsOf(path) <= MAX_REPLAYED_RECORDS) {
      const std::vector<Act> steps = playerSteps(path);
      auto quick = [&](std::vector<SolverAction>& line) { return quickLine(steps, line); };
      auto slow = [&](std::vector<SolverAction>& line) {
        return convert(table_, sh_, steps, line);
      };
      if (!acceptLine(table_, answer.result, quick)) acceptLine(table_, answer.result, slow);
    } else if (o == Outcome::Lost) {
      answer.result.outcome = SolveOutcome::Unsolved;
    }
    answer.result.seconds = watch_.seconds();
    return answer;
  }

 private:
  enum class Outcome { Won, Lost, Stopped, Open };

  bool stop() { return watch_.overEvery(CHECK_EVERY); }

  // The records the table's log holds at the end of the path.
  size_t recordsOf(const std::vector<Act>& path) {
    model_.load(table_);
    for (const Act& a : path) model_.apply(a);
    return static_cast<size_t>(table_.mark().logPos) + model_.mark().log;
  }

  // The player's steps of a path: where the engine plays nothing by itself,
  // the cards the model sent to the foundations are moved there by hand.
  std::vector<Act> playerSteps(const std::vector<Act>& path) {
    if (sh_.autoplay) return path;
    std::vector<Act> out;
    model_.load(table_);
    for (const Act& a : path) {
      const size_t before = model_.mark().log;
      model_.apply(a);
      out.push_back(a);
      for (size_t i = before + 1; i < model_.mark().log; ++i) out.push_back(model_.step(i));
    }
    return out;
  }

  // The line read off the model alone, where it names no foundation (whose
  // piles the engine's automatic play chooses).
  bool quickLine(const std::vector<Act>& path, std::vector<SolverAction>& line) {
    line.clear();
    model_.load(table_);
    for (const Act& a : path) {
      if (a.src >= Model::SUIT_BASE || a.dst >= Model::SUIT_BASE) return false;
      SolverAction act;
      act.kind = SolverAction::Move;
      act.a = static_cast<int16_t>(sh_.board[a.dst]);
      act.b = static_cast<int16_t>(sh_.board[a.src]);
      act.c = static_cast<int16_t>(model_.len(a.src) - a.n);
      line.push_back(act);
      model_.apply(a);
    }
    return true;
  }

  static PositionKey asKey(const fast_open::Key& k) { return {k.a, k.b}; }

  // One best-first search on stored tables, one taste, with or without
  // cards taken back from the foundations. A node keeps its parent and the
  // action from it; every SNAPSHOT_EVERY-th level keeps its packed table
  // too, and a table between is played again from its nearest ancestor
  // that has one: a few applies an expansion for a fraction of the memory.
  struct Frontier {
    struct Node {
      int32_t parent;
      uint32_t snapshot;  // its packed table in `store`, NO_SNAPSHOT if none
      Act act;
      uint16_t depth;
    };
    static constexpr uint32_t NO_SNAPSHOT = UINT32_MAX;
    const Taste* taste = nullptr;
    bool returns = false;
    // In blocks, not one array each: no copy held beside them as they grow.
    std::vector<std::unique_ptr<uint8_t[]>> pages;  // SNAPSHOTS_A_PAGE tables each
    uint32_t snapshots = 0;
    std::deque<Node> nodes;
    // Cost (offset to be unsigned) in the high half, then the newest first
    // (the node's index, inverted, in the low half): among equals the search
    // keeps going down a line.
    std::priority_queue<uint64_t, std::deque<uint64_t>, std::greater<uint64_t>> open;
    KeySet seen;
    bool incomplete = false;  // a line too deep to store was left out
  };

  void addNode(Frontier& f, int32_t parent, const Act& act, int depth) {
    const int P = model_.packedSize();
    uint32_t snapshot = Frontier::NO_SNAPSHOT;
    if (depth % SNAPSHOT_EVERY == 0) {
      snapshot = f.snapshots++;
      if (snapshot % SNAPSHOTS_A_PAGE == 0)
        f.pages.emplace_back(new uint8_t[static_cast<size_t>(P) * SNAPSHOTS_A_PAGE]);
      model_.pack(snapshotAt(f, snapshot));
    }
    f.nodes.push_back({parent, snapshot, act, static_cast<uint16_t>(depth)});
    const int64_t cost =
        model_.cost(*f.taste) + f.taste->depth * depth + (act.heldBack ? HELD_BACK_COST : 0);
    const uint64_t high =
        static_cast<uint64_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX) - int64_t{INT32_MIN});
    f.open.push(high << 32 | (UINT32_MAX - static_cast<uint32_t>(f.nodes.size() - 1)));
  }

  uint8_t* snapshotAt(Frontier& f, uint32_t snapshot) const {
    return f.pages[snapshot / SNAPSHOTS_A_PAGE].get() +
           static_cast<size_t>(model_.packedSize()) * (snapshot % SNAPSHOTS_A_PAGE);
  }

  // Brings the model to a node's table.
  void restore(Frontier& f, int32_t at, std::vector<Act>& replay) {
    replay.clear();
    int32_t n = at;
    while (f.nodes[static_cast<size_t>(n)].snapshot == Frontier::NO_SNAPSHOT) {
      replay.push_back(f.nodes[static_cast<size_t>(n)].act);
      n = f.nodes[static_cast<size_t>(n)].parent;
    }
    model_.unpack(snapshotAt(f, f.nodes[static_cast<size_t>(n)].snapshot));
    for (size_t i = replay.size(); i-- > 0;) model_.apply(replay[i]);
  }

  // Starts a search from the table.
  void seed(Frontier& f) {
    model_.load(table_);
    f.seen.insert(asKey(model_.key()));
    ++states_;
    addNode(f, -1, Act{}, 0);
  }

  enum class Step { Going, Won, Done, Full };
  // Takes the best table off the search's list and adds the tables its
  // actions make: Won (the path filled in), Done when the list is empty,
  // Full when the tables reach `cap`.
  Step expand(Frontier& f, uint64_t cap, std::vector<Act>& acts, std::vector<Act>& path) {
    int32_t at = 0;
    // A locked table is lost: nothing to look at beyond it. It is tested
    // here rather than where it is reached, as most tables reached are
    // never taken off the list.
    do {
      if (f.open.empty()) return Step::Done;
      at = static_cast<int32_t>(UINT32_MAX - static_cast<uint32_t>(f.open.top()));
      f.open.pop();
      restore(f, at, replay_);
    } while (model_.locked());
    model_.allowReturns(f.returns);
    acts.clear();
    model_.actions(acts);
    const int depth = f.nodes[static_cast<size_t>(at)].depth + 1;
    for (const Act& a : acts) {
      const Model::Mark m = model_.mark();
      model_.apply(a);
      if (model_.won()) {
        path.push_back(a);
        for (int32_t n = at; n > 0; n = f.nodes[static_cast<size_t>(n)].parent)
          path.push_back(f.nodes[static_cast<size_t>(n)].act);
        std::reverse(path.begin(), path.end());
        return Step::Won;
      }
      if (f.seen.insert(asKey(model_.key()))) {
        ++states_;
        if (states_ >= cap) return Step::Full;
        if (depth < 65535)
          addNode(f, at, a, depth);
        else
          f.incomplete = true;
      }
      model_.undoTo(m);
    }
    return f.open.empty() ? Step::Done : Step::Going;
  }

  // Best-first searches, one a taste and flag, taken a table each in turn
  // until one wins, the tables reach `budget`, or every search has run out.
  // One that may take cards back and runs out proves the deal lost.
  struct Run {
    const Taste* taste;
    bool returns;
  };

  Outcome bestFirstTogether(const std::vector<Run>& specs, uint64_t budget,
                            std::vector<Act>& path) {
    const uint64_t cap = std::min<uint64_t>(maxStates_, states_ + budget);
    std::vector<Frontier> runs(specs.size());
    for (size_t i = 0; i < specs.size(); ++i) {
      runs[i].taste = specs[i].taste;
      runs[i].returns = specs[i].returns;
      seed(runs[i]);
      if (states_ >= cap) return states_ >= maxStates_ ? Outcome::Stopped : Outcome::Open;
    }
    std::vector<Act> acts;
    uint32_t sinceRoom = 0;
    for (size_t live = runs.size(); live > 0;) {
      live = 0;
      for (Frontier& f : runs) {
        if (f.open.empty()) continue;
        if (stop() || (++sinceRoom % 1024 == 0 && bytesHeld(runs) > SEARCH_BYTES))
          return Outcome::Stopped;
        switch (expand(f, cap, acts, path)) {
          case Step::Won:
            return Outcome::Won;
          case Step::Full:
            return states_ >= maxStates_ ? Outcome::Stopped : Outcome::Open;
          case Step::Done:
            if (f.returns && !f.incomplete) return Outcome::Lost;
            break;
          case Step::Going:
            ++live;
            break;
        }
      }
    }
    return Outcome::Open;
  }

  // The memory of the best-first searches under way.
  size_t bytesHeld(const std::vector<Frontier>& runs) const {
    RoomCount room;
    const size_t page = static_cast<size_t>(model_.packedSize()) * SNAPSHOTS_A_PAGE;
    for (const Frontier& f : runs)
      room.bytes(f.nodes.size() * sizeof(Frontier::Node))
          .bytes(f.open.size() * sizeof(uint64_t))
          .bytes(f.pages.size() * page)
          .add(f.seen);
    return room.total();
  }

  // Best-first on stored tables: finds short wins soonest.
  Outcome bestFirst(const Taste& taste, uint64_t budget, std::vector<Act>& path) {
    return bestFirstTogether({{&taste, returns_}}, budget, path);
  }

  // Depth-first on keys alone: every action from every table, so a space it
  // runs out of holds no win.
  Outcome depthFirst(std::vector<Act>& path, uint64_t budget = UINT64_MAX) {
    const uint64_t cap = budget == UINT64_MAX ? maxStates_ : std::min(maxStates_, states_ + budget);
    struct Frame {
      uint32_t begin, end, next;
      Model::Mark mark;
    };
    KeySet seen;
    std::vector<Act> acts;
    std::vector<Frame> stack;
    seen.insert(asKey(model_.key()));
    ++states_;
    auto open = [&](const Model::Mark& mark) {
      Frame f;
      f.begin = static_cast<uint32_t>(acts.size());
      model_.actions(acts);
      f.end = static_cast<uint32_t>(acts.size());
      f.next = f.begin;
      f.mark = mark;
      std::sort(acts.begin() + f.begin, acts.end(),
                [](const Act& x, const Act& y) { return x.score > y.score; });
      stack.push_back(f);
    };
    open(model_.mark());
    while (!stack.empty()) {
      if (stop()) return Outcome::Stopped;
      Frame& f = stack.back();
      if (f.next == f.end) {
        model_.undoTo(f.mark);
        acts.resize(f.begin);
        stack.pop_back();
        continue;
      }
      const Act a = acts[f.next++];
      const Model::Mark m = model_.mark();
      model_.apply(a);
      if (model_.won()) {
        for (const Frame& g : stack) path.push_back(acts[g.next - 1]);
        return Outcome::Won;
      }
      if (!seen.insert(asKey(model_.key()))) {
        model_.undoTo(m);
        continue;
      }
      if (++states_ >= cap) return states_ >= maxStates_ ? Outcome::Stopped : Outcome::Open;
      if (model_.locked()) {
        model_.undoTo(m);
        continue;
      }
      open(m);
    }
    return Outcome::Lost;
  }

  SolverTable& table_;
  const Shape& sh_;
  Model model_;
  Stopwatch watch_;
  uint64_t maxStates_;
  uint64_t states_ = 0;
  bool returns_ = false;
  std::vector<Act> replay_;
};

// The model's action for a drop on the board, if it lists one.
bool findAct(const SolverTable& table, const Shape& sh, const Model& m, const fast_open::Drop& d,
             Act& out);

int boardPileOf(const SolverTable& table, const Shape& sh, int modelPile) {
  const Board& b = table.board();
  if (modelPile < Model::SUIT_BASE) return sh.board[modelPile];
  const int suit = modelPile - Model::SUIT_BASE;
  for (int f : sh.foundations)
    if (b.cell(f).len > 0 && cardSuit(b.cell(f).card[0]) == suit) return f;
  for (int f : sh.foundations)
    if (b.cell(f).len == 0) return f;
  return -1;
}

fast_open::Drop dropOf(const SolverTable& table, const Shape& sh, const Act& a) {
  fast_open::Drop d;
  d.src = boardPileOf(table, sh, a.src);
  d.dst = boardPileOf(table, sh, a.dst);
  d.from = table.board().cell(d.src).len - a.n;
  return d;
}

bool findAct(const SolverTable& table, const Shape& sh, const Model& m, const fast_open::Drop& d,
             Act& out) {
  std::vector<Act> acts;
  m.actions(acts);
  for (const Act& a : acts) {
    const fast_open::Drop e = dropOf(table, sh, a);
    if (e.src == d.src && e.dst == d.dst && e.from == d.from) {
      out = a;
      return true;
    }
  }
  return false;
}

}  // namespace

namespace {

FastAnswer openSearch(SolverTable& table, const SolveLimits& limits, bool lockTest) {
  Shape sh;
  // A won table (on which automatic play has stopped) is left to the general search.
  if (table.won() || table.board().gameData->finished || !readShape(table, sh)) return {};
  sh.singleCards = sh.singleCards && lockTest;
  OpenSearch search(table, sh, limits);
  return search.run();
}

}  // namespace

FastAnswer fastOpenSearch(SolverTable& table, const SolveLimits& limits) {
  return openSearch(table, limits, true);
}

namespace fast_open {

bool locked(const SolverTable& table) {
  Shape sh;
  if (!readShape(table, sh)) return false;
  Model m(sh);
  m.load(table);
  return m.locked();
}

FastAnswer searchWithoutLocks(SolverTable& table, const SolveLimits& limits) {
  return openSearch(table, limits, false);
}

bool holds(const SolverTable& table) {
  Shape sh;
  return readShape(table, sh);
}

std::vector<Drop> modelDrops(const SolverTable& table) {
  std::vector<Drop> out;
  Shape sh;
  if (!readShape(table, sh)) return out;
  Model m(sh);
  m.load(table);
  std::vector<Act> acts;
  m.actions(acts);
  for (const Act& a : acts) out.push_back(dropOf(table, sh, a));
  return out;
}

Key modelKey(const SolverTable& table) {
  Shape sh;
  if (!readShape(table, sh, true)) return {};
  Model m(sh);
  m.load(table);
  return m.key();
}

Key modelKeyAfter(const SolverTable& table, const Drop& drop, bool* won) {
  Shape sh;
  if (!readShape(table, sh)) return {};
  Model m(sh);
  m.load(table);
  Act a;
  if (!findAct(table, sh, m, drop, a)) return {};
  m.apply(a);
  if (won) *won = m.won();
  return m.key(false);
}

}  // namespace fast_open
