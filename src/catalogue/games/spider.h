// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spider family.

#include "catalogue/games/builders.h"

namespace games {

// Spider: two decks; ten columns built down regardless of suit, runs of one
// suit move as a unit; a full King-to-Ace run of one suit goes to a
// foundation; the stock deals one card to every column, never onto a space.
inline constexpr BGAMETYPE spider =
    game("Spider")
        .playBack()
        .decks(2)
        .unread(1, 2, 0, 0)
        .groups(foundations(8)
                    .at(0, 0)
                    .span(870, 1000)
                    .rule(Rank::K | Suit::same | Seq::descending | Move::all13)
                    .outRule(Move::single),
                tableau(10)
                    .at(0, 320)
                    .span(1000, 680)
                    .deal(44)
                    .hidden(hideAllButTop(1))
                    .fan(FAN_DOWN)
                    .rule(Seq::descending | Move::sequences)
                    .outRule(Suit::same | Move::sequences),
                stockPile()
                    .at(1000, 0)
                    .span(0, 1000)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Move::single)
                    .hidden(HIDE_ALL)
                    .stock(STOCK_ONE_EACH)
                    .hiddenTop(TOP_STAYS_DOWN))
        .record();

// Ten columns side by side need cards of 0.38 (31.2 units, 0.7 apart); the
// columns start 57 units down, below the foundations and the stock.
inline constexpr BOARDTYPE spiderDescription =
    describe("Spider")
        .cards(0.38f)
        .steps(36, 18)
        .hiddenSteps(12, 6)
        .height(220)
        .hintMainOnly()
        .type("Spider")
        .ratings(4, 3, 3, 2, 0)
        .objective(N_("To remove all the cards to the Foundations in sequences from King to Ace."))
        .record();

// Runs of one suit move; any card builds on the next higher.
inline constexpr Rule spiderBuild = Seq::descending | Move::sequences;
// An out rule limits what may leave a column, while spiderBuild limits what may land on one. With
// both in force a 7 of spades may be laid on an 8 of hearts, but the two do not travel together
// afterwards; on an 8 of spades they would.
inline constexpr Rule suitRuns = Suit::same | Move::sequences;
// Move::all13 makes a foundation take a run only as a complete set of thirteen, and Rank::K fixes
// where it starts. Queen down to Ace therefore stays in its column until the King of the same suit
// heads it.
inline constexpr Rule kingToAce = Rank::K | Suit::same | Seq::descending | Move::all13;
// Scorpion building: down in suit, any face-up card moves with what lies on
// it, Kings into spaces.
inline constexpr Rule scorpionBuild = Rank::K | Suit::same | Seq::descending | Move::anySequence;

// A Spider-like game: foundations (whole runs) and a stock in the top row, a
// row of cells or reserve cards when the top row has no room for them, the
// columns below.
struct Spi {
  // The games fill this struct with designated initialisers, which C++ accepts only in the order
  // of declaration. Moving a field here breaks every initialiser that names it on the wrong side
  // of another; adding one with a default that keeps the present behaviour leaves them alone.
  int decks = 2;
  // One bit for each suit in play: 15 has four bits set, 13 three, 9 two and 1 one. The pack is
  // decks x suits set x 13 cards, so halving the suits means doubling the decks: 2 x 4 x 13 and 4
  // x 2 x 13 are both 104.
  int suits = 15;
  // Each foundation ends up with thirteen cards, so a game that has foundations needs founds x 13
  // to equal the whole pack: 8 x 13 = 104 here. Zero leaves the foundations out, for games won in
  // the columns.
  int founds = 8;
  // What a foundation accepts. It has to agree with the way the columns build: columns that turn
  // the corner or alternate colours produce runs that kingToAce would refuse.
  Rule found = kingToAce;
  // Besides setting the number of columns, this is the least number of places the top row is
  // divided into, unless `places` overrides it.
  int piles = 10;
  // Cards dealt to the columns alone; cellDeal and reserves come on top, and what is left belongs
  // to the stock. Without a stock the three must use up the pack, as in Scorpion Towers: 50 + 2 =
  // 52.
  int cards = 54;
  // How an uneven deal is spread. DEAL_EVEN gives the extra cards to the leftmost columns, so 54
  // cards in ten columns lie 6, 6, 6, 6, 5, 5, 5, 5, 5, 5; DEAL_BOTH_ENDS_TAKE_REST puts two of
  // the sixes at each end instead.
  int32_t mode = DEAL_EVEN;
  // Counted per column. The default leaves one face-up card on each, so a 54-card deal into ten
  // columns starts with 44 cards face down.
  int32_t hide = hideAllButTop(1);
  // What a column accepts, including what may go into a space: a rule without a Rank part lets any
  // card in, while adding Rank::K keeps spaces for Kings.
  Rule build = spiderBuild;
  // What may be lifted off a column. The Scorpion games set this to a plain Rule(), so that their
  // build rule with Move::anySequence alone decides how much moves.
  Rule out = suitRuns;
  // Used both as a yes-or-no test for the pile and as the way it deals. STOCK_ONE_EACH refuses to
  // deal while a column is empty; stockDeals(n) hands out n cards at a touch whether or not there
  // are spaces.
  int32_t stock = STOCK_ONE_EACH;  // 0: no stock
  // Stays 0 where the player deals by hand. Chelicera sets it to 3 together with STOCK_NOTHING, so
  // its stock gives out cards only by filling spaces.
  int stockFill = 0;               // cards the stock puts into a space at once
  // Cells take up places in the top row and may push the columns down a row; see spiExtrasOnTop.
  int cells = 0;
  // Cards lying in the cells at the start. It matters only when there are cells, and these cards
  // must be left out of `cards`.
  int cellDeal = 0;
  // The number of piles is also the number of cards, since each reserve pile is dealt exactly one
  // and takes nothing afterwards.
  int reserves = 0;  // single face-up cards that go to the Tableau
  // Overrides the computed width of the top row when it is not 0. Scorpion Head needs it: four
  // foundations and four cells make 8, one more than its seven columns, and with 8 places they
  // still share one row.
  int places = 0;
};

