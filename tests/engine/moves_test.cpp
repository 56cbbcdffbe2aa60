// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/record_form.h"
#include "engine_fixture.h"

namespace {

// Klondike piles: 0-3 foundations, 4-10 tableau, 11 stock, 12 waste.
class MovesTest : public ::testing::Test {
 protected:
  ScratchStore store;
  RecordingHost host;

  std::unique_ptr<Board> klondike() {
    auto b = dealBoard(game(291), 1, 291);
    clearTable(*b);
    // The host is attached only after the deal and the clearing, so its lists hold nothing but
    // what the test's own moves cause.
    b->host = &host;
    return b;
  }
  const MoveRecord& record(int i) { return store.data->moveLog[i]; }
};

TEST_F(MovesTest, ScoreFormula) {
  // The raw points are scaled by 52 over the number of cards: the same counters give 990 with 52
  // cards and 990 * 52 / 104 = 495 with 104.
  EXPECT_EQ(calcScore(3, 10, 1, 0, 2, 0, false, 52), 990);
  EXPECT_EQ(calcScore(3, 10, 1, 0, 2, 0, false, 104), 495);
  EXPECT_EQ(calcScore(0, 0, 3, 0, 0, 0, false, 52), -60) << "the score can be negative";
  EXPECT_EQ(calcScore(1, 0, 0, 0, 0, 0, false, 0), 10) << "an empty table is not scaled";
  // Counters from a damaged file wrap instead of overflowing.
  calcScore(0, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, false, 52);
}

TEST_F(MovesTest, MoveThatUncoversTurnsTheCardUpAndUndoTakesItBack) {
  auto b = klondike();
  setPile(*b, 5, "#5C 9H");
  setPile(*b, 6, "TS");
  // The arguments are destination, source and index of the lowest card lifted, so this takes 9H
  // from pile 5 onto TS. The turn of 5C goes into the same record, so one undo restores both
  // piles.
  ASSERT_TRUE(b->moveup(6, 5, 1));
  EXPECT_EQ(pileText(*b, 5), "5C");
  EXPECT_EQ(b->unhideCount, 1);
  EXPECT_EQ(b->moves, 1);
  EXPECT_EQ(record(0).unhid, 1);
  EXPECT_EQ(record(0).back, 1);
  EXPECT_EQ(record(0).moveNo, 0);
  b->calcDone();
  const int scoreAfter = b->score;
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 5), "#5C 9H");
  EXPECT_EQ(pileText(*b, 6), "TS");
  EXPECT_EQ(b->unhideCount, 0);
  EXPECT_EQ(b->moves, 0);
  b->calcDone();
  // The move count fell from 1 to 0 as well, yet only the turned card's points, scaled to the
  // table size, may separate the two scores.
  EXPECT_EQ(scoreAfter - b->score, SCORE_UNHIDE * 52 / b->totalCards());
}

TEST_F(MovesTest, PileThatKeepsFaceDownCardsLeavesTheUncoveredCardDown) {
  BGAMETYPE t = game("Fixture").groups(tableau(2).hiddenTop(TOP_TAKES_ANY)).record();
  auto b = dealBoard(&t, 1);
  clearTable(*b);
  setPile(*b, 0, "#5C 9H");
  b->move1(1, 0, 1);
  EXPECT_EQ(pileText(*b, 0), "#5C");
  EXPECT_EQ(store.data->moveLog[0].unhid, 0);
}

