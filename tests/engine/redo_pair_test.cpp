// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_fixture.h"

namespace {

// Pyramid: 0 the pairs, 1 the Kings, 2-29 the pyramid (23-29 its open bottom
// row), 30 stock, 31 waste.
TEST(RedoPairTest, DropThatPairsOffIsRedoneWholeAndTheLogGoesOn) {
  ScratchStore store;
  auto b = dealBoard(game(392), 1, 392);
  clearTable(*b);
  setPile(*b, 23, "6C");
  setPile(*b, 24, "7H");
  setPile(*b, 25, "QD");
  setPile(*b, 26, "AS");
  ASSERT_TRUE(b->moveup(24, 23, 0));  // 6 + 7 = 13: both go to the pairs
  ASSERT_TRUE(b->moveup(26, 25, 0));
  ASSERT_EQ(store.data->logPos, 4);
  const std::string played = tableText(*b);
  b->undoAll();
  b->redoAll();
  EXPECT_EQ(tableText(*b), played);
  EXPECT_EQ(store.data->logLen, 4) << "nothing of the log is lost";
  EXPECT_EQ(b->moves, 2);

  // The resumed game replays the same way.
  store.data->savedMove = 2;
  b->undoAll();
  store.data->logPos = 4;  // as saved: every record applied
  b->moves = 0;
  b->replaySavedMoves();
  EXPECT_EQ(tableText(*b), played);
}

}  // namespace