// Finds how many places the top row is divided into. An explicit `places` wins; otherwise it is
// the larger of the number of columns and the number of foundations plus the stock, so those two
// always fit side by side. The extras are left out of the sum on purpose of the next test, which
// decides where they go.
constexpr int spiPlaces(const Spi& s) {
  if (s.places) return s.places;
  // The stock counts as one place. Chinese Spider has twelve columns but 12 + 1 = 13 top piles, so
  // it gets 13 places; Spider 1 Suit has 8 + 1 = 9 against ten columns and gets 10.
  int top = s.founds + (s.stock ? 1 : 0);
  return s.piles > top ? s.piles : top;
}
// Tells whether cells and reserves fit into the top row between the foundations and the stock.
// spiColumnsY and spiderWith both ask it, so the row given to the extras and the row given to the
// columns cannot disagree.
constexpr bool spiExtrasOnTop(const Spi& s) {
  // An exact fit counts as fitting. Spaire has 4 + 1 + 2 = 7 in 7 places and stays on one row;
  // Trapdoor Spider has 8 + 1 + 10 = 19 against 10 and needs a second.
  return s.founds + (s.stock ? 1 : 0) + s.cells + s.reserves <= spiPlaces(s);
}
// Gives the height at which the columns start. Groups made by hand must take their height from
// here too, or they would not move down when a shape gains cells that need a row of their own.
constexpr int spiColumnsY(const Spi& s) {
  // Row 1 is directly below the top row and row 2 leaves room for the extras between. The row is
  // worked out from spiPlaces rather than the column count, so Chinese Spider uses 13 here though
  // it has twelve columns. The 250 is the same figure spiderWith passes for the extras and looks
  // gets for the description.
  return rowAt(s.cells + s.reserves == 0 || spiExtrasOnTop(s) ? 1 : 2, spiPlaces(s), 250);
}
// Makes the single column group of a uniform game. The card count, deal mode, face-down rule and
// out rule of a Spi take effect here, so a game that passes its own groups to spiderWith has to
// state them there.
constexpr Group spiColumns(const Spi& s) {
  // The last two arguments are the first column's position and the number of columns across. One
  // group covers the full width here; a split layout passes, say, 3 and 10 for a group that starts
  // at the fourth of ten columns.
  return columns(s.piles, s.cards, s.mode, s.hide, s.build, spiColumnsY(s), 0, s.piles)
      .outRule(s.out);
}

// Assembles a record from a shape and any number of ready-made column groups. The caller keeps
// three things in step: the groups' columns add up to s.piles, their heights come from
// spiColumnsY(s), and their cards together with the cells, reserves and stock make up the pack.
template <typename... G>
constexpr BGAMETYPE spiderWith(const char* name, const Spi& s, const G&... columnGroups) {
  // Worked out once and used for every pile of the top rows, so that foundations, extras and stock
  // share the same spacing.
  const int n = spiPlaces(s);
  const bool top = spiExtrasOnTop(s);
  // Height 0 is the top row. Extras that do not fit there go to row 1, which spiColumnsY has left
  // free by starting the columns at row 2.
  const int extraY = top ? 0 : rowAt(1, n, 250);
  // On the top row the extras begin right after the foundations; on a row of their own they begin
  // at the left edge. Spaire's cells take places 4 and 5 behind foundations 0 to 3, while Double
  // Baker's Spider has its six cells at 0 to 5 one row down.
  const int extraAt = top ? s.founds : 0;
  // The builder is a local object changed step by step, which a constexpr function may do; the
  // finished record is still a constant.
  Game gm = game(name);
  // The first argument of unread depends on whether the shape has a stock; Rachel and Spider,
  // which both have one, pass 1 there by hand.
  gm.decks(s.decks).suits(s.suits).unread(s.stock ? 1 : 0, 2, 0, 0);
  // Groups are added as foundations, columns, cells, reserves, stock, and the rule texts below
  // list them in that order. noReturn keeps cards on a foundation once they are there. The columns
  // added next come from a fold over the comma operator, which runs left to right, so they keep
  // the order of the arguments.
  if (s.founds)
    gm.add(placed(foundations(s.founds), 0, s.founds, n, 0).rule(s.found).outRule(noReturn));
  (gm.add(columnGroups), ...);
  // A cell takes one card at a time and nothing builds on it. DEAL_MIDDLE_TAKE_REST matters when
  // fewer cards than cells are dealt: with four cells and two cards the two middle ones are filled
  // and the outer ones start empty.
  if (s.cells)
    gm.add(placed(cells(s.cells), extraAt, s.cells, n, extraY)
               .deal(s.cellDeal)
               .dealMode(DEAL_MIDDLE_TAKE_REST)
               .rule(Seq::no | Move::single)
               .outRule(Move::single));
  // Reserves sit to the right of the cells, hence extraAt + s.cells. They are dealt full, accept
  // nothing and let their card go only to the columns, so an emptied reserve stays empty and its
  // card cannot go straight to a foundation.
  if (s.reserves)
    gm.add(placed(reserves(s.reserves), extraAt + s.cells, s.reserves, n, extraY)
               .deal(s.reserves)
               .rule(takesNothing)
               .outRule(Only::tableau | Move::single));
  // The stock mode must not be zero for the pile to exist, so even a stock that never deals by
  // hand needs a mode of its own.
  if (s.stock) {
    // The stock takes the last place, n - 1, at the right end of the top row. spiExtrasOnTop has
    // counted that place, so cells and reserves stop short of it: in Sea Spider the cell is at 4
    // and the stock at 6.
    Group st = stockToColumns(n - 1, n, 0, s.stock).outRule(Only::tableau | Move::single);
    // Set on the local group before it is added, because the record is built from what add
    // receives.
    if (s.stockFill) st.autoFill(s.stockFill);
    gm.add(st);
  }
  // Closes the builder; nothing can be added after this, so each group has to be in by now.
  return gm.record();
}
// The usual way to make a game: the shape describes the columns as well as the rest, and
// spiderWith gets one group derived from it. Use spiderWith itself when the columns differ in
// length rule or in face-down cards.
constexpr BGAMETYPE spiderLike(const char* name, const Spi& s) {
  return spiderWith(name, s, spiColumns(s));
}

