// SPDX-License-Identifier: GPL-3.0-or-later
// From launch to the first drawn frame of the main menu, headless, as the
// program starts: SDL, the application object and its store, the logo
// screen with the atlas, its two seconds and the 0.6 s fade (frames run as
// fast as they can), and the first frame drawn once the menu has fully come
// in. The process start and writing a PNG are not part of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "headless_program.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/file_utils.h"
#include "screens/app_delegate.h"
#include "screens/main_menu_scene.h"
#include "store/game_data.h"

namespace {

void BM_LaunchToMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<HeadlessProgram> p;
    p.emplace("launch", 450, 800, 0);
    if (!p->launched) state.SkipWithError("launch failed");
    platform::Director& d = platform::Director::Get();
    for (int i = 0; i < 157; ++i) d.mainLoop(false);
    d.drawScene();
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The frames from launch until the main menu takes input (running, its fade
// over), and what they come to at 60 frames a second: as designed when
// nothing is pressed, and with a key pressed and released on the first frame
// of the logo.
void BM_FramesToAUsableMenu(benchmark::State& state) {
  const bool skip = state.range(0) == 1;
  int frames = 0;
  for (auto _ : state) {
    std::optional<HeadlessProgram> p;
    p.emplace("usable", 450, 800, 0);
    if (!p->launched) state.SkipWithError("launch failed");
    platform::Director& d = platform::Director::Get();
    d.mainLoop(false);
    if (skip) {
      platform::EventDispatcher::Get().keyPressed(platform::keys::kSpace);
      platform::EventDispatcher::Get().keyReleased(platform::keys::kSpace);
    }
    for (frames = 1; frames < 1000; ++frames) {
      platform::Scene* s = d.getRunningScene();
      bool menu = false;
      for (auto& c : s->getChildren()) menu |= dynamic_cast<AppMainMenuScene*>(c.get()) != nullptr;
      if (menu && !d.isInTransition()) break;
      d.mainLoop(false);
    }
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["seconds_at_60"] = frames / 60.0;
}
BENCHMARK(BM_FramesToAUsableMenu)
    ->ArgName("skip")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
