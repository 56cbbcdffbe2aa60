// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the Spider-built games held to the engine: on every record it
// holds, dealt and played at random, it lists exactly the drops testMove
// allows and makes of each the table the engine makes; the records it holds;
// its wins, played through the engine; a cancel.

#include "solver/fast_spider.h"

#include <gtest/gtest.h>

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

constexpr int STEPS = 60;  // random actions played from each deal

using Drop = std::tuple<int, int, int>;  // destination, source, lowest card

// The drops testMove allows, but those from a foundation: the model keeps
// done runs where they are (and so never calls a deal lost).
std::set<Drop> engineDrops(const Board& b) {
  std::set<Drop> out;
  for (int src = 0; src < b.cellCount(); ++src) {
    if (b.cell(src).kind == KIND_FOUNDATION) continue;
    for (int from = 0; from < b.cell(src).len; ++from)
      for (int dst = 0; dst < b.cellCount(); ++dst)
        if (dst != src && b.testMove(dst, src, from, 0) > 0) out.insert({dst, src, from});
  }
  return out;
}

// The engine's table in the model's words: a line a column, then the stock
// and the runs done.
std::string engineView(const Board& b) {
  static const char RANKS[] = "?A23456789TJQK";
  static const char SUITS[] = "HDCS";
  std::string t;
  int stock = 0, done = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& c = b.cell(i);
    if (c.kind == KIND_STOCK) stock = c.len;
    if (c.kind == KIND_FOUNDATION) done += c.len / 13;
    if (c.kind != KIND_TABLEAU) continue;
    std::string line;
    for (int k = 0; k < c.len; ++k) {
      if (!line.empty()) line += ' ';
      if (c.hidden[k]) line += '#';
      line += RANKS[cardRank(c.card[k]) % 14];
      line += SUITS[cardSuit(c.card[k])];
    }
    t += line + "\n";
  }
  return t + "stock " + std::to_string(stock) + " done " + std::to_string(done) + "\n";
}

bool stockDeals(SolverTable& table) {
  const Board& b = table.board();
  for (int p = 0; p < b.cellCount(); ++p) {
    if (b.cell(p).kind != KIND_STOCK) continue;
    const TableMark m = table.mark();
    std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
    table.saveFaces(faces.data());
    const bool dealt =
        table.apply({SolverAction::Stock, static_cast<int16_t>(p)}) == SolverTable::Played::Done;
    if (dealt) table.undoTo(m, faces.data());
    return dealt;
  }
  return false;
}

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

TEST(FastSpider, MovesAndTablesAreTheEnginesOnEveryHeldRecord) {
  int held = 0;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    if (!playableEntry(game)) continue;
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
      SolverTable table(game, seed);
      if (!fast_spider::holds(table.board())) break;
      if (seed == 1) ++held;
      std::mt19937 random(game * 7919 + seed);
      for (int step = 0; step < STEPS; ++step) {
        const Board& b = table.board();
        if (!fast_spider::holds(b)) break;  // e.g. a column whose top is down
        SCOPED_TRACE(std::string(b.gameType->name) + " seed " + std::to_string(seed) + " step " +
                     std::to_string(step) + "\n" + tableText(b));
        std::set<Drop> model;
        bool modelDeals = false;
        for (const SolverAction& a : fast_spider::actions(b)) {
          if (a.kind == SolverAction::Stock)
            modelDeals = true;
          else
            model.insert({a.a, a.b, a.c});
        }
        const std::set<Drop> engine = engineDrops(b);
        ASSERT_EQ(model, engine);
        ASSERT_EQ(modelDeals, stockDeals(table));
        // One of them, played both ways. Deals are rarer, so that most of the
        // stock is left for the columns to take.
        std::vector<SolverAction> choice;
        for (const Drop& d : engine)
          choice.push_back({SolverAction::Move, static_cast<int16_t>(std::get<0>(d)),
                            static_cast<int16_t>(std::get<1>(d)),
                            static_cast<int16_t>(std::get<2>(d))});
        if (modelDeals && (choice.empty() || random() % 6 == 0)) {
          for (int p = 0; p < b.cellCount(); ++p)
            if (b.cell(p).kind == KIND_STOCK) choice.assign(1, {SolverAction::Stock, int16_t(p)});
        }
        if (choice.empty()) break;
        const SolverAction a = choice[random() % choice.size()];
        const std::string expected = fast_spider::tableAfter(b, &a);
        ASSERT_EQ(table.apply(a), SolverTable::Played::Done) << actionText(a);
        ASSERT_EQ(engineView(table.board()), expected) << actionText(a);
      }
    }
  }
  EXPECT_GE(held, 3);  // Spider and its one- and two-suit forms at least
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
    EXPECT_EQ(engineView(table.board()), expected);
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
      {"Spider 1 Suit", 1, 2000}, {"Spider 2 Suits", 1, 2000}, {"Spider", 10, 50000}};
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

TEST(FastSpider, ACancelledSearchEndsUnknownAndLeavesTheTable) {
  SolverTable table(findGameIndex("Spider"), 1);
  const std::string before = tableText(table.board());
  std::atomic<bool> cancel{true};
  SolveLimits limits;
  limits.cancel = &cancel;
  const FastAnswer answer = fastSpider(table, limits);
  EXPECT_TRUE(answer.held);
  EXPECT_EQ(answer.result.outcome, SolveOutcome::Unknown);
  EXPECT_EQ(tableText(table.board()), before);
}

}  // namespace
