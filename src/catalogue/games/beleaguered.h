// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Beleaguered Castle family: one deck dealt face up into eight or ten
// even piles, built by rank, with few or no free cells.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/open_tables.h"

namespace games {

namespace bc {
using namespace games::open;

// Builds compile-time entries for games whose cards lie almost wholly in open columns. Helpers in
// bc supply the Foundations, columns, cells and single-card reserves; each entry joins them on a
// table and passes it to open::write. A column rule is put together from three parts: what may
// fill a space, how cards build, and whether one card or a run moves. Card counts are group
// totals, and together they must use up the deck, 52 cards or 104 with two decks.
constexpr Group aces(int n = 4, int placed = 0) {
  return foundations(n).deal(placed).rule(upInSuitFromAce).outRule(Move::single);
}
// The Aces start on the Foundations and nothing comes back from them.
constexpr Group acesHome(int n = 4) {
  // Differs from bc::aces(n, n) only in the out rule. The choice matters in play: with bc::aces a
  // low card can return to a column to receive another card, and with this helper it cannot.
  return foundations(n).deal(n).rule(upInSuitFromAce).outRule(open::noPlayBack);
}
// `cards` is the total for the group and need not divide evenly. With 52 cards in ten columns, two
// are left over after five each, and the deal mode decides where they go; none is set here.
constexpr Group cols(int n, int cards, Rule rule) {
  return tableau(n).deal(cards).rule(rule).fan(FAN_DOWN);
}
// `dealt` is the number of cards that start in the cells, so the default leaves them empty. Each
// cell holds one card, which may leave for any pile that accepts it.
constexpr Group freeCells(int n, int dealt = 0) {
  return cells(n).deal(dealt).rule(oneCard).outRule(Move::single);
}
// Six, six, seven, seven, seven, seven, six and six cards.
constexpr Group canister(Rule rule) {
  // Six cards each use 48 of the 52, and DEAL_MIDDLE_TAKE_REST gives the other four to the middle
  // piles. The count is fixed, so this suits only a one-deck game with nothing dealt elsewhere.
  return cols(8, 52, rule).dealMode(DEAL_MIDDLE_TAKE_REST);
}
// 1 to 7 cards, then three piles of 8.
template <typename T>
constexpr T& staircase(T& t, Rule rule) {
  // The rising piles take 1 + 2 + ... + 7 = 28 cards and the last three 3 x 8 = 24, together the
  // whole deck. The groups are added to the caller's own table, which must therefore be a named,
  // modifiable object.
  return t.add(cols(7, 28, rule).dealMode(DEAL_STAIRCASE_RISING)).add(cols(3, 24, rule));
}
// Single face-up cards, each free to be played.
constexpr Group singles(int n) {
  // takesNothing means a place stays empty once its card has gone, so these cannot serve as free
  // cells. The card may go only to a Foundation or a column.
  return reserves(n).deal(n).rule(takesNothing).outRule(toFoundationOrTableau);
}

// One of these two rank parts goes into each column rule to say which card may open an empty
// column.
constexpr Rule anySpace = Rank::any;
constexpr Rule kingsOnly = Rank::K;
// Sets no suit or colour condition, so any 6 goes on any 7. bc::upOrDownByRank likewise ignores
// suit, and also lets an 8 go on the 7.
constexpr Rule byRank = Seq::descending;
constexpr Rule upOrDownByRank = Seq::upOrDown;

}  // namespace bc

// Runs in alternating colours move as one and any card may fill a space, which makes this the
// freest of the alternating Canister games here.
inline constexpr open::Written americanCanister = open::write(
    open::table("American Canister")
        .groups(bc::aces(), bc::canister(bc::anySpace | open::downAlternating | Move::sequences))
        .type("Castle")
        .rate(4, 1, 5));
inline constexpr open::Written avenue =
    open::write(open::table("Avenue")
                    .groups(bc::aces(4, 4),
                            bc::cols(8, 48, bc::anySpace | open::downAlternating | Move::single),
                            bc::freeCells(1))
                    .type("Castle")
                    .rate(4, 2, 4));
// Unlike Avenue, the Aces are dealt in with the rest, so 52 cards go into eight columns and four
// of them hold an extra card. The columns also ignore colour.
inline constexpr open::Written avenueII =
    open::write(open::table("Avenue II")
                    .groups(bc::aces(), bc::cols(8, 52, bc::anySpace | bc::byRank | Move::single),
                            bc::freeCells(1))
                    .type("Castle")
                    .rate(4, 2, 4));
// Ten columns of five leave two cards, which go to the two cells. Both cells are therefore full at
// the start, and one must be cleared before it can help.
inline constexpr open::Written bastion = open::write(
    open::table("Bastion")
        .groups(bc::aces(), bc::cols(10, 50, bc::anySpace | open::upOrDownInSuit | Move::single),
                bc::freeCells(2, 2))
        .type("Castle")
        .rate(4, 1, 5));
// The Aces cannot be drawn on again and there is no cell, so the eight columns of six are the only
// working space.
inline constexpr open::Written beleagueredCastle = open::write(
    open::table("Beleaguered Castle")
        .groups(bc::acesHome(), bc::cols(8, 48, bc::anySpace | bc::byRank | Move::single))
        .type("Castle")
        .rate(5, 2, 4));
// Keeps the columns of Beleaguered Castle but adds a free cell and lets cards return from the
// Foundations.
inline constexpr open::Written beleagueredCastleII = open::write(
    open::table("Beleaguered Castle II")
        .groups(bc::aces(4, 4), bc::cols(8, 48, bc::anySpace | bc::byRank | Move::single),
                bc::freeCells(1))
        .type("Castle")
        .rate(4, 2, 5));
// The same deal as American Canister under tighter rules: only a King fills a space and cards move
// one at a time.
inline constexpr open::Written britishCanister = open::write(
    open::table("British Canister")
        .groups(bc::aces(), bc::canister(bc::kingsOnly | open::downAlternating | Move::single))
        .type("Castle")
        .rate(4, 3, 2));
inline constexpr open::Written canister =
    open::write(open::table("Canister")
                    .groups(bc::aces(), bc::canister(bc::anySpace | bc::byRank | Move::sequences))
                    .type("Castle")
                    .rate(4, 1, 5));
// Castile: Bastion's table, but the piles build down in suit only.
inline constexpr open::Written castile = open::write(
    open::table("Castile")
        .groups(bc::aces(), bc::cols(10, 50, bc::anySpace | open::downInSuit | Move::single),
                bc::freeCells(2, 2))
        .type("Castle")
        .rate(4, 2, 4));
// Building both ways makes up for the missing cell: a 7 takes any 6 or any 8.
inline constexpr open::Written castle = open::write(
    open::table("Castle")
        .groups(bc::aces(4, 4), bc::cols(8, 48, bc::anySpace | bc::upOrDownByRank | Move::single))
        .type("Castle")
        .rate(4, 1, 5));
// The Foundations have no suit condition, so a pile may mix suits and fullSize(13) marks it as
// complete; eight such piles hold the 104 cards. Half the cards go to the columns and half to four
// reserves of 13, which is why bc::singles does not fit.
inline constexpr open::Written castleOfIndolence = open::write(
    open::table("Castle of Indolence")
        .decks(2)
        .groups(foundations(8)
                    .rule(Rank::A | Seq::ascending | Move::single)
                    .outRule(open::noPlayBack)
                    .fullSize(13),
                bc::cols(8, 52, bc::anySpace | bc::byRank | Move::single),
                reserves(4).deal(52).rule(takesNothing).outRule(open::toFoundationOrTableau))
        .type("Castle")
        .rate(4, 2, 4));
// The Foundations begin at a shared base rank and need Seq::wrap to finish: from a 9 a pile would
// otherwise stop at the King with five cards. The two cards left after the columns become single
// reserves.
inline constexpr open::Written castlesEnd =
    open::write(open::table("Castles End")
                    .groups(foundations(4)
                                .rule(Rank::sameBase | Color::byPlaceHDCS | Suit::same |
                                      Seq::ascending | Seq::wrap | Move::single)
                                .outRule(Move::single),
                            bc::cols(10, 50,
                                     bc::anySpace | Suit::alternating | Seq::upOrDown | Seq::wrap |
                                         Move::single),
                            bc::singles(2))
                    .note(KIND_FOUNDATION, "Each pile takes only cards of its own suit.")
                    .type("Castle")
                    .rate(4, 2, 4));
// Shares a base rank and wraps like Castles End, but without Color::byPlaceHDCS a suit is not
// bound to a particular pile. The columns wrap too, so a King and an Ace of one suit may meet.
inline constexpr open::Written chessboard = open::write(
    open::table("Chessboard")
        .groups(foundations(4)
                    .rule(Rank::sameBase | Suit::same | Seq::ascending | Seq::wrap | Move::single)
                    .outRule(Move::single),
                bc::cols(10, 52, bc::anySpace | open::upOrDownInSuit | Seq::wrap | Move::single))
        .type("Castle")
        .rate(5, 2, 4));
// Here .stock() sets a field of the Foundation group, not of a stock pile; this table has none.
// PULL_ALL and the cards' freedom to return are what set it apart from Beleaguered Castle.
inline constexpr open::Written citadel =
    open::write(open::table("Citadel")
                    .groups(bc::aces(4, 4).stock(PULL_ALL),
                            bc::cols(8, 48, bc::anySpace | bc::byRank | Move::single))
                    .type("Castle")
                    .rate(4, 1, 5));
// Citadel's deal and PULL_ALL setting, with spaces kept for Kings and whole runs allowed to move.
inline constexpr open::Written exiledKings =
    open::write(open::table("Exiled Kings")
                    .groups(bc::aces(4, 4).stock(PULL_ALL),
                            bc::cols(8, 48, bc::kingsOnly | bc::byRank | Move::sequences))
                    .type("Castle")
                    .rate(4, 2, 4));
// All 52 cards go into ten columns, so two columns start with six cards. Without a cell, an
// emptied column is the only spare place.
inline constexpr open::Written fortress = open::write(
    open::table("Fortress")
        .groups(bc::aces(), bc::cols(10, 52, bc::anySpace | open::upOrDownInSuit | Move::single))
        .type("Castle")
        .rate(4, 2, 4));
// Avenue with a second free cell and no other change to the table.
inline constexpr open::Written gladiator =
    open::write(open::table("Gladiator")
                    .groups(bc::aces(4, 4),
                            bc::cols(8, 48, bc::anySpace | open::downAlternating | Move::single),
                            bc::freeCells(2))
                    .type("Castle")
                    .rate(4, 1, 5));
// Built in a lambda that runs at once, because bc::staircase changes a named table and cannot sit
// inside a single chained expression. The Foundations are added before the columns.
inline constexpr open::Written morehead = [] {
  open::Table t = open::table("Morehead").add(bc::aces());
  // Suit::different bars only the card's own suit: the 7 of hearts takes a 6 of spades, clubs or
  // diamonds, but not the 6 of hearts.
  bc::staircase(t, bc::anySpace | Suit::different | Seq::descending | Move::single);
  return open::write(t.type("Castle").rate(4, 2, 3));
}();
// The Aces start in the columns, so bc::acesHome, which deals one to each pile, would not fit. The
// out rule chained after bc::aces takes the place of the one set inside it.
inline constexpr open::Written penelopesWeb =
    open::write(open::table("Penelope's Web")
                    .groups(bc::aces(4).outRule(open::noPlayBack),
                            bc::cols(8, 52, bc::kingsOnly | bc::byRank | Move::sequences))
                    .type("Castle")
                    .rate(4, 2, 4));
// Six columns of six use 36 cards and the other 16 lie singly in reserve. Those places are not
// refilled, so each card played from them is help spent.
inline constexpr open::Written rockGarden = open::write(
    open::table("Rock Garden")
        .groups(bc::aces(), bc::cols(6, 36, bc::anySpace | open::downAlternating | Move::sequences),
                bc::singles(16))
        .type("Castle")
        .rate(4, 1, 5));
// Morehead's staircase and construction, but the columns build in alternating colours instead of
// in any other suit.
inline constexpr open::Written somerset = [] {
  open::Table t = open::table("Somerset").add(bc::aces());
  bc::staircase(t, bc::anySpace | open::downAlternating | Move::single);
  return open::write(t.type("Castle").rate(4, 2, 4));
}();
// Stay-at-home: Beleaguered Castle with a free cell, but only Kings may
// fill a space.
inline constexpr open::Written stayAtHome = open::write(
    open::table("Stay-at-home")
        .groups(bc::aces(4, 4), bc::cols(8, 48, bc::kingsOnly | bc::byRank | Move::single),
                bc::freeCells(1))
        .type("Castle")
        .rate(4, 2, 4));
// Beleaguered Castle's columns with the Aces dealt in among them: four columns get seven cards and
// four get six. Cards may come back from the Foundations.
inline constexpr open::Written streetsAndAlleys =
    open::write(open::table("Streets and Alleys")
                    .groups(bc::aces(), bc::cols(8, 52, bc::anySpace | bc::byRank | Move::single))
                    .type("Castle")
                    .rate(5, 2, 4));
// Fortress with one free cell. shownAs() gives a display name apart from the table's own name, and
// the two differ only in the capital of "By".
inline constexpr open::Written tenByOne = open::write(
    open::table("Ten By One")
        .groups(bc::aces(), bc::cols(10, 52, bc::anySpace | open::upOrDownInSuit | Move::single),
                bc::freeCells(1))
        .shownAs("Ten by One")
        .type("Castle")
        .rate(4, 2, 4));
// Two empty cells and building both ways regardless of suit give this table more room than Castle,
// though its Aces start in the columns.
inline constexpr open::Written upOrDown = open::write(
    open::table("Up or Down")
        .groups(bc::aces(), bc::cols(8, 52, bc::anySpace | bc::upOrDownByRank | Move::single),
                bc::freeCells(2))
        .type("Castle")
        .rate(3, 1, 6));
// With the eight Aces placed, the remaining 96 cards make twelve columns of eight. There are no
// cells, so cards wait only in the columns.
inline constexpr open::Written versailles = open::write(
    open::table("Versailles")
        .decks(2)
        .groups(bc::aces(8, 8), bc::cols(12, 96, bc::anySpace | bc::byRank | Move::single))
        .type("Castle")
        .rate(4, 2, 4));
// Yankee Cannonball: Canister's deal of the whole deck, its open runs and
// spaces, built down regardless of colour.
inline constexpr open::Written yankeeCannonball = open::write(
    open::table("Yankee Cannonball")
        .groups(bc::aces(4), bc::cols(8, 52, bc::anySpace | bc::byRank | Move::sequences))
        .type("Castle")
        .rate(4, 2, 4));

}  // namespace games
