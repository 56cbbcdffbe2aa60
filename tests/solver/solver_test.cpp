// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on tables of its own: outcomes on constructed positions, its
// bounds, that it leaves the table and the player's store alone, the keys of
// its transposition table, and surveys on several threads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/table_text.h"
#include "solver/position_key.h"
#include "solver/solver.h"
#include "solver/survey.h"
#include "solver_fixtures.h"

namespace {

constexpr int THISTLEMOORBY = 47;
constexpr int FREECELL = 243;
constexpr int GOLF = 255;
constexpr int KLONDIKE = 291;
constexpr int PYRAMID = 392;
constexpr int SPIDER = 471;

// Plays the line on a fresh table of the same deal and position.
bool lineWins(int game, uint32_t seed, const std::map<int, std::string>& piles,
              const std::vector<SolverAction>& line) {
  SolverTable table(game, seed);
  if (!piles.empty()) setTable(table, piles);
  for (const SolverAction& a : line)
    if (table.apply(a) != SolverTable::Played::Done) return false;
  return table.won();
}

struct PositionCase {
  const char* what;
  int game;
  std::map<int, std::string> piles;
  SolveOutcome outcome;
};

TEST(Solver, ConstructedPositions) {
  const PositionCase cases[] = {
      // Ace under a two that has nowhere to go: no black three, no foundation.
      {"klondike: the stock cycles for ever, the Ace stays buried",
       KLONDIKE,
       {{4, "#AH 2H"}, {11, "#5C #6D"}},
       SolveOutcome::Unsolved},
      // The three may go onto the four, freeing the Ace; then the two lies
      // under the four, and spaces are never filled.
      {"thistlemoorby: one move, then stuck",
       THISTLEMOORBY,
       {{4, "AH 3S"}, {5, "2H 4D"}},
       SolveOutcome::Unsolved},
      {"golf: nothing follows a King, and the stock is empty",
       GOLF,
       {{0, "KS"}, {1, "2H"}},
       SolveOutcome::Unsolved},
      {"freecell: the Ace up, the two follows by itself",
       FREECELL,
       {{4, "2H AH"}},
       SolveOutcome::Solved},
      // The two onto the three turns the Ace of spades up; the Ace of hearts
      // waits face down for a tap; the Ace of clubs leaves by itself.
      {"klondike: face-down cards turned by a move and by a tap",
       KLONDIKE,
       {{4, "#AS 2H"}, {5, "3C"}, {6, "#AH"}, {7, "#2C AC"}},
       SolveOutcome::Solved},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.what);
    SolverTable table(c.game, 1);
    setTable(table, c.piles);
    const std::string before = tableText(table.board());
    const SolveResult r = solve(table, statesOnly(100000));
    EXPECT_EQ(r.outcome, c.outcome) << outcomeWord(r.outcome);
    EXPECT_GE(r.states, 1u);
    EXPECT_EQ(tableText(table.board()), before) << "the table is left as it was found";
    EXPECT_EQ(table.store().logPos, 0);
    if (c.outcome == SolveOutcome::Solved) {
      EXPECT_FALSE(r.line.empty());
      EXPECT_TRUE(lineWins(c.game, 1, c.piles, r.line));
    } else {
      EXPECT_TRUE(r.line.empty());
    }
  }
}

TEST(Solver, DealtGamesAreWonByTheirLines) {
  // Cheap deals of three families; the lines are played again on new tables.
  const std::pair<int, uint32_t> deals[] = {{FREECELL, 1}, {THISTLEMOORBY, 2}, {KLONDIKE, 6}};
  for (const auto& [game, seed] : deals) {
    SCOPED_TRACE(std::to_string(game) + " seed " + std::to_string(seed));
    const SolveResult r = solveDeal(game, seed, statesOnly(200000));
    ASSERT_EQ(r.outcome, SolveOutcome::Solved);
    EXPECT_TRUE(lineWins(game, seed, {}, r.line));
    EXPECT_EQ(solveDeal(game, seed, statesOnly(200000)).line.size(), r.line.size())
        << "the same bounds give the same search";
  }
}

TEST(Solver, BoundsGiveUnknown) {
  SolveResult few = solveDeal(FREECELL, 14, statesOnly(3));
  EXPECT_EQ(few.outcome, SolveOutcome::Unknown);
  EXPECT_LE(few.states, 3u);
  EXPECT_TRUE(few.line.empty());

  SolveLimits instant;
  instant.maxSeconds = 1e-9;
  EXPECT_EQ(solveDeal(FREECELL, 14, instant).outcome, SolveOutcome::Unknown);

  std::atomic<bool> cancel{true};
  SolveLimits cancelled = statesOnly(1000000);
  cancelled.cancel = &cancel;
  EXPECT_EQ(solveDeal(FREECELL, 14, cancelled).outcome, SolveOutcome::Unknown);
}

