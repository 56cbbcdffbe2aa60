// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum: the game, in a window or headless.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/game/options.h"
#include "app/game/script.h"
#include "app/game/window_settings.h"
#include "app/version.h"
#include "catalogue/language.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/render_view.h"
#include "screens/app_delegate.h"
#include "screens/game_choice.h"
#include "store/file_read.h"
#include "store/game_data.h"

#ifndef TABLORUM_VERSION
// Used when the build does not define a version.
#define TABLORUM_VERSION "0"
#endif

using namespace platform;

namespace {

// Written by the signal handler and polled once a frame.
std::atomic<bool> stopRequested{false};

// Just sets the flag, since very little is allowed inside a signal handler. The frame code later
// turns it into Director::end, so an interrupted game still reaches the saving at the end of play.
void onSignal(int) {
  stopRequested = true;
}

std::string programDir() {
  std::string dir;
  // SDL allocates this string, so it must be freed with SDL_free. If SDL cannot tell the path, the
  // result is empty and findAssets uses the current directory.
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

// SDL falls back on drivers that draw nowhere when no display answers; a
// window there would be invisible. They count only when asked for by name.
bool realDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null here when no video driver has been initialised.
  if (!driver) return false;
  const std::string d = driver;
  if (d != "offscreen" && d != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && d == asked;
}

// A script is a regular file of at most this many bytes (a million lines of
// `tap X Y` is far beyond any test's needs); a device, a pipe or a directory
// given by mistake is refused rather than read for ever or taken as empty.
constexpr size_t MAX_SCRIPT_BYTES = 16 << 20;

bool readScript(const std::string& path, std::string& out, std::string& error) {
  FileRead r = readRegularFile(path, MAX_SCRIPT_BYTES);
  if (r.status == FileRead::missing) r.reason = "does not exist";
  if (r.status == FileRead::ok && r.longer)
    r.reason = "is longer than " + std::to_string(MAX_SCRIPT_BYTES >> 20) + " MiB";
  if (!r.reason.empty()) {
    error = "the script " + path + " " + r.reason;
    return false;
  }
  out.assign(r.bytes.begin(), r.bytes.end());
  return true;
}

// One frame of a window run: input, the frame drawn and shown, then the wait
// for the next frame's time. False once the game has ended. With `sleep` on,
// while nothing moves it first sleeps until an event or the next timer (a
// script counts frames, so it runs them all).
class WindowClock {
 public:
  explicit WindowClock(AppDelegate& app)
      : app_(app), freq_(SDL_GetPerformanceFrequency()), next_(SDL_GetPerformanceCounter()) {}
  bool frame(bool sleep) {
    Director& d = Director::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) app_.handleEvent(e);
    if (stopRequested) d.end();
    if (d.isEnded()) return false;
    if (sleep && app_.waitForWork()) {
      next_ = SDL_GetPerformanceCounter();  // frames count again from the wake
      if (stopRequested) d.end();
      if (d.isEnded()) return false;
    }
    d.mainLoop(true);
    next_ += Uint64(double(d.getAnimationInterval()) * double(freq_));
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next_)
      SDL_Delay(Uint32((next_ - now) * 1000 / freq_));
    else if (now - next_ > freq_ / 4)
      next_ = now;  // far behind after a stall: do not race to catch up
    return !d.isEnded();
  }

 private:
  AppDelegate& app_;
  Uint64 freq_, next_;
};

std::string windowSettingsPath() {
  return AppGameData::writableDirectory() + "window.txt";
}

// A window opens as the player left it (place, size, full screen), or at a
// size that fits the screen; --size overrides the kept size.
void placeWindow(const game::Options& o, AppDelegate::Options& ao) {
  if (o.sizeGiven) return;
  int usableW = 0, usableH = 0;
  RenderView::usableScreenArea(usableW, usableH);
  // A few lines; anything longer is no file of ours.
  const FileRead r = readRegularFile(windowSettingsPath(), 4096);
  const game::WindowSettings kept =
      r.status == FileRead::ok && !r.longer
          ? game::parseWindowSettings(std::string(r.bytes.begin(), r.bytes.end()))
          : game::WindowSettings{};
  if (kept.width > 0) {
    ao.width = kept.width;
    ao.height = kept.height;
    game::fitWindowSize(usableW, usableH, ao.width, ao.height);
    ao.placed = kept.placed;
    ao.x = kept.x;
    ao.y = kept.y;
  } else {
    game::defaultWindowSize(usableW, usableH, ao.width, ao.height);
  }
  ao.fullscreen = kept.fullscreen;
}

// The window as the player leaves it, for the next start.
void keepWindow() {
  RenderView* view = Director::Get().getRenderView();
  game::WindowSettings s;
  if (!view || !view->windowedPlace(s.x, s.y, s.width, s.height)) return;
  s.placed = true;
  s.fullscreen = view->isFullscreen();
  const std::string path = windowSettingsPath();
  const std::string temp = path + ".new";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out << game::formatWindowSettings(s);
  out.close();
  // Replaced whole, so that a crash mid-write leaves the old settings.
  if (!out || std::rename(temp.c_str(), path.c_str()) != 0) std::remove(temp.c_str());
}

// The window's own icon, which a window manager's task bar shows: the
// desktop icon from the assets.
void setWindowIcon(const std::string& assets) {
  RenderView* view = Director::Get().getRenderView();
  if (!view || view->isHeadless() || !view->sdlWindow()) return;
  if (SDL_Surface* icon = IMG_Load((assets + "/tablorum.png").c_str())) {
    SDL_SetWindowIcon(view->sdlWindow(), icon);
    SDL_FreeSurface(icon);
  }
}

