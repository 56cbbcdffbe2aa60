// SPDX-License-Identifier: GPL-3.0-or-later
// What a player sees of the table: which sprites are shown, where, with
// which picture and above which others.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/table_text.h"
#include "view_fixture.h"

namespace {

constexpr int FEATURED = 47;
constexpr int KLONDIKE = 291;

int firstPileOfKind(const Board& b, int kind) {
  for (int p = 0; p < b.cellCount(); ++p)
    if (b.cell(p).kind == kind) return p;
  return -1;
}

}  // namespace

class PaintTest : public ViewTest {
 protected:
  // The painting alone, as each frame does it after the logic's update.
  void paint() { paintBoard(board(), layer()); }
};

TEST_F(PaintTest, ASquaredPileOfThirtyFaceDownCardsPaintsOneSprite) {
  open(FEATURED, 3);
  settle();
  const int p = firstPileOfKind(board(), KIND_TABLEAU);
  ASSERT_GE(p, 0);
  Tcell& c = board().cell(p);
  c.fan = FAN_SQUARED;
  c.len = 30;
  for (int i = 0; i < 30; ++i) {
    c.card[i] = makeCard(i % 13 + 1, i % 4);
    c.hidden[i] = true;
    layer().sprites().pile(p).shown[i] = true;
  }
  paint();
  EXPECT_EQ(visibleCards(p), 1);
  EXPECT_TRUE(sprite(p, 29) && sprite(p, 29)->isVisible()) << "the top card";
  EXPECT_TRUE(shows(sprite(p, 29), layer().pictures().back, 0)) << "showing its back";
}

TEST_F(PaintTest, AWholePileDragShowsTheEmptyMarkerAndLiesAboveEveryCard) {
  open(FEATURED, 3);
  settle();
  const int p = firstPileOfKind(board(), KIND_TABLEAU) + 2;
  Board& b = board();
  const int n = b.cell(p).len;
  ASSERT_GE(n, 2);
  b.dragging = true;
  b.dragPile = p;
  b.dragIndex = 0;
  b.dragCount = n;
  b.dragX = 100;
  b.dragY = 200;
  paint();
  ASSERT_TRUE(marker(p));
  EXPECT_TRUE(marker(p)->isVisible()) << "the lifted-from pile shows its marker";
  int highestAtRest = 0;
  for (int q = 0; q < b.cellCount(); ++q) {
    if (q == p) continue;
    for (int i = 0; i < b.cell(q).len; ++i)
      if (platform::Sprite* s = sprite(q, i); s && s->isVisible())
        highestAtRest = std::max(highestAtRest, s->getLocalZOrder());
  }
  int previous = highestAtRest;
  for (int i = 0; i < n; ++i) {
    platform::Sprite* s = sprite(p, i);
    ASSERT_TRUE(s && s->isVisible()) << i;
    EXPECT_GT(s->getLocalZOrder(), previous) << "card " << i << " lies above what is below it";
    previous = s->getLocalZOrder();
    EXPECT_TRUE(shows(s, layer().pictures().faces, faceIndex(b.cell(p).card[i])));
  }
  // The stack hangs from the drag point, lowest card first.
  const platform::Vec2 at = layer().tableToNode(100, 200);
  EXPECT_NEAR(sprite(p, 0)->getPositionX(), at.x, 1);
  EXPECT_NEAR(sprite(p, 0)->getPositionY(), at.y, 1);
}

