// SPDX-License-Identifier: GPL-3.0-or-later
// Every fast model held to the engine by one suite: on random tables of every
// record a model holds, its steps are carried out by the engine and reach the
// table the model expects, and every action the engine allows reaches a
// table the model reaches too (so a model that runs out of tables proves the
// deal lost); its won lines replay through tablorum-cli play; a cancel ends
// its search in "unknown" with the table as it stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/lookup.h"
#include "cli_run.h"
#include "engine/table_text.h"
#include "solver/fast_search.h"
#include "solver_fixtures.h"

namespace {

struct Deal {
  const char* game;
  uint32_t seed;
};

// Each model: the random actions played from each deal (for Pyramid enough
// for the stock to be turned twice), deals it wins within the bound, and a
// deal whose search runs far longer than a cancel takes to come.
struct Golf {
  static constexpr int STEPS = 60;
  static constexpr const char* NAME = "golf";
  static constexpr Deal WON[] = {
      {"Golf", 1}, {"Tri Peaks", 2}, {"Golf Relaxed", 1}, {"Pyramid Golf", 2}};
  static constexpr Deal LONG = {"Double Golf", 10};
};
struct Klondike {
  static constexpr int STEPS = 80;
  static constexpr const char* NAME = "klondike";
  static constexpr Deal WON[] = {
      {"Klondike", 1}, {"Klondike", 3}, {"Klondike 3", 4}, {"Gold Rush", 4}};
  static constexpr Deal LONG = {"Klondike", 36};
};
struct Open {
  static constexpr int STEPS = 40;
  static constexpr const char* NAME = "open";
  static constexpr Deal WON[] = {{"Freecell", 1}, {"Thistlemoorby", 1}, {"Baker's Game", 2}};
  static constexpr Deal LONG = {"Thistlemoorby", 46};
};
struct Pyramid {
  static constexpr int STEPS = 150;
  static constexpr const char* NAME = "pyramid";
  static constexpr Deal WON[] = {{"Pyramid", 3}, {"Pyramid", 4}};
  static constexpr Deal LONG = {"Pyramid", 115};
};
struct Spider {
  static constexpr int STEPS = 60;
  static constexpr const char* NAME = "spider";
  static constexpr Deal WON[] = {{"Spider 1 Suit", 1}, {"Spider 2 Suits", 1}};
  static constexpr Deal LONG = {"Spider", 1};
};

struct Thieves {
  static constexpr int STEPS = 80;
  static constexpr const char* NAME = "thieves";
  // A waste, a reserve that fills the spaces with foundations from a base
  // rank, a stock that deals onto the columns.
  static constexpr Deal WON[] = {
      {"Lucas", 2}, {"Streets", 1}, {"Demon", 1}, {"Double Easthaven", 2}};
  static constexpr Deal LONG = {"Forty Thieves", 2};
};

struct Gaps {
  static constexpr int STEPS = 60;
  static constexpr const char* NAME = "gaps";
  // Won only after redeals, each carried out by the engine.
  static constexpr Deal WON[] = {{"Montana", 1}, {"Montana III", 2}, {"Montana II Relaxed", 7}};
  static constexpr Deal LONG = {"Montana", 57};
};

struct Place {
  static constexpr int STEPS = 120;
  static constexpr const char* NAME = "place";
  static constexpr Deal WON[] = {{"Sir Tommy", 11}, {"Fly", 1}, {"Uncle Tom", 2}};
  static constexpr Deal LONG = {"Fanny", 1};
};

template <typename M>
const ModelFace& face() {
  for (const ModelFace& f : modelFaces())
    if (std::string(f.name) == M::NAME) return f;
  ADD_FAILURE() << "no model " << M::NAME;
  return modelFaces().front();
}

int gameOf(const char* name) {
  const int game = findGameIndex(name);
  EXPECT_GE(game, 0) << name;
  return game;
}

// Carries the actions out on the table; the table as the model then sees
// it, or "" (the table left as it stood) when the engine refuses one.
std::string reached(const ModelFace& f, SolverTable& table,
                    const std::vector<SolverAction>& actions) {
  const TableMark m = table.mark();
  std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
  table.saveFaces(faces.data());
  bool done = !actions.empty();
  for (const SolverAction& a : actions) done = done && table.apply(a) == SolverTable::Played::Done;
  const std::string seen = done ? f.seen(table) : "";
  table.undoTo(m, faces.data());
  return seen;
}

// Every action the engine allows: the drops testMove takes, a tap on each
// face-down top card, a tap on each stock.
std::vector<SolverAction> engineActions(const Board& b) {
  std::vector<SolverAction> out;
  for (int src = 0; src < b.cellCount(); ++src) {
    const Tcell& s = b.cell(src);
    for (int from = 0; from < s.len; ++from)
      for (int dst = 0; dst < b.cellCount(); ++dst)
        if (dst != src && b.testMove(dst, src, from, 0) > 0)
          out.push_back({SolverAction::Move, static_cast<int16_t>(dst), static_cast<int16_t>(src),
                         static_cast<int16_t>(from)});
    if (s.kind == KIND_STOCK)
      out.push_back({SolverAction::Stock, static_cast<int16_t>(src)});
    else if (s.len > 0 && s.hidden[s.len - 1])
      out.push_back(
          {SolverAction::Tap, static_cast<int16_t>(src), static_cast<int16_t>(s.len - 1)});
  }
  return out;
}

std::string stepText(const std::vector<SolverAction>& step) {
  std::string t;
  for (const SolverAction& a : step) t += (t.empty() ? "" : ", ") + actionText(a);
  return t;
}

template <typename M>
class ModelConformance : public ::testing::Test {};

using Models = ::testing::Types<Golf, Klondike, Open, Pyramid, Spider, Thieves, Gaps, Place>;
TYPED_TEST_SUITE(ModelConformance, Models);

TYPED_TEST(ModelConformance, StepsAreTheEnginesOnRandomTablesOfEveryRecordItHolds) {
  const ModelFace& f = face<TypeParam>();
  int records = 0, tables = 0;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    if (!playableEntry(game)) continue;
    {
      SolverTable probe(game, 1);
      if (!f.holds(probe)) continue;
    }
    ++records;
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
      SolverTable table(game, seed);
      std::mt19937 random(seed * 7919u + static_cast<uint32_t>(game));
      for (int turn = 0; turn < TypeParam::STEPS && f.holds(table); ++turn) {
        const Board& b = table.board();
        SCOPED_TRACE(std::string(b.gameType->name) + " seed " + std::to_string(seed) + " turn " +
                     std::to_string(turn) + "\n" + tableText(b));
        ++tables;
        const std::string here = f.seen(table);
        std::set<std::string> afters;
        for (const std::vector<SolverAction>& step : f.steps(table)) {
          const std::string expected = f.after(table, step);
          ASSERT_FALSE(expected.empty()) << "the model refuses its own step " << stepText(step);
          const std::string engine = reached(f, table, step);
          ASSERT_EQ(engine, expected)
              << "the engine refuses or settles otherwise " << stepText(step);
          afters.insert(expected);
        }
        std::vector<SolverAction> played;
        for (const SolverAction& a : engineActions(b)) {
          if (f.leavesOut && f.leavesOut(b, a)) continue;
          const TableMark m = table.mark();
          std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
          table.saveFaces(faces.data());
          if (table.apply(a) != SolverTable::Played::Done) continue;
          const std::string seen = f.seen(table);
          table.undoTo(m, faces.data());
          played.push_back(a);
          ASSERT_TRUE(!seen.empty() && (seen == here || afters.count(seen)))
              << "the model has no step like " << actionText(a) << ": " << seen;
        }
        if (played.empty()) break;
        // Moves more often than taps, or the walk is mostly the stock.
        std::vector<SolverAction> moves;
        for (const SolverAction& a : played)
          if (a.kind == SolverAction::Move) moves.push_back(a);
        const std::vector<SolverAction>& from =
            !moves.empty() && random() % 3 != 0 ? moves : played;
        ASSERT_EQ(table.apply(from[random() % from.size()]), SolverTable::Played::Done);
      }
    }
  }
  EXPECT_GT(records, 0);
  this->RecordProperty("tables", tables);
}

