// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Forty Thieves family: one to four decks, a row of short face-up piles,
// and a stock turned one card at a time onto a waste.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/open_tables.h"

namespace games {

namespace ft {
using namespace games::open;

// n has no default because it depends on the decks: four piles for each. placed is a total for the
// group, so aces(8, 8) starts every pile with one card.
constexpr Group aces(int n, int placed = 0) {
  return foundations(n).deal(placed).rule(upInSuitFromAce).outRule(Move::single);
}
// Foundations up from the Ace in alternating colours.
constexpr Group acesAlternating(int n, int placed = 0) {
  // Without a suit by place, any Ace may open any pile; ownAceAlternating below adds that
  // restriction.
  return foundations(n)
      .deal(placed)
      .rule(Rank::A | Suit::alternating | Seq::ascending | Move::single)
      .outRule(Move::single);
}
// The same, each pile opening with the Ace of its own suit.
constexpr Group ownAceAlternating(int n) {
  return foundations(n)
      .rule(Rank::A | Color::byPlaceHDCS | Suit::alternating | Seq::ascending | Move::single)
      .outRule(Move::single);
}
// Foundations built up round the corner from a given rank, which is dealt
// to them (or, for a drawn base, one card of it).
constexpr Group roundFrom(int n, Rule base, int dealt) {
  // Seq::wrap has no natural end, as an Ace follows the King and the sequence goes on.
  // fullSize(13) stops the pile after one full circuit: from a base of 2 it runs up to the King
  // and closes with the Ace. dealt is the group's total: 8 gives each of eight piles its base
  // card, 1 settles a drawn base, and 0 leaves the player to bring the base cards.
  return foundations(n)
      .deal(dealt)
      .rule(base | Suit::same | Seq::ascending | Seq::wrap | Move::single)
      .outRule(Move::single)
      .fullSize(13);
}
// Takes cards per pile and multiplies, since deal() wants the group's total: cols(10, 4, rule)
// deals 40. For hidden, choose the pattern by pile length so the top card stays face up: places
// count from 1 at the bottom, so piles of seven or five use HIDE_EVEN_PLACES and piles of four use
// HIDE_ODD_PLACES.
constexpr Group cols(int n, int perPile, Rule rule, int hidden = HIDE_NONE) {
  return tableau(n).deal(n * perPile).rule(rule).hidden(hidden).fan(FAN_DOWN);
}
// Accepts cards from the stock alone, so the player can't park tableau cards here.
constexpr Group waste(int turned = 0) {
  return wastePile().deal(turned).rule(Only::stock | Move::single).outRule(Move::single);
}
// A waste whose top card fills every space of the tableau at once.
constexpr Group fillingWaste(int turned = 0) {
  // The player's own rule for spaces still stands in the tableau's rule; this adds the automatic
  // fill on top of an ordinary waste.
  return waste(turned).autoFill(1);
}
// Holds whatever the other groups leave undealt, so its size follows from the layout and is not
// written down. redeals may also be REDEALS_UNLIMITED.
constexpr Group stock(int redeals = 0) {
  return stockPile()
      .dealRest()
      .rule(takesNothing)
      .outRule(Move::single)
      .hidden(HIDE_ALL)
      .stock(stockDeals(1))
      .redeals(redeals)
      .hiddenTop(TOP_STAYS_DOWN);
}
constexpr Group freeCells(int n, int dealt = 0) {
  return cells(n).deal(dealt).rule(oneCard).outRule(Move::single);
}

// Rules below are put together from three parts: what an empty pile takes (anySpace, noSpaces,
// kingsOnly), how cards build (byRank, notOwnSuit or one of the open:: rules), and how many move
// at once (one, runs).
constexpr Rule anySpace = Rank::any;
constexpr Rule noSpaces = Rank::no;
constexpr Rule kingsOnly = Rank::K;
// With no Suit term, any suit goes on any other.
constexpr Rule byRank = Seq::descending;
// Forbids just the card's own suit, so it is wider than alternating colours: a Heart may go on a
// Diamond.
constexpr Rule notOwnSuit = Suit::different | Seq::descending;
constexpr Rule one = Move::single;
constexpr Rule runs = Move::sequences;

// The common shape: foundations for every deck, n piles of k cards, a waste
// (with `turned` cards turned onto it at the start) and the stock.
constexpr Table thieves(const char* name, int decks, int n, int k, Rule rule, int redeals = 0,
                        int hidden = HIDE_NONE, int turned = 0) {
  // The Foundations follow from decks, four for each, and the stock gets 52 * decks - n * k -
  // turned cards. For Forty Thieves that is 104 - 40 - 0 = 64. The trailing defaults are
  // positional: a game that turns a card at the start must also spell out redeals and hidden. The
  // Table is returned unfinished so that callers can add playBack() and their rating before
  // open::write.
  return table(name)
      .decks(decks)
      .groups(aces(4 * decks), cols(n, k, rule, hidden), waste(turned), stock(redeals))
      .type("Forty Thieves");
}
// The same shape whose spaces are filled from the waste.
constexpr Table filled(const char* name, int decks, Group found, int n, int k, Rule rule,
                       int redeals = 0) {
  // The Foundations come from the caller because these games differ in them, some with Aces dealt
  // and some with a drawn base. decks does not size them, so pass four piles for each deck. There
  // is no parameter for hidden or turned cards: the piles lie face up and the waste starts empty.
  return table(name)
      .decks(decks)
      .groups(found, cols(n, k, rule), fillingWaste(), stock(redeals))
      .type("Forty Thieves");
}

// Aces rank above Kings in the short decks (A, 7 .. K): the Foundations run
// from the 7 to the King and then the Ace.
constexpr int SHORT_DECK = 0x1FC1;

}  // namespace ft

using ft::thieves;

// Piles of seven hide places 2, 4 and 6, so the top card shows. 49 cards are dealt and 55 form the
// stock. Crossroads, Overpass and Simple Alternations vary this layout.
inline constexpr open::Written alternations =
    open::write(thieves("Alternations", 2, 7, 7, ft::anySpace | open::downAlternating | ft::runs, 0,
                        HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
inline constexpr open::Written alternative =
    open::write(thieves("Alternative", 1, 7, 5, ft::anySpace | open::downAlternating | ft::runs, 1,
                        HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
// hideFirst(1) turns down the bottom card of each pile of three and leaves two showing.
inline constexpr open::Written bengal = open::write(
    thieves("Bengal", 2, 12, 3, ft::anySpace | ft::notOwnSuit | ft::one, 0, hideFirst(1))
        .rate(3, 2, 4));
// The final 1 turns a card onto the waste, so 104 - 49 - 1 = 54 stay in the stock.
inline constexpr open::Written breakwater = open::write(
    thieves("Breakwater", 2, 7, 7, ft::anySpace | ft::byRank | ft::runs, 0, HIDE_EVEN_PLACES, 1)
        .rate(3, 1, 5));
// Written out in full because thieves() always builds its Foundations in suit. The piles have four
// cards, an even number, so the odd places are the hidden ones. Half of the 104 cards are on the
// table.
inline constexpr open::Written bureau = open::write(
    open::table("Bureau")
        .decks(2)
        .groups(ft::acesAlternating(8),
                ft::cols(13, 4, ft::noSpaces | open::downAlternating | ft::one, HIDE_ODD_PLACES),
                ft::waste(), ft::stock())
        .type("Forty Thieves")
        .rate(3, 3, 2));
// HIDE_NONE is the default but has to be given here to reach the last argument, the card turned at
// the start.
inline constexpr open::Written busyAces = open::write(
    thieves("Busy Aces", 2, 12, 1, ft::anySpace | open::downInSuit | ft::one, 0, HIDE_NONE, 1)
        .rate(3, 2, 4));
// The two cells start occupied, so they are no help until their cards are played. 35 + 2 + 1 cards
// are out, which leaves 14 in the stock.
inline constexpr open::Written cascade =
    open::write(open::table("Cascade")
                    .groups(ft::ownAceAlternating(4),
                            ft::cols(7, 5, ft::anySpace | open::downAlternating | ft::one),
                            ft::freeCells(2, 2), ft::waste(1), ft::stock())
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
// Only eight cards are dealt to the piles, so 96 remain in the stock. Congress II adds one redeal.
inline constexpr open::Written congress =
    open::write(ft::filled("Congress", 2, ft::aces(8), 8, 1, ft::anySpace | ft::byRank | ft::one)
                    .rate(3, 2, 4));
inline constexpr open::Written congressII = open::write(
    ft::filled("Congress II", 2, ft::aces(8), 8, 1, ft::anySpace | ft::byRank | ft::one, 1)
        .rate(3, 2, 5));
inline constexpr open::Written corona = open::write(
    ft::filled("Corona", 2, ft::aces(8), 12, 3, ft::anySpace | open::downInSuit | ft::one)
        .rate(3, 2, 4));
// One deck, so the Foundations passed in are four and not eight. 24 cards are dealt and 28 remain.
inline constexpr open::Written cornelius = open::write(
    ft::filled("Cornelius", 1, ft::aces(4), 8, 3, ft::anySpace | open::downAlternating | ft::one, 1)
        .rate(3, 2, 4));
inline constexpr open::Written courtyard = open::write(
    ft::filled("Courtyard", 2, ft::aces(8), 12, 1, ft::anySpace | open::downInSuit | ft::runs)
        .rate(3, 2, 4));
// Four decks give sixteen Foundations, yet the tableau stays at 49 cards, so the stock holds 208 -
// 49 = 159.
inline constexpr open::Written crossroads =
    open::write(thieves("Crossroads", 4, 7, 7, ft::anySpace | open::downAlternating | ft::runs, 0,
                        HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
// Two tableau groups are needed because the rules differ: four piles of one card build in
// alternating colours, five piles of eight build in suit. The single card dealt to the Foundations
// settles the base rank for all eight. 1 + 4 + 40 + 13 = 58 cards are out and 46 go to the stock.
inline constexpr open::Written demonsAndThieves =
    open::write(open::table("Demons and Thieves")
                    .decks(2)
                    .groups(ft::roundFrom(8, Rank::randomBase, 1),
                            ft::cols(4, 1, ft::anySpace | open::downAlternating | ft::runs),
                            ft::cols(5, 8, ft::anySpace | open::downInSuit | ft::runs),
                            reserves(1)
                                .deal(13)
                                .hidden(hideAllButTop(1))
                                .rule(takesNothing)
                                .outRule(open::toFoundationOrTableau),
                            ft::waste(), ft::stock(2))
                    .type("Forty Thieves")
                    .rate(4, 2, 4));
// All eight 2s are dealt, so an Ace is the last card of its Foundation. The columns wrap as well:
// a King may be built on an Ace there, which a plain descending rule would refuse.
inline constexpr open::Written deuces =
    open::write(open::table("Deuces")
                    .decks(2)
                    .groups(ft::roundFrom(8, rank(2), 8),
                            ft::cols(10, 1, ft::anySpace | open::downInSuit | Seq::wrap | ft::one),
                            ft::waste(), ft::stock())
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
inline constexpr open::Written diplomat =
    open::write(thieves("Diplomat", 2, 8, 4, ft::anySpace | ft::byRank | ft::one).rate(3, 2, 4));
// Here the four cells start empty, unlike Cascade's two. The fourteen piles take 70 cards and
// leave 34.
inline constexpr open::Written doubleCascade =
    open::write(open::table("Double Cascade")
                    .decks(2)
                    .groups(ft::ownAceAlternating(8),
                            ft::cols(14, 5, ft::anySpace | open::downAlternating | ft::one),
                            ft::freeCells(4), ft::waste(), ft::stock())
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
inline constexpr open::Written doubleLine8 =
    open::write(ft::filled("Double Line 8", 2, ft::aces(8), 8, 2,
                           ft::anySpace | open::downAlternating | ft::runs, 1)
                    .rate(3, 2, 4));
inline constexpr open::Written doubleRail = open::write(
    thieves("Double Rail", 2, 5, 1, ft::anySpace | ft::byRank | ft::runs).rate(3, 2, 4));
// hideFirst(3) on piles of four leaves just the top card face up.
inline constexpr open::Written emperor = open::write(
    thieves("Emperor", 2, 10, 4, ft::anySpace | open::downAlternating | ft::one, 0, hideFirst(3))
        .rate(3, 2, 4));
// Built like Deuces, but the Queens are dealt as the base, so each Foundation runs Queen, King,
// Ace and on up to the Jack.
inline constexpr open::Written fairLadies =
    open::write(open::table("Fair Ladies")
                    .decks(2)
                    .groups(ft::roundFrom(8, Rank::Q, 8),
                            ft::cols(10, 4, ft::anySpace | open::downInSuit | Seq::wrap | ft::one),
                            ft::waste(), ft::stock(1))
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
inline constexpr open::Written famousFifty = open::write(
    thieves("Famous Fifty", 2, 10, 5, ft::anySpace | open::downInSuit | ft::one).rate(3, 2, 4));
inline constexpr open::Written favorite =
    open::write(ft::filled("Favorite", 1, ft::aces(4, 4), 12, 1,
                           ft::anySpace | open::downAlternating | ft::runs)
                    .rate(3, 2, 4));
// Kings are kept apart. fullSize(12) ends the eight Ace piles at the Queen, and a ninth Foundation
// collects the eight Kings by equal rank. Together that is 8 * 12 + 8 = 104, so both size limits
// must change together.
inline constexpr open::Written floradora = open::write(
    open::table("Floradora")
        .decks(2)
        .groups(ft::aces(8).fullSize(12),
                foundations(1)
                    .rule(Rank::K | Seq::sameRank | Move::single)
                    .outRule(Move::single)
                    .fullSize(8),
                ft::cols(6, 6, ft::anySpace | ft::byRank | ft::one), ft::waste(), ft::stock())
        .type("Forty Thieves")
        .rate(3, 2, 3));
// Favorite's layout, with building in suit and single cards in place of alternating colours and
// runs.
inline constexpr open::Written fortunesFavor =
    open::write(ft::filled("Fortunes Favor", 1, ft::aces(4, 4), 12, 1,
                           ft::anySpace | open::downInSuit | ft::one)
                    .rate(3, 2, 4));
inline constexpr open::Written fortyAndEight =
    open::write(thieves("Forty and Eight", 2, 8, 4, ft::anySpace | open::downInSuit | ft::one, 1)
                    .rate(3, 2, 4));
// Forty Devils: Forty Thieves whose Foundations build in alternating colours.
inline constexpr open::Written fortyDevils = open::write(
    open::table("Forty Devils")
        .decks(2)
        .groups(ft::acesAlternating(8), ft::cols(10, 4, ft::anySpace | open::downInSuit | ft::one),
                ft::waste(), ft::stock())
        .type("Forty Thieves")
        .rate(3, 2, 4));
// Move::toEmptyCell stands where the other games have ft::one or ft::runs, so this rule has its
// own way of moving cards.
inline constexpr open::Written fortyNine = open::write(
    thieves("Forty-Nine", 2, 7, 7, ft::anySpace | open::downAlternating | Move::toEmptyCell)
        .rate(3, 2, 4));
// The plain form of the family: forty cards face up, 64 in the stock, one pass. The 1 Redeal game
// below changes just the redeal count and the rating.
inline constexpr open::Written fortyThieves = open::write(
    thieves("Forty Thieves", 2, 10, 4, ft::anySpace | open::downInSuit | ft::one).rate(4, 3, 2));
inline constexpr open::Written fortyThieves1Redeal = open::write(
    thieves("Forty Thieves 1 Redeal", 2, 10, 4, ft::anySpace | open::downInSuit | ft::one, 1)
        .rate(4, 2, 3));
inline constexpr open::Written indian = open::write(
    thieves("Indian", 2, 10, 3, ft::anySpace | ft::notOwnSuit | ft::one, 0, hideFirst(1))
        .rate(3, 2, 4));
// Hidden places as in Alternations, but only a King may go into a space. Single Interchange and
// Triple Interchange allow any card there.
inline constexpr open::Written interchange =
    open::write(thieves("Interchange", 2, 7, 7, ft::kingsOnly | open::downInSuit | ft::runs, 0,
                        HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
inline constexpr open::Written josephine = open::write(
    thieves("Josephine", 2, 10, 4, ft::anySpace | open::downInSuit | ft::runs).rate(3, 2, 4));
// ranks() cuts each deck to the eight ranks in SHORT_DECK, 4 * 32 = 128 cards in all, so each of
// the sixteen Foundations ends up with eight. Seven cards are dealt and 121 form the stock. The
// note is there because the gap between Ace and 7 can't be seen from the building rule.
inline constexpr open::Written junction =
    open::write(open::table("Junction")
                    .decks(4)
                    .ranks(ft::SHORT_DECK)
                    .groups(foundations(16)
                                .rule(Rank::A | Suit::same | Seq::ascending | Move::single)
                                .outRule(Move::single),
                            ft::cols(7, 1, ft::anySpace | open::downAlternating | ft::runs),
                            ft::waste(), ft::stock())
                    .note(KIND_TABLEAU, "The decks have no 2s to 6s: the 7 follows the Ace.")
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
// Diplomat's layout with runs moving as a unit; the next game adds a redeal.
inline constexpr open::Written ladyPalk =
    open::write(thieves("Lady Palk", 2, 8, 4, ft::anySpace | ft::byRank | ft::runs).rate(3, 2, 4));
inline constexpr open::Written ladyPalkII = open::write(
    thieves("Lady Palk II", 2, 8, 4, ft::anySpace | ft::byRank | ft::runs, 1).rate(3, 1, 5));
inline constexpr open::Written limited = open::write(
    thieves("Limited", 2, 12, 3, ft::anySpace | open::downInSuit | ft::one).rate(3, 2, 4));
inline constexpr open::Written littleGazette = open::write(
    thieves("Little Gazette", 1, 8, 3, ft::anySpace | ft::byRank | ft::runs, 1).rate(3, 1, 5));
inline constexpr open::Written lucas = open::write(
    thieves("Lucas", 2, 13, 4, ft::anySpace | open::downInSuit | ft::runs).rate(3, 2, 4));
inline constexpr open::Written maria = open::write(
    thieves("Maria", 2, 9, 4, ft::anySpace | open::downAlternating | ft::one).rate(3, 2, 4));
// Maria Luisa: Maria's rules.
inline constexpr open::Written mariaLuisa = open::write(
    thieves("Maria Luisa", 2, 9, 4, ft::anySpace | open::downAlternating | ft::one).rate(3, 2, 4));
// The lower two cards of each pile are face down and the upper two show.
inline constexpr open::Written midshipman = open::write(
    thieves("Midshipman", 2, 9, 4, ft::anySpace | ft::notOwnSuit | ft::one, 0, hideFirst(2))
        .rate(3, 2, 4));
// No decks() call, so this is a one-deck table: 35 cards dealt, 17 in the stock. It is written out
// because filled() has no place for the cells.
inline constexpr open::Written niagaraFalls = open::write(
    open::table("Niagara Falls")
        .groups(ft::aces(4), ft::cols(7, 5, ft::anySpace | open::downAlternating | ft::one),
                ft::freeCells(2), ft::fillingWaste(), ft::stock(1))
        .type("Forty Thieves")
        .rate(3, 2, 4));
// playBack() is set on the finished shape, since thieves() has no argument for it.
inline constexpr open::Written numberTen =
    open::write(thieves("Number Ten", 2, 10, 4, ft::anySpace | open::downAlternating | ft::runs, 0,
                        hideFirst(2))
                    .playBack()
                    .rate(3, 2, 4));
// Eight cards on the Foundations and twenty in the piles leave 76 for the stock, which may be gone
// through again three times.
inline constexpr open::Written octagon = open::write(
    ft::filled("Octagon", 2, ft::aces(8, 8), 4, 5, ft::anySpace | open::downInSuit | ft::one, 3)
        .rate(3, 2, 4));
inline constexpr open::Written octave = open::write(
    open::table("Octave")
        .decks(2)
        .groups(ft::aces(8, 8), ft::cols(8, 3, ft::anySpace | open::downAlternating | ft::one),
                ft::waste(), ft::stock(1))
        .type("Forty Thieves")
        .rate(3, 2, 4));
inline constexpr open::Written overpass =
    open::write(thieves("Overpass", 3, 9, 7, ft::anySpace | open::downAlternating | ft::runs, 0,
                        HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
// 88 of the 104 cards are in the piles, so the stock is just 16. The lowest three cards of each
// pile are face down and the other five show.
inline constexpr open::Written piano = open::write(
    thieves("Piano", 2, 11, 8, ft::anySpace | open::downAlternating | ft::runs, 1, hideFirst(3))
        .rate(3, 2, 4));
inline constexpr open::Written piccolo = open::write(
    thieves("Piccolo", 1, 6, 3, ft::anySpace | open::downAlternating | ft::runs, 1).rate(3, 1, 5));
// outRule is called again on the group from roundFrom, in place of the Move::single set there. One
// card settles the drawn base, and the columns wrap because the base may be any rank.
inline constexpr open::Written quadrangle = open::write(
    ft::filled("Quadrangle", 2, ft::roundFrom(8, Rank::randomBase, 1).outRule(open::noPlayBack), 12,
               3, ft::anySpace | open::downInSuit | Seq::wrap | ft::one)
        .rate(3, 2, 4));
inline constexpr open::Written redAndBlack =
    open::write(open::table("Red and Black")
                    .decks(2)
                    .groups(ft::acesAlternating(8, 8),
                            ft::cols(8, 1, ft::anySpace | open::downAlternating | ft::runs),
                            ft::waste(), ft::stock())
                    .type("Forty Thieves")
                    .playBack()
                    .rate(3, 2, 4));
inline constexpr open::Written romanPatience =
    open::write(thieves("Roman Patience", 2, 12, 3, ft::anySpace | open::downInSuit | ft::one, 1)
                    .rate(3, 2, 4));
inline constexpr open::Written roosevelt =
    open::write(thieves("Roosevelt", 2, 7, 4, ft::anySpace | open::downAlternating | ft::one)
                    .playBack()
                    .rate(3, 2, 4));
// Forty Thieves with a card already on each Foundation: 8 + 40 are out and 56 remain. thieves()
// deals nothing to its Foundations, so the groups are listed here.
inline constexpr open::Written sanJuanHill = open::write(
    open::table("San Juan Hill")
        .decks(2)
        .groups(ft::aces(8, 8), ft::cols(10, 4, ft::anySpace | open::downInSuit | ft::one),
                ft::waste(), ft::stock())
        .type("Forty Thieves")
        .playBack()
        .rate(3, 2, 4));
inline constexpr open::Written simpleAlternations =
    open::write(thieves("Simple Alternations", 2, 7, 7, ft::anySpace | ft::byRank | ft::runs, 0,
                        HIDE_EVEN_PLACES)
                    .rate(3, 1, 5));
// The directions are reversed: Foundations run down from the King while the piles build up in
// suit, so a built pile has its highest card on top, ready to go first. The stock holds 52 - 8 =
// 44 cards and deals six at a tap to serve two wastes, which makes seven full deals and a last one
// of two.
inline constexpr open::Written simpleSpark = open::write(
    open::table("Simple Spark")
        .groups(foundations(4).rule(open::downInSuitFromKing).outRule(Move::single),
                tableau(8).deal(8).rule(ft::anySpace | Suit::same | Seq::ascending | ft::one),
                wastePile().rule(Only::stock | Move::single).outRule(Move::single),
                wastePile().rule(Only::stock | Move::single).outRule(Move::single),
                stockPile()
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(6))
                    .hiddenTop(TOP_STAYS_DOWN))
        .type("Forty Thieves")
        .rate(3, 2, 4));
inline constexpr open::Written singleInterchange =
    open::write(thieves("Single Interchange", 1, 7, 5, ft::anySpace | open::downInSuit | ft::runs,
                        1, HIDE_EVEN_PLACES)
                    .rate(3, 2, 4));
inline constexpr open::Written singleRail = open::write(
    thieves("Single Rail", 1, 4, 1, ft::anySpace | ft::byRank | ft::runs).playBack().rate(3, 2, 4));
inline constexpr open::Written spartacus =
    open::write(thieves("Spartacus", 2, 10, 4, ft::anySpace | open::downAlternating | ft::runs, 1)
                    .rate(3, 1, 5));
inline constexpr open::Written streets = open::write(
    thieves("Streets", 2, 10, 4, ft::anySpace | open::downAlternating | ft::one, 0, HIDE_NONE, 1)
        .rate(3, 2, 4));
inline constexpr open::Written tripleDispute = open::write(
    thieves("Triple Dispute", 3, 12, 4, ft::anySpace | ft::byRank | ft::one, 1).rate(3, 2, 4));
// Piles of nine hide places 2, 4, 6 and 8. Three decks have 156 cards; 81 are dealt and one is
// turned, so 74 are in the stock.
inline constexpr open::Written tripleInterchange =
    open::write(thieves("Triple Interchange", 3, 9, 9, ft::anySpace | open::downInSuit | ft::runs,
                        REDEALS_UNLIMITED, HIDE_EVEN_PLACES, 1)
                    .rate(3, 1, 5));
// None of the Kings is dealt: they must be played to open the Foundations, which then run Ace, 2
// and so on, and the limit of thirteen ends each one on its Queen.
inline constexpr open::Written twinQueens =
    open::write(open::table("Twin Queens")
                    .decks(2)
                    .groups(ft::roundFrom(8, Rank::K, 0),
                            tableau(8).deal(8).rule(ft::anySpace | open::downInSuit | ft::one),
                            ft::fillingWaste(1), ft::stock(1))
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
// Interchange with redeals without limit and a card turned onto the waste at the start.
inline constexpr open::Written unlimited =
    open::write(thieves("Unlimited", 2, 7, 7, ft::kingsOnly | open::downInSuit | ft::runs,
                        REDEALS_UNLIMITED, HIDE_EVEN_PLACES, 1)
                    .rate(3, 1, 5));
// The two rules differ on purpose: a pile accepts any suit in descending order, but only a run in
// suit may leave it as a unit. A mixed pile has to be taken apart in pieces.
inline constexpr open::Written waterloo =
    open::write(open::table("Waterloo")
                    .decks(2)
                    .groups(ft::aces(8, 8),
                            ft::cols(6, 1, ft::anySpace | open::downAnySuit | ft::runs)
                                .outRule(open::downInSuit | ft::runs),
                            ft::waste(1), ft::stock())
                    .type("Forty Thieves")
                    .rate(3, 2, 4));
// The 28 tableau cards lie face down, so there is no visible card to build on; TOP_TAKES_ANY lets
// a face-down top accept any card. The descending, alternating rule applies once a face-up card is
// on the pile. One card is turned at the start and 23 are left in the stock.
inline constexpr open::Written blindPatience1 =
    open::write(open::table("Blind Patience 1")
                    .groups(ft::aces(4),
                            ft::cols(7, 4, ft::anySpace | open::downAlternating | ft::one, HIDE_ALL)
                                .hiddenTop(TOP_TAKES_ANY),
                            ft::waste(1), ft::stock(1))
                    .type("Forty Thieves")
                    .rate(3, 2, 4));

}  // namespace games
