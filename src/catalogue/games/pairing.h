#pragma once
// The pairing family: cards leave the table in pairs, dropped one on the
// other; the pair goes to the game's first foundation.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Pyramid: 28 cards face up in a pyramid of seven rows; two uncovered cards
// whose ranks add up to 13 pair off, Kings go alone to their own foundation;
// the stock turns one card at a time onto the waste, with two redeals.
inline constexpr BGAMETYPE pyramid = game("Pyramid")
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
        .objective("To remove all the cards: pairs whose ranks add up to 13, and the Kings.")
        .rules(
            "1 Foundation pile\n \n"
            " -Receives the removed pairs.\n \n"
            "1 Foundation pile\n \n"
            " -Receives the Kings, which are removed alone.\n \n"
            "28 Reserve piles\n \n"
            " -Dealt face up in a pyramid of 7 rows.\n"
            " -Two cards whose ranks add up to 13 are removed as a pair: Queen with Ace, Jack with "
            "2,"
            " 10 with 3 and so on.\n"
            " -A card may be removed only when no card covers it.\n \n"
            "1 Stock pile\n \n"
            " -Turns one card at a time onto the Waste.\n"
            " -Two redeals.\n \n"
            "1 Waste pile\n \n"
            " -The top card may be paired with an uncovered card of the pyramid.")
        .record();

// Add Up Tens: sixteen cards face up in a square of four rows; two cards
// whose ranks add up to ten pair off, as do any two picture cards; the tens
// go alone to their own foundation; every emptied place is refilled at once
// from the stock.
inline constexpr BGAMETYPE addUpTens =
    game("Add Up Tens")
        .pairs(pairSum(10))
        .unread(1, 1, 0, 1)
        .groups(foundations(1)
                    .at(0, 0)
                    .rule(Rank::no | Seq::no | Move::sequences)
                    .outRule(Move::single),
                foundations(1)
                    .at(0, 1000)
                    .rule(rank(10) | Seq::sameRank | Move::single)
                    .outRule(Move::single),
                reserves(16)
                    .rows(4)
                    .at(250, 0)
                    .span(750, 1000)
                    .deal(16)
                    .rule(takesNothing)
                    .outRule(Move::single),
                stockPile()
                    .at(0, 500)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::reserve | Move::single)
                    .autoFill(1)
                    .hidden(HIDE_ALL)
                    .stock(STOCK_NOTHING)
                    .hiddenTop(TOP_STAYS_DOWN))
        .record();

// A square of four by four cards of 0.55 (45.1 by 61.6 units), 23 and 25
// units apart, right of a column holding the pairs, the stock and the tens.
inline constexpr BOARDTYPE addUpTensDescription =
    describe("Add Up Tens")
        .cards(0.55f)
        .steps(36, 18)
        .hiddenSteps(12, 6)
        .height(320)
        .type("Pairing")
        .ratings(2, 1, 4, 1, 0)
        .objective(
            "To remove all the cards: pairs whose ranks add up to ten, pairs of picture cards,"
            " and the tens.")
        .rules(
            "1 Foundation pile\n \n"
            " -Receives the removed pairs.\n \n"
            "1 Foundation pile\n \n"
            " -Receives the tens, which are removed alone.\n \n"
            "16 Reserve piles\n \n"
            " -One card is dealt face up to each pile.\n"
            " -Two cards whose ranks add up to ten are removed as a pair: Ace with 9, 2 with 8"
            " and so on.\n"
            " -Any two picture cards (Jack, Queen, King) are removed as a pair.\n"
            " -An emptied pile is filled at once from the Stock.\n \n"
            "1 Stock pile\n \n"
            " -Fills the emptied Reserve piles, one card each.")
        .record();

}  // namespace games
