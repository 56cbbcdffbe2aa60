// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Golf family: one foundation built up or down regardless of suit, fed
// by the uncovered cards of the table and by the stock.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

// Golf: seven columns of five face-up cards; the top card of a column goes
// to the foundation when it is one rank above or below the foundation's top
// card (no wrap); the stock deals one card at a time onto the foundation.
inline constexpr BGAMETYPE golf =
    game("Golf")
        .playBack()  // its word stands as written: no pile takes a card from it
        .noAutoPlay()
        .unread(1, 1, 0, 1)
        .groups(foundations(1)
                    .at(0, 900)
                    .span(1000, 100)
                    .deal(1)
                    .rule(Rank::randomBase | Seq::upOrDown | Move::single)
                    .fan(FAN_RIGHT, 60),
                tableau(7).at(0, 100).span(1000, 900).deal(35).rule(takesNothing).fan(FAN_DOWN),
                stockPile()
                    .at(1000, 640)
                    .span(0, 360)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(1))
                    .hiddenTop(TOP_STAYS_DOWN))
        .record();

// Seven columns of cards of 0.5 (41 units) 5 units apart; the columns of five
// end 7 units above the stock, and the foundation's fan of all 52 cards
// (5.4 units a card) stays inside the table.
inline constexpr BOARDTYPE golfDescription =
    describe("Golf")
        .cards(0.5f)
        .steps(40, 18)
        .hiddenSteps(12, 6)
        .height(320)
        .hintMainOnly()
        .type("Golf")
        .ratings(3, 2, 2, 1, 0)
        .objective(N_("To move all the cards to the Foundation."))
        .record();

// Tri Peaks: 28 face-up cards in three peaks of four rows; an uncovered card
// goes to the foundation when it is one rank above or below its top card,
// King and Ace being neighbours; the foundation starts with the stock's
// bottom card, and the stock deals one card at a time onto it.
//
// The peaks are the bottom four rows of a ten-row triangle (55 places): the
// top six rows and the places 22, 23, 25, 26, 30 and 33 are holes, which
// leaves 28 piles. Each pile's share is counted over all 55 places, so 55
// cards give each of the 28 piles one. The triangle starts 720 per mille
// above the table so that its first row of cards, the seventh, lies at the
// top.
//
// The stock is dealt before the peaks so that it comes first among the piles
// the foundation's deal-time pull looks at: the pull takes the stock's bottom
// card. The peaks lie face up because a request to turn a card up does not
// look at the piles covering it.
inline constexpr BGAMETYPE triPeaks =
    game("Tri Peaks")
        .noAutoPlay()
        .unread(1, 1, 0, 1)
        .groups(foundations(1)
                    .at(0, 750)
                    .rule(Rank::any | Seq::upOrDown | Seq::wrap | Move::single)
                    .fan(FAN_RIGHT, 60)
                    .stock(PULL_FIRST),
                stockPile()
                    .at(1000, 750)
                    .deal(24)
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(1))
                    .hiddenTop(TOP_STAYS_DOWN),
                tableau(55)
                    .rows(10)
                    .at(0, -720)
                    .span(1000, 1080)
                    .deal(55)
                    .dealMode(DEAL_THREE_PEAKS)
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single))
        .record();

// Ten cards of 0.38 (31.2 units) side by side in the bottom row, 0.7 apart;
// rows 21 units apart, each covering the lower half of the row above; the
// foundation's fan of all 52 cards (4.1 units a card) ends left of the stock.
inline constexpr BOARDTYPE triPeaksDescription =
    describe("Tri Peaks")
        .cards(0.38f)
        .steps(36, 18)
        .hiddenSteps(12, 6)
        .height(220)
        .hintMainOnly()
        .type("Golf")
        .ratings(3, 2, 3, 1, 0)
        .objective(N_("To move all the cards of the Tableau to the Foundation."))
        .record();

// ---------------------------------------------------------------------------
// The Golf family from one template: the table's free cards go to one or
// more foundations built a rank up or down regardless of suit; free cells
// hold cards for the foundations only; the stock turns its cards straight
// onto the foundation, onto a waste, or deals a card onto each column.

enum GolfStock : int32_t { GS_NONE, GS_FOUNDATION, GS_WASTE, GS_COLUMNS };

