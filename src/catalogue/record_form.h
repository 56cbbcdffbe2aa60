#pragma once
// The readable form in which game records are written: named codes combined
// into rule words, and builders for groups and records, all constexpr so the
// catalogue is constant data. See docs/catalogue.md.

#include <cstdint>

#include "catalogue/game_type.h"

// A rule word under construction. Fields combine with |.
struct Rule {
  int32_t v = 0;
  constexpr Rule() = default;
  constexpr explicit Rule(int32_t value) : v(value) {}
  friend constexpr Rule operator|(Rule a, Rule b) { return Rule(a.v | b.v); }
};

namespace Rank {
constexpr Rule any{0};
constexpr Rule A{1};
constexpr Rule J{11};
constexpr Rule Q{12};
constexpr Rule K{13};
constexpr Rule no{14};
constexpr Rule randomBase{15};
constexpr Rule randomBasePlus1{16};
constexpr Rule sameBase{17};
constexpr Rule kingsFirst{18};  // at first all kings and then any card
constexpr Rule aceOrKing{19};
}  // namespace Rank
// A numeric rank, 1 (Ace) .. 13 (King).
constexpr Rule rank(int r) { return Rule(r & 0xFF); }

namespace Color {
constexpr Rule any{0};
constexpr Rule hearts{1 << 8};
constexpr Rule diamonds{2 << 8};
constexpr Rule clubs{3 << 8};
constexpr Rule spades{4 << 8};
constexpr Rule red{5 << 8};
constexpr Rule black{6 << 8};
// Per-pile suit, chosen by the pile's place in its group (j mod 4):
constexpr Rule byPlaceHDCS{7 << 8};  // hearts, diamonds, clubs, spades
constexpr Rule byPlaceHSDC{8 << 8};  // hearts, spades, diamonds, clubs
constexpr Rule byPlaceCDHS{9 << 8};  // clubs, diamonds, hearts, spades
}  // namespace Color

namespace Suit {
constexpr Rule any{0};
constexpr Rule same{1 << 12};
constexpr Rule different{2 << 12};
constexpr Rule sameColor{3 << 12};
constexpr Rule alternating{4 << 12};
}  // namespace Suit

namespace Seq {
constexpr Rule any{0};
constexpr Rule no{1 << 16};
constexpr Rule descending{2 << 16};
constexpr Rule ascending{3 << 16};
constexpr Rule upOrDown{4 << 16};
constexpr Rule descendingByTwo{5 << 16};
constexpr Rule ascendingByTwo{6 << 16};
constexpr Rule upOrDownByTwo{7 << 16};
constexpr Rule sameRank{8 << 16};
constexpr Rule upDownOrSame{9 << 16};
constexpr Rule previousHasRank{10 << 16};
constexpr Rule previousCompleted{11 << 16};
constexpr Rule higher{12 << 16};
constexpr Rule lower{13 << 16};
constexpr Rule upOrSame{14 << 16};
constexpr Rule downOrSame{15 << 16};
constexpr Rule wrap{1 << 20};  // King and Ace are neighbours
}  // namespace Seq

// What may move as a unit.
namespace Move {
constexpr Rule sequences{0 << 21};  // "yes"
constexpr Rule single{1 << 21};     // "no"
constexpr Rule notAllCards{2 << 21};
constexpr Rule anySequence{3 << 21};
constexpr Rule all13{4 << 21};
constexpr Rule toEmptyCell{5 << 21};
constexpr Rule anySequenceWithFreeCells{6 << 21};
constexpr Rule entirePile{7 << 21};
}  // namespace Move

// Kind masks: in a building rule the kinds of source, in a lift-out or link
// rule the kinds of destination.
namespace Only {
constexpr Rule cell{1 << (25 + KIND_CELL)};
constexpr Rule foundation{1 << (25 + KIND_FOUNDATION)};
constexpr Rule tableau{1 << (25 + KIND_TABLEAU)};
constexpr Rule reserve{1 << (25 + KIND_RESERVE)};
constexpr Rule stock{1 << (25 + KIND_STOCK)};
constexpr Rule waste{1 << (25 + KIND_WASTE)};
}  // namespace Only

// Fan directions.
enum FanDir : int32_t { FAN_SQUARED = 0, FAN_DOWN = 1, FAN_RIGHT = 2, FAN_UP = 3, FAN_LEFT = 4 };

