// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "runtime_fixture.h"

namespace {

class GameEventTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    startReplay(47, 5);
    data->autoPlayOff = 1;
    data->hintOff = 1;
  }
  // Lands the queue, one Update a frame; returns the updates it took.
  int updatesUntilEmpty() {
    int n = 0;
    while (!logic->events.empty() && n < 100000) {
      logic->Update();
      ++n;
    }
    return n;
  }
};

// Pile 4 of seed 5 ends in 3S; pile 7 in 4H: the three of spades goes onto
// the four of hearts.
constexpr int SRC = 4, DST = 7, FROM = 3;

TEST_F(GameEventTest, SlideStepsFollowSpeedAndChain) {
  struct Case {
    int speed, chainCount, steps;
  };
  const Case cases[] = {
      {1, 0, 8},   // a tapped card
      {2, 0, 12},  // automatic play
      {2, 30, 3},  // 12 - 10 = 2, raised to the 3-step floor
      {3, 0, 5},   // animated undo and redo
      {4, 0, 5},   // stock and filling: six updates in all
      {4, 6, 3},  {0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " chain " << c.chainCount);
    startReplay(47, 5);
    board->chainCount = c.chainCount;
    float startX, startY, endX, endY;
    board->getColumnCoord(startX, startY, SRC, FROM);
    board->getColumnCoord(endX, endY, DST, board->cell(DST).len);
    board->animMove1(DST, SRC, FROM, c.speed, false);
    ASSERT_EQ(logic->events.size(), 1u);
    auto* e = static_cast<GameMoveEvent*>(logic->events.front());
    EXPECT_EQ(e->frames, c.steps);
    EXPECT_TRUE(board->dragging);
    EXPECT_EQ(board->dragPile, SRC);
    EXPECT_EQ(board->dragIndex, FROM);
    EXPECT_EQ(board->dragCount, 1);
    EXPECT_FLOAT_EQ(board->dragX, startX);
    for (int s = 1; s <= c.steps; ++s) {
      logic->Update();
      EXPECT_EQ(board->cell(SRC).len, 4) << "still sliding at step " << s;
      EXPECT_FLOAT_EQ(board->dragX, startX + (endX - startX) * s / c.steps);
      EXPECT_FLOAT_EQ(board->dragY, startY + (endY - startY) * s / c.steps);
    }
    EXPECT_FLOAT_EQ(board->dragX, endX) << "drawn at the landing place in the last step";
    logic->Update();
    EXPECT_EQ(board->cell(SRC).len, 3);
    EXPECT_EQ(board->cell(DST).len, 5);
    EXPECT_FALSE(board->dragging);
    EXPECT_TRUE(logic->events.empty()) << "retired in the frame it lands";
  }
}

TEST_F(GameEventTest, EndOperationsKeepTheirBookkeeping) {
  // A tapped move is tested again when it lands and counted either way.
  ASSERT_TRUE(board->animMove(DST, SRC, FROM, 1));
  EXPECT_EQ(updatesUntilEmpty(), 9);
  EXPECT_EQ(board->moves, 1);
  EXPECT_EQ(board->cell(DST).len, 5);

  // An illegal tap queues nothing.
  EXPECT_FALSE(board->animMove(DST, 5, 0, 1));
  EXPECT_TRUE(logic->events.empty());

  // A move that became illegal while queued: nothing moves, the count rises.
  ASSERT_TRUE(board->animMove(9, 6, 3, 1));  // 5S onto 6C
  board->cell(9).len = 3;                    // 3D on top now: no longer legal
  updatesUntilEmpty();
  EXPECT_EQ(board->cell(6).len, 4);
  EXPECT_EQ(board->cell(9).len, 3);
  EXPECT_EQ(board->moves, 2);

  // An undo step lowers the undoing counter when it lands.
  board->undoing = 1;
  board->animMove1(SRC, DST, 4, 3, true);
  updatesUntilEmpty();
  EXPECT_EQ(board->undoing, 0);
}

TEST_F(GameEventTest, SecondEventWaitsForTheFirstToLand) {
  board->animMove1(DST, SRC, FROM, 1, false);  // 3S onto 4H
  board->animMove1(SRC, 5, 3, 1, false);       // 3C onto 9C
  ASSERT_EQ(logic->events.size(), 2u);
  auto* second = static_cast<GameMoveEvent*>(logic->events[1]);
  for (int i = 0; i < 8; ++i) {
    logic->Update();
    EXPECT_EQ(second->step, 0);
    EXPECT_EQ(board->dragPile, SRC) << "the sliding stack is the first event's";
  }
  logic->Update();  // the first lands and leaves
  ASSERT_EQ(logic->events.size(), 1u);
  EXPECT_EQ(board->cell(DST).len, 5);
  EXPECT_EQ(board->cell(5).len, 4);
  logic->Update();
  EXPECT_EQ(second->step, 1);
  EXPECT_EQ(board->dragPile, 5);
  EXPECT_EQ(updatesUntilEmpty(), 8);
  EXPECT_EQ(board->cell(5).len, 3);
  EXPECT_EQ(board->cell(SRC).len, 4);
}

