// SPDX-License-Identifier: GPL-3.0-or-later
#include <random>

#include "catalogue/record_form.h"
#include "engine_fixture.h"

namespace {

// Each test deals a board into its own scratch store, plays seeded random moves, walks the move
// log back and forth, and compares the table text with snapshots taken on the way. The log
// counters are read straight from store.data.
class HistoryTest : public ::testing::Test {
 protected:
  ScratchStore store;

  // Plays up to `count` random legal moves (and some shuffles of a pile),
  // each its own user move.
  void playRandom(Board& b, int count, unsigned seed) {
    // The raw generator output is reduced with %, not passed through a distribution, so one seed
    // gives the same choices with every standard library.
    std::mt19937 rng(seed);
    for (int n = 0; n < count; ++n) {
      if (rng() % 7 == 0) {
        int pile = static_cast<int>(rng() % b.cellCount());
        if (b.cell(pile).len == 0) continue;  // an empty pile's shuffle is not a move
        b.move1(pile, pile, 255);
        // This path steps the move count by hand, so the shuffle is undone as a user move of its
        // own.
        ++b.moves;
        continue;
      }
      std::vector<std::array<int, 3>> legal;
      for (int s = 0; s < b.cellCount(); ++s)
        for (int f = 0; f < b.cell(s).len; ++f)
          for (int d = 0; d < b.cellCount(); ++d)
            if (d != s && b.testMove(d, s, f, 0)) legal.push_back({d, s, f});
      // A stuck table ends play early, and a shuffle of an empty pile uses up a turn, so callers
      // may get fewer than `count` moves.
      if (legal.empty()) return;
      auto m = legal[rng() % legal.size()];
      b.moveup(m[0], m[1], m[2]);
    }
  }
};

TEST_F(HistoryTest, UndoAllThenRedoAllRestoresTableAndGenerator) {
  for (int g : {291, 243, 471}) {
    auto b = dealBoard(game(g), 77, g);
    const std::string dealt = tableText(*b);
    // The seed is checked along with the table, because a shuffle redone from another seed would
    // give another order.
    const uint32_t dealtSeed = b->seed;
    playRandom(*b, 60, g);
    const std::string played = tableText(*b);
    const uint32_t playedSeed = b->seed;
    const int moves = b->moves;
    const int unhidden = b->unhideCount;
    b->undoAll();
    EXPECT_EQ(tableText(*b), dealt) << BGameType[g].name;
    EXPECT_EQ(b->seed, dealtSeed);
    EXPECT_EQ(b->moves, 0);
    EXPECT_EQ(b->unhideCount, 0);
    b->redoAll();
    EXPECT_EQ(tableText(*b), played) << BGameType[g].name;
    EXPECT_EQ(b->seed, playedSeed);
    EXPECT_EQ(b->moves, moves);
    EXPECT_EQ(b->unhideCount, unhidden);
    EXPECT_EQ(store.data->undoCount, 0) << "redoing charges nothing";
  }
}

TEST_F(HistoryTest, AnimatedUndoAndRedoStepOneRecordAFrame) {
  auto b = dealBoard(game(291), 5, 291);
  playRandom(*b, 20, 3);
  const std::string played = tableText(*b);
  const int moves = b->moves;
  ASSERT_GT(moves, 0);
  // Without a host the animated steps are carried out at once, one a call.
  b->undoRun = true;
  int frames = 0;
  // The cap turns a flag that is never cleared into a failed check, not a hang. The second loop
  // goes on from the same counter, which leaves it at least 1000 frames.
  while (b->undoRun && frames < 1000) {
    b->undo2();
    ++frames;
  }
  // One undo run takes back one user move, however many records it spans: 20 moves become 19.
  EXPECT_EQ(b->moves, moves - 1);
  b->redoset2();
  b->redoRun = true;
  while (b->redoRun && frames < 2000) {
    b->redo2();
    ++frames;
  }
  EXPECT_EQ(tableText(*b), played);
  EXPECT_EQ(b->moves, moves);
}

TEST_F(HistoryTest, ResumeReplaysUpToTheSavedMoveAndKeepsUndoneMovesRedoable) {
  auto b = dealBoard(game(291), 9, 291);
  playRandom(*b, 30, 11);
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->undo1());
  const std::string saved = tableText(*b);
  b->saveAtExit();
  EXPECT_EQ(store.data->savedMove, b->moves);
  const int logLen = store.data->logLen;

  auto resumed = redealBoard(game(291), 9, 291);
  resumed->replaySavedMoves();
  EXPECT_EQ(tableText(*resumed), saved);
  EXPECT_EQ(resumed->moves, b->moves);
  // The redo end stays at the full log length, past the saved position, which keeps the two undone
  // moves within reach.
  EXPECT_EQ(store.data->redoEnd, logLen);
  ASSERT_TRUE(resumed->redo1()) << "moves undone before saving stay redoable";
}

TEST_F(HistoryTest, ResumeStopsAtARecordThatCannotBeReplayed) {
  auto b = dealBoard(game(291), 9, 291);
  playRandom(*b, 10, 5);
  b->saveAtExit();
  const int good = store.data->logLen;
  ASSERT_GE(good, 3);
  store.data->moveLog[2].src = 999;  // damaged
  store.data->moveLog[3].from = -7;
  auto resumed = redealBoard(game(291), 9, 291);
  resumed->replaySavedMoves();
  // Records 0 and 1 are replayed and index 2 is refused, so the position stays at 2.
  EXPECT_EQ(store.data->logPos, 2);
  EXPECT_FALSE(resumed->redo1());
  // Log counters from a damaged file are made safe before use.
  store.data->logLen = 100000;
  store.data->savedMove = 1 << 30;
  auto again = redealBoard(game(291), 9, 291);
  again->replaySavedMoves();
  EXPECT_LE(store.data->logPos, MOVE_LOG_SIZE);
}

TEST_F(HistoryTest, NothingToUndoOrRedo) {
  auto b = dealBoard(game(47), 1);
  EXPECT_FALSE(b->undo1());
  EXPECT_FALSE(b->redo1());
  b->undoRun = true;
  // With nothing to undo, the step itself must clear the flag, or a loop waiting on it would not
  // end.
  b->undo2();
  EXPECT_FALSE(b->undoRun);
  b->redoset2();
  b->redoRun = true;
  b->redo2();
  EXPECT_FALSE(b->redoRun);
}

TEST_F(HistoryTest, VictoryReplayEndsWhereItStarted) {
  auto b = dealBoard(game(291), 3, 291);
  playRandom(*b, 100, 8);
  const std::string played = tableText(*b);
  // Undoing everything leaves the whole log redoable, so the replay runs from the deal to the redo
  // end.
  b->undoAll();
  b->autoReplay = true;
  b->scoreCombo = 0;
  b->redoauto();
  int frames = 0;
  while (b->autoReplay && frames < 100000) {
    b->redoauto();
    b->redo2();
    ++frames;
  }
  EXPECT_FALSE(b->autoReplay);
  EXPECT_EQ(store.data->logPos, store.data->redoEnd);
  EXPECT_EQ(tableText(*b), played);
}

}  // namespace