struct GolfShape {
  const char* name;
  int32_t decks = 1;
  int32_t ranks = 0x1FFF;
  int32_t piles = 7;
  int32_t rows = 1;  // rows the columns stand in
  int32_t dealt = 35;
  int32_t dealMode = DEAL_EVEN;
  int32_t pyramidRows = 0;  // a pyramid of this many rows instead of columns
  int32_t trees = 0;        // trees of seven cards in rows of 1, 2, 1, 2, 1 instead of columns
  int32_t fanCards = 5;
  Rule columnRule = takesNothing;
  int32_t foundations = 1;
  Rule foundationRule = Rank::any | Seq::upOrDown | Move::single;
  int32_t foundationDealt = 1;  // cards dealt to the foundations at the start
  Rule firstCard = Rule();      // what the first of them must be
  bool bySuit = false;          // one foundation of each suit, each dealt a card of it
  int32_t cells = 0;
  GolfStock stock = GS_FOUNDATION;
  int32_t redeals = 0;
  bool stripRows = false;  // the columns are rows fanned to the right
};

constexpr int golfCols(const GolfShape& p) {
  if (p.pyramidRows) return p.pyramidRows;
  if (p.trees) return p.trees * 2;
  if (p.stripRows) return 6;
  return (p.piles + p.rows - 1) / p.rows;
}

constexpr float golfScale(const GolfShape& p) {
  const int c = golfCols(p);
  return scaleFor(c < 6 ? 6 : c, 0.5f);
}

constexpr bool golfTopRow(const GolfShape& p) {
  return p.cells > 0 || (p.stock != GS_NONE && p.foundations > 1) || p.stock == GS_WASTE;
}

// Heights of the table's bands: the top row, the columns, the foundations.
constexpr float golfColumnsHeight(const GolfShape& p, float cH) {
  if (p.pyramidRows) return cH + (p.pyramidRows - 1) * cH / 2;
  if (p.trees) return cH + 4 * cH / 2;
  if (p.stripRows) return p.piles * (cH + 4);
  if (p.piles == 0) return 0;
  return p.rows * (cH + (p.fanCards - 1) * 36 * cH / 112 + 5) - 5;
}

constexpr Geometry golfGeometry(const GolfShape& p) {
  const float s = golfScale(p), cH = 112 * s;
  float h = (golfTopRow(p) ? cH + 6 : 0) + golfColumnsHeight(p, cH) + 8 + cH;
  if (h < 200) h = 200;
  return Geometry{s, h};
}

