// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/board_type.h"
#include "catalogue/record_form.h"
#include "engine_fixture.h"
#include "queue_host.h"

namespace {

// Exercises tap-to-move, automatic play, refills from the stock and hint marks on tables whose
// piles are written by hand as card text, the last card being the top and '#' marking a face-down
// one. A test takes an empty or dealt board, sets piles and flags, calls one engine entry point,
// then compares pile text, move counters and the log. The board and the test share store.data,
// which holds the log, the wrong-move count and the finished flag. Automatic play advances step by
// step, so a helper repeats the call until the log position stands still.
class AutoplayTest : public ::testing::Test {
 protected:
  ScratchStore store;

  std::unique_ptr<Board> empty(int gameIndex) { return emptyBoard(gameIndex); }
  // Lets automatic play queue and land moves until it finds nothing more.
  static int autoPlayAll(Board& b) {
    int made = 0;
    // The bound turns play that never settles into a wrong count instead of a hang.
    for (int guard = 0; guard < 500; ++guard) {
      const int pos = b.gameData->logPos;
      b.autoPlay1(0);
      // A call that logs nothing marks the end. That last idle call matters too: it is the one
      // that resets chainSpeed.
      if (b.gameData->logPos == pos) break;
      ++made;
    }
    return made;
  }
  static int glowing(const Board& b, int pile) {
    int n = 0;
    for (int j = 0; j < b.cell(pile).len; ++j) n += b.hintMarked(pile, j);
    return n;
  }
};

TEST_F(AutoplayTest, DestinationClasses) {
  auto b = empty(291);  // 0-3 foundations, 4-10 tableau, 11 stock, 12 waste
  // The destination comes first and the source second, the same order as in moveup and testMove.
  auto cls = [&](int d, int s) { return evalMove(b->cell(d), b->cell(s)); };
  setPile(*b, 0, "AH");
  setPile(*b, 4, "KS");
  setPile(*b, 5, "QD");
  setPile(*b, 6, "#7C");
  setPile(*b, 12, "2H");
  EXPECT_EQ(cls(0, 4), 0) << "a foundation from another kind";
  EXPECT_EQ(cls(4, 0), 0) << "back from a foundation";
  EXPECT_EQ(cls(4, 5), 1) << "same kind";
  EXPECT_EQ(cls(4, 12), 2) << "another kind";
  EXPECT_EQ(cls(1, 5), 4) << "empty foundation asking a rank";
  EXPECT_EQ(cls(7, 5), 5) << "empty column";
  EXPECT_EQ(cls(6, 5), 5) << "a face-down top card counts as empty";
  b->cell(1).rule = Rank::any.v;
  EXPECT_EQ(cls(1, 5), 7) << "empty foundation of any rank";
  // Only the rule changes here: the same pair of piles gave class 1 while pile 4 kept its own
  // rule.
  b->cell(4).rule = (Rank::K | Seq::any).v;
  EXPECT_EQ(cls(4, 5), 3) << "a pile of any sequence comes first";
  auto fc = empty(243);  // 12-15 free cells
  EXPECT_EQ(evalMove(fc->cell(12), fc->cell(4)), 6);
}

// Freecell: 0-3 foundations, 4-11 columns, 12-15 free cells.
TEST_F(AutoplayTest, TapSendsTheCardToTheBestDestination) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> piles;
    int src;
    int expectedDst;
  } cases[] = {
      {"an Ace goes to the foundation before an empty column", {{5, "9C AH"}}, 5, 0},
      {"a column beats an empty free cell", {{5, "9C 7H"}, {9, "8S"}}, 5, 9},
      {"circular order after the tapped column", {{4, "8S"}, {5, "9C 7H"}, {6, "8C"}}, 5, 6},
      {"circular order wraps to the first piles", {{4, "8S"}, {7, "9C 7H"}, {6, "8C"}}, 7, 4},
  };
  for (const Case& c : cases) {
    auto b = empty(243);
    // Kings on the columns give the tapped 7H nowhere to go except the piles a case adds. Column
    // 11 is then emptied, so an empty column competes in each case.
    for (int p = 4; p < 12; ++p) setPile(*b, p, "KC");
    setPile(*b, 11, "");
    // Must follow the default filling, because a case replaces the Kings in the piles it names.
    for (auto& [pile, cards] : c.piles) setPile(*b, pile, cards);
    // Read before the move, since afterwards the source shows a different top card.
    const Card tapped = b->cell(c.src).top();
    ASSERT_TRUE(b->rightclkMove(c.src, b->cell(c.src).len - 1)) << c.what;
    // In the last case the tap is on column 7, so the search passes 8 to 11 first and then meets
    // 8S in column 4 before 8C in column 6.
    EXPECT_EQ(b->cell(c.expectedDst).top(), tapped) << c.what;
    EXPECT_EQ(b->moves, 1) << c.what;
  }
}

