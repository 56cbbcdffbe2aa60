// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A draft of a game's rules text, written from its game type record alone, in
// the form of the rules popup: one paragraph per group of piles, a heading
// such as "4 Foundation piles", then lines beginning " -", paragraphs split by
// "\n \n". A description's text starts from this draft and is reviewed by
// hand, so that what the text says and what the record does stay together.

#include <string>
#include <vector>

#include "catalogue/game_type.h"

// The draft rules text of a record; empty for a record without groups.
std::string draftRules(const BGAMETYPE& t);

// The heading of one group's paragraph ("7 Tableau piles", "4 Free cells").
std::string groupHeading(const BGAMEGROUP& g);

// The number of cards each pile of every group is dealt, in deal order, by
// the same integer arithmetic as the deal (counts may be negative in the
// staircase modes, where the pile still gets one card).
std::vector<std::vector<int>> dealtCounts(const BGAMETYPE& t);

// A text as C++ string literal lines, ready to paste into a description.
std::string asLiteral(const std::string& text);

// The cards the deal gives pile j of a group of n piles dealt `cards` cards in
// deal mode `mode` (the even, take-rest, staircase and shortfall modes).
int dealtPileCount(int n, int mode, int cards, int j);
