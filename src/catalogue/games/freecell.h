#pragma once
// The Freecell family.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Freecell: all cards dealt face up to eight columns built down in
// alternating colours; four free cells of one card each; a sequence moves as
// a unit as far as free cells and spaces allow.
inline constexpr BGAMETYPE freecell =
    game("Freecell")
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
        .objective("To move all the cards to the Foundations.")
        .rules(
            "4 Foundation piles\n \n"
            " -Build up in suit from Ace to King.\n \n"
            "8 Tableau piles\n \n"
            " -Build down in alternating colors.\n"
            " -Only one card at a time may be moved, but a sequence may be moved as a unit"
            " when enough Free cells and spaces are empty.\n"
            " -Spaces may be filled by any card.\n"
            " -At the start of the game all the cards are dealt face up.\n \n"
            "4 Free cells\n \n"
            " -Each cell holds one card.")
        .record();

}  // namespace games
