// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game type record: everything the engine needs to know about one game,
// as a fixed-size plain record. The byte layout is part of the catalogue's
// identity and is pinned by static_asserts below.

#include <cstddef>
#include <cstdint>

#include "catalogue/codes.h"

// Cell kinds, in the order of cellWord.
enum CellKind : int32_t {
  KIND_CELL = 0,
  KIND_FOUNDATION = 1,
  KIND_TABLEAU = 2,
  KIND_RESERVE = 3,
  KIND_STOCK = 4,
  KIND_WASTE = 5,
};

// Sentinels that carry meaning in the records.
constexpr int32_t DEAL_ALL = 32767;  // dealCards: all cards still undealt
constexpr int32_t REDEALS_UNLIMITED = 2147483647;
constexpr int32_t RUNTIME_SLOT = -842150451;  // 0xCDCDCDCD, carried but never read
constexpr int32_t START_LOCK = 257;

// One group of piles of a game type record (116 bytes).
struct BGAMEGROUP {
  int32_t xSpan;
  int32_t ySpan;
  int32_t count;
  int32_t rows;
  int32_t rule;
  int32_t outRule;
  int32_t sameKindRule;
  int32_t linkRule;
  int32_t dealRule;
  int32_t kind;
  int32_t x;
  int32_t y;
  int32_t fan;
  int32_t fanPercent;
  int32_t autoFill;
  int32_t hiddenRule;
  int32_t stockDeal;
  int32_t redeals;
  int32_t redealMode;
  int32_t runtimeSlot;
  int32_t dealCards;
  int32_t dealMode;
  int32_t fullSize;
  int32_t linkSel;
  int32_t autoFrom;
  int32_t hiddenTop;
  int32_t startLock;
  int32_t cover1;
  int32_t cover2;
};

constexpr int MAX_GROUPS = 30;

// One game type (3652 bytes).
struct BGAMETYPE {
  char name[128];
  int32_t pairCode;
  int32_t decks;
  int32_t suitMask;
  int32_t rankMask;
  int32_t autoPlay;
  int32_t cardCount;
  int32_t unread[4];  // carried with the record; nothing reads them
  int32_t groupCount;
  BGAMEGROUP group[MAX_GROUPS];
};

static_assert(sizeof(BGAMEGROUP) == 116);
static_assert(offsetof(BGAMEGROUP, xSpan) == 0);
static_assert(offsetof(BGAMEGROUP, rule) == 16);
static_assert(offsetof(BGAMEGROUP, dealRule) == 32);
static_assert(offsetof(BGAMEGROUP, kind) == 36);
static_assert(offsetof(BGAMEGROUP, fan) == 48);
static_assert(offsetof(BGAMEGROUP, hiddenRule) == 60);
static_assert(offsetof(BGAMEGROUP, stockDeal) == 64);
static_assert(offsetof(BGAMEGROUP, runtimeSlot) == 76);
static_assert(offsetof(BGAMEGROUP, dealCards) == 80);
static_assert(offsetof(BGAMEGROUP, fullSize) == 88);
static_assert(offsetof(BGAMEGROUP, linkSel) == 92);
static_assert(offsetof(BGAMEGROUP, autoFrom) == 96);
static_assert(offsetof(BGAMEGROUP, hiddenTop) == 100);
static_assert(offsetof(BGAMEGROUP, startLock) == 104);
static_assert(offsetof(BGAMEGROUP, cover1) == 108);
static_assert(offsetof(BGAMEGROUP, cover2) == 112);

static_assert(sizeof(BGAMETYPE) == 3652);
static_assert(offsetof(BGAMETYPE, pairCode) == 128);
static_assert(offsetof(BGAMETYPE, decks) == 132);
static_assert(offsetof(BGAMETYPE, suitMask) == 136);
static_assert(offsetof(BGAMETYPE, rankMask) == 140);
static_assert(offsetof(BGAMETYPE, autoPlay) == 144);
static_assert(offsetof(BGAMETYPE, cardCount) == 148);
static_assert(offsetof(BGAMETYPE, unread) == 152);
static_assert(offsetof(BGAMETYPE, groupCount) == 168);
static_assert(offsetof(BGAMETYPE, group) == 172);

constexpr int CATALOGUE_SLOTS = 1024;
constexpr int CATALOGUE_GAMES = 579;
// The featured game (Thistlemoorby): the main menu's first choice, and the
// game dealt when the stored one cannot be.
constexpr int FEATURED_GAME = 47;

// The catalogue: 1024 slots, entries 0 .. 578 named, the rest all zero.
extern const BGAMETYPE BGameType[CATALOGUE_SLOTS];

// Rule word fields.
constexpr int ruleRank(int32_t w) {
  return w & 0xFF;
}
constexpr int ruleColor(int32_t w) {
  return (w >> RULE_COLOR_SHIFT) & 0xF;
}
constexpr int ruleSuit(int32_t w) {
  return (w >> RULE_SUIT_SHIFT) & 0xF;
}
constexpr int ruleSeq(int32_t w) {
  return (w >> RULE_SEQ_SHIFT) & 0xF;
}
constexpr bool ruleWrap(int32_t w) {
  return (w >> RULE_WRAP_SHIFT) & 1;
}
constexpr bool ruleDoubling(int32_t w) {
  return (w >> RULE_DOUBLING_SHIFT) & 1;
}
constexpr int ruleGroup(int32_t w) {
  return (w >> RULE_GROUP_SHIFT) & 0x7;
}
constexpr int ruleKinds(int32_t w) {
  return (w >> RULE_KINDS_SHIFT) & 0x3F;
}
// No rank, colour or condition of the high byte: an empty pile under such a
// word counts as room for any card in transit.
constexpr bool rulePlain(int32_t w) {
  return ruleRank(w) == 0 && ruleColor(w) == 0 && (w & 0xFF000000) == 0;
}

// The word of each cell kind, as the table text writes and reads it.
extern const char* const cellWord[6];
