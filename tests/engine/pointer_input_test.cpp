// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "engine_fixture.h"
#include "queue_host.h"

namespace {

struct Point {
  float x, y;
};

// Featured game: 0-3 foundations, 4-16 columns fanned down.
class PointerTest : public ::testing::Test {
 protected:
  ScratchStore store;

  std::unique_ptr<Board> featured() {
    auto b = dealBoard(game(47), 1, 47);
    clearTable(*b);
    return b;
  }
  static Point corner(const Board& b, int pile, int index) {
    Point p;
    b.getColumnCoord(p.x, p.y, pile, index);
    return p;
  }
  // The point is computed for the table as it stands, so call this after the piles are set. A
  // failed lookup is recorded but does not stop the test; p is preset so that it is never read
  // uninitialised.
  static Point touch(Board& b, int pile, int index) {
    Point p{-1, -1};
    EXPECT_TRUE(cardTouchPoint(b, pile, index, p.x, p.y)) << pile << "/" << index;
    return p;
  }
  static void tap(Board& b, Point p) {
    b.lbuttondown(p.x, p.y);
    b.lbuttonup(p.x, p.y);
  }
  // Callers work out both points before the press, while the cards are at rest. The pointer passes
  // the halfway point first, so the board sees a path and not one jump.
  static void drag(Board& b, Point from, Point to) {
    b.lbuttondown(from.x, from.y);
    b.mousemove((from.x + to.x) / 2, (from.y + to.y) / 2);
    b.mousemove(to.x, to.y);
    b.lbuttonup(to.x, to.y);
  }
};

TEST_F(PointerTest, HitTestFindsTheCardDrawnOnTop) {
  auto b = featured();
  setPile(*b, 5, "9H 8S");
  const Point c0 = corner(*b, 5, 0);
  const Point c1 = corner(*b, 5, 1);
  ASSERT_GT(c1.y, c0.y);
  ASSERT_LT(c1.y, c0.y + tableLayout.cardH) << "the two cards overlap";
  // A hit is pile * 65536 + index, so card 1 of pile 5 is 327681. The spot lies inside both cards,
  // and the later one in the fan wins.
  EXPECT_EQ(b->hitTest(c0.x + 2, c1.y + 1), 5 * 65536 + 1) << "the overlap hits the higher card";
  EXPECT_EQ(b->hitTest(c0.x + 2, c0.y + 1), 5 * 65536 + 0) << "the part that shows hits the lower";
  EXPECT_EQ(b->hitTest(c0.x, c0.y), 5 * 65536) << "left and top edges belong to the card";
  EXPECT_FLOAT_EQ(b->grabDx, 0);
  EXPECT_NE(hitPile(b->hitTest(c1.x + tableLayout.cardW, c1.y + 1)), 5)
      << "the right edge does not";
  EXPECT_NE(hitPile(b->hitTest(c1.x + 1, c1.y + tableLayout.cardH)), 5) << "nor the bottom edge";
  b->hitTest(c1.x + 3, c1.y + 4);
  // The grab offset is the card's corner minus the pointer, so it is zero or negative on a card.
  EXPECT_FLOAT_EQ(b->grabDx, -3);
  EXPECT_FLOAT_EQ(b->grabDy, -4);
  const Point e = corner(*b, 6, 0);
  EXPECT_EQ(b->hitTest(e.x + 1, e.y + 1), 6 * 65536) << "an empty pile is hit at its origin";
  EXPECT_EQ(b->hitTest(-5, -5), -1);
}

TEST_F(PointerTest, DeadZone) {
  struct Case {
    // The two axes are judged apart: 14 and 14 make a distance of nearly 20, yet the card stays
    // put, while 15 along one axis starts the drag.
    float dx, dy;
    bool drags;
  } cases[] = {{14, 14, false}, {-14.5f, 0, false}, {15, 0, true}, {0, -15, true}};
  for (const Case& c : cases) {
    auto b = featured();
    setPile(*b, 5, "9H 8S");
    setPile(*b, 7, "9D");
    const Point p = touch(*b, 5, 1);
    b->lbuttondown(p.x, p.y);
    ASSERT_TRUE(b->dragging) << "a card with somewhere to go is lifted at once";
    EXPECT_EQ(b->touchdownx, p.x);
    const float startX = b->dragX;
    b->mousemove(p.x + c.dx, p.y + c.dy);
    EXPECT_EQ(b->dragMoved, c.drags) << c.dx << "," << c.dy;
    if (c.drags) {
      // With a press at 100.5, a shift of 15 and a grab offset of -10.25, the card would stand at
      // 105.25 and is placed at 105.
      EXPECT_EQ(b->dragX, std::trunc(p.x + c.dx + b->grabDx)) << "whole units, toward zero";
      EXPECT_EQ(b->dragY, std::trunc(p.y + c.dy + b->grabDy));
    } else {
      EXPECT_EQ(b->dragX, startX);
    }
    b->lbuttonup(p.x + c.dx, p.y + c.dy);
    EXPECT_FALSE(b->dragging);
    EXPECT_FALSE(b->dragMoved);
  }
}

TEST_F(PointerTest, DropGoesWhereTheLiftedCardsCentreIs) {
  auto b = featured();
  setPile(*b, 5, "9H 8S");
  setPile(*b, 9, "9D");
  // Grab the card by its bottom-right corner.
  const Point c = corner(*b, 5, 1);
  const Point press{c.x + tableLayout.cardW - 0.5f, c.y + tableLayout.cardH - 0.5f};
  const float grabDx = c.x - press.x, grabDy = c.y - press.y;
  // The card's centre just inside the target's bottom-right corner puts the
  // finger beyond the target.
  const Point target = corner(*b, 9, 0);
  const Point centre{target.x + tableLayout.cardW - 1, target.y + tableLayout.cardH - 1};
  // This solves centre = finger + grab offset + half a card for the finger. The offset is half a
  // unit short of a full card, so the finger ends about half a card beyond the target's edge.
  const Point finger{centre.x - grabDx - tableLayout.cardW / 2,
                     centre.y - grabDy - tableLayout.cardH / 2};
  ASSERT_NE(hitPile(b->hitTest(finger.x, finger.y)), 9) << "the finger is off the target";
  b->lbuttondown(press.x, press.y);
  ASSERT_TRUE(b->dragging);
  EXPECT_FLOAT_EQ(b->grabDx, grabDx);
  b->mousemove(finger.x, finger.y);
  ASSERT_TRUE(b->dragMoved);
  b->lbuttonup(finger.x, finger.y);
  EXPECT_EQ(pileText(*b, 9), "9D 8S");
  EXPECT_EQ(b->moves, 1);
}

TEST_F(PointerTest, IllegalDropPutsNothingAnywhereAndIsNoTap) {
  auto b = featured();
  setPile(*b, 5, "9H 8S");
  // 9D would accept 8S, so a release wrongly taken as a tap would show up here; KC is the card
  // that refuses the drop.
  setPile(*b, 7, "9D");
  setPile(*b, 9, "KC");
  drag(*b, touch(*b, 5, 1), touch(*b, 9, 0));
  EXPECT_EQ(pileText(*b, 5), "9H 8S");
  EXPECT_EQ(pileText(*b, 7), "9D") << "a dragged card is not sent on by a tap";
  EXPECT_EQ(store.data->wrongMoves, 0);
  EXPECT_EQ(store.data->logPos, 0);
}

TEST_F(PointerTest, PressAndReleaseOnALiftableCardSendsItToItsPlace) {
  auto b = featured();
  setPile(*b, 5, "9H 8S");
  setPile(*b, 11, "9D");
  tap(*b, touch(*b, 5, 1));
  EXPECT_EQ(pileText(*b, 11), "9D 8S");
  EXPECT_EQ(b->moves, 1);
  EXPECT_TRUE(b->autoPending) << "a tap is a player's move";
  EXPECT_TRUE(b->effectsOn);
  EXPECT_EQ(b->chainCount, 0);
}

TEST_F(PointerTest, SwipeFromACardThatCannotBeLiftedIsATapWhereItEnds) {
  auto b = featured();
  setPile(*b, 6, "KC 5D 2S");
  setPile(*b, 5, "9H 8S");
  setPile(*b, 11, "9D");
  const Point from = touch(*b, 6, 0);
  const Point to = touch(*b, 5, 1);
  b->lbuttondown(from.x, from.y);
  EXPECT_FALSE(b->dragging) << "three cards never move together here";
  // 40 units is well outside the dead zone, so this is no still press. With nothing lifted, the
  // release point alone chooses the card: 8S, which goes to 9D.
  b->mousemove(from.x + 40, from.y);
  b->mousemove(to.x, to.y);
  b->lbuttonup(to.x, to.y);
  EXPECT_EQ(pileText(*b, 11), "9D 8S");
  EXPECT_EQ(pileText(*b, 6), "KC 5D 2S");
}

TEST_F(PointerTest, TapWithNothingToDo) {
  QueueHost host;
  host.queueing = false;
  auto b = featured();
  b->host = &host;
  setPile(*b, 5, "9H 8S");
  setPile(*b, 6, "KC 5D 2S");
  tap(*b, touch(*b, 5, 1));
  EXPECT_EQ(store.data->wrongMoves, 1);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"sound_error"});
  ASSERT_EQ(host.shakes.size(), 1u);
  EXPECT_EQ(host.shakes[0], std::make_pair(5, 1)) << "the tapped card and those above it";

  host.sounds.clear();
  tap(*b, touch(*b, 6, 0));
  EXPECT_EQ(store.data->wrongMoves, 2) << "still a wrong tap";
  EXPECT_TRUE(host.sounds.empty()) << "but nothing to shake: the stack cannot be lifted";
  EXPECT_EQ(host.shakes.size(), 1u);
  EXPECT_FALSE(b->autoPending) << "no player's move";
}

