// One frame of the game screen as the program runs it: the screen's phase
// step (game logic update, painting, effects, status), then the whole scene
// drawn into a headless frame, on the featured game with hints on, once the
// deal has landed. At the default 450 x 800 window and at 1080 x 1920.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/application.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/node.h"
#include "screens/app_delegate.h"
#include "screens/game_scene.h"
#include "screens/main_menu_scene.h"
#include "store/game_data.h"

namespace {

void BM_GameScreenFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tablorum-frame-" + std::to_string(getpid()));
  fs::remove_all(dir);
  AppGameData::setWritableDirectory(dir.string());
  platform::initSdl(true);
  platform::FileUtils::get().setResourceRoot(TABLORUM_ASSETS_DIR);
  AppDelegate::Options o;
  o.headless = true;
  o.width = int(state.range(0));
  o.height = int(state.range(1));
  auto app = std::make_unique<AppDelegate>(o);
  platform::Director& d = platform::Director::get();
  if (!app->applicationDidFinishLaunching()) state.SkipWithError("launch failed");
  for (int i = 0; i < 160; ++i) d.mainLoop(false);
  AppGameData::Get()->selGame = 47;
  AppGameData::Get()->dealt = 0;
  d.replaceScene(AppGameScene::scene());
  for (int i = 0; i < 400; ++i) d.mainLoop(false);  // the deal-in lands, the phases pass
  for (auto _ : state) {
    d.tick();
    d.drawScene();
  }
  app.reset();
  platform::shutdown();
  AppGameData::Release();
  fs::remove_all(dir);
}
BENCHMARK(BM_GameScreenFrame)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace
