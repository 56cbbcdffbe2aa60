// The solver as a check of the catalogue: a record whose deals are never won
// is wrong until shown otherwise. Every record with groups gets a few fixed
// seeds within a small budget; a game none of whose seeds is won must be
// listed, with its reason, in docs/catalogue.md.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "solver/solver.h"

namespace {

constexpr uint32_t SEEDS = 6;
constexpr uint64_t STATES_A_SEED = 20000;

// The games docs/catalogue.md lists as rarely won, by index, with the reason.
std::map<int, std::string> listedGames() {
  std::ifstream in(TABLORUM_SOURCE_DIR "/docs/catalogue.md");
  std::map<int, std::string> listed;
  bool inSection = false;
  const std::regex row(R"(\|\s*[^|]+?\s*\|\s*(\d+)\s*\|\s*([^|]*?)\s*\|\s*)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Games the solver rarely wins";
    std::smatch m;
    if (inSection && std::regex_match(line, m, row)) listed[std::stoi(m[1])] = m[2];
  }
  return listed;
}

TEST(CatalogueCheck, EveryGameIsWonOnSomeSeedOrListedWithAReason) {
  const std::map<int, std::string> listed = listedGames();
  for (const auto& [game, reason] : listed) {
    EXPECT_GE(BGameType[game].groupCount, 1) << "entry " << game << " is listed but has no piles";
    EXPECT_GE(reason.size(), 10u) << "entry " << game << " is listed without a reason";
  }
  int checked = 0;
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    if (BGameType[game].groupCount < 1) continue;
    ++checked;
    bool won = false;
    for (uint32_t seed = 1; seed <= SEEDS && !won; ++seed) {
      SolveLimits limits;
      limits.maxStates = STATES_A_SEED;
      limits.maxSeconds = 600;  // the states bound the work, so the check repeats exactly
      won = solveDeal(game, seed, limits).outcome == SolveOutcome::Solved;
    }
    const bool isListed = listed.count(game) != 0;
    EXPECT_TRUE(won || isListed) << BGameType[game].name << " (" << game
                                 << ") is won on none of seeds 1 to " << SEEDS
                                 << ": fix the record, or list it in docs/catalogue.md";
    EXPECT_FALSE(won && isListed) << BGameType[game].name << " (" << game
                                  << ") is won now: take it off the list in docs/catalogue.md";
  }
  EXPECT_GE(checked, 8);
}

}  // namespace
