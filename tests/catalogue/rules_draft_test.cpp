// SPDX-License-Identifier: GPL-3.0-or-later
// The rules texts drafted from records: groups that read the same share a
// paragraph whose heading counts all their piles, a game's own lines land in
// the paragraph of their group, and words taken back leave nothing behind.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/games/rules_draft.h"

namespace {

using games::takesNothing;
using games::upInSuitFromAce;
using games::draft::Notes;
using games::draft::rulesOf;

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

TEST(RulesDraft, GroupsThatReadAlikeShareOneParagraph) {
  const std::string text = rulesOf(spots).s;
  EXPECT_NE(text.find("1 Foundation pile\n \n -Receives the removed pairs: two cards of the same "
                      "rank"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n \n8 Reserve piles\n \n -At the start of the game 1 card is dealt to each "
                      "pile, face up."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("4 Reserve piles"), std::string::npos) << text;
  // The refill is said where it happens: on the reserves, from the stock.
  EXPECT_NE(text.find(" -An emptied pile is filled at once from the Stock."), std::string::npos)
      << text;
  EXPECT_NE(
      text.find("1 Stock pile\n \n -At the start of the game it holds the 44 remaining cards"),
      std::string::npos)
      << text;
}

TEST(RulesDraft, AGamesOwnLineGoesToItsGroupsParagraph) {
  // Group 2 merges into the paragraph of group 1: its line lands there, once.
  const std::string text = rulesOf(spots, Notes{}.on(2, "A note.")).s;
  const size_t reserves = text.find("8 Reserve piles");
  const size_t stock = text.find("1 Stock pile");
  const size_t note = text.find("\n -A note.");
  ASSERT_NE(note, std::string::npos) << text;
  EXPECT_GT(note, reserves);
  EXPECT_LT(note, stock);
  EXPECT_EQ(text.find("A note.", note + 4), std::string::npos) << text;
}

TEST(RulesDraft, WordsTakenBackLeaveNoStrayLetters) {
  // "filled at once from the Reserve" comes from "Reserve pile" with " pile"
  // taken back; it ends its paragraph, so leftovers would show.
  constexpr BGAMETYPE braid =
      game("Braid-like")
          .groups(foundations(4).rule(upInSuitFromAce),
                  reserves(1).deal(8).outRule(Only::tableau | Move::single).autoFill(1),
                  tableau(4).deal(4).rule(Seq::no | Move::single))
          .record();
  const std::string text = rulesOf(braid).s;
  EXPECT_NE(text.find(" -An emptied pile is filled at once from the Reserve."), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Reserve.pile"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '.') << text;
}

}  // namespace
