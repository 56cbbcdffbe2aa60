// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Klondike family.

#include "catalogue/games/builders.h"

namespace games {

// Klondike: seven columns of 1 to 7 cards, only the top one face up, built
// down in alternating colours; only Kings into spaces; the stock turns one
// card at a time onto the waste, with unlimited passes.
inline constexpr BGAMETYPE klondike =
    game("Klondike")
        .playBack()
        .unread(1, 2, 4, 0)
        .groups(foundations(4).at(0, 0).span(500, 1000).rule(upInSuitFromAce).outRule(Move::single),
                tableau(7)
                    .at(0, 320)
                    .span(1000, 680)
                    .deal(28)
                    .dealMode(DEAL_STAIRCASE_RISING)
                    .hidden(hideAllButTop(1))
                    .fan(FAN_DOWN)
                    .rule(Rank::K | Suit::alternating | Seq::descending | Move::sequences),
                stockPile()
                    .at(1000, 0)
                    .span(0, 1000)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(1))
                    .redeals(REDEALS_UNLIMITED)
                    .hiddenTop(TOP_STAYS_DOWN),
                wastePile()
                    .at(750, 0)
                    .span(250, 1000)
                    .rule(Only::stock | Move::single)
                    .outRule(Move::single))
        .record();

// Seven columns of up to 19 cards start 63 units down, below the row of
// foundations, stock and waste.
inline constexpr BOARDTYPE klondikeDescription =
    describe("Klondike")
        .cards(0.48f)
        .steps(32, 18)
        .hiddenSteps(12, 6)
        .height(250)
        .hintMainOnly()
        .type("Klondike")
        .ratings(3, 2, 4, 1, 9)
        .objective(N_("To move all the cards to the Foundations."))
        .record();

// The tableau rules of the family.
inline constexpr Rule kingSpaces = Rank::K | Suit::alternating | Seq::descending | Move::sequences;
// With no Rank flag nothing limits the first card of an empty column, which is the one difference
// from kingSpaces; the alternating and descending parts still hold for a card laid on another.
inline constexpr Rule anySpaces = Suit::alternating | Seq::descending | Move::sequences;
// Suit::same takes the place of alternating, so the 8 of Hearts goes on a 9 of Hearts; a black 9,
// which anySpaces would accept, is refused.
inline constexpr Rule inSuitAnySpaces = Suit::same | Seq::descending | Move::sequences;
// Without a Suit flag the rank alone decides, so an 8 goes on any 9. Klider, Lady Jane and Simbad
// pair this with an out rule of one suit, so that more may be built than may be moved as a run;
// Arizona and Thirty-Six add no such limit.
inline constexpr Rule anySuitAnySpaces = Seq::descending | Move::sequences;
// Builds like anySpaces, but Move::single takes away the free movement of runs. The descriptions
// of the games that use it tell the player that a run still goes as a unit when enough empty
// places could carry it card by card.
inline constexpr Rule oneAtATime = Suit::alternating | Seq::descending | Move::single;
// Serves as a foundation rule, not a column rule: a pile opens with a King and goes down in suit
// to the Ace, one card at a time.
inline constexpr Rule kingDownInSuit = Rank::K | Suit::same | Seq::descending | Move::single;
// The column half of the turned-round games. A run that climbs from an Ace ends in a King, the
// card kingDownInSuit wants first, so Kingsley, Double Kingsley and Reverse Klondike set the two
// rules together.
inline constexpr Rule upAlternatingAceSpaces =
    Rank::A | Suit::alternating | Seq::ascending | Move::sequences;

// A Klondike-like game: foundations and a waste and stock in the top row,
// the columns below.
struct Klon {
  int decks = 1;
  int founds = 4;
  int piles = 7;
  int cards = 28;  // dealt to the columns
  int32_t mode = DEAL_STAIRCASE_RISING;
  int32_t hide = hideAllButTop(1);
  Rule build = kingSpaces;
  Rule out = Rule();
  int each = 1;  // cards a touch of the stock turns
  int32_t redeals = REDEALS_UNLIMITED;
  bool waste1 = false;  // one card turned onto the waste at the start
  bool aces = false;    // the Aces dealt to the foundations first
  int places = 0;       // places of the top row; 0: enough for all of it
  int rowsAbove = 1;    // rows above the columns
  Rule found = upInSuitFromAce;
  Rule foundOut = Move::single;
  int ranks = 0x1FFF;
  int foundRows = 1;
  bool pullAces = false;    // the first Aces go up to the foundations as the game starts
  bool wasteFills = false;  // the waste's top card goes at once into a space
  bool playBack = false;    // cards may come back from the foundations
};

// Number of equal places the top row is divided into, which rowAt also needs to find the rows
// below. Foundations take one each, waste and stock two more, and a larger number of columns wins.
// Klondike: 7 against 4 + 2 gives 7. 8 x 8: 8 against 8 + 2 gives 10. Aunt Mary: 6 against 6 gives
// 6.
constexpr int topPlaces(const Klon& k) {
  // A non-zero value wins outright, even when it is smaller than the sum below: Titanic gives 13,
  // where 12 + 2 would have made 14.
  if (k.places) return k.places;
  return k.piles > k.founds + 2 ? k.piles : k.founds + 2;
}
// Top of the columns, found by skipping rowsAbove rows. The place count goes in because the height
// of a row depends on it. The games built from this shape keep the default height of 250, the same
// figure their descriptions name.
constexpr int columnsY(const Klon& k, float height = 250) {
  return rowAt(k.rowsAbove, topPlaces(k), height);
}
// The foundations start at the left end of the top row. The option calls below change f in place,
// which is why their results can be dropped and f returned at the end.
constexpr Group klonFoundations(const Klon& k) {
  // Twelve foundations in two rows give 6 places a row. The division drops a remainder, so founds
  // must be a multiple of foundRows, and foundRows must not be 0.
  const int perRow = k.founds / k.foundRows;
  // Takes perRow places out of topPlaces, the same division of the row that klondikeWith uses for
  // the waste and stock, so the piles stand in one grid.
  Group f =
      placed(foundations(k.founds), 0, perRow, topPlaces(k), 0).rule(k.found).outRule(k.foundOut);
  // The group was laid out as a single row at y 0, so further rows need a vertical span that
  // reaches from the first row to the last. For two rows that is the position of row 1. The
  // horizontal span is handed back unchanged.
  if (k.foundRows > 1)
    f.rows(k.foundRows).span(f.g.xSpan, rowAt(k.foundRows - 1, topPlaces(k), 250));
  // One card for each foundation. klondikeWith takes the same k.founds off when it counts the
  // stock, so the two must stay in step.
  if (k.aces) f.deal(k.founds);
  // Deals nothing; it only marks the group so that the foundations fetch their first cards when
  // the game starts.
  if (k.pullAces) f.stock(PULL_FIRST);
  return f;
}
// Fits games whose columns share one deal, one way of hiding and one build rule. Where these
// differ from column to column, as in Aunt Mary or Thieves Of Egypt, the game calls columns()
// several times and hands the groups to klondikeWith.
constexpr Group klonColumns(const Klon& k, float height = 250) {
  return columns(k.piles, k.cards, k.mode, k.hide, k.build, columnsY(k, height)).outRule(k.out);
}

