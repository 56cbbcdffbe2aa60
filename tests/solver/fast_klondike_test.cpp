// SPDX-License-Identifier: GPL-3.0-or-later
// The search of its own for Klondike and the records of its shape: which
// records it holds, its moves against the engine's on tables played at
// random, its won lines played through tablorum-cli play, deals it proves
// lost, and its bounds.

#include "solver/fast_klondike.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/lookup.h"
#include "cli_run.h"
#include "engine/table_text.h"
#include "solver/move_generator.h"
#include "solver_fixtures.h"

namespace {

constexpr int KLONDIKE = 291;

int gameIndex(const char* name) {
  const int game = findGameIndex(name);
  EXPECT_GE(game, 0) << name;
  return game;
}

TEST(FastKlondike, HoldsTheRecordsOfItsShapeByTheirRuleWords) {
  const struct {
    const char* name;
    bool held;
  } cases[] = {
      {"Klondike", true},
      {"Klondike 3", true},
      {"Gold Rush", true},
      {"Chinaman", true},
      {"Ordered Suits", true},
      {"Impatience", false},         // any card into a space: stacks move through spaces
      {"Whitehead", false},          // runs of one suit leave the columns
      {"Double Klondike", false},    // two decks
      {"Klondike Freecell", false},  // free cells
      {"Kingsley", false},           // foundations from the King down
      {"Klider", false},             // runs of one suit leave the columns
      {"Freecell", false},
      {"Spider", false},
      {"Golf", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int game = gameIndex(c.name);
    if (game < 0) continue;
    SolverTable table(game, 1);
    EXPECT_EQ(klondike_model::holds(table.board()), c.held);
    if (!c.held) {
      EXPECT_FALSE(fastKlondike(table, statesOnly(1000)).held);
    }
  }
}

TEST(FastKlondike, DecidesTablesSetUpByHand) {
  // Klondike's piles: foundations 0-3, columns 4-10, stock 11, waste 12.
  const struct {
    const char* what;
    std::map<int, std::string> piles;
    SolveOutcome outcome;
  } cases[] = {
      {"the two has nowhere to go and the Ace under it stays buried",
       {{4, "#AH 2H"}, {11, "#5C #6D"}},
       SolveOutcome::Unsolved},
      // The stock's King, Queen and Jack build a column, but no black ten
      // comes for the nine, whose column hides the two Aces under the twos.
      {"each Ace lies under the other colour's two",
       {{4, "#AH 2C"}, {5, "#AC 2H"}, {6, "#TS #TC 9D"}, {11, "#JC #QH #KS"}},
       SolveOutcome::Unsolved},
      // The four of spades comes down from its foundation onto the five to
      // take the three, which frees the Ace; automatic play does the rest
      // once the stock's four of diamonds is turned.
      {"a card comes down from a foundation to free an Ace",
       {{0, "AS 2S 3S 4S"}, {1, "AD 2D 3D"}, {4, "#AH 3H"}, {5, "2H"}, {6, "5D"}, {11, "#4D"}},
       SolveOutcome::Solved},
      // The three of spades needs a red four, and both lie under a five on
      // their foundations: the five of hearts comes down onto the six of
      // spades, then the four of hearts onto the five, and the three onto it.
      {"two cards of one suit come down from their foundation, one after the other",
       {{0, "AH 2H 3H 4H 5H"},
        {1, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"},
        {2, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"},
        {4, "#4S #AS 3S"},
        {5, "2S"},
        {6, "6S"},
        {7, "5S"},
        {11, "#KH #QH #JH #TH #9H #8H #7H #6H #KS #QS #JS #TS #9S #8S #7S"}},
       SolveOutcome::Solved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SolverTable table(KLONDIKE, 1);
    setTable(table, c.piles);
    const std::string before = tableText(table.board());
    const FastAnswer answer = fastKlondike(table, statesOnly(100000));
    ASSERT_TRUE(answer.held);
    EXPECT_EQ(answer.result.outcome, c.outcome) << outcomeWord(answer.result.outcome);
    EXPECT_EQ(tableText(table.board()), before);
    if (c.outcome == SolveOutcome::Solved) {
      EXPECT_TRUE(lineWins(table, answer.result.line));
    }
  }
}

TEST(FastKlondike, TheLockTestFindsCardsThatCanNeverMoveFirst) {
  // Klondike's piles: foundations 0-3, columns 4-10, stock 11, waste 12.
  const struct {
    const char* what;
    std::map<int, std::string> piles;
    bool locked;
  } cases[] = {
      {"the eight of diamonds lies on both black nines and on its seven",
       {{4, "#9S #7D #9C 8D"}, {11, "#KH"}},
       true},
      {"with the nine of spades bare, the eight goes onto it",
       {{4, "#9C #7D 8D"}, {5, "9S"}, {11, "#KH"}},
       false},
      {"the nine of spades in the stock may be played out first",
       {{4, "#9C #7D 8D"}, {11, "#9S"}},
       false},
      {"the nine of spades on its foundation may come back",
       {{0, "AS 2S 3S 4S 5S 6S 7S 8S 9S"}, {4, "#9C #7D 8D"}},
       false},
      // The five of hearts may leave onto the six of spades, but only with the
      // four of clubs on it, and that four waits for the three of clubs or
      // the five of diamonds, both under the six of hearts, which waits for
      // the five to go home.
      {"a card that leaves its place still cannot go home under a card that stays",
       {{0, "AH 2H 3H 4H"},
        {1, "AC 2C"},
        {2, "AD 2D 3D 4D"},
        {4, "5H 4C"},
        {5, "#5D #3C 6H"},
        {6, "6S"},
        {11, "#KD"}},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SolverTable table(KLONDIKE, 1);
    setTable(table, c.piles);
    ASSERT_TRUE(klondike_model::holds(table.board()));
    EXPECT_EQ(klondike_model::locked(table.board()), c.locked);
    if (c.locked) {
      const FastAnswer answer = klondike_model::searchWithoutLockTest(table, statesOnly(100000));
      EXPECT_EQ(answer.result.outcome, SolveOutcome::Unsolved) << "a locked table is lost";
    }
  }
}

TEST(FastKlondike, NoTableOfAWonLineIsLocked) {
  // Lines found without the lock test, on every record the model holds: the
  // test must never call a table on the way to a win lost.
  const char* names[] = {"Klondike",      "Klondike 3", "Gold Rush", "Chinaman",
                         "Ordered Suits", "Athena",     "Aunt Mary", "Legion"};
  int won = 0, tables = 0;
  for (const char* name : names) {
    const int game = gameIndex(name);
    for (uint32_t seed = 1; seed <= 2 * SEEDS; ++seed) {
      SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
      SolverTable table(game, seed);
      const FastAnswer answer = klondike_model::searchWithoutLockTest(table, statesOnly(50000));
      ASSERT_TRUE(answer.held);
      if (answer.result.outcome != SolveOutcome::Solved) continue;
      ++won;
      const TableMark start = table.mark();
      std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
      table.saveFaces(faces.data());
      for (const SolverAction& a : answer.result.line) {
        EXPECT_FALSE(klondike_model::locked(table.board())) << tableText(table.board());
        ++tables;
        if (table.apply(a) != SolverTable::Played::Done) break;
      }
      table.undoTo(start, faces.data());
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GE(won, 4);
  EXPECT_GE(tables, won * 50);
}

TEST(FastKlondike, BoundsAndCancelGiveUnknown) {
  // Seed 2 is lost; its proof takes tens of thousands of tables.
  SolverTable table(KLONDIKE, 2);
  const FastAnswer whole = fastKlondike(table, statesOnly(2000000));
  ASSERT_EQ(whole.result.outcome, SolveOutcome::Unsolved);
  const FastAnswer cut = fastKlondike(table, statesOnly(whole.result.states / 4));
  EXPECT_TRUE(cut.held);
  EXPECT_EQ(cut.result.outcome, SolveOutcome::Unknown);
  std::atomic<bool> cancel{true};
  SolveLimits cancelled = statesOnly(2000000);
  cancelled.cancel = &cancel;
  const FastAnswer stopped = fastKlondike(table, cancelled);
  EXPECT_TRUE(stopped.held);
  EXPECT_EQ(stopped.result.outcome, SolveOutcome::Unknown);
  EXPECT_LT(stopped.result.states, whole.result.states);
}

}  // namespace
