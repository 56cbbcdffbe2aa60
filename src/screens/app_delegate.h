// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up (the render view, the design resolution,
// the frame interval, the logo screen), background and foreground, and the
// save at the end.
#pragma once

#include <string>

#include "platform/application.h"
#include "platform/render_view.h"

// The design space is 320 units wide; its height follows the screen's shape.
struct DesignResolution {
  float width = 320;
  float height = 480;  // also the store's designHeight
  platform::ResolutionPolicy policy = platform::ResolutionPolicy::ShowAll;
};
// A screen taller than 2:3 shows the whole 320 x (h * 320 / w) design area
// scaled uniformly; any other is laid out in 320 x 480 stretched over it.
DesignResolution designResolutionFor(float frameWidth, float frameHeight);

class AppDelegate : public platform::Application {
 public:
  struct Options {
    bool headless = false;
    int width = 450, height = 800;  // the window or the off-screen frame, in pixels
    // Where the window opens (`placed`: at x, y; else centred), and whether
    // full screen.
    bool placed = false;
    int x = 0, y = 0;
    bool fullscreen = false;
    // Letter-box instead of stretching: a desktop window is no phone screen,
    // so the 320 x 480 layout of a wide window is shown whole, not distorted.
    bool letterbox = true;
    // A catalogue index: after the logo the game starts straight into it
    // (its saved game when it is the one in progress); -1: the main menu.
    int startGame = -1;
  };

  AppDelegate();
  explicit AppDelegate(const Options& options);
  // Saves the game in progress and both files, releases the game's singletons
  // and shuts the audio player down.
  ~AppDelegate() override;

  static AppDelegate* Get() { return instance_; }

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The save that also runs at the end: the move count of the game in
  // progress (when this run has built a table), then both files.
  void saveAll();

 private:
  Options options_;
  static AppDelegate* instance_;
};