constexpr BGAMETYPE golfGame(const GolfShape& p) {
  const Geometry geo = golfGeometry(p);
  const float cW = geo.cardW(), cH = geo.cardH();
  const float top = golfTopRow(p) ? cH + 6 : 0;
  const float bottom = geo.height - cH;
  Game g = game(p.name);
  g.decks(p.decks).ranks(p.ranks).noAutoPlay().unread(1, 1, 0, 1);
  const int total = p.decks * 4 * bitCount(p.ranks);
  // The foundations, in the bottom row: one fanned to the right across the
  // table, or several side by side.
  const bool stockBottom = p.stock != GS_NONE && !golfTopRow(p);
  const float room = 320 - cW - 2 - (stockBottom ? cW + 6 : 0);
  if (p.foundations == 1) {
    int percent = static_cast<int>(room * 8200 / (18 * cW * (total - 1)));
    if (percent > 60) percent = 60;
    Group f = foundations(1);
    f.at(0, 1000).deal(p.foundationDealt).rule(p.foundationRule).fan(FAN_RIGHT, percent);
    if (p.firstCard.v) f.dealRule(p.firstCard);
    g.add(f);
  } else if (p.bySuit) {
    g.add(foundations(p.foundations)
              .at(0, 1000)
              .span(geo.xSpan(p.foundations, cW + 6), 0)
              .deal(p.foundationDealt)
              .dealRule(Color::byPlaceHDCS)
              .rule(p.foundationRule));
  } else {
    for (int i = 0; i < p.foundations && i < 4; ++i) {
      Group f = foundations(1);
      f.at(geo.x(1 + i * (cW + 6)), 1000).rule(p.foundationRule);
      if (p.firstCard.v && i < p.foundationDealt) {
        f.deal(1).dealRule(Rule(i == 0 ? p.firstCard.v : (Rank::K | Color::hearts).v));
      }
      g.add(f);
    }
    if (p.foundations > 4)
      g.add(foundations(p.foundations - 4)
                .at(geo.x(1 + 4 * (cW + 6)), 1000)
                .span(geo.xSpan(p.foundations - 4, cW + 6), 0)
                .rule(p.foundationRule));
  }
  if (p.cells)
    g.add(cells(p.cells)
              .at(0, 0)
              .span(geo.xSpan(p.cells, cW + 4), 0)
              .rule(Seq::no | Move::single)
              .outRule(Only::foundation | Move::single));
  // The columns.
  const Rule out = Only::foundation | Only::cell | Move::single;
  const Rule columnOut = p.cells ? out
                                 : (p.stock == GS_WASTE ? Only::foundation | Move::single
                                                        : Only::foundation | Move::single);
  if (p.pyramidRows) {
    g.add(tableau(p.pyramidRows * (p.pyramidRows + 1) / 2)
              .rows(p.pyramidRows)
              .at(0, geo.y(top))
              .span(1000, geo.ySpan(p.pyramidRows, cH / 2))
              .deal(p.dealt)
              .dealMode(DEAL_PYRAMID)
              .rule(takesNothing)
              .outRule(columnOut));
  } else if (p.trees) {
    const float treeStep = (320 - cW - 2) / (p.trees * 2 - 1);
    for (int i = 0; i < p.trees; ++i)
      g.add(tableau(7)
                .rows(5)
                .at(geo.x(1 + 2 * i * treeStep), geo.y(top))
                .span(geo.xSpan(2, treeStep), geo.ySpan(5, cH / 2))
                .deal(7)
                .dealMode(DEAL_ALTERNATING_ROWS)
                .rule(takesNothing)
                .outRule(columnOut));
  } else if (p.stripRows) {
    g.add(tableau(p.piles)
              .rows(p.piles)
              .at(0, geo.y(top))
              .span(0, geo.ySpan(p.piles, cH + 4))
              .deal(p.dealt)
              .fan(FAN_RIGHT)
              .fullSize(p.fanCards)
              .rule(p.columnRule)
              .outRule(columnOut));
  } else if (p.piles) {
    const float colStep = (320 - cW - 2) / (golfCols(p) > 1 ? golfCols(p) - 1 : 1);
    g.add(tableau(p.piles)
              .rows(p.rows)
              .at(0, geo.y(top))
              .span(geo.xSpan(golfCols(p), colStep),
                    geo.ySpan(p.rows, cH + (p.fanCards - 1) * 36 * cH / 112 + 5))
              .deal(p.dealt)
              .dealMode(p.dealMode)
              .fan(FAN_DOWN)
              .rule(p.columnRule)
              .outRule(ruleSeq(p.columnRule.v) != 1 ? Move::single : columnOut));
  }
  // The stock.
  if (p.stock != GS_NONE) {
    Group st = stockPile();
    st.at(1000, golfTopRow(p) ? 0 : 1000)
        .dealRest()
        .rule(takesNothing)
        .hidden(HIDE_ALL)
        .hiddenTop(TOP_STAYS_DOWN)
        .redeals(p.redeals);
    if (p.stock == GS_FOUNDATION)
      st.outRule(Only::foundation | Move::single).stock(stockDeals(1));
    else if (p.stock == GS_WASTE)
      st.outRule(Move::single).stock(stockDeals(1));
    else
      st.outRule(Only::tableau | Move::single).stock(stockDeals(p.piles));
    g.add(st);
    if (p.stock == GS_WASTE)
      g.add(wastePile()
                .at(geo.x(320 - 2 * (cW + 4) - 1), 0)
                .rule(Only::stock | Move::single)
                .outRule(Only::foundation | Move::single));
  }
  (void)bottom;
  return g.record();
}

