// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock games: twelve foundations in a ring like a clock face, each
// started with a given card and built up in suit until its top card shows
// its hour (Jack 11, Queen 12); eight columns below feed them.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

// The starting cards by hour, from 1 o'clock: 10 of Spades, Jack of Hearts,
// Queen of Clubs, King of Diamonds, then 2 of Spades at 5 o'clock and on
// round the ring to the 9 of Diamonds at 12.
struct ClockStart {
  int rank;
  Rule suit;
};
inline constexpr ClockStart clockStarts[12] = {
    {10, Color::spades}, {11, Color::hearts}, {12, Color::clubs}, {13, Color::diamonds},
    {2, Color::spades},  {3, Color::hearts},  {4, Color::clubs},  {5, Color::diamonds},
    {6, Color::spades},  {7, Color::hearts},  {8, Color::clubs},  {9, Color::diamonds}};

// sin and cos of the hours, 30 degrees apart, from 1 o'clock.
inline constexpr float clockSin[12] = {0.5f,  0.866f,  1,  0.866f,  0.5f,  0,
                                       -0.5f, -0.866f, -1, -0.866f, -0.5f, 0};
inline constexpr float clockCos[12] = {0.866f,  0.5f,  0, -0.5f, -0.866f, -1,
                                       -0.866f, -0.5f, 0, 0.5f,  0.866f,  1};

constexpr Geometry clockGeometry() {
  return Geometry{0.4f, 370};
}

constexpr BGAMETYPE clockGame(const char* name, Rule columns) {
  const Geometry geo = clockGeometry();
  const float cW = geo.cardW(), cH = geo.cardH();
  const float rx = 120, ry = 100;
  Game g = game(name);
  g.noAutoPlay().unread(0, 2, 0, 1);
  for (int h = 0; h < 12; ++h) {
    const int hour = h + 1;
    const ClockStart& c = clockStarts[h];
    const int size = (hour - c.rank + 13) % 13 + 1;
    g.add(foundations(1)
              .at(geo.x(160 + rx * clockSin[h] - cW / 2), geo.y(ry - ry * clockCos[h]))
              .deal(1)
              .dealRule(rank(c.rank) | c.suit)
              .rule(Suit::same | Seq::ascending | Seq::wrap | Move::single)
              .outRule(Move::single)
              .fullSize(size));
  }
  g.add(tableau(8)
            .at(0, geo.y(2 * ry + cH + 8))
            .span(1000, 0)
            .dealRest()
            .fan(FAN_DOWN)
            .rule(columns)
            .outRule(Move::single));
  return g.record();
}

inline constexpr RuleNotes clockNotes =
    RuleNotes{}
        .quietOn(0, 11)
        .on(0,
            "The piles stand in a ring like a clock face; each is built until its top card "
            "shows its hour, Jack for 11 and Queen for 12.")
        .on(0,
            "They start with the 2 of Spades at 5 o'clock, then the 3 of Hearts, 4 of Clubs, "
            "5 of Diamonds and so on round the ring to the King of Diamonds at 4 o'clock; each is "
            "dealt its card at the start.");

// Grandfather's Clock: the columns build down regardless of suit.
inline constexpr BGAMETYPE grandfathersClock =
    clockGame("Grandfather's Clock", Rank::any | Seq::descending | Move::single);
inline constexpr BOARDTYPE grandfathersClockDescription =
    describeGame(grandfathersClock, Look{0.4f, 370, 36, 18, true}, "Other", 3, 1, 5,
                 N_("To build every Foundation up to its hour."), clockNotes);

// Grandmother's Clock: the columns build up or down regardless of suit.
inline constexpr BGAMETYPE grandmothersClock =
    clockGame("Grandmother's Clock", Rank::any | Seq::upOrDown | Move::single);
inline constexpr BOARDTYPE grandmothersClockDescription =
    describeGame(grandmothersClock, Look{0.4f, 370, 36, 18, true}, "Other", 3, 1, 6,
                 N_("To build every Foundation up to its hour."), clockNotes);

}  // namespace games
