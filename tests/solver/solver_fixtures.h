// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers the solver's tests share: bounds that count tables only, a table
// laid out by hand, the last line of a command's output.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/table_text.h"
#include "solver/solver.h"

// The deals each record's random tables start from (fewer under the
// sanitizers, which run far slower).
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t SEEDS = 1;
#else
constexpr uint32_t SEEDS = 3;
#endif

// The bound that counts is the states, so runs repeat exactly.
inline SolveLimits statesOnly(uint64_t states) {
  SolveLimits limits;
  limits.maxStates = states;
  limits.maxSeconds = 600;
  return limits;
}

// Every pile of the table emptied, then the given piles filled.
inline void setTable(SolverTable& table, const std::map<int, std::string>& piles) {
  std::string text;
  const Board& b = table.board();
  for (int i = 0; i < b.cellCount(); ++i) {
    text += "pile " + std::to_string(i) + " " + cellWord[b.cell(i).kind] + " :";
    auto it = piles.find(i);
    if (it != piles.end()) text += " " + it->second;
    text += "\n";
  }
  std::string error;
  ASSERT_TRUE(loadTableText(table.board(), text, &error)) << error;
}

inline std::string lastLine(const std::string& out) {
  std::string s = out;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  const size_t at = s.rfind('\n');
  return at == std::string::npos ? s : s.substr(at + 1);
}