// The foundations, the given middle groups, a waste and a stock: the stock
// gets every card the others do not.
template <typename... G>
constexpr BGAMETYPE klondikeWith(const char* name, const Klon& k, const G&... middle) {
  const int n = topPlaces(k);
  Game gm = game(name);
  gm.decks(k.decks).ranks(k.ranks).unread(1, 2, 0, 0).playBack(k.playBack);
  gm.add(klonFoundations(k));
  (gm.add(middle), ...);
  Group waste = wasteAt(n - 2, n);
  if (k.wasteFills) waste.autoFill(1);
  if (k.waste1) {
    int total = k.decks * 4 * bitCount(k.ranks) - (k.aces ? k.founds : 0) - 1;
    ((total -= middle.g.dealCards), ...);
    gm.add(stockToWaste(k.each, k.redeals, n - 1, n).deal(total));
    gm.add(waste.dealRest());
  } else {
    gm.add(stockToWaste(k.each, k.redeals, n - 1, n));
    gm.add(waste);
  }
  return gm.record();
}

// The short way in for a game that its shape describes completely: the shape is used twice, for
// the top row and for the columns, which are the only middle group.
constexpr BGAMETYPE klondikeLike(const char* name, const Klon& k) {
  return klondikeWith(name, k, klonColumns(k));
}

// 8 x 8: two decks, eight columns of eight face up, any card into a space,
// unlimited passes.
inline constexpr BGAMETYPE eightByEight = klondikeLike("8 x 8", {.decks = 2,
                                                                 .founds = 8,
                                                                 .piles = 8,
                                                                 .cards = 64,
                                                                 .mode = DEAL_EVEN,
                                                                 .hide = HIDE_NONE,
                                                                 .build = anySpaces,
                                                                 .waste1 = true,
                                                                 .playBack = true});

// Ali Baba: the Aces out first, ten columns of four face up built down in
// suit, unlimited passes.
inline constexpr BGAMETYPE aliBaba = klondikeLike("Ali Baba", {.piles = 10,
                                                               .cards = 40,
                                                               .mode = DEAL_EVEN,
                                                               .hide = HIDE_NONE,
                                                               .build = inSuitAnySpaces,
                                                               .waste1 = true,
                                                               .aces = true});

// Athena: Klondike on seven columns of four, dealt face down and face up in
// turn.
inline constexpr BGAMETYPE athena = klondikeLike(
    "Athena", {.cards = 28, .mode = DEAL_EVEN, .hide = HIDE_ODD_PLACES, .waste1 = true});

// Aunt Mary: six columns of six, pile n with n-1 face down, one pass.
constexpr Group auntMaryPile(int j) {
  // j is both the place of the pile and the number of cards it hides, so pile 0 is fully open and
  // pile 5 shows only its last card. It must stay from 0 to 5, as there are 6 places and 6 cards.
  // The hiding is set for a group as a whole, so each pile needs a group of its own.
  return columns(1, 6, DEAL_EVEN, hideFirst(j), kingSpaces, secondRow(6, 250), j, 6);
}
// The shape's cards, mode and hide play no part here, since klonColumns is not called. piles = 6
// is still needed: with the default of 7 the top row would have seven places and no longer match
// the six columns. The stock gets 52 - 1 - 36 = 15 cards.
inline constexpr BGAMETYPE auntMary = klondikeWith(
    "Aunt Mary", {.piles = 6, .redeals = 0, .waste1 = true}, auntMaryPile(0), auntMaryPile(1),
    auntMaryPile(2), auntMaryPile(3), auntMaryPile(4), auntMaryPile(5));

// A place for up to three Kings, one at a time.
constexpr Group kingsRest(int a, int n) {
  // The rank flag lets a King open the empty place, Seq::sameRank lets further Kings lie on it,
  // and fullSize(3) stops a fourth, although two decks hold eight. The caller gives the place a
  // and the number of places n, which must match the rest of its row.
  return placed(reserves(1), a, 1, n, 0)
      .rule(Rank::K | Seq::sameRank | Move::single)
      .outRule(Move::single)
      .fullSize(3);
}

// Batsford: Double Klondike on ten columns, one pass, and a place for up to
// three Kings.
constexpr Klon batsfordShape(int each, int32_t redeals, bool waste1) {
  // 55 cards are 1 to 10 over ten columns. places is 11 because the row holds 8 foundations, the
  // Kings, the waste and the stock; left at 0, topPlaces would give 10 and the waste would be
  // given place 8, the one meant for the Kings.
  return {.decks = 2,
          .founds = 8,
          .piles = 10,
          .cards = 55,
          .each = each,
          .redeals = redeals,
          .waste1 = waste1,
          .places = 11};
}
// The shape is built twice, once for the row and stock and once for the columns, and both calls
// must get the same arguments. The Kings take place 8 of 11, the first one after foundations 0 to
// 7.
constexpr BGAMETYPE batsfordLike(const char* name, int each, int32_t redeals, bool waste1) {
  return klondikeWith(name, batsfordShape(each, redeals, waste1),
                      klonColumns(batsfordShape(each, redeals, waste1)), kingsRest(8, 11));
}
// One pass with an opening waste card: 104 - 1 - 55 leaves 48 for the stock.
inline constexpr BGAMETYPE batsford = batsfordLike("Batsford", 1, 0, true);
// Only the redeal count differs from Batsford, so the deal is the same and the stock can be gone
// through twice.
inline constexpr BGAMETYPE batsfordAgain = batsfordLike("Batsford Again", 1, 1, true);
// Batsford II: Batsford turning three cards, with two redeals.
inline constexpr BGAMETYPE batsfordII = batsfordLike("Batsford II", 3, 2, false);

// Seven single cards face up in the row above the columns, nothing built on
// them; `out` says where they may go.
constexpr Group devils(int y, int n, Rule out = Move::single) {
  // The caller gives the position because it must fit its own layout: y is the row that rowsAbove
  // = 2 keeps free, and n the number of places across, of which the devils take the first seven.
  // Seven cards are dealt, and takesNothing keeps an emptied place empty.
  return placed(reserves(7), 0, 7, n, y).deal(7).rule(takesNothing).outRule(out);
}

// Bedeviled: Seven Devils softened: the devils go to the columns too, any
// card into a space, one redeal.
inline constexpr Klon bedeviledShape = {
    .decks = 2, .founds = 8, .build = oneAtATime | Rank::any, .redeals = 1, .rowsAbove = 2};
// The 10 in secondRow and devils is topPlaces of the shape, 8 + 2, written out as a number, so it
// must follow if founds or piles change. Columns and devils deal 28 + 7 cards, which leaves 69 of
// 104 for the stock.
inline constexpr BGAMETYPE bedeviled = klondikeWith(
    "Bedeviled", bedeviledShape, klonColumns(bedeviledShape), devils(secondRow(10, 250), 10));

