// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the game screen as the program runs it: the screen's phase
// step (game logic update, painting, effects, status), then the whole scene
// drawn into a headless frame, on the featured game with hints on, once the
// deal has landed. At the default 450 x 800 window and at 1080 x 1920.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "headless_program.h"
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
  HeadlessProgram p("frame", int(state.range(0)), int(state.range(1)), 160);
  if (!p.launched) state.SkipWithError("launch failed");
  platform::Director& d = platform::Director::Get();
  AppGameData::Get()->selGame = 47;
  AppGameData::Get()->dealt = 0;
  d.replaceScene(AppGameScene::scene());
  for (int i = 0; i < 400; ++i) d.mainLoop(false);  // the deal-in lands, the phases pass
  for (auto _ : state) {
    d.tick();
    d.drawScene();
  }
}
BENCHMARK(BM_GameScreenFrame)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace
