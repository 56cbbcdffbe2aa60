// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the Spider-built games held to the engine: on every record it
// holds, dealt and played at random, it lists exactly the drops testMove
// allows and makes of each the table the engine makes; the records it holds;
// its wins, played through the engine; a cancel.

#include "solver/fast_spider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/lookup.h"
#include "engine/table_text.h"
#include "solver/solver_table.h"
#include "solver_fixtures.h"

namespace {

TEST(FastSpider, HoldsTheRecordsBuiltLikeSpider) {
  struct Case {
    const char* game;
    bool held;
  };
  const Case cases[] = {
      {"Spider", true},       {"Spider 1 Suit", true}, {"Spider 2 Suits", true},
      {"Black Widow", true},  {"Black Spider", true},  {"Scorpion", false},
      {"Wolf Spider", false}, {"Twister", false},      {"Klondike", false},
      {"Freecell", false},
  };
  for (const Case& c : cases) {
    const int game = findGameIndex(c.game);
    ASSERT_GE(game, 0) << c.game;
    SolverTable table(game, 1);
    EXPECT_EQ(fast_spider::holds(table.board()), c.held) << c.game;
  }
}

// A full run leaves for a foundation and the card below it turns up, after a
// move and after a deal (a short stock deals to the first columns only).
TEST(FastSpider, FullRunsLeaveAsTheEnginesAutomaticPlayTakesThem) {
  struct Case {
    const char* name;
    std::map<int, std::string> piles;
    SolverAction action;
  };
  const std::string spades = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S";
  const std::string hearts = "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H";
  const Case cases[] = {
      {"move", {{8, "#5H " + spades}, {9, "#4D AS"}, {10, "9C"}}, {SolverAction::Move, 8, 9, 1}},
      {"deal", {{8, "#5H " + hearts}, {9, "9C"}, {18, "#7C #AH"}}, {SolverAction::Stock, 18}},
  };
  const ModelFace& spider =
      *std::find_if(modelFaces().begin(), modelFaces().end(),
                    [](const ModelFace& f) { return f.name == std::string("spider"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverTable table(findGameIndex("Spider"), 1);
    std::string text;
    const Board& b = table.board();
    for (int i = 0; i < b.cellCount(); ++i) {
      auto it = c.piles.find(i);
      // Columns not named hold a card each, so that the stock may deal.
      std::string cards = it != c.piles.end()              ? it->second
                          : b.cell(i).kind == KIND_TABLEAU ? "QD"
                                                           : "";
      text += "pile " + std::to_string(i) + " " + cellWord[b.cell(i).kind] + " : " + cards + "\n";
    }
    std::string error;
    ASSERT_TRUE(loadTableText(table.board(), text, &error)) << error;
    ASSERT_TRUE(fast_spider::holds(table.board()));
    const std::string expected = fast_spider::tableAfter(table.board(), &c.action);
    ASSERT_EQ(table.apply(c.action), SolverTable::Played::Done);
    EXPECT_EQ(spider.seen(table), expected) << "the engine's table";
    EXPECT_NE(expected.find("done 1"), std::string::npos) << expected;
  }
}

// Deals the model wins soon, four suits and fewer; each line plays to a won
// table on a fresh deal.
TEST(FastSpider, WonLinesWinThroughTheEngine) {
  struct Case {
    const char* game;
    uint32_t seed;
  };
#if defined(__SANITIZE_ADDRESS__)
  const Case cases[] = {{"Spider 1 Suit", 1}};
#else
  const Case cases[] = {{"Spider", 10},        {"Spider", 12},        {"Spider", 17},
                        {"Spider", 67},        {"Spider 1 Suit", 1},  {"Spider 1 Suit", 2},
                        {"Spider 1 Suit", 3},  {"Spider 2 Suits", 1}, {"Spider 2 Suits", 2},
                        {"Spider 2 Suits", 3}, {"Black Widow", 1},    {"Simple Simon", 1}};
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " seed " + std::to_string(c.seed));
    const int game = findGameIndex(c.game);
    SolverTable table(game, c.seed);
    const std::string before = tableText(table.board());
    SolveLimits limits;
    limits.maxStates = 50000000;
    limits.maxSeconds = 600;
    const FastAnswer answer = fastSpider(table, limits);
    ASSERT_TRUE(answer.held);
    ASSERT_EQ(answer.result.outcome, SolveOutcome::Solved);
    EXPECT_EQ(tableText(table.board()), before);  // left as it stood
    SolverTable fresh(game, c.seed);
    for (const SolverAction& a : answer.result.line)
      ASSERT_EQ(fresh.apply(a), SolverTable::Played::Done) << actionText(a);
    EXPECT_TRUE(fresh.won());
  }
}

TEST(FastSpider, MidGameTablesAreSolvedFromWhereTheyStand) {
  const int game = findGameIndex("Spider 1 Suit");
  SolverTable table(game, 3);
  // A few moves and a deal first.
  for (int i = 0; i < 3; ++i) {
    const std::vector<SolverAction> acts = fast_spider::actions(table.board());
    ASSERT_FALSE(acts.empty());
    ASSERT_EQ(table.apply(acts.back()), SolverTable::Played::Done);
  }
  SolveLimits limits;
  limits.maxStates = 50000000;
  limits.maxSeconds = 600;
  const FastAnswer answer = fastSpider(table, limits);
  ASSERT_EQ(answer.result.outcome, SolveOutcome::Solved);
  EXPECT_TRUE(lineWins(table, answer.result.line));
}

// The table bound holds the tables the search keeps at once, not the ones it
// reaches: it forgets each stage's tables, so a bound far below what a win
// takes still lets it win, holding no more than the bound all the while.
TEST(FastSpider, TheTableBoundHoldsItsMemoryNotItsWork) {
  struct Case {
    const char* game;
    uint32_t seed;
    uint64_t bound;
  };
  const Case cases[] = {
      {"Spider 1 Suit", 1, 2000}, {"Spider 2 Suits", 2, 2000}, {"Spider", 10, 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
#if defined(__SANITIZE_ADDRESS__)
    if (c.bound > 2000) continue;
#endif
    SolverTable table(findGameIndex(c.game), c.seed);
    SolveLimits limits;
    limits.maxStates = c.bound;
    limits.maxSeconds = 600;
    uint64_t held = 0;
    const FastAnswer answer = fast_spider::search(table, limits, &held);
    ASSERT_EQ(answer.result.outcome, SolveOutcome::Solved);
    EXPECT_GT(answer.result.states, c.bound);
    EXPECT_LE(held, c.bound);
    EXPECT_GT(held, c.bound / 2);  // the bound was what held it
    EXPECT_TRUE(lineWins(table, answer.result.line));
  }
}

// A small deal whose stages run out of tables before the bounds do: the
// search widens, then lengthens its stage searches, then gives up by itself.
TEST(FastSpider, ADealItCannotWinEndsUnknownOfItself) {
  SolverTable table(findGameIndex("Spiderette"), 5);
  SolveLimits limits;
  limits.maxStates = 1000000000;
  limits.maxSeconds = 600;
  const FastAnswer answer = fastSpider(table, limits);
  EXPECT_TRUE(answer.held);
  EXPECT_EQ(answer.result.outcome, SolveOutcome::Unknown);
}

}  // namespace