TEST(Solver, ExhaustingADealProvesItLost) {
  // Klondike seed 2 has no win; the search runs out of tables.
  const SolveResult r = solveDeal(KLONDIKE, 2, statesOnly(200000));
  EXPECT_EQ(r.outcome, SolveOutcome::Unsolved);
  EXPECT_LT(r.states, 200000u);
  EXPECT_TRUE(r.line.empty());
  // Bounded below what the proof needs, the same deal stays unknown.
  EXPECT_EQ(solveDeal(KLONDIKE, 2, statesOnly(r.states / 2)).outcome, SolveOutcome::Unknown);
}

TEST(Solver, SolvesFromATablePartWayThroughAGame) {
  const SolveResult whole = solveDeal(KLONDIKE, 6, statesOnly(200000));
  ASSERT_EQ(whole.outcome, SolveOutcome::Solved);
  ASSERT_GT(whole.line.size(), 10u);
  const std::vector<SolverAction> start(whole.line.begin(), whole.line.begin() + 10);
  SolverTable table(KLONDIKE, 6);
  for (const SolverAction& a : start) ASSERT_EQ(table.apply(a), SolverTable::Played::Done);
  const std::string before = tableText(table.board());
  const SolveResult rest = solve(table, statesOnly(200000));
  ASSERT_EQ(rest.outcome, SolveOutcome::Solved);
  EXPECT_EQ(tableText(table.board()), before) << "the table is left as it stood";
  std::vector<SolverAction> line = start;
  line.insert(line.end(), rest.line.begin(), rest.line.end());
  EXPECT_TRUE(lineWins(KLONDIKE, 6, {}, line));
}

