// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend, run on SDL's dummy video and audio drivers: a window
// view, the frame loop of Application::run and the SDL2_mixer player.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

// Selects SDL's dummy drivers for one test and shuts the platform down at its end. The hints must
// be set before the video or audio subsystem starts, and the override priority makes them win over
// environment variables. Tests declare it first, so it is destroyed last, after the objects that
// use SDL.
struct DummyDrivers {
  DummyDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  ~DummyDrivers() { shutdown(); }
};

TEST(Window, RunLaunchesDrawsFramesAndStopsWhenTheDirectorEnds) {
  DummyDrivers drivers;
  struct App : Application {
    int frames = 0;
    bool applicationDidFinishLaunching() override {
      Ref<RenderView> view = RenderView::createWindow("Tablorum", 160, 240);
      if (!view) return false;
      // 320 x 480 fits 160 x 240 at exactly one half, with the same proportions, so there are no
      // bars at the sides.
      view->setDesignResolutionSize(320, 480, ResolutionPolicy::ShowAll);
      Director::Get().setRenderView(view);
      auto scene = Scene::create();
      auto fill = DrawNode::create();
      fill->drawSolidRect({0, 0}, {320, 480}, {0, 0, 1, 1});
      scene->addChild(fill);
      scene->schedule(
          [this](float) {
            // Ending on the third call must stop the loop at once: the test expects exactly 3, so
            // one further frame would fail it.
            if (++frames == 3) Director::Get().end();
          },
          "count");
      Director::Get().runWithScene(scene);
      return true;
    }
  } app;
  EXPECT_EQ(Application::getInstance(), &app);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.frames, 3);
  // The director still holds the view after run() has returned, so its size and scale can be
  // examined.
  RenderView* view = Director::Get().getRenderView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isHeadless());
  EXPECT_EQ(view->getFrameSize(), Size(160, 240));
  EXPECT_EQ(view->getScaleX(), 0.5f);
}

TEST(Window, RunSleepsWhileNothingMovesYetKeepsItsTimersAndWakesWhenWoken) {
  DummyDrivers drivers;
  using Clock = std::chrono::steady_clock;
  // Has an update scheduled yet calls itself idle, so it counts the frames that run without
  // keeping the loop awake. The flag is atomic because another thread sets it.
  struct Ticker : Node {
    std::atomic<int> frames{0};
    std::atomic<bool> woken{false};
    void update(float) override {
      ++frames;
      if (woken) Director::Get().end();
    }
    bool isIdle() const override { return true; }
  };
  struct App : Application {
    // Held by the application, so the waking thread can reach it and its count can be read after
    // the run.
    Ref<Ticker> ticker{new Ticker};
    Clock::time_point start = Clock::now(), fired;
    bool applicationDidFinishLaunching() override {
      Ref<RenderView> view = RenderView::createWindow("Tablorum", 160, 240);
      if (!view) return false;
      Director::Get().setRenderView(view);
      auto scene = Scene::create();
      ticker->scheduleUpdate();
      scene->addChild(ticker);
      scene->scheduleOnce([this](float) { fired = Clock::now(); }, "timer", 0.5f);
      Director::Get().runWithScene(scene);
      // The clock is started again once launching is done, so the time spent opening the window
      // does not count.
      start = Clock::now();
      return true;
    }
  } app;
  std::atomic<bool> done{false};
  // The wake comes at 900 ms, well after the half-second timer, which leaves a stretch with
  // nothing to do in which the loop should sleep.
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    // The flag has to be set before the wake. The other way round, the woken frame could find it
    // still false and the loop would go back to sleep.
    app.ticker->woken = true;
    wakeFrameLoop();
    // Should the wake be lost, the window's close ends the run all the same.
    for (int i = 0; i < 100 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The fallback waits up to 100 x 50 ms, five seconds, before it closes the window. A run ended
    // this way therefore exceeds the four-second limit checked below and is reported as a lost
    // wake.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (!done) SDL_PushEvent(&quit);
  });
  EXPECT_EQ(app.run(), 0);
  const auto ran = Clock::now() - app.start;
  // Set before joining, so the thread leaves its waiting loop early and posts no quit event that a
  // later test might receive.
  done = true;
  waker.join();
  EXPECT_LT(ran, std::chrono::seconds(4)) << "the wake was lost";
  // Asleep but for the timer's frames: 30 frames to it, then none until woken.
  EXPECT_LT(app.ticker->frames, 45);
  // The frames slept through counted for the timer, which fired no sooner than its time.
  EXPECT_GE(app.fired - app.start, std::chrono::milliseconds(450));
  EXPECT_GE(ran, std::chrono::milliseconds(900));
}

TEST(Window, RunFailsWhenLaunchingLeavesNoView) {
  DummyDrivers drivers;
  struct App : Application {
    bool applicationDidFinishLaunching() override { return true; }
  } app;
  // Launching reports success but gives the director no view, and run() answers 1 where a normal
  // run answers 0.
  EXPECT_EQ(app.run(), 1);
}