constexpr BOARDTYPE describeGolf(const GolfShape& p, const BGAMETYPE& r, int skill, int level,
                                 int odds, const char* objective,
                                 const RuleNotes& notes = RuleNotes{}) {
  const Geometry geo = golfGeometry(p);
  // Rows fanned to the right show half of each card.
  return describeGame(r, Look{geo.scale, geo.height, 36, p.stripRows ? 40.0f : 18.0f, true}, "Golf",
                      skill, level, odds, objective, notes);
}

inline constexpr const char* toTheFoundation = N_("To move all the cards to the Foundation.");
inline constexpr const char* toTheFoundations = N_("To move all the cards to the Foundations.");
// The games won once the Tableau is cleared, whatever the stock still holds.
inline constexpr const char* tableauToTheFoundation =
    N_("To move all the cards of the Tableau to the Foundation.");

// Ace in the Hole: Golf with an Ace on the foundation, King and Ace
// neighbours, and a free cell.
inline constexpr GolfShape aceInTheHoleShape{
    .name = "Ace in the Hole",
    .foundationRule = Rank::A | Seq::upOrDown | Seq::wrap | Move::single,
    .cells = 1};
inline constexpr BGAMETYPE aceInTheHole = golfGame(aceInTheHoleShape);
inline constexpr BOARDTYPE aceInTheHoleDescription =
    describeGolf(aceInTheHoleShape, aceInTheHole, 3, 2, 4, tableauToTheFoundation);

// All In A Row: thirteen columns of four and no stock; any card starts the
// foundation, King and Ace neighbours.
inline constexpr GolfShape allInARowShape{
    .name = "All In A Row",
    .piles = 13,
    .rows = 2,
    .dealt = 52,
    .fanCards = 4,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .stock = GS_NONE};
inline constexpr BGAMETYPE allInARow = golfGame(allInARowShape);
inline constexpr BOARDTYPE allInARowDescription =
    describeGolf(allInARowShape, allInARow, 4, 2, 4, toTheFoundation);

// Ants: four foundations, one of each suit, each dealt a card; four piles
// the stock deals onto.
inline constexpr GolfShape antsShape{.name = "Ants",
                                     .piles = 4,
                                     .dealt = 4,
                                     .fanCards = 12,
                                     .foundations = 4,
                                     .foundationRule = Seq::upOrDown | Seq::wrap | Move::single,
                                     .foundationDealt = 4,
                                     .bySuit = true,
                                     .stock = GS_COLUMNS};
inline constexpr BGAMETYPE ants = golfGame(antsShape);
inline constexpr BOARDTYPE antsDescription =
    describeGolf(antsShape, ants, 2, 1, 3, toTheFoundations);

// Ants II: Ants with two redeals, the piles gathered in order.
inline constexpr GolfShape antsIIShape{.name = "Ants II",
                                       .piles = 4,
                                       .dealt = 4,
                                       .fanCards = 12,
                                       .foundations = 4,
                                       .foundationRule = Seq::upOrDown | Seq::wrap | Move::single,
                                       .foundationDealt = 4,
                                       .bySuit = true,
                                       .stock = GS_COLUMNS,
                                       .redeals = 2};
inline constexpr BGAMETYPE antsII = golfGame(antsIIShape);
inline constexpr BOARDTYPE antsIIDescription =
    describeGolf(antsIIShape, antsII, 2, 1, 4, toTheFoundations);

// Avanti: Golf built upwards only, an Ace following a King, with a free cell.
inline constexpr GolfShape avantiShape{
    .name = "Avanti",
    .foundationRule = Rank::any | Seq::ascending | Seq::wrap | Move::single,
    .cells = 1};
inline constexpr BGAMETYPE avanti = golfGame(avantiShape);
inline constexpr BOARDTYPE avantiDescription =
    describeGolf(avantiShape, avanti, 3, 2, 2, tableauToTheFoundation);

// Black Hole: seventeen fans of three around the Ace of Spades; no stock.
inline constexpr GolfShape blackHoleShape{
    .name = "Black Hole",
    .piles = 17,
    .rows = 2,
    .dealt = 51,
    .fanCards = 3,
    .foundationRule = Seq::upOrDown | Seq::wrap | Move::single,
    .firstCard = Rank::A | Color::spades,
    .stock = GS_NONE};