TEST_F(AutoplayTest, TapWithNowhereToGoChargesAWrongMove) {
  auto b = empty(243);
  for (int p = 4; p < 12; ++p) setPile(*b, p, "KC");
  // With Kings in the free cells as well, 5H finds no black 6, no foundation ready for a 5 and no
  // empty pile.
  for (int p = 12; p < 16; ++p) setPile(*b, p, "KD");
  setPile(*b, 4, "KC 5H");
  // Brings the score up to date, so that the later difference is the charge alone.
  b->calcDone();
  const int before = b->score;
  EXPECT_FALSE(b->rightclkMove(4, 1));
  EXPECT_EQ(store.data->wrongMoves, 1);
  b->calcDone();
  EXPECT_EQ(b->score, before - SCORE_WRONG_MOVE * 52 / b->totalCards());
  EXPECT_FALSE(b->rightclkMove(5, 0)) << "an empty pile is no tap";
  setPile(*b, 5, "");
  EXPECT_FALSE(b->rightclkMove(5, 0));
  // Three refused taps after the setup leave a count of two: 5H and the lone King are charged, the
  // emptied pile is not.
  EXPECT_EQ(store.data->wrongMoves, 2);
}

// Featured game: 0-3 foundations, 4-16 columns.
TEST_F(AutoplayTest, DropFollowedByTwoAutomaticMovesIsThreeUserMoves) {
  auto b = empty(47);
  setPile(*b, 0, "AH");
  setPile(*b, 4, "3H 2H 9C");
  setPile(*b, 5, "TD");
  // Puts 9C on TD, which uncovers 2H and then 3H for the foundation.
  ASSERT_TRUE(b->moveup(5, 4, 2));
  EXPECT_EQ(autoPlayAll(*b), 2);
  EXPECT_EQ(pileText(*b, 0), "AH 2H 3H");
  EXPECT_EQ(b->moves, 3);
  EXPECT_EQ(b->chainCount, 2);
  EXPECT_EQ(b->chainSpeed, 0) << "the frame that finds nothing ends the chain";
  // Log numbers start at 0, so the three moves carry 0, 1 and 2 while the counter stands at 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(store.data->moveLog[i].moveNo, i);
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 4), "3H") << "undo takes back the last automatic move first";
  EXPECT_EQ(pileText(*b, 0), "AH 2H");
}

TEST_F(AutoplayTest, CardTakenFromAFoundationIsNotSentBack) {
  auto b = empty(47);
  setPile(*b, 0, "AH 2H");
  setPile(*b, 4, "3S");
  // Takes 2H from the foundation onto 3S. It would fit straight back, so without the suppression
  // the two moves could alternate.
  ASSERT_TRUE(b->moveup(4, 0, 1));
  EXPECT_EQ(autoPlayAll(*b), 0);
  EXPECT_EQ(pileText(*b, 4), "3S 2H");
  setPile(*b, 5, "9D");
  setPile(*b, 6, "TC");
  // 9D onto TC has nothing to do with the 2H; it is enough that the player made another move.
  ASSERT_TRUE(b->moveup(6, 5, 0));
  EXPECT_EQ(autoPlayAll(*b), 1) << "the next move of the player lifts the suppression";
  EXPECT_EQ(pileText(*b, 0), "AH 2H");
}