// The ten columns of two-deck Spiders, 6, 5, 5, 6, 5, 5, 6, 5, 5, 6 cards.
inline constexpr Spi tenColumns = {.mode = DEAL_EVERY_THIRD_TAKES_REST};

// Arachnid: Spider with 54 cards dealt, 6 to each of the first four
// columns.
inline constexpr BGAMETYPE arachnid = spiderLike("Arachnid", {});

// Spider 1 Suit and Spider 2 Suits: Spider with eight sets of one suit, or
// four sets each of hearts and spades.
inline constexpr BGAMETYPE spider1Suit =
    spiderLike("Spider 1 Suit", {.decks = 8, .suits = 1, .mode = DEAL_EVERY_THIRD_TAKES_REST});
inline constexpr BGAMETYPE spider2Suits =
    spiderLike("Spider 2 Suits", {.decks = 4, .suits = 9, .mode = DEAL_EVERY_THIRD_TAKES_REST});

// Black Widow: Spider in which any run moves, whatever its suits.
inline constexpr BGAMETYPE blackWidow =
    spiderLike("Black Widow", {.mode = DEAL_EVERY_THIRD_TAKES_REST, .out = Move::sequences});

// Black Spider: Spider with only Kings into spaces.
inline constexpr BGAMETYPE blackSpider =
    spiderLike("Black Spider", {.build = Rank::K | spiderBuild});

// Tarantula: Spider in which runs of one colour move.
inline constexpr BGAMETYPE tarantula = spiderLike(
    "Tarantula", {.mode = DEAL_EVERY_THIRD_TAKES_REST, .out = Suit::sameColor | Move::sequences});

// Open Spider: Spider dealt face up.
inline constexpr BGAMETYPE openSpider =
    spiderLike("Open Spider", {.mode = DEAL_EVERY_THIRD_TAKES_REST, .hide = HIDE_NONE});

// White Spider: Open Spider in which any run moves.
inline constexpr BGAMETYPE whiteSpider =
    spiderLike("White Spider",
               {.mode = DEAL_EVERY_THIRD_TAKES_REST, .hide = HIDE_NONE, .out = Move::sequences});

// Beetle: Spider with 44 cards dealt face up.
inline constexpr BGAMETYPE beetle = spiderLike("Beetle", {.cards = 44, .hide = HIDE_NONE});

// Twister: Spider whose building and whole runs turn the corner, a run
// starting at any rank.
inline constexpr Rule anyRun = Suit::same | Seq::descending | Seq::wrap | Move::all13;
inline constexpr BGAMETYPE twister =
    spiderLike("Twister", {.found = anyRun,
                           .mode = DEAL_EVERY_THIRD_TAKES_REST,
                           .build = Seq::descending | Seq::wrap | Move::sequences});

// Grounds for Divorce: ten columns of five face up built down round the
// corner; whole runs from any rank; the stock skips empty columns.
inline constexpr BGAMETYPE groundsForDivorce =
    spiderLike("Grounds for Divorce", {.found = anyRun,
                                       .cards = 50,
                                       .hide = HIDE_NONE,
                                       .build = Seq::descending | Seq::wrap | Move::sequences,
                                       .stock = STOCK_ONE_EACH_NONEMPTY});

// Big Spider: three decks in thirteen columns of six.
inline constexpr BGAMETYPE bigSpider =
    spiderLike("Big Spider", {.decks = 3, .founds = 12, .piles = 13, .cards = 78});
// Twelve decks of one suit make 12 x 13 = 156 cards, the same pack size as three full decks, so
// foundations, columns and deal are those of Big Spider.
inline constexpr BGAMETYPE bigSpider1Suit = spiderLike(
    "Big Spider 1 Suit", {.decks = 12, .suits = 1, .founds = 12, .piles = 13, .cards = 78});
