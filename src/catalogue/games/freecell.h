// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Freecell family.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/open_tables.h"

namespace games {

// Freecell: all cards dealt face up to eight columns built down in
// alternating colours; four free cells of one card each; a sequence moves as
// a unit as far as free cells and spaces allow.
inline constexpr BGAMETYPE freecell =
    game("Freecell")
        .playBack()
        .unread(0, 2, 4, 1)
        .groups(
            foundations(4).at(0, 0).span(420, 1000).rule(upInSuitFromAce).outRule(Move::single),
            tableau(8)
                .at(0, 320)
                .span(1000, 680)
                .dealRest()
                .rule(Rank::any | Suit::alternating | Seq::descending | Move::single)
                .fan(FAN_DOWN),
            cells(4).at(570, 0).span(430, 1000).rule(Seq::no | Move::single).outRule(Move::single))
        .record();

// Eight columns side by side need cards of 0.45 (36.9 units, 3 units apart);
// the columns start 61 units down, below the foundations and free cells.
inline constexpr BOARDTYPE freecellDescription =
    describe("Freecell")
        .cards(0.45f)
        .steps(32, 18)
        .hiddenSteps(12, 6)
        .height(240)
        .hintMainOnly()
        .type("Freecell")
        .ratings(5, 2, 6, 1, 0)
        .objective(N_("To move all the cards to the Foundations."))
        .record();

// ---------------------------------------------------------------------------
// The rest of the family, written as open tables (see open_tables.h).

namespace fc {
using namespace games::open;

// Foundations up in suit from the Ace; `placed` of the Aces dealt to them.
constexpr Group aces(int n, int placed = 0) {
  // `placed` counts cards over the whole group, so a table that passes a nonzero value must deal
  // that many fewer elsewhere. Snake passes 8 for its eight Aces and deals the other 96 cards of
  // its two decks to the piles. Move::single as the out rule lets a card be taken back one at a
  // time, unlike the Foundations in birdTable, which use noPlayBack.
  return foundations(n).deal(placed).rule(upInSuitFromAce).outRule(Move::single);
}
// Tableau piles fanned down, given a building rule.
constexpr Group cols(int n, int cards, Rule rule) {
  // `cards` is the total for the group and not the height of a pile: cols(8, 48, ...) gives eight
  // piles of six. When the total does not divide evenly, as with 52 over 8, the deal mode settles
  // which piles get the extra cards. Callers chain dealMode, dealRule or hidden onto the result.
  return tableau(n).deal(cards).rule(rule).fan(FAN_DOWN);
}
// `dealt` is again a total for the group. Cards dealt here come out of the deck's count, so the
// piles must be given that many fewer. The mode matters when fewer cards than cells are dealt,
// since it chooses which cells start filled.
constexpr Group freeCells(int n, int dealt = 0, int mode = DEAL_EVEN) {
  return cells(n).deal(dealt).dealMode(mode).rule(oneCard).outRule(Move::single);
}
// Cells that hold a small stack, last in first out; they do not count as
// room for runs in transit.
constexpr Group stackCells(int n, int holds) {
  // The limit comes from fullSize, and the rule asks just for single cards, so a second card may
  // cover the first whatever its rank. The out rule sends the top card to a Foundation or the
  // tableau, which rules out shuffling cards from one such cell to another.
  return cells(n).fullSize(holds).rule(Move::single).outRule(toFoundationOrTableau);
}

// The common shape: n piles over one deck (or more), k free cells.
constexpr Table freecellTable(const char* name, int piles, int k, Rule rule, int decks = 1) {
  // Both the Foundations and the deal scale with the decks: three decks give 12 Foundations and
  // 156 cards. The whole deck goes to the piles and the cells start empty, so a game with cards
  // dealt to its cells or Foundations has to be written out group by group.
  return table(name).decks(decks).groups(aces(4 * decks), cols(piles, 52 * decks, rule),
                                         freeCells(k));
}

// A pile's rule is joined from parts: a rank part for what an empty pile accepts, a suit and
// sequence part for building, and a Move part for how many cards travel together. Swapping anyCard
// for kingsOnly changes what happens to spaces and leaves the building order as it was.
constexpr Rule anyCard = Rank::any;
constexpr Rule kingsOnly = Rank::K;
constexpr Rule unitCells = Move::single;  // runs as far as cells and spaces allow

// Penguin's family: a base rank drawn at the deal. The Foundations start
// from it and build up round the corner; the first pile's bottom card (the
// beak) is of that rank, and a space takes the rank just below it.
struct Bird {
  // The defaults describe Penguin itself, and the other games name just what differs. Designated
  // initializers must follow the order of declaration, so moving a field here can stop the tables
  // below from compiling. `placed` works as a switch: zero deals nothing to the Foundations, and
  // any other value is replaced by a count worked out from the decks.
  int decks = 1, cells = 7, placed = 3, firstPile = 7, otherPiles = 6;
  // The wrap lets building pass the corner between Ace and King. It is needed because the base
  // rank is drawn at random, so the end of a suit can fall at any rank. A game that replaces
  // `build` has to repeat the wrap.
  Rule build = downInSuit | Seq::wrap;
  Rule unit = Move::sequences;
  bool anySpace = false;
  // Setting this turns the Foundations and the rank for spaces round, but leaves `build` alone. A
  // mirrored game therefore has to pass an ascending `build` as well, as Arctic does.
  bool mirror = false;  // tableau up, foundations down, a space takes the rank above
};
// Makes the groups in the order Foundations, first pile, other piles, cells, and works out the
// number of cards for the last piles from what the earlier groups took. Changing `placed` or
// `firstPile` thus keeps the total right without touching the other counts.
constexpr Table birdTable(const char* name, Bird b) {
  // The two rules are tied to one drawn rank. If it is 5, the plain game starts its Foundations at
  // 6 and fills a space with a 5; the mirrored game starts its Foundations at 5, builds them down
  // and fills a space with a 6. Changing one of these lines without the other breaks that one-rank
  // gap.
  Rule base = b.mirror ? Rank::randomBase : Rank::randomBasePlus1;
  Rule space = b.anySpace ? Rank::any : (b.mirror ? Rank::randomBasePlus1 : Rank::randomBase);
  // The wrap means the sequence has no natural end: after the Queen come the King, the Ace and so
  // on. The fullSize(13) given to the Foundations below is what stops a suit from going round a
  // second time.
  Rule found =
      base | Suit::same | (b.mirror ? Seq::descending : Seq::ascending) | Seq::wrap | Move::single;
  // One deck gives 3 and two decks give 7. The card held back is the last one of the base rank,
  // which the first pile needs for its bottom. With `placed` at zero the other base cards stay
  // among the cards dealt to the piles.
  int placed = b.placed == 0 ? 0 : 4 * b.decks - 1;  // all but the beak
  int cards = 52 * b.decks - placed;
  Rule r = space | b.build | b.unit;
  // The same `base` rule serves the Foundations and the deal of the first pile, so the beak is a
  // card that can open the one Foundation left empty. noPlayBack keeps cards on the Foundations
  // once they are there.
  Table t = table(name).decks(b.decks).groups(
      foundations(4 * b.decks).deal(placed).rule(found).outRule(noPlayBack).fullSize(13),
      cols(1, b.firstPile, r).dealRule(base));
  if (b.decks == 1) {
    // Penguin has 52 - 3 = 49 cards to deal, and 49 - 7 = 42 fill six piles of seven. Antarctic
    // places none and starts with a pile of eight, which leaves 52 - 8 = 44 for the six.
    t.add(cols(b.otherPiles, cards - b.firstPile, r));
  } else {  // 6 more piles in the first row, 7 in the second
    // Two decks leave 104 - 7 = 97 cards. After 7 in the first pile and 42 in the next six, 48
    // remain for the second row of seven piles, one short of seven cards in each.
    t.add(cols(6, 42, r)).add(cols(7, cards - b.firstPile - 42, r));
  }
  // The cells come last and are dealt no cards, so the piles must already account for the rest of
  // the deck.
  return t.add(freeCells(b.cells));
}

// Antares: the left half builds down in alternating colours and lifts only
// such runs; the right half builds down in suit, lifts any group of face-up
// cards and takes only Kings in a space. A group may go over to the other
// half wherever its bottom card fits.
constexpr Table antaresTable(const char* name, int decks) {
  // For one deck, 28 cards make four piles of seven and 24 make four piles of six; two decks
  // double the piles and keep their heights. The left half needs separate rules for taking and
  // lifting: its rule accepts any sequence, so a loose group from the right can land there, while
  // its outRule limits what may leave to alternating runs.
  return table(name).decks(decks).groups(
      aces(4 * decks),
      cols(4 * decks, 28 * decks, downAlternating | Move::anySequence)
          .outRule(downAlternating | Move::sequences),
      cols(4 * decks, 24 * decks, kingsOnly | downInSuit | Move::anySequence),
      freeCells(4 * decks));
}

// Haystack's hourglass: 8, 8, 4, 2, 0, 2, 4, 8, 8 cards.
constexpr Table hourglass(const char* name, Rule build, int reservePiles, int holds) {
  // One rule is shared by all nine piles, including the middle one that starts empty, so that pile
  // takes any card from the first move. Cards are lifted singly here, and the build order is the
  // caller's choice.
  Rule r = anyCard | build | Move::single;
  // The piles take 16 + 4 + 2 + 0 + 2 + 4 + 16 = 44 cards and the reserves the other 8, whatever
  // the number of reserve piles. `holds` is the limit for one pile: a single pile with a limit of
  // 8 starts full and accepts nothing until a card has left it, while a limit of 18 leaves room
  // for ten more.
  return table(name)
      .groups(aces(4), cols(2, 16, r), cols(1, 4, r), cols(1, 2, r), cols(1, 0, r), cols(1, 2, r),
              cols(1, 4, r), cols(2, 16, r),
              reserves(reservePiles)
                  .deal(8)
                  .fullSize(holds)
                  .rule(Move::single)
                  .outRule(toFoundationOrTableau))
      .cellRow();
}

// Aces rank above Kings in the 32-card games: the Foundations run from the
// 7 up to the King and then the Ace, and a King may be placed on an Ace.
constexpr int SHORT_DECK = 0x1FC1;  // A, 7 .. K
// The mask has one bit for each rank, with the Ace lowest: bit 0 is the Ace and bits 6 to 12 are
// the 7 to the King. That is 8 ranks in 4 suits, hence the 32 cards dealt below; a change to the
// mask must change that number too.
constexpr Table shortTable(const char* name, int piles, int k) {
  // The Foundation rule begins at the Ace and ascends without a wrap. With the 2 to 6 gone, the
  // next card after the Ace is the 7, and the King ends the suit.
  return table(name)
      .ranks(SHORT_DECK)
      .groups(foundations(4)
                  .rule(Rank::A | Suit::same | Seq::ascending | Move::single)
                  .outRule(Move::single),
              cols(piles, 32, anyCard | downAlternating | unitCells), freeCells(k))
      .note(KIND_TABLEAU, "The deck has no 2s to 6s: the 7 follows the Ace.");
}

// Snake and its relatives: a King lies at the bottom of every pile but the
// first; the Aces are played to the Foundations as the game is dealt.
constexpr Table snakeTable(const char* name, Rule space, Rule unit) {
  // `space` decides what becomes of an emptied pile: Rank::no closes it for good, anyCard reopens
  // it to everything. `unit` sets how runs travel.
  Rule r = space | downAlternating | unit;
  // The deal accounts for 104 cards: 8 Aces on the Foundations, 8 cards in the first pile and 88
  // in eight piles of eleven. Two decks hold eight Kings, exactly one for the bottom of each of
  // those eight piles, so the number of piles cannot grow while this deal rule stays.
  return table(name).decks(2).groups(aces(8, 8), cols(1, 8, r), cols(8, 88, r).dealRule(Rank::K),
                                     freeCells(7));
}

}  // namespace fc

// Being constexpr, the whole table is built and written while compiling, so a step that cannot be
// evaluated then is a compile error. `inline` gives the program one shared object even when
// several sources include this header.
inline constexpr open::Written adelie =
    open::write(fc::birdTable("Adelie", {.cells = 4, .unit = Move::single}).rate(4, 2, 4));
inline constexpr open::Written adelieII = open::write(
    fc::birdTable("Adelie II", {.cells = 4, .unit = Move::single, .anySpace = true}).rate(4, 1, 5));
// With no base cards placed, all 52 cards go to the piles and the four cards of the base rank must
// be found in play, one of them at the bottom of the first pile.
inline constexpr open::Written antarctic = open::write(
    fc::birdTable("Antarctic", {.placed = 0, .firstPile = 8, .unit = Move::single}).rate(4, 2, 4));
inline constexpr open::Written antarctica = open::write(
    fc::birdTable("Antarctica",
                  {.cells = 4, .build = open::downAlternating | Seq::wrap, .unit = Move::single})
        .rate(4, 2, 4));
inline constexpr open::Written antares = open::write(fc::antaresTable("Antares", 1).rate(4, 2, 4));
// The ascending build goes with `mirror`: the piles grow upwards while the Foundations run down,
// so that the top cards of a pile can be played off in order.
inline constexpr open::Written arctic =
    open::write(fc::birdTable("Arctic", {.build = Suit::same | Seq::ascending | Seq::wrap,
                                         .unit = Move::single,
                                         .mirror = true})
                    .rate(4, 2, 5));
inline constexpr open::Written bakersGame = open::write(
    fc::freecellTable("Baker's Game", 8, 4, fc::anyCard | open::downInSuit | fc::unitCells)
        .rate(5, 3, 3));
// Ten piles of five use 50 cards, and the last two go to the middle pair of the four cells, which
// leaves two cells open at the start.
inline constexpr open::Written bartoldi = open::write(
    open::table("Bartoldi")
        .groups(fc::aces(4), fc::cols(10, 50, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::freeCells(4, 2, DEAL_MIDDLE_TAKE_REST))
        .rate(4, 1, 5));
// The rising staircase gives the seven piles 1, 2, 3 and so on up to 7 cards, 28 in all. Three
// piles of eight take the other 24. The counts must stay at a staircase sum if the number of piles
// changes.
inline constexpr open::Written bath =
    open::write(open::table("Bath")
                    .groups(fc::aces(4),
                            fc::cols(7, 28, fc::kingsOnly | open::downAlternating | fc::unitCells)
                                .dealMode(DEAL_STAIRCASE_RISING),
                            fc::cols(3, 24, fc::kingsOnly | open::downAlternating | fc::unitCells),
                            fc::freeCells(2))
                    .rate(4, 2, 4));
// Three decks make 156 cards: 154 in the piles and 2 in the cells. Twelve piles of twelve use 144,
// so ten cards are left over, and the deal mode settles which piles are one card taller.
inline constexpr open::Written cell11 =
    open::write(open::table("Cell 11")
                    .decks(3)
                    .groups(fc::aces(12),
                            fc::cols(12, 154, fc::anyCard | open::downAlternating | fc::unitCells)
                                .dealMode(DEAL_MIDDLE_TAKE_REST),
                            fc::freeCells(11, 2, DEAL_BOTH_ENDS_TAKE_REST))
                    .rate(4, 1, 5));
// Eight piles are split into two groups because their bottom cards differ: a 2 under seven cards'
// height in the first four, an Ace under six in the others. No Foundation can start until the five
// cards above some Ace have been moved.
inline constexpr open::Written challengeFreecell = open::write(
    open::table("Challenge Freecell")
        .groups(
            fc::aces(4),
            fc::cols(4, 28, fc::anyCard | open::downAlternating | fc::unitCells).dealRule(rank(2)),
            fc::cols(4, 24, fc::anyCard | open::downAlternating | fc::unitCells).dealRule(Rank::A),
            fc::freeCells(4))
        .rate(5, 2, 4));
inline constexpr open::Written colorCell =
    open::write(fc::freecellTable("Color Cell", 8, 4,
                                  fc::anyCard | Suit::sameColor | Seq::descending | fc::unitCells)
                    .rate(4, 2, 4));
inline constexpr open::Written coreCell = open::write(
    fc::freecellTable("Core Cell", 10, 2, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(4, 2, 4));
inline constexpr open::Written doubleAdelie = open::write(
    fc::birdTable("Double Adelie", {.decks = 2, .cells = 8, .otherPiles = 13, .unit = Move::single})
        .rate(4, 2, 4));
inline constexpr open::Written doubleAntarctica =
    open::write(fc::birdTable("Double Antarctica", {.decks = 2,
                                                    .cells = 8,
                                                    .otherPiles = 13,
                                                    .build = open::downAlternating | Seq::wrap,
                                                    .unit = Move::single})
                    .rate(4, 2, 4));
inline constexpr open::Written doubleAntares =
    open::write(fc::antaresTable("Double Antares", 2).rate(4, 2, 4));
inline constexpr open::Written doubleArctica =
    open::write(fc::birdTable("Double Arctica", {.decks = 2,
                                                 .cells = 14,
                                                 .otherPiles = 13,
                                                 .build = Suit::same | Seq::ascending | Seq::wrap,
                                                 .unit = Move::single,
                                                 .mirror = true})
                    .rate(4, 1, 5));
// The 96 cards in the piles and 8 in the cells make up two decks. All eight cells start full, so
// there is no spare room until one of those cards is played.
inline constexpr open::Written doubleForeCell =
    open::write(open::table("Double ForeCell")
                    .decks(2)
                    .groups(fc::aces(8),
                            fc::cols(12, 96, fc::kingsOnly | open::downAlternating | fc::unitCells),
                            fc::freeCells(8, 8))
                    .rate(4, 2, 4));
// Each suit has one Foundation for both decks. The wrap allows the second Ace on the first King,
// and fullSize(26) ends the pile after the second King. The four Aces placed at the start leave
// 100 cards for ten piles of ten.
inline constexpr open::Written doubleFreecell = open::write(
    open::table("Double Freecell")
        .decks(2)
        .groups(foundations(4)
                    .deal(4)
                    .rule(Rank::A | Suit::same | Seq::ascending | Seq::wrap | Move::single)
                    .outRule(Move::single)
                    .fullSize(26),
                fc::cols(10, 100, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::freeCells(6))
        .note(KIND_FOUNDATION, "Each Foundation is built twice from Ace to King: 26 cards.")
        .rate(4, 2, 5));
inline constexpr open::Written doubleSeahavenTowers = open::write(
    open::table("Double Seahaven Towers")
        .decks(2)
        .groups(fc::aces(8), fc::cols(14, 98, fc::kingsOnly | open::downInSuit | fc::unitCells),
                fc::freeCells(8, 6, DEAL_MIDDLE_TAKE_REST))
        .rate(5, 2, 4));
// The Foundations start from a King and accept a complete run of 13 at once, so a run has to be
// put together in the tableau first. Two decks make eight such runs, one for each Foundation.
inline constexpr open::Written doubleSpidercells =
    open::write(open::table("Double Spidercells")
                    .decks(2)
                    .groups(foundations(8)
                                .rule(Rank::K | Suit::alternating | Seq::descending | Move::all13)
                                .outRule(Move::single),
                            fc::cols(10, 104, fc::anyCard | open::downAlternating | fc::unitCells),
                            fc::freeCells(6))
                    .objective(N_("To move all the cards to the Foundations in runs of 13."))
                    .rate(4, 2, 4));
// The rule names neither a suit nor a starting rank: each Foundation continues upwards from the
// card dealt to it, in any suit. Since the sequence wraps, fullSize(13) is what ends it. The piles
// take nothing, so the four cells are the one place to park a card.
inline constexpr open::Written doubleStalactites =
    open::write(open::table("Double Stalactites")
                    .decks(2)
                    .groups(foundations(8)
                                .deal(8)
                                .rule(Seq::ascending | Seq::wrap | Move::single)
                                .outRule(open::noPlayBack)
                                .fullSize(13),
                            fc::cols(12, 96, takesNothing), fc::freeCells(4))
                    .rate(3, 2, 3));
// Five cells of two cards hold ten, but a second card locks the one beneath it until it has been
// played away.
inline constexpr open::Written doubletCell5 = open::write(
    open::table("Doublet Cell 5")
        .groups(fc::aces(4), fc::cols(8, 52, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::stackCells(5, 2))
        .rate(4, 2, 5));
// downOrSame also accepts an equal rank, still in the other colour: on a red 8 go a black 7 or a
// black 8.
inline constexpr open::Written dumfriesCell =
    open::write(fc::freecellTable("Dumfries Cell", 8, 4,
                                  fc::anyCard | Suit::alternating | Seq::downOrSame | fc::unitCells)
                    .rate(4, 1, 5));
// The cells are written as eight groups of one so that filled and empty ones alternate. They hold
// 4 cards, which with 48 in the piles completes the deck; the order of the groups is the order of
// the row.
inline constexpr open::Written eightOff = open::write(
    open::table("Eight Off")
        .groups(fc::aces(4), fc::cols(8, 48, fc::kingsOnly | open::downInSuit | fc::unitCells),
                fc::freeCells(1, 1), fc::freeCells(1), fc::freeCells(1, 1), fc::freeCells(1),
                fc::freeCells(1, 1), fc::freeCells(1), fc::freeCells(1, 1), fc::freeCells(1))
        .cellRow()
        .rate(5, 2, 4));
inline constexpr open::Written eightOn = open::write(
    open::table("Eight On")
        .groups(fc::aces(4), fc::cols(8, 48, fc::anyCard | open::downInSuit | fc::unitCells),
                fc::freeCells(4, 4), fc::freeCells(4))
        .cellRow()
        .rate(4, 1, 5));
inline constexpr open::Written fifty = open::write(
    open::table("Fifty")
        .groups(fc::aces(4), fc::cols(10, 50, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::freeCells(3, 2))
        .rate(4, 2, 4));
inline constexpr open::Written forecell = open::write(
    open::table("Forecell")
        .groups(fc::aces(4), fc::cols(8, 48, fc::kingsOnly | open::downAlternating | fc::unitCells),
                fc::freeCells(4, 4))
        .rate(4, 2, 4));
// Four piles receive the whole deck, thirteen cards each, and three more start empty. The cells
// share the by-place rule with the deal, so whether a card can be parked depends on the cell's
// position as well as on its being empty.
inline constexpr open::Written fourColours =
    open::write(open::table("Four Colours")
                    .groups(fc::aces(4),
                            fc::cols(4, 52, fc::anyCard | open::downAlternating | Move::sequences)
                                .dealRule(Color::byPlaceHDCS | Suit::same),
                            fc::cols(3, 0, fc::anyCard | open::downAlternating | Move::sequences),
                            cells(4).rule(Color::byPlaceHDCS | open::oneCard).outRule(Move::single))
                    .rate(4, 2, 4));
// The four Aces are already placed and the four Kings lie under the first four piles, so the eight
// piles of six share the other 48 cards.
inline constexpr open::Written freecellAAKK = open::write(
    open::table("Freecell AAKK")
        .groups(
            fc::aces(4, 4),
            fc::cols(4, 24, fc::anyCard | open::downAlternating | fc::unitCells).dealRule(Rank::K),
            fc::cols(4, 24, fc::anyCard | open::downAlternating | fc::unitCells), fc::freeCells(4))
        .rate(4, 1, 5));
inline constexpr open::Written hayfield =
    open::write(fc::hourglass("Hayfield", open::downAlternating, 2, 8).rate(4, 2, 4));
inline constexpr open::Written haystack =
    open::write(fc::hourglass("Haystack", open::downAlternating, 1, 8).rate(4, 2, 3));
// The reverse of the usual game: Foundations descend from the King, so the piles have to ascend
// for their top cards to come off in order.
inline constexpr open::Written invertedFreecell = open::write(
    open::table("Inverted Freecell")
        .groups(foundations(4).rule(open::downInSuitFromKing).outRule(Move::single),
                fc::cols(8, 52, fc::anyCard | Suit::alternating | Seq::ascending | fc::unitCells),
                fc::freeCells(4))
        .rate(5, 2, 6));
inline constexpr open::Written kingCell = open::write(
    fc::freecellTable("KingCell", 8, 4, fc::kingsOnly | open::downAnySuit | fc::unitCells)
        .rate(4, 2, 4));
// The 104 cards make eight piles of thirteen, each on one of the eight Kings. Rank::no means an
// emptied pile stays empty, so clearing a pile gains no room.
inline constexpr open::Written kings = open::write(
    open::table("Kings")
        .decks(2)
        .groups(
            fc::aces(8),
            fc::cols(8, 104, Rank::no | open::downAlternating | Move::sequences).dealRule(Rank::K),
            fc::freeCells(8))
        .rate(4, 2, 4));
inline constexpr open::Written magicFreecell = open::write(
    fc::freecellTable("Magic Freecell", 8, 4, fc::anyCard | open::downAnySuit | fc::unitCells)
        .rate(3, 1, 6));
inline constexpr open::Written needle =
    open::write(fc::hourglass("Needle", open::downAlternating, 1, 18).rate(4, 2, 4));
inline constexpr open::Written opera =
    open::write(open::table("Opera")
                    .groups(fc::aces(4),
                            fc::cols(8, 52, fc::anyCard | open::downAlternating | fc::unitCells)
                                .hidden(hideAllButTop(1)),
                            fc::freeCells(4))
                    .rate(3, 2, 4));
inline constexpr open::Written opus =
    open::write(fc::birdTable("Opus", {.cells = 5}).rate(4, 2, 4));
// One card is dealt to a Foundation and fixes the base rank for the others, leaving 51 for the
// piles. The rule asks for the suit but no sequence; the order comes from linkRule instead, which
// looks for the card's rank on the previous Foundation.
inline constexpr open::Written osmoticFreecell =
    open::write(open::table("Osmotic Freecell")
                    .groups(foundations(4)
                                .deal(1)
                                .rule(Rank::sameBase | Suit::same | Move::single)
                                .linkRule(Seq::previousHasRank)
                                .outRule(open::noPlayBack),
                            fc::cols(8, 51, fc::anyCard | open::downAlternating | fc::unitCells),
                            fc::freeCells(4))
                    .rate(4, 2, 5));
inline constexpr open::Written pairFreecell = open::write(
    open::table("Pair Freecell")
        .groups(fc::aces(4), fc::cols(8, 52, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::freeCells(2))
        .rate(5, 3, 3));
inline constexpr open::Written pelican = open::write(
    fc::birdTable("Pelican", {.build = open::downAlternating | Seq::wrap}).rate(4, 1, 5));
inline constexpr open::Written penguin = open::write(fc::birdTable("Penguin", {}).rate(5, 2, 5));
inline constexpr open::Written penguinII =
    open::write(fc::birdTable("Penguin II", {.anySpace = true}).rate(4, 1, 6));
// The base rank is random and four cards open the Foundations, so wrapping is needed to complete a
// suit. With 44 cards in the piles and 4 filling all the cells, the deck is used up.
inline constexpr open::Written petal = open::write(
    open::table("Petal")
        .groups(foundations(4)
                    .deal(4)
                    .rule(Rank::randomBase | Suit::same | Seq::ascending | Seq::wrap | Move::single)
                    .outRule(Move::single),
                fc::cols(8, 44, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::freeCells(4, 4))
        .rate(4, 2, 5));
inline constexpr open::Written repair = open::write(
    open::table("Repair")
        .decks(2)
        .groups(fc::aces(8),
                fc::cols(10, 100, fc::anyCard | open::downAlternating | Move::sequences),
                fc::freeCells(4, 4))
        .rate(4, 1, 5));
inline constexpr open::Written royalFreeCell = open::write(
    fc::freecellTable("Royal FreeCell", 8, 5, fc::kingsOnly | open::downAlternating | fc::unitCells)
        .rate(4, 2, 4));
// The fifty cards in the piles and two in the middle cells are the same deal as Bartoldi's. What
// differs is the rule: building is in suit, and a space waits for a King.
inline constexpr open::Written seahavenTowers = open::write(
    open::table("Seahaven Towers")
        .groups(fc::aces(4), fc::cols(10, 50, fc::kingsOnly | open::downInSuit | fc::unitCells),
                fc::freeCells(4, 2, DEAL_MIDDLE_TAKE_REST))
        .rate(5, 2, 5));
inline constexpr open::Written sevenByFive = open::write(
    fc::freecellTable("Seven by Five", 7, 5, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(4, 1, 5));
inline constexpr open::Written sevenByFour = open::write(
    fc::freecellTable("Seven By Four", 7, 4, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(4, 2, 4));
inline constexpr open::Written sevenBySeven = open::write(
    fc::freecellTable("Seven By Seven", 7, 7, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(3, 1, 6));
inline constexpr open::Written sheaf =
    open::write(fc::hourglass("Sheaf", open::downAnySuit, 1, 8).rate(4, 1, 5));
inline constexpr open::Written shortFreecell =
    open::write(fc::shortTable("Short Freecell", 6, 2).rate(4, 2, 4));
inline constexpr open::Written simpleCell = open::write(
    fc::freecellTable("Simple Cell", 8, 4, fc::anyCard | open::downAnySuit | fc::unitCells)
        .rate(3, 1, 6));
inline constexpr open::Written simpleSnake =
    open::write(fc::snakeTable("Simple Snake", fc::anyCard, fc::unitCells).rate(4, 1, 5));
inline constexpr open::Written snake =
    open::write(fc::snakeTable("Snake", Rank::no, fc::unitCells).rate(4, 2, 4));
// The deal is 4 + 48 cards, six to a pile. As the piles accept nothing, two cells are all the room
// there is, and a card leaves them for a Foundation, where suit does not matter.
inline constexpr open::Written stalactites =
    open::write(open::table("Stalactites")
                    .groups(foundations(4)
                                .deal(4)
                                .rule(Seq::ascending | Seq::wrap | Move::single)
                                .outRule(open::noPlayBack)
                                .fullSize(13),
                            fc::cols(8, 48, takesNothing), fc::freeCells(2))
                    .rate(3, 2, 3));
inline constexpr open::Written strippedFreecell =
    open::write(fc::shortTable("Stripped Freecell", 6, 2).rate(4, 2, 4));
// The same deal as Challenge Freecell, but spaces take Kings alone, so an emptied pile cannot
// serve as room for just any card.
inline constexpr open::Written superChallengeFreecell =
    open::write(open::table("Super Challenge Freecell")
                    .groups(fc::aces(4),
                            fc::cols(4, 28, fc::kingsOnly | open::downAlternating | fc::unitCells)
                                .dealRule(rank(2)),
                            fc::cols(4, 24, fc::kingsOnly | open::downAlternating | fc::unitCells)
                                .dealRule(Rank::A),
                            fc::freeCells(4))
                    .rate(5, 3, 3));
inline constexpr open::Written threeCells = open::write(
    fc::freecellTable("Three Cells", 8, 3, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(5, 2, 4));
inline constexpr open::Written towers = open::write(
    open::table("Towers")
        .groups(fc::aces(4), fc::cols(10, 50, fc::kingsOnly | open::downInSuit | fc::unitCells),
                fc::freeCells(4, 2, DEAL_MIDDLE_TAKE_REST))
        .rate(4, 2, 5));
// The final argument sets three decks, giving 156 cards in thirteen piles of twelve and twelve
// Foundations.
inline constexpr open::Written tripleFreecell =
    open::write(fc::freecellTable("Triple Freecell", 13, 10,
                                  fc::anyCard | open::downAlternating | fc::unitCells, 3)
                    .rate(4, 2, 5));
// The piles are split into five groups to fix their heights from left to right: 8, 7, 7, 8, 7, 7,
// 8, which makes 52. All five groups must keep the same rule, or the piles would play differently.
// The wrap lets a King go on an Ace of its suit.
inline constexpr open::Written tuxedo = open::write(
    open::table("Tuxedo")
        .groups(fc::aces(4),
                fc::cols(1, 8, fc::anyCard | open::downInSuit | Seq::wrap | Move::sequences),
                fc::cols(2, 14, fc::anyCard | open::downInSuit | Seq::wrap | Move::sequences),
                fc::cols(1, 8, fc::anyCard | open::downInSuit | Seq::wrap | Move::sequences),
                fc::cols(2, 14, fc::anyCard | open::downInSuit | Seq::wrap | Move::sequences),
                fc::cols(1, 8, fc::anyCard | open::downInSuit | Seq::wrap | Move::sequences),
                fc::freeCells(7))
        .rate(4, 2, 4));
inline constexpr open::Written twoCells = open::write(
    fc::freecellTable("Two Cells", 8, 2, fc::anyCard | open::downAlternating | fc::unitCells)
        .rate(5, 3, 3));
// One cell holds up to four cards and gives back the last one first, so it offers less freedom
// than four separate cells. The fan keeps the covered cards in view, which matters for planning
// the order in which they can come out.
inline constexpr open::Written verticalFreecell = open::write(
    open::table("Vertical Freecell")
        .groups(fc::aces(4), fc::cols(8, 52, fc::anyCard | open::downAlternating | fc::unitCells),
                fc::stackCells(1, 4).fan(FAN_DOWN))
        .rate(5, 2, 4));

}  // namespace games