inline constexpr BGAMETYPE blackHole = golfGame(blackHoleShape);
inline constexpr BOARDTYPE blackHoleDescription =
    describeGolf(blackHoleShape, blackHole, 5, 2, 4, toTheFoundation);

// Black Holes: two decks in seventeen fans of six, two foundations started
// by the Ace of Spades and the King of Hearts.
inline constexpr GolfShape blackHolesShape{
    .name = "Black Holes",
    .decks = 2,
    .piles = 17,
    .rows = 2,
    .dealt = 102,
    .fanCards = 6,
    .foundations = 2,
    .foundationRule = Seq::upOrDown | Seq::wrap | Move::single,
    .foundationDealt = 2,
    .firstCard = Rank::A | Color::spades,
    .stock = GS_NONE};
inline constexpr BGAMETYPE blackHoles = golfGame(blackHolesShape);
inline constexpr BOARDTYPE blackHolesDescription =
    describeGolf(blackHolesShape, blackHoles, 5, 2, 4, toTheFoundations);

// Dolphin: eight columns, four free cells; the foundation, started by any
// card, builds up regardless of suit, an Ace following a King.
inline constexpr GolfShape dolphinShape{
    .name = "Dolphin",
    .piles = 8,
    .dealt = 52,
    .fanCards = 7,
    .foundationRule = Rank::any | Seq::ascending | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .cells = 4,
    .stock = GS_NONE};
inline constexpr BGAMETYPE dolphin = golfGame(dolphinShape);
inline constexpr BOARDTYPE dolphinDescription =
    describeGolf(dolphinShape, dolphin, 4, 2, 3, toTheFoundation);

// Double Dolphin: Dolphin with two decks, ten columns and five free cells.
inline constexpr GolfShape doubleDolphinShape{
    .name = "Double Dolphin",
    .decks = 2,
    .piles = 10,
    .dealt = 104,
    .fanCards = 11,
    .foundationRule = Rank::any | Seq::ascending | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .cells = 5,
    .stock = GS_NONE};
inline constexpr BGAMETYPE doubleDolphin = golfGame(doubleDolphinShape);
inline constexpr BOARDTYPE doubleDolphinDescription =
    describeGolf(doubleDolphinShape, doubleDolphin, 4, 2, 3, toTheFoundation);

// Double Golf: two decks, nine columns of seven.
inline constexpr GolfShape doubleGolfShape{
    .name = "Double Golf", .decks = 2, .piles = 9, .dealt = 63, .fanCards = 7};
inline constexpr BGAMETYPE doubleGolf = golfGame(doubleGolfShape);
inline constexpr BOARDTYPE doubleGolfDescription =
    describeGolf(doubleGolfShape, doubleGolf, 3, 2, 2, tableauToTheFoundation);