// Big Forty: ten columns of four face up built down in suit, unlimited
// passes.
inline constexpr BGAMETYPE bigForty = klondikeLike("Big Forty", {.piles = 10,
                                                                 .cards = 40,
                                                                 .mode = DEAL_EVEN,
                                                                 .hide = HIDE_NONE,
                                                                 .build = inSuitAnySpaces,
                                                                 .waste1 = true});

// Big Harp: two decks, ten columns of 10 down to 1, any card into a space,
// one pass.
inline constexpr BGAMETYPE bigHarp = klondikeLike("Big Harp", {.decks = 2,
                                                               .founds = 8,
                                                               .piles = 10,
                                                               .cards = 55,
                                                               .mode = DEAL_STAIRCASE_FALLING,
                                                               .build = anySpaces,
                                                               .redeals = 0,
                                                               .waste1 = true,
                                                               .playBack = true});

// Blind Alleys: the Aces out first, six columns of three, one redeal.
inline constexpr BGAMETYPE blindAlleys = klondikeLike("Blind Alleys", {.piles = 6,
                                                                       .cards = 18,
                                                                       .mode = DEAL_EVEN,
                                                                       .build = anySpaces,
                                                                       .redeals = 1,
                                                                       .waste1 = true,
                                                                       .aces = true,
                                                                       .playBack = true});

// California: Gold Rush with any card into a space.
inline constexpr BGAMETYPE california =
    klondikeLike("California", {.build = anySpaces, .each = 3, .redeals = 2});

// Cassim: the Aces out first, seven columns of four face up built down in
// suit, unlimited passes.
inline constexpr BGAMETYPE cassim = klondikeLike("Cassim", {.cards = 28,
                                                            .mode = DEAL_EVEN,
                                                            .hide = HIDE_NONE,
                                                            .build = inSuitAnySpaces,
                                                            .waste1 = true,
                                                            .aces = true});

// Chinaman: Klondike built down in any other suit, three cards a turn, one
// redeal.
inline constexpr BGAMETYPE chinaman = klondikeLike(
    "Chinaman", {.build = Rank::K | Suit::different | Seq::descending | Move::sequences,
                 .each = 3,
                 .redeals = 1});

// Dawson: Klondike with any card into a space and two redeals.
inline constexpr BGAMETYPE dawson = klondikeLike("Dawson", {.build = anySpaces, .redeals = 2});

// Diavolo: nine columns of 9 down to 1; four foundations built up by colour
// from the Ace, four that take whole King-to-Ace runs in alternating colours.
inline constexpr Klon diavoloShape = {
    .decks = 2,
    .piles = 9,
    .cards = 45,
    .mode = DEAL_STAIRCASE_FALLING,
    .redeals = 0,
    .places = 10,
    .found = Rank::A | Suit::sameColor | Seq::ascending | Move::single};
// The second foundations take places 4 to 7 of 10, between the shape's own four and the waste at
// 8. They accept only a whole run of thirteen, which has to be put together in the columns first.
// The 10 repeats the shape's places and must change with it. 104 - 45 leaves 59 cards for the
// stock.
inline constexpr BGAMETYPE diavolo =
    klondikeWith("Diavolo", diavoloShape, klonColumns(diavoloShape),
                 placed(foundations(4), 4, 4, 10, 0)
                     .rule(Rank::K | Suit::alternating | Seq::descending | Move::all13)
                     .outRule(noReturn));

// Double Kingsley: Kingsley with two decks in nine columns.
inline constexpr BGAMETYPE doubleKingsley =
    klondikeLike("Double Kingsley", {.decks = 2,
                                     .founds = 8,
                                     .piles = 9,
                                     .cards = 45,
                                     .build = upAlternatingAceSpaces,
                                     .redeals = 0,
                                     .found = kingDownInSuit});

// Double Klondike: two decks in nine columns, unlimited passes.
inline constexpr Klon doubleKlondikeShape = {.decks = 2, .founds = 8, .piles = 9, .cards = 45};
// Nine columns are fewer than 8 + 2, so the row still has 10 places. 45 cards go to the columns
// and 59 to the stock.
inline constexpr BGAMETYPE doubleKlondike = klondikeLike("Double Klondike", doubleKlondikeShape);
// Repeats the numbers of doubleKlondikeShape rather than using it, so a change to that deal does
// not reach this game by itself.
inline constexpr BGAMETYPE doubleKlondike3 = klondikeLike(
    "Double Klondike 3", {.decks = 2, .founds = 8, .piles = 9, .cards = 45, .each = 3});

// Gargantua: Double Klondike with one redeal.
inline constexpr BGAMETYPE gargantua =
    klondikeLike("Gargantua", {.decks = 2, .founds = 8, .piles = 9, .cards = 45, .redeals = 1});

// Gold Rush: Klondike three cards a turn with two redeals.
inline constexpr BGAMETYPE goldRush = klondikeLike("Gold Rush", {.each = 3, .redeals = 2});

// Harp: Double Klondike with three redeals.
inline constexpr BGAMETYPE harp =
    klondikeLike("Harp", {.decks = 2, .founds = 8, .piles = 9, .cards = 45, .redeals = 3});

// Impatience: Klondike with one pass and any card into a space.
inline constexpr BGAMETYPE impatience =
    klondikeLike("Impatience", {.build = anySpaces, .redeals = 0});

// Inquisitor: two decks, ten columns of 1 to 10 face up built down in suit,
// three cards a turn, two redeals.
inline constexpr BGAMETYPE inquisitor = klondikeLike("Inquisitor", {.decks = 2,
                                                                    .founds = 8,
                                                                    .piles = 10,
                                                                    .cards = 55,
                                                                    .hide = HIDE_NONE,
                                                                    .build = inSuitAnySpaces,
                                                                    .each = 3,
                                                                    .redeals = 2});

// Kimberly: Gold Rush with any card into a space.
inline constexpr BGAMETYPE kimberly =
    klondikeLike("Kimberly", {.build = anySpaces, .each = 3, .redeals = 2});

// Kingsley: Klondike turned over: foundations from the King down, columns
// built up, only Aces into spaces, one pass.
inline constexpr BGAMETYPE kingsley = klondikeLike(
    "Kingsley", {.build = upAlternatingAceSpaces, .redeals = 0, .found = kingDownInSuit});

// Klider: the Klondike deal built down regardless of suit, runs of one suit
// moving, any card into a space, two redeals.
inline constexpr BGAMETYPE klider = klondikeLike(
    "Klider", {.build = anySuitAnySpaces, .out = Suit::same | Move::sequences, .redeals = 2});

// Klondike 3: Klondike turning three cards at a time.
inline constexpr BGAMETYPE klondike3 = klondikeLike("Klondike 3", {.each = 3});

