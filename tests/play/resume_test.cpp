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

}  // namespace
