// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pairing family: cards leave the table in pairs, dropped one on the
// other; the pair goes to the game's first foundation.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

// Pyramid: 28 cards face up in a pyramid of seven rows; two uncovered cards
// whose ranks add up to 13 pair off, Kings go alone to their own foundation;
// the stock turns one card at a time onto the waste, with two redeals.
inline constexpr BGAMETYPE pyramid = game("Pyramid")
                                         .playBack()
                                         .pairs(pairSum(13))
                                         .unread(1, 1, 0, 1)
                                         .groups(foundations(1)
                                                     .at(0, 0)
                                                     .span(1000, 1000)
                                                     .rule(Rank::no | Seq::no | Move::sequences)
                                                     .outRule(Move::single),
                                                 foundations(1)
                                                     .at(0, 320)
                                                     .span(1000, 680)
                                                     .rule(Rank::K | Seq::sameRank | Move::single)
                                                     .outRule(Move::single),
                                                 reserves(28)
                                                     .rows(7)
                                                     .at(0, 0)
                                                     .span(1000, 1000)
                                                     .deal(28)
                                                     .dealMode(DEAL_PYRAMID)
                                                     .rule(takesNothing)
                                                     .outRule(Move::single),
                                                 stockPile()
                                                     .at(1000, 0)
                                                     .span(0, 1000)
                                                     .dealRest()
                                                     .rule(takesNothing)
                                                     .outRule(Move::single)
                                                     .autoFill(1)
                                                     .hidden(hideAllButTop(1))
                                                     .stock(stockDeals(1))
                                                     .redeals(2)
                                                     .hiddenTop(TOP_STAYS_DOWN),
                                                 wastePile()
                                                     .at(1000, 320)
                                                     .span(0, 680)
                                                     .rule(Only::stock | Move::single)
                                                     .outRule(Move::single))
                                         .record();

// Seven cards of 0.52 (42.6 units) side by side in the bottom row, 3 units
// apart; rows 32 units apart, so each row covers the lower half of the row
// above; the stock and waste stand clear at the top right.
inline constexpr BOARDTYPE pyramidDescription =
    describe("Pyramid")
        .cards(0.52f)
        .steps(36, 18)
        .hiddenSteps(12, 6)
        .height(250)
        .type("Pairing")
        .ratings(2, 2, 2, 1, 2)
        .objective(N_("To remove all the cards: pairs whose ranks add up to 13, and the Kings."))
        .record();

// ---------------------------------------------------------------------------
// The pair games, written from one template. Every game has a discard pile
// for its pairs (the first foundation), optionally a foundation for the rank
// that goes alone, a main group of piles, an optional group of single cards,
// free cells, and a stock that refills gaps, deals onto the piles, or turns
// cards onto a waste.

enum PairStock : int32_t { PS_NONE, PS_REFILL, PS_DEAL, PS_WASTE };

struct PairShape {
  const char* name;
  int32_t pair = pairSum(13);
  int32_t decks = 1;
  int32_t ranks = 0x1FFF;
  int32_t alone = 0;  // the rank removed alone to a foundation of its own (0: none)
  int32_t piles = 0;  // main piles
  int32_t rows = 1;
  int32_t dealt = 0;
  int32_t dealMode = DEAL_EVEN;
  int32_t hidden = HIDE_NONE;
  int32_t fanCards = 1;           // most cards a main pile is dealt, for the fan (1: squared)
  Rule emptyRule = takesNothing;  // what an emptied main pile takes
  int32_t singles = 0;            // single cards in a row of their own
  int32_t singlesKind = KIND_RESERVE;
  int32_t singleRows = 1;
  int32_t cells = 0;
  PairStock stock = PS_NONE;
  int32_t refills = KIND_TABLEAU;  // the kind a refilling stock fills
  int32_t deal = 1;
  int32_t redeals = 0;
  bool wasteFills = false;    // the waste's top card fills emptied main piles
  bool mainReserves = false;  // the main piles are reserves (spots) rather than columns
  bool openTop = false;       // the stock's top card lies face up on a waste of one card
  int32_t discard = 255;      // cards the discard pile takes to win, when some must stay
  bool rowsRight = false;     // the main piles are rows fanned to the right
};

