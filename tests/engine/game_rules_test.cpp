// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a game's own words add to building: spaces of the rank below the
// base, foundations whose suit comes with their first card, piles used only
// once the stock is out, a win by clearing the layout or the tableau, Kings
// sent to the bottom of their piles at the deal, and the order of ranks of a
// deck that lacks some.

#include <algorithm>

#include "catalogue/extra_rules.h"
#include "catalogue/lookup.h"
#include "engine_fixture.h"

namespace {

class GameRulesTest : public ::testing::Test {
 protected:
  ScratchStore store;

  static int index(const char* name) { return findGameIndex(name); }
  std::unique_ptr<Board> empty(const char* name) { return emptyBoard(index(name)); }
};

// Agnes Bernauer: 0-3 foundations, 4-10 columns, 11-17 reserves, 18 stock.
TEST_F(GameRulesTest, SpacesTakeOnlyTheRankBelowTheBase) {
  struct Case {
    int base;
    const char* run;  // headed by the rank below the base
    const char* refused;
  } cases[] = {{5, "4S 3H", "5S"}, {2, "AH KS", "KH"}, {1, "KC QH", "QC"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    auto b = empty("Agnes Bernauer");
    b->randomBase = c.base;
    setPile(*b, 4, c.run);
    setPile(*b, 5, c.refused);
    EXPECT_EQ(b->testMove(6, 4, 0, 0), 2) << "the run moves into the space";
    EXPECT_EQ(b->testMove(6, 4, 1, 0), 0) << "its second card alone does not";
    EXPECT_EQ(b->testMove(6, 5, 0, 0), 0);
  }
}

// Royal Cotillion: 0-3 foundations from the Ace, 4-7 from the 2, 8-23
// reserves. Two decks: a suit starts one pile of each group, whichever of
// its two Aces (or 2s) comes first.
TEST_F(GameRulesTest, FoundationSuitsComeWithTheirFirstCards) {
  auto b = empty("Royal Cotillion");
  setPile(*b, 0, "AH");
  setPile(*b, 8, "AH");
  setPile(*b, 9, "AS");
  setPile(*b, 10, "2H");
  EXPECT_EQ(b->testMove(1, 8, 0, 0), 0) << "hearts have their Ace pile";
  EXPECT_EQ(b->testMove(1, 9, 0, 0), 1) << "spades have none yet";
  EXPECT_EQ(b->testMove(5, 10, 0, 0), 1) << "the 2s are a group of their own";
  setPile(*b, 0, "");
  EXPECT_EQ(b->testMove(1, 8, 0, 0), 1) << "with the hearts pile empty again";
}

// Giant: 0-7 foundations, 8-15 columns, 16 stock. Miss Milligan: the same,
// 16 the weaving pile, 17 the stock.
TEST_F(GameRulesTest, PilesUsedOnlyOnceTheStockIsOut) {
  auto giant = empty("Giant");
  setPile(*giant, 0, "AH 2H");
  setPile(*giant, 16, "#5C");
  EXPECT_EQ(giant->testMove(8, 0, 1, 0), 0) << "no play back while the stock holds cards";
  setPile(*giant, 16, "");
  EXPECT_EQ(giant->testMove(8, 0, 1, 0), 1) << "play back once it is out";

  auto milligan = empty("Miss Milligan");
  for (int p = 9; p < 16; ++p) setPile(*milligan, p, "9D");
  setPile(*milligan, 8, "9C 8H");
  setPile(*milligan, 17, "#5C");
  EXPECT_EQ(milligan->testMove(16, 8, 1, 0), 0) << "the weaving pile waits for the stock";
  EXPECT_EQ(milligan->freecell(9), 1) << "and is no room for cards in transit meanwhile";
  setPile(*milligan, 17, "");
  EXPECT_EQ(milligan->testMove(16, 8, 1, 0), 1);
  EXPECT_EQ(milligan->freecell(9), 2);
}

// Oasis and Pyramid Seven are won once the pyramid is cleared, whatever the
// stock, the waste, the cells and Pyramid Seven's row of seven still hold.
TEST_F(GameRulesTest, WonOnceTheLayoutIsCleared) {
  for (const char* name : {"Oasis", "Pyramid Seven"}) {
    SCOPED_TRACE(name);
    auto b = dealBoard(game(index(name)), 1, index(name));
    ASSERT_TRUE(b->extras & EXTRA_WIN_LAYOUT_CLEARED);
    EXPECT_FALSE(b->checkFinish());
    int lastCovered = -1;
    for (int i = 0; i < b->cellCount(); ++i) {
      Tcell& c = b->cell(i);
      if (c.cover1 != 0 || c.cover2 != 0) {
        c.len = 0;
        lastCovered = std::max({lastCovered, i + c.cover1, i + c.cover2});
      }
    }
    ASSERT_GT(lastCovered, 0);
    EXPECT_FALSE(b->checkFinish()) << "the bottom row of the pyramid still lies there";
    for (int i = 0; i <= lastCovered; ++i)
      if (b->cell(i).kind == KIND_RESERVE) b->cell(i).len = 0;
    EXPECT_TRUE(b->checkFinish());
  }
  // Pyramid, whose record says nothing of it, is won only with every card gone.
  auto pyramid = dealBoard(game(392), 1, 392);
  for (int i = 0; i < pyramid->cellCount(); ++i)
    if (pyramid->cell(i).kind == KIND_RESERVE) pyramid->cell(i).len = 0;
  EXPECT_FALSE(pyramid->checkFinish());
}

// Links and Tri Peaks are won once the tableau (and Links's cell) is
// cleared, whatever the stock still holds; Golf only with every card home.
TEST_F(GameRulesTest, WonOnceTheTableauAndItsCellsAreCleared) {
  for (const char* name : {"Links", "Tri Peaks", "Golf"}) {
    SCOPED_TRACE(name);
    auto b = dealBoard(game(index(name)), 1, index(name));
    const bool cleared = (b->extras & EXTRA_WIN_TABLEAU_CLEARED) != 0;
    EXPECT_EQ(cleared, std::string(name) != "Golf");
    int cell = -1, stock = -1;
    for (int i = 0; i < b->cellCount(); ++i) {
      Tcell& c = b->cell(i);
      if (c.kind == KIND_TABLEAU) c.len = 0;
      if (c.kind == KIND_CELL) cell = i;
      if (c.kind == KIND_STOCK) stock = i;
    }
    ASSERT_GE(stock, 0);
    ASSERT_GT(b->cell(stock).len, 0) << "the stock still holds cards";
    if (cell >= 0) {
      setPile(*b, cell, "5H");
      EXPECT_FALSE(b->checkFinish()) << "a card waits in the cell";
      setPile(*b, cell, "");
    }
    EXPECT_EQ(b->checkFinish(), cleared);
  }
}

// In a deck without 2s to 6s the 7 follows the Ace, building up or down,
// and a wrap joins the King to the Ace; a whole deck keeps its numbers.
// Short Freecell: 0-3 foundations, 4-9 columns. Short Impatience: 0 the
// foundation, 1-5 columns.
TEST_F(GameRulesTest, ShortDecksRunThroughTheirOwnRanks) {
  auto shortFreecell = empty("Short Freecell");
  setPile(*shortFreecell, 0, "AH");
  setPile(*shortFreecell, 4, "7H");
  setPile(*shortFreecell, 5, "7S");
  setPile(*shortFreecell, 6, "AD");
  EXPECT_EQ(shortFreecell->testMove(0, 4, 0, 0), 1) << "7H onto AH at home";
  EXPECT_EQ(shortFreecell->testMove(5, 6, 0, 0), 1) << "AD onto 7S";
  EXPECT_EQ(shortFreecell->testMove(6, 5, 0, 0), 0) << "nothing lies on an Ace";
  setPile(*shortFreecell, 4, "8H");
  EXPECT_EQ(shortFreecell->testMove(0, 4, 0, 0), 0) << "8H is not next to AH";

  struct Case {
    const char* top;
    const char* card;
    bool takes;
  } cases[] = {{"7C", "AH", true}, {"7C", "8D", true},  {"AC", "KH", true},  {"AC", "7D", true},
               {"KC", "AD", true}, {"7C", "KD", false}, {"8C", "AD", false}, {"QC", "9D", false}};
  auto golf = empty("Short Impatience");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.top);
    setPile(*golf, 0, c.top);
    setPile(*golf, 1, c.card);
    EXPECT_EQ(golf->testMove(0, 1, 0, 0), c.takes ? 1 : 0);
  }