// A tap that turns a card up counts no move: it belongs to the move before
// it, takes that move's number, and is undone and redone with it, so that
// the count after a redo is the count that was left. Before the first move
// there is none to belong to: the turn then counts as the first move.
TEST_F(MovesTest, TapTurnUpBelongsToTheMoveBeforeIt) {
  auto b = klondike();
  setPile(*b, 5, "9H");
  setPile(*b, 6, "TS");
  setPile(*b, 7, "#KD");
  setPile(*b, 8, "#QC 8C");
  // The log grows to three records: 9H onto TS (number 0), the turn of KD (also number 0), then 8C
  // onto 9H (number 1). The shared number ties the first two together, so one undo1 takes back
  // both.
  ASSERT_TRUE(b->moveup(6, 5, 0));
  ASSERT_TRUE(b->unhide(7, 0));
  EXPECT_EQ(b->moves, 1) << "the tap does not count a move";
  EXPECT_EQ(record(1).moveNo, 0);
  EXPECT_EQ(record(1).back, 254);
  ASSERT_TRUE(b->moveup(6, 8, 1));
  EXPECT_EQ(record(2).moveNo, 1);
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 8), "#QC 8C");
  EXPECT_EQ(pileText(*b, 7), "KD") << "the turn stays with the move before it";
  EXPECT_EQ(b->moves, 1);
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 7), "#KD");
  EXPECT_EQ(pileText(*b, 5), "9H");
  EXPECT_EQ(b->moves, 0);
  ASSERT_TRUE(b->redo1());
  EXPECT_EQ(pileText(*b, 7), "KD");
  EXPECT_EQ(b->moves, 1);
  EXPECT_FALSE(b->unhide(8, 0)) << "only a face-down top card turns";

  // Made again by hand after undoing both: the redo tail stays, numbered on.
  ASSERT_TRUE(b->redo1());
  // After these two steps all three records are in the redo tail. Repeating the first two by hand
  // matches them one for one, so the third can still be redone.
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->moveup(6, 5, 0));
  ASSERT_TRUE(b->unhide(7, 0));
  EXPECT_EQ(store.data->redoEnd, 3);
  EXPECT_EQ(record(1).moveNo, 0);
  EXPECT_EQ(record(2).moveNo, 1);
  ASSERT_TRUE(b->redo1());
  EXPECT_EQ(b->moves, 2);
  EXPECT_EQ(store.data->undoCount, 0);

  b->undoAll();
  ASSERT_TRUE(b->unhide(7, 0));
  EXPECT_EQ(b->moves, 1) << "a turn before any move is the first move";
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(b->moves, 0);
  ASSERT_TRUE(b->redo1());
  EXPECT_EQ(b->moves, 1);
}

TEST_F(MovesTest, StockTurnUpIsNotCounted) {
  auto b = klondike();
  setPile(*b, 11, "#5C #9H");
  // Index 253 with the same source and destination turns the top card. Unlike a turn on a column,
  // this one leaves unhideCount at 0.
  b->move1(11, 11, 253);
  EXPECT_EQ(pileText(*b, 11), "#5C 9H");
  EXPECT_EQ(b->unhideCount, 0);
}

TEST_F(MovesTest, RefillingAnEmptyStockAddsAPassAndItsUndoTakesItBack) {
  auto b = klondike();
  setPile(*b, 12, "5C 9H KD");
  // Index 0 lifts the whole waste as one block, so the order is kept and 5C is again the lowest
  // card. The pass is counted on the destination, the stock.
  b->move1(11, 12, 0);
  EXPECT_EQ(b->cell(11).passCount, 1);
  EXPECT_EQ(pileText(*b, 11), "#5C #9H #KD") << "cards put back on the stock lie face down";
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(b->cell(11).passCount, 0);
  EXPECT_EQ(pileText(*b, 12), "5C 9H KD");
  // A pile without redeals never counts passes.
  b->move1(4, 12, 0);
  // This transfer and the one before it also end on an empty pile, so an empty destination alone
  // must not count as a pass.
  b->move1(12, 4, 0);
  EXPECT_EQ(b->cell(4).passCount, 0);
  EXPECT_EQ(b->cell(12).passCount, 0);
}

TEST_F(MovesTest, EmptyTransferChangesNothingAndLogsNothing) {
  auto b = klondike();
  setPile(*b, 5, "9H");
  // Pile 5 holds one card, at index 0. Index 1 is just past the end and 5 is well past it, so both
  // lift nothing.
  b->move1(6, 5, 1);
  b->move1(6, 5, 5);
  EXPECT_EQ(store.data->logPos, 0);
  EXPECT_EQ(pileText(*b, 5), "9H");
}

TEST_F(MovesTest, ShuffleAndItsUndoRestoreOrderAndGenerator) {
  auto b = klondike();
  setPile(*b, 4, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH");
  const std::string before = pileText(*b, 4);
  const uint32_t seed = b->seed;
  // Index 255 on one and the same pile shuffles it and changes the board's seed. The undo has to
  // restore the seed along with the cards, or a later shuffle would start from a different state.
  b->move1(4, 4, 255);
  EXPECT_NE(pileText(*b, 4), before);
  EXPECT_NE(b->seed, seed);
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 4), before);
  EXPECT_EQ(b->seed, seed);
}

