// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one headless screenshot of the game screen (450 x 800, the featured
// game dealt) as a PNG: SDL_image's writer (its default compression) against
// ours (the fastest deflate over left-neighbour rows), with the file sizes.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "headless_program.h"
#include "platform/director.h"
#include "platform/png_writer.h"
#include "screens/game_scene.h"
#include "store/game_data.h"

namespace {

void BM_ScreenshotPng(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  HeadlessProgram p("shot", 450, 800, 160);
  if (!p.launched) state.SkipWithError("launch failed");
  platform::Director& d = platform::Director::Get();
  AppGameData::Get()->selGame = 47;
  AppGameData::Get()->dealt = 0;
  d.replaceScene(AppGameScene::scene());
  for (int i = 0; i < 400; ++i) d.mainLoop(false);
  d.drawScene();
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderReadPixels(d.getRenderView()->sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                       frame->pixels, frame->pitch);
  const std::string path = (p.dir / "shot.png").string();
  for (auto _ : state) {
    const bool ok =
        ours ? platform::writePng(frame, path, false) : IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) state.SkipWithError("not written");
  }
  state.counters["kib"] = double(std::filesystem::file_size(path)) / 1024;
  SDL_FreeSurface(frame);
}
BENCHMARK(BM_ScreenshotPng)->ArgName("ours")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