// Klondike Freecell: Klondike with four free cells and one redeal; runs move
// as far as the cells allow.
inline constexpr Klon klondikeFreecellShape = {
    .build = Rank::K | Suit::alternating | Seq::descending | Move::single,
    .redeals = 1,
    .places = 8,
    .rowsAbove = 2};
// The cells take places 0 to 3 of the second row, which rowsAbove = 2 keeps free, and the 8
// repeats the shape's places. Seq::no allows nothing to be laid on a card, so a cell holds one.
// The columns have Move::single, which is what makes empty cells matter when a run is to move.
inline constexpr BGAMETYPE klondikeFreecell =
    klondikeWith("Klondike Freecell", klondikeFreecellShape, klonColumns(klondikeFreecellShape),
                 placed(cells(4), 0, 4, 8, secondRow(8, 250))
                     .rule(Seq::no | Move::single)
                     .outRule(Move::single));

// Lady Jane: two decks, ten columns of 1 to 10 face up built down
// regardless of suit, runs of one suit moving, three a turn, one redeal.
inline constexpr BGAMETYPE ladyJane =
    klondikeLike("Lady Jane", {.decks = 2,
                               .founds = 8,
                               .piles = 10,
                               .cards = 55,
                               .hide = HIDE_NONE,
                               .build = anySuitAnySpaces,
                               .out = Suit::same | Move::sequences,
                               .each = 3,
                               .redeals = 1});

// Lanes: the Aces out first, six columns of three face up, one card at a
// time, one redeal; nothing comes back from the foundations.
inline constexpr BGAMETYPE lanes = klondikeLike("Lanes", {.piles = 6,
                                                          .cards = 18,
                                                          .mode = DEAL_EVEN,
                                                          .hide = HIDE_NONE,
                                                          .build = oneAtATime,
                                                          .redeals = 1,
                                                          .aces = true,
                                                          .foundOut = noReturn});

// Legion: eight columns of 1, 3, 5, 7, 7, 5, 3, 1, face down and face up in
// turn, one pass.
inline constexpr Klon legionShape = {.piles = 8, .redeals = 0};
// Two groups are needed because the first four columns rise by two and the last four fall by two:
// 1 + 3 + 5 + 7 = 16 and the same mirrored. Both count their places out of 8, the first from 0 and
// the second from 4. The 32 cards dealt leave 20 for the stock.
inline constexpr BGAMETYPE legion =
    klondikeWith("Legion", legionShape,
                 columns(4, 16, DEAL_STAIRCASE_RISING_2, HIDE_EVEN_PLACES, kingSpaces,
                         columnsY(legionShape), 0, 8),
                 columns(4, 16, DEAL_STAIRCASE_FALLING_2, HIDE_EVEN_PLACES, kingSpaces,
                         columnsY(legionShape), 4, 8));

// Montreal: eight columns of 1 to 8, any card into a space, three a turn,
// two redeals.
inline constexpr BGAMETYPE montreal = klondikeLike(
    "Montreal", {.piles = 8, .cards = 36, .build = anySpaces, .each = 3, .redeals = 2});

// Ordered Suits: Klondike built down in suit.
inline constexpr BGAMETYPE orderedSuits = klondikeLike(
    "Ordered Suits", {.build = Rank::K | Suit::same | Seq::descending | Move::sequences});

// Pantagruel: Double Klondike with one pass and any card into a space.
inline constexpr BGAMETYPE pantagruel = klondikeLike(
    "Pantagruel",
    {.decks = 2, .founds = 8, .piles = 9, .cards = 45, .build = anySpaces, .redeals = 0});

// Pas Seul: six single cards, any card into a space, one pass.
inline constexpr BGAMETYPE pasSeul = klondikeLike("Pas Seul", {.piles = 6,
                                                               .cards = 6,
                                                               .mode = DEAL_EVEN,
                                                               .hide = HIDE_NONE,
                                                               .build = anySpaces,
                                                               .redeals = 0,
                                                               .playBack = true});

// Reverse Klondike: Klondike with every direction turned round, unlimited
// passes.
inline constexpr BGAMETYPE reverseKlondike =
    klondikeLike("Reverse Klondike", {.build = upAlternatingAceSpaces, .found = kingDownInSuit});

// Seven Steps: Klondike with any card into a space and one redeal.
inline constexpr BGAMETYPE sevenSteps =
    klondikeLike("Seven Steps", {.build = anySpaces, .redeals = 1});

// Short Solitaire: Klondike on five columns with the 32 cards without 2s to
// 6s (the 7 follows the Ace), unlimited passes.
inline constexpr BGAMETYPE shortSolitaire =
    klondikeLike("Short Solitaire",
                 {.piles = 5, .cards = 15, .places = 6, .found = upInSuitFromAce, .ranks = 0x1FC1});

// Step By Step: Klondike in which cards move one at a time (runs as far as
// spaces allow), any card into a space, one redeal.
inline constexpr BGAMETYPE stepByStep =
    klondikeLike("Step By Step", {.build = oneAtATime, .redeals = 1});

// Steps: two decks in seven columns, any card into a space, one redeal.
inline constexpr BGAMETYPE steps = klondikeLike(
    "Steps", {.decks = 2, .founds = 8, .build = anySpaces, .redeals = 1, .waste1 = true});

// Thieves Of Egypt: two decks in ten columns of 1, 3 ... 9, 10, 8 ... 2 face
// up, one redeal.
inline constexpr Klon thievesShape = {
    .decks = 2, .founds = 8, .piles = 10, .redeals = 1, .waste1 = true};
// The rising half deals 1 + 3 + 5 + 7 + 9 = 25 cards and the falling half 10 + 8 + 6 + 4 + 2 = 30,
// which is why the counts of the two groups differ. With the opening waste card the stock gets 104
// - 1 - 25 - 30 = 48.
inline constexpr BGAMETYPE thievesOfEgypt = klondikeWith(
    "Thieves Of Egypt", thievesShape,
    columns(5, 25, DEAL_STAIRCASE_RISING_2, HIDE_NONE, kingSpaces, columnsY(thievesShape), 0, 10),
    columns(5, 30, DEAL_STAIRCASE_FALLING_2, HIDE_NONE, kingSpaces, columnsY(thievesShape), 5, 10));

// Thirty-Six: six columns of six face up built down regardless of suit; the
// first Aces go up to the foundations as the game starts; one pass.
inline constexpr Klon thirtySixShape = {.piles = 6,
                                        .cards = 36,
                                        .mode = DEAL_EVEN,
                                        .hide = HIDE_NONE,
                                        .build = anySuitAnySpaces,
                                        .redeals = 0,
                                        .pullAces = true};
// 36 cards lie open in the columns and 16 in the stock. No Ace is held back from the deal, so the
// foundations can fetch at the start only what lies within reach.
inline constexpr BGAMETYPE thirtySix =
    klondikeWith("Thirty-Six", thirtySixShape, klonColumns(thirtySixShape));