TEST(Solver, ACancelFromAnotherThreadStopsASearchOnABackgroundThread) {
  // Spider's space is far too large for these bounds: only the cancel ends it.
  SolverTable table(SPIDER, 1);
  const std::string before = tableText(table.board());
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  SolveLimits limits = statesOnly(100000000);
  limits.cancel = &cancel;
  SolveResult r;
  std::thread worker([&] {
    r = solve(table, limits);
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(done) << "the search ended before the cancel";
  cancel = true;
  worker.join();
  EXPECT_EQ(r.outcome, SolveOutcome::Unknown);
  EXPECT_EQ(tableText(table.board()), before);
}

TEST(Solver, NeverTouchesThePlayersStore) {
  AppGameData::Release();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tablorum-solver-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AppGameData::setWritableDirectory(dir.string());
  AppGameData* player = AppGameData::Get();
  player->curGame = player->selGame = KLONDIKE;
  player->stats[FREECELL].played = 7;
  player->moveLog[0] = {4, 5, 1, 2, 0, 1, 0, 0, 0};
  player->logLen = player->logPos = 1;
  std::vector<char> before(sizeof(GameDataBlock1) + sizeof(GameDataBlock2));
  std::memcpy(before.data(), static_cast<GameDataBlock1*>(player), sizeof(GameDataBlock1));
  std::memcpy(before.data() + sizeof(GameDataBlock1), static_cast<GameDataBlock2*>(player),
              sizeof(GameDataBlock2));

  ASSERT_EQ(solveDeal(FREECELL, 1, statesOnly(100000)).outcome, SolveOutcome::Solved);

  EXPECT_EQ(
      std::memcmp(before.data(), static_cast<GameDataBlock1*>(player), sizeof(GameDataBlock1)), 0);
  EXPECT_EQ(std::memcmp(before.data() + sizeof(GameDataBlock1),
                        static_cast<GameDataBlock2*>(player), sizeof(GameDataBlock2)),
            0);
  AppGameData::Release();
  std::filesystem::remove_all(dir);
}

TEST(PositionKey, InterchangeablePilesShareAKey) {
  SolverTable table(FREECELL, 1);
  const PositionHasher hasher(table.board());
  auto keyOf = [&](const std::map<int, std::string>& piles) {
    setTable(table, piles);
    return hasher.key(table);
  };
  // Free cells 12..15 and columns 4..11 are alike among themselves.
  EXPECT_EQ(keyOf({{4, "KS QH"}, {12, "5D"}}), keyOf({{4, "KS QH"}, {14, "5D"}}));
  EXPECT_EQ(keyOf({{4, "KS QH"}, {12, "5D"}}), keyOf({{9, "KS QH"}, {12, "5D"}}));
  EXPECT_FALSE(keyOf({{4, "KS QH"}, {12, "5D"}}) == keyOf({{4, "KS QH"}, {5, "5D"}}));
  EXPECT_FALSE(keyOf({{4, "KS QH"}}) == keyOf({{4, "QH KS"}}));
  EXPECT_FALSE(keyOf({{4, "KS #QH"}}) == keyOf({{4, "KS QH"}}));

  // The stock deals to Spider's columns in order: they are not alike.
  SolverTable spider(SPIDER, 1);
  const PositionHasher spiderHasher(spider.board());
  EXPECT_FALSE(spiderHasher.interchangeable(8, 9));
  EXPECT_TRUE(spiderHasher.interchangeable(0, 1)) << "the foundations are";
}

TEST(PositionKey, ASinkFoundationCountsOnlyWhatItsRulesRead) {
  // No card leaves Golf's foundation: how its middle came about changes nothing.
  SolverTable table(GOLF, 1);
  const PositionHasher hasher(table.board());
  auto keyOf = [&](const std::string& foundation) {
    setTable(table, {{0, foundation}, {1, "9C"}});
    return hasher.key(table);
  };
  EXPECT_EQ(keyOf("5H 6S 7D 8C"), keyOf("5H 4S 7D 8C"));
  EXPECT_FALSE(keyOf("5H 6S 7D 8C") == keyOf("5H 6S 7D 9C"));
  EXPECT_FALSE(keyOf("5H 6S 7D 8C") == keyOf("5H 6S 8C"));
  EXPECT_FALSE(keyOf("5H 6S 7D 8C") == keyOf("4H 6S 7D 8C"));

  // Pyramid's discard pile (pile 0) takes pairs only and its pile of Kings
  // (pile 1) Kings only: neither reads a card, so only their sizes count. The
  // pile of Kings could take a King from the discard pile, but none gets there.
  SolverTable pyramid(PYRAMID, 1);
  const PositionHasher pyramidHasher(pyramid.board());
  auto pyramidKey = [&](const std::string& discard, const std::string& kings) {
    setTable(pyramid, {{0, discard}, {1, kings}, {2, "8H"}});
    return pyramidHasher.key(pyramid);
  };
  EXPECT_EQ(pyramidKey("5H 8S 4D 9C", "KS"), pyramidKey("AD QC 3H TS", "KH"));
  EXPECT_FALSE(pyramidKey("5H 8S 4D 9C", "KS") == pyramidKey("5H 8S", "KS"));
  EXPECT_FALSE(pyramidKey("5H 8S", "KS KD") == pyramidKey("5H 8S", "KS"));
}

TEST(Survey, ThreadsFindWhatOneThreadFinds) {
  const SolveLimits limits = statesOnly(20000);
  std::vector<SurveyEntry> entries;
  const SurveySummary s = surveySeeds(FREECELL, 1, 4, limits, 2, [&](const SurveyEntry& e) {
    entries.push_back(e);
    return true;
  });
  ASSERT_EQ(entries.size(), 4u);
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(entries[i].seed, i + 1) << "reported in seed order";
  for (const SurveyEntry& e : entries) {
    const SolveResult alone = solveDeal(FREECELL, e.seed, limits);
    EXPECT_EQ(e.outcome, alone.outcome) << e.seed;
    EXPECT_EQ(e.states, alone.states) << e.seed;
    EXPECT_EQ(e.lineLength, alone.line.size()) << e.seed;
  }
  EXPECT_EQ(s.solved + s.unsolved + s.unknown, 4u);
  EXPECT_LE(s.medianSeconds, s.maxSeconds);
  const SurveySummary none = surveySeeds(FREECELL, 5, 4, limits, 2);
  EXPECT_EQ(none.solved + none.unsolved + none.unknown, 0u);
}

// The whole range of seeds streams: nothing is kept per seed, so it starts at
// once and stops when asked.
TEST(Survey, EveryRangeRunsInBoundedMemory) {
  std::vector<uint32_t> seeds;
  const SurveySummary s =
      surveySeeds(FREECELL, 0, 0xFFFFFFFFu, statesOnly(1), 3, [&](const SurveyEntry& e) {
        seeds.push_back(e.seed);
        return seeds.size() < 40;
      });
  ASSERT_EQ(seeds.size(), 40u);
  for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(seeds[i], i);
  EXPECT_EQ(s.solved + s.unsolved + s.unknown, 40u);
}

TEST(Survey, MedianOfTheTimesToTheMillisecond) {
  auto entry = [](double seconds) {
    SurveyEntry e;
    e.seconds = seconds;
    return e;
  };
  EXPECT_DOUBLE_EQ(summarise({entry(0.5), entry(0.1), entry(0.3)}).medianSeconds, 0.3);
  EXPECT_DOUBLE_EQ(summarise({entry(0.4), entry(0.1), entry(0.2), entry(0.9)}).medianSeconds, 0.3);
  EXPECT_DOUBLE_EQ(summarise({entry(0.9)}).maxSeconds, 0.9);
  EXPECT_EQ(summarise({}).medianSeconds, 0);
}

}  // namespace