TEST_F(PointerTest, NothingHappensWhileCardsMoveOrOnceTheGameIsOver) {
  QueueHost host;
  auto b = featured();
  b->host = &host;
  setPile(*b, 5, "9H 8S");
  setPile(*b, 11, "9D");
  MoveEventRequest sliding;
  // One waiting request is enough to make the board refuse input, so a default one will do.
  host.queue.push_back(sliding);
  const Point p = touch(*b, 5, 1);
  // A press that is accepted stores its position here. Finding -1 afterwards proves that the press
  // was turned away before anything was recorded.
  b->touchdownx = b->touchdowny = -1;
  drag(*b, p, touch(*b, 11, 0));
  tap(*b, p);
  EXPECT_FALSE(b->dragging);
  EXPECT_EQ(b->touchdownx, -1);
  EXPECT_EQ(pileText(*b, 5), "9H 8S");
  EXPECT_EQ(store.data->logPos, 0);
  EXPECT_EQ(store.data->wrongMoves, 0);

  // With the queue empty, finished is the only thing left to block the same legal move of 8S onto
  // 9D.
  host.queue.clear();
  store.data->finished = 1;
  tap(*b, p);
  drag(*b, p, touch(*b, 11, 0));
  EXPECT_EQ(pileText(*b, 5), "9H 8S");
  EXPECT_EQ(store.data->logPos, 0);
}

