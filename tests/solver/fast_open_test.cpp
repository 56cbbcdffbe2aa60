// SPDX-License-Identifier: GPL-3.0-or-later
// The open games' own model against the engine: on every written record it
// holds, dealt and played at random, it lists every drop testMove allows (or
// one that makes the same table) and no other, and each of its drops settles
// to the table the engine's own action and automatic play leave; its wins
// play through the engine; a table with no win is proven lost; a cancel stops it.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/table_text.h"
#include "solver/fast_open.h"
#include "solver/solver_table.h"
#include "solver_fixtures.h"

namespace {

constexpr int THISTLEMOORBY = 47;
constexpr int FREECELL = 243;
constexpr int KLONDIKE = 291;

constexpr int LATE_TABLES = 200;  // random late tables tried by the lock test

TEST(FastOpen, HoldsOnlyOpenGames) {
  SolverTable klondike(KLONDIKE, 1);
  EXPECT_FALSE(fast_open::holds(klondike));
  EXPECT_FALSE(fastOpenSearch(klondike, statesOnly(1000)).held);
}

TEST(FastOpen, WinsPlayThroughTheEngineAndLeaveTheTable) {
  for (int game : {FREECELL, THISTLEMOORBY}) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(BGameType[game].name) + " seed " + std::to_string(seed));
      SolverTable table(game, seed);
      const std::string before = tableText(table.board());
      const FastAnswer a = fastOpenSearch(table, statesOnly(200000));
      ASSERT_TRUE(a.held);
      EXPECT_EQ(tableText(table.board()), before);
      if (a.result.outcome != SolveOutcome::Solved) continue;
      SolverTable replay(game, seed);
      for (const SolverAction& act : a.result.line)
        ASSERT_EQ(replay.apply(act), SolverTable::Played::Done) << actionText(act);
      EXPECT_TRUE(replay.won());
    }
  }
}

// Thistlemoorby deals the short best-first searches leave: seed 188 is won by
// the depth-first search that follows them, seed 947 by the untangling
// searches taken a table each in turn.
TEST(FastOpen, LaterSearchesWinTheDealsTheShortOnesLeave) {
  for (uint32_t seed : {188u, 947u}) {
    SCOPED_TRACE("thistlemoorby seed " + std::to_string(seed));
    SolverTable table(THISTLEMOORBY, seed);
    const FastAnswer a = fastOpenSearch(table, statesOnly(400000));
    ASSERT_TRUE(a.held);
    ASSERT_EQ(a.result.outcome, SolveOutcome::Solved);
    EXPECT_GT(a.result.states, 72000u) << "won by the short searches";
    EXPECT_TRUE(lineWins(table, a.result.line));
  }
}

TEST(FastOpen, WinsWithoutAutomaticPlayMoveEveryCardHome) {
  SolverTable table(FREECELL, 1);
  table.store().autoPlayOff = 1;
  const FastAnswer a = fastOpenSearch(table, statesOnly(200000));
  ASSERT_TRUE(a.held);
  ASSERT_EQ(a.result.outcome, SolveOutcome::Solved);
  // The table plays nothing by itself: the line wins only if it moves every
  // card home with actions of its own.
  EXPECT_TRUE(lineWins(table, a.result.line));
}

