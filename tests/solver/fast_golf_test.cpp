// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the games played onto one building pile against the engine:
// which records it holds, its steps against testMove and the engine's own
// carrying out on tables played at random, its verdicts, its lines played
// through the engine and through tablorum-cli play, and its bounds.

#include "solver/fast_golf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "catalogue/game_type.h"
#include "cli_run.h"
#include "engine/table_text.h"
#include "solver/solver_table.h"
#include "solver_fixtures.h"

namespace {

constexpr int GOLF = 255;
constexpr int TRI_PEAKS = 527;

int gameNamed(const char* name) {
  const BGAMETYPE* record = Board::findGame(name);
  return record ? static_cast<int>(record - BGameType) : -1;
}

// Every written record the model holds, on its first deal.
std::vector<int> heldRecords() {
  std::vector<int> held;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    if (!playableEntry(game)) continue;
    SolverTable table(game, 1);
    if (GolfModel(table.board()).held()) held.push_back(game);
  }
  return held;
}

TEST(FastGolf, HoldsTheGamesOfItsShapeAndNoOther) {
  const std::vector<int> held = heldRecords();
  std::string names;
  for (int game : held) names += std::string(BGameType[game].name) + "; ";
  SCOPED_TRACE("held: " + names);
  const struct {
    const char* name;
    bool held;
  } cases[] = {
      {"Golf", true},
      {"Tri Peaks", true},
      {"Golf Relaxed", true},        // King and Ace neighbours
      {"Double Golf", true},         // two decks
      {"Pyramid Golf", true},        // covered piles
      {"All In A Row", true},        // no stock, an empty foundation
      {"Links", false},              // a free cell takes cards
      {"Robert", false},             // the stock deals onto a waste
      {"Ants", false},               // the stock deals onto the piles
      {"Black Holes", false},        // two foundations
      {"Four Leaf Clovers", false},  // the piles are built on
      {"Pyramid", false},            // pairs
      {"Klondike", false},
      {"Freecell", false},
  };
  for (const auto& c : cases) {
    const int game = gameNamed(c.name);
    ASSERT_GE(game, 0) << c.name;
    EXPECT_EQ(std::count(held.begin(), held.end(), game) == 1, c.held) << c.name;
  }
}

// Whether the model's table can be won, by trying every step (the search's
// own pruning aside), each table once.
bool winnable(GolfModel& model, std::set<uint64_t>& lost) {
  if (model.cleared()) return true;
  if (lost.count(model.key())) return false;
  int steps[GolfModel::MAX_PILES + 1];
  const int count = model.steps(steps);
  for (int i = 0; i < count; ++i) {
    model.play(steps[i]);
    const bool won = winnable(model, lost);
    model.undo();
    if (won) return true;
  }
  lost.insert(model.key());
  return false;
}

// The tests that cut the search short never give up a table that can be
// won: tables late in games played at random (few cards left, so each is
// tried to the end at once). The trail test (the ranks left must make a walk
// along the ring from the top) is among them, and gives up tables the counts
// alone keep.
TEST(FastGolf, AHopelessTableIsNeverWon) {
  int hopeless = 0, tried = 0, byTrail = 0;
  for (int game : heldRecords()) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SolverTable table(game, seed);
      GolfModel model(table.board());
      std::mt19937 random(game * 13 + seed);
      for (int turn = 0; turn < 200 && !model.cleared(); ++turn) {
        int steps[GolfModel::MAX_PILES + 1];
        const int count = model.steps(steps);
        if (count == 0) break;
        model.play(steps[random() % static_cast<unsigned>(count)]);
        if (model.cardsLeft() + model.stockLeft() > 22) continue;
        std::set<uint64_t> lost;
        const bool won = winnable(model, lost);
        ++tried;
        if (model.hopeless()) {
          ++hopeless;
          byTrail += !model.countsHopeless();
          EXPECT_FALSE(won) << BGameType[game].name << " seed " << seed << " turn " << turn;
        }
      }
    }
  }
  EXPECT_GT(hopeless, 20) << "of " << tried;
  EXPECT_GT(byTrail, 0) << "of " << hopeless;
}

// Plays the line on a fresh table of the deal, as it stands after `before`.
bool wins(int game, uint32_t seed, const std::vector<SolverAction>& before,
          const std::vector<SolverAction>& line) {
  SolverTable table(game, seed);
  for (const SolverAction& a : before)
    if (table.apply(a) != SolverTable::Played::Done) return false;
  for (const SolverAction& a : line)
    if (table.apply(a) != SolverTable::Played::Done) return false;
  return table.won();
}

