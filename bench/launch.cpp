// From launch to the first drawn frame of the main menu, headless, as the
// program starts: SDL, the application object and its store, the logo
// screen with the atlas, its two seconds and the 0.6 s fade (frames run as
// fast as they can), and the first frame drawn once the menu has fully come
// in. The process start and writing a PNG are not part of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/application.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "screens/app_delegate.h"
#include "store/game_data.h"

namespace {

void BM_LaunchToMenuFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tablorum-launch-" + std::to_string(getpid()));
  for (auto _ : state) {
    fs::remove_all(dir);
    AppGameData::setWritableDirectory(dir.string());
    platform::initSdl(true);
    platform::FileUtils::get().setResourceRoot(TABLORUM_ASSETS_DIR);
    AppDelegate::Options o;
    o.headless = true;
    auto app = std::make_unique<AppDelegate>(o);
    if (!app->applicationDidFinishLaunching()) state.SkipWithError("launch failed");
    platform::Director& d = platform::Director::get();
    for (int i = 0; i < 157; ++i) d.mainLoop(false);
    d.drawScene();
    state.PauseTiming();
    app.reset();
    platform::shutdown();
    AppGameData::Release();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_LaunchToMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace
