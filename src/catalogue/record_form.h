// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable form in which game records are written: named codes combined
// into rule words, and builders for groups and records, all constexpr so the
// catalogue is constant data. See docs/catalogue.md.

#include <cstdint>

#include "catalogue/codes.h"
#include "catalogue/game_type.h"

// A rule word under construction. Fields combine with |.
struct Rule {
  int32_t v = 0;
  constexpr Rule() = default;
  constexpr explicit Rule(int32_t value) : v(value) {}
  friend constexpr Rule operator|(Rule a, Rule b) { return Rule(a.v | b.v); }
};

namespace Rank {
constexpr Rule any{RANK_ANY};
constexpr Rule A{RANK_A};
constexpr Rule J{11};
constexpr Rule Q{12};
constexpr Rule K{RANK_K};
constexpr Rule no{RANK_NO};
constexpr Rule randomBase{RANK_RANDOM_BASE};
constexpr Rule randomBasePlus1{RANK_RANDOM_BASE_PLUS_1};
constexpr Rule sameBase{RANK_SAME_BASE};
constexpr Rule kingsFirst{RANK_KINGS_FIRST};  // at first all kings and then any card
constexpr Rule aceOrKing{RANK_ACE_OR_KING};
constexpr Rule randomBaseMinus1{RANK_RANDOM_BASE_MINUS_1};
}  // namespace Rank
// A numeric rank, 1 (Ace) .. 13 (King).
constexpr Rule rank(int r) {
  return Rule(r & 0xFF);
}

namespace Color {
constexpr Rule any{COLOR_ANY << RULE_COLOR_SHIFT};
constexpr Rule hearts{COLOR_HEARTS << RULE_COLOR_SHIFT};
constexpr Rule diamonds{COLOR_DIAMONDS << RULE_COLOR_SHIFT};
constexpr Rule clubs{COLOR_CLUBS << RULE_COLOR_SHIFT};
constexpr Rule spades{COLOR_SPADES << RULE_COLOR_SHIFT};
constexpr Rule red{COLOR_RED << RULE_COLOR_SHIFT};
constexpr Rule black{COLOR_BLACK << RULE_COLOR_SHIFT};
// Per-pile suit, chosen by the pile's place in its group (j mod 4), in the
// order of the name: hearts, diamonds, clubs, spades and so on.
constexpr Rule byPlaceHDCS{COLOR_BY_PLACE_HDCS << RULE_COLOR_SHIFT};
constexpr Rule byPlaceHSDC{COLOR_BY_PLACE_HSDC << RULE_COLOR_SHIFT};
constexpr Rule byPlaceCDHS{COLOR_BY_PLACE_CDHS << RULE_COLOR_SHIFT};
// The pile's suit is the suit of its first card: a suit starts no more than
// its share (a quarter) of the group's piles.
constexpr Rule byArrival{COLOR_BY_ARRIVAL << RULE_COLOR_SHIFT};
}  // namespace Color

namespace Suit {
constexpr Rule any{SUIT_ANY << RULE_SUIT_SHIFT};
constexpr Rule same{SUIT_SAME << RULE_SUIT_SHIFT};
constexpr Rule different{SUIT_DIFFERENT << RULE_SUIT_SHIFT};
constexpr Rule sameColor{SUIT_SAME_COLOR << RULE_SUIT_SHIFT};
constexpr Rule alternating{SUIT_ALTERNATING << RULE_SUIT_SHIFT};
}  // namespace Suit