// Six decks of two suits again make 6 x 2 x 13 = 156 cards. The deck count has to follow the mask,
// or the twelve foundations could not all be filled.
inline constexpr BGAMETYPE bigSpider2Suits = spiderLike(
    "Big Spider 2 Suits", {.decks = 6, .suits = 9, .founds = 12, .piles = 13, .cards = 78});

// Chinese Spider: four decks of hearts, clubs and spades in twelve columns
// of six.
inline constexpr BGAMETYPE chineseSpider =
    spiderLike("Chinese Spider", {.decks = 4, .suits = 13, .founds = 12, .piles = 12, .cards = 72});

// Spiderette: one deck on the Klondike deal.
constexpr Spi spideretteShape(Rule out, Rule build = spiderBuild) {
  // The parameters come as out, then build, since most callers change only the first; the
  // initialiser must still name build before out to follow the struct. Left at their defaults are
  // the one face-up card per column and the stock that deals one to each.
  return {.decks = 1,
          .founds = 4,
          .piles = 7,
          .cards = 28,
          .mode = DEAL_STAIRCASE_RISING,
          .build = build,
          .out = out};
}
// The staircase of 1 + 2 + ... + 7 uses 28 cards and leaves 24 in the stock: three rounds of seven
// and three cards over.
inline constexpr BGAMETYPE spiderette = spiderLike("Spiderette", spideretteShape(suitRuns));
// Baby Spiderette: any run moves.
inline constexpr BGAMETYPE babySpiderette =
    spiderLike("Baby Spiderette", spideretteShape(Move::sequences));
// Tarantella: runs of one colour move.
inline constexpr BGAMETYPE tarantella =
    spiderLike("Tarantella", spideretteShape(Suit::sameColor | Move::sequences));
// Spaire: Spiderette with two free cells; runs move as far as they allow.
inline constexpr BGAMETYPE spaire = spiderLike("Spaire", {.decks = 1,
                                                          .founds = 4,
                                                          .piles = 7,
                                                          .cards = 28,
                                                          .mode = DEAL_STAIRCASE_RISING,
                                                          .build = Seq::descending | Move::single,
                                                          .out = suitRuns,
                                                          .cells = 2});

// Spidike: Spider building on the Klondike deal face up, Kings into spaces,
// foundations built up from the Ace; the stock deals to every column.
inline constexpr BGAMETYPE spidike = spiderLike("Spidike", {.decks = 1,
                                                            .founds = 4,
                                                            .found = upInSuitFromAce,
                                                            .piles = 7,
                                                            .cards = 28,
                                                            .mode = DEAL_STAIRCASE_RISING,
                                                            .hide = HIDE_NONE,
                                                            .build = Rank::K | spiderBuild,
                                                            .stock = stockDeals(7)});
// Twistike: Spidike building round the corner, any card into a space.
inline constexpr BGAMETYPE twistike =
    spiderLike("Twistike", {.decks = 1,
                            .founds = 4,
                            .found = upInSuitFromAce,
                            .piles = 7,
                            .cards = 28,
                            .mode = DEAL_STAIRCASE_RISING,
                            .hide = HIDE_NONE,
                            .build = Seq::descending | Seq::wrap | Move::sequences,
                            .stock = stockDeals(7)});

// Sea Spider: one deck, seven columns of four and three face up, one free
// cell; the stock deals to every column, spaces or not.
inline constexpr BGAMETYPE seaSpider = spiderLike("Sea Spider", {.decks = 1,
                                                                 .founds = 4,
                                                                 .piles = 7,
                                                                 .cards = 24,
                                                                 .hide = HIDE_NONE,
                                                                 .stock = stockDeals(7),
                                                                 .cells = 1});

// Tick: one deck, eight columns of five and four face up; two deals from the
// stock, spaces or not.
inline constexpr BGAMETYPE tick = spiderLike(
    "Tick",
    {.decks = 1, .founds = 4, .piles = 8, .cards = 36, .hide = HIDE_NONE, .stock = stockDeals(8)});

// Rachel: six single cards; any run moves; a stock turned onto a waste whose
// top card goes to the Tableau; one pass.
inline constexpr BGAMETYPE rachel =
    game("Rachel")
        .unread(1, 2, 0, 0)
        .groups(runFoundations(4, 0, 6),
                columns(6, 6, DEAL_EVEN, HIDE_NONE, spiderBuild, secondRow(6, 250)),
                stockToWaste(1, 0, 5, 6),
                placed(wastePile(), 4, 1, 6, 0)
                    .rule(Only::stock | Move::single)
                    .outRule(Only::tableau | Move::single))
        .record();

// Baker's Spider: eight columns of seven and six face up built down
// regardless of suit, runs of one suit moving as far as the four free cells
// allow, whole runs to the foundations.
inline constexpr BGAMETYPE bakersSpider =
    spiderLike("Baker's Spider", {.decks = 1,
                                  .founds = 4,
                                  .piles = 8,
                                  .cards = 52,
                                  .hide = HIDE_NONE,
                                  .build = Seq::descending | Move::single,
                                  .out = suitRuns,
                                  .stock = 0,
                                  .cells = 4});
// Double Baker's Spider: two decks, ten columns, six free cells.
inline constexpr BGAMETYPE doubleBakersSpider =
    spiderLike("Double Baker's Spider", {.piles = 10,
                                         .cards = 104,
                                         .hide = HIDE_NONE,
                                         .build = Seq::descending | Move::single,
                                         .out = suitRuns,
                                         .stock = 0,
                                         .cells = 6});
