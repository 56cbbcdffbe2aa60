// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the families that build in the tableau (Klondike,
// Canfield, Yukon, Gypsy, Spider): where a row of piles stands, the usual
// foundations, stock and waste, and a description laid out to match.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Per mille x of place k in a row of n places spread over the whole width.
constexpr int slot(int k, int n) {
  return n > 1 ? k * 1000 / (n - 1) : 0;
}

// The card scale that lets n piles stand side by side without touching.
constexpr float builderScale(int n) {
  return n <= 7    ? 0.54f
         : n == 8  ? 0.47f
         : n == 9  ? 0.42f
         : n == 10 ? 0.38f
         : n == 11 ? 0.34f
         : n == 12 ? 0.31f
                   : 0.29f;
}

// The per mille y of row k (from 0) of piles, each row clear of the one above
// by 3 units, on a table `height` high with n places a row.
constexpr int rowAt(int k, int n, float height) {
  if (k <= 0) return 0;
  float cardH = 112 * builderScale(n);
  return static_cast<int>((cardH + 3) * static_cast<float>(k) * 1000 / (height - cardH)) + 1;
}

// The per mille y at which a second row clears a first row at y 0.
constexpr int secondRow(int n, float height) {
  return rowAt(1, n, height);
}

// m piles from place a of a row of n places.
constexpr Group placed(Group g, int a, int m, int n, int y) {
  g.at(slot(a, n), y).span(slot(a + m - 1, n) - slot(a, n), 0);
  return g;
}

// A foundation that no card leaves again.
inline constexpr Rule noReturn = Rank::no | Seq::no | Move::single;

// n foundations built up in suit from the Ace, in places a .. a+n-1.
constexpr Group suitFoundations(int count, int a, int n, int y = 0, Rule out = Move::single) {
  return placed(foundations(count), a, count, n, y).rule(upInSuitFromAce).outRule(out);
}

// Foundations that take whole King-to-Ace runs of one suit.
constexpr Group runFoundations(int count, int a, int n, int y = 0) {
  return placed(foundations(count), a, count, n, y)
      .rule(Rank::K | Suit::same | Seq::descending | Move::all13)
      .outRule(noReturn);
}

// The columns of the tableau: n piles across the whole row at y.
constexpr Group columns(int count, int cards, int32_t mode, int32_t hide, Rule build, int y,
                        int a = 0, int n = 0) {
  return placed(tableau(count), a, count, n ? n : count, y)
      .deal(cards)
      .dealMode(mode)
      .hidden(hide)
      .fan(FAN_DOWN)
      .rule(build);
}

// A stock at place a that turns `each` cards onto the waste, with `redeals`.
constexpr Group stockToWaste(int each, int32_t redeals, int a, int n, int y = 0) {
  return placed(stockPile(), a, 1, n, y)
      .dealRest()
      .rule(takesNothing)
      .outRule(Move::single)
      .hidden(HIDE_ALL)
      .stock(stockDeals(each))
      .redeals(redeals)
      .hiddenTop(TOP_STAYS_DOWN);
}

constexpr Group wasteAt(int a, int n, int y = 0) {
  return placed(wastePile(), a, 1, n, y).rule(Only::stock | Move::single).outRule(Move::single);
}

// A stock that deals one card to every column (refused while one is empty
// when `evenOnSpaces` is false).
constexpr Group stockToColumns(int a, int n, int y = 0, int32_t code = STOCK_ONE_EACH) {
  return placed(stockPile(), a, 1, n, y)
      .dealRest()
      .rule(takesNothing)
      .outRule(Move::single)
      .hidden(HIDE_ALL)
      .stock(code)
      .hiddenTop(TOP_STAYS_DOWN);
}

// The redeal rating of a record: its stock's redeals, 9 for unlimited.
constexpr int builderRedealRating(const BGAMETYPE& t) {
  for (int i = 0; i < t.groupCount; ++i) {
    const BGAMEGROUP& g = t.group[i];
    if (g.kind != KIND_STOCK) continue;
    if (g.redeals == REDEALS_UNLIMITED) return 9;
    return g.redeals > 3 ? 3 : g.redeals;
  }
  return 0;
}

// A description of a record laid out for n places a row on a table `height`
// high, rated for skill (1-5), level (1-3) and odds (1-6); the name, decks and
// redeal rating follow the record.
constexpr Description looks(const BGAMETYPE& t, int n, float height, int skill, int level, int odds,
                            float dy = 32) {
  Description d(t.name);
  d.cards(builderScale(n)).steps(dy, 18).hiddenSteps(12, 6).height(height).hintMainOnly();
  d.ratings(skill, level, odds, t.decks, builderRedealRating(t));
  return d;
}

}  // namespace games
