// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Baker's Game family of open games without free cells: every card is
// dealt face up into many short piles, and the cards are freed one at a time.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/games/open_tables.h"

namespace games {

namespace bk {
using namespace games::open;

// Builds compile-time catalogue entries for games that play short piles out to Foundations. The
// helpers in bk return partly configured pile groups; an entry chains them onto a table, adds
// notes, type and ratings, and open::write turns the result into a Written, whose type and text
// parts fill the two catalogue arrays. Card counts are totals for a group, not per pile, and an
// entry's groups must add up to its decks: Good Measure puts 2 cards on Foundations and 50 in
// columns, 52 in all.
constexpr Group aces(int n, int placed = 0) {
  return foundations(n).deal(placed).rule(upInSuitFromAce).outRule(Move::single);
}
// One King of each suit placed on its own Foundation, built down in suit.
constexpr Group kingsPlaced(int n) {
  // The argument is both the pile count and the card count. In the two-deck games
  // bk::kingsPlaced(4) therefore places only four of the eight Kings; the other four are dealt
  // with the rest of the cards.
  return foundations(n).deal(n).rule(open::downInSuitFromKing).outRule(Move::single);
}
// Empty Foundations that each take the King of their suit, built down.
constexpr Group kingsOfTheirSuit(int n) {
  // No cards are dealt here, so each King must first be freed from the columns. Color::byPlaceHDCS
  // ties a suit to a pile's position, so the piles are not interchangeable. Unlike bk::aces, a
  // card put here cannot be taken back.
  return foundations(n)
      .rule(Rank::K | Color::byPlaceHDCS | Suit::same | Seq::descending | Move::single)
      .outRule(open::noPlayBack);
}
// `cards` is shared out over all n piles: 28 cards in 7 piles is four each. `rule` must carry the
// space condition, the build order and the Move part together, since nothing is added here.
constexpr Group cols(int n, int cards, Rule rule) {
  return tableau(n).deal(cards).rule(rule).fan(FAN_DOWN);
}
// Thirteen piles of four, in two rows of seven and six, whose Kings go to
// the bottom of their piles as the deal ends (the companion table's rule).
constexpr Table thirteenWithKings(const char* name, Group found, Rule rule) {
  // This only lays out the piles, 7 x 4 + 6 x 4 = 52, so `found` must start empty. The Kings move
  // because extraRulesTable lists the game's catalogue index; a new game built with this helper
  // needs its own entry there.
  return table(name).groups(found, cols(7, 28, rule), cols(6, 24, rule));
}
// A stock that holds nothing: tapped, it gathers the tableau in order and
// deals it again, four cards a pile, as often as `times` allows.
constexpr Group gatherAndDeal(int times) {
  // dealRest() finds nothing left only if the earlier groups have used up the deck, as 4 on the
  // Foundations and 48 in the columns do. STOCK_REFILL, rather than a stockDeals count, selects
  // the gathering behaviour.
  return stockPile()
      .dealRest()
      .rule(takesNothing)
      .outRule(Only::tableau | Move::single)
      .stock(STOCK_REFILL)
      .redeals(times)
      .hiddenTop(TOP_STAYS_DOWN);
}

// Fills the rank part of a column rule, which decides what may open an empty pile. With this value
// an emptied column accepts no card moved by the player.
constexpr Rule noSpaces = Rank::no;
constexpr Rule anySpace = Rank::any;

}  // namespace bk

// Two decks in thirteen columns of eight: 56 + 48 = 104, so all eight Aces start in the columns.
// Its Kings go to the bottom through the companion table, not through anything set here.
inline constexpr open::Written bigDozen = open::write(
    open::table("Big Dozen")
        .decks(2)
        .groups(bk::aces(8), bk::cols(7, 56, bk::noSpaces | open::downAnySuit | Move::single),
                bk::cols(6, 48, bk::noSpaces | open::downAnySuit | Move::single))
        .type("Thistlemoorby")
        .rate(4, 2, 4));
// Bisley: thirteen piles, three cards in each of the first four (beside the
// Aces) and four in each of the other nine.
inline constexpr open::Written bisley =
    open::write(open::table("Bisley")
                    .groups(bk::aces(4, 4), bk::kingsOfTheirSuit(4),
                            bk::cols(4, 12, bk::noSpaces | open::upOrDownInSuit | Move::single),
                            bk::cols(3, 12, bk::noSpaces | open::upOrDownInSuit | Move::single),
                            bk::cols(6, 24, bk::noSpaces | open::upOrDownInSuit | Move::single))
                    .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
                    .type("Other")
                    .rate(4, 2, 4));
// The Foundations take 8 cards and the columns one each, so dealRest() leaves 104 - 8 - 12 = 84 in
// the stock. They turn up one at a time onto the waste, which accepts cards from the stock alone.
inline constexpr open::Written caprice =
    open::write(open::table("Caprice")
                    .decks(2)
                    .groups(bk::aces(4, 4), bk::kingsPlaced(4),
                            bk::cols(12, 12, bk::anySpace | open::upOrDownInSuit | Move::single),
                            wastePile().rule(Only::stock | Move::single).outRule(Move::single),
                            stockPile()
                                .dealRest()
                                .rule(takesNothing)
                                .outRule(Move::single)
                                .hidden(HIDE_ALL)
                                .stock(stockDeals(1))
                                .hiddenTop(TOP_STAYS_DOWN))
                    .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
                    .type("Other")
                    .rate(3, 2, 4));
// The columns use up the deck (8 + 96 = 104), so the stock starts empty and serves only for
// redeals. A count of 96 is a full layout, eight cards for each of the twelve columns.
inline constexpr open::Written capricieuse =
    open::write(open::table("Capricieuse")
                    .decks(2)
                    .groups(bk::aces(4, 4), bk::kingsPlaced(4),
                            bk::cols(12, 96, bk::anySpace | open::upOrDownInSuit | Move::single),
                            stockPile()
                                .dealRest()
                                .rule(takesNothing)
                                .outRule(Only::tableau | Move::single)
                                .stock(stockDeals(96))
                                .redeals(2)
                                .hiddenTop(TOP_STAYS_DOWN))
                    .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
                    .type("Other")
                    .rate(4, 2, 5));
// Each column holds four cards, and hideFirst(3) leaves just the last one face up. The Aces are
// somewhere among the 52, so the Foundations start empty.
inline constexpr open::Written castlesInSpain = open::write(
    open::table("Castles in Spain")
        .groups(bk::aces(4), bk::cols(13, 52, bk::anySpace | open::downAlternating | Move::single)
                                 .hidden(hideFirst(3)))
        .type("Castle")
        .rate(3, 2, 4));
// REDEALS_UNLIMITED is a sentinel, so the gather and redeal never runs out. It matters here
// because bk::noSpaces stops the player from filling an emptied column by hand.
inline constexpr open::Written cruel = open::write(
    open::table("Cruel")
        .groups(bk::aces(4, 4), bk::cols(12, 48, bk::noSpaces | open::downInSuit | Move::single),
                bk::gatherAndDeal(REDEALS_UNLIMITED))
        .type("Other")
        .rate(4, 2, 4));
// Both column groups carry the same rule and differ only in being separate rows of six. With the
// four Aces placed the count is 4 + 24 + 24 = 52. The Kings' move to the bottom comes from
// extraRulesTable.
inline constexpr open::Written dealersDozen = open::write(
    open::table("Dealer's Dozen")
        .groups(bk::aces(4, 4), bk::cols(6, 24, bk::noSpaces | open::downAnySuit | Move::single),
                bk::cols(6, 24, bk::noSpaces | open::downAnySuit | Move::single))
        .type("Thistlemoorby")
        .rate(4, 2, 4));
// Eight Aces and 24 columns of four make 104, which leaves the eight King piles empty at the
// start. Cards may come back off the Ace piles but not off the King piles.
inline constexpr open::Written doubleBisley =
    open::write(open::table("Double Bisley")
                    .decks(2)
                    .groups(bk::aces(8, 8), bk::kingsOfTheirSuit(8),
                            bk::cols(24, 96, bk::noSpaces | open::upOrDownInSuit | Move::single))
                    .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
                    .type("Other")
                    .rate(4, 2, 4));
// Only two of the four Foundations receive a card in the deal; the other two Aces lie in the ten
// columns of five. extraRulesTable adds the rule that sends Kings to the bottom.
inline constexpr open::Written goodMeasure = open::write(
    open::table("Good Measure")
        .groups(bk::aces(4, 2), bk::cols(10, 50, bk::noSpaces | open::downAnySuit | Move::single))
        .type("Thistlemoorby")
        .rate(4, 2, 4));
// After 8 + 48 cards are laid out, 48 remain in the stock. Dealing 12 at a time puts one card on
// each column, so the stock lasts four deals.
inline constexpr open::Written laDoubleEntente =
    open::write(open::table("La Double Entente")
                    .decks(2)
                    .groups(bk::aces(4, 4), bk::kingsPlaced(4),
                            bk::cols(12, 48, bk::anySpace | open::upOrDownInSuit | Move::single),
                            stockPile()
                                .dealRest()
                                .rule(takesNothing)
                                .outRule(Only::tableau | Move::single)
                                .hidden(HIDE_ALL)
                                .stock(stockDeals(12))
                                .hiddenTop(TOP_STAYS_DOWN))
                    .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
                    .type("Other")
                    .rate(4, 2, 4));
// Move::sequences lets an ordered run travel as one, unlike the single-card moves of most games
// here. HIDE_ODD_PLACES turns down alternate cards of each column of four, so two of them start
// hidden.
inline constexpr open::Written martha =
    open::write(open::table("Martha")
                    .groups(bk::aces(4, 4),
                            bk::cols(12, 48, bk::anySpace | open::downAlternating | Move::sequences)
                                .hidden(HIDE_ODD_PLACES))
                    .type("Other")
                    .rate(4, 2, 4));
// Capricieuse's layout without its stock. Seq::wrap joins the ends of the suit in the columns, so
// a King and an Ace of one suit may be built on each other; the Foundations do not wrap.
inline constexpr open::Written nationale = open::write(
    open::table("Nationale")
        .decks(2)
        .groups(bk::aces(4, 4), bk::kingsPlaced(4),
                bk::cols(12, 96, bk::anySpace | open::upOrDownInSuit | Seq::wrap | Move::single))
        .note(KIND_FOUNDATION, "A suit may end split between its Ace and King piles.")
        .type("Other")
        .rate(4, 2, 5));
// The columns build both ways in alternating colours: a black 7 takes a red 6 or a red 8. The
// cards may be gathered and dealt again once.
inline constexpr open::Written otherFamily = open::write(
    open::table("Other Family")
        .groups(bk::aces(4, 4),
                bk::cols(12, 48, bk::anySpace | Suit::alternating | Seq::upOrDown | Move::single),
                bk::gatherAndDeal(1))
        .type("Other")
        .rate(4, 2, 4));
// Cruel's layout and build order, but runs in suit move together and the redeals stop after two.
inline constexpr open::Written perseverance = open::write(
    open::table("Perseverance")
        .groups(bk::aces(4, 4), bk::cols(12, 48, bk::noSpaces | open::downInSuit | Move::sequences),
                bk::gatherAndDeal(2))
        .type("Other")
        .rate(4, 2, 4));
// Passes Rank::K where the other games use bk::noSpaces or bk::anySpace, so only a King may open
// an emptied column.
inline constexpr open::Written portugueseSolitaire = open::write(
    open::table("Portuguese Solitaire")
        .groups(bk::aces(4), bk::cols(13, 52, Rank::K | open::downAnySuit | Move::single))
        .type("Thistlemoorby")
        .rate(4, 2, 4));
// Other Family turned upside down: the Kings are placed and the Foundations run down to the Aces,
// while the columns and the single redeal are the same.
inline constexpr open::Written royalFamily = open::write(
    open::table("Royal Family")
        .groups(bk::kingsPlaced(4),
                bk::cols(12, 48, bk::anySpace | Suit::alternating | Seq::upOrDown | Move::single),
                bk::gatherAndDeal(1))
        .type("Other")
        .rate(4, 2, 4));
// The Foundations rise in alternating colours instead of in suit, which is why they are spelled
// out rather than taken from bk::aces.
inline constexpr open::Written spanishPatience =
    open::write(bk::thirteenWithKings("Spanish Patience",
                                      foundations(4)
                                          .rule(Rank::A | Color::byPlaceHDCS | Suit::alternating |
                                                Seq::ascending | Move::single)
                                          .outRule(Move::single),
                                      bk::noSpaces | open::downAnySuit | Move::single)
                    .type("Thistlemoorby")
                    .rate(4, 2, 4));
// Shares Spanish Patience's thirteen columns, but the Foundations follow suit, the columns
// alternate colours and any card may fill a space.
inline constexpr open::Written welshPatience =
    open::write(bk::thirteenWithKings("Welsh Patience", bk::aces(4),
                                      bk::anySpace | open::downAlternating | Move::single)
                    .type("Thistlemoorby")
                    .rate(4, 1, 5));

}  // namespace games
