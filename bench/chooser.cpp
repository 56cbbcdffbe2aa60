// SPDX-License-Identifier: GPL-3.0-or-later
// The game chooser and the winnable deals:
// - one frame of the chooser scrolling with every game listed (the list
//   moves by a row, then the scene is drawn into a headless frame);
// - the time to the first winnable deal of Klondike and Freecell, the median
//   of 20 runs from different seeds, as the game screen searches for it;
// - the game screen's frames while that search runs on its thread (the
//   longest one is reported: the frame loop never waits for the search).
#include <benchmark/benchmark.h>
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
  platform::Scene* s = platform::Director::get().getRunningScene();
  for (auto& c : s->getChildren())
    if (auto* t = dynamic_cast<AppGameChooserScene*>(c.get())) return t;
  return nullptr;
}

void BM_ChooserScrollFrame(benchmark::State& state) {
  HeadlessProgram p("chooser", 450, 800, 160);
  platform::Director& d = platform::Director::get();
  d.replaceScene(AppGameChooserScene::scene());
  for (int i = 0; i < 30; ++i) d.mainLoop(false);
  AppGameChooserScene* c = chooser();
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
  HeadlessProgram p("chooser", 450, 800, 160);
  platform::Director& d = platform::Director::get();
  AppGameData* g = AppGameData::Get();
  g->winnableOnly = 1;
  double longest = 0, total = 0;
  int frames = 0, searches = 0;
  for (auto _ : state) {
    chooseGame(291, false);
    d.replaceScene(AppGameScene::scene());
    d.mainLoop(false);
    platform::Scene* s = d.getRunningScene();
    AppGameScene* screen = nullptr;
    for (auto& c : s->getChildren())
      if (auto* t = dynamic_cast<AppGameScene*>(c.get())) screen = t;
    if (screen && screen->searchingDeal()) ++searches;
    for (int i = 0; i < 600 && screen && screen->searchingDeal(); ++i) {
      const auto begin = Clock::now();
      d.tick();
      d.drawScene();
      const double t = std::chrono::duration<double>(Clock::now() - begin).count();
      longest = std::max(longest, t);
      total += t;
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["searches"] = searches;
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["mean_frame_ms"] = frames ? total / frames * 1000 : 0;
}
BENCHMARK(BM_FramesWhileAWinnableDealIsSought)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