constexpr int pairCols(const PairShape& p) {
  int c = p.rowsRight ? 1 : (p.piles + p.rows - 1) / p.rows;
  int s = (p.singles + p.singleRows - 1) / p.singleRows;
  return c > s ? c : s;
}

// The card scale: the widest row fits side by side, and a table of many
// squared rows stays within 400 units.
constexpr float pairScale(const PairShape& p) {
  int cols = pairCols(p);
  if (cols < 6) cols = 6;
  float s = scaleFor(cols, 0.5f);
  const int singleRows = p.singles ? p.singleRows : 0;
  const int rows = 1 + p.rows + singleRows;
  const float h = rows * (112 * s + 6);
  if (h > 396) s = (396.0f / rows - 6) / 112;
  return s;
}

// The fan step, in pixels of the full-size card, that keeps the table
// within 400 units.
constexpr float pairStep(const PairShape& p) {
  const float cH = 112 * pairScale(p);
  const int singleRows = p.singles ? p.singleRows : 0;
  const float fixed = (cH + 6) + p.rows * (cH + 5) + singleRows * (cH + 5);
  const int steps = p.rowsRight ? 0 : p.rows * (p.fanCards - 1);
  if (steps == 0) return 36;
  float dy = (396 - fixed) / steps * 112 / cH;
  return dy < 36 ? dy : 36;
}

constexpr Geometry pairGeometry(const PairShape& p) {
  const float s = pairScale(p);
  const float cH = 112 * s;
  const float step = pairStep(p) * cH / 112;
  const float pileH = p.rowsRight ? cH : cH + (p.fanCards - 1) * step;
  const int singleRows = p.singles ? p.singleRows : 0;
  float h = (cH + 6) + p.rows * (pileH + 5) + singleRows * (cH + 5);
  if (h < 200) h = 200;
  return Geometry{s, h};
}

