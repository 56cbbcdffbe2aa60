// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's move generator against the rule itself: on every written
// record, dealt and then played at random, the generator lists exactly the
// drops testMove allows, and Board::mayMove never turns down one of them.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/table_text.h"
#include "solver/move_generator.h"
#include "solver/solver_table.h"

namespace {

// Under the sanitizers every record is still visited, on fewer tables: what
// they add is a check of memory, which one deal a record already exercises.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t SEEDS = 1;
constexpr int STEPS = 20;
#else
constexpr uint32_t SEEDS = 2;
constexpr int STEPS = 20;  // random actions played from each deal
#endif

std::vector<PileMove> everyDrop(const Board& b) {
  std::vector<PileMove> out;
  for (int src = 0; src < b.cellCount(); ++src)
    for (int from = 0; from < b.cell(src).len; ++from)
      for (int dst = 0; dst < b.cellCount(); ++dst)
        if (dst != src && b.testMove(dst, src, from, 0) > 0)
          out.push_back(
              {static_cast<int16_t>(dst), static_cast<int16_t>(src), static_cast<int16_t>(from)});
  return out;
}

// Compares the generator with testMove on the table as it stands; false
// (after reporting) on the first difference.
bool sameMoves(const Board& b, int game, uint32_t seed, int step) {
  std::vector<PileMove> fast;
  legalMoves(b, fast);
  const std::vector<PileMove> slow = everyDrop(b);
  for (const PileMove& m : slow)
    if (!b.mayMove(m.dst, m.src, m.from)) {
      ADD_FAILURE() << "game " << game << " seed " << seed << " step " << step << ": mayMove "
                    << m.dst << " " << m.src << " " << m.from << " is false\n"
                    << tableText(b);
      return false;
    }
  if (fast == slow) return true;
  ADD_FAILURE() << "game " << game << " seed " << seed << " step " << step
                << ": the generator lists " << fast.size() << " moves, testMove " << slow.size()
                << "\n"
                << tableText(b);
  return false;
}

TEST(MoveGenerator, ListsExactlyTheMovesTestMoveAllowsOnEveryRecord) {
  int tables = 0, records = 0;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    if (!playableEntry(game)) continue;
    ++records;
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
      SolverTable table(game, seed);
      std::mt19937 random(game * 31 + seed);
      bool same = sameMoves(table.board(), game, seed, 0);
      ++tables;
      for (int step = 1; step <= STEPS && same; ++step) {
        // A drop of the generator's, a turn of a face-down card or a stock tap.
        const Board& b = table.board();
        std::vector<SolverAction> actions;
        std::vector<PileMove> moves;
        legalMoves(b, moves);
        for (const PileMove& m : moves)
          actions.push_back({SolverAction::Move, m.dst, m.src, m.from});
        for (int p = 0; p < b.cellCount(); ++p) {
          const Tcell& c = b.cell(p);
          if (c.kind == KIND_STOCK)
            actions.push_back({SolverAction::Stock, static_cast<int16_t>(p)});
          if (c.len > 0 && c.hidden[c.len - 1])
            actions.push_back(
                {SolverAction::Tap, static_cast<int16_t>(p), static_cast<int16_t>(c.len - 1)});
        }
        if (actions.empty()) break;
        table.apply(actions[random() % actions.size()]);
        same = sameMoves(table.board(), game, seed, step);
        ++tables;
      }
    }
  }
  EXPECT_GT(tables, records * SEEDS * STEPS / 2) << "the random play stopped early";
}

}  // namespace
