// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's shortcuts on the game screen, through key events with their
// modifier keys, and the double-click.
#include "screens/help_popup.h"
#include "screens_fixture.h"

using namespace platform;

namespace {

class ShortcutsTest : public ScreensTest {
 protected:
  // The first drop from a tableau top card onto another tableau pile.
  bool findDrop(int& dst, int& src, int& from) {
    Board& b = board();
    for (int s = 0; s < b.cellCount(); ++s) {
      if (b.cell(s).kind != KIND_TABLEAU || b.cell(s).len == 0) continue;
      for (int d = 0; d < b.cellCount(); ++d) {
        if (d == s || b.cell(d).kind != KIND_TABLEAU) continue;
        if (b.testMove(d, s, b.cell(s).len - 1, 0)) {
          dst = d, src = s, from = b.cell(s).len - 1;
          return true;
        }
      }
    }
    return false;
  }
  // A face-up top card that no pile takes.
  bool findStuck(int& pile) {
    Board& b = board();
    for (int s = 0; s < b.cellCount(); ++s) {
      const Tcell& p = b.cell(s);
      if (p.kind != KIND_TABLEAU || p.len == 0 || p.hidden[p.len - 1]) continue;
      bool moves = false;
      for (int d = 0; d < b.cellCount() && !moves; ++d)
        moves = d != s && b.testMove(d, s, p.len - 1, 0);
      if (!moves) {
        pile = s;
        return true;
      }
    }
    return false;
  }
  // The two presses of a double-click with the frames a player's take between.
  void doubleClick(Vec2 p) {
    h->tap(p);
    step(12);
    h->press(p, 2);
    step();
    h->release(p);
  }
  Vec2 cardPoint(int pile, int index) {
    float x = 0, y = 0;
    EXPECT_TRUE(cardTouchPoint(board(), pile, index, x, y));
    return tableToEngine(x, y);
  }
};

TEST_F(ShortcutsTest, CtrlZUndoesCtrlYAndShiftCtrlZRedoAndF1OpensTheRules) {
  ASSERT_NE(startNewGame(), nullptr);
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  ASSERT_TRUE(dragCard(src, from, dst));
  settle();
  const int played = data().logPos;
  ASSERT_GT(played, 0);

  // Without Ctrl a Z is no undo; with Alt it is the desktop's.
  h->key(keys::letter('z'));
  h->key(keys::letter('z'), keys::kCtrl | keys::kAlt);
  settle();
  EXPECT_EQ(data().logPos, played);
  h->key(keys::letter('z'), keys::kCtrl);
  settle();
  EXPECT_LT(data().logPos, played);
  h->key(keys::letter('y'), keys::kCtrl);
  settle();
  EXPECT_EQ(data().logPos, played);
  h->key(keys::letter('z'), keys::kCtrl);
  settle();
  h->key(keys::letter('z'), keys::kCtrl | keys::kShift);
  settle();
  EXPECT_EQ(data().logPos, played);

  h->key(keys::kF1);
  step(20);
  ASSERT_NE(popup<AppGameMenuHelpPopup>(), nullptr);
  EXPECT_EQ(logic().state, AppGameScene::PAUSED);
  h->back();
  step(30);
  EXPECT_EQ(popup<AppGameMenuHelpPopup>(), nullptr);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);

  // Ctrl+Q ends the program with the game saved where it stands.
  h->key(keys::letter('q'), keys::kCtrl);
  EXPECT_TRUE(h->director().isEnded());
  close();
  launch();
  EXPECT_EQ(data().logPos, played);
}

TEST_F(ShortcutsTest, F5DealsTheSameDealAgain) {
  ASSERT_NE(startNewGame(), nullptr);
  const int32_t seed = data().dealSeed;
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  ASSERT_TRUE(dragCard(src, from, dst));
  settle();
  h->key(keys::kF5);
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  step(5);
  EXPECT_EQ(data().dealSeed, seed);
  EXPECT_EQ(board().moves, 0);
}

// A double-click sends the card to its best place once; on a card that
// cannot move it costs one failed tap, not two.
TEST_F(ShortcutsTest, ADoubleClickIsOneTap) {
  ASSERT_NE(startNewGame(), nullptr);
  data().autoPlayOff = 1;  // one tap, one move
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  const int wrong = data().wrongMoves;
  doubleClick(cardPoint(src, from));
  settle();
  EXPECT_EQ(data().logPos, 1);
  EXPECT_EQ(data().wrongMoves, wrong);

  int stuck;
  ASSERT_TRUE(findStuck(stuck));
  doubleClick(cardPoint(stuck, board().cell(stuck).len - 1));
  settle();
  EXPECT_EQ(data().wrongMoves, wrong + 1);
}

// H shows the best move known; H again while it shows goes on to the next
// move; a move ends the hint.
TEST_F(ShortcutsTest, HAgainShowsTheNextMove) {
  AppGameScene* scene = startNewGame();
  ASSERT_NE(scene, nullptr);
  Node* source = scene->getBoardNode()->getChildByTag(AppGameScene::HINT_SOURCE_TAG);
  ASSERT_NE(source, nullptr);
  h->key(keys::letter('h'));
  step();
  for (int i = 0; i < 150 && scene->winnableSearching(); ++i) step();
  step();
  ASSERT_TRUE(source->isVisible());
  const Vec2 first = source->getPosition();
  h->key(keys::letter('h'));
  step();
  ASSERT_TRUE(source->isVisible());
  EXPECT_NE(source->getPosition(), first);
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  ASSERT_TRUE(dragCard(src, from, dst));
  step();
  EXPECT_FALSE(source->isVisible());
}

}  // namespace