  auto freecell = empty("Freecell");
  setPile(*freecell, 8, "7S");
  setPile(*freecell, 9, "AD");
  EXPECT_EQ(freecell->testMove(8, 9, 0, 0), 0) << "a whole deck keeps its numbers";
}

TEST_F(GameRulesTest, KingsGoToTheBottomOfTheirPilesAtTheDeal) {
  for (const char* name : {"Welsh Patience", "Big Dozen", "Bristol"}) {
    SCOPED_TRACE(name);
    int kings = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
      auto b = dealBoard(game(index(name)), seed, index(name));
      for (int i = 0; i < b->cellCount(); ++i) {
        const Tcell& c = b->cell(i);
        if (c.kind != KIND_TABLEAU) continue;
        const Card* firstOther =
            std::find_if(c.card, c.card + c.len, [](Card x) { return cardRank(x) != RANK_K; });
        EXPECT_TRUE(std::none_of(firstOther, c.card + c.len, [](Card x) {
          return cardRank(x) == RANK_K;
        })) << pileText(*b, i);
        kings += static_cast<int>(firstOther - c.card);
      }
    }
    EXPECT_GT(kings, 3) << "Kings were dealt to the tableau";
  }
}

// The companion table names written games, each once, in catalogue order,
// with known rules only.
TEST_F(GameRulesTest, CompanionTableEntriesAreWrittenGames) {
  for (int i = 0; i < extraRulesCount; ++i) {
    const ExtraRulesEntry& e = extraRulesTable[i];
    ASSERT_GE(e.game, 0);
    ASSERT_LT(e.game, CATALOGUE_GAMES);
    EXPECT_GT(BGameType[e.game].groupCount, 0) << BGameType[e.game].name;
    EXPECT_EQ(e.rules & ~((1u << EXTRA_RULE_COUNT) - 1), 0u) << BGameType[e.game].name;
    if (i > 0) EXPECT_LT(extraRulesTable[i - 1].game, e.game);
  }
  EXPECT_EQ(extraRulesOf(&BGameType[index("Oasis")]), EXTRA_WIN_LAYOUT_CLEARED);
  const BGAMETYPE copy = BGameType[index("Oasis")];
  EXPECT_EQ(extraRulesOf(&copy), 0u) << "a record outside the table has only its fields";
}

}  // namespace
