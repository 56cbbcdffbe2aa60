// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placing games: the stock's top card lies face up on a waste of one
// card and must be played to a foundation or placed on any pile of the
// table before the next turns up; the piles' top cards go only to the
// foundations. Written from one template.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

struct PlacingShape {
  const char* name;
  int32_t decks = 1;
  int32_t foundations = 4;
  bool basesPlaced = false;   // the foundations' first cards are dealt to them
  bool acesAndKings = false;  // half build up in suit from the Ace, half down from the King
  Rule foundationRule = Rank::A | Seq::ascending | Move::single;
  int32_t piles = 4;
  int32_t pileRows = 1;
  int32_t pilesDealt = 0;
  bool squared = false;          // the piles show only their top card
  Rule foundationFrom = Rule();  // the kinds a foundation takes cards from (0: any)
  int32_t reserve = 0;           // cards of a reserve pile
  int32_t reserveHidden = hideAllButTop(1);
  bool refill = false;         // emptied piles are filled from the stock at once
  int32_t foundationLock = 0;  // the foundations' startLock
};

constexpr Geometry placingGeometry(const PlacingShape& p) {
  int cols = p.foundations > 4 ? p.foundations : 6;
  const int pileCols = (p.piles + p.pileRows - 1) / p.pileRows;
  if (pileCols > cols) cols = pileCols;
  const float s = scaleFor(cols, 0.5f);
  const float cH = 112 * s;
  const float pileH = p.squared ? cH : cH + 12 * 14 * cH / 112;
  float h = 2 * (cH + 6) + p.pileRows * (pileH + 5);
  if (h > 396) h = 396;
  if (h < 200) h = 200;
  return Geometry{s, h};
}

constexpr BGAMETYPE placingGame(const PlacingShape& p) {
  const Geometry geo = placingGeometry(p);
  const float cW = geo.cardW(), cH = geo.cardH();
  int cols = p.foundations > 4 ? p.foundations : 6;
  const int pileCols = (p.piles + p.pileRows - 1) / p.pileRows;
  if (pileCols > cols) cols = pileCols;
  const float step = (320 - cW - 2) / (cols - 1);
  Game g = game(p.name);
  g.decks(p.decks).unread(1, 1, 0, 1);
  const int each =
      p.decks * 4 / p.foundations * 0 + (p.acesAndKings ? p.foundations / 2 : p.foundations);
  auto foundationRow = [&](int count, float x0, Rule w) {
    Group f = foundations(count);
    f.at(geo.x(x0), 0)
        .span(geo.xSpan(count, step), 0)
        .rule(w | p.foundationFrom)
        .outRule(Move::single)
        .startLock(p.foundationLock);
    if (p.basesPlaced) f.deal(count);
    g.add(f);
  };
  if (p.acesAndKings) {
    foundationRow(each, 1, Rank::A | Suit::same | Seq::ascending | Move::single);
    foundationRow(each, 1 + each * step, Rank::K | Suit::same | Seq::descending | Move::single);
  } else {
    foundationRow(p.foundations, 1, p.foundationRule);
  }
  // The second row: the reserve, then the stock and its waste at the right.
  const float row2 = cH + 6;
  if (p.reserve)
    g.add(reserves(1)
              .at(0, geo.y(row2))
              .deal(p.reserve)
              .hidden(p.reserveHidden)
              .fan(FAN_RIGHT, 40)
              .fullSize(p.reserve)
              .rule(takesNothing)
              .outRule(Only::foundation | Move::single));
  g.add(tableau(p.piles)
            .rows(p.pileRows)
            .at(0, geo.y(2 * row2))
            .span(geo.xSpan(pileCols, step), geo.ySpan(p.pileRows, cH + 5))
            .deal(p.pilesDealt)
            .fan(p.squared ? FAN_SQUARED : FAN_DOWN, 40)
            .rule(Only::waste | Move::single)
            .outRule(Only::foundation | Move::single));
  // The waste is dealt its first card before the stock takes the rest.
  g.add(wastePile()
            .at(geo.x(320 - 2 * (cW + 4) - 1), geo.y(row2))
            .deal(1)
            .rule(Only::stock | Move::single)
            .outRule(Only::foundation | Only::tableau | Move::single));
  g.add(stockPile()
            .at(1000, geo.y(row2))
            .dealRest()
            .rule(takesNothing)
            .outRule((p.refill ? Only::tableau : Rule()) | Only::waste | Move::single)
            .autoFill(1)
            .hidden(HIDE_ALL)
            .stock(STOCK_NOTHING)
            .hiddenTop(TOP_STAYS_DOWN));
  return g.record();
}

constexpr BOARDTYPE describePlacing(const PlacingShape& p, const BGAMETYPE& r, int skill, int level,
                                    int odds, const RuleNotes& notes = RuleNotes{}) {
  const Geometry geo = placingGeometry(p);
  return describeGame(r, Look{geo.scale, geo.height, 14, 18, true}, "Other", skill, level, odds,
                      N_("To move all the cards to the Foundations."),
                      RuleNotes(notes).on(r.groupCount - 2,
                                          "It holds one card: the Stock's next card turns up "
                                          "only when this one has been played."));
}