constexpr BGAMETYPE pairGame(const PairShape& p) {
  const Geometry geo = pairGeometry(p);
  const float cW = geo.cardW(), cH = geo.cardH();
  const float colStep = (320 - cW - 2) / (pairCols(p) > 1 ? pairCols(p) - 1 : 1);
  const float step = pairStep(p) * cH / 112;
  const float pileH = p.rowsRight ? cH : cH + (p.fanCards - 1) * step;
  const int mainKind = p.mainReserves ? KIND_RESERVE : KIND_TABLEAU;
  // A stock that fills the tableau fills the main piles, whatever their kind,
  // unless the single cards are the tableau.
  const int refills = p.mainReserves && p.refills == KIND_TABLEAU && p.singlesKind != KIND_TABLEAU
                          ? KIND_RESERVE
                          : p.refills;
  Game g = game(p.name);
  g.decks(p.decks).ranks(p.ranks).pairs(p.pair).unread(1, 1, 0, 1);
  if (p.stock == PS_NONE) g.unread(0, 1, 0, 1);
  g.add(foundations(1)
            .at(0, 0)
            .rule(Rank::no | Seq::no | Move::sequences)
            .outRule(Move::single)
            .fullSize(p.discard));
  int slot = 1;
  if (p.alone) {
    g.add(foundations(1)
              .at(geo.x(1 + slot * (cW + 4)), 0)
              .rule(rank(p.alone) | Seq::sameRank | Move::single)
              .outRule(Move::single));
    ++slot;
  }
  if (p.cells)
    g.add(cells(p.cells)
              .at(geo.x(1 + slot * (cW + 4)), 0)
              .span(geo.xSpan(p.cells, cW + 4), 0)
              .rule(Seq::no | Move::single)
              .outRule(Move::single));
  const float top = cH + 6;
  const int mainCols = p.rowsRight ? 1 : (p.piles + p.rows - 1) / p.rows;
  Group main = Group(mainKind, p.piles);
  main.rows(p.rows)
      .at(0, geo.y(top))
      .span(geo.xSpan(mainCols, colStep), geo.ySpan(p.rows, pileH + 5))
      .deal(p.dealt)
      .dealMode(p.dealMode)
      .hidden(p.hidden)
      .rule(p.emptyRule)
      .outRule(Move::single);
  if (p.rowsRight)
    main.fan(FAN_RIGHT)
        .span(0, geo.ySpan(p.rows, cH + 5))
        .fullSize(p.piles ? p.dealt / p.piles : 1);
  else if (p.fanCards > 1)
    main.fan(FAN_DOWN);
  g.add(main);
  if (p.singles) {
    const int sCols = (p.singles + p.singleRows - 1) / p.singleRows;
    g.add(Group(p.singlesKind, p.singles)
              .rows(p.singleRows)
              .at(0, geo.y(top + p.rows * (pileH + 5)))
              .span(geo.xSpan(sCols, colStep), geo.ySpan(p.singleRows, cH + 5))
              .deal(p.singles)
              .rule(takesNothing)
              .outRule(Move::single));
  }
  if (p.openTop)
    g.add(wastePile()
              .at(geo.x(320 - 2 * (cW + 4) - 1), 0)
              .deal(1)
              .rule(Only::stock | Move::single)
              .outRule(Move::single));
  if (p.stock != PS_NONE) {
    Group st = stockPile();
    st.at(1000, 0).dealRest().rule(takesNothing).hidden(HIDE_ALL).hiddenTop(TOP_STAYS_DOWN);
    if (p.stock == PS_REFILL && p.openTop)
      st.outRule(Rule(1 << (25 + refills)) | Only::waste | Move::single)
          .autoFill(1)
          .stock(STOCK_NOTHING);
    else if (p.stock == PS_REFILL)
      st.outRule(Rule(1 << (25 + refills)) | Move::single).autoFill(1).stock(STOCK_NOTHING);
    else if (p.stock == PS_DEAL)
      st.outRule(Rule(1 << (25 + mainKind)) | Move::single).stock(stockDeals(p.deal));
    else
      st.outRule(Move::single).stock(stockDeals(p.deal)).redeals(p.redeals);
    g.add(st);
    if (p.stock == PS_WASTE) {
      Group w = wastePile();
      w.at(geo.x(320 - 2 * (cW + 4) - 1), 0).rule(Only::stock | Move::single).outRule(Move::single);
      if (p.wasteFills) w.outRule(Rule(1 << (25 + mainKind)) | Move::single).autoFill(1);
      g.add(w);
    }
  }
  return g.record();
}

constexpr Look pairLook(const PairShape& p) {
  const Geometry geo = pairGeometry(p);
  // Rows fanned to the right show half of each card.
  return Look{geo.scale, geo.height, pairStep(p), p.rowsRight ? 40.0f : 18.0f, false};
}

constexpr BOARDTYPE pairDescription(const PairShape& p, const BGAMETYPE& r, int skill, int level,
                                    int odds, const char* objective,
                                    const RuleNotes& notes = RuleNotes{}) {
  return describeGame(r, pairLook(p), "Pairing", skill, level, odds, objective, notes);
}

inline constexpr const char* removeAll = N_("To remove all the cards in pairs.");

// Affinity: four piles, the stock deals a card onto each; two top cards of
// one suit are removed together.
inline constexpr PairShape affinityShape{.name = "Affinity",
                                         .pair = PAIR_SAME_SUIT,
                                         .piles = 4,
                                         .dealt = 4,
                                         .fanCards = 6,
                                         .stock = PS_DEAL,
                                         .deal = 4};
inline constexpr BGAMETYPE affinity = pairGame(affinityShape);
inline constexpr BOARDTYPE affinityDescription = pairDescription(
    affinityShape, affinity, 1, 1, 3, removeAll,
    RuleNotes{}.on(0, "A card of each suit is left at the end when it cannot pair."));