TEST_F(GameEventTest, NothingIsAnimatedWhileDrawingIsSuppressed) {
  {
    NoDrawing quiet;
    board->undoing = 1;
    board->animMove1(DST, SRC, FROM, 3, true);
  }
  EXPECT_EQ(board->cell(DST).len, 5) << "carried out at once";
  EXPECT_EQ(board->undoing, 0);
  ASSERT_EQ(logic->events.size(), 1u);
  const std::string table = tableText(*board);
  logic->Update();
  EXPECT_TRUE(logic->events.empty()) << "it leaves at its first update";
  EXPECT_EQ(tableText(*board), table) << "and changes nothing more";

  // A tapped move under suppression is counted but not tested again.
  {
    NoDrawing quiet;
    ASSERT_TRUE(board->animMove(9, 6, 3, 1));
  }
  EXPECT_EQ(board->cell(9).len, 5);
  EXPECT_EQ(board->moves, 1);
  logic->Update();
  EXPECT_EQ(board->moves, 1);
}

TEST_F(GameEventTest, ShakeTremblesTheTouchedCardAndThoseAboveFor15Frames) {
  std::string error;
  ASSERT_TRUE(loadTableText(*board, "pile 9 tableau : 5C 2D 3D 6C 4S\n", &error)) << error;
  logic->queueShakeEvent(9, 2);
  auto shaking = [&] {
    std::string s;
    for (int i = 0; i < board->cell(9).len; ++i)
      s += effects.shaking.size() > 9 && effects.shaking[9][size_t(i)] ? 'x' : '.';
    return s;
  };
  EXPECT_EQ(shaking(), "..xxx");
  for (int f = 0; f < 15; ++f) {
    logic->Update();
    EXPECT_EQ(shaking(), "..xxx") << "frame " << f + 1;
  }
  logic->Update();
  EXPECT_EQ(shaking(), ".....");
  EXPECT_TRUE(logic->events.empty());

  // A shake of a pile that is not there shows nothing and leaves at once.
  logic->queueShakeEvent(99, 0);
  logic->Update();
  EXPECT_TRUE(logic->events.empty());
}

TEST_F(GameEventTest, PoolsHand150ThenRefuseWithoutSharingAnObject) {
  GameMovePairEventPool* pool = GameMovePairEventPool::Get();
  pool->Reset();
  std::vector<GameMovePairEvent*> taken;
  for (int i = 0; i < 150; ++i) {
    GameMovePairEvent* e = pool->GetGameMovePairEvent();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(pool->owns(e));
    EXPECT_EQ(e->pool, pool);
    taken.push_back(e);
  }
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
  EXPECT_EQ(pool->GetGameMovePairEvent(), nullptr);

  // A double recycle does not put the same object on the free list twice.
  taken[0]->done = true;
  taken[0]->Recycle();
  taken[0]->Recycle();
  EXPECT_EQ(pool->inUse(), 149);
  GameMovePairEvent* again = pool->GetGameMovePairEvent();
  EXPECT_EQ(again, taken[0]);
  EXPECT_FALSE(again->done) << "handed out reset";
  EXPECT_EQ(pool->GetGameMovePairEvent(), nullptr);
  pool->Reset();
  EXPECT_EQ(pool->inUse(), 0);
}

TEST_F(GameEventTest, A151stQueuedMoveIsCarriedOutAtOnce) {
  // 151 moves of the 3S back and forth between piles 4 and 7, all queued in
  // one frame: the last finds its pool empty and happens now.
  for (int i = 0; i < 150; ++i) board->animMove1(i % 2 ? SRC : DST, i % 2 ? DST : SRC, 3, 1, false);
  EXPECT_EQ(logic->events.size(), 150u);
  EXPECT_EQ(board->cell(SRC).len, 4);
  board->animMove1(DST, SRC, FROM, 1, false);
  EXPECT_EQ(logic->events.size(), 150u);
  EXPECT_EQ(board->cell(SRC).len, 3);
  EXPECT_EQ(board->cell(DST).len, 5);
  logic->queueShakeEvent(DST, 0);
  EXPECT_EQ(logic->events.size(), 151u) << "shakes have their own pool";
  updatesUntilEmpty();
  EXPECT_EQ(GameMoveEventPool::Get()->inUse(), 0);
}

}  // namespace