// Thumb and Pouch: Klondike built down in any other suit, any card into a
// space, one pass.
inline constexpr BGAMETYPE thumbAndPouch =
    klondikeLike("Thumb and Pouch",
                 {.build = Suit::different | Seq::descending | Move::sequences, .redeals = 0});

// Titanic: three decks in thirteen columns, twelve foundations in two rows,
// two redeals.
inline constexpr Klon titanicShape = {.decks = 3,
                                      .founds = 12,
                                      .piles = 13,
                                      .cards = 91,
                                      .redeals = 2,
                                      .places = 13,
                                      .rowsAbove = 2,
                                      .foundRows = 2};
// The columns are written out with the same 13 and 91 the shape holds, so both have to be changed
// together. 1 + 2 + ... + 13 = 91, which leaves 156 - 91 = 65 for the stock. rowsAbove = 2 puts
// them below the second row of foundations.
inline constexpr BGAMETYPE titanic =
    klondikeWith("Titanic", titanicShape,
                 columns(13, 91, DEAL_STAIRCASE_RISING, hideAllButTop(1), kingSpaces,
                         columnsY(titanicShape, 250)));

// Two Ways: Klondike built up or down in alternating colours, any card into
// a space.
inline constexpr Rule twoWaysRule = Suit::alternating | Seq::upOrDown | Move::sequences;
// Seq::upOrDown works from either side: a red 8 takes a black 9 or a black 7. The rule has a name
// because the three-card game below uses it too.
inline constexpr BGAMETYPE twoWays = klondikeLike("Two Ways", {.build = twoWaysRule});
// Shares twoWaysRule, so a change to the building rule reaches both games; only the cards per
// touch differ.
inline constexpr BGAMETYPE twoWays3 = klondikeLike("Two Ways 3", {.build = twoWaysRule, .each = 3});

// Westcliff: ten columns of three, the top card face up, any card into a
// space, one pass, nothing back from the foundations.
inline constexpr BGAMETYPE westcliff = klondikeLike("Westcliff", {.piles = 10,
                                                                  .cards = 30,
                                                                  .mode = DEAL_EVEN,
                                                                  .build = anySpaces,
                                                                  .redeals = 0,
                                                                  .waste1 = true,
                                                                  .foundOut = noReturn});

// Whitehead: Klondike dealt face up, built down in the same colour, runs of
// one suit moving, any card into a space, one pass.
inline constexpr BGAMETYPE whitehead =
    klondikeLike("Whitehead", {.hide = HIDE_NONE,
                               .build = Suit::sameColor | Seq::descending | Move::sequences,
                               .out = Suit::same | Move::sequences,
                               .redeals = 0});

// Seven Devils: two decks in the Klondike deal built one card at a time; seven
// devils that go only to the foundations; one pass.
inline constexpr Klon sevenDevilsShape = {
    .decks = 2, .founds = 8, .build = oneAtATime, .redeals = 0, .rowsAbove = 2};
// The out rule passed here replaces the default of devils(), so a devil cannot be parked on a
// column, which is what sets this game apart from Bedeviled. Both use the first 7 of 10 places in
// the second row.
inline constexpr BGAMETYPE sevenDevils =
    klondikeWith("Seven Devils", sevenDevilsShape, klonColumns(sevenDevilsShape),
                 devils(secondRow(10, 250), 10, Only::foundation | Move::single));

// Q.C.: two decks, six columns of four face up built down in suit one card at
// a time; the waste fills every space at once; one redeal; nothing comes back
// from the foundations.
inline constexpr BGAMETYPE qc =
    klondikeLike("Q.C.", {.decks = 2,
                          .founds = 8,
                          .piles = 6,
                          .cards = 24,
                          .mode = DEAL_EVEN,
                          .hide = HIDE_NONE,
                          .build = Suit::same | Seq::descending | Move::single,
                          .redeals = 1,
                          .foundOut = noReturn,
                          .wasteFills = true});

// Whitehorse: seven single cards; the waste fills every space at once, and
// once waste and stock are out only a King goes into one; three a turn,
// unlimited passes.
inline constexpr BGAMETYPE whitehorse =
    klondikeLike("Whitehorse",
                 {.cards = 7, .mode = DEAL_EVEN, .hide = HIDE_NONE, .each = 3, .wasteFills = true});

// Usk: ten columns of 1 to 8, 8 and 8 face up, no stock to turn; one redeal
// gathers the columns and deals them again in the same shape.
inline constexpr BGAMETYPE usk =
    game("Usk")
        .unread(1, 2, 0, 0)
        .groups(
            suitFoundations(4, 0, 10),
            columns(7, 28, DEAL_STAIRCASE_RISING, HIDE_NONE, kingSpaces, secondRow(10, 250), 0, 10),
            columns(3, 24, DEAL_EVEN, HIDE_NONE, kingSpaces, secondRow(10, 250), 7, 10),
            placed(stockPile(), 9, 1, 10, 0)
                .deal(0)
                .rule(takesNothing)
                .outRule(Only::tableau | Move::single)
                .hidden(HIDE_ALL)
                .stock(STOCK_REFILL)
                .redeals(1)
                .hiddenTop(TOP_STAYS_DOWN))
        .record();

// Games with single reserve cards face up above the columns, each free to
// play, nothing built on them, and no stock.
struct Albert {
  int decks = 1;
  int founds = 4;
  int piles = 9;
  int cards = 45;
  int32_t mode = DEAL_STAIRCASE_RISING;
  int32_t hide = HIDE_NONE;
  Rule build = oneAtATime;
  int reserves = 7;
  int reserveRows = 1;
  Rule reserveRule = takesNothing;
  bool aces = false;
  int places = 0;         // 0: the widest row
  bool playBack = false;  // cards may come back from the foundations
};