// Spidercells: Baker's Spider built down in alternating colours, whole runs
// in alternating colours to the foundations.
inline constexpr BGAMETYPE spidercells =
    spiderLike("Spidercells", {.decks = 1,
                               .founds = 4,
                               .found = Rank::K | Suit::alternating | Seq::descending | Move::all13,
                               .piles = 8,
                               .cards = 52,
                               .hide = HIDE_NONE,
                               .build = Suit::alternating | Seq::descending | Move::single,
                               .out = Rule(),
                               .stock = 0,
                               .cells = 4});

// Mrs Mop: two decks in thirteen columns of eight face up, no stock.
inline constexpr BGAMETYPE mrsMop =
    spiderLike("Mrs Mop", {.piles = 13, .cards = 104, .hide = HIDE_NONE, .stock = 0});
// Mrs Lamminen: one deck in eight columns of seven and six, one free cell.
inline constexpr BGAMETYPE mrsLamminen = spiderLike(
    "Mrs Lamminen",
    {.decks = 1, .founds = 4, .piles = 8, .cards = 52, .hide = HIDE_NONE, .stock = 0, .cells = 1});

// Simple Simon: one deck face up in columns of 8, 8, 8, 7 down to 1.
inline constexpr Spi simonShape = {
    .decks = 1, .founds = 4, .piles = 10, .hide = HIDE_NONE, .stock = 0};
// Supplies the uneven columns for Simple Simon and Ninny. The split is written for exactly ten
// columns, so the shape passed in must have piles = 10; its other fields decide only the top row
// and how far down the columns start.
constexpr BGAMETYPE simonLike(const char* name, const Spi& s) {
  // The deal uses one whole deck: 3 x 8 = 24 in the first group and 7 + 6 + ... + 1 = 28 in the
  // second, 52 together. The second group starts at position 3 of 10, right after the first, and
  // both share one height and one pair of rules.
  return spiderWith(
      name, s,
      columns(3, 24, DEAL_EVEN, HIDE_NONE, spiderBuild, spiColumnsY(s), 0, 10).outRule(suitRuns),
      columns(7, 28, DEAL_STAIRCASE_FALLING, HIDE_NONE, spiderBuild, spiColumnsY(s), 3, 10)
          .outRule(suitRuns));
}
// Without cells or stock the top row holds four foundations in ten places, and the columns start
// on the row below.
inline constexpr BGAMETYPE simpleSimon = simonLike("Simple Simon", simonShape);
// Ninny: Simple Simon with one free cell.
inline constexpr BGAMETYPE ninny = simonLike(
    "Ninny", {.decks = 1, .founds = 4, .piles = 10, .hide = HIDE_NONE, .stock = 0, .cells = 1});

// Wolf Spider: every card dealt, the bottom five of each column face down,
// two free cells, no stock.
inline constexpr BGAMETYPE wolfSpider =
    spiderLike("Wolf Spider", {.cards = 104, .hide = hideFirst(5), .stock = 0, .cells = 2});
// Eight decks of one suit keep the pack at 104, which must equal the cards dealt because there is
// no stock to take a remainder.
inline constexpr BGAMETYPE wolfSpider1Suit = spiderLike(
    "Wolf Spider 1 Suit",
    {.decks = 8, .suits = 1, .cards = 104, .hide = hideFirst(5), .stock = 0, .cells = 2});
// Four decks of two suits, again 104 cards. The two cells join the eight foundations to fill the
// ten places exactly, so the columns need no extra row.
inline constexpr BGAMETYPE wolfSpider2Suits = spiderLike(
    "Wolf Spider 2 Suits",
    {.decks = 4, .suits = 9, .cards = 104, .hide = hideFirst(5), .stock = 0, .cells = 2});

// Trapdoor Spider: Spider with 44 cards dealt and ten reserve cards face up
// above the columns, free to play onto them.
constexpr Spi trapdoor(int decks, int suits) {
  return {.decks = decks,
          .suits = suits,
          .cards = 44,
          .mode = DEAL_EVERY_THIRD_TAKES_REST,
          .reserves = 10};
}
inline constexpr BGAMETYPE trapdoorSpider = spiderLike("Trapdoor Spider", trapdoor(2, 15));
inline constexpr BGAMETYPE trapdoorSpider1Suit =
    spiderLike("Trapdoor Spider 1 Suit", trapdoor(8, 1));
inline constexpr BGAMETYPE trapdoorSpider2Suits =
    spiderLike("Trapdoor Spider 2 Suits", trapdoor(4, 9));