// Block Ten: nine spots refilled from the stock; pairs adding up to ten and
// pairs of picture cards of one rank; the tens never leave, so 48 discarded
// cards win.
inline constexpr PairShape blockTenShape{.name = "Block Ten",
                                         .pair = PAIR_TENS_OR_SAME_COURT,
                                         .piles = 9,
                                         .rows = 3,
                                         .dealt = 9,
                                         .stock = PS_REFILL,
                                         .mainReserves = true,
                                         .discard = 48};
inline constexpr BGAMETYPE blockTen = pairGame(blockTenShape);
inline constexpr BOARDTYPE blockTenDescription = pairDescription(
    blockTenShape, blockTen, 1, 1, 3, N_("To remove every card but the four tens."),
    RuleNotes{}.on(0, "The game is won when 48 cards are discarded: the tens cannot pair."));

// Double Fourteens: two decks, a six by six grid refilled from the stock,
// pairs adding up to 14.
inline constexpr PairShape doubleFourteensShape{.name = "Double Fourteens",
                                                .pair = pairSum(14),
                                                .decks = 2,
                                                .piles = 36,
                                                .rows = 6,
                                                .dealt = 36,
                                                .stock = PS_REFILL,
                                                .mainReserves = true};
inline constexpr BGAMETYPE doubleFourteens = pairGame(doubleFourteensShape);
inline constexpr BOARDTYPE doubleFourteensDescription =
    pairDescription(doubleFourteensShape, doubleFourteens, 2, 2, 3, removeAll);

// Double Fourteens Out: two decks in eighteen columns, pairs adding up to 14.
inline constexpr PairShape doubleFourteensOutShape{.name = "Double Fourteens Out",
                                                   .pair = pairSum(14),
                                                   .decks = 2,
                                                   .piles = 18,
                                                   .rows = 2,
                                                   .dealt = 104,
                                                   .fanCards = 6};
inline constexpr BGAMETYPE doubleFourteensOut = pairGame(doubleFourteensOutShape);
inline constexpr BOARDTYPE doubleFourteensOutDescription =
    pairDescription(doubleFourteensOutShape, doubleFourteensOut, 3, 2, 3, removeAll);

// Double Nestor: two decks in ten columns of ten and four single cards;
// two free cards of one rank pair off.
inline constexpr PairShape doubleNestorShape{.name = "Double Nestor",
                                             .pair = PAIR_SAME_RANK,
                                             .decks = 2,
                                             .piles = 10,
                                             .dealt = 100,
                                             .fanCards = 10,
                                             .singles = 4};
inline constexpr BGAMETYPE doubleNestor = pairGame(doubleNestorShape);
inline constexpr BOARDTYPE doubleNestorDescription =
    pairDescription(doubleNestorShape, doubleNestor, 3, 2, 3, removeAll);

// Double Pairs: two decks, sixteen spots refilled from the stock, pairs of one rank.
inline constexpr PairShape doublePairsShape{.name = "Double Pairs",
                                            .pair = PAIR_SAME_RANK,
                                            .decks = 2,
                                            .piles = 16,
                                            .rows = 4,
                                            .dealt = 16,
                                            .stock = PS_REFILL,
                                            .mainReserves = true};
inline constexpr BGAMETYPE doublePairs = pairGame(doublePairsShape);
inline constexpr BOARDTYPE doublePairsDescription =
    pairDescription(doublePairsShape, doublePairs, 1, 1, 5, removeAll);

// Double The Wish: two short decks (7 to Ace) in sixteen piles of four, only
// the top card face up; pairs of one rank.
inline constexpr PairShape doubleTheWishShape{.name = "Double The Wish",
                                              .pair = PAIR_SAME_RANK,
                                              .decks = 2,
                                              .ranks = 0x1FC1,
                                              .piles = 16,
                                              .rows = 2,
                                              .dealt = 64,
                                              .hidden = hideAllButTop(1),
                                              .fanCards = 4};
inline constexpr BGAMETYPE doubleTheWish = pairGame(doubleTheWishShape);
inline constexpr BOARDTYPE doubleTheWishDescription =
    pairDescription(doubleTheWishShape, doubleTheWish, 2, 1, 4, removeAll);

