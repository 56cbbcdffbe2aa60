// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The other games, and the Napoleon family, from one template: up to two
// groups of foundations, a group of columns, reserve piles, free cells, and
// a stock that turns onto a waste or deals onto the columns. The table is
// laid out in bands: the foundations (with the stock and waste when they
// fit), then reserves, cells and the rest, then the columns.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/described.h"

namespace games {

struct FoundationShape {
  int32_t count = 0;
  Rule rule = upInSuitFromAce;
  int32_t dealt = 0;  // cards dealt to the group at the start (Aces placed: one a pile)
  Rule dealRule = Rule();
  int32_t fullSize = 255;
  int32_t pull = 0;        // a deal-time pull code
  Rule linkRule = Rule();  // against the pile before it
  int32_t lock = 0;        // the piles' startLock
};

enum OtherStock : int32_t { OS_NONE, OS_WASTE, OS_COLUMNS, OS_RESERVES, OS_FILL };

struct OtherShape {
  const char* name;
  int32_t decks = 1;
  int32_t ranks = 0x1FFF;
  int32_t suits = 15;
  FoundationShape f1{4};
  FoundationShape f2{};
  // The columns.
  int32_t piles = 0;
  int32_t rows = 1;
  int32_t dealt = 0;
  int32_t dealMode = DEAL_EVEN;
  int32_t hidden = HIDE_NONE;
  Rule build = Rank::any | Suit::alternating | Seq::descending | Move::sequences;
  Rule columnOut = Rule();  // none: the build's own unit moves
  bool squared = false;
  int32_t fanCards = 0;  // cards a column is laid out for (0: as dealt, at least 8)
  int32_t columnSize = 255;
  // Reserve piles.
  int32_t reserves = 0;
  int32_t reserveCards = 0;  // dealt to the group
  int32_t reserveHidden = HIDE_NONE;
  int32_t reserveFan = FAN_DOWN;
  Rule reserveRule = takesNothing;
  Rule reserveOut = Move::single;
  int32_t reserveFill = 0;   // autoFill of the reserves into emptied columns
  int32_t reserveRows = 0;   // a tree of rows of one and two cards
  int32_t reserveLines = 1;  // lines of a grid of squared reserves
  int32_t reserveCover = 0;  // the reserves are covered by the first pile after them
  // Free cells.
  int32_t cells = 0;
  int32_t cellsDealt = 0;
  Rule cellOut = Move::single;
  Rule cellRule = Seq::no | Move::single;
  int32_t crossing = 0;  // a single card lying across the reserves
  // The stock.
  OtherStock stock = OS_WASTE;
  int32_t deal = 1;
  int32_t redeals = 0;
  int32_t redealMode = 0;
  bool stockFills = false;  // the stock's top card fills emptied columns (or reserves)
  bool wasteFills = false;  // the waste's top card fills emptied columns
  int32_t wasteDealt = 0;   // cards the waste is dealt at the start
  Rule wasteRule = Only::stock | Move::single;
  Rule wasteOut = Move::single;
  bool noAuto = false;
  bool stockLock = false;  // the stock deals only once a foundation holds a card
  const char* type = "Other";
  bool playBack = false;  // cards may come back from the foundations, as foundationOut allows
  Rule foundationOut = Move::single;
};

constexpr int otherFoundations(const OtherShape& p) {
  return p.f1.count + p.f2.count;
}

constexpr int reserveCols(const OtherShape& p) {
  if (p.reserveFan == FAN_RIGHT) return 0;
  if (p.reserveRows) return 2;
  return (p.reserves + p.reserveLines - 1) / p.reserveLines;
}

constexpr int otherCols(const OtherShape& p) {
  int c = (p.piles + p.rows - 1) / (p.rows ? p.rows : 1);
  const int f = otherFoundations(p);
  const int fRow = f > 10 ? (f + 1) / 2 : f;
  if (fRow > c) c = fRow;
  const int r = reserveCols(p) + (p.crossing ? 1 : 0);
  if (r + p.cells > c) c = r + p.cells;
  if (c < 7) c = 7;
  // The stock and the waste go beside the foundations or beside the reserves.
  if (p.stock != OS_NONE && (f > 10 || f + 2 > c) && r + p.cells + 2 > c) {
    const int a = f > 10 ? 99 : f + 2, b = r + p.cells + 2;
    c = a < b ? a : b;
  }
  return c;
}

constexpr bool stockInTopRow(const OtherShape& p) {
  const int f = otherFoundations(p);
  return p.stock != OS_NONE && f <= 10 && f + 2 <= otherCols(p);
}

struct OtherBands {
  float scale, cH, step, dy;
  float rowB, rowC, height;
  int fRows;
};

constexpr OtherBands otherBands(const OtherShape& p) {
  OtherBands b{};
  b.scale = scaleFor(otherCols(p), 0.52f);
  for (int k = 0; k < 2; ++k) {
    b.cH = 112 * b.scale;
    b.fRows = otherFoundations(p) > 10 ? 2 : 1;
    const bool rowBUsed = p.reserves || p.cells || (p.stock != OS_NONE && !stockInTopRow(p));
    int perReserve = p.reserves ? (p.reserveCards + p.reserves - 1) / p.reserves : 0;
    if (perReserve < 1) perReserve = 8;  // reserves that start empty and grow
    float reserveH = b.cH;
    if (p.reserves && p.reserveLines > 1)
      reserveH = p.reserveLines * (b.cH + 4) - 4;
    else if (p.reserves && p.reserveFan == FAN_DOWN)
      reserveH = b.cH + (perReserve - 1) * 14 * b.cH / 112;
    if (p.reserves && p.reserveFan == FAN_RIGHT) reserveH = p.reserves * (b.cH + 4) - 4;
    if (p.reserveRows) reserveH = b.cH + (p.reserveRows - 1) * b.cH / 3 + 1;
    b.rowB = b.fRows * (b.cH + 6);
    b.rowC = b.rowB + (rowBUsed ? reserveH + 6 : 0);
    const int perPile = p.piles ? (p.dealt + p.piles - 1) / p.piles : 0;
    int fanCards = p.fanCards ? p.fanCards : (perPile > 8 ? perPile : 8);
    if (p.squared) fanCards = 1;
    const float room = 396 - b.rowC - p.rows * (b.cH + 5);
    b.dy = fanCards > 1 ? room / (p.rows * (fanCards - 1)) * 112 / b.cH : 36;
    if (b.dy > 36) b.dy = 36;
    if (b.dy < 14 && k == 0 && p.piles) {
      b.scale *= 0.85f;
      continue;
    }
    b.step = b.dy * b.cH / 112;
    b.height = b.rowC + p.rows * (b.cH + (fanCards - 1) * b.step + 5);
    if (b.height < 200) b.height = 200;
    if (b.height > 400) b.height = 400;
    break;
  }
  return b;
}

constexpr BGAMETYPE otherGame(const OtherShape& p) {
  const OtherBands b = otherBands(p);
  const Geometry geo{b.scale, b.height};
  const float cW = geo.cardW(), cH = b.cH;
  const int cols = otherCols(p);
  const float colStep = (320 - cW - 2) / (cols - 1);
  Game g = game(p.name);
  g.playBack(p.playBack)
      .decks(p.decks)
      .ranks(p.ranks)
      .suits(p.suits)
      .unread(p.stock == OS_NONE ? 0 : 1, 2, 0, 1);
  if (p.noAuto) g.noAutoPlay();
  // The foundations, one or two rows from the left.
  const int fTotal = otherFoundations(p);
  const int perRow = b.fRows == 2 ? (fTotal + 1) / 2 : fTotal;
  auto foundationGroup = [&](const FoundationShape& f, int firstSlot) {
    if (f.count < 1) return;
    int slot = firstSlot, left = f.count;
    while (left > 0) {
      const int rowNo = slot / perRow, inRow = slot % perRow;
      const int n = left < perRow - inRow ? left : perRow - inRow;
      Group gr = foundations(n);
      gr.at(geo.x(1 + inRow * colStep), geo.y(rowNo * (cH + 6)))
          .span(geo.xSpan(n, colStep), 0)
          .rule(f.rule)
          .outRule(p.foundationOut)
          .fullSize(f.fullSize);
      const int share = f.dealt * n / f.count;
      if (share) gr.deal(share);
      if (f.dealRule.v) gr.dealRule(f.dealRule);
      if (f.pull) gr.stock(f.pull);
      if (f.linkRule.v) gr.linkRule(f.linkRule).link(-1);
      if (f.lock) gr.startLock(f.lock);
      g.add(gr);
      slot += n;
      left -= n;
    }
  };
  foundationGroup(p.f1, 0);
  foundationGroup(p.f2, p.f1.count);
  // Reserves and cells in the second band.
  float x = 1;
  if (p.reserves) {
    Group r = reserves(p.reserves);
    if (p.reserveRows) {
      r.rows(p.reserveRows)
          .at(0, geo.y(b.rowB))
          .span(geo.xSpan(2, colStep), geo.ySpan(p.reserveRows, cH / 3))
          .dealMode(DEAL_ALTERNATING_ROWS);
      x = 1 + 2 * colStep;
    } else if (p.reserveFan == FAN_RIGHT) {
      r.rows(p.reserves)
          .at(0, geo.y(b.rowB))
          .span(0, geo.ySpan(p.reserves, cH + 4))
          .fan(FAN_RIGHT, 30)
          .fullSize(p.reserveCards / p.reserves);
      x = 1 + cW + (p.reserveCards / p.reserves - 1) * 18 * 0.3f * cW / 82 + 6;
    } else if (p.reserveLines > 1) {
      const int rc = reserveCols(p);
      r.rows(p.reserveLines)
          .at(0, geo.y(b.rowB))
          .span(geo.xSpan(rc, colStep), geo.ySpan(p.reserveLines, cH + 4));
      x = 1 + rc * colStep;
    } else {
      r.at(0, geo.y(b.rowB)).span(geo.xSpan(p.reserves, colStep), 0).fan(p.reserveFan, 40);
      x = 1 + p.reserves * colStep;
    }
    r.deal(p.reserveCards)
        .hidden(p.reserveHidden)
        .rule(p.reserveRule)
        .outRule(p.reserveOut)
        .autoFill(p.reserveFill);
    if (p.reserveCover) r.covers(COVER_NEXT_GROUP_FIRST);
    g.add(r);
    if (p.crossing) {
      g.add(reserves(1)
                .at(geo.x(x), geo.y(b.rowB))
                .deal(p.crossing)
                .rule(takesNothing)
                .outRule(p.reserveOut));
      x += colStep;
    }
  }
  if (p.cells) {
    g.add(cells(p.cells)
              .at(geo.x(x), geo.y(b.rowB))
              .span(geo.xSpan(p.cells, colStep), 0)
              .deal(p.cellsDealt)
              .rule(p.cellRule)
              .outRule(p.cellOut));
  }
  // The columns.
  if (p.piles) {
    const int pc = (p.piles + p.rows - 1) / p.rows;
    g.add(tableau(p.piles)
              .rows(p.rows)
              .at(geo.x(1 + (cols - pc) * colStep / 2), geo.y(b.rowC))
              .span(geo.xSpan(pc, colStep), geo.ySpan(p.rows, (b.height - b.rowC) / p.rows))
              .deal(p.dealt)
              .dealMode(p.dealMode)
              .hidden(p.hidden)
              .fan(p.squared ? FAN_SQUARED : FAN_DOWN)
              .rule(p.build)
              .outRule(p.columnOut)
              .fullSize(p.columnSize));
  }
  // The waste is dealt before the stock takes the rest.
  const float stockY = stockInTopRow(p) ? 0 : b.rowB;
  if (p.stock == OS_WASTE)
    g.add(wastePile()
              .at(geo.x(1 + (cols - 2) * colStep), geo.y(stockY))
              .deal(p.wasteDealt)
              .rule(p.wasteRule)
              .outRule(p.wasteOut)
              .autoFill(p.wasteFills ? 1 : 0));
  if (p.stock != OS_NONE) {
    Group st = stockPile();
    st.at(1000, geo.y(stockY))
        .dealRest()
        .rule(takesNothing)
        .hidden(HIDE_ALL)
        .hiddenTop(TOP_STAYS_DOWN)
        .redeals(p.redeals)
        .redealMode(p.redealMode);
    if (p.stockLock) st.startLock();
    if (p.stock == OS_WASTE) {
      st.outRule((p.stockFills ? Only::tableau | Only::waste : Rule()) | Move::single)
          .stock(stockDeals(p.deal));
      if (p.stockFills) st.autoFill(1);
    } else if (p.stock == OS_FILL) {
      st.outRule(Only::tableau | Move::single).stock(STOCK_NOTHING).autoFill(1);
    } else {
      const Rule to = p.stock == OS_COLUMNS ? Only::tableau : Only::reserve;
      st.outRule(to | Move::single).stock(stockDeals(p.deal));
      if (p.stockFills) st.autoFill(1);
    }
    g.add(st);
  }
  return g.record();
}

constexpr BOARDTYPE describeOther(
    const OtherShape& p, const BGAMETYPE& r, int skill, int level, int odds,
    const RuleNotes& notes = RuleNotes{},
    const char* objective = N_("To move all the cards to the Foundations.")) {
  const OtherBands b = otherBands(p);
  return describeGame(r, Look{b.scale, b.height, b.dy, 18, true}, p.type, skill, level, odds,
                      objective, notes);
}

// Foundation words used below.
inline constexpr Rule upFromAce = Rank::A | Seq::ascending | Move::single;
inline constexpr Rule downFromKing = Rank::K | Seq::descending | Move::single;
inline constexpr Rule downInSuitFromKing = Rank::K | Suit::same | Seq::descending | Move::single;
inline constexpr Rule oneCardFoundationsOnly = Only::foundation | Move::single;

// Aces and Kings: two decks; four foundations up from any Ace and four down
// from any King, regardless of suit, whose top cards may move from one to
// another where they fit; four single cards refilled from the stock; two
// reserves of 13.
inline constexpr OtherShape acesAndKingsShape{.name = "Aces and Kings",
                                              .decks = 2,
                                              .f1 = {4, upFromAce},
                                              .f2 = {4, downFromKing},
                                              .piles = 4,
                                              .dealt = 4,
                                              .build = Seq::no | Move::single,
                                              .columnOut = oneCardFoundationsOnly,
                                              .squared = true,
                                              .reserves = 2,
                                              .reserveCards = 26,
                                              .reserveOut = oneCardFoundationsOnly,
                                              .stockFills = true,
                                              .wasteDealt = 1,
                                              .playBack = true,
                                              .foundationOut = oneCardFoundationsOnly};
inline constexpr BGAMETYPE acesAndKings = otherGame(acesAndKingsShape);
inline constexpr BOARDTYPE acesAndKingsDescription =
    describeOther(acesAndKingsShape, acesAndKings, 2, 2, 3);

// Aces and Kingsley: Aces and Kings with an Ace and a King of each suit on
// the foundations from the start.
inline constexpr OtherShape acesAndKingsleyShape{.name = "Aces and Kingsley",
                                                 .decks = 2,
                                                 .f1 = {4, upFromAce, 4},
                                                 .f2 = {4, downFromKing, 4},
                                                 .piles = 4,
                                                 .dealt = 4,
                                                 .build = Seq::no | Move::single,
                                                 .columnOut = oneCardFoundationsOnly,
                                                 .squared = true,
                                                 .reserves = 2,
                                                 .reserveCards = 26,
                                                 .reserveOut = oneCardFoundationsOnly,
                                                 .stockFills = true,
                                                 .wasteDealt = 1,
                                                 .playBack = true,
                                                 .foundationOut = oneCardFoundationsOnly};
inline constexpr BGAMETYPE acesAndKingsley = otherGame(acesAndKingsleyShape);
inline constexpr BOARDTYPE acesAndKingsleyDescription =
    describeOther(acesAndKingsleyShape, acesAndKingsley, 2, 2, 4);

// Deuces and Queens: foundations up from the 2 and down from the Queen,
// regardless of suit, round the corner; four piles built up or down, three
// reserves of 13.
inline constexpr OtherShape deucesAndQueensShape{
    .name = "Deuces and Queens",
    .decks = 2,
    .f1 = {4, rank(2) | Seq::ascending | Seq::wrap | Move::single, 0, Rule(), 13},
    .f2 = {4, Rank::Q | Seq::descending | Seq::wrap | Move::single, 0, Rule(), 13},
    .piles = 4,
    .dealt = 4,
    .build = Seq::upOrDown | Seq::wrap | Move::single,
    .reserves = 3,
    .reserveCards = 39,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stockFills = true};
inline constexpr BGAMETYPE deucesAndQueens = otherGame(deucesAndQueensShape);
inline constexpr BOARDTYPE deucesAndQueensDescription =
    describeOther(deucesAndQueensShape, deucesAndQueens, 3, 2, 4);

// Racing Aces: three decks; sixteen foundations regardless of suit: up
// from the Ace, down from the King, up from the 7, down from the 6; six
// single cards refilled from the stock; three reserves of 13.
inline constexpr OtherShape racingAcesShape{.name = "Racing Aces",
                                            .decks = 3,
                                            .f1 = {8, Rank::A | Seq::ascending | Move::single},
                                            .f2 = {8, Rank::K | Seq::descending | Move::single},
                                            .piles = 6,
                                            .dealt = 6,
                                            .build = Seq::no | Move::single,
                                            .columnOut = oneCardFoundationsOnly,
                                            .squared = true,
                                            .reserves = 3,
                                            .reserveCards = 39,
                                            .reserveOut = oneCardFoundationsOnly,
                                            .stockFills = true};
inline constexpr BGAMETYPE racingAces = otherGame(racingAcesShape);
inline constexpr BOARDTYPE racingAcesDescription =
    describeOther(racingAcesShape, racingAces, 2, 2, 4);

// Acquaintance: the Aces on the foundations, built up regardless of suit;
// the stock deals a card onto each of four piles; two redeals gather them
// in order.
inline constexpr OtherShape acquaintanceShape{.name = "Acquaintance",
                                              .f1 = {4, upFromAce, 4},
                                              .piles = 4,
                                              .dealt = 4,
                                              .build = takesNothing,
                                              .columnOut = oneCardFoundationsOnly,
                                              .fanCards = 12,
                                              .stock = OS_COLUMNS,
                                              .deal = 4,
                                              .redeals = 2,
                                              .noAuto = true};
inline constexpr BGAMETYPE acquaintance = otherGame(acquaintanceShape);
inline constexpr BOARDTYPE acquaintanceDescription =
    describeOther(acquaintanceShape, acquaintance, 2, 1, 4);

// Double Acquaintance: two decks, eight piles and eight foundations.
inline constexpr OtherShape doubleAcquaintanceShape{.name = "Double Acquaintance",
                                                    .decks = 2,
                                                    .f1 = {8, upFromAce, 8},
                                                    .piles = 8,
                                                    .dealt = 8,
                                                    .build = takesNothing,
                                                    .columnOut = oneCardFoundationsOnly,
                                                    .fanCards = 12,
                                                    .stock = OS_COLUMNS,
                                                    .deal = 8,
                                                    .redeals = 2,
                                                    .noAuto = true};
inline constexpr BGAMETYPE doubleAcquaintance = otherGame(doubleAcquaintanceShape);
inline constexpr BOARDTYPE doubleAcquaintanceDescription =
    describeOther(doubleAcquaintanceShape, doubleAcquaintance, 2, 1, 4);

// Alhambra: an Ace and a King of each suit on the foundations; eight
// reserves of four; the waste is built up or down in suit round the corner
// from the stock and the reserves; two redeals.
inline constexpr Rule wasteBuildsInSuit =
    Only::stock | Only::reserve | Suit::same | Seq::upOrDown | Seq::wrap | Move::single;
inline constexpr OtherShape alhambraShape{
    .name = "Alhambra",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .reserves = 8,
    .reserveCards = 32,
    .reserveOut = Only::foundation | Only::waste | Move::single,
    .redeals = 2,
    .wasteDealt = 1,
    .wasteRule = wasteBuildsInSuit};
inline constexpr BGAMETYPE alhambra = otherGame(alhambraShape);
inline constexpr BOARDTYPE alhambraDescription = describeOther(alhambraShape, alhambra, 3, 2, 3);

// Alcazar: Alhambra with one deck and four reserves of four.
inline constexpr OtherShape alcazarShape{
    .name = "Alcazar",
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .reserves = 4,
    .reserveCards = 16,
    .reserveOut = Only::foundation | Only::waste | Move::single,
    .redeals = 2,
    .wasteDealt = 1,
    .wasteRule = wasteBuildsInSuit};
inline constexpr BGAMETYPE alcazar = otherGame(alcazarShape);
inline constexpr BOARDTYPE alcazarDescription = describeOther(alcazarShape, alcazar, 3, 2, 4);

// Reserves: Alhambra with four reserves of twelve and a waste built up or
// down regardless of suit.
inline constexpr OtherShape reservesGameShape{
    .name = "Reserves",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .reserves = 4,
    .reserveCards = 48,
    .reserveOut = Only::foundation | Only::waste | Move::single,
    .redeals = 2,
    .wasteDealt = 1,
    .wasteRule = Only::stock | Only::reserve | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE reservesGame = otherGame(reservesGameShape);
inline constexpr BOARDTYPE reservesGameDescription =
    describeOther(reservesGameShape, reservesGame, 3, 2, 4);

// Granada: Alhambra with four piles built up or down in suit, the stock
// dealing a card onto each; two redeals gather them in order.
inline constexpr OtherShape granadaShape{
    .name = "Granada",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .piles = 4,
    .dealt = 4,
    .build = Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .fanCards = 10,
    .reserves = 8,
    .reserveCards = 32,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stock = OS_COLUMNS,
    .deal = 4,
    .redeals = 2};
inline constexpr BGAMETYPE granada = otherGame(granadaShape);
inline constexpr BOARDTYPE granadaDescription = describeOther(granadaShape, granada, 3, 2, 4);

// Bavarian Patience: no foundations; ten piles built up regardless of suit,
// an Ace on a King, to thirteen cards; won with eight full piles.
inline constexpr OtherShape bavarianPatienceShape{
    .name = "Bavarian Patience",
    .decks = 2,
    .f1 = {},
    .piles = 10,
    .dealt = 10,
    .build = Seq::ascending | Seq::wrap | Move::single,
    .fanCards = 13,
    .columnSize = 13,
    .wasteDealt = 1};
inline constexpr BGAMETYPE bavarianPatience = otherGame(bavarianPatienceShape);
inline constexpr BOARDTYPE bavarianPatienceDescription =
    describeOther(bavarianPatienceShape, bavarianPatience, 3, 2, 3, RuleNotes{},
                  N_("To build eight piles of thirteen cards."));

// The Terrace family: foundations whose first card, played by the player,
// sets the base rank of all; each opens with its own suit and builds up in
// alternating colours round the corner; the waste fills emptied columns.
inline constexpr Rule terraceFoundation = Rank::sameBase | Color::byPlaceHDCS | Suit::alternating |
                                          Seq::ascending | Seq::wrap | Move::single;
inline constexpr Rule terraceColumns =
    Rank::any | Suit::alternating | Seq::descending | Seq::wrap | Move::single;

// Terrace: four cards dealt to the first four of nine piles; the stock
// deals only once the base is chosen.
inline constexpr OtherShape terraceShape{.name = "Terrace",
                                         .decks = 2,
                                         .f1 = {8, terraceFoundation},
                                         .piles = 9,
                                         .dealt = 4,
                                         .build = terraceColumns,
                                         .reserves = 1,
                                         .reserveCards = 11,
                                         .reserveFan = FAN_RIGHT,
                                         .reserveOut = oneCardFoundationsOnly,
                                         .wasteFills = true,
                                         .stockLock = true,
                                         .type = "Terrace"};
inline constexpr BGAMETYPE terrace = otherGame(terraceShape);
inline constexpr BOARDTYPE terraceDescription = describeOther(terraceShape, terrace, 4, 2, 4);

// General's Patience: Terrace built in suit on the foundations, a reserve of 13.
inline constexpr OtherShape generalsPatienceShape{
    .name = "General's Patience",
    .decks = 2,
    .f1 = {8, Rank::sameBase | Color::byPlaceHDCS | Suit::same | Seq::ascending | Seq::wrap |
                  Move::single},
    .piles = 9,
    .dealt = 4,
    .build = terraceColumns,
    .reserves = 1,
    .reserveCards = 13,
    .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly,
    .wasteFills = true,
    .stockLock = true,
    .type = "Terrace"};
inline constexpr BGAMETYPE generalsPatience = otherGame(generalsPatienceShape);
inline constexpr BOARDTYPE generalsPatienceDescription =
    describeOther(generalsPatienceShape, generalsPatience, 4, 2, 4);

// Madame: three decks, ten piles dealt a card each, twelve foundations, a
// reserve of 15.
inline constexpr OtherShape madameShape{.name = "Madame",
                                        .decks = 3,
                                        .f1 = {12, terraceFoundation},
                                        .piles = 10,
                                        .dealt = 10,
                                        .build = terraceColumns,
                                        .reserves = 1,
                                        .reserveCards = 15,
                                        .reserveFan = FAN_RIGHT,
                                        .reserveOut = oneCardFoundationsOnly,
                                        .wasteFills = true,
                                        .stockLock = true,
                                        .type = "Terrace"};
inline constexpr BGAMETYPE madame = otherGame(madameShape);
inline constexpr BOARDTYPE madameDescription = describeOther(madameShape, madame, 4, 2, 4);

// Queen Of Italy: Terrace without the filling from the waste.
inline constexpr OtherShape queenOfItalyShape{.name = "Queen Of Italy",
                                              .decks = 2,
                                              .f1 = {8, terraceFoundation},
                                              .piles = 9,
                                              .dealt = 4,
                                              .build = terraceColumns,
                                              .reserves = 1,
                                              .reserveCards = 11,
                                              .reserveFan = FAN_RIGHT,
                                              .reserveOut = oneCardFoundationsOnly,
                                              .stockLock = true,
                                              .type = "Terrace",
                                              .playBack = true};
inline constexpr BGAMETYPE queenOfItaly = otherGame(queenOfItalyShape);
inline constexpr BOARDTYPE queenOfItalyDescription =
    describeOther(queenOfItalyShape, queenOfItaly, 4, 2, 4);

// Signora: Terrace with a card dealt to each of the nine piles.
inline constexpr OtherShape signoraShape{.name = "Signora",
                                         .decks = 2,
                                         .f1 = {8, terraceFoundation},
                                         .piles = 9,
                                         .dealt = 9,
                                         .build = terraceColumns,
                                         .reserves = 1,
                                         .reserveCards = 11,
                                         .reserveFan = FAN_RIGHT,
                                         .reserveOut = oneCardFoundationsOnly,
                                         .wasteFills = true,
                                         .stockLock = true,
                                         .type = "Terrace"};
inline constexpr BGAMETYPE signora = otherGame(signoraShape);
inline constexpr BOARDTYPE signoraDescription = describeOther(signoraShape, signora, 4, 2, 4);

// Blondes and Brunettes: the base card dealt to a foundation; nine piles,
// a reserve of ten.
inline constexpr Rule dealtBaseAlternating = Rank::randomBase | Color::byPlaceHDCS |
                                             Suit::alternating | Seq::ascending | Seq::wrap |
                                             Move::single;
inline constexpr OtherShape blondesAndBrunettesShape{.name = "Blondes and Brunettes",
                                                     .decks = 2,
                                                     .f1 = {8, dealtBaseAlternating, 1},
                                                     .piles = 9,
                                                     .dealt = 9,
                                                     .build = terraceColumns,
                                                     .reserves = 1,
                                                     .reserveCards = 10,
                                                     .reserveFan = FAN_RIGHT,
                                                     .reserveOut = oneCardFoundationsOnly,
                                                     .wasteFills = true,
                                                     .wasteDealt = 1};
inline constexpr BGAMETYPE blondesAndBrunettes = otherGame(blondesAndBrunettesShape);
inline constexpr BOARDTYPE blondesAndBrunettesDescription =
    describeOther(blondesAndBrunettesShape, blondesAndBrunettes, 3, 2, 4);

// Falling Star: Blondes and Brunettes with a reserve of eleven.
inline constexpr OtherShape fallingStarShape{.name = "Falling Star",
                                             .decks = 2,
                                             .f1 = {8, dealtBaseAlternating, 1},
                                             .piles = 9,
                                             .dealt = 9,
                                             .build = terraceColumns,
                                             .reserves = 1,
                                             .reserveCards = 11,
                                             .reserveFan = FAN_RIGHT,
                                             .reserveOut = oneCardFoundationsOnly,
                                             .wasteFills = true,
                                             .wasteDealt = 1};
inline constexpr BGAMETYPE fallingStar = otherGame(fallingStarShape);
inline constexpr BOARDTYPE fallingStarDescription =
    describeOther(fallingStarShape, fallingStar, 3, 2, 4);

// Wood: Blondes and Brunettes whose spaces are filled by the player.
inline constexpr OtherShape woodShape{.name = "Wood",
                                      .decks = 2,
                                      .f1 = {8, dealtBaseAlternating, 1},
                                      .piles = 9,
                                      .dealt = 9,
                                      .build = terraceColumns,
                                      .reserves = 1,
                                      .reserveCards = 10,
                                      .reserveFan = FAN_RIGHT,
                                      .reserveOut = oneCardFoundationsOnly,
                                      .wasteDealt = 1};
inline constexpr BGAMETYPE wood = otherGame(woodShape);
inline constexpr BOARDTYPE woodDescription = describeOther(woodShape, wood, 3, 2, 4);

// The Four Seasons family: the first card dealt to a foundation sets the
// base rank of all four, built up in suit round the corner.
inline constexpr Rule seasonsFoundation =
    Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single;

// Four Seasons: five single cards in a cross, built down regardless of suit.
inline constexpr OtherShape fourSeasonsShape{.name = "Four Seasons",
                                             .f1 = {4, seasonsFoundation, 1},
                                             .piles = 5,
                                             .dealt = 5,
                                             .build = Seq::descending | Seq::wrap | Move::single,
                                             .squared = true};
inline constexpr BGAMETYPE fourSeasons = otherGame(fourSeasonsShape);
inline constexpr BOARDTYPE fourSeasonsDescription =
    describeOther(fourSeasonsShape, fourSeasons, 3, 2, 3);

// Florentine: Four Seasons with one redeal.
inline constexpr OtherShape florentineShape{.name = "Florentine",
                                            .f1 = {4, seasonsFoundation, 1},
                                            .piles = 5,
                                            .dealt = 5,
                                            .build = Seq::descending | Seq::wrap | Move::single,
                                            .squared = true,
                                            .redeals = 1};
inline constexpr BGAMETYPE florentine = otherGame(florentineShape);
inline constexpr BOARDTYPE florentineDescription =
    describeOther(florentineShape, florentine, 3, 2, 4);

// In a Frame: Four Seasons on twelve piles, with one redeal.
inline constexpr OtherShape inAFrameShape{.name = "In a Frame",
                                          .f1 = {4, seasonsFoundation, 1},
                                          .piles = 12,
                                          .rows = 2,
                                          .dealt = 12,
                                          .build = Seq::descending | Seq::wrap | Move::single,
                                          .redeals = 1};
inline constexpr BGAMETYPE inAFrame = otherGame(inAFrameShape);
inline constexpr BOARDTYPE inAFrameDescription = describeOther(inAFrameShape, inAFrame, 3, 2, 5);

// Orbiter: twelve piles built down regardless of suit, round the corner;
// one redeal.
inline constexpr OtherShape orbiterShape{.name = "Orbiter",
                                         .f1 = {4, seasonsFoundation, 1},
                                         .piles = 12,
                                         .rows = 2,
                                         .dealt = 12,
                                         .build = Seq::descending | Seq::wrap | Move::single,
                                         .redeals = 1};
inline constexpr BGAMETYPE orbiter = otherGame(orbiterShape);
inline constexpr BOARDTYPE orbiterDescription = describeOther(orbiterShape, orbiter, 3, 2, 5);

// Simplicity: twelve piles built down in alternating colours.
inline constexpr OtherShape simplicityShape{.name = "Simplicity",
                                            .f1 = {4, seasonsFoundation, 1},
                                            .piles = 12,
                                            .rows = 2,
                                            .dealt = 12,
                                            .build = terraceColumns};
inline constexpr BGAMETYPE simplicity = otherGame(simplicityShape);
inline constexpr BOARDTYPE simplicityDescription =
    describeOther(simplicityShape, simplicity, 3, 2, 4);

// New York: two decks; eight piles built down in alternating colours; three
// reserves that take only the stock's top card, which lies face up.
inline constexpr OtherShape newYorkShape{.name = "New York",
                                         .decks = 2,
                                         .f1 = {8, seasonsFoundation, 1},
                                         .piles = 8,
                                         .dealt = 8,
                                         .build = terraceColumns,
                                         .reserves = 3,
                                         .reserveRule = Only::waste | Move::single,
                                         .stock = OS_WASTE,
                                         .stockFills = false,
                                         .wasteDealt = 1};
inline constexpr BGAMETYPE newYork = otherGame(newYorkShape);
inline constexpr BOARDTYPE newYorkDescription = describeOther(newYorkShape, newYork, 4, 2, 4);

// New Orleans: New York with one deck and six piles.
inline constexpr OtherShape newOrleansShape{.name = "New Orleans",
                                            .f1 = {4, seasonsFoundation, 1},
                                            .piles = 6,
                                            .dealt = 6,
                                            .build = terraceColumns,
                                            .reserves = 3,
                                            .reserveRule = Only::waste | Move::single,
                                            .wasteDealt = 1};
inline constexpr BGAMETYPE newOrleans = otherGame(newOrleansShape);
inline constexpr BOARDTYPE newOrleansDescription =
    describeOther(newOrleansShape, newOrleans, 4, 2, 4);

// The Osmosis family: four foundations, each of one suit in any order; the
// first starts with a dealt card, the others with a card of its rank, and
// each takes only ranks already on the foundation before it.
inline constexpr FoundationShape osmosisFoundations{
    4, Rank::sameBase | Suit::same | Move::single, 1, Rule(), 13, 0, Seq::previousHasRank};

// Osmosis: four piles of four, only the top card face up; the stock turns
// three at a time, unlimited.
inline constexpr OtherShape osmosisShape{.name = "Osmosis",
                                         .f1 = osmosisFoundations,
                                         .piles = 4,
                                         .dealt = 16,
                                         .hidden = hideAllButTop(1),
                                         .build = takesNothing,
                                         .columnOut = oneCardFoundationsOnly,
                                         .deal = 3,
                                         .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE osmosis = otherGame(osmosisShape);
inline constexpr BOARDTYPE osmosisDescription = describeOther(osmosisShape, osmosis, 3, 2, 4);

// Peek: Osmosis dealt face up.
inline constexpr OtherShape peekShape{.name = "Peek",
                                      .f1 = osmosisFoundations,
                                      .piles = 4,
                                      .dealt = 16,
                                      .build = takesNothing,
                                      .columnOut = oneCardFoundationsOnly,
                                      .deal = 3,
                                      .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE peek = otherGame(peekShape);
inline constexpr BOARDTYPE peekDescription = describeOther(peekShape, peek, 3, 2, 5);

// Smart Osmosis: Osmosis turning one card at a time.
inline constexpr OtherShape smartOsmosisShape{.name = "Smart Osmosis",
                                              .f1 = osmosisFoundations,
                                              .piles = 4,
                                              .dealt = 16,
                                              .hidden = hideAllButTop(1),
                                              .build = takesNothing,
                                              .columnOut = oneCardFoundationsOnly,
                                              .deal = 1,
                                              .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE smartOsmosis = otherGame(smartOsmosisShape);
inline constexpr BOARDTYPE smartOsmosisDescription =
    describeOther(smartOsmosisShape, smartOsmosis, 3, 2, 5);

// The Royal Cotillion family: foundations built up in suit by two ranks,
// round the corner: four from the Ace, four from the 2, one of each suit,
// whichever Ace or 2 of it turns up first.
inline constexpr Rule byTwoFromAce =
    Rank::A | Color::byArrival | Suit::same | Seq::ascendingByTwo | Seq::wrap | Move::single;
inline constexpr Rule byTwoFromTwo =
    rank(2) | Color::byArrival | Suit::same | Seq::ascendingByTwo | Seq::wrap | Move::single;

// Royal Cotillion: four piles of three and sixteen single cards refilled
// from the waste.
inline constexpr OtherShape royalCotillionShape{
    .name = "Royal Cotillion",
    .decks = 2,
    .f1 = {4, byTwoFromAce},
    .f2 = {4, byTwoFromTwo},
    .piles = 4,
    .dealt = 12,
    .build = takesNothing,
    .columnOut = oneCardFoundationsOnly,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveLines = 4,
    .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single,
    .noAuto = true};
inline constexpr BGAMETYPE royalCotillion = otherGame(royalCotillionShape);
inline constexpr BOARDTYPE royalCotillionDescription =
    describeOther(royalCotillionShape, royalCotillion, 3, 2, 4);

// Royalton: Royal Cotillion with one redeal.
inline constexpr OtherShape royaltonShape{
    .name = "Royalton",
    .decks = 2,
    .f1 = {4, byTwoFromAce},
    .f2 = {4, byTwoFromTwo},
    .piles = 4,
    .dealt = 12,
    .build = takesNothing,
    .columnOut = oneCardFoundationsOnly,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveLines = 4,
    .redeals = 1,
    .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single,
    .noAuto = true};
inline constexpr BGAMETYPE royalton = otherGame(royaltonShape);
inline constexpr BOARDTYPE royaltonDescription = describeOther(royaltonShape, royalton, 3, 2, 5);

// Patriarchs: an Ace and a King of each suit on the foundations, whose top
// cards may move onto the other foundation of their suit where they fit;
// nine single cards refilled from the waste; one redeal.
inline constexpr OtherShape patriarchsShape{
    .name = "Patriarchs",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .reserves = 9,
    .reserveCards = 9,
    .reserveOut = oneCardFoundationsOnly,
    .reserveLines = 3,
    .redeals = 1,
    .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single,
    .playBack = true,
    .foundationOut = oneCardFoundationsOnly};
inline constexpr BGAMETYPE patriarchs = otherGame(patriarchsShape);
inline constexpr BOARDTYPE patriarchsDescription =
    describeOther(patriarchsShape, patriarchs, 3, 2, 4);

// Picture Patience: Patriarchs with empty foundations, one of each suit
// up from the Ace and one down from the King, placed as they turn up, and
// no redeal.
inline constexpr OtherShape picturePatienceShape{
    .name = "Picture Patience",
    .decks = 2,
    .f1 = {4, upInSuitFromAce | Color::byArrival},
    .f2 = {4, downInSuitFromKing | Color::byArrival},
    .reserves = 9,
    .reserveCards = 9,
    .reserveOut = oneCardFoundationsOnly,
    .reserveLines = 3,
    .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single,
    .playBack = true,
    .foundationOut = oneCardFoundationsOnly};
inline constexpr BGAMETYPE picturePatience = otherGame(picturePatienceShape);
inline constexpr BOARDTYPE picturePatienceDescription =
    describeOther(picturePatienceShape, picturePatience, 3, 2, 3);

// Buffalo Bill: two decks in 26 piles of four; foundations up in suit from
// the Ace and down from the King; eight free cells.
inline constexpr OtherShape buffaloBillShape{
    .name = "Buffalo Bill",
    .decks = 2,
    .f1 = {4, upInSuitFromAce},
    .f2 = {4, downInSuitFromKing},
    .piles = 26,
    .rows = 3,
    .dealt = 104,
    .build = takesNothing,
    .columnOut = Only::foundation | Only::cell | Move::single,
    .fanCards = 4,
    .cells = 8,
    .cellOut = oneCardFoundationsOnly,
    .stock = OS_NONE};
inline constexpr BGAMETYPE buffaloBill = otherGame(buffaloBillShape);
inline constexpr BOARDTYPE buffaloBillDescription =
    describeOther(buffaloBillShape, buffaloBill, 4, 2, 4);

// Carpet: the Aces on the foundations; twenty single cards; a space takes any card.
inline constexpr OtherShape carpetShape{.name = "Carpet",
                                        .f1 = {4, upInSuitFromAce, 4},
                                        .piles = 20,
                                        .rows = 4,
                                        .dealt = 20,
                                        .build = Seq::no | Move::single,
                                        .squared = true,
                                        .wasteDealt = 1};
inline constexpr BGAMETYPE carpet = otherGame(carpetShape);
inline constexpr BOARDTYPE carpetDescription = describeOther(carpetShape, carpet, 2, 1, 5);

// Cicely: eight piles of four built up or down in suit; eight free cells
// dealt a card each; the stock deals four cards onto every pile.
inline constexpr OtherShape cicelyShape{.name = "Cicely",
                                        .decks = 2,
                                        .f1 = {4, upInSuitFromAce},
                                        .f2 = {4, downInSuitFromKing},
                                        .piles = 8,
                                        .dealt = 32,
                                        .build = Suit::same | Seq::upOrDown | Move::single,
                                        .fanCards = 12,
                                        .cells = 8,
                                        .cellsDealt = 8,
                                        .stock = OS_COLUMNS,
                                        .deal = 32};
inline constexpr BGAMETYPE cicely = otherGame(cicelyShape);
inline constexpr BOARDTYPE cicelyDescription = describeOther(cicelyShape, cicely, 4, 2, 4);

// Double Majesty: the eight Kings on the foundations, built down in suit;
// twelve piles of eight built up in alternating colours.
inline constexpr OtherShape doubleMajestyShape{
    .name = "Double Majesty",
    .decks = 2,
    .f1 = {8, downInSuitFromKing, 8},
    .piles = 12,
    .rows = 2,
    .dealt = 96,
    .build = Suit::alternating | Seq::ascending | Move::single,
    .stock = OS_NONE};
inline constexpr BGAMETYPE doubleMajesty = otherGame(doubleMajestyShape);
inline constexpr BOARDTYPE doubleMajestyDescription =
    describeOther(doubleMajestyShape, doubleMajesty, 5, 2, 4);

// Double Stonewall: twelve piles of six, alternately face down and up; 32
// open reserve cards.
inline constexpr OtherShape doubleStonewallShape{
    .name = "Double Stonewall",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 12,
    .rows = 2,
    .dealt = 72,
    .hidden = HIDE_ODD_PLACES,
    .fanCards = 8,
    .reserves = 32,
    .reserveCards = 32,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveLines = 4,
    .stock = OS_NONE};
inline constexpr BGAMETYPE doubleStonewall = otherGame(doubleStonewallShape);
inline constexpr BOARDTYPE doubleStonewallDescription =
    describeOther(doubleStonewallShape, doubleStonewall, 4, 2, 4);

// Flea Market: eight piles of five built down in alternating colours; twelve open reserve cards.
inline constexpr OtherShape fleaMarketShape{
    .name = "Flea Market",
    .piles = 8,
    .dealt = 40,
    .build = Suit::alternating | Seq::descending | Move::single,
    .reserves = 12,
    .reserveCards = 12,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveLines = 2,
    .stock = OS_NONE};
inline constexpr BGAMETYPE fleaMarket = otherGame(fleaMarketShape);
inline constexpr BOARDTYPE fleaMarketDescription =
    describeOther(fleaMarketShape, fleaMarket, 4, 2, 5);

// Flower Garden: six piles of six built down regardless of suit; sixteen
// open cards in the bouquet.
inline constexpr OtherShape flowerGardenShape{
    .name = "Flower Garden",
    .piles = 6,
    .dealt = 36,
    .build = Seq::descending | Move::single,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveLines = 2,
    .stock = OS_NONE};
inline constexpr BGAMETYPE flowerGarden = otherGame(flowerGardenShape);
inline constexpr BOARDTYPE flowerGardenDescription =
    describeOther(flowerGardenShape, flowerGarden, 4, 2, 4);

// Glacier: twelve piles built down regardless of suit round the corner;
// four foundations each taking its suit twice round; the stock turns two.
inline constexpr OtherShape glacierShape{
    .name = "Glacier",
    .decks = 2,
    .f1 = {4, Rank::A | Suit::same | Seq::ascending | Seq::wrap | Move::single, 0, Rule(), 26},
    .piles = 12,
    .rows = 2,
    .dealt = 12,
    .build = Seq::descending | Seq::wrap | Move::sequences,
    .deal = 2};
inline constexpr BGAMETYPE glacier = otherGame(glacierShape);
inline constexpr BOARDTYPE glacierDescription = describeOther(glacierShape, glacier, 3, 2, 4);

// Kingsdown Eights: eight squared piles built down in alternating colours;
// eight reserves the stock deals four cards onto, three times in all.
inline constexpr OtherShape kingsdownEightsShape{
    .name = "Kingsdown Eights",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 8,
    .build = Suit::alternating | Seq::descending | Move::single,
    .squared = true,
    .reserves = 8,
    .reserveCards = 32,
    .stock = OS_RESERVES,
    .deal = 32};
inline constexpr BGAMETYPE kingsdownEights = otherGame(kingsdownEightsShape);
inline constexpr BOARDTYPE kingsdownEightsDescription =
    describeOther(kingsdownEightsShape, kingsdownEights, 3, 2, 4);

// Mamy Susan: ten piles of four built down in alternating colours; a
// reserve of six, only its top card face up.
inline constexpr OtherShape mamySusanShape{
    .name = "Mamy Susan",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 10,
    .dealt = 40,
    .build = Suit::alternating | Seq::descending | Move::single,
    .reserves = 1,
    .reserveCards = 6,
    .reserveHidden = hideAllButTop(1),
    .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly};
inline constexpr BGAMETYPE mamySusan = otherGame(mamySusanShape);
inline constexpr BOARDTYPE mamySusanDescription = describeOther(mamySusanShape, mamySusan, 3, 2, 3);

// Mount Olympus: the Aces and 2s on sixteen foundations, built up in suit by
// two ranks; nine piles built down in suit by two, filled from the stock,
// which deals a card onto each.
inline constexpr OtherShape mountOlympusShape{
    .name = "Mount Olympus",
    .decks = 2,
    .f1 = {8, Rank::A | Suit::same | Seq::ascendingByTwo | Move::single, 8, Rule(), 7},
    .f2 = {8, rank(2) | Suit::same | Seq::ascendingByTwo | Move::single, 8, Rule(), 6},
    .piles = 9,
    .dealt = 9,
    .build = Suit::same | Seq::descendingByTwo | Move::sequences,
    .stock = OS_COLUMNS,
    .deal = 9,
    .stockFills = true};
inline constexpr BGAMETYPE mountOlympus = otherGame(mountOlympusShape);
inline constexpr BOARDTYPE mountOlympusDescription =
    describeOther(mountOlympusShape, mountOlympus, 3, 2, 4);

// Archway: an Ace and a King of each suit on the foundations, built up and
// down in suit; four reserves of twelve; thirteen piles, one for each rank,
// take every card left and play their top cards to the foundations; the
// stock, tapped, turns the bottom card of each of them to its top.
struct ArchwayLook {
  float scale, cH, dy, height;
};

constexpr ArchwayLook archwayLook() {
  ArchwayLook a{};
  a.scale = scaleFor(8, 0.52f);
  a.cH = 112 * a.scale;
  const float rowC = 3 * (a.cH + 6);
  const float room = 396 - rowC - (a.cH + 5);
  a.dy = room / 11 * 112 / a.cH;
  if (a.dy > 36) a.dy = 36;
  a.height = rowC + a.cH + 11 * a.dy * a.cH / 112 + 5;
  if (a.height > 400) a.height = 400;
  return a;
}

constexpr BGAMETYPE archwayGame() {
  const ArchwayLook a = archwayLook();
  const Geometry geo{a.scale, a.height};
  const float cW = geo.cardW(), cH = a.cH;
  const float colStep = (320 - cW - 2) / 7;
  Game g = game("Archway");
  g.decks(2).unread(1, 2, 0, 1);
  g.add(foundations(4)
            .at(geo.x(1), geo.y(0))
            .span(geo.xSpan(4, colStep), 0)
            .rule(Rank::A | Suit::same | Seq::ascending | Move::single)
            .outRule(Move::single)
            .deal(4));
  g.add(foundations(4)
            .at(geo.x(1 + 4 * colStep), geo.y(0))
            .span(geo.xSpan(4, colStep), 0)
            .rule(downInSuitFromKing)
            .outRule(Move::single)
            .deal(4));
  g.add(reserves(4)
            .at(geo.x(1 + 2 * colStep), geo.y(3 * (cH + 6)))
            .span(geo.xSpan(4, colStep), 0)
            .deal(48)
            .fan(FAN_DOWN)
            .rule(takesNothing)
            .outRule(Only::foundation | Move::single));
  // The rank piles, Ace to 7 then 8 to King, each dealt every card of its
  // rank the reserves leave (at most eight).
  for (int r = 1; r <= 13; ++r) {
    const int line = r <= 7 ? 0 : 1, col = r <= 7 ? r - 1 : r - 8;
    const float x = 1 + col * colStep + (line ? colStep / 2 : 0);
    g.add(tableau(1)
              .at(geo.x(x), geo.y((1 + line) * (cH + 6)))
              .deal(8)
              .dealRule(rank(r) | Suit::any | Seq::sameRank)
              .fan(FAN_SQUARED)
              .rule(takesNothing)
              .outRule(Only::foundation | Move::single));
  }
  g.add(stockPile()
            .at(geo.x(1 + 7 * colStep), geo.y(2 * (cH + 6)))
            .deal(0)
            .rule(takesNothing)
            .outRule(Only::tableau | Move::single)
            .stock(STOCK_BOTTOM_TO_TOP)
            .redeals(REDEALS_UNLIMITED)
            .hiddenTop(TOP_STAYS_DOWN));
  return g.record();
}
inline constexpr BGAMETYPE archway = archwayGame();
inline constexpr BOARDTYPE archwayDescription = describeGame(
    archway, Look{archwayLook().scale, archwayLook().height, archwayLook().dy, 18, true}, "Other",
    2, 2, 3, N_("To move all the cards to the Foundations."), RuleNotes{});

// Masterpiece: Mount Olympus on ten piles. The Aces and 2s on sixteen
// foundations, built up in suit by two ranks; ten piles built down in suit by
// two, filled from the stock, which deals a card onto each.
inline constexpr OtherShape masterpieceShape = [] {
  OtherShape game = mountOlympusShape;
  game.name = "Masterpiece";
  game.piles = game.dealt = game.deal = 10;
  return game;
}();
inline constexpr BGAMETYPE masterpiece = otherGame(masterpieceShape);
inline constexpr BOARDTYPE masterpieceDescription =
    describeOther(masterpieceShape, masterpiece, 3, 2, 4);

// Royal Aids: the Aces on the foundations, each of its own suit, built up in
// alternating colours; two squared piles, Kings into spaces; four reserves
// of ten; unlimited redeals.
inline constexpr OtherShape royalAidsShape{
    .name = "Royal Aids",
    .decks = 2,
    .f1 = {8, Rank::A | Color::byPlaceHDCS | Suit::alternating | Seq::ascending | Move::single, 8},
    .piles = 2,
    .build = Rank::K | Suit::alternating | Seq::descending | Move::single,
    .squared = true,
    .reserves = 4,
    .reserveCards = 40,
    .reserveFan = FAN_SQUARED,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE royalAids = otherGame(royalAidsShape);
inline constexpr BOARDTYPE royalAidsDescription = describeOther(royalAidsShape, royalAids, 3, 2, 4);

// Shady Lanes: foundations of a set suit built up in the same colour; four
// piles built down in alternating colours, filled only from the reserves;
// four reserve cards refilled from the waste.
inline constexpr OtherShape shadyLanesShape{
    .name = "Shady Lanes",
    .decks = 2,
    .f1 = {8, Rank::A | Color::byPlaceHDCS | Suit::sameColor | Seq::ascending | Move::single},
    .piles = 4,
    .dealt = 4,
    .build = Rank::no | Suit::alternating | Seq::descending | Move::single,
    .reserves = 4,
    .reserveCards = 4,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .wasteFills = true,
    .wasteOut = Only::foundation | Only::tableau | Only::reserve | Move::single};
inline constexpr BGAMETYPE shadyLanes = otherGame(shadyLanesShape);
inline constexpr BOARDTYPE shadyLanesDescription =
    describeOther(shadyLanesShape, shadyLanes, 3, 2, 4,
                  RuleNotes{}.on(2, "A space is filled only from the Reserves."));

// Solid Square: one Ace of each suit on the foundations, each taking its
// suit twice round; twenty single cards built up or down in suit, refilled
// from the waste.
inline constexpr OtherShape solidSquareShape{
    .name = "Solid Square",
    .decks = 2,
    .f1 = {4, Rank::A | Suit::same | Seq::ascending | Seq::wrap | Move::single, 4, Rule(), 26},
    .piles = 20,
    .rows = 4,
    .dealt = 20,
    .build = Rank::no | Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .squared = true,
    .wasteFills = true,
    .wasteDealt = 1};
inline constexpr BGAMETYPE solidSquare = otherGame(solidSquareShape);
inline constexpr BOARDTYPE solidSquareDescription =
    describeOther(solidSquareShape, solidSquare, 3, 2, 3);

// Squared Away: one deck; the Aces on the foundations; sixteen single cards
// built up or down in suit, refilled from the waste; one redeal.
inline constexpr OtherShape squaredAwayShape{
    .name = "Squared Away",
    .f1 = {4, upInSuitFromAce, 4},
    .piles = 16,
    .rows = 4,
    .dealt = 16,
    .build = Rank::no | Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .squared = true,
    .redeals = 1,
    .wasteFills = true,
    .wasteDealt = 1};
inline constexpr BGAMETYPE squaredAway = otherGame(squaredAwayShape);
inline constexpr BOARDTYPE squaredAwayDescription =
    describeOther(squaredAwayShape, squaredAway, 3, 2, 4);

// Star: four piles built down in suit, refilled from the waste; one redeal.
inline constexpr OtherShape starShape{
    .name = "Star",
    .piles = 4,
    .dealt = 4,
    .build = Rank::no | Suit::same | Seq::descending | Move::single,
    .redeals = 1,
    .wasteFills = true};
inline constexpr BGAMETYPE star = otherGame(starShape);
inline constexpr BOARDTYPE starDescription = describeOther(starShape, star, 3, 2, 3);

// Timber Hawk: the base card dealt to a foundation; eight piles of at most
// four built down in alternating colours round the corner, refilled from a
// face-down trunk of thirteen; two redeals.
inline constexpr OtherShape timberHawkShape{
    .name = "Timber Hawk",
    .f1 = {4, seasonsFoundation, 1},
    .piles = 8,
    .dealt = 8,
    .build = Rank::no | Suit::alternating | Seq::descending | Seq::wrap | Move::single,
    .fanCards = 4,
    .columnSize = 4,
    .reserves = 1,
    .reserveCards = 13,
    .reserveHidden = HIDE_ALL,
    .reserveFan = FAN_SQUARED,
    .reserveOut = Only::tableau | Only::foundation | Move::single,
    .reserveFill = 1,
    .redeals = 2};
inline constexpr BGAMETYPE timberHawk = otherGame(timberHawkShape);
inline constexpr BOARDTYPE timberHawkDescription =
    describeOther(timberHawkShape, timberHawk, 3, 2, 4);

// Tower of Hanoi: the nine cards Ace to 9 of Hearts in three piles; any
// lower card goes on any higher one; won with all nine in one pile.
inline constexpr OtherShape towerOfHanoiShape{.name = "Tower of Hanoi",
                                              .ranks = 0x1FF,
                                              .suits = 1,
                                              .f1 = {},
                                              .piles = 3,
                                              .dealt = 9,
                                              .build = Seq::lower | Move::single,
                                              .fanCards = 9,
                                              .stock = OS_NONE};
inline constexpr BGAMETYPE towerOfHanoi = otherGame(towerOfHanoiShape);
inline constexpr BOARDTYPE towerOfHanoiDescription =
    describeOther(towerOfHanoiShape, towerOfHanoi, 5, 2, 6, RuleNotes{},
                  N_("To gather all nine cards in one pile."));

// Trusty Twelve: no foundations; twelve piles built down regardless of
// suit, filled from the stock; won with four full piles King to Ace.
inline constexpr OtherShape trustyTwelveShape{.name = "Trusty Twelve",
                                              .f1 = {},
                                              .piles = 12,
                                              .rows = 2,
                                              .dealt = 12,
                                              .build = Seq::descending | Move::single,
                                              .stock = OS_FILL};
inline constexpr BGAMETYPE trustyTwelve = otherGame(trustyTwelveShape);
inline constexpr BOARDTYPE trustyTwelveDescription =
    describeOther(trustyTwelveShape, trustyTwelve, 3, 2, 3, RuleNotes{},
                  N_("To build the cards into piles from King down to Ace."));

// Trusty Twenty: Trusty Twelve with two decks and twenty piles.
inline constexpr OtherShape trustyTwentyShape{.name = "Trusty Twenty",
                                              .decks = 2,
                                              .f1 = {},
                                              .piles = 20,
                                              .rows = 3,
                                              .dealt = 20,
                                              .build = Seq::descending | Move::single,
                                              .stock = OS_FILL};
inline constexpr BGAMETYPE trustyTwenty = otherGame(trustyTwentyShape);
inline constexpr BOARDTYPE trustyTwentyDescription =
    describeOther(trustyTwentyShape, trustyTwenty, 3, 2, 3, RuleNotes{},
                  N_("To build the cards into piles from King down to Ace."));

// Turncoats: twelve squared piles built up or down in alternating colours,
// filled from the stock.
inline constexpr OtherShape turncoatsShape{
    .name = "Turncoats",
    .piles = 12,
    .rows = 2,
    .dealt = 12,
    .build = Rank::no | Suit::alternating | Seq::upOrDown | Move::single,
    .squared = true,
    .stock = OS_FILL};
inline constexpr BGAMETYPE turncoats = otherGame(turncoatsShape);
inline constexpr BOARDTYPE turncoatsDescription = describeOther(turncoatsShape, turncoats, 3, 2, 3);

// Wave Motion: no foundations; eight empty piles built down in suit from
// eight open reserves; won with four runs King to Ace.
inline constexpr OtherShape waveMotionShape{.name = "Wave Motion",
                                            .f1 = {},
                                            .piles = 8,
                                            .build = Suit::same | Seq::descending | Move::sequences,
                                            .fanCards = 13,
                                            .reserves = 8,
                                            .reserveCards = 52,
                                            .reserveOut = Only::tableau | Move::single,
                                            .stock = OS_NONE};
inline constexpr BGAMETYPE waveMotion = otherGame(waveMotionShape);
inline constexpr BOARDTYPE waveMotionDescription =
    describeOther(waveMotionShape, waveMotion, 4, 2, 4, RuleNotes{},
                  N_("To build four runs in suit from King down to Ace."));

// Box Kite: an Ace and a King of each suit on the foundations; twelve
// squared piles of eight built up or down regardless of suit round the
// corner; spaces are not filled.
inline constexpr OtherShape boxKiteShape{
    .name = "Box Kite",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4},
    .piles = 12,
    .rows = 2,
    .dealt = 96,
    .build = Rank::no | Seq::upOrDown | Seq::wrap | Move::single,
    .squared = true,
    .stock = OS_NONE};
inline constexpr BGAMETYPE boxKite = otherGame(boxKiteShape);
inline constexpr BOARDTYPE boxKiteDescription = describeOther(boxKiteShape, boxKite, 4, 2, 4);

// Dutch Solitaire: five foundations started by the four black Aces and one
// Ace of Diamonds, built up or down regardless of suit round the corner;
// six squared piles of ten built up or down.
inline constexpr OtherShape dutchSolitaireShape{
    .name = "Dutch Solitaire",
    .decks = 2,
    .f1 = {4, Seq::upOrDown | Seq::wrap | Move::single, 4, Rank::A | Color::black},
    .f2 = {1, Seq::upOrDown | Seq::wrap | Move::single, 1, Rank::A | Color::diamonds},
    .piles = 6,
    .dealt = 60,
    .build = Seq::upOrDown | Move::single,
    .squared = true};
inline constexpr BGAMETYPE dutchSolitaire = otherGame(dutchSolitaireShape);
inline constexpr BOARDTYPE dutchSolitaireDescription =
    describeOther(dutchSolitaireShape, dutchSolitaire, 3, 2, 4);

// Windmill: an Ace in the centre built up regardless of suit round the
// corner to 52 cards, four corners built down from the King; eight sails
// filled from the waste.
inline constexpr OtherShape windmillShape{
    .name = "Windmill",
    .decks = 2,
    .f1 = {1, Seq::ascending | Seq::wrap | Move::single, 1, Rank::A, 52},
    .f2 = {4, Rank::K | Seq::descending | Move::single, 0, Rule(), 13},
    .piles = 8,
    .dealt = 8,
    .build = Rank::no | Seq::no | Move::single,
    .columnOut = oneCardFoundationsOnly,
    .squared = true,
    .wasteFills = true,
    .wasteDealt = 1};
inline constexpr BGAMETYPE windmill = otherGame(windmillShape);
inline constexpr BOARDTYPE windmillDescription = describeOther(windmillShape, windmill, 2, 1, 4);

// ---------------------------------------------------------------------------
// The Napoleon family.

// Napoleon: the four cards of one rank drawn at random on the foundations,
// built up in suit round the corner; eight piles of five built up or down
// in suit; two reserves of four and two free cells.
inline constexpr OtherShape napoleonShape{
    .name = "Napoleon",
    .f1 = {4, Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single, 4},
    .piles = 8,
    .dealt = 40,
    .build = Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .reserves = 2,
    .reserveCards = 8,
    .cells = 2,
    .stock = OS_NONE,
    .type = "Napoleon"};
inline constexpr BGAMETYPE napoleon = otherGame(napoleonShape);
inline constexpr BOARDTYPE napoleonDescription = describeOther(napoleonShape, napoleon, 4, 2, 4);

// The Napoleon At ... games: two decks, eight piles built down, a tree of
// sixteen reserve cards in rows of one and two, each free once the row below
// is cleared.
inline constexpr Rule downInSuitKingSpaces = Rank::K | Suit::same | Seq::descending;

// Napoleon At Friedland: runs in suit move, Kings into spaces, two redeals.
inline constexpr OtherShape napoleonAtFriedlandShape{
    .name = "Napoleon At Friedland",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 40,
    .build = downInSuitKingSpaces | Move::sequences,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveRows = 11,
    .redeals = 2,
    .type = "Napoleon"};
inline constexpr BGAMETYPE napoleonAtFriedland = otherGame(napoleonAtFriedlandShape);
inline constexpr BOARDTYPE napoleonAtFriedlandDescription =
    describeOther(napoleonAtFriedlandShape, napoleonAtFriedland, 4, 2, 3);

// Napoleon At Arcole: piles of four, one card at a time.
inline constexpr OtherShape napoleonAtArcoleShape{.name = "Napoleon At Arcole",
                                                  .decks = 2,
                                                  .f1 = {8, upInSuitFromAce},
                                                  .piles = 8,
                                                  .dealt = 32,
                                                  .build = downInSuitKingSpaces | Move::single,
                                                  .reserves = 16,
                                                  .reserveCards = 16,
                                                  .reserveOut = oneCardFoundationsOnly,
                                                  .reserveRows = 11,
                                                  .redeals = 2,
                                                  .type = "Napoleon"};
inline constexpr BGAMETYPE napoleonAtArcole = otherGame(napoleonAtArcoleShape);
inline constexpr BOARDTYPE napoleonAtArcoleDescription =
    describeOther(napoleonAtArcoleShape, napoleonAtArcole, 4, 2, 3);

// Napoleon At Iena: built down in alternating colours, any card into spaces.
inline constexpr OtherShape napoleonAtIenaShape{
    .name = "Napoleon At Iena",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 40,
    .build = Suit::alternating | Seq::descending | Move::sequences,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveRows = 11,
    .redeals = 2,
    .type = "Napoleon"};
inline constexpr BGAMETYPE napoleonAtIena = otherGame(napoleonAtIenaShape);
inline constexpr BOARDTYPE napoleonAtIenaDescription =
    describeOther(napoleonAtIenaShape, napoleonAtIena, 4, 2, 4);

// Napoleon At Rivoli: runs in suit, any card into spaces, no redeal.
inline constexpr OtherShape napoleonAtRivoliShape{
    .name = "Napoleon At Rivoli",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 40,
    .build = Suit::same | Seq::descending | Move::sequences,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveRows = 11,
    .type = "Napoleon"};
inline constexpr BGAMETYPE napoleonAtRivoli = otherGame(napoleonAtRivoliShape);
inline constexpr BOARDTYPE napoleonAtRivoliDescription =
    describeOther(napoleonAtRivoliShape, napoleonAtRivoli, 4, 2, 3);

// Napoleon At Waterloo: one card at a time, Kings into spaces, one redeal.
inline constexpr OtherShape napoleonAtWaterlooShape{.name = "Napoleon At Waterloo",
                                                    .decks = 2,
                                                    .f1 = {8, upInSuitFromAce},
                                                    .piles = 8,
                                                    .dealt = 40,
                                                    .build = downInSuitKingSpaces | Move::single,
                                                    .reserves = 16,
                                                    .reserveCards = 16,
                                                    .reserveOut = oneCardFoundationsOnly,
                                                    .reserveRows = 11,
                                                    .redeals = 1,
                                                    .type = "Napoleon"};
inline constexpr BGAMETYPE napoleonAtWaterloo = otherGame(napoleonAtWaterlooShape);
inline constexpr BOARDTYPE napoleonAtWaterlooDescription =
    describeOther(napoleonAtWaterlooShape, napoleonAtWaterloo, 4, 3, 2);

// Austerlitz: eight piles of six, alternately face down and up, built down
// in any other suit, Kings into spaces; a tree of nineteen reserve cards;
// one redeal.
inline constexpr OtherShape austerlitzShape{
    .name = "Austerlitz",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 48,
    .hidden = HIDE_ODD_PLACES,
    .build = Rank::K | Suit::different | Seq::descending | Move::sequences,
    .reserves = 19,
    .reserveCards = 19,
    .reserveOut = oneCardFoundationsOnly,
    .reserveRows = 13,
    .redeals = 1,
    .type = "Napoleon"};
inline constexpr BGAMETYPE austerlitz = otherGame(austerlitzShape);
inline constexpr BOARDTYPE austerlitzDescription =
    describeOther(austerlitzShape, austerlitz, 4, 2, 3);

// Backbone: eight single cards built down in suit; two reserves of eleven
// under a card lying across both, which must be played first.
inline constexpr OtherShape backboneShape{
    .name = "Backbone",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 8,
    .build = Suit::same | Seq::descending | Move::single,
    .reserves = 2,
    .reserveCards = 22,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveCover = 1,
    .crossing = 1,
    .wasteDealt = 1,
    .type = "Napoleon"};
inline constexpr BGAMETYPE backbone = otherGame(backboneShape);
inline constexpr BOARDTYPE backboneDescription = describeOther(backboneShape, backbone, 3, 2, 3);

// The braid games: a braid of face-up cards whose end card plays, four
// spots beside it refilled from the braid, helper cells filled from the
// waste; foundations built up in suit round the corner from a base rank.
inline constexpr Rule braidFoundation =
    Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single;
inline constexpr Rule fromWasteOnly = Only::waste | Seq::no | Move::single;

// Braid: two decks, a braid of twenty, eight helper cells, the stock's first
// card turned at the start, two redeals.
inline constexpr OtherShape braidShape{
    .name = "Braid",
    .decks = 2,
    .f1 = {8, braidFoundation, 1},
    .piles = 4,
    .dealt = 4,
    .build = Seq::no | Move::single,
    .squared = true,
    .reserves = 1,
    .reserveCards = 20,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveFill = 1,
    .cells = 8,
    .cellsDealt = 8,
    .cellRule = fromWasteOnly,
    .redeals = 2,
    .wasteDealt = 1,
    .type = "Napoleon"};
inline constexpr BGAMETYPE braid = otherGame(braidShape);
inline constexpr BOARDTYPE braidDescription = describeOther(braidShape, braid, 3, 2, 4);

// Long Braid: Braid with a braid of 24.
inline constexpr OtherShape longBraidShape{
    .name = "Long Braid",
    .decks = 2,
    .f1 = {8, braidFoundation, 1},
    .piles = 4,
    .dealt = 4,
    .build = Seq::no | Move::single,
    .squared = true,
    .reserves = 1,
    .reserveCards = 24,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveFill = 1,
    .cells = 8,
    .cellsDealt = 8,
    .cellRule = fromWasteOnly,
    .redeals = 2,
    .type = "Napoleon"};
inline constexpr BGAMETYPE longBraid = otherGame(longBraidShape);
inline constexpr BOARDTYPE longBraidDescription = describeOther(longBraidShape, longBraid, 3, 2, 4);

// Binding: one deck, a binding of thirteen, four helper cells; the stock's
// first card is turned onto the waste at the start.
inline constexpr OtherShape bindingShape{
    .name = "Binding",
    .f1 = {4, braidFoundation, 1},
    .piles = 4,
    .dealt = 4,
    .build = Seq::no | Move::single,
    .squared = true,
    .reserves = 1,
    .reserveCards = 13,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .reserveFill = 1,
    .cells = 4,
    .cellsDealt = 4,
    .cellRule = fromWasteOnly,
    .redeals = 2,
    .wasteDealt = 1,
    .type = "Napoleon"};
inline constexpr BGAMETYPE binding = otherGame(bindingShape);
inline constexpr BOARDTYPE bindingDescription = describeOther(bindingShape, binding, 3, 2, 4);

// Fort: Braid with an Ace and a King of each suit on the foundations and a
// braid of 21.
inline constexpr OtherShape fortShape{.name = "Fort",
                                      .decks = 2,
                                      .f1 = {4, upInSuitFromAce, 4},
                                      .f2 = {4, downInSuitFromKing, 4},
                                      .piles = 4,
                                      .dealt = 4,
                                      .build = Seq::no | Move::single,
                                      .squared = true,
                                      .reserves = 1,
                                      .reserveCards = 21,
                                      .reserveOut = Only::foundation | Only::tableau | Move::single,
                                      .reserveFill = 1,
                                      .cells = 8,
                                      .cellsDealt = 8,
                                      .cellRule = fromWasteOnly,
                                      .redeals = 2,
                                      .type = "Napoleon"};
inline constexpr BGAMETYPE fort = otherGame(fortShape);
inline constexpr BOARDTYPE fortDescription = describeOther(fortShape, fort, 3, 2, 4);

// Carcassonne: an Ace and a King of each suit on the foundations, which
// take at the deal every dealt card that fits; eight piles of ten built up
// or down regardless of suit, spaces not filled; a fir tree of sixteen.
inline constexpr OtherShape carcassonneShape{
    .name = "Carcassonne",
    .decks = 2,
    .f1 = {4, upInSuitFromAce, 4, Rule(), 255, PULL_ALL},
    .f2 = {4, downInSuitFromKing, 4, Rule(), 255, PULL_ALL},
    .piles = 8,
    .dealt = 80,
    .build = Rank::no | Seq::upOrDown | Move::single,
    .fanCards = 12,
    .reserves = 16,
    .reserveCards = 16,
    .reserveOut = oneCardFoundationsOnly,
    .reserveRows = 11,
    .stock = OS_NONE,
    .type = "Napoleon"};
inline constexpr BGAMETYPE carcassonne = otherGame(carcassonneShape);
inline constexpr BOARDTYPE carcassonneDescription =
    describeOther(carcassonneShape, carcassonne, 4, 2, 3);

// ---------------------------------------------------------------------------
// More of the other games.

// Algerian Patience: a King and an Ace of each suit on the foundations;
// eight single cards built up or down in suit round the corner; six
// reserves of six the stock deals onto, two cards each a deal.
inline constexpr OtherShape algerianPatienceShape{
    .name = "Algerian Patience",
    .decks = 2,
    .f1 = {4, downInSuitFromKing, 4},
    .f2 = {4, upInSuitFromAce, 4},
    .piles = 8,
    .dealt = 8,
    .build = Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .reserves = 6,
    .reserveCards = 36,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stock = OS_RESERVES,
    .deal = 12};
inline constexpr BGAMETYPE algerianPatience = otherGame(algerianPatienceShape);
inline constexpr BOARDTYPE algerianPatienceDescription =
    describeOther(algerianPatienceShape, algerianPatience, 3, 2, 4);

// Bastille Day: eight piles of four, only the top card face up, built down
// in alternating colours; a fanned reserve of nine and a face-down
// Bastille of twelve whose top card turns up at a tap.
inline constexpr OtherShape bastilleDayShape{
    .name = "Bastille Day",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 8,
    .dealt = 32,
    .hidden = hideAllButTop(1),
    .reserves = 1,
    .reserveCards = 9,
    .reserveFan = FAN_RIGHT,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .cells = 1,
    .cellsDealt = 12,
    .cellOut = Only::foundation | Only::tableau | Move::single,
    .wasteDealt = 1};
inline constexpr BGAMETYPE bastilleDay = otherGame(bastilleDayShape);
inline constexpr BOARDTYPE bastilleDayDescription =
    describeOther(bastilleDayShape, bastilleDay, 4, 2, 4);

// Barrier: ten piles of two built down in alternating colours; four
// reserves of 21, their top two cards face up, playable to the table or
// the foundations.
inline constexpr OtherShape barrierShape{
    .name = "Barrier",
    .decks = 2,
    .f1 = {8, upInSuitFromAce},
    .piles = 10,
    .dealt = 20,
    .reserves = 4,
    .reserveCards = 84,
    .reserveHidden = hideAllButTop(2),
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stock = OS_NONE};
inline constexpr BGAMETYPE barrier = otherGame(barrierShape);
inline constexpr BOARDTYPE barrierDescription = describeOther(barrierShape, barrier, 4, 2, 3);

// Tournament 3: foundations up in suit from the Ace and down from the King;
// six piles of three whose top cards go to the foundations or the cells;
// eight free cells dealt a card each; the stock deals three cards onto
// each pile; two redeals gather the piles in order.
inline constexpr OtherShape tournament3Shape{
    .name = "Tournament 3",
    .decks = 2,
    .f1 = {4, upInSuitFromAce},
    .f2 = {4, downInSuitFromKing},
    .piles = 6,
    .dealt = 18,
    .build = takesNothing,
    .columnOut = Only::foundation | Only::cell | Move::single,
    .fanCards = 12,
    .cells = 8,
    .cellsDealt = 8,
    .stock = OS_COLUMNS,
    .deal = 18,
    .redeals = 2};
inline constexpr BGAMETYPE tournament3 = otherGame(tournament3Shape);
inline constexpr BOARDTYPE tournament3Description =
    describeOther(tournament3Shape, tournament3, 3, 2, 3);

// Sultan: eight Kings and the Ace of Hearts laid out at the start in a
// square; the King of Hearts in the middle takes nothing; the other Kings
// are built up in suit from the Ace to the Queen, the Ace of Hearts from the
// 2 to the Queen; six single cards at the sides take any card; two redeals.
constexpr BGAMETYPE sultanGame() {
  const Geometry geo{0.45f, 4 * (112 * 0.45f + 8) + 112 * 0.45f};
  const float cW = geo.cardW(), cH = geo.cardH();
  const float col = (320 - cW - 2) / 6, row = cH + 8;
  Game g = game("Sultan");
  g.decks(2).unread(1, 2, 0, 1);
  struct Place {
    int c, r;
    Rule card;
    int size;
  };
  constexpr Rule kingsUp = Suit::same | Seq::ascending | Seq::wrap | Move::single;
  const Place places[9] = {
      {3, 1, Rank::K | Color::hearts, 1},    {2, 0, Rank::K | Color::hearts, 13},
      {3, 0, Rank::K | Color::diamonds, 13}, {4, 0, Rank::K | Color::diamonds, 13},
      {2, 1, Rank::K | Color::clubs, 13},    {4, 1, Rank::K | Color::clubs, 13},
      {2, 2, Rank::K | Color::spades, 13},   {4, 2, Rank::K | Color::spades, 13},
      {3, 2, Rank::A | Color::hearts, 12}};
  for (const Place& pl : places)
    g.add(foundations(1)
              .at(geo.x(1 + pl.c * col), geo.y(pl.r * row))
              .deal(1)
              .dealRule(pl.card)
              .rule(pl.size == 1 ? takesNothing : kingsUp)
              .outRule(Move::single)
              .fullSize(pl.size));
  for (int side = 0; side < 2; ++side)
    g.add(tableau(3)
              .rows(3)
              .at(geo.x(1 + side * 6 * col), 0)
              .span(0, geo.ySpan(3, row))
              .deal(3)
              .rule(Seq::no | Move::single)
              .outRule(Move::single));
  g.add(wastePile()
            .at(geo.x(1 + 2 * col), geo.y(3 * row))
            .deal(1)
            .rule(Only::stock | Move::single)
            .outRule(Move::single));
  g.add(stockPile()
            .at(geo.x(1 + 4 * col), geo.y(3 * row))
            .dealRest()
            .rule(takesNothing)
            .outRule(Move::single)
            .hidden(HIDE_ALL)
            .stock(stockDeals(1))
            .redeals(2)
            .hiddenTop(TOP_STAYS_DOWN));
  return g.record();
}
inline constexpr BGAMETYPE sultan = sultanGame();
inline constexpr BOARDTYPE sultanDescription = describeGame(
    sultan, Look{0.45f, 4 * (112 * 0.45f + 8) + 112 * 0.45f, 36, 18, true}, "Other", 3, 2, 5,
    N_("To move all the cards to the Foundations."),
    RuleNotes{}
        .quietOn(0, 8)
        .on(0, "At the start of the game eight Kings and the Ace of Hearts are laid out on them.")
        .on(0, "The King of Hearts in the middle takes no cards.")
        .on(0,
            "The Kings are built up in suit from the Ace to the Queen; the Ace of Hearts from "
            "the 2 to the Queen."));

// The twilight games: four squared piles built down in alternating colours,
// each refilled from the reserve card below it; the reserves are refilled
// from the waste; only the piles' cards go to the foundations, each of its
// own suit built up in alternating colours.
inline constexpr Rule ownSuitAlternatingFromTableau = Only::tableau | Rank::A | Color::byPlaceHDCS |
                                                      Suit::alternating | Seq::ascending |
                                                      Move::single;

// Twilight Zone: two decks; one redeal.
inline constexpr OtherShape twilightZoneShape{
    .name = "Twilight Zone",
    .decks = 2,
    .f1 = {8, ownSuitAlternatingFromTableau},
    .piles = 4,
    .dealt = 4,
    .build = Rank::no | Suit::alternating | Seq::descending | Move::single,
    .squared = true,
    .reserves = 4,
    .reserveCards = 4,
    .reserveOut = Only::tableau | Move::single,
    .reserveFill = 1,
    .redeals = 1,
    .wasteFills = true,
    .wasteOut = Only::tableau | Only::reserve | Move::single};
inline constexpr BGAMETYPE twilightZone = otherGame(twilightZoneShape);
inline constexpr BOARDTYPE twilightZoneDescription =
    describeOther(twilightZoneShape, twilightZone, 3, 2, 3);

// Dusk: Twilight Zone with one deck and four foundations.
inline constexpr OtherShape duskShape{
    .name = "Dusk",
    .f1 = {4, ownSuitAlternatingFromTableau},
    .piles = 4,
    .dealt = 4,
    .build = Rank::no | Suit::alternating | Seq::descending | Move::single,
    .squared = true,
    .reserves = 4,
    .reserveCards = 4,
    .reserveOut = Only::tableau | Move::single,
    .reserveFill = 1,
    .redeals = 1,
    .wasteFills = true,
    .wasteOut = Only::tableau | Only::reserve | Move::single};
inline constexpr BGAMETYPE dusk = otherGame(duskShape);
inline constexpr BOARDTYPE duskDescription = describeOther(duskShape, dusk, 3, 2, 3);

// Light and Shade: the eight Aces on the foundations; no redeal.
inline constexpr OtherShape lightAndShadeShape{
    .name = "Light and Shade",
    .decks = 2,
    .f1 = {8, ownSuitAlternatingFromTableau, 8},
    .piles = 4,
    .dealt = 4,
    .build = Rank::no | Suit::alternating | Seq::descending | Move::single,
    .reserves = 4,
    .reserveCards = 4,
    .reserveOut = Only::tableau | Move::single,
    .reserveFill = 1,
    .wasteFills = true,
    .wasteOut = Only::tableau | Only::reserve | Move::single};
inline constexpr BGAMETYPE lightAndShade = otherGame(lightAndShadeShape);
inline constexpr BOARDTYPE lightAndShadeDescription =
    describeOther(lightAndShadeShape, lightAndShade, 3, 2, 3);

// Thirty: the 32-card deck in six piles of five built down regardless of
// suit, runs of one suit moving; two open reserve cards; the foundations are
// built up in suit from the Ace, which the 7 follows.
inline constexpr OtherShape thirtyShape{
    .name = "Thirty",
    .ranks = 0x1FC1,
    .f1 = {4, upInSuitFromAce},
    .piles = 6,
    .dealt = 30,
    .build = Seq::descending | Move::sequences,
    .columnOut = Suit::same | Move::sequences,
    .reserves = 2,
    .reserveCards = 2,
    .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stock = OS_NONE};
inline constexpr BGAMETYPE thirty = otherGame(thirtyShape);
inline constexpr BOARDTYPE thirtyDescription = describeOther(thirtyShape, thirty, 4, 2, 4);

// Zodiac: 24 squared piles built up or down in suit, taking cards only from
// the waste and the cells; eight cells dealt a card each; foundations up in
// suit from the Ace and down from the King, one of each suit, which take
// cards only once the stock and the waste are out; unlimited redeals.
inline constexpr OtherShape zodiacShape{
    .name = "Zodiac",
    .decks = 2,
    .f1 = {4, upInSuitFromAce | Color::byArrival, 0, Rule(), 255, 0, Rule(),
           START_TAKES_WHEN_STOCK_OUT},
    .f2 = {4, downInSuitFromKing | Color::byArrival, 0, Rule(), 255, 0, Rule(),
           START_TAKES_WHEN_STOCK_OUT},
    .piles = 24,
    .rows = 2,
    .dealt = 24,
    .build = Only::waste | Only::cell | Suit::same | Seq::upOrDown | Move::single,
    .squared = true,
    .cells = 8,
    .cellsDealt = 8,
    .cellRule = Only::waste | Only::cell | Seq::no | Move::single,
    .redeals = REDEALS_UNLIMITED,
    .wasteDealt = 1};
inline constexpr BGAMETYPE zodiac = otherGame(zodiacShape);
inline constexpr BOARDTYPE zodiacDescription = describeOther(zodiacShape, zodiac, 3, 2, 4);

// Royal Rendezvous: sixteen foundations in two rows: four built up in suit
// from the Ace to the King, four from the Ace by two ranks to the Jack, four
// from the 2 by two ranks to the Queen (their Aces and 2s laid out at the
// start), and four that each take the King of their suit; sixteen single
// cards refilled from the waste, played to the foundations only.
constexpr BGAMETYPE royalRendezvousGame() {
  const Geometry geo{0.42f, 4 * (112 * 0.42f + 6) + 112 * 0.42f + 6};
  const float cW = geo.cardW(), cH = geo.cardH();
  const float col = (320 - cW - 2) / 7, row = cH + 6;
  Game g = game("Royal Rendezvous");
  g.decks(2).unread(1, 2, 0, 1);
  auto fourAt = [&](float x, float y, Rule w, int dealt, int size) {
    Group f = foundations(4);
    f.at(geo.x(x), geo.y(y))
        .span(geo.xSpan(4, col), 0)
        .rule(w)
        .outRule(Move::single)
        .fullSize(size);
    if (dealt) f.deal(dealt);
    g.add(f);
  };
  fourAt(1, 0, upInSuitFromAce, 4, 13);
  fourAt(1 + 4 * col, 0, Rank::A | Suit::same | Seq::ascendingByTwo | Move::single, 4, 6);
  fourAt(1, row, rank(2) | Suit::same | Seq::ascendingByTwo | Move::single, 4, 6);
  fourAt(1 + 4 * col, row, Rank::K | Color::byPlaceHDCS | Move::single, 0, 1);
  g.add(reserves(16)
            .rows(2)
            .at(0, geo.y(2 * row))
            .span(1000, geo.ySpan(2, row))
            .deal(16)
            .rule(takesNothing)
            .outRule(Only::foundation | Move::single));
  g.add(wastePile()
            .at(geo.x(1 + 5 * col), geo.y(4 * row))
            .rule(Only::stock | Move::single)
            .outRule(Only::foundation | Only::reserve | Move::single)
            .autoFill(1));
  g.add(stockPile()
            .at(1000, geo.y(4 * row))
            .dealRest()
            .rule(takesNothing)
            .outRule(Move::single)
            .hidden(HIDE_ALL)
            .stock(stockDeals(1))
            .hiddenTop(TOP_STAYS_DOWN));
  return g.record();
}
inline constexpr BGAMETYPE royalRendezvous = royalRendezvousGame();
inline constexpr BOARDTYPE royalRendezvousDescription = describeGame(
    royalRendezvous, Look{0.42f, 4 * (112 * 0.42f + 6) + 112 * 0.42f + 6, 36, 18, true}, "Other", 3,
    2, 4, N_("To move all the cards to the Foundations."),
    RuleNotes{}.on(3, "Each of these takes only the King of its own suit."));

// Adela: two decks; twenty-four foundations in three rows of eight: the
// first row built down in suit from any Jack to the Ace, below each a single
// Queen and a single King of its Jack's suit, which open only once that Jack
// pile has started; nine squared piles built up in suit, filled from the
// stock, which deals a card onto each.
constexpr Geometry adelaGeometry{scaleFor(10), 220};
constexpr float adelaStep = (320 - adelaGeometry.cardW() - 2) / 9;
constexpr float adelaRow = adelaGeometry.cardH() + 6;
constexpr Group adelaCourt(Rule r, int32_t row) {
  return foundations(8)
      .at(0, adelaGeometry.y(row * adelaRow))
      .span(adelaGeometry.xSpan(8, adelaStep), 0)
      .rule(r | Move::single)
      .outRule(Move::single)
      .fullSize(1)
      .linkRule(Rank::no | Suit::same)
      .link(-8 * row);
}
inline constexpr BGAMETYPE adela =
    game("Adela")
        .decks(2)
        .unread(1, 2, 0, 1)
        .groups(foundations(8)
                    .at(0, 0)
                    .span(adelaGeometry.xSpan(8, adelaStep), 0)
                    .rule(Rank::J | Suit::same | Seq::descending | Move::single)
                    .outRule(Move::single)
                    .fullSize(11),
                adelaCourt(Rank::Q, 1), adelaCourt(Rank::K, 2),
                tableau(9)
                    .at(0, adelaGeometry.y(3 * adelaRow + 4))
                    .span(adelaGeometry.xSpan(9, adelaStep), 0)
                    .deal(9)
                    .fan(FAN_SQUARED)
                    .rule(Suit::same | Seq::ascending | Move::single)
                    .outRule(Move::single),
                stockPile()
                    .at(1000, 0)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::tableau | Move::single)
                    .hidden(HIDE_ALL)
                    .hiddenTop(TOP_STAYS_DOWN)
                    .stock(stockDeals(9))
                    .autoFill(1))
        .record();
inline constexpr BOARDTYPE adelaDescription = describeGame(
    adela, Look{adelaGeometry.scale, adelaGeometry.height, 14, 18, true}, "Other", 3, 2, 4,
    N_("To move all the cards to the Foundations."),
    RuleNotes()
        .on(1,
            "A pile takes its Queen only once the Jack pile above it has started, and only "
            "of that pile's suit.")
        .on(2,
            "A pile takes its King only once the Jack pile two rows above it has started, "
            "and only of that pile's suit."));

// British Constitution: two decks without Queens and Kings; the Aces on the
// foundations, built up in suit to the Jack; four rows of eight single cards
// built down in alternating colours, each row taking cards only from the row
// below it, the bottom row only from the waste; only the top row plays to the
// foundations. The rows are piles of four kinds (top row tableau, then
// reserves, then cells, bottom row tableau again) so that each row's rule can
// name the row it takes from.
constexpr Geometry britishGeometry{scaleFor(8), 345};
constexpr float britishStep = (320 - britishGeometry.cardW() - 2) / 7;
constexpr float britishRow = britishGeometry.cardH() + 5;
inline constexpr Rule britishBuild = Suit::alternating | Seq::descending | Move::single;
constexpr Group britishRowOf(Group g, int row) {
  return g.at(0, britishGeometry.y(row * britishRow))
      .span(britishGeometry.xSpan(8, britishStep), 0)
      .deal(8)
      .fan(FAN_SQUARED);
}
inline constexpr BGAMETYPE britishConstitution =
    game("British Constitution")
        .decks(2)
        .ranks(0x7FF)
        .unread(1, 2, 0, 1)
        .groups(foundations(8)
                    .at(0, 0)
                    .span(britishGeometry.xSpan(8, britishStep), 0)
                    .deal(8)
                    .rule(Rank::A | Suit::same | Seq::ascending | Move::single | Only::tableau)
                    .outRule(Move::single)
                    .fullSize(11),
                britishRowOf(tableau(8), 1)
                    .rule(britishBuild | Only::reserve)
                    .outRule(Only::foundation | Move::single),
                britishRowOf(reserves(8), 2)
                    .rule(britishBuild | Only::cell)
                    .outRule(Only::tableau | Move::single),
                britishRowOf(cells(8), 3)
                    .rule(britishBuild | Only::tableau)
                    .outRule(Only::reserve | Move::single),
                britishRowOf(tableau(8), 4)
                    .rule(britishBuild | Only::waste)
                    .outRule(Only::cell | Move::single),
                wastePile()
                    .at(britishGeometry.x(1 + 6 * britishStep), britishGeometry.y(5 * britishRow))
                    .deal(1)
                    .rule(Only::stock | Move::single)
                    .outRule(Only::tableau | Move::single),
                stockPile()
                    .at(1000, britishGeometry.y(5 * britishRow))
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::waste | Move::single)
                    .hidden(HIDE_ALL)
                    .hiddenTop(TOP_STAYS_DOWN)
                    .stock(stockDeals(1))
                    .autoFill(1))
        .record();
// A description of a game whose record borrows kinds of pile to say a rule:
// its notes tell the player what the rows are.
constexpr BOARDTYPE describeByHand(const BGAMETYPE& r, const Look& look, int skill, int level,
                                   int odds, const RuleNotes& notes,
                                   const char* objective = N_("To move all the cards to the "
                                                              "Foundations.")) {
  Description d(r.name);
  d.cards(look.scale).steps(look.dy, look.dx).hiddenSteps(12, 6).height(look.height);
  if (look.mainOnly) d.hintMainOnly();
  d.type("Other").ratings(skill, level, odds, r.decks, redealRating(r)).objective(objective);
  d.notes(notes);
  return d.record();
}
inline constexpr BOARDTYPE britishConstitutionDescription = describeByHand(
    britishConstitution, Look{britishGeometry.scale, britishGeometry.height, 14, 18, true}, 4, 2, 3,
    RuleNotes{}
        .on(0, "The decks have no Queens or Kings: each pile is built from Ace to Jack.")
        .name(1, "the top row")
        .name(2, "the second row")
        .name(3, "the third row")
        .name(4, "the bottom row")
        .on(4,
            "Cards climb the rows one at a time: from the Waste to the bottom row, then up row "
            "by row to the top row and the Foundations."));

// Colonel: two decks; thirty-six single cards in three rows of twelve, built
// down in suit; a pile is free only while the pile below it (same column,
// next row) is empty, the bottom row always; the Aces build up in suit on
// eight foundations; the stock turns one card at a time, with no redeal.
constexpr Geometry colonelGeometry{scaleFor(12), 330};
constexpr float colonelStep = (320 - colonelGeometry.cardW() - 2) / 11;
constexpr float colonelRow = (330 - colonelGeometry.cardH() - 6) / 3;
inline constexpr Rule colonelBuild = Suit::same | Seq::descending | Move::single;
inline constexpr BGAMETYPE colonel =
    game("Colonel")
        .decks(2)
        .unread(1, 2, 0, 1)
        .groups(
            foundations(8)
                .at(0, 0)
                .span(colonelGeometry.xSpan(8, colonelStep), 0)
                .rule(upInSuitFromAce)
                .outRule(Move::single),
            // The top two rows, each pile covered by the one below it.
            tableau(24)
                .rows(2)
                .at(0, colonelGeometry.y(colonelGeometry.cardH() + 6))
                .span(colonelGeometry.xSpan(12, colonelStep), colonelGeometry.ySpan(2, colonelRow))
                .deal(24)
                .fan(FAN_DOWN)
                .rule(colonelBuild)
                .outRule(Move::single)
                .covers(12),
            tableau(12)
                .at(0, colonelGeometry.y(colonelGeometry.cardH() + 6 + 2 * colonelRow))
                .span(colonelGeometry.xSpan(12, colonelStep), 0)
                .deal(12)
                .fan(FAN_DOWN)
                .rule(colonelBuild)
                .outRule(Move::single),
            wastePile()
                .at(colonelGeometry.x(1 + 10 * colonelStep), 0)
                .rule(Only::stock | Move::single)
                .outRule(Move::single),
            stockPile()
                .at(1000, 0)
                .dealRest()
                .rule(takesNothing)
                .outRule(Move::single)
                .hidden(HIDE_ALL)
                .hiddenTop(TOP_STAYS_DOWN)
                .stock(stockDeals(1)))
        .record();
inline constexpr BOARDTYPE colonelDescription = describeGame(
    colonel, Look{colonelGeometry.scale, colonelGeometry.height, 24, 18, true}, "Other", 4, 2, 3,
    N_("To move all the cards to the Foundations."),
    RuleNotes()
        .on(1,
            "The top two rows: a pile is free, to give or take a card, only while the pile "
            "below it is empty.")
        .on(2, "The bottom row: its piles are always free."));

// Casket: two decks; eight body piles built down in suit; five lid cards,
// each refilled at once from the thirteen face-down jewels, which go only to
// the foundations or onto the body; three holding piles that take only the
// waste's card; the stock's card lies on a waste of one, played before the
// next turns up; the Aces build up in suit.
constexpr Geometry casketGeometry{scaleFor(8), 340};
constexpr float casketStep = (320 - casketGeometry.cardW() - 2) / 7;
constexpr float casketRow = casketGeometry.cardH() + 6;
constexpr float casketBody = casketGeometry.cardH() + 7 * 18 * casketGeometry.cardH() / 112 + 6;
inline constexpr BGAMETYPE casket =
    game("Casket")
        .decks(2)
        .unread(1, 1, 0, 1)
        .groups(foundations(8)
                    .at(0, 0)
                    .span(casketGeometry.xSpan(8, casketStep), 0)
                    .rule(upInSuitFromAce)
                    .outRule(Move::single),
                // The body.
                tableau(8)
                    .at(0, casketGeometry.y(2 * casketRow))
                    .span(casketGeometry.xSpan(8, casketStep), 0)
                    .deal(8)
                    .fan(FAN_DOWN)
                    .rule(Suit::same | Seq::descending | Move::single)
                    .outRule(Move::single),
                // The lid, one card a pile.
                reserves(5)
                    .at(0, casketGeometry.y(casketRow))
                    .span(casketGeometry.xSpan(5, casketStep), 0)
                    .deal(5)
                    .fullSize(1)
                    .rule(Only::reserve | Move::single)
                    .outRule(Only::foundation | Only::tableau | Move::single),
                // The jewels, which only refill the lid.
                reserves(1)
                    .at(casketGeometry.x(1 + 5 * casketStep), casketGeometry.y(casketRow))
                    .deal(13)
                    .hidden(HIDE_ALL)
                    .hiddenTop(TOP_STAYS_DOWN)
                    .rule(takesNothing)
                    .outRule(Only::reserve | Move::single)
                    .autoFill(1),
                // The holding piles.
                cells(3)
                    .at(0, casketGeometry.y(2 * casketRow + casketBody))
                    .span(casketGeometry.xSpan(3, casketStep), 0)
                    .fan(FAN_DOWN)
                    .rule(Only::waste | Move::single)
                    .outRule(Move::single),
                wastePile()
                    .at(casketGeometry.x(1 + 6 * casketStep), casketGeometry.y(casketRow))
                    .deal(1)
                    .rule(Only::stock | Move::single)
                    .outRule(Only::foundation | Only::tableau | Only::cell | Move::single),
                stockPile()
                    .at(1000, casketGeometry.y(casketRow))
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::waste | Move::single)
                    .hidden(HIDE_ALL)
                    .hiddenTop(TOP_STAYS_DOWN)
                    .stock(STOCK_NOTHING)
                    .autoFill(1))
        .record();
inline constexpr BOARDTYPE casketDescription = describeByHand(
    casket, Look{casketGeometry.scale, casketGeometry.height, 18, 18, true}, 3, 2, 3,
    RuleNotes{}
        .name(1, "the body")
        .name(2, "the lid")
        .name(3, "the jewels")
        .name(4, "the holding piles")
        .on(3, "The jewels only refill the lid.")
        .on(5, "The Stock's next card turns up only when this one has been played."));

// Doublets: one foundation whose base is dealt at the start, never a King,
// built regardless of suit in the doubling order (A 2 4 8 3 6 Q J 9 5 10 7,
// then the Ace again); seven single-card spots round it, filled at once from
// the waste; the stock turns one card at a time, with two redeals. Kings are
// dead cards: they go only to a pile of their own beside the table, and the
// game is won when the 48 other cards are on the foundation.
constexpr Geometry doubletsGeometry{0.7f, 360};
constexpr float doubletsStep = doubletsGeometry.cardW() + 24;
constexpr float doubletsRow = doubletsGeometry.cardH() + 8;
constexpr float doubletsCentre = (320 - doubletsGeometry.cardW()) / 2;
constexpr float doubletsTop = doubletsGeometry.cardH() + 18;  // the ring below the stock band
// A spot takes any card but a King, from the waste only; its card goes only
// to the foundation. The deal, too, gives the spots and the base no King
// where a King among the first eight cards would go to the bottom of the
// stock: the stock holds the Kings wherever they fall, which changes only
// when each turns up, as each is dead the moment it does.
constexpr Group doubletsSpots(int n, float x, float y, float step) {
  return tableau(n)
      .at(doubletsGeometry.x(x), doubletsGeometry.y(y))
      .span(doubletsGeometry.xSpan(n, step), 0)
      .deal(n)
      .dealRule(Seq::doubling)
      .fullSize(1)
      .rule(Seq::doubling | Only::waste | Move::single)
      .outRule(Only::foundation | Move::single);
}
inline constexpr BGAMETYPE doublets =
    game("Doublets")
        .unread(1, 2, 0, 1)
        .groups(foundations(1)
                    .at(doubletsGeometry.x(doubletsCentre),
                        doubletsGeometry.y(doubletsTop + doubletsRow))
                    .deal(1)
                    .fullSize(48)
                    .rule(Seq::doubling | Only::tableau | Only::waste | Move::single)
                    .outRule(Rank::no),
                // The dead Kings.
                foundations(1)
                    .at(0, 0)
                    .fullSize(4)
                    .rule(Rank::K | Seq::sameRank | Only::waste | Move::single)
                    .outRule(Rank::no),
                doubletsSpots(3, doubletsCentre - doubletsStep, doubletsTop, doubletsStep),
                doubletsSpots(2, doubletsCentre - doubletsStep, doubletsTop + doubletsRow,
                              2 * doubletsStep),
                doubletsSpots(2, doubletsCentre - doubletsStep / 2, doubletsTop + 2 * doubletsRow,
                              doubletsStep),
                wastePile()
                    .at(doubletsGeometry.x(320 - 2 * doubletsGeometry.cardW() - 10), 0)
                    .rule(Only::stock | Move::single)
                    .outRule(Move::single)
                    .autoFill(1),
                // The stock turns over onto an emptied waste by itself, so a
                // spot emptied with the waste empty is filled from the stock.
                stockPile()
                    .at(1000, 0)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Move::single)
                    .hidden(HIDE_ALL)
                    .hiddenTop(TOP_STAYS_DOWN)
                    .stock(stockDeals(1))
                    .redeals(2)
                    .autoFill(1))
        .record();

inline constexpr BOARDTYPE doubletsDescription = describeByHand(
    doublets, Look{doubletsGeometry.scale, doubletsGeometry.height, 18, 18, true}, 1, 1, 5,
    RuleNotes{}
        .on(0, "The card dealt here is never a King.")
        .name(1, "the dead Kings")
        .on(1, "Each King goes here from the Waste as it turns up, and nowhere else.")
        .name(2, "the spots")
        .name(3, "the spots")
        .name(4, "the spots"),
    N_("To move the 48 cards that are not Kings to the Foundation, in the doubling order."));

}  // namespace games