namespace Seq {
constexpr Rule any{SEQ_ANY << RULE_SEQ_SHIFT};
constexpr Rule no{SEQ_NO << RULE_SEQ_SHIFT};
constexpr Rule descending{SEQ_DESCENDING << RULE_SEQ_SHIFT};
constexpr Rule ascending{SEQ_ASCENDING << RULE_SEQ_SHIFT};
constexpr Rule upOrDown{SEQ_UP_OR_DOWN << RULE_SEQ_SHIFT};
constexpr Rule descendingByTwo{SEQ_DESCENDING_BY_TWO << RULE_SEQ_SHIFT};
constexpr Rule ascendingByTwo{SEQ_ASCENDING_BY_TWO << RULE_SEQ_SHIFT};
constexpr Rule upOrDownByTwo{SEQ_UP_OR_DOWN_BY_TWO << RULE_SEQ_SHIFT};
constexpr Rule sameRank{SEQ_SAME_RANK << RULE_SEQ_SHIFT};
constexpr Rule upDownOrSame{SEQ_UP_DOWN_OR_SAME << RULE_SEQ_SHIFT};
constexpr Rule previousHasRank{SEQ_PREVIOUS_HAS_RANK << RULE_SEQ_SHIFT};
constexpr Rule previousCompleted{SEQ_PREVIOUS_COMPLETED << RULE_SEQ_SHIFT};
constexpr Rule higher{SEQ_HIGHER << RULE_SEQ_SHIFT};
constexpr Rule lower{SEQ_LOWER << RULE_SEQ_SHIFT};
constexpr Rule upOrSame{SEQ_UP_OR_SAME << RULE_SEQ_SHIFT};
constexpr Rule downOrSame{SEQ_DOWN_OR_SAME << RULE_SEQ_SHIFT};
constexpr Rule wrap{1 << RULE_WRAP_SHIFT};  // King and Ace are neighbours
// Each card twice the rank of the one below, modulo 13; never a King, not even
// on an empty pile. It takes the place of the sequence field, left "any".
constexpr Rule doubling{1 << RULE_DOUBLING_SHIFT};
}  // namespace Seq

// What may move as a unit.
namespace Move {
constexpr Rule sequences{GROUP_SEQUENCES << RULE_GROUP_SHIFT};  // "yes"
constexpr Rule single{GROUP_SINGLE << RULE_GROUP_SHIFT};        // "no"
constexpr Rule notAllCards{GROUP_NOT_ALL_CARDS << RULE_GROUP_SHIFT};
constexpr Rule anySequence{GROUP_ANY_SEQUENCE << RULE_GROUP_SHIFT};
constexpr Rule all13{GROUP_ALL_13 << RULE_GROUP_SHIFT};
constexpr Rule toEmptyCell{GROUP_TO_EMPTY_CELL << RULE_GROUP_SHIFT};
constexpr Rule anySequenceWithFreeCells{GROUP_ANY_SEQUENCE_WITH_FREE_CELLS << RULE_GROUP_SHIFT};
constexpr Rule entirePile{GROUP_ENTIRE_PILE << RULE_GROUP_SHIFT};
}  // namespace Move

// Kind masks: in a building rule the kinds of source, in a lift-out or link
// rule the kinds of destination.
namespace Only {
constexpr Rule cell{1 << (RULE_KINDS_SHIFT + KIND_CELL)};
constexpr Rule foundation{1 << (RULE_KINDS_SHIFT + KIND_FOUNDATION)};
constexpr Rule tableau{1 << (RULE_KINDS_SHIFT + KIND_TABLEAU)};
constexpr Rule reserve{1 << (RULE_KINDS_SHIFT + KIND_RESERVE)};
constexpr Rule stock{1 << (RULE_KINDS_SHIFT + KIND_STOCK)};
constexpr Rule waste{1 << (RULE_KINDS_SHIFT + KIND_WASTE)};
}  // namespace Only

// A group of piles, written as kind(count).rows(r).at(x, y).span(w, h)...
struct Group {
  BGAMEGROUP g{};