TEST_F(PaintTest, EmptyPileMarkersFollowTheRankCodeOfThePile) {
  open(FEATURED, 3);
  settle();
  Board& b = board();
  clearTable();
  const int p = firstPileOfKind(b, KIND_TABLEAU);
  Tcell& c = b.cell(p);
  auto withCode = [](int32_t rule, int code) { return (rule & ~0xFF) | code; };
  const int32_t rule = c.rule;
  struct Case {
    int code, sameKind, frame;
  } cases[] = {
      {1, 0, 0},     // an Ace starts the pile: the Ace mark
      {13, 0, 12},   // a King
      {0, 0, 13},    // any card
      {19, 0, 13},   // an Ace or a King: no single rank to show
      {14, 0, 14},   // takes no card
      {14, 14, 14},  // takes no card, nor of its own kind
      {14, 1, 13},   // takes none from elsewhere but builds its own kind
  };
  for (const Case& k : cases) {
    c.rule = withCode(rule, k.code);
    c.sameKindRule = k.sameKind;
    paint();
    EXPECT_TRUE(marker(p) && marker(p)->isVisible());
    EXPECT_TRUE(shows(marker(p), layer().pictures().markers, k.frame))
        << "code " << k.code << " same kind " << k.sameKind;
  }
  c.rule = withCode(rule, 15);  // the deal's random base rank
  paint();
  EXPECT_TRUE(shows(marker(p), layer().pictures().markers, b.randomBase - 1));

  // "Same base": every such pile shows the bottom rank of the first of them
  // (in pile order) to hold a card, and the any-card mark before that.
  const int q = p + 1, r = p + 2;
  b.cell(q).rule = withCode(b.cell(q).rule, 17);
  b.cell(r).rule = withCode(b.cell(r).rule, 17);
  paint();
  EXPECT_TRUE(shows(marker(q), layer().pictures().markers, 13));
  EXPECT_TRUE(shows(marker(r), layer().pictures().markers, 13));
  b.cell(r).len = 1;
  b.cell(r).card[0] = makeCard(5, 2);
  b.cell(r).hidden[0] = false;
  paint();
  EXPECT_TRUE(shows(marker(q), layer().pictures().markers, 4)) << "the 5 of pile " << r;
  EXPECT_FALSE(marker(r)->isVisible()) << "a pile with a card shows no marker";
}

TEST_F(PaintTest, AStockThatCanTurnOverShowsTheRedealMark) {
  open(KLONDIKE, 3);
  settle();
  Board& b = board();
  const int s = firstPileOfKind(b, KIND_STOCK);
  ASSERT_GE(s, 0);
  b.cell(s).len = 0;
  b.cell(s).passCount = 0;
  b.cell(s).redeals = 2;
  paint();
  EXPECT_TRUE(shows(marker(s), layer().pictures().markers, 15));
}

TEST_F(PaintTest, TheDealInFliesFannedCardsOneAfterAnotherAndASquaredStockAsOne) {
  open(KLONDIKE, 5);
  Board& b = board();
  const int stock = firstPileOfKind(b, KIND_STOCK);
  int fanned = -1;
  for (int p = 0; p < b.cellCount(); ++p)
    if (b.cell(p).fan != 0 && (fanned < 0 || b.cell(p).len > b.cell(fanned).len)) fanned = p;
  ASSERT_GE(stock, 0);
  ASSERT_GE(fanned, 0);
  const int n = b.cell(fanned).len;
  ASSERT_GE(n, 2);
  int stockFlights = 0;
  std::set<int> fannedIndexes;
  for (SpriteEffect* e : layer().effects) {
    auto* f = dynamic_cast<CardInitMove*>(e);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->remaining, 40);
    EXPECT_FLOAT_EQ(f->startX, -960);
    EXPECT_FLOAT_EQ(f->startY, f->endY) << "a flight slides in from the left";
    if (f->pile == stock) {
      ++stockFlights;
      EXPECT_EQ(f->index, b.cell(stock).len - 1);
      EXPECT_EQ(f->delay, 0);
    }
    if (f->pile == fanned) {
      fannedIndexes.insert(f->index);
      EXPECT_EQ(f->delay, 6 * f->index);
    }
  }
  EXPECT_EQ(stockFlights, 1) << "a squared stock flies in as one card";
  EXPECT_EQ(int(fannedIndexes.size()), n);
  EXPECT_TRUE(layer().sprites().shown(stock, 0))
      << "the stock's lower cards are drawn in place at once";

  // The top card of the fanned pile lands 40 frames after its delay, and
  // is not drawn in its pile before.
  const int top = n - 1, lands = 6 * top + 40;
  for (int i = 0; i < lands - 1; ++i) frame();
  EXPECT_FALSE(layer().sprites().shown(fanned, top));
  EXPECT_FALSE(sprite(fanned, top) && sprite(fanned, top)->isVisible());
  frame();
  EXPECT_TRUE(layer().sprites().shown(fanned, top));
  ASSERT_TRUE(sprite(fanned, top));
  EXPECT_TRUE(sprite(fanned, top)->isVisible());
}