// F11 and Alt+Enter belong to the window: each turns full screen on or off,
// and neither reaches the game as a key; Enter alone does. The title and the
// place the window had before full screen are kept.
TEST(Window, F11AndAltEnterToggleFullScreenAndAreNotTheGamesKeys) {
  DummyDrivers drivers;
  // This test calls handleEvent() itself and never enters run(), so it has to start the video
  // subsystem on its own.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  struct App : Application {
    bool applicationDidFinishLaunching() override { return true; }
  } app;
  Ref<RenderView> view = RenderView::createWindow("Tablorum", 640, 360, 30, 40);
  ASSERT_NE(view, nullptr);
  Director::Get().setRenderView(view);
  std::vector<int> keys;
  Ref<EventListenerKeyboard> listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](int code) { keys.push_back(code); };
  EventDispatcher::Get().addEventListenerWithFixedPriority(listener, 1);
  // Sends a key down and up straight to the application, not through SDL's queue, so the effect
  // can be checked as soon as it returns.
  auto press = [&](SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    app.handleEvent(e);
    e.type = SDL_KEYUP;
    app.handleEvent(e);
  };
  press(SDLK_F11, KMOD_NONE);
  EXPECT_TRUE(view->isFullscreen());
  int x, y, w, h;
  // While full screen is on, the view still tells the size to return to: the 640 x 360 it was
  // created with.
  ASSERT_TRUE(view->windowedPlace(x, y, w, h));
  EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({640, 360}));
  press(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(view->isFullscreen());
  press(SDLK_KP_ENTER, KMOD_RALT);
  EXPECT_TRUE(view->isFullscreen());
  // Checked after three toggles and before Enter alone is pressed, so the single key found below
  // can only be that one.
  EXPECT_TRUE(keys.empty());
  press(SDLK_RETURN, KMOD_NONE);
  EXPECT_EQ(keys, std::vector<int>{keys::kEnter});
  view->setTitle("Klondike \u2014 deal 7 \u2014 Tablorum");
  EXPECT_STREQ(SDL_GetWindowTitle(view->sdlWindow()), "Klondike \u2014 deal 7 \u2014 Tablorum");
  // The listener writes into a vector local to this test, so it must be gone from the shared
  // dispatcher before the test returns.
  EventDispatcher::Get().removeEventListener(listener);
  Director::Get().purge();
}

TEST(Mixer, PlaysStopsAndForgetsMissingFiles) {
  DummyDrivers drivers;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  auto mixer = MixerAudioPlayer::open();
  if (!mixer) GTEST_SKIP() << "SDL2_mixer could not open the dummy audio device";
  // A tenth of a second of silence as a 16-bit mono WAV, written here.
  std::string path = std::filesystem::temp_directory_path() / "tablorum-mixer-test.wav";
  {
    // 44 bytes of header, then 2205 samples of two bytes: a tenth of 22050 a second. Zero bytes
    // are silence in signed 16-bit sound, and they also fill the high bytes of the small header
    // fields.
    std::vector<Uint8> wav(44 + 2205 * 2, 0);
    // WAV numbers are stored lowest byte first, and shifting gives that order on any machine:
    // 22050, or 0x5622, becomes 22 56 00 00.
    auto put32 = [&](size_t at, Uint32 v) {
      for (int i = 0; i < 4; ++i) wav[at + i] = Uint8(v >> (8 * i));
    };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4454 - 8 = 4446.
    put32(4, Uint32(wav.size() - 8));
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    wav[20] = 1;  // PCM
    wav[22] = 1;  // mono
    put32(24, 22050);
    // Bytes per second, then bytes per sample frame and bits per sample. They must agree: 22050 x
    // 2 = 44100 for one 16-bit channel.
    put32(28, 22050 * 2);
    wav[32] = 2;
    wav[34] = 16;
    std::memcpy(&wav[36], "data", 4);
    put32(40, 2205 * 2);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(wav.data(), 1, wav.size(), f);
    std::fclose(f);
  }
  mixer->preloadEffect(path);
  unsigned id = mixer->playEffect(path, false, 1, 0.5f, 0.8f);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, 0xFFFFFFFFu);
  // A sound that cannot be loaded gives 0, which is why a playing sound must never have that
  // number.
  EXPECT_EQ(mixer->playEffect("no_such_sound.ogg", false, 1, 0, 1), 0u);
  mixer->setEffectsVolume(0);
  EXPECT_EQ(mixer->getEffectsVolume(), 0);
  mixer->pauseAllEffects();
  mixer->resumeAllEffects();
  mixer->stopEffect(id);
  mixer->stopAllEffects();
  // The sound is stopped before its data is unloaded, so nothing is still playing from it.
  mixer->unloadEffect(path);
  // The player is closed before the file it loaded is deleted, and before the drivers shut down at
  // the end of the test.
  mixer.reset();
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