// Circle Nine: nine piles in a ring, one card each; the foundation, started
// by a dealt card, builds up regardless of suit round the corner; the
// stock's top card goes to the foundation or onto any pile.
inline constexpr PlacingShape circleNineShape{
    .name = "Circle Nine",
    .foundations = 1,
    .basesPlaced = true,
    .foundationRule = Rank::any | Seq::ascending | Seq::wrap | Move::single,
    .piles = 9,
    .pileRows = 3,
    .pilesDealt = 9,
    .squared = true,
    .refill = true};
inline constexpr BGAMETYPE circleNine = placingGame(circleNineShape);
inline constexpr BOARDTYPE circleNineDescription =
    describePlacing(circleNineShape, circleNine, 3, 2, 3);

// Fanny: two decks; eight foundations built up from the Ace regardless of
// suit; five empty piles; a reserve of twelve, only its top card face up.
inline constexpr PlacingShape fannyShape{
    .name = "Fanny", .decks = 2, .foundations = 8, .piles = 5, .reserve = 12};
inline constexpr BGAMETYPE fanny = placingGame(fannyShape);
inline constexpr BOARDTYPE fannyDescription = describePlacing(fannyShape, fanny, 4, 2, 3);

// Fanny 6: Fanny with six piles.
inline constexpr PlacingShape fanny6Shape{
    .name = "Fanny 6", .decks = 2, .foundations = 8, .piles = 6, .reserve = 12};
inline constexpr BGAMETYPE fanny6 = placingGame(fanny6Shape);
inline constexpr BOARDTYPE fanny6Description = describePlacing(fanny6Shape, fanny6, 4, 2, 4);

// Fly: Fanny with the eight Aces on the foundations and a face-up reserve of 13.
inline constexpr PlacingShape flyShape{.name = "Fly",
                                       .decks = 2,
                                       .foundations = 8,
                                       .basesPlaced = true,
                                       .piles = 5,
                                       .reserve = 13,
                                       .reserveHidden = HIDE_NONE};
inline constexpr BGAMETYPE fly = placingGame(flyShape);
inline constexpr BOARDTYPE flyDescription = describePlacing(flyShape, fly, 4, 2, 4);

// Sir Tommy: four piles, four foundations built up from the Ace regardless of suit.
inline constexpr PlacingShape sirTommyShape{.name = "Sir Tommy"};
inline constexpr BGAMETYPE sirTommy = placingGame(sirTommyShape);
inline constexpr BOARDTYPE sirTommyDescription = describePlacing(sirTommyShape, sirTommy, 4, 2, 3);

// Sly Fox: two decks; an Ace and a King of each suit on the foundations;
// twenty piles of one card, squared, that take the stock's cards.
inline constexpr PlacingShape slyFoxShape{.name = "Sly Fox",
                                          .decks = 2,
                                          .foundations = 8,
                                          .basesPlaced = true,
                                          .acesAndKings = true,
                                          .piles = 20,
                                          .pileRows = 4,
                                          .pilesDealt = 20,
                                          .squared = true};
inline constexpr BGAMETYPE slyFox = placingGame(slyFoxShape);
inline constexpr BOARDTYPE slyFoxDescription = describePlacing(slyFoxShape, slyFox, 4, 2, 4);

// Strategy 7: seven empty piles; the Aces on the foundations, built up in
// suit, which take cards only from the piles, once the stock is out.
inline constexpr PlacingShape strategy7Shape{
    .name = "Strategy 7",
    .basesPlaced = true,
    .foundationRule = Rank::A | Suit::same | Seq::ascending | Move::single,
    .piles = 7,
    .foundationFrom = Only::tableau,
    .foundationLock = START_TAKES_WHEN_STOCK_OUT};
inline constexpr BGAMETYPE strategy7 = placingGame(strategy7Shape);
inline constexpr BOARDTYPE strategy7Description =
    describePlacing(strategy7Shape, strategy7, 5, 2, 4);

// Uncle Tom: Sir Tommy with five piles.
inline constexpr PlacingShape uncleTomShape{.name = "Uncle Tom", .piles = 5};
inline constexpr BGAMETYPE uncleTom = placingGame(uncleTomShape);
inline constexpr BOARDTYPE uncleTomDescription = describePlacing(uncleTomShape, uncleTom, 4, 2, 4);

// Desert Fox: Sly Fox with sixteen piles.
inline constexpr PlacingShape desertFoxShape{.name = "Desert Fox",
                                             .decks = 2,
                                             .foundations = 8,
                                             .basesPlaced = true,
                                             .acesAndKings = true,
                                             .piles = 16,
                                             .pileRows = 4,
                                             .pilesDealt = 16,
                                             .squared = true};
inline constexpr BGAMETYPE desertFox = placingGame(desertFoxShape);
inline constexpr BOARDTYPE desertFoxDescription =
    describePlacing(desertFoxShape, desertFox, 4, 2, 4);

}  // namespace games
