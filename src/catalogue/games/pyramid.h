// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Pyramid family: cards dealt in pyramids, each covered by the two cards
// of the row below; two free cards whose ranks add up to 13 pair off, Kings
// go alone. Written from one template: the pyramids, free cells, rows of
// open cards, reserve piles, and a stock that turns onto a waste or deals
// onto waste piles of its own.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

enum PyramidStock : int32_t { PY_NONE, PY_WASTE, PY_WASTES, PY_BASE };

struct PyramidShape {
  const char* name;
  int32_t decks = 1;
  int32_t pair = pairSum(13);
  bool kingsAlone = true;
  int32_t rows[3] = {7, 0, 0};  // the pyramids, by rows; the first is the big one
  int32_t firstRow = 1;         // cards in the first pyramid's top row
  bool inverted = false;        // the first pyramid stands on its point
  int32_t cells = 0;
  int32_t openRow = 0;  // single open cards in a row below the pyramid
  int32_t reservePiles = 0;
  int32_t reserveCards = 0;
  PyramidStock stock = PY_WASTE;
  int32_t deal = 1;
  int32_t redeals = 0;
};

constexpr int pyramidCount(int rows) {
  return rows * (rows + 1) / 2;
}

constexpr int pyramidCols(const PyramidShape& p) {
  int c = p.rows[0];
  if (p.openRow > c) c = p.openRow;
  if (p.reservePiles > c) c = p.reservePiles;
  if (p.stock == PY_BASE && 7 > c) c = 7;
  return c;
}

constexpr float pyramidBelow(const PyramidShape& p, float cH) {
  float h = 0;
  if (p.rows[1] && p.rows[1] > 2) h += cH * (1 + (p.rows[1] - 1) / 2.0f) + 6;
  if (p.rows[2] && p.rows[2] > 2) h += cH * (1 + (p.rows[2] - 1) / 2.0f) + 6;
  if (p.openRow || p.stock == PY_BASE) h += cH + 6;
  if (p.reservePiles) h += cH + (p.reserveCards - 1) * 36 * cH / 112 + 6;
  return h;
}

constexpr Geometry pyramidGeometry(const PyramidShape& p) {
  float s = scaleFor(pyramidCols(p), 0.52f);
  for (int k = 0; k < 2; ++k) {
    const float cH = 112 * s;
    const float h = cH * (1 + (p.rows[0] - 1) / 2.0f) + 6 + pyramidBelow(p, cH);
    if (h > 396) s = s * 396 / h;
  }
  const float cH = 112 * s;
  float h = cH * (1 + (p.rows[0] - 1) / 2.0f) + 6 + pyramidBelow(p, cH);
  if (h < 200) h = 200;
  return Geometry{s, h};
}

constexpr Group pyramidGroup(const Geometry& geo, int rows, float left, float top, float colStep,
                             int dealt, int mode, float rowStep = 0) {
  return reserves(pyramidCount(rows))
      .rows(rows)
      .at(geo.x(left), geo.y(top))
      .span(geo.xSpan(rows, colStep), geo.ySpan(rows, rowStep ? rowStep : geo.cardH() / 2))
      .deal(dealt)
      .dealMode(mode)
      .rule(takesNothing)
      .outRule(Move::single);
}

// A pyramid built row by row, each row a group whose piles name the cards
// covering them: a flat-topped pyramid from `from` cards up to `to`, or one
// turned on its point (rows of `to` down to one card), whose end cards are
// covered by one card only and so form groups of their own.
constexpr void rowPyramid(Game& g, const Geometry& geo, int from, int to, float left, float colStep,
                          bool inverted) {
  const float cH = geo.cardH();
  auto row = [&](int count, int width, int firstIndex, int rowNo, int c1, int c2) {
    if (count < 1) return;
    const float x = left + ((to - width) / 2.0f + firstIndex) * colStep;
    g.add(reserves(count)
              .at(geo.x(x), geo.y(rowNo * (cH / 2 + 0.6f)))
              .span(geo.xSpan(count, colStep), 0)
              .deal(count)
              .rule(takesNothing)
              .outRule(Move::single)
              .covers(c1, c2));
  };
  if (!inverted) {
    for (int w = from; w <= to; ++w) row(w, w, 0, w - from, w < to ? w : 0, w < to ? w + 1 : 0);
    return;
  }
  for (int w = to, n = 0; w >= 1; --w, ++n) {
    if (w == 1) {
      row(1, 1, 0, n, 0, 0);
    } else {
      row(1, w, 0, n, w, 0);          // covered by the first card below
      row(w - 2, w, 1, n, w, w - 1);  // by the two cards below
      row(1, w, w - 1, n, w - 1, 0);  // by the last card below
    }
  }
}

