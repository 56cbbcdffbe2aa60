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
#include "platform/file_utils.h"
#include "screens/app_delegate.h"
#include "store/game_data.h"

namespace {

void BM_LaunchToMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<HeadlessProgram> p;
    p.emplace("launch", 450, 800, 0);
    if (!p->launched) state.SkipWithError("launch failed");
    platform::Director& d = platform::Director::get();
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

}  // namespace