TEST_F(MovesTest, RedoTailIsKeptForTheSameMoveAndAbandonedForAnother) {
  auto b = klondike();
  setPile(*b, 4, "KS");
  setPile(*b, 5, "QH");
  setPile(*b, 6, "JC");
  setPile(*b, 7, "QD");
  ASSERT_TRUE(b->moveup(4, 5, 0));
  ASSERT_TRUE(b->moveup(4, 6, 0));
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(store.data->redoEnd, 2);
  ASSERT_TRUE(b->moveup(4, 5, 0)) << "the same move as recorded";
  EXPECT_EQ(store.data->redoEnd, 2);
  EXPECT_EQ(store.data->undoCount, 0);
  ASSERT_TRUE(b->redo1());
  EXPECT_EQ(pileText(*b, 4), "KS QH JC");
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->undo1());
  // Record 0 holds QH from pile 5, so QD from pile 7 does not match it: the new record takes its
  // place and the tail is dropped. undo1 ran four times before this, yet undoCount rises only to
  // 1.
  ASSERT_TRUE(b->moveup(4, 7, 0)) << "another move";
  EXPECT_EQ(store.data->redoEnd, 0);
  EXPECT_EQ(store.data->undoCount, 1);
  EXPECT_EQ(store.data->logLen, 1);
  EXPECT_FALSE(b->redo1());
}

TEST_F(MovesTest, ElevenFoundationArrivalsClimbTheScoreSounds) {
  auto b = klondike();
  setPile(*b, 4, "JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH");
  b->effectsOn = true;
  for (int i = 0; i < 11; ++i) b->move1(0, 4, b->cell(4).len - 1);
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) expected.push_back("sound_score" + std::to_string(i));
  expected.push_back("sound_score10");
  EXPECT_EQ(host.sounds, expected);
  ASSERT_EQ(host.effects.size(), 11u);
  EXPECT_EQ(host.effects[0].what, "explosion");
  EXPECT_EQ(host.effects[0].b, EXPLOSION_LARGE);
}