  constexpr Group(int32_t kind, int32_t count) {
    g.kind = kind;
    g.count = count;
    g.rows = 1;
    g.fanPercent = 100;
    g.fullSize = FULL_SIZE_OPEN;
    g.linkSel = LINK_LEFT;
    g.autoFrom = AUTO_ALWAYS;
    g.runtimeSlot = RUNTIME_SLOT;
  }
  constexpr Group& rows(int32_t r) {
    g.rows = r;
    return *this;
  }
  constexpr Group& at(int32_t x, int32_t y) {
    g.x = x;
    g.y = y;
    return *this;
  }
  constexpr Group& span(int32_t w, int32_t h) {
    g.xSpan = w;
    g.ySpan = h;
    return *this;
  }
  constexpr Group& deal(int32_t cards) {
    g.dealCards = cards;
    return *this;
  }
  constexpr Group& dealRest() {
    g.dealCards = DEAL_ALL;
    return *this;
  }
  constexpr Group& dealMode(int32_t m) {
    g.dealMode = m;
    return *this;
  }
  constexpr Group& rule(Rule r) {
    g.rule = r.v;
    return *this;
  }
  constexpr Group& outRule(Rule r) {
    g.outRule = r.v;
    return *this;
  }
  constexpr Group& sameKindRule(Rule r) {
    g.sameKindRule = r.v;
    return *this;
  }
  constexpr Group& linkRule(Rule r) {
    g.linkRule = r.v;
    return *this;
  }
  constexpr Group& dealRule(Rule r) {
    g.dealRule = r.v;
    return *this;
  }
  constexpr Group& fan(int32_t f, int32_t percent = 100) {
    g.fan = f;
    g.fanPercent = percent;
    return *this;
  }
  constexpr Group& autoFill(int32_t n) {
    g.autoFill = n;
    return *this;
  }
  constexpr Group& hidden(int32_t h) {
    g.hiddenRule = h;
    return *this;
  }
  constexpr Group& stock(int32_t code) {
    g.stockDeal = code;
    return *this;
  }
  constexpr Group& redeals(int32_t n) {
    g.redeals = n;
    return *this;
  }
  constexpr Group& redealMode(int32_t m) {
    g.redealMode = m;
    return *this;
  }
  constexpr Group& fullSize(int32_t n) {
    g.fullSize = n;
    return *this;
  }
  constexpr Group& link(int32_t sel) {
    g.linkSel = sel;
    return *this;
  }
  constexpr Group& autoFrom(int32_t a) {
    g.autoFrom = a;
    return *this;
  }
  constexpr Group& hiddenTop(int32_t h) {
    g.hiddenTop = h;
    return *this;
  }
  constexpr Group& startLock(int32_t code = START_LOCK) {
    g.startLock = code;
    return *this;
  }
  constexpr Group& covers(int32_t c1, int32_t c2 = 0) {
    g.cover1 = c1;
    g.cover2 = c2;
    return *this;
  }
};

constexpr Group cells(int32_t n) {
  return Group(KIND_CELL, n);
}
constexpr Group foundations(int32_t n) {
  return Group(KIND_FOUNDATION, n);
}
constexpr Group tableau(int32_t n) {
  return Group(KIND_TABLEAU, n);
}
constexpr Group reserves(int32_t n) {
  return Group(KIND_RESERVE, n);
}
constexpr Group stockPile() {
  return Group(KIND_STOCK, 1);
}
constexpr Group wastePile() {
  return Group(KIND_WASTE, 1);
}

constexpr int bitCount(int32_t v) {
  int n = 0;
  for (uint32_t u = static_cast<uint32_t>(v); u; u &= u - 1) ++n;
  return n;
}

// A game type record, written as game("Name").decks(n)....groups(...).
struct Game {
  BGAMETYPE t{};
  bool cardCountSet = false;
  bool playsBack = false;

  constexpr explicit Game(const char* name) {
    for (int i = 0; name[i] && i < 127; ++i) t.name[i] = name[i];
    t.decks = 1;
    t.suitMask = 15;
    t.rankMask = 0x1FFF;
    t.autoPlay = 1;
  }
  constexpr Game& decks(int32_t n) {
    t.decks = n;
    return *this;
  }
  constexpr Game& suits(int32_t mask) {
    t.suitMask = mask;
    return *this;
  }
  constexpr Game& ranks(int32_t mask) {
    t.rankMask = mask;
    return *this;
  }
  constexpr Game& pairs(int32_t code) {
    t.pairCode = code;
    return *this;
  }
  // Cards may be played back from the foundations, as far as the
  // foundations' outRule lets them go. Without it a card on a foundation
  // stays there: record() gives every foundation the rank "no" for what
  // leaves it, whatever its outRule says, so that a family's default word
  // cannot let cards back by accident.
  constexpr Game& playBack(bool on = true) {
    playsBack = on;
    return *this;
  }
  constexpr Game& noAutoPlay() {
    t.autoPlay = 0;
    return *this;
  }
  constexpr Game& cards(int32_t n) {
    t.cardCount = n;
    cardCountSet = true;
    return *this;
  }
  constexpr Game& unread(int32_t a, int32_t b, int32_t c, int32_t d) {
    t.unread[0] = a;
    t.unread[1] = b;
    t.unread[2] = c;
    t.unread[3] = d;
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
    if (!cardCountSet)
      r.cardCount = r.decks * bitCount(r.suitMask & 15) * bitCount(r.rankMask & 0x1FFF);
    if (!playsBack)
      for (int i = 0; i < r.groupCount; ++i)
        if (r.group[i].kind == KIND_FOUNDATION)
          r.group[i].outRule = (r.group[i].outRule & ~0xFF) | RANK_NO;
    return r;
  }
};

constexpr Game game(const char* name) {
  return Game(name);
}
