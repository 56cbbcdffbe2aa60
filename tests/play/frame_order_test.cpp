// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_fixture.h"

namespace {

// Adds up the marks card by card, so an empty pile counts for nothing.
int marked(const Board& b) {
  int n = 0;
  for (int i = 0; i < b.cellCount(); ++i)
    for (int j = 0; j < b.cell(i).len; ++j) n += b.hintMarked(i, j);
  return n;
}

// Thirteens: 0 the pairs, 1 the Kings, 2-11 spots, 12 the stock that
// refills every emptied spot.
TEST_F(PlayTest, AutomaticPlayOffStopsFoundationPlayButNotFilling) {
  startReplay(507, 3);
  data->autoPlayOff = 1;
  std::string error;
  // Sets up both cases at once: a King that could leave pile 2, and an empty pile 3 to refill.
  ASSERT_TRUE(loadTableText(*board, "pile 2 tableau : KH\npile 3 tableau : \n", &error)) << error;
  board->autoPending = true;
  // A count above zero, so that a reset would show as well as an added move.
  board->moves = 3;
  const int moves = board->moves;
  idle();
  EXPECT_EQ(board->cell(3).len, 1) << "the emptied spot is refilled";
  EXPECT_EQ(board->moves, moves) << "as part of the move that emptied it";
  EXPECT_EQ(pileText(*board, 2), "KH");
  EXPECT_EQ(board->cell(1).len, 0) << "the King stays where it is";
  data->autoPlayOff = 0;
  board->autoPending = true;
  idle();
  // rfind from position 0 tests the start of the text only, so further Kings may follow KH on the
  // pile.
  EXPECT_EQ(pileText(*board, 1).rfind("KH", 0), 0u) << "the first King in pile order goes first";
  EXPECT_EQ(board->cell(2).len, 1) << "and its place is refilled";
}

TEST_F(PlayTest, HintsAreMarkedInIdleFramesOnly) {
  startReplay(47, 5);
  stepFrame(*logic);
  const int idleMarks = marked(*board);
  EXPECT_GT(idleMarks, 0);

  data->hintOff = 1;
  stepFrame(*logic);
  EXPECT_EQ(marked(*board), 0) << "hints off";
  data->hintOff = 0;

  // While a tapped card slides, nothing is marked.
  std::array<int, 3> m{};
  // Looks for the first top card with a legal move, leaving out piles 0 to 3 as source and
  // destination.
  bool found = false;
  for (int s = 4; s < board->cellCount() && !found; ++s)
    for (int d = 4; d < board->cellCount() && !found; ++d)
      if (board->cell(s).len && d != s && board->testMove(d, s, board->cell(s).len - 1, 0)) {
        m = {d, s, board->cell(s).len - 1};
        found = true;
      }
  ASSERT_TRUE(found);
  // Only the source pile and card are passed; the destination in m[0] just proves that a move
  // exists.
  ASSERT_TRUE(board->rightclkMove(m[1], m[2]));
  // A single frame, because idle() would let the slide finish before the check.
  stepFrame(*logic);
  EXPECT_FALSE(logic->events.empty());
  EXPECT_EQ(marked(*board), 0);
  idle();
  EXPECT_GT(marked(*board), 0);
}

}  // namespace
