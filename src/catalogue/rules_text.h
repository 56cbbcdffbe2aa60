// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules text of a game: what the rules popup and `tablorum-cli rules`
// show, drafted at run time from the game type record, so that what a player
// reads and what the engine does come from the same numbers. A game adds what
// the record's words cannot say as notes, kept in its description (see
// `BOARDTYPE::rules`). Every sentence a rule code produces is written in
// rules_text.cpp, one section per kind of pile: a new code adds its sentence
// there.
//
// The form: one paragraph per kind of pile (groups that read alike share one),
// a heading such as "4 Foundation piles", then lines beginning " -";
// paragraphs are split by "\n \n".

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/board_type.h"
#include "catalogue/deal_counts.h"
#include "catalogue/game_type.h"

// A game's own words: lines for the paragraph of a group, names for what a
// group is on the table ("the top row"), and the groups whose deal and size
// the lines say instead of the draft.
struct RulesNotes {
  struct Line {
    int group;
    std::string text;
  };
  std::vector<Line> lines;
  std::vector<Line> names;
  uint32_t quiet = 0;
};

// The notes kept in a description's `rules` field.
RulesNotes parseRulesNotes(const char* field, size_t size);

// The rules text of a record with a game's notes.
std::string draftRules(const BGAMETYPE& t, const RulesNotes& notes = {});

// The rules text the game shows for catalogue entry `game` (its record and the
// notes of its description); empty for an entry without a record.
std::string rulesText(int game);

// The heading of one group's paragraph ("7 Tableau piles", "4 Free cells").
std::string groupHeading(const BGAMEGROUP& g);

// The number of cards each pile of every group is dealt, in deal order, by
// the same integer arithmetic as the deal (counts may be negative in the
// staircase modes, where the pile still gets one card).
std::vector<std::vector<int>> dealtCounts(const BGAMETYPE& t);
