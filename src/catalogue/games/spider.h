#pragma once
// The Spider family.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Spider: two decks; ten columns built down regardless of suit, runs of one
// suit move as a unit; a full King-to-Ace run of one suit goes to a
// foundation; the stock deals one card to every column, never onto a space.
inline constexpr BGAMETYPE spider =
    game("Spider")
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
        .objective("To remove all the cards to the Foundations in sequences from King to Ace.")
        .rules(
            "8 Foundation piles\n \n"
            " -Receive complete sequences of one suit from King down to Ace.\n \n"
            "10 Tableau piles\n \n"
            " -Build down regardless of suit.\n"
            " -A sequence of one suit may be moved as a unit.\n"
            " -Spaces may be filled by any card or sequence.\n"
            " -At the start of the game 44 cards are dealt, only the top card of each pile face "
            "up.\n \n"
            "1 Stock pile\n \n"
            " -Deals one card face up to each Tableau pile.\n"
            " -No deal is allowed while a Tableau pile is empty.")
        .record();

}  // namespace games