// Pyramid: 23-29 the open bottom row, 30 stock, 31 waste.
TEST_F(PointerTest, NothingHappensWhileAStockActionDeals) {
  auto b = dealBoard(game(392), 1, 392);
  clearTable(*b);
  setPile(*b, 30, "KS 5D");
  setPile(*b, 23, "6C");
  setPile(*b, 24, "7H");
  tap(*b, touch(*b, 30, 1));
  ASSERT_TRUE(b->stockBusy) << "the deal starts with the next frame";
  drag(*b, touch(*b, 23, 0), touch(*b, 24, 0));
  EXPECT_EQ(pileText(*b, 24), "7H") << "a pair made now would not be removed";
  // These two calls stand in for one frame, and the loop runs until the deal clears stockBusy. The
  // same drag then pairs 6C with 7H, 6 + 7 = 13, which shows that the pair was legal all along and
  // only the deal had held it back.
  while (b->stockBusy) {
    b->stockClickRedeal();
    b->stockClickDeal();
  }
  drag(*b, touch(*b, 23, 0), touch(*b, 24, 0));
  EXPECT_EQ(pileText(*b, 0), "7H 6C");
}

TEST_F(PointerTest, NothingHappensWhileAnAnimatedUndoOrRedoRuns) {
  auto b = featured();
  setPile(*b, 5, "9H 8S");
  setPile(*b, 7, "9D");
  setPile(*b, 9, "TC");
  // The flags are set directly, so no undo or redo has to be in the log. Both gestures are legal,
  // 9D onto TC and 8S onto 9D, so an empty log proves they were ignored.
  for (bool* running : {&b->undoRun, &b->redoRun}) {
    *running = true;  // the button was pressed; its first step comes next frame
    drag(*b, touch(*b, 7, 0), touch(*b, 9, 0));
    tap(*b, touch(*b, 5, 1));
    EXPECT_EQ(store.data->logPos, 0);
    *running = false;
  }
  tap(*b, touch(*b, 5, 1));
  EXPECT_EQ(pileText(*b, 7), "9D 8S");
}