TYPED_TEST(ModelConformance, WonLinesReplayThroughPlay) {
  const ModelFace& f = face<TypeParam>();
  for (const Deal& d : TypeParam::WON) {
    SCOPED_TRACE(std::string(d.game) + " seed " + std::to_string(d.seed));
    const int game = gameOf(d.game);
    SolverTable table(game, d.seed);
    const std::string before = tableText(table.board());
    SolveLimits limits = statesOnly(5000000);
    const FastAnswer answer = f.search(table, limits);
    ASSERT_TRUE(answer.held);
    ASSERT_EQ(answer.result.outcome, SolveOutcome::Solved);
    EXPECT_EQ(tableText(table.board()), before) << "the table is left as it stood";
    std::string input;
    for (const SolverAction& a : answer.result.line) input += actionText(a) + "\n";
    const CliRun played =
        runCli("play " + std::to_string(game) + " --seed " + std::to_string(d.seed), input);
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_TRUE(std::regex_search(lastLine(played.out), std::regex(" won 1$"))) << played.out;
  }
}

TYPED_TEST(ModelConformance, ACancelEndsTheSearchUnknownAndLeavesTheTable) {
  const ModelFace& f = face<TypeParam>();
  const Deal d = TypeParam::LONG;
  SolverTable table(gameOf(d.game), d.seed);
  const std::string before = tableText(table.board());
  std::atomic<bool> cancel{true};
  SolveLimits limits = statesOnly(100000000);
  limits.cancel = &cancel;
  const FastAnswer raised = f.search(table, limits);
  EXPECT_TRUE(raised.held);
  EXPECT_EQ(raised.result.outcome, SolveOutcome::Unknown);
  EXPECT_TRUE(raised.result.line.empty());
  EXPECT_EQ(tableText(table.board()), before);

  // Raised from another thread while the search runs.
  cancel = false;
  std::atomic<bool> done{false};
  FastAnswer answer;
  std::thread worker([&] {
    answer = f.search(table, limits);
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(done) << "the search ended before the cancel";
  cancel = true;
  worker.join();
  EXPECT_EQ(answer.result.outcome, SolveOutcome::Unknown);
  EXPECT_EQ(tableText(table.board()), before);
}

}  // namespace