// Number of places across the board: the largest of columns, foundations and reserves in one row.
// Arizona has 6 columns and 4 foundations but 16 reserves in 2 rows, so 8. Gloucestershire has 52
// reserves in 4 rows, so 13.
constexpr int albertPlaces(const Albert& a) {
  int n = a.piles > a.founds ? a.piles : a.founds;
  // Rounds up, so that a short last row still gets its places: 13 reserves in 2 rows give (13 + 1)
  // / 2 = 7, one row of 7 and one of 6.
  int perRow = (a.reserves + a.reserveRows - 1) / a.reserveRows;
  // A number set by the game wins over all three counts.
  if (a.places) return a.places;
  return n > perRow ? n : perRow;
}
// Height of the board in the same units as the rows. The usual 250 is kept as long as the rows
// fit; more reserve rows can ask for a higher board. Reserves and columns both take their
// positions from this value, so they move together.
constexpr float albertHeight(const Albert& a) {
  float cardH = 112 * builderScale(albertPlaces(a));
  // Counts the foundation row, the reserve rows and one row for the tops of the columns, each a
  // card high with 3 units between. Two reserve rows make it 4 rows.
  float need = (cardH + 3) * static_cast<float>(a.reserveRows + 2);
  // Above 240 the need is cut down to a multiple of ten and 20 is added, which leaves more than 10
  // and at most 20 units to spare: 255 becomes 250 + 20 = 270. At 240 or less the height is 250,
  // so the smallest raised height is 260.
  return need > 240 ? static_cast<float>(static_cast<int>(need / 10) * 10 + 20) : 250;
}
// The reserves begin in the row below the foundations. One card goes to each pile, and cards leave
// one at a time under the same rule in every game of this shape; only what a place accepts can be
// changed.
constexpr Group albertReserves(const Albert& a) {
  const int n = albertPlaces(a);
  const float h = albertHeight(a);
  // The same rounding up as in albertPlaces. The two must agree, or a row could hold more piles
  // than the board has places for.
  const int perRow = (a.reserves + a.reserveRows - 1) / a.reserveRows;
  Group r = placed(reserves(a.reserves), 0, perRow, n, rowAt(1, n, h))
                .deal(a.reserves)
                .rule(a.reserveRule)
                .outRule(Move::single);
  // The group was laid out as one row, so further rows need a vertical span from the first reserve
  // row to the last. With 4 rows that is row 4 less row 1, three steps. The horizontal span stays
  // as it was.
  if (a.reserveRows > 1)
    r.rows(a.reserveRows).span(r.g.xSpan, rowAt(a.reserveRows, n, h) - rowAt(1, n, h));
  return r;
}
// Skips the foundation row and all reserve rows: with two reserve rows the columns start at row 3,
// counted from 0. Games that build their own columns must use this too, or the columns would lie
// over the reserves.
constexpr int albertColumnsY(const Albert& a) {
  return rowAt(a.reserveRows + 1, albertPlaces(a), albertHeight(a));
}

template <typename... G>
constexpr BGAMETYPE albertWith(const char* name, const Albert& a, const G&... columnGroups) {
  const int n = albertPlaces(a);
  Group f =
      placed(foundations(a.founds), 0, a.founds, n, 0).rule(upInSuitFromAce).outRule(Move::single);
  if (a.aces) f.deal(a.founds);
  return game(name)
      .decks(a.decks)
      .playBack(a.playBack)
      .unread(0, 2, 0, 0)
      .groups(f, columnGroups..., albertReserves(a))
      .record();
}
constexpr BGAMETYPE albertLike(const char* name, const Albert& a) {
  return albertWith(
      name, a, columns(a.piles, a.cards, a.mode, a.hide, a.build, albertColumnsY(a), 0, a.piles));
}

// Building by rank alone with Move::single. It separates Bouquet, Brigade and Herb Garden from
// Arizona, where the same runs move freely.
inline constexpr Rule anySuitOneAtATime = Seq::descending | Move::single;

// Arizona: six columns of six built down regardless of suit, runs moving,
// sixteen reserve cards.
inline constexpr BGAMETYPE arizona = albertLike("Arizona", {.piles = 6,
                                                            .cards = 36,
                                                            .mode = DEAL_EVEN,
                                                            .build = anySuitAnySpaces,
                                                            .reserves = 16,
                                                            .reserveRows = 2});

// Bouquet: Arizona moving one card at a time.
inline constexpr BGAMETYPE bouquet = albertLike("Bouquet", {.piles = 6,
                                                            .cards = 36,
                                                            .mode = DEAL_EVEN,
                                                            .build = anySuitOneAtATime,
                                                            .reserves = 16,
                                                            .reserveRows = 2});

// Brigade: the Aces out first, seven columns of five built down regardless
// of suit one card at a time, thirteen reserve cards.
inline constexpr BGAMETYPE brigade = albertLike("Brigade", {.piles = 7,
                                                            .cards = 35,
                                                            .mode = DEAL_EVEN,
                                                            .build = anySuitOneAtATime,
                                                            .reserves = 13,
                                                            .reserveRows = 2,
                                                            .aces = true});

// Can-Can: thirteen columns, ten of four and three of three, runs moving,
// Kings into spaces, three reserve cards.
inline constexpr BGAMETYPE canCan = albertLike(
    "Can-Can", {.piles = 13, .cards = 49, .mode = DEAL_EVEN, .build = kingSpaces, .reserves = 3});

// George V: eight columns of 1 to 8 face up, one card at a time, sixteen
// reserve cards.
inline constexpr BGAMETYPE georgeV =
    albertLike("George V", {.piles = 8, .cards = 36, .reserves = 16, .reserveRows = 2});

// Gloucestershire: two decks; eight columns of 3 to 10 face up, one card at
// a time; the other 52 cards as reserve cards in four rows.
inline constexpr BGAMETYPE gloucestershire = albertLike(
    "Gloucestershire",
    {.decks = 2, .founds = 8, .piles = 8, .cards = 52, .reserves = 52, .reserveRows = 4});

// Herb Garden: seven columns of six built down regardless of suit one card
// at a time, ten reserve cards.
inline constexpr BGAMETYPE herbGarden = albertLike(
    "Herb Garden",
    {.piles = 7, .cards = 42, .mode = DEAL_EVEN, .build = anySuitOneAtATime, .reserves = 10});

// King Albert: nine columns of 1 to 9 face up, one card at a time, seven
// reserve cards.
inline constexpr BGAMETYPE kingAlbert = albertLike("King Albert", {});

// Nevada: Arizona built down in alternating colours.
inline constexpr BGAMETYPE nevada = albertLike("Nevada", {.piles = 6,
                                                          .cards = 36,
                                                          .mode = DEAL_EVEN,
                                                          .build = anySpaces,
                                                          .reserves = 16,
                                                          .reserveRows = 2});

// Northwest Territory: eight columns of 1 to 8, the top card face up, runs
// moving, Kings into spaces, sixteen reserve cards.
inline constexpr BGAMETYPE northwestTerritory =
    albertLike("Northwest Territory", {.piles = 8,
                                       .cards = 36,
                                       .hide = hideAllButTop(1),
                                       .build = kingSpaces,
                                       .reserves = 16,
                                       .reserveRows = 2});

// Prince De Galles: eight columns of 1 to 8 face up, runs moving, any card
// into a space, sixteen reserve cards.
inline constexpr BGAMETYPE princeDeGalles =
    albertLike("Prince De Galles",
               {.piles = 8, .cards = 36, .build = anySpaces, .reserves = 16, .reserveRows = 2});

// Queen Alberta: King Albert whose emptied reserve places take one card
// each, as free cells.
inline constexpr BGAMETYPE queenAlberta =
    albertLike("Queen Alberta", {.reserveRule = Seq::no | Move::single});

// Queen Victoria: King Albert with runs moving.
inline constexpr BGAMETYPE queenVictoria = albertLike("Queen Victoria", {.build = anySpaces});