int play(const game::Options& o, const std::vector<game::ScriptCommand>& script, int startGame,
         const std::string& assets) {
  AppDelegate::Options ao;
  ao.headless = o.headless;
  ao.width = o.width;
  ao.height = o.height;
  ao.startGame = startGame;
  if (!o.headless) placeWindow(o, ao);
  auto app = std::make_unique<AppDelegate>(ao);
  if (!app->applicationDidFinishLaunching()) {
    std::fprintf(stderr, "tablorum: cannot open the game window: %s\n%s", SDL_GetError(),
                 o.headless ? "" : "Run it with --headless to play without a window.\n");
    return 1;
  }
  setWindowIcon(assets);
  Director& d = Director::Get();
  WindowClock clock(*app);
  game::ScriptHost host;
  host.frame = [&] {
    if (o.headless) {
      if (stopRequested) d.end();
      if (d.isEnded()) return false;
      d.mainLoop(false);
      return !d.isEnded();
    }
    return clock.frame(false);
  };
  host.screenshot = [&](const std::string& file, std::string& error) {
    d.drawScene();
    if (d.getRenderView()->saveFrame(file)) return true;
    error = "cannot write the screenshot " + file;
    return false;
  };
  host.resize = [&](int w, int h, std::string& error) {
    if (!d.getRenderView()->resize(w, h)) {
      error = "cannot make a frame of " + std::to_string(w) + " x " + std::to_string(h);
      return false;
    }
    d.requestRedraw();
    return host.frame();
  };

  int status = 0;
  bool quit = false;
  std::string error;
  if (!script.empty()) {
    status = game::runScript(script, host, error, quit);
    if (status != 0) std::fprintf(stderr, "tablorum: %s\n", error.c_str());
  }
  if (status == 0 && !quit) {
    if (o.frames >= 0) {
      for (int i = 0; i < o.frames && host.frame(); ++i) {
      }
    } else if (!o.headless) {
      while (clock.frame(true)) {
      }
    }
  }
  if (!o.headless) keepWindow();
  app.reset();  // saves the game in progress and both files
  shutdown();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  game::Options o;
  std::string error;
  if (!game::parseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "tablorum: %s\nTry 'tablorum --help'.\n", error.c_str());
    return 2;
  }
  if (o.help) {
    std::fputs(game::usage(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("tablorum %s\n%s", TABLORUM_VERSION, TABLORUM_LICENCE_LINES);
    return 0;
  }
  int startGame = -1;
  if (!o.game.empty()) {
    startGame = gameFromArgument(o.game, error);
    if (startGame < 0) {
      std::fprintf(stderr, "tablorum: --game: %s\n", error.c_str());
      return 2;
    }
  }
  std::vector<game::ScriptCommand> script;
  if (!o.script.empty()) {
    std::string text;
    if (!readScript(o.script, text, error)) {
      std::fprintf(stderr, "tablorum: %s\n", error.c_str());
      return 2;
    }
    if (!game::parseScript(text, script, error)) {
      std::fprintf(stderr, "tablorum: %s: %s\n", o.script.c_str(), error.c_str());
      return 2;
    }
  }
  useLanguage(findLocaleDir(programDir()));
  std::string assets = game::findAssets(o.assets, programDir());
  if (assets.empty()) {
    if (!o.assets.empty())
      std::fprintf(stderr, "tablorum: %s does not hold the game's pictures and fonts\n",
                   o.assets.c_str());
    else
      std::fprintf(stderr,
                   "tablorum: cannot find the game's pictures and fonts; build them (make build) "
                   "or give their directory with --assets DIR\n");
    return 1;
  }
  if (!o.dataDir.empty()) {
    AppGameData::setWritableDirectory(o.dataDir);
    FileUtils::Get().setWritablePath(o.dataDir);
  }

  // One game per data directory: a second copy would write its image over
  // the first one's statistics and saved game.
  if (!AppGameData::lockDirectory(error)) {
    const std::string text =
        error + ". Close that copy first, or start this one with another --data-dir.";
    std::fprintf(stderr, "tablorum: %s\n", text.c_str());
    if (!o.headless)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Tablorum", text.c_str(), nullptr);
    return 1;
  }

  // Headless, a signal asks the frame loop to stop. In a window SDL's own
  // handlers (installed when ours are absent) turn it into a quit event, which
  // also wakes a loop asleep while nothing moves. A closed terminal (SIGHUP)
  // ends the game as SIGTERM does, saving first.
  if (o.headless) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
  } else {
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
  }
  bool started = initSdl(o.headless);
  std::string why = started ? "" : SDL_GetError();
  if (started && !o.headless && !realDisplay()) {
    why = std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() + " video driver";
    SDL_Quit();
    started = false;
  }
  if (!started) {
    if (o.headless) {
      std::fprintf(stderr, "tablorum: cannot start SDL: %s\n", why.c_str());
    } else {
      std::fprintf(stderr,
                   "tablorum: no display is available (%s).\n"
                   "Run it with --headless (and --script FILE) to play without a window.\n",
                   why.c_str());
    }
    return 1;
  }
  FileUtils::Get().setResourceRoot(assets);
  if (!o.headless) {
    if (auto mixer = MixerAudioPlayer::open()) AudioPlayer::install(std::move(mixer));
  }
  return play(o, script, startGame, assets);
}