TEST_F(AutoplayTest, AutomaticPlayNeedsTheGameFlagAndGlobalSwitch) {
  auto b = empty(47);
  setPile(*b, 4, "AS");
  // The flag is changed in a copy, so the catalogue's record for this game stays as it is for
  // other tests.
  BGAMETYPE noAuto = *b->gameType;
  noAuto.autoPlay = 0;
  b->gameType = &noAuto;
  EXPECT_EQ(autoPlayAll(*b), 0);
  b->gameType = game(47);
  // This switch is global and outlives the test; the forced call below leaves it on again.
  globalAutoplay = 0;
  EXPECT_EQ(autoPlayAll(*b), 0);
  b->autoPlay1(1);  // forcing switches it on again
  EXPECT_EQ(globalAutoplay, 1);
  EXPECT_EQ(pileText(*b, 0), "AS");
  store.data->finished = 1;
  // 2S would fit on the AS already on the foundation, so the finished flag is what holds it back.
  setPile(*b, 5, "2S");
  EXPECT_EQ(autoPlayAll(*b), 0) << "a finished game plays nothing";
}

TEST_F(AutoplayTest, SafeSourcesWaitWhileACardCouldStillBeBuiltOnThem) {
  auto b = empty(47);
  b->cell(4).autoFrom = AUTO_WHEN_SAFE;
  setPile(*b, 0, "AH");
  setPile(*b, 4, "2H");
  setPile(*b, 5, "KC AC");
  EXPECT_FALSE(b->autoBase(&b->cell(4))) << "the Ace of clubs could still go on the 2";
  // One call makes one move: AC leaves now, and 2H becomes free to go only for the next call.
  b->autoPlay1(0);
  EXPECT_EQ(pileText(*b, 1), "AC");
  EXPECT_EQ(pileText(*b, 4), "2H") << "the 2 waits";
  EXPECT_TRUE(b->autoBase(&b->cell(4)));
  b->autoPlay1(0);
  EXPECT_EQ(pileText(*b, 0), "AH 2H");

  struct Case {
    Rule rule;
    const char* lone;
    const char* other;
    bool safe;
  } cases[] = {
      {Seq::descending, "5H", "4C", false}, {Seq::descending, "5H", "6C", true},
      {Seq::ascending, "5H", "6C", false},  {Seq::sameRank, "5H", "5C", false},
      {Seq::any, "5H", "4C", true},         {Seq::descending, "5H 9S", "4C", true},
  };
  // Safety is judged on the top card of pile 4. Under a descending rule 4C could go on 5H, but not
  // on the 9S of "5H 9S"; a pile that takes any sequence holds nothing back.
  for (const Case& c : cases) {
    clearTable(*b);
    b->cell(4).rule = c.rule.v;
    b->cell(6).rule = Seq::descending.v;
    setPile(*b, 4, c.lone);
    setPile(*b, 6, c.other);
    EXPECT_EQ(b->autoBase(&b->cell(4)), c.safe) << c.lone << " / " << c.other;
  }
  // The bottom card of a pile that takes nothing when empty never moves.
  clearTable(*b);
  b->cell(4).rule = Seq::descending.v;
  setPile(*b, 4, "5H");
  setPile(*b, 6, "4C");
  // The same 5H and 4C were unsafe in the first case. Here 4C is the bottom card of a pile that
  // takes nothing when empty, so it no longer counts as a card that could come.
  b->cell(6).rule = (Rank::no | Seq::descending).v;
  EXPECT_TRUE(b->autoBase(&b->cell(4)));
}

