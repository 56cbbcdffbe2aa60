// SPDX-License-Identifier: GPL-3.0-or-later
// Saving as the game is played: the cost of one save of both files (written
// to a temporary, flushed to disk, renamed, the directory flushed), what the
// frame itself pays to hand a save to the worker (the copy of both blocks),
// and a game-screen frame while the worker writes without pause, beside the
// same frame with nothing to save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "headless_program.h"
#include "platform/director.h"
#include "screens/game_scene.h"
#include "store/game_data.h"

namespace {

struct ScratchStore {
  std::filesystem::path dir;
  AppGameData* data;
  ScratchStore() {
    dir = std::filesystem::temp_directory_path() / ("tablorum-saving-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    AppGameData::Release();
    AppGameData::setWritableDirectory(dir.string());
    data = AppGameData::Get();
  }
  ~ScratchStore() {
    AppGameData::Release();
    AppGameData::setWritableDirectory("");
    std::filesystem::remove_all(dir);
  }
};

// Both files, as at exit or from the worker: the disk's own cost.
void BM_SaveBothFiles(benchmark::State& state) {
  ScratchStore s;
  for (auto _ : state) {
    ++s.data->wrongMoves;
    benchmark::DoNotOptimize(s.data->SaveData());
    benchmark::DoNotOptimize(s.data->RecordSave());
  }
}
BENCHMARK(BM_SaveBothFiles)->Unit(benchmark::kMillisecond);

// The frame's share: the blocks compared with the last copy and copied for
// the worker. The worker waits out its interval, so each request replaces
// the last and the disk is not in the figure.
void BM_HandASaveToTheWorker(benchmark::State& state) {
  ScratchStore s;
  AppGameData::setSaveInterval(std::chrono::hours(1));
  s.data->saveInBackground();
  for (auto _ : state) {
    ++s.data->wrongMoves;
    benchmark::DoNotOptimize(s.data->saveInBackground());
  }
  AppGameData::setSaveInterval(AppGameData::SAVE_INTERVAL);
}
BENCHMARK(BM_HandASaveToTheWorker)->Unit(benchmark::kMicrosecond);

// A settled frame with nothing changed: the comparison alone.
void BM_SettledFrameCheck(benchmark::State& state) {
  ScratchStore s;
  s.data->saveInBackground();
  for (auto _ : state) benchmark::DoNotOptimize(s.data->saveInBackground());
}
BENCHMARK(BM_SettledFrameCheck)->Unit(benchmark::kMicrosecond);

// One game-screen frame (update and draw, 450 x 800); with `saving`, every
// frame changes the store, so the screen asks for a save each frame and the
// worker (no interval) writes all the time.
void BM_GameScreenFrameWhileSaving(benchmark::State& state) {
  const bool saving = state.range(0) != 0;
  HeadlessProgram p("saving-frame", 450, 800, 160);
  if (!p.launched) state.SkipWithError("launch failed");
  platform::Director& d = platform::Director::Get();
  AppGameData* g = AppGameData::Get();
  g->selGame = 47;
  g->dealt = 0;
  d.replaceScene(AppGameScene::scene());
  for (int i = 0; i < 400; ++i) d.mainLoop(false);
  AppGameData::setSaveInterval(std::chrono::milliseconds(0));
  const uint64_t before = g->backgroundSavesDone();
  for (auto _ : state) {
    if (saving) ++g->wrongMoves;
    d.tick();
    d.drawScene();
  }
  g->finishBackgroundSaves();
  state.counters["saves"] = double(g->backgroundSavesDone() - before);
  AppGameData::setSaveInterval(AppGameData::SAVE_INTERVAL);
}
BENCHMARK(BM_GameScreenFrameWhileSaving)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