constexpr BGAMETYPE pyramidGame(const PyramidShape& p) {
  const Geometry geo = pyramidGeometry(p);
  const float cW = geo.cardW(), cH = geo.cardH();
  const int cols = pyramidCols(p);
  const float colStep = (320 - cW - 2) / (cols - 1);
  const float left = 1 + (cols - p.rows[0]) * colStep / 2;
  auto slotX = [&](int c) { return left + c * colStep; };
  Game g = game(p.name);
  g.decks(p.decks).pairs(p.pair).unread(1, 1, 0, 1);
  if (p.stock == PY_NONE) g.unread(0, 1, 0, 1);
  // Corners beside the apex: the discard pile, the Kings and a cell on the
  // left; the stock, its waste and a second cell on the right.
  // With a small pyramid in the left corner, they move to the right.
  const float r = p.rows[0] - 1;
  const bool right = p.rows[1] == 2;
  // A pyramid on its point leaves its corners free at the bottom.
  const float row0 = p.inverted ? r * (cH / 2 + 0.6f) : 0;
  const float row1 = p.inverted ? row0 - cH - 4 : cH + 4;
  g.add(foundations(1)
            .at(geo.x(slotX(right ? r : 0)), geo.y(row0))
            .rule(Rank::no | Seq::no | Move::sequences)
            .outRule(Move::single));
  if (p.kingsAlone)
    g.add(foundations(1)
              .at(geo.x(slotX(right ? r - 1 : 1)), geo.y(row0))
              .rule(Rank::K | Seq::sameRank | Move::single)
              .outRule(Move::single));
  if (p.cells >= 1)
    g.add(cells(1)
              .at(geo.x(slotX(0)), geo.y(row1))
              .rule(Seq::no | Move::single)
              .outRule(Move::single));
  if (p.cells >= 2)
    g.add(cells(1)
              .at(geo.x(slotX(r)), geo.y(row1))
              .rule(Seq::no | Move::single)
              .outRule(Move::single));
  // The pyramids.
  const int dealt = pyramidCount(p.rows[0]);
  if (p.firstRow > 1 || p.inverted)
    rowPyramid(g, geo, p.firstRow, p.rows[0], left, colStep, p.inverted);
  else
    g.add(pyramidGroup(geo, p.rows[0], left, 0, colStep, dealt, DEAL_PYRAMID));
  float y = cH * (1 + r / 2) + 6;
  if (p.rows[1] == 2) {
    // A small pyramid in the corner below the discard pile.
    g.add(pyramidGroup(geo, 2, slotX(0), 0, colStep, 3, DEAL_PYRAMID, cH / 2 - 1));
  } else if (p.rows[1]) {
    const float l = 1 + (cols - p.rows[1]) * colStep / 2;
    g.add(pyramidGroup(geo, p.rows[1], l, y, colStep, pyramidCount(p.rows[1]), DEAL_PYRAMID));
    y += cH * (1 + (p.rows[1] - 1) / 2.0f) + 6;
  }
  if (p.rows[2]) {
    const float l = 1 + (cols - p.rows[2]) * colStep / 2;
    g.add(pyramidGroup(geo, p.rows[2], l, y, colStep, pyramidCount(p.rows[2]), DEAL_PYRAMID));
    y += cH * (1 + (p.rows[2] - 1) / 2.0f) + 6;
  }
  if (p.openRow) {
    g.add(reserves(p.openRow)
              .at(geo.x(1 + (cols - p.openRow) * colStep / 2), geo.y(y))
              .span(geo.xSpan(p.openRow, colStep), 0)
              .deal(p.openRow)
              .rule(takesNothing)
              .outRule(Move::single));
    y += cH + 6;
  }
  if (p.stock == PY_BASE) {
    g.add(tableau(7)
              .at(geo.x(1 + (cols - 7) * colStep / 2), geo.y(y))
              .span(geo.xSpan(7, colStep), 0)
              .deal(7)
              .rule(takesNothing)
              .outRule(Move::single));
    y += cH + 6;
  }
  if (p.reservePiles) {
    g.add(tableau(p.reservePiles)
              .at(geo.x(1 + (cols - p.reservePiles) * colStep / 2), geo.y(y))
              .span(geo.xSpan(p.reservePiles, colStep), 0)
              .deal(p.reservePiles * p.reserveCards)
              .fan(FAN_DOWN)
              .rule(takesNothing)
              .outRule(Move::single));
  }
  // The stock: its top card lies face up and fills the empty waste by
  // itself, so it may pair too.
  if (p.stock == PY_WASTE) {
    g.add(stockPile()
              .at(geo.x(slotX(r)), geo.y(row0))
              .dealRest()
              .rule(takesNothing)
              .outRule(Move::single)
              .autoFill(1)
              .hidden(hideAllButTop(1))
              .stock(stockDeals(p.deal))
              .redeals(p.redeals)
              .hiddenTop(TOP_STAYS_DOWN));
    g.add(wastePile()
              .at(geo.x(slotX(r - 1)), geo.y(row0))
              .rule(Only::stock | Move::single)
              .outRule(Move::single));
  } else if (p.stock == PY_WASTES) {
    // Three waste piles beside the pyramid, each dealt a card by the stock.
    g.add(stockPile()
              .at(geo.x(slotX(r)), geo.y(row0))
              .dealRest()
              .rule(takesNothing)
              .outRule(Only::tableau | Move::single)
              .hidden(HIDE_ALL)
              .stock(stockDeals(3))
              .redeals(p.redeals)
              .hiddenTop(TOP_STAYS_DOWN));
    g.add(tableau(1).at(geo.x(slotX(0)), geo.y(row1)).rule(takesNothing).outRule(Move::single));
    g.add(tableau(1).at(geo.x(slotX(r - 1)), geo.y(row0)).rule(takesNothing).outRule(Move::single));
    g.add(tableau(1).at(geo.x(slotX(r)), geo.y(row1)).rule(takesNothing).outRule(Move::single));
  } else if (p.stock == PY_BASE) {
    g.add(stockPile()
              .at(geo.x(slotX(r)), geo.y(row0))
              .dealRest()
              .rule(takesNothing)
              .outRule(Only::tableau | Move::single)
              .autoFill(1)
              .hidden(HIDE_ALL)
              .stock(STOCK_NOTHING)
              .hiddenTop(TOP_STAYS_DOWN));
  }
  return g.record();
}

