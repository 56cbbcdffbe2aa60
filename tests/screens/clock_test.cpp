// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock: off by default, a second a second once the deal is played,
// still while paused or hidden, in the status line, and the best time of a
// counted win kept per game across a restart.
#include "screens_fixture.h"
#include "solver/solver.h"

using namespace platform;

namespace {

class ClockTest : public ScreensTest {
 protected:
  static constexpr int SECOND = 60;  // frames
  // The solver's line for the table as dealt.
  std::vector<SolverAction> line() {
    SolverTable table(data().curGame, uint32_t(data().dealSeed));
    SolveLimits limits;
    limits.maxStates = 500000;
    limits.maxSeconds = 60;
    const SolveResult r = solve(table, limits);
    EXPECT_EQ(r.outcome, SolveOutcome::Solved);
    return r.line;
  }
  // Actions [from, to) of a line, played by touch.
  void play(const std::vector<SolverAction>& line, size_t from, size_t to) {
    for (size_t i = from; i < to && i < line.size(); ++i) {
      const SolverAction& a = line[i];
      if (a.kind == SolverAction::Move)
        ASSERT_TRUE(dragCard(a.b, a.c, a.a));
      else
        ASSERT_TRUE(tapCard(
            a.a, a.kind == SolverAction::Tap ? a.b : std::max(0, board().cell(a.a).len - 1)));
      settle();
    }
  }
};

TEST_F(ClockTest, CountsPlayedSecondsOnlyAndKeepsTheBestTimeOfAWin) {
  ASSERT_NE(startNewGame(), nullptr);
  EXPECT_EQ(data().clockOn, 0);  // off by default
  data().clockOn = 1;
  close();
  launch();
  ASSERT_NE(startNewGame(), nullptr);
  // Nothing counts before the first move.
  step(3 * SECOND);
  EXPECT_EQ(data().gameSeconds, 0);
  const std::vector<SolverAction> win = line();
  ASSERT_FALSE(win.empty());
  play(win, 0, 1);
  const int32_t started = data().gameSeconds;
  step(3 * SECOND);
  EXPECT_EQ(data().gameSeconds, started + 3);
  // Paused by the menu, and while the window is hidden.
  h->back();
  step(3 * SECOND);
  EXPECT_EQ(data().gameSeconds, started + 3);
  h->back();
  step(20);
  app->applicationDidEnterBackground();
  step(3 * SECOND);
  app->applicationWillEnterForeground();
  const int32_t beforeWin = data().gameSeconds;
  EXPECT_LE(beforeWin, started + 4);

  play(win, 1, win.size());
  ASSERT_TRUE(data().finished);
  const int32_t best = data().bestSeconds[FEATURED];
  EXPECT_GE(best, beforeWin);
  EXPECT_EQ(best, data().gameSeconds);
  step(3 * SECOND);
  EXPECT_EQ(data().gameSeconds, best);  // the clock stops with the win
  close();
  launch();
  EXPECT_EQ(data().bestSeconds[FEATURED], best);
  EXPECT_EQ(data().clockOn, 1);
}

TEST(ClockText, MinutesAndSecondsThenHours) {
  EXPECT_EQ(clockText(0), "0:00");
  EXPECT_EQ(clockText(247), "4:07");
  EXPECT_EQ(clockText(3753), "1:02:33");
  EXPECT_EQ(clockText(-5), "0:00");
}

}  // namespace