TEST_F(PaintTest, ShakingCardsTrembleTogetherByFourUnits) {
  open(FEATURED, 3);
  settle();
  layer().pixelExact = false;  // unsnapped positions, to read the offsets exactly
  frame();
  const int p = firstPileOfKind(board(), KIND_TABLEAU);
  Tcell& c = board().cell(p);
  ASSERT_EQ(c.len, 4);
  paint();
  const float rest2 = sprite(p, 2)->getPositionX(), rest3 = sprite(p, 3)->getPositionX();
  layer().sprites().shake(p, 2, 4, true);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    paint();
    const float d2 = sprite(p, 2)->getPositionX() - rest2;
    const float d3 = sprite(p, 3)->getPositionX() - rest3;
    EXPECT_FLOAT_EQ(d2, d3) << "one jitter for all shaking cards of a frame";
    EXPECT_TRUE(d2 == -4 || d2 == 0 || d2 == 4) << d2;
    EXPECT_FLOAT_EQ(sprite(p, 1)->getPositionX(), sprite(p, 0)->getPositionX())
        << "the card below stays put";
    seen.insert(int(d2));
  }
  EXPECT_EQ(seen.size(), 3u) << "all three offsets come up";
}

TEST_F(PaintTest, StatusLabelsSitAboveTheTableAndFollowTheGame) {
  open(FEATURED, 7);
  settle();
  platform::Label* moves = layer().sprites().status[STATUS_MOVES_VALUE];
  platform::Label* caption = layer().sprites().status[STATUS_SCORE_CAPTION];
  ASSERT_TRUE(moves && caption);
  EXPECT_EQ(caption->getString(), "Score:");
  EXPECT_EQ(moves->getString(), "0");
  // One row just above the table (the table area lies 60 units below the
  // top of the screen), wholly above it, each value just after its caption.
  const float top = scene->designHeight();  // the table's top edge, in the node's units
  for (int slot = STATUS_MOVES_CAPTION; slot <= STATUS_SCORE_VALUE; ++slot) {
    platform::Label* l = layer().sprites().status[slot];
    EXPECT_FLOAT_EQ(l->getPositionY(), top + STATUS_ABOVE);
    EXPECT_GE(l->getPositionY() - l->getContentSize().height * l->getScaleY() / 2, top - 0.5f);
    if ((slot - STATUS_MOVES_CAPTION) % 2 == 1) {
      platform::Label* c = layer().sprites().status[slot - 1];
      const float captionEnd = c->getPositionX() + c->getContentSize().width * c->getScaleX();
      EXPECT_GT(l->getPositionX(), captionEnd);
      EXPECT_LT(l->getPositionX(), captionEnd + 6);
    }
  }
  EXPECT_FLOAT_EQ(scene->tableArea()->convertToWorldSpace({0, top}).y, top - 60);
  // The cards begin below the top edge by the focus ring's margin, so the
  // ring around a top-row card leaves the row alone.
  for (int p = 0; p < board().cellCount(); ++p) {
    float x, y;
    board().getColumnCoord(x, y, p, 0);
    EXPECT_GE(y, tableLayout.cardH * 9 / 112 - 0.01f) << "pile " << p;
  }
  ASSERT_TRUE(board().moveup(5, 4, 3));
  settle();
  EXPECT_GE(board().moves, 1);
  EXPECT_EQ(moves->getString(), std::to_string(board().moves));
}

