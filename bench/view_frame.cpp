// SPDX-License-Identifier: GPL-3.0-or-later
// One full frame of the fullest table, Spider's 104 cards, with hints on and
// a deal-in running: the logic's update, the painting, the effects, the
// status, and the pixels drawn by SDL's software renderer. At 450 x 800, at
// 1080 x 1920 and at a 1920 x 1080 desktop window (the table arranged for
// its shape), with the cards made at the window's
// pixel size (pixel 1) or scaled from the atlas on every draw (pixel 0), with
// the game screen's background below (felt 1) or without it (felt 0).
//
// allocs/frame counts every operator new of the measured frames; the deal-in
// is started again, untimed and uncounted, whenever its flights have landed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/board.h"
#include "platform/director.h"
#include "runtime/game_logic.h"
#include "view/game_layer.h"
#include "view/paint.h"
#include "view/table_scene.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation is counted; the matching deletes free what malloc gave.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr int SPIDER = 471;

void BM_SpiderFrame(benchmark::State& state) {
  TableSceneOptions o;
  o.width = int(state.range(0));
  o.height = int(state.range(1));
  o.pixelExact = state.range(2) != 0;
  o.background = state.range(3) != 0;
  o.assetsDir = TABLORUM_BINARY_DIR "/assets";
  TableScene scene(o);
  if (!scene.ok() || !scene.deal(SPIDER, 7)) {
    state.SkipWithError("no table");
    return;
  }
  BGameLayer& layer = scene.layer();
  platform::Director& director = platform::Director::get();
  // Every slot gets its sprite and every picture is made: one whole deal-in.
  scene.settle(2000);
  layer.resetEffectPools();
  InitCard(scene.board(), layer);
  long counted = 0, frames = 0;
  for (auto _ : state) {
    if (layer.effects.empty()) {
      state.PauseTiming();
      InitCard(scene.board(), layer);
      state.ResumeTiming();
    }
    const long before = allocations.load(std::memory_order_relaxed);
    scene.frame();  // logic, layer update and draw, the engine's actions
    director.drawScene();
    counted += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = frames ? double(counted) / double(frames) : 0;
  state.counters["draw_calls"] = director.lastDrawCalls();
}
BENCHMARK(BM_SpiderFrame)
    ->Args({450, 800, 1, 1})
    ->Args({450, 800, 0, 1})
    ->Args({450, 800, 1, 0})
    ->Args({450, 800, 0, 0})
    ->Args({1080, 1920, 1, 1})
    ->Args({1080, 1920, 0, 1})
    ->Args({1080, 1920, 1, 0})
    ->Args({1080, 1920, 0, 0})
    ->Args({1920, 1080, 1, 1})
    ->Args({1920, 1080, 1, 0})
    ->ArgNames({"w", "h", "pixel", "felt"})
    ->Unit(benchmark::kMillisecond);

// The dealt table at rest with its highlights, every card drawn each frame
// (the director's skipping of unchanged frames bypassed).
void BM_SpiderStillFrame(benchmark::State& state) {
  TableSceneOptions o;
  o.width = int(state.range(0));
  o.height = int(state.range(1));
  o.pixelExact = state.range(2) != 0;
  o.assetsDir = TABLORUM_BINARY_DIR "/assets";
  TableScene scene(o);
  if (!scene.ok() || !scene.deal(SPIDER, 7)) {
    state.SkipWithError("no table");
    return;
  }
  scene.settle(2000);
  platform::Director& director = platform::Director::get();
  long counted = 0, frames = 0;
  for (auto _ : state) {
    const long before = allocations.load(std::memory_order_relaxed);
    scene.frame();
    director.drawScene();
    counted += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = frames ? double(counted) / double(frames) : 0;
  state.counters["draw_calls"] = director.lastDrawCalls();
}
BENCHMARK(BM_SpiderStillFrame)
    ->Args({450, 800, 1})
    ->Args({450, 800, 0})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Args({1920, 1080, 1})
    ->ArgNames({"w", "h", "pixel"})
    ->Unit(benchmark::kMillisecond);

// The same frame without the pixels: what the game's own code costs.
void BM_SpiderFrameWithoutDrawing(benchmark::State& state) {
  TableSceneOptions o;
  o.assetsDir = TABLORUM_BINARY_DIR "/assets";
  TableScene scene(o);
  if (!scene.ok() || !scene.deal(SPIDER, 7)) {
    state.SkipWithError("no table");
    return;
  }
  BGameLogic& logic = scene.logic();
  BGameLayer& layer = scene.layer();
  scene.settle(2000);
  long counted = 0, frames = 0;
  for (auto _ : state) {
    if (layer.effects.empty()) {
      state.PauseTiming();
      InitCard(scene.board(), layer);
      state.ResumeTiming();
    }
    const long before = allocations.load(std::memory_order_relaxed);
    logic.Update();
    layer.Update();
    layer.Draw();
    counted += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = frames ? double(counted) / double(frames) : 0;
}
BENCHMARK(BM_SpiderFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