// The Scorpion deal: seven columns of seven, the first `down` of them with
// their bottom three face down; the stock deals its three cards to the first
// three columns.
constexpr Spi scorpionShape(int decks = 1, int suits = 15, Rule build = scorpionBuild,
                            Rule found = kingToAce) {
  // The stock's three cards are what 7 x 7 = 49 leaves of a 52-card pack, so decks and suits must
  // multiply out to four suits' worth of cards: 1 with mask 15 or 4 with mask 1. The out rule is
  // left plain because build decides what moves.
  return {.decks = decks,
          .suits = suits,
          .founds = 4,
          .found = found,
          .piles = 7,
          .hide = HIDE_NONE,
          .build = build,
          .out = Rule(),
          .stock = stockDeals(3)};
}
// Splits seven columns into `down` on the left with face-down cards and the rest fully face up.
// `down` has to lie between 0 and 7, since the second group gets 7 - down columns, and `hidden`
// counts the cards turned down at the bottom of each left column.
constexpr BGAMETYPE scorpionLike(const char* name, const Spi& s, int down, int hidden = 3) {
  // Both groups take 7 cards a column, so they always deal 49 however the split falls: for down =
  // 4 it is 28 and 21. The second group starts at position `down`, which puts it directly beside
  // the first.
  return spiderWith(
      name, s, columns(down, 7 * down, DEAL_EVEN, hideFirst(hidden), s.build, spiColumnsY(s), 0, 7),
      columns(7 - down, 7 * (7 - down), DEAL_EVEN, HIDE_NONE, s.build, spiColumnsY(s), down, 7));
}
// Four columns with three cards down hide 12 of the 49 dealt. The stock covers the first three of
// those columns, so a deal lands on the half with hidden cards.
inline constexpr BGAMETYPE scorpion = scorpionLike("Scorpion", scorpionShape(), 4);
// Four decks of one suit make 52 cards. With a single suit the Suit::same in the build rule is met
// by any card, so just the rank matters.
inline constexpr BGAMETYPE scorpion1Suit = scorpionLike("Scorpion 1 Suit", scorpionShape(4, 1), 4);
// One column fewer has face-down cards, which makes 9 hidden cards in place of 12; rules and stock
// stay as in Scorpion.
inline constexpr BGAMETYPE scorpionII = scorpionLike("Scorpion II", scorpionShape(), 3);
// Scorpion Tail: built down in alternating colours, whole runs in
// alternating colours to the foundations.
inline constexpr BGAMETYPE scorpionTail = scorpionLike(
    "Scorpion Tail",
    scorpionShape(1, 15, Rank::K | Suit::alternating | Seq::descending | Move::anySequence,
                  Rank::K | Suit::alternating | Seq::descending | Move::all13),
    4);
// Brown Recluse: Scorpion built down regardless of suit.
inline constexpr BGAMETYPE brownRecluse = scorpionLike(
    "Brown Recluse", scorpionShape(1, 15, Rank::K | Seq::descending | Move::anySequence), 4);
// Burnt Paw: Scorpion built down in the same colour.
inline constexpr BGAMETYPE burntPaw = scorpionLike(
    "Burnt Paw",
    scorpionShape(1, 15, Rank::K | Suit::sameColor | Seq::descending | Move::anySequence), 4);
// Wasp Baby: Scorpion dealt face up with any card into a space.
inline constexpr BGAMETYPE waspBaby = scorpionLike(
    "Wasp Baby", scorpionShape(1, 15, Suit::same | Seq::descending | Move::anySequence), 0);

// Scorpion Head: columns of eight face up and of seven with four face down,
// four free cells, no stock.
inline constexpr Spi scorpionHeadShape = {.decks = 1,
                                          .founds = 4,
                                          .piles = 7,
                                          .hide = HIDE_NONE,
                                          .build = scorpionBuild,
                                          .out = Rule(),
                                          .stock = 0,
                                          .cells = 4,
                                          .places = 8};
// The hand-made groups deal 3 x 8 = 24 and 4 x 7 = 28 cards, the whole deck, with 16 face down.
// Columns are spaced over 7 positions although the top row has 8 places, so the cells do not line
// up with them.
inline constexpr BGAMETYPE scorpionHead = spiderWith(
    "Scorpion Head", scorpionHeadShape,
    columns(3, 24, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(scorpionHeadShape), 0, 7),
    columns(4, 28, DEAL_EVEN, hideFirst(4), scorpionBuild, spiColumnsY(scorpionHeadShape), 3, 7));

// Creepy Crawly: eight columns of six, the bottom three face down, built
// down in suit; any card into a space; four cards in the stock.
inline constexpr BGAMETYPE creepyCrawly =
    spiderLike("Creepy Crawly", {.decks = 1,
                                 .founds = 4,
                                 .piles = 8,
                                 .cards = 48,
                                 .hide = hideFirst(3),
                                 .build = Suit::same | Seq::descending | Move::anySequence,
                                 .out = Rule(),
                                 .stock = stockDeals(4)});

// Double Scorpion: two decks, ten columns of ten, the first five with four
// face down; four cards in the stock.
inline constexpr Spi doubleScorpionShape = {
    .piles = 10, .hide = HIDE_NONE, .build = scorpionBuild, .out = Rule(), .stock = stockDeals(4)};
// Two groups of five columns with ten cards each use 100 of the 104 cards, and the stock keeps the
// last four. Its deal reaches the first four columns, which lie in the group with hidden cards.
inline constexpr BGAMETYPE doubleScorpion = spiderWith(
    "Double Scorpion", doubleScorpionShape,
    columns(5, 50, DEAL_EVEN, hideFirst(4), scorpionBuild, spiColumnsY(doubleScorpionShape), 0, 10),
    columns(5, 50, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(doubleScorpionShape), 5, 10));

// Triple Scorpion II: three decks, thirteen columns of twelve, the first
// five with four face down, no stock.
inline constexpr Spi tripleScorpionShape = {.decks = 3,
                                            .founds = 12,
                                            .piles = 13,
                                            .hide = HIDE_NONE,
                                            .build = scorpionBuild,
                                            .out = Rule(),
                                            .stock = 0};