// Fairway: Golf with King and Ace neighbours (Golf Relaxed's rules).
inline constexpr GolfShape fairwayShape{
    .name = "Fairway", .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE fairway = golfGame(fairwayShape);
inline constexpr BOARDTYPE fairwayDescription =
    describeGolf(fairwayShape, fairway, 3, 2, 3, tableauToTheFoundation);

// Four Leaf Clovers: thirteen columns of four built up or down regardless of
// suit; the foundation builds up from the Ace four times round.
inline constexpr GolfShape fourLeafCloversShape{
    .name = "Four Leaf Clovers",
    .piles = 13,
    .rows = 2,
    .dealt = 52,
    .fanCards = 4,
    .columnRule = Rank::no | Seq::upOrDown | Seq::wrap | Move::single,
    .foundationRule = Rank::A | Seq::ascending | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .stock = GS_NONE};
inline constexpr BGAMETYPE fourLeafClovers = golfGame(fourLeafCloversShape);
inline constexpr BOARDTYPE fourLeafCloversDescription =
    describeGolf(fourLeafCloversShape, fourLeafClovers, 4, 2, 4, toTheFoundation);

// Golf Relaxed: Golf with King and Ace neighbours.
inline constexpr GolfShape golfRelaxedShape{
    .name = "Golf Relaxed", .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE golfRelaxed = golfGame(golfRelaxedShape);
inline constexpr BOARDTYPE golfRelaxedDescription =
    describeGolf(golfRelaxedShape, golfRelaxed, 3, 1, 3, tableauToTheFoundation);

// Golf In The Trees: four trees of seven cards, each covered by the cards
// of the row below.
inline constexpr GolfShape golfInTheTreesShape{
    .name = "Golf In The Trees", .piles = 0, .dealt = 0, .trees = 4};
inline constexpr BGAMETYPE golfInTheTrees = golfGame(golfInTheTreesShape);
inline constexpr BOARDTYPE golfInTheTreesDescription =
    describeGolf(golfInTheTreesShape, golfInTheTrees, 3, 2, 3, tableauToTheFoundation);

// Links: Golf with a free cell.
inline constexpr GolfShape linksShape{.name = "Links", .cells = 1};
inline constexpr BGAMETYPE links = golfGame(linksShape);
inline constexpr BOARDTYPE linksDescription =
    describeGolf(linksShape, links, 3, 2, 3, tableauToTheFoundation);

// Pyramid Golf: a pyramid of 28 cards played as Golf, King and Ace neighbours.
inline constexpr GolfShape pyramidGolfShape{
    .name = "Pyramid Golf",
    .piles = 0,
    .dealt = 28,
    .pyramidRows = 7,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE pyramidGolf = golfGame(pyramidGolfShape);
inline constexpr BOARDTYPE pyramidGolfDescription =
    describeGolf(pyramidGolfShape, pyramidGolf, 3, 2, 3, toTheFoundation);

// Robert: no table at all: the stock turns onto a waste whose top card goes
// to the foundation; two redeals.
inline constexpr GolfShape robertShape{
    .name = "Robert",
    .piles = 0,
    .dealt = 0,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single,
    .stock = GS_WASTE,
    .redeals = 2};
inline constexpr BGAMETYPE robert = golfGame(robertShape);
inline constexpr BOARDTYPE robertDescription =
    describeGolf(robertShape, robert, 1, 1, 2, toTheFoundation);

// Short Impatience: Golf Relaxed on the 32-card deck, five columns of four.
inline constexpr GolfShape shortImpatienceShape{
    .name = "Short Impatience",
    .ranks = 0x1FC1,
    .piles = 5,
    .dealt = 20,
    .fanCards = 4,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE shortImpatience = golfGame(shortImpatienceShape);
inline constexpr BOARDTYPE shortImpatienceDescription =
    describeGolf(shortImpatienceShape, shortImpatience, 2, 1, 3, tableauToTheFoundation);

// Strip: four rows of thirteen; six foundations, any card starting each,
// built up or down regardless of suit.
inline constexpr GolfShape stripShape{
    .name = "Strip",
    .piles = 4,
    .dealt = 52,
    .fanCards = 13,
    .foundations = 6,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .stock = GS_NONE,
    .stripRows = true};
inline constexpr BGAMETYPE strip = golfGame(stripShape);
inline constexpr BOARDTYPE stripDescription =
    describeGolf(stripShape, strip, 4, 2, 4, toTheFoundations);

// Termites: Ants on six piles.
inline constexpr GolfShape termitesShape{.name = "Termites",
                                         .piles = 6,
                                         .dealt = 6,
                                         .fanCards = 8,
                                         .foundations = 4,
                                         .foundationRule = Seq::upOrDown | Seq::wrap | Move::single,
                                         .foundationDealt = 4,
                                         .bySuit = true,
                                         .stock = GS_COLUMNS};
inline constexpr BGAMETYPE termites = golfGame(termitesShape);
inline constexpr BOARDTYPE termitesDescription =
    describeGolf(termitesShape, termites, 2, 1, 4, toTheFoundations);

// Wolfpack: Strip's game dealt in four columns of thirteen.
inline constexpr GolfShape wolfpackShape{
    .name = "Wolfpack",
    .piles = 4,
    .dealt = 52,
    .fanCards = 13,
    .foundations = 6,
    .foundationRule = Rank::any | Seq::upOrDown | Seq::wrap | Move::single,
    .foundationDealt = 0,
    .stock = GS_NONE};
inline constexpr BGAMETYPE wolfpack = golfGame(wolfpackShape);
inline constexpr BOARDTYPE wolfpackDescription =
    describeGolf(wolfpackShape, wolfpack, 4, 2, 4, toTheFoundations);

}  // namespace games
