// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Thistlemoorby family.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// Thistlemoorby: 13 columns of four built down regardless of suit, one card
// at a time, spaces never filled; the four Kings start at the bottom of the
// first four columns, whose deal demands a King first.
inline constexpr BGAMETYPE thistlemoorby =
    game("Thistlemoorby")
        .playBack()
        .unread(0, 2, 0, 1)
        .groups(foundations(4)
                    .rows(4)
                    .at(0, 0)
                    .span(1000, 1000)
                    .rule(upInSuitFromAce)
                    .outRule(Move::single),
                tableau(4)
                    .rows(2)
                    .at(867, 0)
                    .span(133, 800)
                    .deal(16)
                    .rule(Rank::no | Seq::descending | Move::single)
                    .dealRule(Rank::K)
                    .fan(FAN_DOWN),
                tableau(5)
                    .at(200, 0)
                    .span(533, 1000)
                    .deal(20)
                    .rule(Rank::no | Seq::descending | Move::single)
                    .fan(FAN_DOWN),
                tableau(4)
                    .at(333, 800)
                    .span(400, 200)
                    .dealRest()
                    .rule(Rank::no | Seq::descending | Move::single)
                    .fan(FAN_DOWN))
        .record();

inline constexpr BOARDTYPE thistlemoorbyDescription =
    describe("Thistlemoorby")
        .cards(0.45f)
        .steps(44, 34)
        .hiddenSteps(12, 6)
        .height(320)
        .hintMainOnly()
        .type("Thistlemoorby")
        .ratings(4, 1, 3, 1, 0)
        .objective(N_("To move all the cards to the Foundations."))
        .record();

}  // namespace games