// Fifteen Rush: seven columns of 1 to 7, only the top card face up; pairs
// adding up to 15, and two Aces; the stock turns three at a time with
// unlimited passes, and the waste's top card fills an emptied column.
inline constexpr PairShape fifteenRushShape{.name = "Fifteen Rush",
                                            .pair = PAIR_ACES_OR_15,
                                            .piles = 7,
                                            .dealt = 28,
                                            .dealMode = DEAL_STAIRCASE_RISING,
                                            .hidden = hideAllButTop(1),
                                            .fanCards = 7,
                                            .stock = PS_WASTE,
                                            .deal = 3,
                                            .redeals = REDEALS_UNLIMITED,
                                            .wasteFills = true};
inline constexpr BGAMETYPE fifteenRush = pairGame(fifteenRushShape);
inline constexpr BOARDTYPE fifteenRushDescription =
    pairDescription(fifteenRushShape, fifteenRush, 2, 2, 4, removeAll);

// Fifteen Rush II: as Fifteen Rush, turning one card at a time, two redeals.
inline constexpr PairShape fifteenRushIIShape{.name = "Fifteen Rush II",
                                              .pair = PAIR_ACES_OR_15,
                                              .piles = 7,
                                              .dealt = 28,
                                              .dealMode = DEAL_STAIRCASE_RISING,
                                              .hidden = hideAllButTop(1),
                                              .fanCards = 7,
                                              .stock = PS_WASTE,
                                              .deal = 1,
                                              .redeals = 2,
                                              .wasteFills = true};
inline constexpr BGAMETYPE fifteenRushII = pairGame(fifteenRushIIShape);
inline constexpr BOARDTYPE fifteenRushIIDescription =
    pairDescription(fifteenRushIIShape, fifteenRushII, 2, 2, 4, removeAll);

// Five Piles: five piles and two extra spots; the stock deals a card onto
// each pile; pairs adding up to 13, Kings alone.
inline constexpr PairShape fivePilesShape{.name = "Five Piles",
                                          .alone = 13,
                                          .piles = 5,
                                          .dealt = 5,
                                          .fanCards = 8,
                                          .singles = 2,
                                          .stock = PS_DEAL,
                                          .deal = 5};
inline constexpr BGAMETYPE fivePiles = pairGame(fivePilesShape);
inline constexpr BOARDTYPE fivePilesDescription =
    pairDescription(fivePilesShape, fivePiles, 2, 1, 3, removeAll);

// Four By Ten: the forty cards Ace to ten in four rows of ten; pairs adding
// up to ten, and the tens alone.
inline constexpr PairShape fourByTenShape{.name = "Four By Ten",
                                          .pair = pairSum(10),
                                          .ranks = 0x3FF,
                                          .alone = 10,
                                          .piles = 40,
                                          .rows = 4,
                                          .dealt = 40,
                                          .mainReserves = true};
inline constexpr BGAMETYPE fourByTen = pairGame(fourByTenShape);
inline constexpr BOARDTYPE fourByTenDescription =
    pairDescription(fourByTenShape, fourByTen, 2, 1, 4, removeAll);

// Fourteens: a five by five grid refilled from the stock; pairs adding up to 14.
inline constexpr PairShape fourteensShape{.name = "Fourteens",
                                          .pair = pairSum(14),
                                          .piles = 25,
                                          .rows = 5,
                                          .dealt = 25,
                                          .stock = PS_REFILL,
                                          .mainReserves = true};
inline constexpr BGAMETYPE fourteens = pairGame(fourteensShape);
inline constexpr BOARDTYPE fourteensDescription =
    pairDescription(fourteensShape, fourteens, 1, 2, 2, removeAll);

// Fourteen Out: twelve columns in one row; pairs adding up to 14.
inline constexpr PairShape fourteenOutShape{
    .name = "Fourteen Out", .pair = pairSum(14), .piles = 12, .dealt = 52, .fanCards = 5};
