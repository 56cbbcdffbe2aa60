// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rule words that many games share, named once.

#include "catalogue/record_form.h"

namespace games {

// A foundation built up in suit from the Ace, one card at a time.
inline constexpr Rule upInSuitFromAce = Rank::A | Suit::same | Seq::ascending | Move::single;

// A pile nothing may be placed on (stocks, dealt-out reserves, Golf columns).
inline constexpr Rule takesNothing = Rank::no | Seq::no | Move::single;

}  // namespace games