// Raglan: the Aces out first, nine columns of 1 to 7, 7 and 7 face up, one
// card at a time, six reserve cards.
inline constexpr Albert raglanShape = {.piles = 9, .reserves = 6, .aces = true, .playBack = true};
// Seven columns rise from 1 to 7 and two more hold 7 each, so two groups are needed: 28 + 14
// cards, with 4 Aces and 6 reserves making 52. Both groups count their places out of 9, the second
// from place 7, and take their y from the same shape.
inline constexpr BGAMETYPE raglan = albertWith(
    "Raglan", raglanShape,
    columns(7, 28, DEAL_STAIRCASE_RISING, HIDE_NONE, oneAtATime, albertColumnsY(raglanShape), 0, 9),
    columns(2, 14, DEAL_EVEN, HIDE_NONE, oneAtATime, albertColumnsY(raglanShape), 7, 9));

// Simbad: the Aces out first, every other card face up in eight columns of
// six built down regardless of suit, runs of one suit moving.
inline constexpr BGAMETYPE simbad =
    game("Simbad")
        .unread(0, 2, 0, 0)
        .groups(suitFoundations(4, 0, 8).deal(4),
                columns(8, 48, DEAL_EVEN, HIDE_NONE, anySuitAnySpaces, secondRow(8, 250))
                    .outRule(Suit::same | Move::sequences))
        .record();

// Reserves fed by the stock, one card to each at a touch, in a row between
// the foundations (with the stock) and the columns.
struct Fed {
  // The defaults give four columns of one card and four reserves in a single deck; Presidium is
  // that shape with the Aces dealt. The stock takes whatever the counts below leave over.
  int decks = 1;
  // Stand at the left end of the top row, with the stock at its right end, so the row needs one
  // place more than this.
  int founds = 4;
  // Agnes Bernauer and Triple Agnes replace it by fromTheBase, which starts at the rank of a dealt
  // card and not at the Ace.
  Rule found = upInSuitFromAce;
  // Lets the top card come back by default; the two Agnes games use noReturn.
  Rule foundOut = Move::single;
  // A count, not a switch: 1 deals a single base card, 4 or 8 one card to each foundation, and 0
  // leaves them empty.
  int foundDeal = 0;
  // The columns share the full width among themselves, whatever the number of places in the rows
  // above.
  int piles = 4;
  // Has to suit mode and piles, as 28 does for a staircase of seven columns or 4 for a single card
  // on each of four.
  int cards = 4;
  // Even by default; the two Agnes games deal a rising staircase.
  int32_t mode = DEAL_EVEN;
  // Open columns are kept by all the games of this shape here, so no card has to be turned up
  // later.
  int32_t hide = HIDE_NONE;
  // Runs in suit, with any card into a space; Presidium and Senate keep it.
  Rule build = inSuitAnySpaces;
  // Used three times: for the number of piles, for the cards dealt to them at the start, and for
  // the cards the stock deals at a touch.
  int reserves = 4;
  // One pass by default, which no game of this shape here changes.
  int32_t redeals = 0;
  // 0 lets fedPlaces work it out. Presidium's 5 and Senate's 9 are the values it would find by
  // itself: 4 + 1 and 8 + 1.
  int places = 0;
};
// The widest of columns, reserves, and foundations with the stock beside them. Agnes Bernauer: 7
// columns against 4 + 1, and 7 reserves, so 7. Triple Agnes: 12 + 1, 13 columns and 13 reserves
// all give 13.
constexpr int fedPlaces(const Fed& f) {
  if (f.places) return f.places;
  // The + 1 is the stock's place. There is no waste in these games, so one place is enough where
  // topPlaces adds two.
  int n = f.piles > f.founds + 1 ? f.piles : f.founds + 1;
  return n > f.reserves ? n : f.reserves;
}
// Builds the whole game from the shape. The stock's cards go to the reserves and not to a waste,
// so its out rule admits only reserves and its cards per touch equal their number; reserves take
// nothing from the player.
constexpr BGAMETYPE fedLike(const char* name, const Fed& f) {
  // The one width that foundations, reserves, stock and row heights are worked out from. The stock
  // stands at n - 1, the last place.
  const int n = fedPlaces(f);
  // Foundations, columns and reserves name fixed counts and the stock, added last, takes the rest.
  // Agnes Bernauer deals 1 + 28 + 7 = 36 and leaves 16. Reserves lie in row 1 and columns in row
  // 2, although the columns are listed first.
  return game(name)
      .decks(f.decks)
      .unread(1, 2, 0, 0)
      .groups(placed(foundations(f.founds), 0, f.founds, n, 0)
                  .rule(f.found)
                  .outRule(f.foundOut)
                  .deal(f.foundDeal),
              columns(f.piles, f.cards, f.mode, f.hide, f.build, rowAt(2, n, 250), 0, f.piles),
              placed(reserves(f.reserves), 0, f.reserves, n, rowAt(1, n, 250))
                  .deal(f.reserves)
                  .rule(takesNothing)
                  .outRule(Move::single),
              placed(stockPile(), n - 1, 1, n, 0)
                  .dealRest()
                  .rule(takesNothing)
                  .outRule(Only::reserve | Move::single)
                  .hidden(HIDE_ALL)
                  .stock(stockDeals(f.reserves))
                  .redeals(f.redeals)
                  .hiddenTop(TOP_STAYS_DOWN))
      .record();
}

// Foundations whose first card, dealt at the start, sets the base rank of
// all; they build up in suit and turn the corner.
inline constexpr Rule fromTheBase =
    Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single;
// Columns built down in alternating colours round the corner, whose spaces
// take only the rank below the base (or a run it heads).
inline constexpr Rule agnesColumns =
    Rank::randomBaseMinus1 | Suit::alternating | Seq::descending | Seq::wrap | Move::sequences;

// Agnes Bernauer: the Klondike deal face up, built down in alternating
// colours round the corner; a base card on the foundations; seven reserve
// cards that the stock feeds one each.
inline constexpr BGAMETYPE agnesBernauer = fedLike("Agnes Bernauer", {.found = fromTheBase,
                                                                      .foundOut = noReturn,
                                                                      .foundDeal = 1,
                                                                      .piles = 7,
                                                                      .cards = 28,
                                                                      .mode = DEAL_STAIRCASE_RISING,
                                                                      .build = agnesColumns,
                                                                      .reserves = 7});

// Triple Agnes: Agnes Bernauer with three decks, thirteen columns and
// thirteen reserve cards.
inline constexpr BGAMETYPE tripleAgnes = fedLike("Triple Agnes", {.decks = 3,
                                                                  .founds = 12,
                                                                  .found = fromTheBase,
                                                                  .foundOut = noReturn,
                                                                  .foundDeal = 1,
                                                                  .piles = 13,
                                                                  .cards = 91,
                                                                  .mode = DEAL_STAIRCASE_RISING,
                                                                  .build = agnesColumns,
                                                                  .reserves = 13});

// Presidium: the Aces out first, four single cards built down in suit, four
// reserves fed by the stock.
inline constexpr BGAMETYPE presidium = fedLike("Presidium", {.foundDeal = 4, .places = 5});

// Senate: two decks, the Aces out first, four single cards built down in
// suit, eight reserves fed by the stock.
inline constexpr BGAMETYPE senate =
    fedLike("Senate", {.decks = 2, .founds = 8, .foundDeal = 8, .reserves = 8, .places = 9});