// Add Up Tens: 0 the pairs, 1-9 reserves, 10 the stock that fills them.
TEST_F(AutoplayTest, StockRefillsAnEmptiedReserveWithinTheMoveThatEmptiedIt) {
  // Holds queued moves until landOne, so the state between queueing and landing can be checked.
  // Declared before the board, it outlives the pointer the board keeps.
  QueueHost host;
  auto b = dealBoard(game(7), 1, 7);
  b->host = &host;
  const Card top = b->cell(10).top();
  setPile(*b, 5, "");
  // The counter goes 3, 2 while the card is under way, and 3 again on landing, so the refill is
  // logged as number 2.
  b->moves = 3;
  b->autoPlay0(0);
  ASSERT_EQ(host.queue.size(), 1u);
  EXPECT_EQ(b->moves, 2) << "the filling takes the number of the move before it";
  host.landOne(*b);
  EXPECT_EQ(b->moves, 3);
  EXPECT_EQ(store.data->moveLog[0].moveNo, 2);
  ASSERT_EQ(b->cell(5).len, 1);
  EXPECT_EQ(b->cell(5).top(), top);
  // With the reserve full again there is nothing to queue, and this idle call ends the chain.
  b->autoPlay0(0);
  EXPECT_TRUE(host.queue.empty());
  EXPECT_EQ(b->chainSpeed, 0);
}

TEST_F(AutoplayTest, FillingAFoundationAsksItsColourAndRank) {
  // Piles are numbered in group order: 0 and 1 are the foundations, 2 is the reserve.
  BGAMETYPE t = game("Fixture")
                    .groups(foundations(2).rule(Rank::A | Color::spades),
                            reserves(1).autoFill(1).outRule(Only::foundation | Move::single))
                    .record();
  auto b = dealBoard(&t, 1);
  clearTable(*b);
  // The rank is right and the colour wrong, so a check of the rank alone would let it through.
  setPile(*b, 2, "AH");
  b->autoPlay0(0);
  EXPECT_EQ(b->cell(2).len, 1) << "a heart is not for a spade foundation";
  setPile(*b, 2, "AS");
  b->autoPlay0(0);
  EXPECT_EQ(pileText(*b, 0), "AS");
}

// Freecell: 0-3 foundations, 4-11 columns, 12-15 free cells.
TEST_F(AutoplayTest, HintsMarkEveryMovableCard) {
  auto b = empty(243);
  for (int p = 4; p < 12; ++p) setPile(*b, p, "KH");
  setPile(*b, 5, "KS QD");
  setPile(*b, 6, "KC");
  setPile(*b, 7, "KD AS");
  b->hint();
  EXPECT_EQ(glowing(*b, 4), 0) << "a King whose only place is a free cell, main piles only";
  EXPECT_TRUE(b->hintMarked(5, 1)) << "QD fits on KC";
  EXPECT_FALSE(b->hintMarked(5, 0));
  EXPECT_TRUE(b->hintMarked(7, 1)) << "the Ace fits on a foundation";

  // A copy again, so that the setting changes for this board and not in the shared board type.
  BOARDTYPE everyPile = *b->boardType;
  everyPile.hintMainOnly = 0;
  b->boardType = &everyPile;
  b->clearHintMarks();
  b->hint();
  EXPECT_TRUE(b->hintMarked(4, 0)) << "with free cells counted the King is marked";

  // Clears the QD mark of the earlier call, which would otherwise be mistaken for a new one.
  b->clearHintMarks();
  store.data->finished = 1;
  b->hint();
  EXPECT_EQ(glowing(*b, 5), 0) << "nothing is marked once the game is over";
}

// Pyramid: 2-29 reserves, 30 stock (its top card face up), 31 waste.
TEST_F(AutoplayTest, HintsNeverMarkStockCards) {
  auto b = dealBoard(game(392), 4, 392);
  ASSERT_FALSE(b->cell(30).hidden[b->cell(30).len - 1]);
  // Shows that a legal move exists, so the missing mark below comes from the pile being a stock.
  ASSERT_TRUE(b->testMove(31, 30, b->cell(30).len - 1, 0)) << "the stock's top could move";
  b->hint();
  EXPECT_EQ(glowing(*b, 30), 0);
  EXPECT_EQ(b->moves, 0) << "hints move nothing";
  EXPECT_EQ(store.data->logPos, 0);
}

}  // namespace
