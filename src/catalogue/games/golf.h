#pragma once
// The Golf family: one foundation built up or down regardless of suit, fed
// by the uncovered cards of the table and by the stock.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Golf: seven columns of five face-up cards; the top card of a column goes
// to the foundation when it is one rank above or below the foundation's top
// card (no wrap); the stock deals one card at a time onto the foundation.
inline constexpr BGAMETYPE golf =
    game("Golf")
        .noAutoPlay()
        .unread(1, 1, 0, 1)
        .groups(foundations(1)
                    .at(0, 900)
                    .span(1000, 100)
                    .deal(1)
                    .rule(Rank::randomBase | Seq::upOrDown | Move::single)
                    .fan(FAN_RIGHT, 60),
                tableau(7).at(0, 100).span(1000, 900).deal(35).rule(takesNothing).fan(FAN_DOWN),
                stockPile()
                    .at(1000, 640)
                    .span(0, 360)
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(1))
                    .hiddenTop(TOP_STAYS_DOWN))
        .record();

// Seven columns of cards of 0.5 (41 units) 5 units apart; the columns of five
// end 7 units above the stock, and the foundation's fan of all 52 cards
// (5.4 units a card) stays inside the table.
inline constexpr BOARDTYPE golfDescription =
    describe("Golf")
        .cards(0.5f)
        .steps(40, 18)
        .hiddenSteps(12, 6)
        .height(320)
        .hintMainOnly()
        .type("Golf")
        .ratings(3, 2, 2, 1, 0)
        .objective("To move all the cards to the Foundation.")
        .rules(
            "1 Foundation pile\n \n"
            " -Build up or down regardless of suit.\n"
            " -Starts with one card from the deck.\n \n"
            "7 Tableau piles\n \n"
            " -At the start of the game 5 cards are dealt face up to each pile.\n"
            " -Only the top card may be played, to the Foundation.\n \n"
            "1 Stock pile\n \n"
            " -Deals one card at a time onto the Foundation.\n"
            " -No redeal.")
        .record();

// Tri Peaks: 28 face-up cards in three peaks of four rows; an uncovered card
// goes to the foundation when it is one rank above or below its top card,
// King and Ace being neighbours; the foundation starts with the stock's
// bottom card, and the stock deals one card at a time onto it.
//
// The peaks are the bottom four rows of a ten-row triangle (55 places): the
// top six rows and the places 22, 23, 25, 26, 30 and 33 are holes, which
// leaves 28 piles. Each pile's share is counted over all 55 places, so 55
// cards give each of the 28 piles one. The triangle starts 720 per mille
// above the table so that its first row of cards, the seventh, lies at the
// top.
//
// The stock is dealt before the peaks so that it comes first among the piles
// the foundation's deal-time pull looks at: the pull takes the stock's bottom
// card. The peaks lie face up because a request to turn a card up does not
// look at the piles covering it.
inline constexpr BGAMETYPE triPeaks =
    game("Tri Peaks")
        .noAutoPlay()
        .unread(1, 1, 0, 1)
        .groups(foundations(1)
                    .at(0, 750)
                    .rule(Rank::any | Seq::upOrDown | Seq::wrap | Move::single)
                    .fan(FAN_RIGHT, 60)
                    .stock(PULL_FIRST),
                stockPile()
                    .at(1000, 750)
                    .deal(24)
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single)
                    .hidden(HIDE_ALL)
                    .stock(stockDeals(1))
                    .hiddenTop(TOP_STAYS_DOWN),
                tableau(55)
                    .rows(10)
                    .at(0, -720)
                    .span(1000, 1080)
                    .deal(55)
                    .dealMode(DEAL_THREE_PEAKS)
                    .rule(takesNothing)
                    .outRule(Only::foundation | Move::single))
        .record();

// Ten cards of 0.38 (31.2 units) side by side in the bottom row, 0.7 apart;
// rows 21 units apart, each covering the lower half of the row above; the
// foundation's fan of all 52 cards (4.1 units a card) ends left of the stock.
inline constexpr BOARDTYPE triPeaksDescription =
    describe("Tri Peaks")
        .cards(0.38f)
        .steps(36, 18)
        .hiddenSteps(12, 6)
        .height(220)
        .hintMainOnly()
        .type("Golf")
        .ratings(3, 2, 3, 1, 0)
        .objective("To move all the cards to the Foundation.")
        .rules(
            "1 Foundation pile\n \n"
            " -Build up or down regardless of suit; King and Ace are neighbours.\n"
            " -Starts with the bottom card of the Stock.\n \n"
            "28 Tableau piles\n \n"
            " -One card is dealt face up to each pile, in three peaks.\n"
            " -A card may be played to the Foundation only when no card covers it.\n \n"
            "1 Stock pile\n \n"
            " -Deals one card at a time onto the Foundation.\n"
            " -No redeal.")
        .record();

}  // namespace games