// Deal modes.
enum DealMode : int32_t {
  DEAL_EVEN = 0,
  DEAL_LAST_TAKE_REST = 1,
  DEAL_MIDDLE_TAKE_REST = 2,
  DEAL_STAIRCASE_RISING = 3,
  DEAL_STAIRCASE_FALLING = 4,
  DEAL_STAIRCASE_RISING_2 = 5,
  DEAL_STAIRCASE_FALLING_2 = 6,
  DEAL_FIRST_TAKES_SHORTFALL = 7,
  DEAL_LAST_TAKES_SHORTFALL = 8,
  DEAL_PYRAMID = 9,
  DEAL_THREE_PEAKS = 10,
  DEAL_ALTERNATING_ROWS = 11,
  DEAL_BRAID = 12,
  DEAL_BOTH_ENDS_TAKE_REST = 13,
};

// hiddenRule codes.
constexpr int32_t HIDE_NONE = 0;
constexpr int32_t HIDE_ALL = 256;
constexpr int32_t HIDE_ODD_PLACES = 257;   // 1st, 3rd, 5th ... card
constexpr int32_t HIDE_EVEN_PLACES = 258;  // 2nd, 4th ... card
constexpr int32_t hideAllButTop(int n) { return -n; }
constexpr int32_t hideFirst(int n) { return n; }

// linkSel codes.
constexpr int32_t LINK_BELOW = 256;
constexpr int32_t LINK_RIGHT = 257;
constexpr int32_t LINK_ABOVE = 258;
constexpr int32_t LINK_LEFT = 259;

// cover codes.
constexpr int32_t COVER_NEXT_GROUP_FIRST = 257;
constexpr int32_t COVER_NEXT_GROUP_SECOND = 258;
constexpr int32_t COVER_WASTE = 259;

// autoFrom codes.
constexpr int32_t AUTO_NEVER = 0;
constexpr int32_t AUTO_ALWAYS = 1;
constexpr int32_t AUTO_WHEN_SAFE = 2;

// hiddenTop codes.
constexpr int32_t TOP_TURNS_UP = 0;
constexpr int32_t TOP_STAYS_DOWN = 1;
constexpr int32_t TOP_TAKES_ANY = 2;
constexpr int32_t TOP_TAKES_KING = 3;

// Pair codes.
constexpr int32_t PAIR_NONE = 0;
constexpr int32_t PAIR_SAME_SUIT = 256;
constexpr int32_t PAIR_SAME_RANK = 257;
constexpr int32_t PAIR_SAME_OR_13 = 258;
constexpr int32_t PAIR_ACES_OR_15 = 259;
constexpr int32_t PAIR_NEIGHBOURS = 260;
constexpr int32_t PAIR_SAME_RANK_COLOR = 261;
constexpr int32_t pairSum(int n) { return n; }  // ranks adding up to n, or both above n

// A stock touch that deals n cards (n < 256).
constexpr int32_t stockDeals(int n) { return n; }

// Stock codes beyond "deal N cards".
constexpr int32_t STOCK_NOTHING = 256;
constexpr int32_t STOCK_REBASE = 257;
constexpr int32_t STOCK_BOTTOM_TO_TOP = 258;
constexpr int32_t STOCK_REFILL = 259;
constexpr int32_t STOCK_ONE_EACH = 260;
constexpr int32_t STOCK_ONE_EACH_NONEMPTY = 261;
constexpr int32_t STOCK_SKIP_FULL = 262;
constexpr int32_t PULL_ALL = 263;
constexpr int32_t PULL_COLUMN = 264;
constexpr int32_t PULL_FIRST = 265;

// A group of piles, written as kind(count).rows(r).at(x, y).span(w, h)...
struct Group {
  BGAMEGROUP g{};

