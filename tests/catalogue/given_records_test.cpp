// SPDX-License-Identifier: GPL-3.0-or-later
// The records whose every field is fixed: compared field by field with the
// values the game must have, written as plain numbers.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue/game_type.h"

namespace {

// One group as it must be; unnamed fields have the common values.
struct Place {
  // The tables fill these by position, so reordering the members would silently change what every
  // row means. In Klondike, {TABLEAU, 7, 1, 0, 320, 1000, 680, 28} reads as kind 2, seven piles in
  // one row at x 0, y 320, spans 1000 by 680, with 28 cards dealt.
  int kind, count, rows, x, y, xSpan, ySpan, dealCards;
};
// The tables set these with designated initializers, which C++ accepts only in declaration order:
// .fan has to stand before .hiddenRule, and .hiddenRule before .dealMode.
struct Rest {
  int rule = 0, outRule = 0, sameKindRule = 0, linkRule = 0, dealRule = 0;
  // Four defaults are not zero: fanPercent 100, fullSize 255, linkSel 259 and autoFrom 1. Changing
  // a default changes what is expected of every group that does not name the field.
  int fan = 0, fanPercent = 100, autoFill = 0, hiddenRule = 0, stockDeal = 0, redeals = 0,
      redealMode = 0, dealMode = 0, fullSize = 255, linkSel = 259, autoFrom = 1, hiddenTop = 0,
      startLock = 0, cover1 = 0, cover2 = 0;
};
struct G {
  Place p;
  Rest e;
};

// The members up to unread are given by position. The number of groups is not stored separately:
// the size of the vector is the groupCount the record must have.
struct R {
  int index;
  const char* name;
  int pairCode, decks, suitMask, rankMask, autoPlay, cardCount;
  // Compared by position. In the record these four integers take bytes 152 to 167, between
  // cardCount and groupCount.
  int unread[4];
  std::vector<G> groups;
};

// Used for dealCards where a row gives no exact number; it is larger than any game's cardCount. In
// Thistlemoorby the first two tableau groups take 16 + 20 = 36 of the 52 cards, which leaves 16
// for the last group, four to each of its four piles.
constexpr int ALL = 32767;
// Plain numbers instead of the header's KIND_ constants, so the expected values do not move along
// if those constants are renumbered.
constexpr int FOUNDATION = 1, TABLEAU = 2, RESERVE = 3, STOCK = 4, WASTE = 5, CELL = 0;

// The table is built on the first call and lives until the program ends, so both tests can loop
// over the returned reference. The order of the entries does not matter, since each is matched to
// its record by index.
const std::vector<R>& givenRecords() {
  static const std::vector<R> records = {
      {47,
       "Thistlemoorby",
       0,
       1,
       15,
       0x1FFF,
       1,
       52,
       {0, 2, 0, 1},
       {{{FOUNDATION, 4, 4, 0, 0, 1000, 1000, 0}, {.rule = 0x00231001, .outRule = 0x00200000}},
        {{TABLEAU, 4, 2, 867, 0, 133, 800, 16},
         {.rule = 0x0022000E, .dealRule = 0x0000000D, .fan = 1}},
        {{TABLEAU, 5, 1, 200, 0, 533, 1000, 20}, {.rule = 0x0022000E, .fan = 1}},
        {{TABLEAU, 4, 1, 333, 800, 400, 200, ALL}, {.rule = 0x0022000E, .fan = 1}}}},
      {291,
       "Klondike",
       0,
       1,
       15,
       0x1FFF,
       1,
       52,
       {1, 2, 4, 0},
       {{{FOUNDATION, 4, 1, 0, 0, 500, 1000, 0}, {.rule = 0x00231001, .outRule = 0x00200000}},
        {{TABLEAU, 7, 1, 0, 320, 1000, 680, 28},
         {.rule = 0x0002400D, .fan = 1, .hiddenRule = -1, .dealMode = 3}},
        {{STOCK, 1, 1, 1000, 0, 0, 1000, ALL},
         {.rule = 0x0021000E,
          .outRule = 0x00200000,
          .hiddenRule = 256,
          .stockDeal = 1,
          .redeals = 2147483647,
          .hiddenTop = 1}},
        {{WASTE, 1, 1, 750, 0, 250, 1000, 0}, {.rule = 0x20200000, .outRule = 0x00200000}}}},
      {243,
       "Freecell",
       0,
       1,
       15,
       0x1FFF,
       1,
       52,
       {0, 2, 4, 1},
       {{{FOUNDATION, 4, 1, 0, 0, 420, 1000, 0}, {.rule = 0x00231001, .outRule = 0x00200000}},
        {{TABLEAU, 8, 1, 0, 320, 1000, 680, ALL}, {.rule = 0x00224000, .fan = 1}},
        {{CELL, 4, 1, 570, 0, 430, 1000, 0}, {.rule = 0x00210000, .outRule = 0x00200000}}}},
      {471,
       "Spider",
       0,
       2,
       15,
       0x1FFF,
       1,
       104,
       {1, 2, 0, 0},
       {{{FOUNDATION, 8, 1, 0, 0, 870, 1000, 0}, {.rule = 0x0082100D, .outRule = 0x00200000}},
        {{TABLEAU, 10, 1, 0, 320, 1000, 680, 44},
         {.rule = 0x00020000, .outRule = 0x00001000, .fan = 1, .hiddenRule = -1}},
        {{STOCK, 1, 1, 1000, 0, 0, 1000, ALL},
         {.rule = 0x0021000E,
          .outRule = 0x00200000,
          .hiddenRule = 256,
          .stockDeal = 260,
          .hiddenTop = 1}}}},
      {392,
       "Pyramid",
       13,
       1,
       15,
       0x1FFF,
       1,
       52,
       {1, 1, 0, 1},
       {{{FOUNDATION, 1, 1, 0, 0, 1000, 1000, 0}, {.rule = 0x0001000E, .outRule = 0x00200000}},
        {{FOUNDATION, 1, 1, 0, 320, 1000, 680, 0}, {.rule = 0x0028000D, .outRule = 0x00200000}},
        {{RESERVE, 28, 7, 0, 0, 1000, 1000, 28},
         {.rule = 0x0021000E, .outRule = 0x00200000, .dealMode = 9}},
        {{STOCK, 1, 1, 1000, 0, 0, 1000, ALL},
         {.rule = 0x0021000E,
          .outRule = 0x00200000,
          .autoFill = 1,
          .hiddenRule = -1,
          .stockDeal = 1,
          .redeals = 2,
          .hiddenTop = 1}},
        {{WASTE, 1, 1, 1000, 320, 0, 680, 0}, {.rule = 0x20200000, .outRule = 0x00200000}}}},
      {255,
       "Golf",
       0,
       1,
       15,
       0x1FFF,
       0,
       52,
       {1, 1, 0, 1},
       {{{FOUNDATION, 1, 1, 0, 900, 1000, 100, 1},
         {.rule = 0x0024000F, .fan = 2, .fanPercent = 60}},
        {{TABLEAU, 7, 1, 0, 100, 1000, 900, 35}, {.rule = 0x0021000E, .fan = 1}},
        {{STOCK, 1, 1, 1000, 640, 0, 360, ALL},
         {.rule = 0x0021000E,
          .outRule = 0x04200000,
          .hiddenRule = 256,
          .stockDeal = 1,
          .hiddenTop = 1}}}},
  };
  return records;
}

// The fields of a group in record order, with their names, for messages.
std::vector<std::pair<const char*, int>> fields(const BGAMEGROUP& g) {
  // A field left out here would never be compared. The 29 entries of four bytes account for all
  // 116 bytes of a group.
  return {{"xSpan", g.xSpan},
          {"ySpan", g.ySpan},
          {"count", g.count},
          {"rows", g.rows},
          {"rule", g.rule},
          {"outRule", g.outRule},
          {"sameKindRule", g.sameKindRule},
          {"linkRule", g.linkRule},
          {"dealRule", g.dealRule},
          {"kind", g.kind},
          {"x", g.x},
          {"y", g.y},
          {"fan", g.fan},
          {"fanPercent", g.fanPercent},
          {"autoFill", g.autoFill},
          {"hiddenRule", g.hiddenRule},
          {"stockDeal", g.stockDeal},
          {"redeals", g.redeals},
          {"redealMode", g.redealMode},
          {"runtimeSlot", g.runtimeSlot},
          {"dealCards", g.dealCards},
          {"dealMode", g.dealMode},
          {"fullSize", g.fullSize},
          {"linkSel", g.linkSel},
          {"autoFrom", g.autoFrom},
          {"hiddenTop", g.hiddenTop},
          {"startLock", g.startLock},
          {"cover1", g.cover1},
          {"cover2", g.cover2}};
}

// Turns a table row into a real BGAMEGROUP, so that fields() can list the expected and the actual
// group in the same order.
BGAMEGROUP expectedGroup(const G& group) {
  const Place& p = group.p;
  const Rest& e = group.e;
  // Starting from zero means a member not assigned below is expected to be 0.
  BGAMEGROUP g{};
  g.kind = p.kind, g.count = p.count, g.rows = p.rows, g.x = p.x, g.y = p.y;
  g.xSpan = p.xSpan, g.ySpan = p.ySpan, g.dealCards = p.dealCards;
  g.rule = e.rule, g.outRule = e.outRule, g.sameKindRule = e.sameKindRule;
  g.linkRule = e.linkRule, g.dealRule = e.dealRule, g.fan = e.fan, g.fanPercent = e.fanPercent;
  g.autoFill = e.autoFill, g.hiddenRule = e.hiddenRule, g.stockDeal = e.stockDeal;
  // The tables have no column for runtimeSlot because every group in use holds this same pattern.
  // It does not fit a positive int, hence the cast; a failure message shows it as -842150451.
  g.redeals = e.redeals, g.redealMode = e.redealMode, g.runtimeSlot = static_cast<int>(0xCDCDCDCDu);
  g.dealMode = e.dealMode, g.fullSize = e.fullSize, g.linkSel = e.linkSel, g.autoFrom = e.autoFrom;
  g.hiddenTop = e.hiddenTop, g.startLock = e.startLock, g.cover1 = e.cover1, g.cover2 = e.cover2;
  return g;
}

TEST(GivenRecords, EveryFieldAsFixed) {
  for (const R& e : givenRecords()) {
    SCOPED_TRACE(e.name);
    const BGAMETYPE& t = BGameType[e.index];
    EXPECT_STREQ(t.name, e.name);
    EXPECT_EQ(t.pairCode, e.pairCode);
    EXPECT_EQ(t.decks, e.decks);
    EXPECT_EQ(t.suitMask, e.suitMask);
    EXPECT_EQ(t.rankMask, e.rankMask);
    EXPECT_EQ(t.autoPlay, e.autoPlay);
    EXPECT_EQ(t.cardCount, e.cardCount);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.unread[i], e.unread[i]) << "unread " << i;
    // Must stop the test: the loop below indexes e.groups by the record's own groupCount, and a
    // larger count would read past the end of the vector.
    ASSERT_EQ(t.groupCount, static_cast<int>(e.groups.size()));
    for (int g = 0; g < t.groupCount; ++g) {
      auto got = fields(t.group[g]);
      auto want = fields(expectedGroup(e.groups[g]));
      // Both lists come from fields(), so they have equal length and entry f is the same field in
      // each. EXPECT lets one run report every differing field by name.
      for (size_t f = 0; f < got.size(); ++f)
        EXPECT_EQ(got[f].second, want[f].second) << "group " << g << " " << got[f].first;
    }
  }
}

// Nothing hides in the bytes the fields do not name: the name is zero-padded
// and the groups past groupCount are all zero.
TEST(GivenRecords, UnusedBytesAreZero) {
  for (const R& e : givenRecords()) {
    SCOPED_TRACE(e.name);
    const BGAMETYPE& t = BGameType[e.index];
    // Starts at the terminator, so for "Golf" it checks bytes 4 to 127 of the name.
    for (size_t i = std::strlen(t.name); i < sizeof t.name; ++i) ASSERT_EQ(t.name[i], 0);
    static const BGAMEGROUP zero{};
    // Also catches a groupCount that is too small, since the group it cuts off would not be zero.
    // Pyramid, with five groups, is checked from group 5 on.
    for (int g = t.groupCount; g < MAX_GROUPS; ++g)
      ASSERT_EQ(std::memcmp(&t.group[g], &zero, sizeof zero), 0) << "group " << g;
  }
}

}  // namespace