// Five columns of twelve and eight of twelve are 60 + 96 = 156 cards, all of three decks, which is
// why the shape has no stock. The second group's position 5 is the size of the first.
inline constexpr BGAMETYPE tripleScorpionII = spiderWith(
    "Triple Scorpion II", tripleScorpionShape,
    columns(5, 60, DEAL_EVEN, hideFirst(4), scorpionBuild, spiColumnsY(tripleScorpionShape), 0, 13),
    columns(8, 96, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(tripleScorpionShape), 5, 13));

// Three Blind Mice: ten columns of five, the last three with three face
// down; two reserve cards for the columns.
inline constexpr Spi miceShape = {.decks = 1,
                                  .founds = 4,
                                  .piles = 10,
                                  .hide = HIDE_NONE,
                                  .build = scorpionBuild,
                                  .out = Rule(),
                                  .stock = 0,
                                  .reserves = 2};
// The columns take 35 + 15 = 50 cards and the two reserves the rest. The reserves follow the four
// foundations, at places 4 and 5, so everything above the columns fits on one row.
inline constexpr BGAMETYPE threeBlindMice = spiderWith(
    "Three Blind Mice", miceShape,
    columns(7, 35, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(miceShape), 0, 10),
    columns(3, 15, DEAL_EVEN, hideFirst(3), scorpionBuild, spiColumnsY(miceShape), 7, 10));
// How They Run: Three Blind Mice whose two cards lie in free cells.
inline constexpr Spi runShape = {.decks = 1,
                                 .founds = 4,
                                 .piles = 10,
                                 .hide = HIDE_NONE,
                                 .build = scorpionBuild,
                                 .out = Rule(),
                                 .stock = 0,
                                 .cells = 2,
                                 .cellDeal = 2};
// The columns are those of Three Blind Mice. The last two cards come from cellDeal, and since both
// cells are filled at the start, a card must leave one before it can hold anything else.
inline constexpr BGAMETYPE howTheyRun = spiderWith(
    "How They Run", runShape,
    columns(7, 35, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(runShape), 0, 10),
    columns(3, 15, DEAL_EVEN, hideFirst(3), scorpionBuild, spiColumnsY(runShape), 7, 10));

// Kiev: seven columns of four, the top card face up, built down in suit;
// any card into a space; the stock deals to every column.
inline constexpr BGAMETYPE kiev =
    spiderLike("Kiev", {.decks = 1,
                        .founds = 4,
                        .piles = 7,
                        .cards = 28,
                        .build = Suit::same | Seq::descending | Move::anySequence,
                        .out = Rule(),
                        .stock = stockDeals(7)});

// Games won in the tableau, without foundations.
// Applegate: seven columns of seven built down in suit round the corner,
// three reserve cards; four King-to-Ace runs in the columns win.
inline constexpr Spi applegateShape = {.decks = 1,
                                       .founds = 0,
                                       .piles = 7,
                                       .hide = HIDE_NONE,
                                       .build = scorpionBuild | Seq::wrap,
                                       .out = Rule(),
                                       .stock = 0,
                                       .reserves = 3};
// One column of 7 face up and six of 7 with two down use 49 cards, and the three reserves finish
// the deck. With founds = 0 the reserves begin at the left edge of the top row.
inline constexpr BGAMETYPE applegate = spiderWith(
    "Applegate", applegateShape,
    columns(1, 7, DEAL_EVEN, HIDE_NONE, applegateShape.build, spiColumnsY(applegateShape), 0, 7),
    columns(6, 42, DEAL_EVEN, hideFirst(2), applegateShape.build, spiColumnsY(applegateShape), 1,
            7));
// Chelicera: columns of four and seven built down in suit; an emptied
// column gets three cards from the stock at once.
inline constexpr Spi cheliceraShape = {.decks = 1,
                                       .founds = 0,
                                       .piles = 7,
                                       .hide = HIDE_NONE,
                                       .build = scorpionBuild,
                                       .out = Rule(),
                                       .stock = STOCK_NOTHING,
                                       .stockFill = 3};
// The columns take 16 + 21 = 37 cards, leaving 15 in the stock: enough for five spaces at three
// cards each. After that an emptied column stays open for a King.
inline constexpr BGAMETYPE chelicera = spiderWith(
    "Chelicera", cheliceraShape,
    columns(4, 16, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(cheliceraShape), 0, 7),
    columns(3, 21, DEAL_EVEN, HIDE_NONE, scorpionBuild, spiColumnsY(cheliceraShape), 4, 7));
// Daddy Long Legs: four columns built up in suit from the Ace, any card
// moving with what lies on it; the stock deals to each column.
inline constexpr BGAMETYPE daddyLongLegs = spiderLike(
    "Daddy Long Legs", {.decks = 1,
                        .founds = 0,
                        .piles = 4,
                        .cards = 4,
                        .hide = HIDE_NONE,
                        .build = Rank::A | Suit::same | Seq::ascending | Move::anySequence,
                        .out = Rule(),
                        .stock = stockDeals(4)});
// Scorpion Towers: ten columns of five built down in suit, four cells with
// two cards in the middle ones; Kings into spaces until four columns start
// with one.
inline constexpr BGAMETYPE scorpionTowers = spiderLike(
    "Scorpion Towers", {.decks = 1,
                        .founds = 0,
                        .piles = 10,
                        .cards = 50,
                        .hide = HIDE_NONE,
                        .build = Rank::kingsFirst | Suit::same | Seq::descending | Move::sequences,
                        .out = Rule(),
                        .stock = 0,
                        .cells = 4,
                        .cellDeal = 2});

