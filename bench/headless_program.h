// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program started headless over a scratch data directory, as the screen
// benchmarks run it: SDL without a window, the generated assets, a fresh
// store, and the application object launched. Gone with the object.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "screens/app_delegate.h"
#include "store/game_data.h"

struct HeadlessProgram {
  std::filesystem::path dir;
  std::unique_ptr<AppDelegate> app;
  bool launched = false;

  // `tag` names the scratch directory; `frames` are run after the launch
  // (160 bring the main menu in).
  HeadlessProgram(const std::string& tag, int w, int h, int frames) {
    dir = std::filesystem::temp_directory_path() /
          ("tablorum-" + tag + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    AppGameData::setWritableDirectory(dir.string());
    platform::initSdl(true);
    platform::FileUtils::Get().setResourceRoot(TABLORUM_ASSETS_DIR);
    AppDelegate::Options o;
    o.headless = true;
    o.width = w;
    o.height = h;
    app = std::make_unique<AppDelegate>(o);
    launched = app->applicationDidFinishLaunching();
    for (int i = 0; i < frames; ++i) platform::Director::Get().mainLoop(false);
  }
  ~HeadlessProgram() {
    app.reset();
    platform::shutdown();
    AppGameData::Release();
    std::filesystem::remove_all(dir);
  }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;
};
