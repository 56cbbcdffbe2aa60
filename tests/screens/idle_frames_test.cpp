// SPDX-License-Identifier: GPL-3.0-or-later
// A window's loop sleeps through the frames the director calls idle. Those
// frames must change nothing, and every screen that has come to rest must
// let the loop sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/table_text.h"
#include "platform/scheduler.h"
#include "screens/chooser_scene.h"
#include "screens/game_menu_popup.h"
#include "screens/notice.h"
#include "screens/result_popup.h"
#include "screens_fixture.h"
#include "solver/solver.h"

using namespace platform;

namespace {

class IdleFrames : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    drawEveryFrame = true;
  }

  // Runs frames until the director says the next ones are idle (at most
  // `maxFrames`), then runs some of those anyway: they must change neither
  // the picture nor the table. The idle count, 0 when rest never came.
  // Searches (the still-winnable check) run on a thread in wall-clock time,
  // so past `maxFrames` frames the wait goes on, a millisecond a frame, for
  // up to 20 s: a busy machine slows the search, not the frames.
  int untilIdle(const std::string& where, int maxFrames = 2000) {
    Director& d = h->director();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < giveUp; ++i) {
      if (i >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const int idle = d.idleFrames();
      if (idle > 0) {
        const uint64_t picture = d.frameSignature();
        const std::string table = screen<AppGameScene>() ? tableText(board()) : "";
        step(std::min(idle, 40));
        EXPECT_EQ(d.frameSignature(), picture) << where << ": an idle frame drew something new";
        if (screen<AppGameScene>())
          EXPECT_EQ(tableText(board()), table) << where << ": an idle frame moved a card";
        return idle;
      }
      step();
    }
    ADD_FAILURE() << where << ": never at rest";
    return 0;
  }
};

TEST_F(IdleFrames, EveryScreenAtRestSleepsUntilAnEventAndItsSleepChangesNothing) {
  // Solved first: a solve lays out a table of its own.
  SolveLimits limits;
  const SolveResult solved = solveDeal(FEATURED, WINNABLE_SEED, limits);
  ASSERT_EQ(solved.outcome, SolveOutcome::Solved);
  launch();
  // The logo waits for its timer: asleep until then, not for ever.
  const int logo = untilIdle("logo");
  EXPECT_GT(logo, 100);
  EXPECT_LT(logo, Scheduler::kNoWork);
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  EXPECT_EQ(untilIdle("main menu"), Scheduler::kNoWork);

  h->director().replaceScene(AppGameChooserScene::scene());
  ASSERT_NE(waitFor<AppGameChooserScene>(), nullptr);
  EXPECT_EQ(untilIdle("chooser"), Scheduler::kNoWork);
  h->key(keys::kDown);  // a new preview: its picture is made in a frame
  EXPECT_EQ(h->director().idleFrames(), 0);
  EXPECT_EQ(untilIdle("chooser after a key"), Scheduler::kNoWork);
  // A notice counts its frames down over any screen, then lets the loop sleep.
  ASSERT_NE(showNotice("a notice"), nullptr);
  step();
  EXPECT_EQ(h->director().idleFrames(), 0);
  EXPECT_EQ(untilIdle("notice", 1000), Scheduler::kNoWork);
  EXPECT_EQ(h->scene()->getChildByTag(NOTICE_TAG), nullptr);

  launch();  // the chooser's pictures drew deals: start again for the known one

  ASSERT_NE(startNewGame(), nullptr);
  EXPECT_EQ(untilIdle("dealt table", 1000), Scheduler::kNoWork);
  for (const SolverAction& a : solved.line) {
    if (data().finished) break;
    if (a.kind == SolverAction::Move)
      ASSERT_TRUE(dragCard(a.b, a.c, a.a));
    else
      ASSERT_TRUE(tapCard(a.a, a.kind == SolverAction::Tap ? a.b : 0));
    if (data().finished) break;
    // After each move: automatic play, the still-winnable light's search...
    EXPECT_EQ(untilIdle("after a move"), Scheduler::kNoWork);
    if (a.kind == SolverAction::Move && a.a == solved.line.front().a) {
      h->key(keys::letter('h'));  // the hint shows for a while, then goes
      EXPECT_EQ(untilIdle("after the hint"), Scheduler::kNoWork);
      h->back();  // the pause menu
      auto* pause = popup<AppGameMenuPopup>();
      ASSERT_NE(pause, nullptr);
      EXPECT_EQ(untilIdle("pause menu"), Scheduler::kNoWork);
      tapNode(pause->buttonMenu()->getChildren()[1].get());  // Resume
      EXPECT_EQ(untilIdle("resumed"), Scheduler::kNoWork);
      ASSERT_EQ(popup<AppGameMenuPopup>(), nullptr);
    }
  }
  // The victory replay, the count-up, the burst: then the popup is still, its
  // light at rest.
  EXPECT_EQ(untilIdle("win popup", 5000), Scheduler::kNoWork);
  auto* win = popup<AppGameResultPopup>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->getPhase(), 2);
  EXPECT_TRUE(win->isStarIdle());
  EXPECT_EQ(win->getShownScore(), data().stats[FEATURED].lastScore);
  Node* light = win->frame()->getChildByTag(AppGameResultPopup::LIGHT_TAG);
  EXPECT_TRUE(light->isVisible());
  EXPECT_EQ(light->getNumberOfRunningActions(), 0);
}

}  // namespace