  constexpr Group(int32_t kind, int32_t count) {
    g.kind = kind;
    g.count = count;
    g.rows = 1;
    g.fanPercent = 100;
    g.fullSize = 255;
    g.linkSel = LINK_LEFT;
    g.autoFrom = AUTO_ALWAYS;
    g.runtimeSlot = RUNTIME_SLOT;
  }
  constexpr Group& rows(int32_t r) { g.rows = r; return *this; }
  constexpr Group& at(int32_t x, int32_t y) { g.x = x; g.y = y; return *this; }
  constexpr Group& span(int32_t w, int32_t h) { g.xSpan = w; g.ySpan = h; return *this; }
  constexpr Group& deal(int32_t cards) { g.dealCards = cards; return *this; }
  constexpr Group& dealRest() { g.dealCards = DEAL_ALL; return *this; }
  constexpr Group& dealMode(int32_t m) { g.dealMode = m; return *this; }
  constexpr Group& rule(Rule r) { g.rule = r.v; return *this; }
  constexpr Group& outRule(Rule r) { g.outRule = r.v; return *this; }
  constexpr Group& sameKindRule(Rule r) { g.sameKindRule = r.v; return *this; }
  constexpr Group& linkRule(Rule r) { g.linkRule = r.v; return *this; }
  constexpr Group& dealRule(Rule r) { g.dealRule = r.v; return *this; }
  constexpr Group& fan(int32_t f, int32_t percent = 100) { g.fan = f; g.fanPercent = percent; return *this; }
  constexpr Group& autoFill(int32_t n) { g.autoFill = n; return *this; }
  constexpr Group& hidden(int32_t h) { g.hiddenRule = h; return *this; }
  constexpr Group& stock(int32_t code) { g.stockDeal = code; return *this; }
  constexpr Group& redeals(int32_t n) { g.redeals = n; return *this; }
  constexpr Group& redealMode(int32_t m) { g.redealMode = m; return *this; }
  constexpr Group& fullSize(int32_t n) { g.fullSize = n; return *this; }
  constexpr Group& link(int32_t sel) { g.linkSel = sel; return *this; }
  constexpr Group& autoFrom(int32_t a) { g.autoFrom = a; return *this; }
  constexpr Group& hiddenTop(int32_t h) { g.hiddenTop = h; return *this; }
  constexpr Group& startLock() { g.startLock = START_LOCK; return *this; }
  constexpr Group& covers(int32_t c1, int32_t c2 = 0) { g.cover1 = c1; g.cover2 = c2; return *this; }
};

constexpr Group cells(int32_t n) { return Group(KIND_CELL, n); }
constexpr Group foundations(int32_t n) { return Group(KIND_FOUNDATION, n); }
constexpr Group tableau(int32_t n) { return Group(KIND_TABLEAU, n); }
constexpr Group reserves(int32_t n) { return Group(KIND_RESERVE, n); }
constexpr Group stockPile() { return Group(KIND_STOCK, 1); }
constexpr Group wastePile() { return Group(KIND_WASTE, 1); }

constexpr int bitCount(int32_t v) {
  int n = 0;
  for (uint32_t u = static_cast<uint32_t>(v); u; u &= u - 1) ++n;
  return n;
}

// A game type record, written as game("Name").decks(n)....groups(...).
struct Game {
  BGAMETYPE t{};
  bool cardCountSet = false;

  constexpr explicit Game(const char* name) {
    for (int i = 0; name[i] && i < 127; ++i) t.name[i] = name[i];
    t.decks = 1;
    t.suitMask = 15;
    t.rankMask = 0x1FFF;
    t.autoPlay = 1;
  }
  constexpr Game& decks(int32_t n) { t.decks = n; return *this; }
  constexpr Game& suits(int32_t mask) { t.suitMask = mask; return *this; }
  constexpr Game& ranks(int32_t mask) { t.rankMask = mask; return *this; }
  constexpr Game& pairs(int32_t code) { t.pairCode = code; return *this; }
  constexpr Game& noAutoPlay() { t.autoPlay = 0; return *this; }
  constexpr Game& cards(int32_t n) { t.cardCount = n; cardCountSet = true; return *this; }
  constexpr Game& unread(int32_t a, int32_t b, int32_t c, int32_t d) {
    t.unread[0] = a; t.unread[1] = b; t.unread[2] = c; t.unread[3] = d;
    return *this;
  }
  constexpr Game& add(const Group& g) {
    if (t.groupCount < MAX_GROUPS) t.group[t.groupCount++] = g.g;
    return *this;
  }
  template <typename... Gs>
  constexpr Game& groups(const Gs&... gs) {
    (add(gs), ...);
    return *this;
  }
  constexpr BGAMETYPE record() const {
    BGAMETYPE r = t;
    if (!cardCountSet) r.cardCount = r.decks * bitCount(r.suitMask & 15) * bitCount(r.rankMask & 0x1FFF);
    return r;
  }
};

constexpr Game game(const char* name) { return Game(name); }

// A catalogue entry that carries only its name until its record is written.
constexpr BGAMETYPE named(const char* name) {
  BGAMETYPE r{};
  for (int i = 0; name[i] && i < 127; ++i) r.name[i] = name[i];
  return r;
}
