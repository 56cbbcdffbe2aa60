// SPDX-License-Identifier: GPL-3.0-or-later
// bench_wake_latency [SAMPLES]: how soon the window loop runs a frame after an
// event comes while nothing moves. A window (a display is needed: run it
// under Xvfb) shows a still scene through Application::run, the desktop
// loop; another thread pushes an event at random moments and times how long
// until the next frame has ticked. Prints the median, the 90th percentile
// and the longest, in milliseconds, beside the frame interval.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/director.h"
#include "platform/node.h"
#include "platform/render_view.h"
#include "platform/sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<uint64_t> ticks{0};

// Counts the frames that run; idle, so that the loop may sleep between them.
class Ticker : public platform::Node {
 public:
  void update(float) override { ++ticks; }
  bool isIdle() const override { return true; }
};

class StillApp : public platform::Application {
 public:
  bool applicationDidFinishLaunching() override {
    platform::Director& d = platform::Director::Get();
    platform::Ref<platform::RenderView> view =
        platform::RenderView::createWindow("wake latency", 450, 800);
    if (!view) return false;
    d.setRenderView(view.get());
    d.setAnimationInterval(1.0f / 60);
    platform::Ref<platform::Scene> scene = platform::Scene::create();
    platform::Ref<platform::DrawNode> fill = platform::DrawNode::create();
    fill->drawSolidRect({0, 0}, {320, 480}, {0.1f, 0.4f, 0.2f, 1});
    scene->addChild(fill);
    platform::Ref<Ticker> ticker(new Ticker);
    ticker->scheduleUpdate();
    scene->addChild(ticker);
    d.runWithScene(scene);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  StillApp app;
  std::vector<double> ms;
  std::thread poke([&] {
    std::mt19937 random(7);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window is up and still
    for (int i = 0; i < samples; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 250));
      const uint64_t before = ticks;
      const auto t0 = Clock::now();
      SDL_Event e{};
      e.type = SDL_USEREVENT;
      SDL_PushEvent(&e);
      while (ticks == before && Clock::now() - t0 < std::chrono::seconds(2))
        std::this_thread::yield();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const int status = app.run();
  poke.join();
  platform::shutdown();
  if (status != 0 || ms.empty()) {
    std::fprintf(stderr, "bench_wake_latency: no window (run it under a display)\n");
    return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "event to frame over %zu events: median %.2f ms, 90%% %.2f ms, longest %.2f ms "
      "(a frame is %.2f ms)\n",
      ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), 1000.0 / 60);
  return 0;
}