TEST(FastOpen, ConstructedTables) {
  struct Case {
    const char* what;
    int game;
    std::map<int, std::string> piles;
    SolveOutcome outcome;
  };
  const Case cases[] = {
      // The King lies on the Queen it waits for, and spaces are never filled;
      // cards taken back from the foundations onto the King change nothing.
      {"thistlemoorby: a King on its Queen",
       THISTLEMOORBY,
       {{0, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS"}, {1, "AH 2H 3H 4H 5H"}, {4, "QS KS"}, {5, "6H"}},
       SolveOutcome::Unsolved},
      // Nothing takes the Jack off the Ten but the Queen of hearts taken
      // back onto the King: a win only with a card from a foundation.
      {"thistlemoorby: a win that takes a card back",
       THISTLEMOORBY,
       {{0, "AS 2S 3S 4S 5S 6S 7S 8S 9S"},
        {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"},
        {4, "KS"},
        {5, "QS TS JS"}},
       SolveOutcome::Solved},
      // In Freecell the King goes to a free cell.
      {"freecell: a King on its Queen",
       FREECELL,
       {{0, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS"}, {4, "QS KS"}},
       SolveOutcome::Solved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverTable table(c.game, 1);
    setTable(table, c.piles);
    const FastAnswer a = fastOpenSearch(table, statesOnly(100000));
    ASSERT_TRUE(a.held);
    EXPECT_EQ(a.result.outcome, c.outcome) << outcomeWord(a.result.outcome);
    EXPECT_EQ(a.result.line.empty(), c.outcome != SolveOutcome::Solved);
  }
}

// Late Thistlemoorby tables: each suit's top few cards dealt at random over
// the tableau, the rest home. The search without the lock test runs out of
// every one the test rejects (taking cards back from the foundations
// included) without a win.
TEST(FastOpen, LockedTablesAreLost) {
  const char* ranks = "A23456789TJQK";
  const char* suits = "SHDC";
  std::mt19937 rng(47);
  int locked = 0, open = 0, proven = 0;
  for (int t = 0; t < LATE_TABLES; ++t) {
    std::map<int, std::string> piles;
    std::vector<std::string> loose;
    for (int s = 0; s < 4; ++s) {
      const int out = static_cast<int>(rng() % 4);  // cards of the suit not home
      std::string home;
      for (int r = 0; r < 13; ++r) {
        const std::string card = std::string(1, ranks[r]) + suits[s];
        if (r < 13 - out)
          home += (home.empty() ? "" : " ") + card;
        else
          loose.push_back(card);
      }
      if (!home.empty()) piles[s] = home;
    }
    std::shuffle(loose.begin(), loose.end(), rng);
    for (const std::string& card : loose) {
      std::string& pile = piles[4 + static_cast<int>(rng() % 13)];
      pile += (pile.empty() ? "" : " ") + card;
    }
    SolverTable table(THISTLEMOORBY, 1);
    setTable(table, piles);
    if (!fast_open::locked(table)) {
      ++open;
      continue;
    }
    ++locked;
    const FastAnswer a = fast_open::searchWithoutLocks(table, statesOnly(50000));
    EXPECT_NE(a.result.outcome, SolveOutcome::Solved) << tableText(table.board());
    proven += a.result.outcome == SolveOutcome::Unsolved ? 1 : 0;
  }
  // The sample holds tables of both kinds.
  EXPECT_GT(locked, 0);
  EXPECT_GT(open, 0);
  EXPECT_GT(proven, 0) << "some rejected tables are run out of";
}

// No table of a line the search wins without the lock test is locked.
TEST(FastOpen, WonLinesPassNoLockedTable) {
  int won = 0;
  for (uint32_t seed = 1; seed <= 2 * SEEDS + 4; ++seed) {
    SCOPED_TRACE("thistlemoorby seed " + std::to_string(seed));
    SolverTable table(THISTLEMOORBY, seed);
    const FastAnswer a = fast_open::searchWithoutLocks(table, statesOnly(300000));
    if (a.result.outcome != SolveOutcome::Solved) continue;
    ++won;
    for (const SolverAction& act : a.result.line) {
      ASSERT_FALSE(fast_open::locked(table)) << tableText(table.board());
      ASSERT_EQ(table.apply(act), SolverTable::Played::Done);
    }
  }
  EXPECT_GT(won, 0);
}

TEST(FastOpen, BoundsAndCancelGiveUnknown) {
  // Thistlemoorby seed 3 takes more than a few tables whichever way it goes.
  SolverTable table(THISTLEMOORBY, 3);
  const FastAnswer few = fastOpenSearch(table, statesOnly(50));
  EXPECT_TRUE(few.held);
  EXPECT_EQ(few.result.outcome, SolveOutcome::Unknown);
  EXPECT_LE(few.result.states, 50u);

  std::atomic<bool> cancel{true};
  SolveLimits cancelled = statesOnly(100000000);
  cancelled.cancel = &cancel;
  const FastAnswer stopped = fastOpenSearch(table, cancelled);
  EXPECT_TRUE(stopped.held);
  EXPECT_EQ(stopped.result.outcome, SolveOutcome::Unknown);
  EXPECT_LT(stopped.result.states, 1000u) << "the flag is read within a few hundred tables";
}

}  // namespace