inline constexpr BGAMETYPE fourteenOut = pairGame(fourteenOutShape);
inline constexpr BOARDTYPE fourteenOutDescription =
    pairDescription(fourteenOutShape, fourteenOut, 3, 2, 3, removeAll);

// Fourteen Up: five piles and two single cards; the stock deals a card onto
// each pile; an emptied pile takes the top card of another.
inline constexpr PairShape fourteenUpShape{.name = "Fourteen Up",
                                           .pair = pairSum(14),
                                           .piles = 5,
                                           .dealt = 5,
                                           .fanCards = 8,
                                           .emptyRule = Only::tableau | Seq::no | Move::single,
                                           .singles = 2,
                                           .stock = PS_DEAL,
                                           .deal = 5};
inline constexpr BGAMETYPE fourteenUp = pairGame(fourteenUpShape);
inline constexpr BOARDTYPE fourteenUpDescription =
    pairDescription(fourteenUpShape, fourteenUp, 3, 2, 3, removeAll);

// Horizontal: six rows of seven fanned to the right and ten single cards;
// pairs of one rank.
inline constexpr PairShape horizontalShape{.name = "Horizontal",
                                           .pair = PAIR_SAME_RANK,
                                           .piles = 6,
                                           .rows = 6,
                                           .dealt = 42,
                                           .singles = 10,
                                           .singleRows = 2,
                                           .rowsRight = true};
inline constexpr BGAMETYPE horizontal = pairGame(horizontalShape);
inline constexpr BOARDTYPE horizontalDescription =
    pairDescription(horizontalShape, horizontal, 3, 2, 3, removeAll);

// Hurricane: ten reserve piles of three, never refilled, and three tableau
// spots refilled from the stock; pairs adding up to 14.
inline constexpr PairShape hurricaneShape{.name = "Hurricane",
                                          .pair = pairSum(14),
                                          .piles = 10,
                                          .dealt = 30,
                                          .fanCards = 3,
                                          .singles = 3,
                                          .singlesKind = KIND_TABLEAU,
                                          .stock = PS_REFILL,
                                          .mainReserves = true};
inline constexpr BGAMETYPE hurricane = pairGame(hurricaneShape);
inline constexpr BOARDTYPE hurricaneDescription =
    pairDescription(hurricaneShape, hurricane, 2, 2, 3, removeAll);

// Nestor: eight columns of six and four single cards; pairs of one rank.
inline constexpr PairShape nestorShape{
    .name = "Nestor", .pair = PAIR_SAME_RANK, .piles = 8, .dealt = 48, .fanCards = 6, .singles = 4};
inline constexpr BGAMETYPE nestor = pairGame(nestorShape);
inline constexpr BOARDTYPE nestorDescription =
    pairDescription(nestorShape, nestor, 3, 2, 3, removeAll);

// Pairs 2: nine spots refilled from the stock, whose top card lies face up
// and pairs too; pairs of one rank.
inline constexpr PairShape pairs2Shape{.name = "Pairs 2",
                                       .pair = PAIR_SAME_RANK,
                                       .piles = 9,
                                       .rows = 3,
                                       .dealt = 9,
                                       .stock = PS_REFILL,
                                       .mainReserves = true,
                                       .openTop = true};
inline constexpr BGAMETYPE pairs2 = pairGame(pairs2Shape);
inline constexpr BOARDTYPE pairs2Description =
    pairDescription(pairs2Shape, pairs2, 1, 1, 5, removeAll);

// Pairs Up: a five by five grid refilled from the stock; pairs of one rank.
inline constexpr PairShape pairsUpShape{.name = "Pairs Up",
                                        .pair = PAIR_SAME_RANK,
                                        .piles = 25,
                                        .rows = 5,
                                        .dealt = 25,
                                        .stock = PS_REFILL,
                                        .mainReserves = true};
inline constexpr BGAMETYPE pairsUp = pairGame(pairsUpShape);
inline constexpr BOARDTYPE pairsUpDescription =
    pairDescription(pairsUpShape, pairsUp, 1, 1, 5, removeAll);

