// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "catalogue/record_form.h"
#include "engine_fixture.h"

namespace {

class MoveRulesTest : public ::testing::Test {
 protected:
  ScratchStore store;

  std::unique_ptr<Board> empty(int gameIndex) { return emptyBoard(gameIndex); }
};

// Featured game piles: 0-3 foundations, 4-16 tableau.
TEST_F(MoveRulesTest, FeaturedGameBuildsDownRegardlessOfSuitOneCardAtATime) {
  auto b = empty(47);
  setPile(*b, 4, "9H");
  setPile(*b, 5, "3C 8S");
  setPile(*b, 6, "8D 7C");
  EXPECT_EQ(b->testMove(4, 5, 1, 0), 1) << "8 of any suit on a 9";
  EXPECT_EQ(b->testMove(5, 4, 0, 0), 0) << "9 on 8 goes up";
  EXPECT_EQ(b->testMove(4, 6, 0, 0), 0) << "two cards never move together";
  EXPECT_EQ(b->testMove(7, 5, 1, 0), 0) << "empty tableau piles take nothing";
  // Foundations: the Ace first, then the next rank of the same suit.
  setPile(*b, 8, "AH");
  setPile(*b, 9, "2H");
  setPile(*b, 10, "2S");
  EXPECT_EQ(b->testMove(0, 9, 0, 0), 0);
  EXPECT_EQ(b->testMove(0, 8, 0, 0), 1);
  setPile(*b, 0, "AH");
  EXPECT_EQ(b->testMove(0, 9, 0, 0), 1);
  EXPECT_EQ(b->testMove(0, 10, 0, 0), 0);
}

// Klondike piles: 0-3 foundations, 4-10 tableau, 11 stock, 12 waste.
TEST_F(MoveRulesTest, KlondikeKingsIntoSpacesAndAlternatingRuns) {
  auto b = empty(291);
  setPile(*b, 4, "KS QH JC");
  setPile(*b, 5, "QD");
  setPile(*b, 6, "#KC QH");
  EXPECT_EQ(b->testMove(7, 4, 0, 0), 3) << "a King-led run moves into a space";
  EXPECT_EQ(b->testMove(7, 5, 0, 0), 0) << "only a King into a space";
  setPile(*b, 4, "KS QH");
  setPile(*b, 5, "JD");
  setPile(*b, 8, "JS");
  EXPECT_EQ(b->testMove(4, 5, 0, 0), 0) << "red on red";
  EXPECT_EQ(b->testMove(4, 8, 0, 0), 1);
  setPile(*b, 9, "#TH");
  EXPECT_EQ(b->testMove(9, 8, 0, 0), 0) << "a face-down top card takes nothing";
  EXPECT_EQ(b->testMove(7, 6, 0, 0), 0) << "face-down cards never move";
  // 253 is no card index but the request to turn the top card, which is why source and destination
  // are the same pile; with an ordinary index that pairing is refused.
  EXPECT_EQ(b->testMove(6, 6, 253, 0), 1) << "turning the top card is asked of the pile itself";
  EXPECT_EQ(b->testMove(6, 6, 0, 0), 0);
}

// Freecell piles: 0-3 foundations, 4-11 tableau, 12-15 cells.
TEST_F(MoveRulesTest, FreecellMovesAsManyCardsAsTheFreeSpaceAllows) {
  auto b = empty(243);
  const std::string run = "KS QH JC TD 9S 8H 7C 6D 5S 4H 3C";
  // Every column gets a card first, because an empty one would raise the limit that freecell
  // gives.
  for (int p = 4; p < 12; ++p) setPile(*b, p, "2D");
  setPile(*b, 4, run);
  setPile(*b, 5, "AC KD");
  int len = b->cell(4).len;
  // Four empty free cells, no empty column: 5 cards as a unit onto a column.
  setPile(*b, 5, "QC");
  EXPECT_EQ(b->freecell(5), 5);
  EXPECT_EQ(b->testMove(5, 4, len - 10, 0), 0);
  setPile(*b, 5, "8S");
  EXPECT_EQ(b->testMove(5, 4, len - 5, 0), 0) << "a 7 of clubs does not go on a black 8";
  setPile(*b, 5, "8D");
  EXPECT_EQ(b->testMove(5, 4, len - 5, 0), 5);
  setPile(*b, 5, "9C");
  // Index len - 6 is 11 - 6 = 5, the 8H, which fits the 9C; it is the count alone, 6 against 5,
  // that forbids the move.
  EXPECT_EQ(b->testMove(5, 4, len - 6, 0), 0) << "6 cards need more room";
  // One empty column doubles it; the destination column itself does not count.
  setPile(*b, 11, "");
  // The limit is the empty free cells plus one, doubled for the empty column: (4 + 1) * 2 = 10.
  // With one cell filled it is (3 + 1) * 2 = 8, and with the empty column as the destination it
  // falls back to 5.
  EXPECT_EQ(b->freecell(5), 10);
  EXPECT_EQ(b->testMove(5, 4, len - 6, 0), 6);
  EXPECT_EQ(b->freecell(11), 5);
  EXPECT_EQ(b->testMove(11, 4, len - 6, 0), 0) << "to the empty column itself: at most 5";
  EXPECT_EQ(b->testMove(11, 4, len - 5, 0), 5);
  // A filled free cell leaves less room.
  setPile(*b, 12, "AS");
  EXPECT_EQ(b->freecell(5), 8);
}

// Spider piles: 0-7 foundations, 8-17 tableau, 18 stock.
TEST_F(MoveRulesTest, SpiderFoundationsTakeOnlyAWholeRunAndRunsLiftInOneSuit) {
  auto b = empty(471);
  setPile(*b, 8, "5C KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH");
  EXPECT_EQ(b->testMove(0, 8, 1, 0), 13);
  EXPECT_EQ(b->testMove(0, 8, 2, 0), 0) << "12 cards are not a whole run";
  setPile(*b, 9, "9D 8C");
  setPile(*b, 10, "TS");
  // Filling the remaining columns leaves no empty one, so the mixed run 9D 8C gets no room until
  // pile 11 is cleared.
  for (int p = 11; p < 18; ++p) setPile(*b, p, "AD");
  EXPECT_EQ(b->testMove(10, 9, 0, 0), 0) << "mixed suits with no room";
  setPile(*b, 11, "");
  EXPECT_EQ(b->testMove(10, 9, 0, 0), 2) << "an empty column gives room for the mixed run";
  setPile(*b, 9, "9D 8C 7D");
  EXPECT_EQ(b->testMove(10, 9, 0, 0), 0) << "one empty column: room for two";
  setPile(*b, 9, "9D 8D 7D");
  setPile(*b, 11, "AD");
  EXPECT_EQ(b->testMove(10, 9, 0, 0), 3) << "a one-suit run moves whole";
}

TEST_F(MoveRulesTest, PairCodes) {
  struct Case {
    int pairCode;
    const char* moved;
    const char* top;
    bool pairs;
  };
  const Case cases[] = {
      {13, "QH", "AS", true},   {13, "6D", "7C", true},   {13, "KH", "KS", false},
      {13, "5H", "7S", false},  {10, "3H", "7C", true},   {10, "JH", "KD", true},
      {10, "JH", "5D", false},  {10, "TH", "QS", false},  {256, "2H", "9H", true},
      {256, "2H", "2D", false}, {257, "4C", "4H", true},  {258, "6S", "7S", true},
      {258, "6S", "6H", true},  {259, "AH", "AC", true},  {259, "AH", "5C", false},
      {259, "7D", "8S", true},  {260, "9H", "TH", true},  {260, "KH", "AH", false},
      {261, "4C", "4S", true},  {261, "4C", "4H", false}, {262, "3H", "7C", true},
      {262, "QH", "QS", true},  {262, "JH", "KD", false}, {262, "TH", "TS", false},
  };
  for (const Case& c : cases) {
    BGAMETYPE t =
        game("Fixture").pairs(c.pairCode).groups(foundations(1), tableau(2).rule(Seq::no)).record();
    auto b = dealBoard(&t, 1);
    clearTable(*b);
    setPile(*b, 1, c.moved);
    setPile(*b, 2, c.top);
    EXPECT_EQ(b->testMove(2, 1, 0, 0), c.pairs ? 1 : 0)
        << "pair code " << c.pairCode << ": " << c.moved << " on " << c.top;
  }
}

// Pyramid: 0 discard foundation, 1 Kings foundation, 2-29 the pyramid, 30 stock, 31 waste.
TEST_F(MoveRulesTest, PyramidPairsUncoveredCardsAndKingsGoAlone) {
  auto b = empty(392);
  setPile(*b, 29, "QH");  // bottom row, uncovered
  setPile(*b, 28, "AS");
  EXPECT_EQ(b->testMove(28, 29, 0, 0), 1) << "Queen and Ace make 13";
  setPile(*b, 2, "6D");  // apex, covered by piles 3 and 4
  setPile(*b, 3, "7C");
  EXPECT_EQ(b->testMove(3, 2, 0, 0), 0) << "a covered card cannot move";
  setPile(*b, 3, "");
  // With piles 3 and 4 both empty the apex is uncovered, and 6 + 7 = 13 lets the 6D go to the 7C.
  setPile(*b, 4, "");
  setPile(*b, 27, "7C");
  EXPECT_EQ(b->testMove(27, 2, 0, 0), 1);
  setPile(*b, 26, "KD");
  EXPECT_EQ(b->testMove(27, 26, 0, 0), 0) << "a King pairs with nothing";
  EXPECT_EQ(b->testMove(1, 26, 0, 0), 1) << "the King goes to its own foundation";
}

TEST_F(MoveRulesTest, AddUpTensPairsTensAndPictures) {
  auto b = dealBoard(game(7), 1, 7);
  ASSERT_EQ(b->gameType->pairCode, 10);
  EXPECT_TRUE(b->pairTest(makeCard(3, 0), makeCard(7, 2)));
  EXPECT_TRUE(b->pairTest(makeCard(11, 0), makeCard(13, 3)));
  EXPECT_FALSE(b->pairTest(makeCard(11, 0), makeCard(4, 3)));
}

TEST_F(MoveRulesTest, StartLockHoldsUntilAFoundationHasACard) {
  BGAMETYPE t = game("Fixture")
                    .groups(foundations(1).rule(Rank::A | Seq::ascending), tableau(1).startLock(),
                            tableau(1).rule(Seq::descending))
                    .record();
  auto b = dealBoard(&t, 1);
  clearTable(*b);
  setPile(*b, 1, "5H");
  setPile(*b, 2, "6S");
  // The 5H fits the 6S from the start; only the source pile's lock forbids the move, and the Ace
  // on pile 0 lifts that.
  EXPECT_EQ(b->testMove(2, 1, 0, 0), 0);
  setPile(*b, 0, "AC");
  EXPECT_EQ(b->testMove(2, 1, 0, 0), 1);
}

TEST_F(MoveRulesTest, BadOperandsAreIllegal) {
  auto b = empty(47);
  setPile(*b, 4, "9H");
  setPile(*b, 5, "8H");
  EXPECT_EQ(b->testMove(-1, 5, 0, 0), 0);
  EXPECT_EQ(b->testMove(4, 5, -1, 0), 0);
  EXPECT_EQ(b->testMove(99, 5, 0, 0), 0);
  EXPECT_EQ(b->testMove(4, 99, 0, 0), 0);
  // Pile 5 holds one card, so index 0 is its only valid one: 1 is just past the end and 7 far
  // beyond.
  EXPECT_EQ(b->testMove(4, 5, 1, 0), 0) << "nothing above the top card";
  EXPECT_EQ(b->testMove(4, 5, 7, 0), 0);
}

TEST_F(MoveRulesTest, SkipChecksOnlyTheLiftedRun) {
  auto b = empty(291);
  setPile(*b, 4, "KS QH JC");
  setPile(*b, 5, "5D");
  EXPECT_EQ(b->testMove(5, 4, 1, 0), 0);
  EXPECT_EQ(b->testMove(5, 4, 1, 1), 2) << "with skip 1 the first card's fit is not judged";
}

// Only the top card of a waste, a stock or a reserve moves, and alone, even
// where empty piles that take any card would let a run travel through them.
TEST_F(MoveRulesTest, WasteStockAndReserveGiveOnlyTheirTopCard) {
  struct Case {
    const char* game;
    int src, dst;  // the source holds two cards; the destination is an empty column
  } cases[] = {
      {"Canfield", 10, 5},       // the waste, with columns 5 and 6 empty
      {"Canfield", 8, 5},        // the reserve
      {"Wave Motion", 0, 8},     // a reserve, eight empty columns
      {"Forty Thieves", 18, 8},  // the waste, ten empty columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    auto b = empty(findGameIndex(c.game));
    setPile(*b, c.src, "TD AS");
    EXPECT_EQ(b->testMove(c.dst, c.src, 0, 0), 0) << "two cards lifted as one";
    EXPECT_FALSE(b->mayMove(c.dst, c.src, 0));
    EXPECT_EQ(b->testMove(c.dst, c.src, 1, 0), 1) << "the top card alone";
  }
}

// A card on a foundation stays there unless the game plays cards back; a
// dealt base card never leaves, even where cards are played back.
TEST_F(MoveRulesTest, FoundationsGiveCardsBackOnlyWhereTheGamePlaysBack) {
  struct Case {
    const char* game;
    int foundation, column;  // a foundation and an empty column that takes any card
    bool playsBack;
  } cases[] = {
      {"Forty Thieves", 0, 8, false},
      {"Double Easthaven", 0, 8, false},
      {"Gypsy", 0, 8, true},
      {"8 x 8", 0, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    auto b = empty(findGameIndex(c.game));
    setPile(*b, c.foundation, "AH 2H");
    EXPECT_EQ(b->testMove(c.column, c.foundation, 1, 0), c.playsBack ? 1 : 0) << "to a column";
    EXPECT_EQ(b->testMove(c.foundation + 1, c.foundation, 1, 0), 0) << "2H starts no foundation";
    setPile(*b, c.foundation, "AH");
    EXPECT_EQ(b->testMove(c.foundation + 1, c.foundation, 0, 0), c.playsBack ? 1 : 0)
        << "an Ace to another empty foundation";
  }
  // Blind Alleys plays back, but its Aces are dealt to the foundations.
  auto b = empty(findGameIndex("Blind Alleys"));
  setPile(*b, 0, "AH 2H");
  setPile(*b, 1, "");
  EXPECT_EQ(b->testMove(5, 0, 1, 0), 1) << "the 2 comes back to an empty column";
  EXPECT_EQ(b->testMove(5, 0, 0, 0), 0) << "the dealt Ace stays, and the 2 with it";
  setPile(*b, 0, "AH");
  EXPECT_EQ(b->testMove(5, 0, 0, 0), 0) << "the base leaves for no column";
  EXPECT_EQ(b->testMove(1, 0, 0, 0), 0) << "nor hops to another foundation";
  // Aces and Kings plays back from one foundation to another only.
  auto a = empty(findGameIndex("Aces and Kings"));
  setPile(*a, 0, "AH");
  EXPECT_EQ(a->testMove(1, 0, 0, 0), 1);
  EXPECT_EQ(a->testMove(10, 0, 0, 0), 0) << "not to an empty column";
}

// An emptied foundation is no free cell: cards cannot wait on it in transit.
TEST_F(MoveRulesTest, EmptyFoundationsDoNotCountAsFreeCells) {
  auto b = dealBoard(game(findGameIndex("Dutch Solitaire")), 1, findGameIndex("Dutch Solitaire"));
  int column = -1;
  for (int i = 0; i < b->cellCount() && column < 0; ++i)
    if (b->cell(i).kind == KIND_TABLEAU) column = i;
  ASSERT_GE(column, 0);
  const int dealt = b->freecell(column);
  for (int i = 0; i < b->cellCount(); ++i)
    if (b->cell(i).kind == KIND_FOUNDATION) b->cell(i).len = 0;
  EXPECT_EQ(b->freecell(column), dealt);
}

// Where a game's columns move runs as a unit, no default rule for what leaves
// a column cuts the run back to one card.
TEST_F(MoveRulesTest, ColumnsMoveTheRunTheirRuleNames) {
  auto b = empty(findGameIndex("Wave Motion"));
  setPile(*b, 8, "9S 8S 7S");
  setPile(*b, 9, "TS");
  for (int t = 10; t < 16; ++t) setPile(*b, t, "KD");
  EXPECT_EQ(b->testMove(9, 8, 0, 0), 3) << "a run in suit moves whole";
  setPile(*b, 8, "9S 8H 7S");
  EXPECT_EQ(b->testMove(9, 8, 0, 0), 0) << "a run out of suit does not";
}

TEST_F(MoveRulesTest, ChooseDestOfStocks) {
  auto klondike = dealBoard(game(291), 1, 291);
  // The answer is a mask with one bit for a kind of pile, not a pile number.
  EXPECT_EQ(klondike->chooseDest(11), 1 << KIND_WASTE);
  auto spider = dealBoard(game(471), 1, 471);
  EXPECT_EQ(spider->chooseDest(18), 1 << KIND_TABLEAU);
  auto golf = dealBoard(game(255), 1, 255);
  EXPECT_EQ(golf->chooseDest(8), 1 << KIND_FOUNDATION) << "the outRule's kind mask";
}

}  // namespace
