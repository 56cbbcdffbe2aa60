// SPDX-License-Identifier: GPL-3.0-or-later
// The solver as a check of the catalogue: a record whose deals are never won
// is wrong until shown otherwise. Every record with groups gets a few fixed
// seeds within a small budget; a game none of whose seeds is won must be
// listed, with its reason, in docs/catalogue.md, and is not searched.
// `make test` checks a sample of the records, `make check-catalogue` all.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue_sample.h"
#include "solver/solver.h"

namespace {

constexpr uint32_t SEEDS = 8;
// A first pass over the seeds with a tenth of the budget finds the quick wins
// without spending the whole budget on the hard seeds before them.
constexpr uint64_t STATES_A_SEED[] = {6000, 60000};

// The games docs/catalogue.md, and the pages of the families it links
// (docs/catalogue-*.md), list as rarely won, by index, with the reason.
std::map<int, std::string> listedGames() {
  std::vector<std::string> pages = {TABLORUM_SOURCE_DIR "/docs/catalogue.md"};
  for (const auto& e : std::filesystem::directory_iterator(TABLORUM_SOURCE_DIR "/docs")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("catalogue-", 0) == 0 && e.path().extension() == ".md")
      pages.push_back(e.path().string());
  }
  std::map<int, std::string> listed;
  const std::regex row(R"(\|\s*[^|]+?\s*\|\s*(\d+)\s*\|\s*([^|]*?)\s*\|\s*)");
  for (const std::string& page : pages) {
    std::ifstream in(page);
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("## ", 0) == 0) inSection = line == "## Games the solver rarely wins";
      std::smatch m;
      if (inSection && std::regex_match(line, m, row)) listed[std::stoi(m[1])] = m[2];
    }
  }
  return listed;
}

// A seed from 1 to SEEDS that the solver wins, or 0.
uint32_t wonSeed(int game) {
  for (uint64_t states : STATES_A_SEED) {
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
      SolveLimits limits;
      limits.maxStates = states;
      limits.maxSeconds = 600;  // the states bound the work, so the check repeats exactly
      if (solveDeal(game, seed, limits).outcome == SolveOutcome::Solved) return seed;
    }
  }
  return 0;
}

TEST(CatalogueCheck, EveryGameIsWonOnSomeSeedOrListedWithAReason) {
#if defined(__SANITIZE_ADDRESS__)
  // Whether a game is won does not depend on the build; the search is many
  // times slower under the sanitizers, and the solver's own tests run there.
  if (!fullCatalogue()) GTEST_SKIP() << "winnability is checked in the optimised build";
#endif
  const std::map<int, std::string> listed = listedGames();
  for (const auto& [game, reason] : listed) {
    EXPECT_GE(BGameType[game].groupCount, 1) << "entry " << game << " is listed but has no piles";
    EXPECT_GE(reason.size(), 10u) << "entry " << game << " is listed without a reason";
  }
  // The listed games are not searched: they would take most of the time.
  std::vector<int> games;
  for (int game : checkedGames(solverSampledGame))
    if (listed.count(game) == 0) games.push_back(game);
  EXPECT_GE(games.size() + listed.size(), 8u);

  std::vector<uint32_t> won(games.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < games.size(); i = next++) won[i] = wonSeed(games[i]);
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < sweepThreads(); ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();

  for (size_t i = 0; i < games.size(); ++i)
    EXPECT_NE(won[i], 0u) << BGameType[games[i]].name << " (" << games[i]
                          << ") is won on none of seeds 1 to " << SEEDS
                          << ": fix the record, or list it in docs/catalogue.md with the reason";
}

}  // namespace