// Patient Pairs: thirteen piles of four, only the top card face up; pairs of one rank.
inline constexpr PairShape patientPairsShape{.name = "Patient Pairs",
                                             .pair = PAIR_SAME_RANK,
                                             .piles = 13,
                                             .rows = 2,
                                             .dealt = 52,
                                             .hidden = hideAllButTop(1),
                                             .fanCards = 4};
inline constexpr BGAMETYPE patientPairs = pairGame(patientPairsShape);
inline constexpr BOARDTYPE patientPairsDescription =
    pairDescription(patientPairsShape, patientPairs, 2, 1, 4, removeAll);

// Reserved Fourteens: twelve columns and two free cells; pairs adding up to 14.
inline constexpr PairShape reservedFourteensShape{.name = "Reserved Fourteens",
                                                  .pair = pairSum(14),
                                                  .piles = 12,
                                                  .dealt = 52,
                                                  .fanCards = 5,
                                                  .cells = 2};
inline constexpr BGAMETYPE reservedFourteens = pairGame(reservedFourteensShape);
inline constexpr BOARDTYPE reservedFourteensDescription =
    pairDescription(reservedFourteensShape, reservedFourteens, 3, 2, 4, removeAll);

// Reserved Thirteens: ten spots refilled from the stock and one free cell;
// pairs adding up to 13, Kings alone.
inline constexpr PairShape reservedThirteensShape{.name = "Reserved Thirteens",
                                                  .alone = 13,
                                                  .piles = 10,
                                                  .rows = 2,
                                                  .dealt = 10,
                                                  .cells = 1,
                                                  .stock = PS_REFILL,
                                                  .mainReserves = true};
inline constexpr BGAMETYPE reservedThirteens = pairGame(reservedThirteensShape);
inline constexpr BOARDTYPE reservedThirteensDescription =
    pairDescription(reservedThirteensShape, reservedThirteens, 2, 1, 5, removeAll);

// Sept Piles: seven piles of five; the stock deals a card onto each; pairs
// adding up to 13, Kings alone.
inline constexpr PairShape septPilesShape{.name = "Sept Piles",
                                          .alone = 13,
                                          .piles = 7,
                                          .dealt = 35,
                                          .fanCards = 8,
                                          .stock = PS_DEAL,
                                          .deal = 7};
inline constexpr BGAMETYPE septPiles = pairGame(septPilesShape);
inline constexpr BOARDTYPE septPilesDescription =
    pairDescription(septPilesShape, septPiles, 2, 2, 3, removeAll);

// Simple Pairs: nine spots refilled from the stock; pairs of one rank.
inline constexpr PairShape simplePairsShape{.name = "Simple Pairs",
                                            .pair = PAIR_SAME_RANK,
                                            .piles = 9,
                                            .rows = 3,
                                            .dealt = 9,
                                            .stock = PS_REFILL,
                                            .mainReserves = true};
inline constexpr BGAMETYPE simplePairs = pairGame(simplePairsShape);
inline constexpr BOARDTYPE simplePairsDescription =
    pairDescription(simplePairsShape, simplePairs, 1, 1, 4, removeAll);

// Take Fourteen: the twelve columns of Fourteen Out laid in two rows of six.
inline constexpr PairShape takeFourteenShape{.name = "Take Fourteen",
                                             .pair = pairSum(14),
                                             .piles = 12,
                                             .rows = 2,
                                             .dealt = 52,
                                             .fanCards = 5};
inline constexpr BGAMETYPE takeFourteen = pairGame(takeFourteenShape);
inline constexpr BOARDTYPE takeFourteenDescription =
    pairDescription(takeFourteenShape, takeFourteen, 3, 2, 3, removeAll);

// The Wish: the 32-card deck in eight piles of four, only the top card face
// up; pairs of one rank.
inline constexpr PairShape theWishShape{.name = "The Wish",
                                        .pair = PAIR_SAME_RANK,
                                        .ranks = 0x1FC1,
                                        .piles = 8,
                                        .dealt = 32,
                                        .hidden = hideAllButTop(1),
                                        .fanCards = 4};
