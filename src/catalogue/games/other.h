#pragma once
// The other games, and the Napoleon family, from one template: up to two
// groups of foundations, a group of columns, reserve piles, free cells, and
// a stock that turns onto a waste or deals onto the columns. The table is
// laid out in bands: the foundations (with the stock and waste when they
// fit), then reserves, cells and the rest, then the columns.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/rules_draft.h"

namespace games {

struct FoundationSpec {
  int32_t count = 0;
  Rule rule = upInSuitFromAce;
  int32_t dealt = 0;  // cards dealt to the group at the start (Aces placed: one a pile)
  Rule dealRule = Rule();
  int32_t fullSize = 255;
  int32_t pull = 0;  // a deal-time pull code
  Rule linkRule = Rule();  // against the pile before it
};

enum OtherStock : int32_t { OS_NONE, OS_WASTE, OS_COLUMNS, OS_RESERVES };

struct OtherSpec {
  const char* name;
  int32_t decks = 1;
  int32_t ranks = 0x1FFF;
  FoundationSpec f1{4};
  FoundationSpec f2{};
  // The columns.
  int32_t piles = 0;
  int32_t rows = 1;
  int32_t dealt = 0;
  int32_t dealMode = DEAL_EVEN;
  int32_t hidden = HIDE_NONE;
  Rule build = Rank::any | Suit::alternating | Seq::descending | Move::sequences;
  Rule columnOut = Move::single;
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
  int32_t reserveFill = 0;  // autoFill of the reserves into emptied columns
  int32_t reserveRows = 0;  // a tree of rows of one and two cards
  int32_t reserveLines = 1; // lines of a grid of squared reserves
  int32_t reserveCover = 0; // the reserves are covered by the first pile after them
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
};

constexpr int otherFoundations(const OtherSpec& p) { return p.f1.count + p.f2.count; }

constexpr int reserveCols(const OtherSpec& p) {
  if (p.reserveFan == FAN_RIGHT) return 0;
  if (p.reserveRows) return 2;
  return (p.reserves + p.reserveLines - 1) / p.reserveLines;
}

constexpr int otherCols(const OtherSpec& p) {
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

constexpr bool stockInTopRow(const OtherSpec& p) {
  const int f = otherFoundations(p);
  return p.stock != OS_NONE && f <= 10 && f + 2 <= otherCols(p);
}

struct OtherBands {
  float scale, cH, step, dy;
  float rowB, rowC, height;
  int fRows;
};

constexpr OtherBands otherBands(const OtherSpec& p) {
  OtherBands b{};
  b.scale = scaleFor(otherCols(p), 0.52f);
  for (int k = 0; k < 2; ++k) {
    b.cH = 112 * b.scale;
    b.fRows = otherFoundations(p) > 10 ? 2 : 1;
    const bool rowBUsed = p.reserves || p.cells || (p.stock != OS_NONE && !stockInTopRow(p));
    int perReserve = p.reserves ? p.reserveCards / p.reserves : 0;
    if (perReserve < 1) perReserve = 8;  // reserves that start empty and grow
    float reserveH = b.cH;
    if (p.reserves && p.reserveLines > 1) reserveH = p.reserveLines * (b.cH + 4) - 4;
    else if (p.reserves && p.reserveFan == FAN_DOWN) reserveH = b.cH + (perReserve - 1) * 14 * b.cH / 112;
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

constexpr BGAMETYPE otherGame(const OtherSpec& p) {
  const OtherBands b = otherBands(p);
  const Geometry geo{b.scale, b.height};
  const float cW = geo.cardW(), cH = b.cH;
  const int cols = otherCols(p);
  const float colStep = (320 - cW - 2) / (cols - 1);
  Game g = game(p.name);
  g.decks(p.decks).ranks(p.ranks).unread(p.stock == OS_NONE ? 0 : 1, 2, 0, 1);
  if (p.noAuto) g.noAutoPlay();
  // The foundations, one or two rows from the left.
  const int fTotal = otherFoundations(p);
  const int perRow = b.fRows == 2 ? (fTotal + 1) / 2 : fTotal;
  auto foundationGroup = [&](const FoundationSpec& f, int firstSlot) {
    if (f.count < 1) return;
    int slot = firstSlot, left = f.count;
    while (left > 0) {
      const int rowNo = slot / perRow, inRow = slot % perRow;
      const int n = left < perRow - inRow ? left : perRow - inRow;
      Group gr = foundations(n);
      gr.at(geo.x(1 + inRow * colStep), geo.y(rowNo * (cH + 6)))
          .span(geo.xSpan(n, colStep), 0)
          .rule(f.rule)
          .outRule(Move::single)
          .fullSize(f.fullSize);
      const int share = f.dealt * n / f.count;
      if (share) gr.deal(share);
      if (f.dealRule.v) gr.dealRule(f.dealRule);
      if (f.pull) gr.stock(f.pull);
      if (f.linkRule.v) gr.linkRule(f.linkRule).link(-1);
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
              .span(geo.xSpan(pc, colStep),
                    geo.ySpan(p.rows, (b.height - b.rowC) / p.rows))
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
    } else {
      const Rule to = p.stock == OS_COLUMNS ? Only::tableau : Only::reserve;
      st.outRule(to | Move::single).stock(stockDeals(p.deal));
      if (p.stockFills) st.autoFill(1);
    }
    g.add(st);
  }
  return g.record();
}

constexpr BOARDTYPE describeOther(const OtherSpec& p, const BGAMETYPE& r, int skill, int level,
                                  int odds, const draft::Notes& notes = draft::Notes{},
                                  const char* objective = "To move all the cards to the Foundations.") {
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
// from any King, regardless of suit; four single cards refilled from the
// stock; two reserves of 13.
inline constexpr OtherSpec acesAndKingsSpec{
    .name = "Aces and Kings", .decks = 2, .f1 = {4, upFromAce}, .f2 = {4, downFromKing},
    .piles = 4, .dealt = 4, .build = Seq::no | Move::single, .columnOut = oneCardFoundationsOnly,
    .squared = true, .reserves = 2, .reserveCards = 26, .reserveOut = oneCardFoundationsOnly,
    .stockFills = true, .wasteDealt = 1};
inline constexpr BGAMETYPE acesAndKings = otherGame(acesAndKingsSpec);
inline constexpr BOARDTYPE acesAndKingsDescription =
    describeOther(acesAndKingsSpec, acesAndKings, 2, 2, 3);

// Aces and Kingsley: Aces and Kings with an Ace and a King of each suit on
// the foundations from the start.
inline constexpr OtherSpec acesAndKingsleySpec{
    .name = "Aces and Kingsley", .decks = 2, .f1 = {4, upFromAce, 4}, .f2 = {4, downFromKing, 4},
    .piles = 4, .dealt = 4, .build = Seq::no | Move::single, .columnOut = oneCardFoundationsOnly,
    .squared = true, .reserves = 2, .reserveCards = 26, .reserveOut = oneCardFoundationsOnly,
    .stockFills = true, .wasteDealt = 1};
inline constexpr BGAMETYPE acesAndKingsley = otherGame(acesAndKingsleySpec);
inline constexpr BOARDTYPE acesAndKingsleyDescription =
    describeOther(acesAndKingsleySpec, acesAndKingsley, 2, 2, 4);

// Deuces and Queens: foundations up from the 2 and down from the Queen,
// regardless of suit, round the corner; four piles built up or down, three
// reserves of 13.
inline constexpr OtherSpec deucesAndQueensSpec{
    .name = "Deuces and Queens", .decks = 2,
    .f1 = {4, rank(2) | Seq::ascending | Seq::wrap | Move::single, 0, Rule(), 13},
    .f2 = {4, Rank::Q | Seq::descending | Seq::wrap | Move::single, 0, Rule(), 13}, .piles = 4,
    .dealt = 4, .build = Seq::upOrDown | Seq::wrap | Move::single, .reserves = 3,
    .reserveCards = 39, .reserveOut = Only::foundation | Only::tableau | Move::single,
    .stockFills = true};
inline constexpr BGAMETYPE deucesAndQueens = otherGame(deucesAndQueensSpec);
inline constexpr BOARDTYPE deucesAndQueensDescription =
    describeOther(deucesAndQueensSpec, deucesAndQueens, 3, 2, 4);

// Racing Aces: three decks; sixteen foundations regardless of suit: up
// from the Ace, down from the King, up from the 7, down from the 6; six
// single cards refilled from the stock; three reserves of 13.
inline constexpr OtherSpec racingAcesSpec{
    .name = "Racing Aces", .decks = 3, .f1 = {8, Rank::A | Seq::ascending | Move::single},
    .f2 = {8, Rank::K | Seq::descending | Move::single}, .piles = 6, .dealt = 6,
    .build = Seq::no | Move::single, .columnOut = oneCardFoundationsOnly, .squared = true,
    .reserves = 3, .reserveCards = 39, .reserveOut = oneCardFoundationsOnly, .stockFills = true};
inline constexpr BGAMETYPE racingAces = otherGame(racingAcesSpec);
inline constexpr BOARDTYPE racingAcesDescription =
    describeOther(racingAcesSpec, racingAces, 2, 2, 4);

// Acquaintance: the Aces on the foundations, built up regardless of suit;
// the stock deals a card onto each of four piles; two redeals gather them
// in order.
inline constexpr OtherSpec acquaintanceSpec{
    .name = "Acquaintance", .f1 = {4, upFromAce, 4}, .piles = 4, .dealt = 4,
    .build = takesNothing, .columnOut = oneCardFoundationsOnly, .fanCards = 12,
    .stock = OS_COLUMNS, .deal = 4, .redeals = 2, .noAuto = true};
inline constexpr BGAMETYPE acquaintance = otherGame(acquaintanceSpec);
inline constexpr BOARDTYPE acquaintanceDescription =
    describeOther(acquaintanceSpec, acquaintance, 2, 1, 4);

// Double Acquaintance: two decks, eight piles and eight foundations.
inline constexpr OtherSpec doubleAcquaintanceSpec{
    .name = "Double Acquaintance", .decks = 2, .f1 = {8, upFromAce, 8}, .piles = 8, .dealt = 8,
    .build = takesNothing, .columnOut = oneCardFoundationsOnly, .fanCards = 12,
    .stock = OS_COLUMNS, .deal = 8, .redeals = 2, .noAuto = true};
inline constexpr BGAMETYPE doubleAcquaintance = otherGame(doubleAcquaintanceSpec);
inline constexpr BOARDTYPE doubleAcquaintanceDescription =
    describeOther(doubleAcquaintanceSpec, doubleAcquaintance, 2, 1, 4);

// Alhambra: an Ace and a King of each suit on the foundations; eight
// reserves of four; the waste is built up or down in suit round the corner
// from the stock and the reserves; two redeals.
inline constexpr Rule wasteBuildsInSuit =
    Only::stock | Only::reserve | Suit::same | Seq::upOrDown | Seq::wrap | Move::single;
inline constexpr OtherSpec alhambraSpec{
    .name = "Alhambra", .decks = 2, .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4}, .reserves = 8, .reserveCards = 32,
    .reserveOut = Only::foundation | Only::waste | Move::single, .redeals = 2, .wasteDealt = 1,
    .wasteRule = wasteBuildsInSuit};
inline constexpr BGAMETYPE alhambra = otherGame(alhambraSpec);
inline constexpr BOARDTYPE alhambraDescription = describeOther(alhambraSpec, alhambra, 3, 2, 3);

// Alcazar: Alhambra with one deck and four reserves of four.
inline constexpr OtherSpec alcazarSpec{
    .name = "Alcazar", .f1 = {4, upInSuitFromAce, 4}, .f2 = {4, downInSuitFromKing, 4},
    .reserves = 4, .reserveCards = 16, .reserveOut = Only::foundation | Only::waste | Move::single,
    .redeals = 2, .wasteDealt = 1, .wasteRule = wasteBuildsInSuit};
inline constexpr BGAMETYPE alcazar = otherGame(alcazarSpec);
inline constexpr BOARDTYPE alcazarDescription = describeOther(alcazarSpec, alcazar, 3, 2, 4);

// Reserves: Alhambra with four reserves of twelve and a waste built up or
// down regardless of suit.
inline constexpr OtherSpec reservesGameSpec{
    .name = "Reserves", .decks = 2, .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4}, .reserves = 4, .reserveCards = 48,
    .reserveOut = Only::foundation | Only::waste | Move::single, .redeals = 2, .wasteDealt = 1,
    .wasteRule = Only::stock | Only::reserve | Seq::upOrDown | Seq::wrap | Move::single};
inline constexpr BGAMETYPE reservesGame = otherGame(reservesGameSpec);
inline constexpr BOARDTYPE reservesGameDescription =
    describeOther(reservesGameSpec, reservesGame, 3, 2, 4);

// Granada: Alhambra with four piles built up or down in suit, the stock
// dealing a card onto each; two redeals gather them in order.
inline constexpr OtherSpec granadaSpec{
    .name = "Granada", .decks = 2, .f1 = {4, upInSuitFromAce, 4}, .f2 = {4, downInSuitFromKing, 4},
    .piles = 4, .dealt = 4, .build = Suit::same | Seq::upOrDown | Seq::wrap | Move::single,
    .fanCards = 10, .reserves = 8, .reserveCards = 32,
    .reserveOut = Only::foundation | Only::tableau | Move::single, .stock = OS_COLUMNS, .deal = 4,
    .redeals = 2};
inline constexpr BGAMETYPE granada = otherGame(granadaSpec);
inline constexpr BOARDTYPE granadaDescription = describeOther(granadaSpec, granada, 3, 2, 4);

// Bavarian Patience: no foundations; ten piles built up regardless of suit,
// an Ace on a King, to thirteen cards; won with eight full piles.
inline constexpr OtherSpec bavarianPatienceSpec{
    .name = "Bavarian Patience", .decks = 2, .f1 = {}, .piles = 10, .dealt = 10,
    .build = Seq::ascending | Seq::wrap | Move::single, .fanCards = 13, .columnSize = 13,
    .wasteDealt = 1};
inline constexpr BGAMETYPE bavarianPatience = otherGame(bavarianPatienceSpec);
inline constexpr BOARDTYPE bavarianPatienceDescription = describeOther(
    bavarianPatienceSpec, bavarianPatience, 3, 2, 3, draft::Notes{},
    "To build eight piles of thirteen cards.");

// The Terrace family: foundations whose first card, played by the player,
// sets the base rank of all; each opens with its own suit and builds up in
// alternating colours round the corner; the waste fills emptied columns.
inline constexpr Rule terraceFoundation =
    Rank::sameBase | Color::byPlaceHDCS | Suit::alternating | Seq::ascending | Seq::wrap | Move::single;
inline constexpr Rule terraceColumns =
    Rank::any | Suit::alternating | Seq::descending | Seq::wrap | Move::single;

// Terrace: four cards dealt to the first four of nine piles; the stock
// deals only once the base is chosen.
inline constexpr OtherSpec terraceSpec{
    .name = "Terrace", .decks = 2, .f1 = {8, terraceFoundation}, .piles = 9, .dealt = 4,
    .build = terraceColumns, .reserves = 1, .reserveCards = 11, .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly, .wasteFills = true, .stockLock = true,
    .type = "Terrace"};
inline constexpr BGAMETYPE terrace = otherGame(terraceSpec);
inline constexpr BOARDTYPE terraceDescription = describeOther(terraceSpec, terrace, 4, 2, 4);

// General's Patience: Terrace built in suit on the foundations, a reserve of 13.
inline constexpr OtherSpec generalsPatienceSpec{
    .name = "General's Patience", .decks = 2,
    .f1 = {8, Rank::sameBase | Color::byPlaceHDCS | Suit::same | Seq::ascending | Seq::wrap |
                  Move::single},
    .piles = 9, .dealt = 4, .build = terraceColumns, .reserves = 1, .reserveCards = 13,
    .reserveFan = FAN_RIGHT, .reserveOut = oneCardFoundationsOnly, .wasteFills = true,
    .stockLock = true, .type = "Terrace"};
inline constexpr BGAMETYPE generalsPatience = otherGame(generalsPatienceSpec);
inline constexpr BOARDTYPE generalsPatienceDescription =
    describeOther(generalsPatienceSpec, generalsPatience, 4, 2, 4);

// Madame: three decks, ten piles dealt a card each, twelve foundations, a
// reserve of 15.
inline constexpr OtherSpec madameSpec{
    .name = "Madame", .decks = 3, .f1 = {12, terraceFoundation}, .piles = 10, .dealt = 10,
    .build = terraceColumns, .reserves = 1, .reserveCards = 15, .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly, .wasteFills = true, .stockLock = true,
    .type = "Terrace"};
inline constexpr BGAMETYPE madame = otherGame(madameSpec);
inline constexpr BOARDTYPE madameDescription = describeOther(madameSpec, madame, 4, 2, 4);

// Queen Of Italy: Terrace without the filling from the waste.
inline constexpr OtherSpec queenOfItalySpec{
    .name = "Queen Of Italy", .decks = 2, .f1 = {8, terraceFoundation}, .piles = 9, .dealt = 4,
    .build = terraceColumns, .reserves = 1, .reserveCards = 11, .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly, .stockLock = true, .type = "Terrace"};
inline constexpr BGAMETYPE queenOfItaly = otherGame(queenOfItalySpec);
inline constexpr BOARDTYPE queenOfItalyDescription =
    describeOther(queenOfItalySpec, queenOfItaly, 4, 2, 4);

// Signora: Terrace with a card dealt to each of the nine piles.
inline constexpr OtherSpec signoraSpec{
    .name = "Signora", .decks = 2, .f1 = {8, terraceFoundation}, .piles = 9, .dealt = 9,
    .build = terraceColumns, .reserves = 1, .reserveCards = 11, .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly, .wasteFills = true, .stockLock = true,
    .type = "Terrace"};
inline constexpr BGAMETYPE signora = otherGame(signoraSpec);
inline constexpr BOARDTYPE signoraDescription = describeOther(signoraSpec, signora, 4, 2, 4);

// Blondes and Brunettes: the base card dealt to a foundation; nine piles,
// a reserve of ten.
inline constexpr Rule dealtBaseAlternating =
    Rank::randomBase | Color::byPlaceHDCS | Suit::alternating | Seq::ascending | Seq::wrap | Move::single;
inline constexpr OtherSpec blondesAndBrunettesSpec{
    .name = "Blondes and Brunettes", .decks = 2, .f1 = {8, dealtBaseAlternating, 1}, .piles = 9,
    .dealt = 9, .build = terraceColumns, .reserves = 1, .reserveCards = 10,
    .reserveFan = FAN_RIGHT, .reserveOut = oneCardFoundationsOnly, .wasteFills = true,
    .wasteDealt = 1};
inline constexpr BGAMETYPE blondesAndBrunettes = otherGame(blondesAndBrunettesSpec);
inline constexpr BOARDTYPE blondesAndBrunettesDescription =
    describeOther(blondesAndBrunettesSpec, blondesAndBrunettes, 3, 2, 4);

// Falling Star: Blondes and Brunettes with a reserve of eleven.
inline constexpr OtherSpec fallingStarSpec{
    .name = "Falling Star", .decks = 2, .f1 = {8, dealtBaseAlternating, 1}, .piles = 9,
    .dealt = 9, .build = terraceColumns, .reserves = 1, .reserveCards = 11,
    .reserveFan = FAN_RIGHT, .reserveOut = oneCardFoundationsOnly, .wasteFills = true,
    .wasteDealt = 1};
inline constexpr BGAMETYPE fallingStar = otherGame(fallingStarSpec);
inline constexpr BOARDTYPE fallingStarDescription =
    describeOther(fallingStarSpec, fallingStar, 3, 2, 4);

// Wood: Blondes and Brunettes whose spaces are filled by the player.
inline constexpr OtherSpec woodSpec{
    .name = "Wood", .decks = 2, .f1 = {8, dealtBaseAlternating, 1}, .piles = 9, .dealt = 9,
    .build = terraceColumns, .reserves = 1, .reserveCards = 10, .reserveFan = FAN_RIGHT,
    .reserveOut = oneCardFoundationsOnly, .wasteDealt = 1};
inline constexpr BGAMETYPE wood = otherGame(woodSpec);
inline constexpr BOARDTYPE woodDescription = describeOther(woodSpec, wood, 3, 2, 4);

// The Four Seasons family: the first card dealt to a foundation sets the
// base rank of all four, built up in suit round the corner.
inline constexpr Rule seasonsFoundation =
    Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single;

// Four Seasons: five single cards in a cross, built down regardless of suit.
inline constexpr OtherSpec fourSeasonsSpec{
    .name = "Four Seasons", .f1 = {4, seasonsFoundation, 1}, .piles = 5, .dealt = 5,
    .build = Seq::descending | Seq::wrap | Move::single, .squared = true};
inline constexpr BGAMETYPE fourSeasons = otherGame(fourSeasonsSpec);
inline constexpr BOARDTYPE fourSeasonsDescription =
    describeOther(fourSeasonsSpec, fourSeasons, 3, 2, 3);

// Florentine: Four Seasons with one redeal.
inline constexpr OtherSpec florentineSpec{
    .name = "Florentine", .f1 = {4, seasonsFoundation, 1}, .piles = 5, .dealt = 5,
    .build = Seq::descending | Seq::wrap | Move::single, .squared = true, .redeals = 1};
inline constexpr BGAMETYPE florentine = otherGame(florentineSpec);
inline constexpr BOARDTYPE florentineDescription =
    describeOther(florentineSpec, florentine, 3, 2, 4);

// In a Frame: Four Seasons on twelve piles, with one redeal.
inline constexpr OtherSpec inAFrameSpec{
    .name = "In a Frame", .f1 = {4, seasonsFoundation, 1}, .piles = 12, .rows = 2, .dealt = 12,
    .build = Seq::descending | Seq::wrap | Move::single, .redeals = 1};
inline constexpr BGAMETYPE inAFrame = otherGame(inAFrameSpec);
inline constexpr BOARDTYPE inAFrameDescription = describeOther(inAFrameSpec, inAFrame, 3, 2, 5);

// Orbiter: twelve piles built up or down regardless of suit, round the
// corner; one redeal.
inline constexpr OtherSpec orbiterSpec{
    .name = "Orbiter", .f1 = {4, seasonsFoundation, 1}, .piles = 12, .rows = 2, .dealt = 12,
    .build = Seq::upOrDown | Seq::wrap | Move::single, .redeals = 1};
inline constexpr BGAMETYPE orbiter = otherGame(orbiterSpec);
inline constexpr BOARDTYPE orbiterDescription = describeOther(orbiterSpec, orbiter, 3, 2, 5);

// Simplicity: twelve piles built down in alternating colours.
inline constexpr OtherSpec simplicitySpec{
    .name = "Simplicity", .f1 = {4, seasonsFoundation, 1}, .piles = 12, .rows = 2, .dealt = 12,
    .build = terraceColumns};
inline constexpr BGAMETYPE simplicity = otherGame(simplicitySpec);
inline constexpr BOARDTYPE simplicityDescription =
    describeOther(simplicitySpec, simplicity, 3, 2, 4);

// New York: two decks; eight piles built down in alternating colours; three
// reserves that take only the stock's top card, which lies face up.
inline constexpr OtherSpec newYorkSpec{
    .name = "New York", .decks = 2, .f1 = {8, seasonsFoundation, 1}, .piles = 8, .dealt = 8,
    .build = terraceColumns, .reserves = 3, .reserveRule = Only::waste | Move::single,
    .stock = OS_WASTE, .stockFills = false, .wasteDealt = 1};
inline constexpr BGAMETYPE newYork = otherGame(newYorkSpec);
inline constexpr BOARDTYPE newYorkDescription = describeOther(newYorkSpec, newYork, 4, 2, 4);

// New Orleans: New York with one deck and six piles.
inline constexpr OtherSpec newOrleansSpec{
    .name = "New Orleans", .f1 = {4, seasonsFoundation, 1}, .piles = 6, .dealt = 6,
    .build = terraceColumns, .reserves = 3, .reserveRule = Only::waste | Move::single,
    .wasteDealt = 1};
inline constexpr BGAMETYPE newOrleans = otherGame(newOrleansSpec);
inline constexpr BOARDTYPE newOrleansDescription =
    describeOther(newOrleansSpec, newOrleans, 4, 2, 4);

// The Osmosis family: four foundations, each of one suit in any order; the
// first starts with a dealt card, the others with a card of its rank, and
// each takes only ranks already on the foundation before it.
inline constexpr FoundationSpec osmosisFoundations{
    4, Rank::sameBase | Suit::same | Move::single, 1, Rule(), 13, 0, Seq::previousHasRank};

// Osmosis: four piles of four, only the top card face up; the stock turns
// three at a time, unlimited.
inline constexpr OtherSpec osmosisSpec{
    .name = "Osmosis", .f1 = osmosisFoundations, .piles = 4, .dealt = 16,
    .hidden = hideAllButTop(1), .build = takesNothing, .columnOut = oneCardFoundationsOnly,
    .deal = 3, .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE osmosis = otherGame(osmosisSpec);
inline constexpr BOARDTYPE osmosisDescription = describeOther(osmosisSpec, osmosis, 3, 2, 4);

// Peek: Osmosis dealt face up.
inline constexpr OtherSpec peekSpec{
    .name = "Peek", .f1 = osmosisFoundations, .piles = 4, .dealt = 16, .build = takesNothing,
    .columnOut = oneCardFoundationsOnly, .deal = 3, .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE peek = otherGame(peekSpec);
inline constexpr BOARDTYPE peekDescription = describeOther(peekSpec, peek, 3, 2, 5);

// Smart Osmosis: Osmosis turning one card at a time.
inline constexpr OtherSpec smartOsmosisSpec{
    .name = "Smart Osmosis", .f1 = osmosisFoundations, .piles = 4, .dealt = 16,
    .hidden = hideAllButTop(1), .build = takesNothing, .columnOut = oneCardFoundationsOnly,
    .deal = 1, .redeals = REDEALS_UNLIMITED};
inline constexpr BGAMETYPE smartOsmosis = otherGame(smartOsmosisSpec);
inline constexpr BOARDTYPE smartOsmosisDescription =
    describeOther(smartOsmosisSpec, smartOsmosis, 3, 2, 5);

// The Royal Cotillion family: foundations built up in suit by two ranks,
// round the corner: four from the Ace, four from the 2.
inline constexpr Rule byTwoFromAce =
    Rank::A | Suit::same | Seq::ascendingByTwo | Seq::wrap | Move::single;
inline constexpr Rule byTwoFromTwo =
    rank(2) | Suit::same | Seq::ascendingByTwo | Seq::wrap | Move::single;

// Royal Cotillion: four piles of three and sixteen single cards refilled
// from the waste.
inline constexpr OtherSpec royalCotillionSpec{
    .name = "Royal Cotillion", .decks = 2, .f1 = {4, byTwoFromAce}, .f2 = {4, byTwoFromTwo},
    .piles = 4, .dealt = 12, .build = takesNothing, .columnOut = oneCardFoundationsOnly,
    .reserves = 16, .reserveCards = 16, .reserveOut = oneCardFoundationsOnly, .reserveLines = 4,
    .wasteFills = true, .wasteOut = Only::foundation | Only::reserve | Move::single, .noAuto = true};
inline constexpr BGAMETYPE royalCotillion = otherGame(royalCotillionSpec);
inline constexpr BOARDTYPE royalCotillionDescription =
    describeOther(royalCotillionSpec, royalCotillion, 3, 2, 4);

// Royalton: Royal Cotillion with one redeal.
inline constexpr OtherSpec royaltonSpec{
    .name = "Royalton", .decks = 2, .f1 = {4, byTwoFromAce}, .f2 = {4, byTwoFromTwo},
    .piles = 4, .dealt = 12, .build = takesNothing, .columnOut = oneCardFoundationsOnly,
    .reserves = 16, .reserveCards = 16, .reserveOut = oneCardFoundationsOnly, .reserveLines = 4, .redeals = 1, .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single, .noAuto = true};
inline constexpr BGAMETYPE royalton = otherGame(royaltonSpec);
inline constexpr BOARDTYPE royaltonDescription = describeOther(royaltonSpec, royalton, 3, 2, 5);

// Patriarchs: an Ace and a King of each suit on the foundations; nine
// single cards refilled from the waste; one redeal.
inline constexpr OtherSpec patriarchsSpec{
    .name = "Patriarchs", .decks = 2, .f1 = {4, upInSuitFromAce, 4},
    .f2 = {4, downInSuitFromKing, 4}, .reserves = 9, .reserveCards = 9,
    .reserveOut = oneCardFoundationsOnly, .reserveLines = 3, .redeals = 1, .wasteFills = true,
    .wasteOut = Only::foundation | Only::reserve | Move::single};
inline constexpr BGAMETYPE patriarchs = otherGame(patriarchsSpec);
inline constexpr BOARDTYPE patriarchsDescription =
    describeOther(patriarchsSpec, patriarchs, 3, 2, 4);

// Picture Patience: Patriarchs with empty foundations and no redeal.
inline constexpr OtherSpec picturePatienceSpec{
    .name = "Picture Patience", .decks = 2, .f1 = {4, upInSuitFromAce},
    .f2 = {4, downInSuitFromKing}, .reserves = 9, .reserveCards = 9,
    .reserveOut = oneCardFoundationsOnly, .reserveLines = 3,
    .wasteFills = true, .wasteOut = Only::foundation | Only::reserve | Move::single};
inline constexpr BGAMETYPE picturePatience = otherGame(picturePatienceSpec);
inline constexpr BOARDTYPE picturePatienceDescription =
    describeOther(picturePatienceSpec, picturePatience, 3, 2, 3);

}  // namespace games
