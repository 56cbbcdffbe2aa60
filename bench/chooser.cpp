// SPDX-License-Identifier: GPL-3.0-or-later
// The game chooser and the winnable deals:
// - one frame of the chooser scrolling with every game listed (the list
//   moves by a row, then the scene is drawn into a headless frame);
// - the time to the first winnable deal of Klondike and Freecell, the median
//   of 20 runs from different seeds, as the game screen searches for it;
// - the game screen's frames while that search runs on its thread, paced at
//   60 a second as the window runs them or back to back, with the search's thread at each
//   priority (idle class, nice 19, as started) and the program on one core
//   or two: the longest frame, the mean, and the search's own time (a search
//   that wins nothing, so that its thread is busy all through).
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "headless_program.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/scroll_view.h"
#include "screens/app_delegate.h"
#include "screens/chooser_scene.h"
#include "screens/game_choice.h"
#include "screens/game_scene.h"
#include "screens/solver_link.h"
#include "store/game_data.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

AppGameChooserScene* chooser() {
  platform::Scene* s = platform::Director::Get().getRunningScene();
  for (auto& c : s->getChildren())
    if (auto* t = dynamic_cast<AppGameChooserScene*>(c.get())) return t;
  return nullptr;
}

// The chooser shown and settled (its first frames make the rows and preview).
AppGameChooserScene* openChooser(platform::Director& d) {
  d.replaceScene(AppGameChooserScene::scene());
  for (int i = 0; i < 30; ++i) d.mainLoop(false);
  return chooser();
}

void BM_ChooserScrollFrame(benchmark::State& state) {
  HeadlessProgram p("chooser", 450, 800, 160);
  platform::Director& d = platform::Director::Get();
  AppGameChooserScene* c = openChooser(d);
  if (!c) {
    state.SkipWithError("no chooser");
    return;
  }
  platform::ScrollView* list = c->list();
  const float top = list->minContainerOffset().y;
  float y = top;
  for (auto _ : state) {
    y += AppGameChooserScene::ROW_HEIGHT;
    if (y > 0) y = top;
    list->setContentOffset({0, y});
    d.tick();
    d.drawScene();
  }
  state.counters["rows"] = double(c->rows().size());
  state.counters["games"] = double(choosableGames().size());
}
BENCHMARK(BM_ChooserScrollFrame)->Unit(benchmark::kMicrosecond);

// One frame of the chooser at a window size: still (nothing changed: only the
// scene drawn), or after a keystroke in the search field (the list refiltered
// and redrawn), alternating between a few searches.
void BM_ChooserFrame(benchmark::State& state) {
  const bool keystroke = state.range(2) == 1;
  HeadlessProgram p("chooserframe", int(state.range(0)), int(state.range(1)), 160);
  platform::Director& d = platform::Director::Get();
  AppGameChooserScene* c = openChooser(d);
  if (!c) {
    state.SkipWithError("no chooser");
    return;
  }
  const char* searches[] = {"k", "kl", "k", "", "f", "fr", "f", ""};
  size_t n = 0;
  for (auto _ : state) {
    if (keystroke) c->setSearch(searches[n++ % 8]);
    d.tick();
    d.drawScene();
  }
}
BENCHMARK(BM_ChooserFrame)
    ->ArgNames({"w", "h", "keystroke"})
    ->ArgsProduct({{450}, {800}, {0, 1}})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_FirstWinnableDeal(benchmark::State& state) {
  const int game = int(state.range(0));
  std::vector<double> seconds;
  std::vector<int> tried;
  for (auto _ : state) {
    seconds.clear();
    tried.clear();
    for (uint64_t run = 0; run < 20; ++run) {
      WinnableDealSearch search;
      const auto begin = Clock::now();
      search.start(game, nextSeedSource(1000 + run * 7919), AppGameScene::dealLimits);
      while (!search.done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
      tried.push_back(search.dealsTried());
    }
  }
  std::sort(seconds.begin(), seconds.end());
  std::sort(tried.begin(), tried.end());
  state.counters["median_ms"] = (seconds[9] + seconds[10]) / 2 * 1000;
  state.counters["max_ms"] = seconds.back() * 1000;
  state.counters["median_deals"] = (tried[9] + tried[10]) / 2.0;
}
BENCHMARK(BM_FirstWinnableDeal)
    ->Arg(291)  // Klondike
    ->Arg(243)  // Freecell
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_FramesWhileAWinnableDealIsSought(benchmark::State& state) {
  const int mode = int(state.range(0));  // 3: no search, the baseline
  const int cores = int(state.range(1));
  const bool paced =
      state.range(2) == 1;  // 60 a second, or back to back (a loop that never sleeps)
  HeadlessProgram p("chooser", 450, 800, 160);
  platform::Director& d = platform::Director::Get();
  AppGameData* g = AppGameData::Get();
  g->winnableOnly = mode < 3 ? 1 : 0;
  // This thread on `cores` processors; the search's thread, made later, inherits them.
  cpu_set_t before, pinned;
  sched_getaffinity(0, sizeof before, &before);
  CPU_ZERO(&pinned);
  for (int c = 0, n = 0; c < CPU_SETSIZE && n < cores; ++c)
    if (CPU_ISSET(c, &before)) CPU_SET(c, &pinned), ++n;
  sched_setaffinity(0, sizeof pinned, &pinned);
  if (mode < 3) setSearchPriority(SearchPriority(mode));
  // A search that never wins (one state a deal) keeps its thread busy for its
  // whole budget of 2 s: the frames' worst case.
  const WinnableDealSearch::Limits limits = AppGameScene::dealLimits;
  AppGameScene::dealLimits = {1, 1.0, 2.0};
  std::vector<double> times;
  for (auto _ : state) {
    chooseGame(291, false);
    d.replaceScene(AppGameScene::scene());
    d.mainLoop(false);
    d.mainLoop(false);  // the new screen's first frame is not the search's
    auto next = Clock::now();
    for (int i = 0; i < 110; ++i) {
      next += std::chrono::microseconds(16667);
      const auto begin = Clock::now();
      d.tick();
      d.drawScene();
      times.push_back(std::chrono::duration<double>(Clock::now() - begin).count() * 1000);
      if (paced) std::this_thread::sleep_until(next);
    }
  }
  AppGameScene::dealLimits = limits;
  setSearchPriority(SearchPriority::Idle);
  sched_setaffinity(0, sizeof before, &before);
  std::sort(times.begin(), times.end());
  double total = 0;
  int over = 0;
  for (double t : times) total += t, over += t > 1.67;
  state.counters["frames"] = double(times.size());
  state.counters["longest_ms"] = times.back();
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["mean_ms"] = total / double(times.size());
  state.counters["over_1.67ms"] = over;
}
// mode (0 search at the idle class, 1 at nice 19, 2 as started, 3 no search)
// x cores (1, 2) x paced (1) or back to back (0)
BENCHMARK(BM_FramesWhileAWinnableDealIsSought)
    ->ArgNames({"mode", "cores", "paced"})
    ->ArgsProduct({{3, 0, 1, 2}, {1, 2}, {1, 0}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
