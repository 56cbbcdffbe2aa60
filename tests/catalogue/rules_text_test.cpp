// SPDX-License-Identifier: GPL-3.0-or-later
// The rules texts drafted from records: groups that read alike share a
// paragraph, a game's own notes reach the paragraph of their group through its
// description, play back from a foundation is said exactly where the record
// allows it, and no text speaks of a kind of pile its game does not have.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"
#include "catalogue/rules_text.h"

namespace {

using games::takesNothing;
using games::upInSuitFromAce;

// Two groups of four single cards that read alike, a foundation for pairs
// and a refilling stock.
constexpr BGAMETYPE spots =
    game("Spots")
        .pairs(PAIR_SAME_RANK)
        .groups(foundations(1).rule(Rank::no | Seq::no), reserves(4).deal(4).rule(takesNothing),
                reserves(4).deal(4).rule(takesNothing),
                stockPile()
                    .dealRest()
                    .rule(takesNothing)
                    .outRule(Only::reserve | Move::single)
                    .autoFill(1)
                    .hidden(HIDE_ALL)
                    .stock(STOCK_NOTHING))
        .record();

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RulesText, GroupsThatReadAlikeShareOneParagraph) {
  const std::string text = draftRules(spots);
  EXPECT_TRUE(has(text,
                  "1 Foundation pile\n \n -Receives the removed pairs: two cards of the same "
                  "rank"))
      << text;
  EXPECT_TRUE(has(text, "\n \n8 Reserve piles\n \n")) << text;
  EXPECT_TRUE(has(text, " -At the start of the game one card is dealt to each pile, face up."))
      << text;
  EXPECT_FALSE(has(text, "4 Reserve piles")) << text;
  // The refill is said where it happens: on the reserves, from the stock.
  EXPECT_TRUE(has(text, " -A space is filled at once from the Stock.")) << text;
  EXPECT_TRUE(has(text,
                  "1 Stock pile\n \n -At the start of the game the 44 cards left form the "
                  "Stock, face down."))
      << text;
}

// Notes written in a description come back from its field to the paragraph of
// their group, once, with the group's name in the heading.
TEST(RulesText, ADescriptionsNotesReachTheirGroupsParagraph) {
  constexpr BOARDTYPE d = describe("Spots")
                              .notes(RuleNotes{}.on(2, "A note.").name(1, "the spots").on(9, "x"))
                              .record();
  const RulesNotes notes = parseRulesNotes(d.rules, sizeof d.rules);
  ASSERT_EQ(notes.lines.size(), 2u);
  EXPECT_EQ(notes.lines[0].group, 2);
  EXPECT_EQ(notes.lines[0].text, "A note.");
  const std::string text = draftRules(spots, notes);
  // Group 2 reads as group 1 but is named apart, so it has its own paragraph.
  const size_t named = text.find("4 Reserve piles: the spots");
  const size_t other = text.find("\n4 Reserve piles\n");
  const size_t note = text.find("\n -A note.");
  const size_t stock = text.find("1 Stock pile");
  ASSERT_NE(named, std::string::npos) << text;
  ASSERT_NE(note, std::string::npos) << text;
  EXPECT_GT(note, other);
  EXPECT_LT(note, stock);
  EXPECT_FALSE(has(text.substr(note + 4), "A note.")) << text;
  // A note for a group the record lacks is dropped; a damaged field adds nothing.
  EXPECT_FALSE(has(text, "\n -x")) << text;
  const char damaged[] = "2\n:x\n99:y\nz:3\n7";
  EXPECT_TRUE(parseRulesNotes(damaged, sizeof damaged).lines.empty());
}

// A foundation gives a card back unless its word for what leaves it says no
// rank, and the text says so exactly then, naming where the card may go.
TEST(RulesText, PlayBackIsSaidWhereTheRecordAllowsIt) {
  auto withFoundation = [](Rule out) {
    BGAMETYPE t = game("Back")
                      .groups(foundations(4).rule(upInSuitFromAce),
                              tableau(4).deal(13).rule(Suit::alternating | Seq::descending))
                      .record();
    t.group[0].outRule = out.v;
    return t;
  };
  const std::string back = draftRules(withFoundation(Only::tableau | Move::single));
  const std::string anywhere = draftRules(withFoundation(Rule{}));
  const std::string kept = draftRules(withFoundation(Rank::no | Move::single));
  EXPECT_TRUE(has(back, " -A card may be played back from here to the Tableau.")) << back;
  EXPECT_TRUE(has(anywhere, " -A card may be played back from here to the Tableau.")) << anywhere;
  EXPECT_FALSE(has(kept, "played back")) << kept;
}

// A text names only kinds of pile its game has: no "Waste" without a waste, no
// free cells in a game without cells.
TEST(RulesText, NoTextSpeaksOfPilesTheGameLacks) {
  struct Word {
    int kind;
    const char* words[2];
  };
  const Word words[] = {
      {KIND_CELL, {"Free cell", "free cell"}}, {KIND_FOUNDATION, {"Foundation", "Foundation"}},
      {KIND_TABLEAU, {"Tableau", "Tableau"}},  {KIND_RESERVE, {"Reserve", "Reserve"}},
      {KIND_STOCK, {"Stock", "Stock"}},        {KIND_WASTE, {"Waste", "Waste"}}};
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    const BGAMETYPE& t = BGameType[i];
    const std::string text = rulesText(i);
    ASSERT_FALSE(text.empty()) << t.name;
    for (const Word& w : words) {
      bool present = false;
      for (int g = 0; g < t.groupCount; ++g)
        present |= t.group[g].kind == w.kind && t.group[g].count;
      if (present) continue;
      for (const char* word : w.words) EXPECT_FALSE(has(text, word)) << t.name << ": " << text;
    }
  }
}

}  // namespace