constexpr BOARDTYPE describePyramid(const PyramidShape& p, const BGAMETYPE& r, int skill, int level,
                                    int odds, const char* objective,
                                    const RuleNotes& notes = RuleNotes{}) {
  const Geometry geo = pyramidGeometry(p);
  return describeGame(r, Look{geo.scale, geo.height, 36, 18, false}, "Pairing", skill, level, odds,
                      objective, notes);
}

inline constexpr const char* thirteenPairs =
    N_("To remove all the cards: pairs whose ranks add up to 13, and the Kings.");

// Akhens Temple: Pyramid with two free cells and one redeal.
inline constexpr PyramidShape akhensTempleShape{.name = "Akhens Temple", .cells = 2, .redeals = 1};
inline constexpr BGAMETYPE akhensTemple = pyramidGame(akhensTempleShape);
inline constexpr BOARDTYPE akhensTempleDescription =
    describePyramid(akhensTempleShape, akhensTemple, 3, 2, 4, thirteenPairs);

// Apophis: Pyramid whose stock deals a card onto each of three waste piles;
// two redeals.
inline constexpr PyramidShape apophisShape{.name = "Apophis", .stock = PY_WASTES, .redeals = 2};
inline constexpr BGAMETYPE apophis = pyramidGame(apophisShape);
inline constexpr BOARDTYPE apophisDescription =
    describePyramid(apophisShape, apophis, 3, 2, 3, thirteenPairs);

// Base Pyramid: a pyramid of six rows over a base row of seven open cards
// refilled from the stock.
inline constexpr PyramidShape basePyramidShape{
    .name = "Base Pyramid", .rows = {6, 0, 0}, .stock = PY_BASE};
inline constexpr BGAMETYPE basePyramid = pyramidGame(basePyramidShape);
inline constexpr BOARDTYPE basePyramidDescription =
    describePyramid(basePyramidShape, basePyramid, 2, 2, 3, thirteenPairs);

// Cheops: Pyramid whose pairs are two cards of one rank or of neighbouring
// ranks; Kings do not go alone; no redeal.
inline constexpr PyramidShape cheopsShape{
    .name = "Cheops", .pair = PAIR_NEIGHBOURS, .kingsAlone = false};
inline constexpr BGAMETYPE cheops = pyramidGame(cheopsShape);
inline constexpr BOARDTYPE cheopsDescription =
    describePyramid(cheopsShape, cheops, 3, 2, 4, N_("To remove all the cards in pairs."));