TEST_F(MovesTest, PlayerMovesMakeNoScoreSoundWithEffectsOff) {
  auto b = klondike();
  setPile(*b, 4, "AH");
  b->effectsOn = false;
  b->move1(0, 4, 0);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(MovesTest, VictoryReplayDecoratesEveryMove) {
  auto b = klondike();
  setPile(*b, 4, "QD");
  setPile(*b, 5, "KS");
  b->autoReplay = true;
  // The move goes from one column to another, so in a replay a card need not reach a foundation to
  // be decorated. For QD the picture is 1 + 3 = 4.
  b->move1(5, 4, 0);
  ASSERT_EQ(host.effects.size(), 2u);
  EXPECT_EQ(host.effects[0].what, "boardback");
  EXPECT_EQ(host.effects[0].a, 1);
  EXPECT_EQ(host.effects[0].b, (12 - 11) + 3 * 1) << "court picture (rank - 11) + 3 * suit";
  EXPECT_EQ(host.effects[1].b, EXPLOSION_SMALL);
}

class PairRemovalTest : public ::testing::Test {
 protected:
  ScratchStore store;
  std::unique_ptr<Board> pairs(int code) {
    t = game("Fixture").pairs(code).groups(foundations(1), tableau(3).rule(Seq::no)).record();
    auto b = dealBoard(&t, 1);
    clearTable(*b);
    return b;
  }
  // dealBoard is given the address of this record, so it lives in the fixture, where it stays
  // valid after pairs() returns. Each call overwrites it, so use one board at a time.
  BGAMETYPE t;
};

TEST_F(PairRemovalTest, PairsGoToTheFirstFoundationInOneUserMove) {
  struct Case {
    int code;
    const char* moved;
    const char* under;
    bool removed;
  };
  const Case cases[] = {
      {258, "6S", "7H", true}, {258, "6S", "6H", true}, {258, "6S", "9H", false},
      {10, "JH", "4C", true},  {10, "3H", "7C", true},  {10, "3H", "8C", false},
      {259, "AH", "6C", true}, {259, "7H", "8C", true}, {259, "7H", "9C", false},
  };
  for (const Case& c : cases) {
    auto b = pairs(c.code);
    // The store is shared by all cases while the board is new, so the log is emptied here; the
    // check for two records below counts from zero.
    store.data->logPos = store.data->logLen = store.data->redoEnd = 0;
    setPile(*b, 1, std::string("2D ") + c.under);
    setPile(*b, 2, c.moved);
    // move1 does not judge whether the move is legal. A card that makes no pair still lands on the
    // pile: 6S on 9H under code 258 leaves 2D 9H 6S.
    b->move1(1, 2, 0);
    EXPECT_EQ(b->cell(0).len, c.removed ? 2 : 0) << c.code << " " << c.moved << " on " << c.under;
    EXPECT_EQ(pileText(*b, 1),
              c.removed ? std::string("2D") : std::string("2D ") + c.under + " " + c.moved);
    if (c.removed) {
      EXPECT_EQ(store.data->logPos, 2);
      EXPECT_EQ(store.data->moveLog[1].moveNo, store.data->moveLog[0].moveNo);
      ASSERT_TRUE(b->undo1());
      EXPECT_EQ(pileText(*b, 2), c.moved);
      EXPECT_EQ(b->cell(0).len, 0);
    }
  }
}

TEST_F(PairRemovalTest, TwoCardsAtOnceNeverPair) {
  auto b = pairs(258);
  setPile(*b, 1, "7H");
  setPile(*b, 2, "6S 6D");
  // Under this code 6S and 6D would each pair with 7H, and with one another, but two cards
  // arriving together start no removal.
  b->move1(1, 2, 0);
  EXPECT_EQ(b->cell(0).len, 0);
}

TEST_F(PairRemovalTest, PairRecordIsRedoneWithoutASecondRemoval) {
  auto b = pairs(258);
  setPile(*b, 1, "7H");
  setPile(*b, 2, "6S");
  b->move1redealpair(1, 2, 0);
  ASSERT_EQ(store.data->logPos, 2);
  EXPECT_EQ(store.data->moveLog[0].pair, 1);
  EXPECT_EQ(store.data->moveLog[1].pair, 0);
  const std::string after = tableText(*b);
  b->undoAll();
  EXPECT_EQ(b->cell(0).len, 0);
  // Redoing record 0 must not remove the pair by itself, since record 1 already holds the removal.
  b->redoAll();
  EXPECT_EQ(tableText(*b), after);
  EXPECT_EQ(store.data->logPos, 2);
  EXPECT_EQ(store.data->logLen, 2);
  EXPECT_EQ(store.data->moveLog[0].pair, 1) << "the redone pair record keeps its mark";
}

TEST_F(MovesTest, FullLogRefusesTheMoveSoTheTableMatchesTheLog) {
  auto b = klondike();
  setPile(*b, 4, "KS");
  setPile(*b, 5, "QH");
  store.data->logLen = store.data->logPos = MOVE_LOG_SIZE;
  EXPECT_FALSE(b->moveup(4, 5, 0));
  EXPECT_EQ(pileText(*b, 5), "QH");
  EXPECT_EQ(host.sounds.back(), "sound_error");
  b->move1(4, 5, 0);  // automatic moves are refused by the primitive
  EXPECT_EQ(pileText(*b, 5), "QH");
  EXPECT_EQ(store.data->logPos, MOVE_LOG_SIZE);
  store.data->logLen = store.data->logPos = MOVE_LOG_SIZE - 1;
  EXPECT_TRUE(b->moveup(4, 5, 0));
  EXPECT_EQ(store.data->logPos, MOVE_LOG_SIZE);
}

}  // namespace

namespace {

// Cards a stock deals while face down lie face down again when the deal is
// taken back, whatever the stock's own hidden rule.
TEST_F(MovesTest, UndoLaysFaceDownCardsDownAgain) {
  auto b = klondike();
  b->cell(11).hiddenRule = -1;  // a stock that does not turn arriving cards down
  setPile(*b, 11, "#5C #9H KD");
  // KD goes over face up, then 9H, which lay face down. With the stock's hidden rule off, the
  // second record's facedDown mark has to tell the undo to lay 9H down again.
  b->move1(12, 11, 2);
  b->move1(12, 11, 1);
  EXPECT_EQ(pileText(*b, 12), "KD 9H");
  EXPECT_EQ(store.data->moveLog[1].facedDown, 1);
  b->undoAll();
  EXPECT_EQ(pileText(*b, 11), "#5C #9H KD");
  b->redoAll();
  EXPECT_EQ(pileText(*b, 12), "KD 9H");
  EXPECT_EQ(pileText(*b, 11), "#5C");
}

}  // namespace
