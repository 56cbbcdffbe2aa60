// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as the program starts it, headless, over the generated assets and
// a scratch data directory that outlives each start, so a test can close the
// game and start it again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/board.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "engine/table_text.h"
#include "platform/harness.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "screens/app_delegate.h"
#include "screens/company_scene.h"
#include "screens/game_scene.h"
#include "screens/main_menu_scene.h"
#include "store/game_data.h"

// The seconds that make the next counted deal use board seed `seed`.
inline uint64_t clockForSeed(uint32_t seed) {
  uint32_t inverse = 1386674153u;
  for (int i = 0; i < 5; ++i) inverse *= 2u - 1386674153u * inverse;
  return static_cast<uint32_t>((seed - 265620371u) * inverse);
}

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr int FEATURED = 47;
  static constexpr uint32_t WINNABLE_SEED = 16;  // the solver wins it in a few states

  std::string dataDir;
  std::unique_ptr<platform::Harness> h;
  std::unique_ptr<AppDelegate> app;
  int width = 450, height = 800;
  bool drawEveryFrame = false;  // each frame drawn, as a window draws them

  void SetUp() override {
    namespace fs = std::filesystem;
    static int counter = 0;
    dataDir = (fs::temp_directory_path() /
               ("tablorum-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                  .string() +
              "/";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
  void TearDown() override {
    close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Starts the program: the application object launches over a fresh store
  // read from the data directory, and the logo screen runs.
  void launch() {
    close();
    platform::HarnessOptions o;
    o.frameWidth = width;
    o.frameHeight = height;
    o.resourceRoot = TABLORUM_BINARY_DIR "/assets";
    o.drawEveryFrame = drawEveryFrame;
    h = std::make_unique<platform::Harness>(o);
    AppGameData::Release();
    AppGameData::setWritableDirectory(dataDir);
    AppDelegate::Options ao;
    ao.headless = true;
    app = std::make_unique<AppDelegate>(ao);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    BGameApp::Get()->GetLogic()->trace = nullptr;
    BGameApp::Get()->GetLogic()->clock = [] { return clockForSeed(WINNABLE_SEED); };
  }
  // Closes the program as the window's close does: the application object
  // goes, saving, then the engine.
  void close() {
    app.reset();
    h.reset();
    AppGameData::Release();
  }

  AppGameData& data() { return *AppGameData::Get(); }
  BGameLogic& logic() { return *BGameApp::Get()->GetLogic(); }
  Board& board() { return *logic().board; }
  void step(int frames = 1) { h->step(frames); }

  // The screen layer of type T in the running scene, or null.
  template <class T>
  T* screen() {
    platform::Scene* s = h->scene();
    if (!s) return nullptr;
    for (auto& c : s->getChildren())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Steps until the screen of type T runs and its entry has finished.
  template <class T>
  T* waitFor(int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      if (T* t = screen<T>(); t && !h->director().isInTransition()) return t;
      step();
    }
    return nullptr;
  }
  // A popup of type T attached to the running scene, or null.
  template <class T>
  T* popup() {
    platform::Scene* s = h->scene();
    if (!s) return nullptr;
    for (auto& c : s->getChildren())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  // A finger on the middle of a node, as the player sees it.
  void tapNode(platform::Node* n) {
    ASSERT_NE(n, nullptr);
    platform::Size s = n->getContentSize();
    h->tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
    step();
  }
  platform::Node* mainMenuButton(int tag) {
    auto* menu = screen<AppMainMenuScene>();
    return menu ? h->find(menu, {AppMainMenuScene::MENU_TAG, tag}) : nullptr;
  }
  platform::Node* mainMenuNewButton() {
    auto* m = screen<AppMainMenuScene>();
    if (!m) return nullptr;
    auto* menu = m->getChildByTag(AppMainMenuScene::MENU_TAG);
    return menu ? menu->getChildren()[0].get() : nullptr;
  }

  // From launch to the game screen of a new featured game.
  AppGameScene* startNewGame() {
    if (!app) launch();
    if (!waitFor<AppMainMenuScene>()) return nullptr;
    tapNode(mainMenuNewButton());
    return waitFor<AppGameScene>();
  }

  // Table coordinates to the engine's, where the game screen shows them.
  platform::Vec2 tableToEngine(float x, float y) { return AppGameScene::fromTable({x, y}); }
  // A drag of card `from` of `src` onto pile `dst`, frame by frame.
  bool dragCard(int src, int from, int dst) {
    float px, py, qx, qy, cx, cy;
    const Tcell& d = board().cell(dst);
    if (!cardTouchPoint(board(), src, from, px, py) ||
        !cardTouchPoint(board(), dst, d.len > 0 ? d.len - 1 : 0, qx, qy))
      return false;
    board().getColumnCoord(cx, cy, src, from);
    const float fx = qx - (cx - px) - tableLayout.cardW / 2;
    const float fy = qy - (cy - py) - tableLayout.cardH / 2;
    h->press(tableToEngine(px, py));
    step();
    for (int i = 1; i <= 4; ++i) {
      h->move(tableToEngine(px + (fx - px) * float(i) / 4, py + (fy - py) * float(i) / 4));
      step();
    }
    h->release(tableToEngine(fx, fy));
    step();
    return true;
  }
  bool tapCard(int pile, int index) {
    float x, y;
    if (!cardTouchPoint(board(), pile, index, x, y)) return false;
    h->tap(tableToEngine(x, y));
    step();
    return true;
  }
  void settle(int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && runtimeBusy(logic()); ++i) step();
  }

  static std::string text(platform::Node* n) { return platform::Harness::labelText(n); }
  std::string readFile(const std::string& name) {
    std::string out;
    platform::FileUtils::Get().readFile(dataDir + name, out);
    return out;
  }
};
