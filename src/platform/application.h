// SPDX-License-Identifier: GPL-3.0-or-later
// The application base class, the desktop window loop and the process-wide
// set-up and tear-down of the engine.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

union SDL_Event;

namespace platform {

// Prepares SDL. Headless: SDL's dummy video and audio drivers, so that no
// display and no audio device are needed.
bool initSdl(bool headless);
// Leaves the running scene and releases every scene, cache, listener, the
// audio player, the host and the view, then shuts SDL down.
void shutdown();

// Opens a web address in the desktop's browser; headless, only records it.
bool openURL(const std::string& url);
const std::vector<std::string>& openedURLs();
void clearOpenedURLs();

// From any thread: wakes a window loop asleep while nothing moves, so that
// it runs a frame now (work finished on a worker that the next frame shows).
void wakeFrameLoop();

// SDL key codes to the engine's: Escape, Backspace and the Android back key
// give the back key (6); other keys 1000 + their SDL key code.
int keyCodeFromSdl(int sdlKeycode);
// SDL's modifier state to the engine's keys::kShift | kCtrl | kAlt.
int modifiersFromSdl(int sdlMod);

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  // Colour and depth bits of the render surface; SDL's renderer chooses
  // its own, so this is a hook only.
  virtual void initRenderAttributes() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  // The desktop loop: opens the audio device (silent when there is none),
  // launches, then runs frames at the frame interval until the director ends
  // or the window is closed. Returns 0, or 1 when launching fails or leaves
  // no render view.
  int run();
  // Sleeps while the director has nothing to do: until an event comes (it
  // and those behind it are handled before this returns) or the next timer
  // is due; the frames slept through are skipped. Returns at once, false,
  // when the next frame has work; true after a sleep.
  bool waitForWork();
  // Turns one SDL event into touches, keys and window changes (mouse = the
  // single touch).
  void handleEvent(const SDL_Event& event);

 private:
  bool mouseDown_ = false;
  Vec2 pointer_;  // the mouse's last place, where the wheel turns
};

}  // namespace platform
