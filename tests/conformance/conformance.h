// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds a game's tables against its fact block: the deal's shape, every drop
// the engine allows (and every one the block forbids, which it must refuse)
// over random play from several seeds, each move of the solver's winning
// lines, and the win. What the block leaves open is not checked.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conformance/fact_sheet.h"
#include "engine/board.h"

// One drop judged by the block.
struct Verdict {
  enum Result { Allowed, Forbidden, Open };
  Result result = Allowed;
  std::string kind;  // of a forbidden move: one of the kinds below
  std::string why;
};

// The kinds of forbidden move.
namespace differenceKind {
constexpr const char* offFoundation = "card off a closed foundation";
constexpr const char* wasteLift = "more than the top card of a waste, stock or reserve";
constexpr const char* colour = "wrong colour";
constexpr const char* suit = "wrong suit";
constexpr const char* sequence = "out of sequence";
constexpr const char* runForOne = "a run where one card moves";
constexpr const char* runOrder = "a run that is not built";
constexpr const char* runLength = "a run longer than the free places allow";
constexpr const char* space = "a space filled by the wrong card";
constexpr const char* foundationStart = "a foundation started by the wrong card";
constexpr const char* noBuilding = "building where the rules build nothing";
constexpr const char* ontoWaste = "a card put on a waste";
constexpr const char* cellStack = "more than one card in a cell";
constexpr const char* pair = "a pair the rules do not remove";
constexpr const char* win = "win";
}  // namespace differenceKind

Verdict judgeMove(const Board& b, const BlockRules& r, int dst, int src, int from);

// The deal's shape against the block: (kind, detail) for each difference.
std::vector<std::pair<std::string, std::string>> dealDifferences(const Board& b,
                                                                 const BlockRules& r);

// Whether the block's win holds on the table; Open where the win line is.
Tri blockWin(const Board& b, const BlockRules& r);

struct SweepPlan {
  uint32_t walkSeeds = 3;
  int walkSteps = 40;
  uint32_t solverSeeds = 3;
  uint64_t solverStates = 20000;  // a bound on the work, so the sweep repeats exactly
};

struct GameFindings {
  int game = -1;
  std::string name;
  bool noBlock = false;  // a record the sheet does not give (written in full by the game itself)
  std::string problem;   // a block of another name
  std::map<std::string, int> differences;       // kind -> times seen
  std::map<std::string, std::string> examples;  // kind -> the first seen
  std::map<std::string, long> refused;          // kind -> forbidden drops refused
  std::set<std::string> open;                   // what was not checked
  std::map<std::string, int> solverUses;        // kind -> forbidden moves in solver lines
  int tables = 0;
  int solverLines = 0;
  int solverMoves = 0;
  bool conforms() const { return problem.empty() && differences.empty(); }
};

GameFindings checkGame(int game, const FactSheet& sheet, const SweepPlan& plan);
// The same against rules given directly (the tests' small faults).
GameFindings checkGameAgainst(int game, const BlockRules& rules, const SweepPlan& plan);