// Klondike: 0-3 foundations, 4-10 columns, 11 stock, 12 waste.
TEST_F(PointerTest, FaceDownTopCards) {
  auto b = dealBoard(game(291), 1, 291);
  clearTable(*b);
  setPile(*b, 4, "9C #5H");
  tap(*b, touch(*b, 4, 1));
  EXPECT_EQ(pileText(*b, 4), "9C 5H") << "the press turns it";
  EXPECT_EQ(store.data->wrongMoves, 0) << "turning it was the whole tap";
  EXPECT_EQ(store.data->logPos, 1);
  EXPECT_EQ(b->moves, 1) << "a turn before any move is the first move";
  EXPECT_EQ(store.data->moveLog[0].moveNo, 0);

  setPile(*b, 5, "9C #5D");
  b->cell(5).hiddenTop = 1;
  tap(*b, touch(*b, 5, 1));
  EXPECT_EQ(pileText(*b, 5), "9C #5D") << "a pile that keeps its top card down";
  EXPECT_EQ(store.data->wrongMoves, 1) << "the tap goes on as a tap on that card";
}

TEST_F(PointerTest, TapOnTheStock) {
  auto b = dealBoard(game(291), 1, 291);
  const int stockLen = b->cell(11).len;
  tap(*b, touch(*b, 11, stockLen - 1));
  // The limit of ten frames keeps a stock that stays busy from hanging the test.
  for (int i = 0; i < 10 && b->stockBusy; ++i) {
    b->stockClickRedeal();
    b->stockClickDeal();
  }
  EXPECT_EQ(b->cell(11).len, stockLen - 1);
  EXPECT_EQ(b->cell(12).len, 1);
  EXPECT_EQ(b->moves, 1);
  EXPECT_TRUE(b->autoPending);

  // A locked stock works only once a foundation holds a card.
  b->cell(11).startLock = START_LOCK;
  // One card has gone, so the top is now at stockLen - 2. This tap comes while the foundations are
  // empty, the next one after the Ace is placed.
  tap(*b, touch(*b, 11, stockLen - 2));
  EXPECT_FALSE(b->stockBusy);
  setPile(*b, 0, "AD");
  tap(*b, touch(*b, 11, stockLen - 2));
  EXPECT_TRUE(b->stockBusy);
}

TEST_F(PointerTest, TouchPointReachesHalfCoveredCardsAndRefusesHiddenOnes) {
  auto b = dealBoard(game(392), 1, 392);  // Pyramid: rows cover each other
  float x, y;
  // Piles 2 to 29 are the 28 single cards of the pyramid. For each, the point found must be one
  // where no covering card lies on top, which the hit test confirms.
  for (int p = 2; p < 30; ++p) {
    ASSERT_TRUE(cardTouchPoint(*b, p, 0, x, y)) << "pile " << p;
    EXPECT_EQ(b->hitTest(x, y), p * 65536);
  }
  // Pile 2 holds one card, so index 1 is past its end.
  EXPECT_FALSE(cardTouchPoint(*b, 2, 1, x, y)) << "no such card";
  EXPECT_FALSE(cardTouchPoint(*b, 99, 0, x, y));
  auto s = featured();
  setPile(*s, 5, "9H 8S 7D");
  ASSERT_TRUE(cardTouchPoint(*s, 5, 0, x, y));
  // 9H lies under two more cards of the fan, so the point has to fall in the strip of it that
  // still shows.
  EXPECT_EQ(s->hitTest(x, y), 5 * 65536);
}

}  // namespace