// Double Pyramid: two decks in a pyramid of nine rows; two redeals.
inline constexpr PyramidShape doublePyramidShape{
    .name = "Double Pyramid", .decks = 2, .rows = {9, 0, 0}, .redeals = 2};
inline constexpr BGAMETYPE doublePyramid = pyramidGame(doublePyramidShape);
inline constexpr BOARDTYPE doublePyramidDescription =
    describePyramid(doublePyramidShape, doublePyramid, 2, 2, 3, thirteenPairs);

// Giza: the pyramid over eight open piles of three; no stock.
inline constexpr PyramidShape gizaShape{
    .name = "Giza", .reservePiles = 8, .reserveCards = 3, .stock = PY_NONE};
inline constexpr BGAMETYPE giza = pyramidGame(gizaShape);
inline constexpr BOARDTYPE gizaDescription =
    describePyramid(gizaShape, giza, 4, 2, 4, thirteenPairs);

// Khufu: a pyramid of eight rows, a free cell and two redeals.
inline constexpr PyramidShape khufuShape{
    .name = "Khufu", .rows = {8, 0, 0}, .cells = 1, .redeals = 2};
inline constexpr BGAMETYPE khufu = pyramidGame(khufuShape);
inline constexpr BOARDTYPE khufuDescription =
    describePyramid(khufuShape, khufu, 3, 2, 4, thirteenPairs);

// King Tut: Pyramid turning three cards at a time, with unlimited redeals.
inline constexpr PyramidShape kingTutShape{
    .name = "King Tut", .deal = 3, .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE kingTut = pyramidGame(kingTutShape);
inline constexpr BOARDTYPE kingTutDescription =
    describePyramid(kingTutShape, kingTut, 3, 2, 4, thirteenPairs);

// Oasis: Pyramid with two free cells and two redeals.
inline constexpr PyramidShape oasisShape{.name = "Oasis", .cells = 2, .redeals = 2};
inline constexpr BGAMETYPE oasis = pyramidGame(oasisShape);
inline constexpr BOARDTYPE oasisDescription =
    describePyramid(oasisShape, oasis, 3, 2, 5, thirteenPairs);

// Obelisk: a flat-topped pyramid of rows of 2 to 7 cards; two redeals.
inline constexpr PyramidShape obeliskShape{.name = "Obelisk", .firstRow = 2, .redeals = 2};
inline constexpr BGAMETYPE obelisk = pyramidGame(obeliskShape);
inline constexpr BOARDTYPE obeliskDescription =
    describePyramid(obeliskShape, obelisk, 3, 2, 3, thirteenPairs);

// Pharaohs: three pyramids of 7, 2 and 6 rows hold the whole deck; no stock.
inline constexpr PyramidShape pharaohsShape{
    .name = "Pharaohs", .rows = {7, 2, 6}, .stock = PY_NONE};
inline constexpr BGAMETYPE pharaohs = pyramidGame(pharaohsShape);
inline constexpr BOARDTYPE pharaohsDescription =
    describePyramid(pharaohsShape, pharaohs, 4, 3, 2, thirteenPairs);

// Pyramid Seven: Pyramid over a row of seven open cards; two redeals.
inline constexpr PyramidShape pyramidSevenShape{
    .name = "Pyramid Seven", .openRow = 7, .redeals = 2};
inline constexpr BGAMETYPE pyramidSeven = pyramidGame(pyramidSevenShape);
inline constexpr BOARDTYPE pyramidSevenDescription =
    describePyramid(pyramidSevenShape, pyramidSeven, 3, 2, 4, thirteenPairs);

// Tomb: the pyramid stands on its point: only the single bottom card is free
// at first; unlimited redeals.
inline constexpr PyramidShape tombShape{
    .name = "Tomb", .inverted = true, .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE tomb = pyramidGame(tombShape);
inline constexpr BOARDTYPE tombDescription =
    describePyramid(tombShape, tomb, 3, 2, 3, thirteenPairs);

// Two Pyramids: two decks in two pyramids of seven rows, one over the
// other; two redeals.
inline constexpr PyramidShape twoPyramidsShape{
    .name = "Two Pyramids", .decks = 2, .rows = {7, 7, 0}, .redeals = 2};
inline constexpr BGAMETYPE twoPyramids = pyramidGame(twoPyramidsShape);
inline constexpr BOARDTYPE twoPyramidsDescription =
    describePyramid(twoPyramidsShape, twoPyramids, 2, 2, 3, thirteenPairs);

}  // namespace games