// Many deals of every record the model holds: a verdict within the bound,
// and every win found comes back as a line the engine wins with (a failed
// conversion would come back unknown long before the bound).
TEST(FastGolf, DecidesDealsAndTheirWinsReplay) {
  // Deals and the tables each may take: the other records get fewer.
  std::vector<std::tuple<int, uint32_t, uint64_t>> deals;
  for (uint32_t seed = 1; seed <= 12; ++seed) deals.push_back({TRI_PEAKS, seed, 300000});
  for (uint32_t seed : {1, 2, 5, 6, 8, 9, 10, 11, 14}) deals.push_back({GOLF, seed, 300000});
  for (int game : heldRecords())
    for (uint32_t seed = 1; seed <= 2; ++seed) deals.push_back({game, seed, 50000});
  int solved = 0, lost = 0;
  for (const auto& [game, seed, bound] : deals) {
    SCOPED_TRACE(std::string(BGameType[game].name) + " seed " + std::to_string(seed));
    SolverTable table(game, seed);
    const std::string before = tableText(table.board());
    const FastAnswer a = fastGolf(table, statesOnly(bound));
    ASSERT_TRUE(a.held);
    EXPECT_EQ(tableText(table.board()), before) << "the table is left as it stood";
    EXPECT_EQ(table.store().logPos, 0);
    switch (a.result.outcome) {
      case SolveOutcome::Solved:
        ++solved;
        EXPECT_TRUE(wins(game, seed, {}, a.result.line));
        break;
      case SolveOutcome::Unsolved:
        ++lost;
        EXPECT_TRUE(a.result.line.empty());
        break;
      case SolveOutcome::Unknown:
        EXPECT_GE(a.result.states, bound) << "unknown before the bound";
        break;
    }
  }
  EXPECT_GT(solved, 20);
  EXPECT_GT(lost, 3);
}

// From a table part-way through a game: the rest of a won line, and no win
// where the deal has none.
TEST(FastGolf, SolvesFromATablePartWayThroughAGame) {
  for (int game : {GOLF, TRI_PEAKS}) {
    SCOPED_TRACE(BGameType[game].name);
    SolverTable dealt(game, 1);
    const FastAnswer whole = fastGolf(dealt, statesOnly(300000));
    ASSERT_EQ(whole.result.outcome, SolveOutcome::Solved);
    ASSERT_GT(whole.result.line.size(), 10u);
    const std::vector<SolverAction> start(whole.result.line.begin(),
                                          whole.result.line.begin() + 10);
    SolverTable table(game, 1);
    for (const SolverAction& a : start) ASSERT_EQ(table.apply(a), SolverTable::Played::Done);
    const FastAnswer rest = fastGolf(table, statesOnly(300000));
    ASSERT_EQ(rest.result.outcome, SolveOutcome::Solved);
    EXPECT_TRUE(wins(game, 1, start, rest.result.line));
  }
  // Golf seed 6 has no win: nor has any table reached from it.
  SolverTable table(GOLF, 6);
  ASSERT_EQ(fastGolf(table, statesOnly(300000)).result.outcome, SolveOutcome::Unsolved);
  for (int k = 0; k < 3; ++k)
    ASSERT_EQ(
        table.apply({SolverAction::Stock, static_cast<int16_t>(GolfModel(table.board()).stock())}),
        SolverTable::Played::Done);
  EXPECT_EQ(fastGolf(table, statesOnly(300000)).result.outcome, SolveOutcome::Unsolved);
}

// Tables made by hand, every other pile empty.
struct PositionCase {
  const char* what;
  int game;
  const char* foundation;
  const char* stock;
  std::vector<const char*> piles;  // the first piles the model plays from
  SolveOutcome outcome;
};

void setTable(SolverTable& table, const PositionCase& c) {
  const Board& b = table.board();
  std::string text;
  size_t next = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    const int kind = b.cell(i).kind;
    text += "pile " + std::to_string(i) + " " + cellWord[kind] + " :";
    if (kind == KIND_FOUNDATION) {
      text += std::string(" ") + c.foundation;
    } else if (kind == KIND_STOCK) {
      if (*c.stock) text += std::string(" ") + c.stock;
    } else if (next < c.piles.size()) {
      if (*c.piles[next]) text += std::string(" ") + c.piles[next];
      ++next;
    }
    text += "\n";
  }
  std::string error;
  ASSERT_TRUE(loadTableText(table.board(), text, &error)) << error;
}

