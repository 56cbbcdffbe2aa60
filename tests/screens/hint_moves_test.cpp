// SPDX-License-Identifier: GPL-3.0-or-later
// The moves the hint key goes through, on small Klondike tables.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/lookup.h"
#include "engine/table_text.h"
#include "screens/hint_moves.h"
#include "solver/solver_table.h"

namespace {

// Klondike with every pile emptied, then the piles of `lines` loaded.
std::vector<HintAction> movesOf(const std::string& lines, const HintAction* solverFirst = nullptr) {
  SolverTable t(findGameIndex("Klondike"), 1);
  std::string empty, error;
  for (int i = 0; i < t.board().cellCount(); ++i)
    empty += "pile " + std::to_string(i) + " " + cellWord[t.board().cell(i).kind] + " :\n";
  EXPECT_TRUE(loadTableText(t.board(), empty, &error)) << error;
  EXPECT_TRUE(loadTableText(t.board(), lines, &error)) << error;
  return hintMoves(t.board(), solverFirst);
}

std::string text(const std::vector<HintAction>& moves) {
  std::string out;
  for (const HintAction& a : moves) {
    if (!out.empty()) out += ", ";
    out += a.kind == HintAction::Move ? "move " + std::to_string(a.a) + " " + std::to_string(a.b) +
                                            " " + std::to_string(a.c)
           : a.kind == HintAction::Tap ? "tap " + std::to_string(a.a)
                                       : "stock " + std::to_string(a.a);
  }
  return out;
}

TEST(HintMoves, FoundationsFirstThenThePilesTheTurnsAndTheStockLast) {
  struct Case {
    const char* table;
    const char* moves;
  } cases[] = {
      // Nothing can move and the stock is out: no useful move.
      {"pile 4 tableau : 5H\npile 5 tableau : 9S\n", ""},
      // A King alone onto an empty pile changes nothing, nor does a Four
      // taken off one Five onto the other.
      {"pile 4 tableau : KH\npile 5 tableau : 5S 4H\npile 6 tableau : 5C\n", ""},
      {"pile 0 foundation : AH\npile 4 tableau : 4H\npile 5 tableau : 3S\npile 6 tableau : 2H\n",
       "move 0 6 0, move 4 5 0, move 5 6 0"},
      {"pile 4 tableau : #5H\npile 11 stock : #KS\n", "tap 4, stock 11"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(movesOf(c.table)), c.moves) << c.table;
}

TEST(HintMoves, TheSolversActionComesFirstOnce) {
  HintAction solver;
  solver.kind = HintAction::Move;
  solver.a = 4, solver.b = 5, solver.c = 0;
  EXPECT_EQ(
      text(movesOf(
          "pile 0 foundation : AH\npile 4 tableau : 4H\npile 5 tableau : 3S\npile 6 tableau : 2H\n",
          &solver)),
      "move 4 5 0, move 0 6 0, move 5 6 0");
}

}  // namespace
