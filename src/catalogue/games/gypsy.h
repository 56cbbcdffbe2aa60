// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Gypsy family: columns built down, and a stock that deals one card onto
// every column at a touch.

#include "catalogue/games/builders.h"

namespace games {

// No Rank is named, so a space takes any card. Games that restrict spaces add a Rank to the same
// rule, which keeps building and run moves identical between the two variants.
inline constexpr Rule gypsyAny = Suit::alternating | Seq::descending | Move::sequences;
// Adds only the condition on the first card of an empty column. Cards dealt by the stock are a
// separate matter: they reach every column, whether it is empty or not.
inline constexpr Rule gypsyKings = Rank::K | gypsyAny;

// A Gypsy-like game: foundations and the stock in the top row, an optional
// row of cells (or a weaving pile) below them, the columns at the bottom.
struct Gyp {
  int decks = 2;
  int founds = 8;
  Rule foundOut = Move::single;
  int piles = 8;
  int cards = 24;
  int32_t mode = DEAL_EVEN;
  int32_t hide = hideAllButTop(1);
  Rule build = gypsyAny;
  Rule out = Rule();
  int cells = 0;            // free cells in the second row
  bool weave = false;       // one pile that takes a single card, once the stock is out
  bool stockFills = false;  // the stock fills every space at once
  bool playBack = false;    // cards may come back from the foundations
  int32_t foundLock = 0;    // the foundations' startLock
};

// Gives the number of card places across the table, the largest of what the three kinds of row
// need. Gypsy has 8 columns but 8 foundations and a stock, so 9; Easthaven has 7 columns against 4
// + 1, so 7; Triple Easthaven has 12 columns against 12 + 1, so 13. The descriptions below pass
// the same number to looks as a literal.
constexpr int gypPlaces(const Gyp& g) {
  // The extra place is for the stock. Without it the stock, which takes the last place, would
  // cover the last foundation whenever there are no more columns than foundations.
  int n = g.piles > g.founds + 1 ? g.piles : g.founds + 1;
  return n > g.cells ? n : g.cells;
}
// Finds the height at which the columns start. Row 0 holds the foundations and the stock; the
// columns take row 1, or row 2 when cells or a weaving pile occupy row 1. Miss Milligan therefore
// starts its columns one row lower than Giant, though both deal eight single cards.
constexpr int gypColumnsY(const Gyp& g) {
  // The place count goes in along with the row, and it must be the one used for the rows above, or
  // the columns would be set out for a different table width. The 250 is likewise repeated in
  // gypsyWith and in each call of looks.
  return rowAt(g.cells || g.weave ? 2 : 1, gypPlaces(g), 250);
}

template <typename... G>
constexpr BGAMETYPE gypsyWith(const char* name, const Gyp& g, const G&... columnGroups) {
  const int n = gypPlaces(g);
  Game gm = game(name);
  gm.decks(g.decks).unread(1, 2, 0, 0).playBack(g.playBack);
  gm.add(placed(foundations(g.founds), 0, g.founds, n, 0)
             .rule(upInSuitFromAce)
             .outRule(g.foundOut)
             .startLock(g.foundLock));
  (gm.add(columnGroups), ...);
  if (g.cells)
    gm.add(placed(cells(g.cells), 0, g.cells, n, rowAt(1, n, 250))
               .rule(Seq::no | Move::single)
               .outRule(Move::single));
  // The weaving pile takes a card only once the stock is out.
  if (g.weave)
    gm.add(placed(reserves(1), 0, 1, n, rowAt(1, n, 250))
               .rule(Seq::no | Move::single)
               .outRule(Move::single)
               .startLock(START_TAKES_WHEN_STOCK_OUT));
  Group s = stockToColumns(n - 1, n, 0, stockDeals(g.piles)).outRule(Only::tableau | Move::single);
  if (g.stockFills) s.autoFill(1);
  gm.add(s);
  return gm.record();
}
constexpr BGAMETYPE gypsyLike(const char* name, const Gyp& g) {
  return gypsyWith(name, g,
                   columns(g.piles, g.cards, g.mode, g.hide, g.build, gypColumnsY(g), 0, g.piles)
                       .outRule(g.out));
}

// Gypsy: two decks, eight columns of three with the top card face up, built
// down in alternating colours, any card into a space.
inline constexpr BGAMETYPE gypsy = gypsyLike("Gypsy", {.playBack = true});

// Double Easthaven: Gypsy with no card back from the foundations.
inline constexpr BGAMETYPE doubleEasthaven = gypsyLike("Double Easthaven", {.foundOut = noReturn});

// Easthaven: Gypsy with one deck in seven columns of three.
inline constexpr BGAMETYPE easthaven =
    gypsyLike("Easthaven", {.decks = 1, .founds = 4, .piles = 7, .cards = 21});

// Doubt: one deck in eight columns of four, the top card face up.
inline constexpr BGAMETYPE doubt =
    gypsyLike("Doubt", {.decks = 1, .founds = 4, .piles = 8, .cards = 32});

// Triple Easthaven: three decks, twelve columns of three.
inline constexpr BGAMETYPE tripleEasthaven =
    gypsyLike("Triple Easthaven", {.decks = 3, .founds = 12, .piles = 12, .cards = 36});

// Elba: ten columns of five, the top card face up, Kings into spaces.
inline constexpr BGAMETYPE elba =
    gypsyLike("Elba", {.piles = 10, .cards = 50, .build = gypsyKings});

// Hypotenuse: ten columns of 1 to 10, the top card face up, Kings into
// spaces.
inline constexpr BGAMETYPE hypotenuse = gypsyLike(
    "Hypotenuse", {.piles = 10, .cards = 55, .mode = DEAL_STAIRCASE_RISING, .build = gypsyKings});

// Brazilian Patience: Hypotenuse's rules.
inline constexpr BGAMETYPE brazilianPatience =
    gypsyLike("Brazilian Patience",
              {.piles = 10, .cards = 55, .mode = DEAL_STAIRCASE_RISING, .build = gypsyKings});

// Eternal Triangle: Hypotenuse dealt face up.
inline constexpr BGAMETYPE eternalTriangle =
    gypsyLike("Eternal Triangle", {.piles = 10,
                                   .cards = 55,
                                   .mode = DEAL_STAIRCASE_RISING,
                                   .hide = HIDE_NONE,
                                   .build = gypsyKings});

// Lobachevsky: Eternal Triangle's rules.
inline constexpr BGAMETYPE lobachevsky = gypsyLike("Lobachevsky", {.piles = 10,
                                                                   .cards = 55,
                                                                   .mode = DEAL_STAIRCASE_RISING,
                                                                   .hide = HIDE_NONE,
                                                                   .build = gypsyKings});

// Carlton: eight columns of 1 to 8 face up, any card into a space, nothing
// back from the foundations.
inline constexpr BGAMETYPE carlton = gypsyLike(
    "Carlton",
    {.foundOut = noReturn, .cards = 36, .mode = DEAL_STAIRCASE_RISING, .hide = HIDE_NONE});

// Old Carlton: Carlton with only Kings into spaces.
inline constexpr BGAMETYPE oldCarlton = gypsyLike("Old Carlton", {.foundOut = noReturn,
                                                                  .cards = 36,
                                                                  .mode = DEAL_STAIRCASE_RISING,
                                                                  .hide = HIDE_NONE,
                                                                  .build = gypsyKings});

// Milligan Harp: eight columns of 1 to 8, the top card face up, any card into
// a space, nothing back from the foundations.
inline constexpr BGAMETYPE milliganHarp =
    gypsyLike("Milligan Harp", {.foundOut = noReturn, .cards = 36, .mode = DEAL_STAIRCASE_RISING});

// Steve: Carlton built down regardless of suit, runs of one suit moving.
inline constexpr BGAMETYPE steve = gypsyLike("Steve", {.foundOut = noReturn,
                                                       .cards = 36,
                                                       .mode = DEAL_STAIRCASE_RISING,
                                                       .hide = HIDE_NONE,
                                                       .build = Seq::descending | Move::sequences,
                                                       .out = Suit::same | Move::sequences});

// Giant: eight single cards, any card into a space; cards come back from the
// foundations once the stock is out.
inline constexpr BGAMETYPE giant = gypsyLike(
    "Giant",
    {.cards = 8, .hide = HIDE_NONE, .playBack = true, .foundLock = START_GIVES_WHEN_STOCK_OUT});

// Miss Milligan: eight single cards, Kings into spaces, a weaving pile that
// holds one card once the stock is out, nothing back from the foundations.
inline constexpr BGAMETYPE missMilligan = gypsyLike(
    "Miss Milligan",
    {.foundOut = noReturn, .cards = 8, .hide = HIDE_NONE, .build = gypsyKings, .weave = true});

// Imperial Guards: Miss Milligan with any card into a space.
inline constexpr BGAMETYPE imperialGuards = gypsyLike(
    "Imperial Guards", {.foundOut = noReturn, .cards = 8, .hide = HIDE_NONE, .weave = true});

// Lassie: Miss Milligan with one deck and seven columns.
inline constexpr BGAMETYPE lassie = gypsyLike("Lassie", {.decks = 1,
                                                         .founds = 4,
                                                         .foundOut = noReturn,
                                                         .piles = 7,
                                                         .cards = 7,
                                                         .hide = HIDE_NONE,
                                                         .build = gypsyKings,
                                                         .weave = true});

// Milligan Cell: Miss Milligan with four free cells instead of the weaving
// pile.
inline constexpr BGAMETYPE milliganCell = gypsyLike(
    "Milligan Cell",
    {.foundOut = noReturn, .cards = 8, .hide = HIDE_NONE, .build = gypsyKings, .cells = 4});

// Napoleon's Guards: Imperial Guards with two free cells instead of the
// weaving pile.
inline constexpr BGAMETYPE napoleonsGuards = gypsyLike(
    "Napoleon's Guards", {.foundOut = noReturn, .cards = 8, .hide = HIDE_NONE, .cells = 2});

// Blockade: twelve single cards built down in suit; the stock fills every
// space at once while it lasts.
inline constexpr BGAMETYPE blockade =
    gypsyLike("Blockade", {.piles = 12,
                           .cards = 12,
                           .hide = HIDE_NONE,
                           .build = Suit::same | Seq::descending | Move::sequences,
                           .stockFills = true});

// Agnes Sorel: one deck, the Klondike deal face up built down in the same
// colour round the corner; a base card on the foundations; spaces are filled
// only by the stock.
inline constexpr BGAMETYPE agnesSorel =
    game("Agnes Sorel")
        .unread(1, 2, 0, 0)
        .groups(placed(foundations(4), 0, 4, 7, 0)
                    .deal(1)
                    .rule(Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single)
                    .outRule(noReturn),
                columns(7, 28, DEAL_STAIRCASE_RISING, HIDE_NONE,
                        Rank::no | Suit::sameColor | Seq::descending | Seq::wrap | Move::sequences,
                        secondRow(7, 250)),
                stockToColumns(6, 7, 0, stockDeals(7)).outRule(Only::tableau | Move::single))
        .record();

// Rouge Et Noir: ten columns of 8 down to 1, 1 and none, the top card face
// up, Kings into spaces; four foundations from the Ace of each suit built up
// in alternating colours, four that take whole King-to-Ace runs in
// alternating colours.
inline constexpr Gyp rougeShape = {.foundOut = noReturn, .piles = 10, .build = gypsyKings};
// Written out because it needs two kinds of foundation and two groups of columns. Foundations take
// places 0 to 3 and 4 to 7 of ten, the stock place 9. The first eight columns get 8 + 7 + ... + 1
// = 36 cards; the second group starts at place 8 and shares one card between two columns, so the
// tenth starts empty. That leaves 104 - 37 = 67 cards, six deals of ten and seven over. A stock
// deal must count both groups, hence 10.
inline constexpr BGAMETYPE rougeEtNoir =
    game("Rouge Et Noir")
        .decks(2)
        .unread(1, 2, 0, 0)
        .groups(placed(foundations(4), 0, 4, 10, 0)
                    .rule(Rank::A | Color::byPlaceHDCS | Suit::alternating | Seq::ascending |
                          Move::single)
                    .outRule(noReturn),
                placed(foundations(4), 4, 4, 10, 0)
                    .rule(Rank::K | Suit::alternating | Seq::descending | Move::all13)
                    .outRule(noReturn),
                columns(8, 36, DEAL_STAIRCASE_FALLING, hideAllButTop(1), gypsyKings,
                        secondRow(10, 250), 0, 10),
                columns(2, 1, DEAL_EVEN, hideAllButTop(1), gypsyKings, secondRow(10, 250), 8, 10),
                stockToColumns(9, 10, 0, stockDeals(10)).outRule(Only::tableau | Move::single))
        .record();

inline constexpr BOARDTYPE agnesSorelDescription =
    looks(agnesSorel, 7, 250, 3, 3, 2)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE blockadeDescription =
    looks(blockade, 12, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE brazilianPatienceDescription =
    looks(brazilianPatience, 10, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE carltonDescription =
    looks(carlton, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleEasthavenDescription =
    looks(doubleEasthaven, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubtDescription =
    looks(doubt, 8, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE easthavenDescription =
    looks(easthaven, 7, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE elbaDescription =
    looks(elba, 10, 250, 3, 2, 3)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE eternalTriangleDescription =
    looks(eternalTriangle, 10, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE giantDescription =
    looks(giant, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE gypsyDescription =
    looks(gypsy, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE hypotenuseDescription =
    looks(hypotenuse, 10, 250, 3, 2, 3)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE imperialGuardsDescription =
    looks(imperialGuards, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE lassieDescription =
    looks(lassie, 7, 250, 3, 2, 3)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE lobachevskyDescription =
    looks(lobachevsky, 10, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE milliganCellDescription =
    looks(milliganCell, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE milliganHarpDescription =
    looks(milliganHarp, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE missMilliganDescription =
    looks(missMilligan, 9, 250, 3, 2, 3)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE napoleonsGuardsDescription =
    looks(napoleonsGuards, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE oldCarltonDescription =
    looks(oldCarlton, 9, 250, 3, 2, 3)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE rougeEtNoirDescription =
    looks(rougeEtNoir, 10, 250, 3, 3, 3)
        .type("Gypsy")
        .objective(
            N_("To move all the cards to the Foundations: four built up in alternating colors from "
               "the Ace, four taking whole runs from King to Ace."))
        .record();

inline constexpr BOARDTYPE steveDescription =
    looks(steve, 9, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE tripleEasthavenDescription =
    looks(tripleEasthaven, 13, 250, 3, 2, 4)
        .type("Gypsy")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

}  // namespace games