inline constexpr BOARDTYPE applegateDescription =
    looks(applegate, 7, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To build four sequences of one suit from King to Ace in the Tableau."))
        .record();

inline constexpr BOARDTYPE arachnidDescription =
    looks(arachnid, 10, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE babySpideretteDescription =
    looks(babySpiderette, 7, 250, 3, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE bakersSpiderDescription =
    looks(bakersSpider, 8, 250, 5, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE beetleDescription =
    looks(beetle, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE bigSpiderDescription =
    looks(bigSpider, 13, 250, 4, 3, 2)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE bigSpider1SuitDescription =
    looks(bigSpider1Suit, 13, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE bigSpider2SuitsDescription =
    looks(bigSpider2Suits, 13, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE blackSpiderDescription =
    looks(blackSpider, 10, 250, 4, 3, 2)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE blackWidowDescription =
    looks(blackWidow, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE brownRecluseDescription =
    looks(brownRecluse, 7, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE burntPawDescription =
    looks(burntPaw, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE cheliceraDescription =
    looks(chelicera, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To build four sequences of one suit from King to Ace in the Tableau."))
        .record();

inline constexpr BOARDTYPE chineseSpiderDescription =
    looks(chineseSpider, 13, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE creepyCrawlyDescription =
    looks(creepyCrawly, 8, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE daddyLongLegsDescription =
    looks(daddyLongLegs, 4, 250, 3, 2, 3)
        .type("Spider")
        .objective(N_("To build each Tableau pile into one suit from Ace up to King."))
        .record();

inline constexpr BOARDTYPE doubleBakersSpiderDescription =
    looks(doubleBakersSpider, 10, 250, 5, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE doubleScorpionDescription =
    looks(doubleScorpion, 10, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE groundsForDivorceDescription =
    looks(groundsForDivorce, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_(
            "To move all the cards to the Foundations in sequences of one suit of thirteen cards."))
        .record();

inline constexpr BOARDTYPE howTheyRunDescription =
    looks(howTheyRun, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE kievDescription =
    looks(kiev, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE mrsLamminenDescription =
    looks(mrsLamminen, 8, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE mrsMopDescription =
    looks(mrsMop, 13, 250, 5, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE ninnyDescription =
    looks(ninny, 10, 250, 4, 2, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE openSpiderDescription =
    looks(openSpider, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE rachelDescription =
    looks(rachel, 6, 250, 3, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE scorpionDescription =
    looks(scorpion, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE scorpion1SuitDescription =
    looks(scorpion1Suit, 7, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE scorpionIIDescription =
    looks(scorpionII, 7, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE scorpionHeadDescription =
    looks(scorpionHead, 8, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE scorpionTailDescription =
    looks(scorpionTail, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_(
            "To move all the cards to the Foundations in sequences from King to Ace in alternating "
            "colors."))
        .record();

inline constexpr BOARDTYPE scorpionTowersDescription =
    looks(scorpionTowers, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To build four sequences of one suit from King to Ace in the Tableau."))
        .record();

inline constexpr BOARDTYPE seaSpiderDescription =
    looks(seaSpider, 7, 250, 3, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE simpleSimonDescription =
    looks(simpleSimon, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE spaireDescription =
    looks(spaire, 7, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE spider1SuitDescription =
    looks(spider1Suit, 10, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE spider2SuitsDescription =
    looks(spider2Suits, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE spidercellsDescription =
    looks(spidercells, 8, 250, 5, 2, 4)
        .type("Spider")
        .objective(N_(
            "To move all the cards to the Foundations in sequences from King to Ace in alternating "
            "colors."))
        .record();

inline constexpr BOARDTYPE spideretteDescription =
    looks(spiderette, 7, 250, 4, 3, 2)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE spidikeDescription =
    looks(spidike, 7, 250, 3, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE tarantellaDescription =
    looks(tarantella, 7, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE tarantulaDescription =
    looks(tarantula, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE threeBlindMiceDescription =
    looks(threeBlindMice, 10, 250, 4, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE tickDescription =
    looks(tick, 8, 250, 3, 2, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE trapdoorSpiderDescription =
    looks(trapdoorSpider, 10, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE trapdoorSpider1SuitDescription =
    looks(trapdoorSpider1Suit, 10, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE trapdoorSpider2SuitsDescription =
    looks(trapdoorSpider2Suits, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE tripleScorpionIIDescription =
    looks(tripleScorpionII, 13, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE twisterDescription =
    looks(twister, 10, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_(
            "To move all the cards to the Foundations in sequences of one suit of thirteen cards."))
        .record();

inline constexpr BOARDTYPE twistikeDescription =
    looks(twistike, 7, 250, 3, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations."))
        .record();

inline constexpr BOARDTYPE waspBabyDescription =
    looks(waspBaby, 7, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE whiteSpiderDescription =
    looks(whiteSpider, 10, 250, 3, 2, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE wolfSpiderDescription =
    looks(wolfSpider, 10, 250, 4, 3, 3)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE wolfSpider1SuitDescription =
    looks(wolfSpider1Suit, 10, 250, 3, 1, 5)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

inline constexpr BOARDTYPE wolfSpider2SuitsDescription =
    looks(wolfSpider2Suits, 10, 250, 4, 2, 4)
        .type("Spider")
        .objective(N_("To move all the cards to the Foundations in sequences from King to Ace."))
        .record();

}  // namespace games