TEST(FastGolf, ConstructedPositions) {
  using O = SolveOutcome;
  const PositionCase cases[] = {
      {"nothing follows a King", GOLF, "KS", "", {"2H"}, O::Unsolved},
      {"King and Ace are neighbours", TRI_PEAKS, "KS", "", {"AH"}, O::Solved},
      {"the stock's card takes the two", GOLF, "KS", "#3C", {"2H"}, O::Solved},
      {"the top takes the last four", GOLF, "5H", "", {"4S"}, O::Solved},
      {"two fours, one five", GOLF, "5H", "", {"4S", "4C"}, O::Unsolved},
      {"the five waits below the four", GOLF, "6H", "", {"4S 5D"}, O::Solved},
      {"the four is buried under the five", GOLF, "6H", "", {"5D 4S"}, O::Unsolved},
      {"a card face down", GOLF, "6H", "", {"#5D"}, O::Solved},
      {"two Kings want the one Queen", GOLF, "JC", "", {"KS", "KH", "QD"}, O::Unsolved},
      {"the top takes the first King", GOLF, "QC", "", {"KS", "KH", "QD"}, O::Solved},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.what);
    SolverTable table(c.game, 1);
    setTable(table, c);
    const std::string before = tableText(table.board());
    const FastAnswer a = fastGolf(table, statesOnly(100000));
    ASSERT_TRUE(a.held);
    EXPECT_EQ(a.result.outcome, c.outcome) << outcomeWord(a.result.outcome) << "\n" << before;
    EXPECT_EQ(tableText(table.board()), before);
  }
}

// Which cards of the peaks free which: a card waits for the ones covering it.
TEST(FastGolf, ACardWaitsForTheCardsCoveringIt) {
  SolverTable probe(TRI_PEAKS, 1);
  const Board& b = probe.board();
  int covered = -1, over = -1;
  for (int i = 0; i < b.cellCount() && covered < 0; ++i)
    if (b.cell(i).kind == KIND_TABLEAU && b.cell(i).cover1 != 0) {
      covered = i;
      over = i + b.cell(i).cover1;
    }
  ASSERT_GE(covered, 0);
  for (const auto& [under, top, outcome] :
       {std::tuple{"3S", "4S", SolveOutcome::Solved}, {"4S", "3S", SolveOutcome::Unsolved}}) {
    SolverTable table(TRI_PEAKS, 1);
    std::string text;
    for (int i = 0; i < b.cellCount(); ++i) {
      text += "pile " + std::to_string(i) + " " + cellWord[b.cell(i).kind] + " :";
      if (b.cell(i).kind == KIND_FOUNDATION) text += " 5H";
      if (i == covered) text += std::string(" ") + under;
      if (i == over) text += std::string(" ") + top;
      text += "\n";
    }
    std::string error;
    ASSERT_TRUE(loadTableText(table.board(), text, &error)) << error;
    EXPECT_EQ(fastGolf(table, statesOnly(1000)).result.outcome, outcome)
        << under << " under " << top;
  }
}

// Golf seed 3 has no win, which takes some 250 000 tables to show. The
// table bound holds the tables the search keeps, not the ones it reaches:
// bounded far below, it forgets and searches tables again, and still proves
// the deal lost.
TEST(FastGolf, TheTableBoundHoldsItsMemoryNotItsWork) {
  SolverTable table(GOLF, 3);
  const FastAnswer whole = fastGolf(table, statesOnly(10000000));
  const FastAnswer small = fastGolf(table, statesOnly(20000));
  EXPECT_EQ(whole.result.outcome, SolveOutcome::Unsolved);
  EXPECT_EQ(small.result.outcome, SolveOutcome::Unsolved);
  EXPECT_GT(small.result.states, whole.result.states);
}

TEST(FastGolf, TheClockAndACancelGiveUnknownAndLeaveTheTable) {
  std::atomic<bool> raised{true};
  SolveLimits instant = statesOnly(100000000), cancelled = statesOnly(100000000);
  instant.maxSeconds = 1e-9;
  cancelled.cancel = &raised;
  for (const SolveLimits& limits : {instant, cancelled}) {
    SolverTable table(GOLF, 3);
    const std::string before = tableText(table.board());
    const FastAnswer a = fastGolf(table, limits);
    EXPECT_TRUE(a.held);
    EXPECT_EQ(a.result.outcome, SolveOutcome::Unknown);
    EXPECT_LE(a.result.states, limits.maxStates);
    EXPECT_TRUE(a.result.line.empty());
    EXPECT_EQ(tableText(table.board()), before);
  }
}

}  // namespace