inline constexpr BGAMETYPE theWish = pairGame(theWishShape);
inline constexpr BOARDTYPE theWishDescription =
    pairDescription(theWishShape, theWish, 1, 1, 4, removeAll);

// The Wish II: The Wish dealt face up.
inline constexpr PairShape theWishIIShape{.name = "The Wish II",
                                          .pair = PAIR_SAME_RANK,
                                          .ranks = 0x1FC1,
                                          .piles = 8,
                                          .dealt = 32,
                                          .fanCards = 4};
inline constexpr BGAMETYPE theWishII = pairGame(theWishIIShape);
inline constexpr BOARDTYPE theWishIIDescription =
    pairDescription(theWishIIShape, theWishII, 3, 1, 5, removeAll);

// Thirteens: ten tableau spots refilled from the stock; pairs adding up to
// 13, Kings alone.
inline constexpr PairShape thirteensShape{
    .name = "Thirteens", .alone = 13, .piles = 10, .rows = 2, .dealt = 10, .stock = PS_REFILL};
inline constexpr BGAMETYPE thirteens = pairGame(thirteensShape);
inline constexpr BOARDTYPE thirteensDescription =
    pairDescription(thirteensShape, thirteens, 1, 1, 4, removeAll);

// Tornado: twelve piles of three and four spots refilled from the stock;
// pairs adding up to 13, Kings alone.
inline constexpr PairShape tornadoShape{.name = "Tornado",
                                        .alone = 13,
                                        .piles = 12,
                                        .rows = 2,
                                        .dealt = 36,
                                        .fanCards = 3,
                                        .singles = 4,
                                        .stock = PS_REFILL,
                                        .refills = KIND_RESERVE};
inline constexpr BGAMETYPE tornado = pairGame(tornadoShape);
inline constexpr BOARDTYPE tornadoDescription =
    pairDescription(tornadoShape, tornado, 2, 2, 4, removeAll);

// Triple Fourteens: three decks in 24 columns; pairs adding up to 14.
inline constexpr PairShape tripleFourteensShape{.name = "Triple Fourteens",
                                                .pair = pairSum(14),
                                                .decks = 3,
                                                .piles = 24,
                                                .rows = 2,
                                                .dealt = 156,
                                                .fanCards = 7};
inline constexpr BGAMETYPE tripleFourteens = pairGame(tripleFourteensShape);
inline constexpr BOARDTYPE tripleFourteensDescription =
    pairDescription(tripleFourteensShape, tripleFourteens, 3, 2, 3, removeAll);

// Vertical: seven columns of six (seven in the middle one) over nine single
// cards; pairs of one rank.
inline constexpr PairShape verticalShape{.name = "Vertical",
                                         .pair = PAIR_SAME_RANK,
                                         .piles = 7,
                                         .dealt = 43,
                                         .dealMode = DEAL_MIDDLE_TAKE_REST,
                                         .fanCards = 7,
                                         .singles = 9};
inline constexpr BGAMETYPE vertical = pairGame(verticalShape);
inline constexpr BOARDTYPE verticalDescription =
    pairDescription(verticalShape, vertical, 3, 2, 3, removeAll);

// Add Up Tens: the 36 cards Ace to 9 on nine spots refilled from the stock;
// two cards whose ranks add up to ten pair off, 5 with 5 too.
inline constexpr PairShape addUpTensShape{.name = "Add Up Tens",
                                          .pair = pairSum(10),
                                          .ranks = 0x1FF,
                                          .piles = 9,
                                          .rows = 3,
                                          .dealt = 9,
                                          .stock = PS_REFILL,
                                          .mainReserves = true};
inline constexpr BGAMETYPE addUpTens = pairGame(addUpTensShape);
inline constexpr BOARDTYPE addUpTensDescription = pairDescription(
    addUpTensShape, addUpTens, 1, 1, 4, N_("To remove all 36 cards in pairs adding up to ten."));

}  // namespace games
