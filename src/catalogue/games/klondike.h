#pragma once
// The Klondike family.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Klondike: seven columns of 1 to 7 cards, only the top one face up, built
// down in alternating colours; only Kings into spaces; the stock turns one
// card at a time onto the waste, with unlimited passes.
inline constexpr BGAMETYPE klondike =
    game("Klondike")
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
        .objective("To move all the cards to the Foundations.")
        .rules(
            "4 Foundation piles\n \n"
            " -Build up in suit from Ace to King.\n \n"
            "7 Tableau piles\n \n"
            " -Build down in alternating colors.\n"
            " -Sequences may be moved as a unit.\n"
            " -Spaces may be filled only by Kings.\n"
            " -At the start of the game 1 to 7 cards are dealt to the piles, only the top card "
            "face up.\n \n"
            "1 Stock pile\n \n"
            " -Turns one card at a time onto the Waste.\n"
            " -Unlimited redeals.\n \n"
            "1 Waste pile\n \n"
            " -The top card may be played to the Foundations or the Tableau.")
        .record();

}  // namespace games