// The status line shows the stock and the redeals left of a game that
// counts them, and a squared pile of several cards shows how many it holds.
TEST_F(PaintTest, TheStockAndItsRedealsAreCountedOnTheStatusLineAndThePile) {
  constexpr int BRAID = 86;  // a stock of 71 cards turned over at most twice
  open(BRAID, 3);
  settle();
  auto labelled = [&](const std::string& caption) {
    std::vector<platform::Label*> labels;
    std::function<void(platform::Node*)> walk = [&](platform::Node* n) {
      for (auto& c : n->getChildren()) {
        if (auto* l = dynamic_cast<platform::Label*>(c.get()); l && l->isVisible())
          labels.push_back(l);
        walk(c.get());
      }
    };
    walk(scene->tableArea());
    // The value is the label just right of the caption on its row.
    platform::Label* cap = nullptr;
    for (auto* l : labels)
      if (l->getString() == caption) cap = l;
    if (!cap) return std::string("?");
    platform::Label* best = nullptr;
    for (auto* l : labels)
      if (l->getPositionY() == cap->getPositionY() && l->getPositionX() > cap->getPositionX() &&
          (!best || l->getPositionX() < best->getPositionX()))
        best = l;
    return best ? best->getString() : std::string("?");
  };
  int stock = -1;
  for (int p = 0; p < board().cellCount(); ++p)
    if (board().cell(p).kind == KIND_STOCK) stock = p;
  ASSERT_GE(stock, 0);
  EXPECT_EQ(labelled("Stock:"), std::to_string(board().cell(stock).len));
  EXPECT_EQ(labelled("Redeals left:"), "2");
  board().cell(stock).passCount = 1;
  frame();
  EXPECT_EQ(labelled("Redeals left:"), "1");
  // The count on the stock itself: a label over its top card.
  bool counted = false;
  for (auto& c : scene->tableArea()->getChildren())
    if (c->isVisible())
      for (auto& t : c->getChildren())
        if (auto* l = dynamic_cast<platform::Label*>(t.get()))
          counted = counted || l->getString() == std::to_string(board().cell(stock).len);
  EXPECT_TRUE(counted);
}

TEST_F(PaintTest, AStillTableIsNotDrawnAgain) {
  open(FEATURED, 7);
  settle();
  platform::Director& d = platform::Director::get();
  d.mainLoop(true);
  const uint64_t drawn = d.framesDrawn();
  for (int i = 0; i < 5; ++i) {
    frame();
    d.mainLoop(true);
  }
  EXPECT_EQ(d.framesDrawn(), drawn) << "nothing on screen changed";
  ASSERT_TRUE(board().moveup(5, 4, 3));
  frame();
  d.mainLoop(true);
  EXPECT_EQ(d.framesDrawn(), drawn + 1);
}

// The win is the game's to decide, at the end of its frame: painting a won
// table only shows it.
TEST_F(PaintTest, PaintingAWonTableDecidesNothingTheFrameDoes) {
  open(FEATURED, 3);
  settle();
  clearTable();
  std::string table;
  for (int f = 0; f < 4; ++f) {
    table += "pile " + std::to_string(f) + " foundation :";
    for (int r = 0; r < 13; ++r) table += std::string(" ") + "A23456789TJQK"[r] + "HDCS"[f];
    table += "\n";
  }
  std::string error;
  ASSERT_TRUE(loadTableText(board(), table, &error)) << error;
  AppGameData& g = *board().gameData;
  ASSERT_EQ(g.finished, 0);
  const GameStats before = g.stats[FEATURED];
  layer().Update();
  EXPECT_EQ(g.finished, 0);
  EXPECT_EQ(g.stats[FEATURED].lastMoves, before.lastMoves);
  EXPECT_FALSE(board().replayPending);
  frame();
  EXPECT_EQ(g.finished, 1);
  EXPECT_TRUE(board().replayPending);
  EXPECT_EQ(layer().sprites().status[STATUS_DONE_VALUE]->getString(), "52 (100%)");
}