// Spike: Klondike with one pass whose stock deals a card onto each of three
// waste piles.
constexpr BGAMETYPE spikeLike(const char* name, int32_t redeals) {
  // The top row is full: foundations at 0 to 3, the three piles at 4 to 6, the stock at 7 of 8.
  // The columns spread over the full width as 7 of 7 but take their y from the 8-place row. 52 -
  // 28 - 3 leaves 21 cards, seven touches of three.
  return game(name)
      .unread(1, 2, 0, 0)
      .groups(suitFoundations(4, 0, 8),
              columns(7, 28, DEAL_STAIRCASE_RISING, hideAllButTop(1), kingSpaces, secondRow(8, 250),
                      0, 7),
              placed(reserves(3), 4, 3, 8, 0).deal(3).rule(takesNothing).outRule(Move::single),
              placed(stockPile(), 7, 1, 8, 0)
                  .dealRest()
                  .rule(takesNothing)
                  .outRule(Only::reserve | Move::single)
                  .hidden(HIDE_ALL)
                  .stock(stockDeals(3))
                  .redeals(redeals)
                  .hiddenTop(TOP_STAYS_DOWN))
      .record();
}
// With no redeal the seven touches are all there is; cards still covered in the three piles can be
// reached only by playing those above them.
inline constexpr BGAMETYPE spike = spikeLike("Spike", 0);
// Stop Light: Spike with one redeal.
inline constexpr BGAMETYPE stopLight = spikeLike("Stop Light", 1);

inline constexpr BOARDTYPE eightByEightDescription =
    looks(eightByEight, 10, 250, 3, 1, 5)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE agnesBernauerDescription =
    looks(agnesBernauer, 7, 250, 4, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE aliBabaDescription =
    looks(aliBaba, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE arizonaDescription =
    looks(arizona, 8, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE athenaDescription =
    looks(athena, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE auntMaryDescription =
    looks(auntMary, 6, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE batsfordDescription =
    looks(batsford, 11, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE batsfordAgainDescription =
    looks(batsfordAgain, 11, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE batsfordIIDescription =
    looks(batsfordII, 11, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE bedeviledDescription =
    looks(bedeviled, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE bigFortyDescription =
    looks(bigForty, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE bigHarpDescription =
    looks(bigHarp, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE blindAlleysDescription =
    looks(blindAlleys, 6, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE bouquetDescription =
    looks(bouquet, 8, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE brigadeDescription =
    looks(brigade, 7, 270, 4, 2, 3)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE californiaDescription =
    looks(california, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE canCanDescription =
    looks(canCan, 13, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE cassimDescription =
    looks(cassim, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE chinamanDescription =
    looks(chinaman, 7, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE dawsonDescription =
    looks(dawson, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE diavoloDescription =
    looks(diavolo, 10, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_(
            "To move all the cards to the Foundations: four built up by color from the Ace, four "
            "taking whole runs from King to Ace."))
        .record();

inline constexpr BOARDTYPE doubleKingsleyDescription =
    looks(doubleKingsley, 10, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleKlondikeDescription =
    looks(doubleKlondike, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE doubleKlondike3Description =
    looks(doubleKlondike3, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE gargantuaDescription =
    looks(gargantua, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE georgeVDescription =
    looks(georgeV, 8, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE gloucestershireDescription =
    looks(gloucestershire, 13, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE goldRushDescription =
    looks(goldRush, 7, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE harpDescription =
    looks(harp, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE herbGardenDescription =
    looks(herbGarden, 10, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE impatienceDescription =
    looks(impatience, 7, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE inquisitorDescription =
    looks(inquisitor, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE kimberlyDescription =
    looks(kimberly, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE kingAlbertDescription =
    looks(kingAlbert, 9, 250, 5, 3, 3)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE kingsleyDescription =
    looks(kingsley, 7, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE kliderDescription =
    looks(klider, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE klondike3Description =
    looks(klondike3, 7, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE klondikeFreecellDescription =
    looks(klondikeFreecell, 8, 250, 4, 2, 5)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE ladyJaneDescription =
    looks(ladyJane, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE lanesDescription =
    looks(lanes, 6, 250, 4, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE legionDescription =
    looks(legion, 8, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE montrealDescription =
    looks(montreal, 8, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE nevadaDescription =
    looks(nevada, 8, 250, 4, 2, 5)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE northwestTerritoryDescription =
    looks(northwestTerritory, 8, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE orderedSuitsDescription =
    looks(orderedSuits, 7, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE pantagruelDescription =
    looks(pantagruel, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE pasSeulDescription =
    looks(pasSeul, 6, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE presidiumDescription =
    looks(presidium, 5, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE princeDeGallesDescription =
    looks(princeDeGalles, 8, 250, 4, 2, 5)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE qcDescription =
    looks(qc, 10, 250, 3, 3, 2)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE queenAlbertaDescription =
    looks(queenAlberta, 9, 250, 5, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE queenVictoriaDescription =
    looks(queenVictoria, 9, 250, 4, 2, 4)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE raglanDescription =
    looks(raglan, 9, 250, 5, 2, 3)
        .type("Raglan")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE reverseKlondikeDescription =
    looks(reverseKlondike, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE senateDescription =
    looks(senate, 9, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE sevenDevilsDescription =
    looks(sevenDevils, 10, 250, 4, 3, 1)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE sevenStepsDescription =
    looks(sevenSteps, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE shortSolitaireDescription =
    looks(shortSolitaire, 6, 250, 3, 1, 4)
        .type("Klondike")
        .objective(N_("To move all 32 cards to the Foundations, from the 6s up to the Kings."))
        .record();

inline constexpr BOARDTYPE simbadDescription =
    looks(simbad, 8, 250, 4, 2, 5)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE spikeDescription =
    looks(spike, 8, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE stepByStepDescription =
    looks(stepByStep, 7, 250, 4, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE stepsDescription =
    looks(steps, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE stopLightDescription =
    looks(stopLight, 8, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE thievesOfEgyptDescription =
    looks(thievesOfEgypt, 10, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE thirtySixDescription =
    looks(thirtySix, 6, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE thumbAndPouchDescription =
    looks(thumbAndPouch, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE titanicDescription =
    looks(titanic, 13, 250, 3, 3, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE tripleAgnesDescription =
    looks(tripleAgnes, 13, 250, 4, 3, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE twoWaysDescription =
    looks(twoWays, 7, 250, 3, 1, 5)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE twoWays3Description =
    looks(twoWays3, 7, 250, 3, 1, 5)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE uskDescription =
    looks(usk, 10, 250, 4, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE westcliffDescription =
    looks(westcliff, 10, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE whiteheadDescription =
    looks(whitehead, 7, 250, 3, 2, 3)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE whitehorseDescription =
    looks(whitehorse, 7, 250, 3, 2, 4)
        .type("Klondike")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

// DESCRIPTIONS

}  // namespace games
