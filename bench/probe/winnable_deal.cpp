// SPDX-License-Identifier: GPL-3.0-or-later
// bench_winnable_deal [--tries N] [--cap S] [--threads T] [GAME...]: how soon
// the game finds a winnable deal, for every game (or those named): each try
// is the game's own search (WinnableDealSearch with the limits a new deal
// uses, each deal's bounds as the game gives them) from a seed source of its
// own, timed until it finds one, or stopped at S seconds (default 2.5).
// Prints one line a game, tab-separated: index, name, the median seconds of
// the N tries (default 20; a try stopped counts as longer than any found),
// the tries that found one within 2 s, and the median deals tried. A median
// no try reached prints as ">S". Games that win no deal show ">S" in every
// column of time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/game_type.h"
#include "catalogue/lookup.h"
#include "screens/game_scene.h"
#include "screens/solver_link.h"
#include "solver/solver_table.h"

namespace {

struct Try {
  double seconds;
  bool found;
  int deals;
};

Try timeOne(int game, uint64_t source, double cap) {
  WinnableDealSearch search;
  WinnableDealSearch::Limits limits = AppGameScene::dealLimits;
  limits.totalSeconds = cap;
  const auto begin = std::chrono::steady_clock::now();
  search.start(game, source, limits);
  while (!search.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return {s, search.found(), search.dealsTried()};
}

std::string line(int game, int tries, double cap) {
  std::vector<Try> all;
  uint64_t source = 0x5EED0000u + static_cast<uint64_t>(game) * 7919u;
  int slow = 0;
  for (int t = 0; t < tries; ++t) {
    source = nextSeedSource(source);
    all.push_back(timeOne(game, source, cap));
    if (!all.back().found || all.back().seconds > 2) ++slow;
    if (slow > tries / 2) break;  // the median is past 2 s whatever follows
  }
  while (static_cast<int>(all.size()) < tries) all.push_back({cap, false, 0});
  std::sort(all.begin(), all.end(), [](const Try& a, const Try& b) {
    if (a.found != b.found) return a.found;
    return a.seconds < b.seconds;
  });
  const Try& m = all[static_cast<size_t>(tries - 1) / 2];
  int within = 0;
  for (const Try& t : all) within += t.found && t.seconds <= 2;
  char text[256];
  if (m.found)
    std::snprintf(text, sizeof text, "%d\t%s\t%.3f\t%d\t%d", game, BGameType[game].name, m.seconds,
                  within, m.deals);
  else
    std::snprintf(text, sizeof text, "%d\t%s\t>%g\t%d\t-", game, BGameType[game].name, cap, within);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int tries = 20, threads = 3;
  double cap = 2.5;
  std::vector<int> games;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--tries" || a == "--cap" || a == "--threads") && i + 1 < argc) {
      const char* v = argv[++i];
      if (a == "--tries") tries = std::max(1, std::atoi(v));
      if (a == "--cap") cap = std::max(0.1, std::atof(v));
      if (a == "--threads") threads = std::max(1, std::atoi(v));
      continue;
    }
    const bool digits =
        !a.empty() && a.size() <= 4 && a.find_first_not_of("0123456789") == std::string::npos;
    const int g = digits ? std::atoi(a.c_str()) : findGameIndex(a.c_str());
    if (g < 0 || g >= CATALOGUE_GAMES || !playableEntry(g)) {
      std::fprintf(stderr, "bench_winnable_deal: unknown game '%s'\n", a.c_str());
      return 2;
    }
    games.push_back(g);
  }
  if (games.empty())
    for (int g = 0; g < CATALOGUE_GAMES; ++g)
      if (playableEntry(g)) games.push_back(g);
  setSearchPriority(SearchPriority::Normal);  // the probe runs under nice as a whole
  std::vector<std::string> out(games.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < games.size();) out[i] = line(games[i], tries, cap);
    });
  for (std::thread& t : pool) t.join();
  for (const std::string& l : out) std::printf("%s\n", l.c_str());
  return 0;
}
