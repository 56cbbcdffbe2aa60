// SPDX-License-Identifier: GPL-3.0-or-later
// A game left and continued shows the table and the move count the player
// left, and its history still leads back to the deal and forward again, for
// the actions that are no move of their own: a tap that turns a face-down
// card, and a waste that fills an emptied pile by itself.

#include <functional>

#include "play_fixture.h"

namespace {

constexpr int BLIND_PATIENCE = 577;  // face-down columns the player turns by tapping
constexpr int FORTUNES_FAVOR = 230;  // the waste fills every emptied column

class ResumeTest : public PlayTest {
 protected:
  // Leaves and continues the game; the table and count must be those lef
  void leaveAndContinue(const std::string& what) {
    idle();
    ASSERT_FALSE(runtimeBusy(*logic));
    const std::string table = tableText(*board);
    const int moves = board->moves;
    saveAndResume();
    EXPECT_EQ(tableText(*board), table) << what << ": the resumed table";
    EXPECT_EQ(board->moves, moves) << what << ": the resumed move count";
  }
  // Undo-all leads to the deal and redo-all back to the table and count lef
  void historyRoundTrip(const std::string& what, const std::string& dealt) {
    const std::string table = tableText(*board);
    const int moves = board->moves;
    toolbarUndoAll(*logic);
    EXPECT_EQ(tableText(*board), dealt) << what;
    EXPECT_EQ(board->moves, 0) << what;
    toolbarRedoAll(*logic);
    EXPECT_EQ(tableText(*board), table) << what;
    EXPECT_EQ(board->moves, moves) << what;
  }
  void tapTop(int pile) { ASSERT_TRUE(tapCard(pile, board->cell(pile).len - 1)); }
};

TEST_F(ResumeTest, ActionsThatAreNoMoveOfTheirOwnResumeAsTheyWereLeft) {
  struct Case {
    const char* what;
    int game;
    uint32_t seed;
    std::function<void()> play;
  };
  const Case cases[] = {
      {"a turn as the first action", BLIND_PATIENCE, 1, [this] { tapTop(6); }},
      {"a turn after a move", BLIND_PATIENCE, 1,
       [this] {
         ASSERT_TRUE(dragTo(11, 0, 4));  // the waste's card onto a face-down column
         idle();
         tapTop(6);
       }},
      {"a turn after an undo", BLIND_PATIENCE, 1,
       [this] {
         ASSERT_TRUE(dragTo(11, 0, 4));
         idle();
         tapTop(7);
         idle();
         toolbarUndo(*logic);
         idle();
         tapTop(6);
       }},
      {"a stock card that fills an emptied column", FORTUNES_FAVOR, 19,
       [this] {
         tapTop(17);  // a card to the waste; automatic play empties a column
         idle();
         ASSERT_EQ(board->cell(16).len, 0) << "the waste filled the column";
         tapTop(17);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startReplay(c.game, c.seed);
    idle();
    const std::string dealt = tableText(*board);
    c.play();
    leaveAndContinue(c.what);
    historyRoundTrip(c.what, dealt);
    leaveAndContinue(std::string(c.what) + ", after the round trip");
  }
}

// A move undone and then made again, but as another move than it was (the
// waste's card the filling had put into a column, now put there by the
// player before the filling runs): the redo tail stays, its moves numbered
// after the move just made, so that redo, a resume and the count agree.
TEST_F(ResumeTest, ARedoTailFollowsAMoveMadeAgainAsAnotherMove) {
  startReplay(FORTUNES_FAVOR, 19);
  idle();
  const std::string dealt = tableText(*board);
  tapTop(17);  // move 0: a card to the waste; move 1: the 2D goes up, the waste fills its column
  idle();
  ASSERT_EQ(board->moves, 2);
  ASSERT_EQ(data->logPos, 3);
  tapTop(17);  // move 2
  idle();
  toolbarUndo(*logic);
  idle();
  toolbarUndo(*logic);
  idle();
  ASSERT_EQ(board->moves, 1);
  ASSERT_TRUE(dragTo(10, 0, 1));   // the 2D by hand: move 1 again
  ASSERT_TRUE(dragTo(16, 0, 10));  // and the waste's card, before the filling runs: move 2
  idle();
  EXPECT_EQ(board->moves, 3);
  EXPECT_EQ(data->redoEnd, 4) << "the same cards moved: the rest stays redoable";
  EXPECT_EQ(data->moveLog[3].moveNo, 3) << "the stock's deal is the next move";
  EXPECT_EQ(data->undoCount, 0);
  toolbarRedoAll(*logic);
  EXPECT_EQ(board->moves, 4);
  leaveAndContinue("after the redo");
  historyRoundTrip("after the redo", dealt);
}

// The player makes a move again and presses redo before the automatic
// filling that belonged to it has run: the redo carries out that filling as
// the rest of the same move, under its number.
TEST_F(ResumeTest, ARedoThatTakesUpTheRestOfTheMoveJustMadeKeepsItsNumber) {
  constexpr int CANFIELD = 102;  // the reserve fills spaces and empty foundations
  startReplay(CANFIELD, 12);
  idle();
  const std::string dealt = tableText(*board);
  ASSERT_TRUE(dragTo(7, 0, 4));  // move 0; the reserve fills the column and two foundations
  idle();
  tapTop(9);  // move 1
  idle();
  ASSERT_TRUE(dragTo(8, 9, 5));  // move 2; the reserve's next card, a base card, goes up by itself
  idle();
  ASSERT_EQ(board->moves, 3);
  ASSERT_EQ(data->logPos, 9);
  toolbarUndo(*logic);
  idle();
  ASSERT_TRUE(dragTo(8, 9, 5));  // move 2 again
  toolbarRedo(*logic);           // before the filling runs
  idle();
  EXPECT_EQ(data->logPos, 9);
  EXPECT_EQ(data->moveLog[8].moveNo, 2) << "the filling is part of move 2";
  EXPECT_EQ(board->moves, 3);
  leaveAndContinue("after the redo");
  historyRoundTrip("after the redo", dealt);
}

}  // namespace
