// SPDX-License-Identifier: GPL-3.0-or-later
// bench_win_position DATA_DIR SCRIPT: writes into DATA_DIR a saved game of the
// featured game one move before it is won, and into SCRIPT the script that
// continues it in the game (tablorum --data-dir DATA_DIR --game Thistlemoorby
// --script SCRIPT) and makes that last move, so that the win popup comes up.
// The idle probe measures the popup this way, in a window, with the program
// as it ships.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/board.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/file_utils.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "screens/app_delegate.h"
#include "screens/game_choice.h"
#include "screens/game_scene.h"
#include "screens/main_menu_scene.h"
#include "solver/solver.h"
#include "store/game_data.h"

namespace {

constexpr int GAME = FEATURED_GAME;
constexpr uint32_t SEED = 16;  // the solver wins it in a few states

// The seconds that make the next counted deal use board seed `seed`.
uint64_t clockForSeed(uint32_t seed) {
  uint32_t inverse = 1386674153u;
  for (int i = 0; i < 5; ++i) inverse *= 2u - 1386674153u * inverse;
  return static_cast<uint32_t>((seed - 265620371u) * inverse);
}

void frames(int n) {
  for (int i = 0; i < n; ++i) platform::Director::Get().mainLoop(false);
}

BGameLogic& logic() {
  return *BGameApp::Get()->GetLogic();
}

void settle() {
  for (int i = 0; i < 20000 && runtimeBusy(logic()); ++i) frames(1);
  frames(2);
}

// A touch at a table point (design units, y down from the table's top).
platform::Vec2 engineAt(float x, float y) {
  return platform::Director::Get().convertToGL({x, y + float(tableLayout.mG_YMargin)});
}

struct Touch {
  float x1, y1, x2, y2;  // table points: the press and the release
};

// Where a finger presses and lets go for one action of the winning line.
bool touchFor(const SolverAction& a, Touch& t) {
  Board& b = *logic().board;
  if (a.kind != SolverAction::Move) {
    if (!cardTouchPoint(b, a.a, a.kind == SolverAction::Tap ? a.b : 0, t.x1, t.y1)) return false;
    t.x2 = t.x1, t.y2 = t.y1;
    return true;
  }
  float qx, qy, cx, cy;
  const Tcell& d = b.cell(a.a);
  if (!cardTouchPoint(b, a.b, a.c, t.x1, t.y1) ||
      !cardTouchPoint(b, a.a, d.len > 0 ? d.len - 1 : 0, qx, qy))
    return false;
  b.getColumnCoord(cx, cy, a.b, a.c);
  t.x2 = qx - (cx - t.x1) - tableLayout.cardW / 2;
  t.y2 = qy - (cy - t.y1) - tableLayout.cardH / 2;
  return true;
}

void perform(const Touch& t) {
  platform::EventDispatcher& ev = platform::EventDispatcher::Get();
  ev.touchBegan(engineAt(t.x1, t.y1));
  frames(1);
  for (int i = 1; i <= 4; ++i) {
    ev.touchMoved(
        engineAt(t.x1 + (t.x2 - t.x1) * float(i) / 4, t.y1 + (t.y2 - t.y1) * float(i) / 4));
    frames(1);
  }
  ev.touchEnded(engineAt(t.x2, t.y2));
  frames(1);
}

// A fresh counted deal of the game from SEED on the game screen.
void deal() {
  logic().clock = [] { return clockForSeed(SEED); };
  chooseGame(GAME, false);
  platform::Director::Get().replaceScene(AppGameScene::scene());
  frames(300);  // the deal-in lands, the phases pass
  settle();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_win_position DATA_DIR SCRIPT\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  AppGameData::setWritableDirectory(dir);
  platform::FileUtils::Get().setWritablePath(dir);
  if (!platform::initSdl(true)) return 1;
  platform::FileUtils::Get().setResourceRoot(TABLORUM_ASSETS_DIR);
  AppDelegate::Options o;
  o.headless = true;
  o.width = 450;
  o.height = 800;
  auto app = std::make_unique<AppDelegate>(o);
  if (!app->applicationDidFinishLaunching()) return 1;
  frames(160);

  SolveLimits limits;
  limits.maxSeconds = 60;
  const SolveResult solved = solveDeal(GAME, SEED, limits);
  if (solved.outcome != SolveOutcome::Solved) {
    std::fprintf(stderr, "bench_win_position: the solver did not win the deal\n");
    return 1;
  }
  // The first action after which the game is won (automatic play may finish it early).
  deal();
  size_t last = 0;
  for (; last < solved.line.size(); ++last) {
    Touch t;
    if (!touchFor(solved.line[last], t)) return 1;
    perform(t);
    settle();
    if (AppGameData::Get()->finished) break;
  }
  if (!AppGameData::Get()->finished) {
    std::fprintf(stderr, "bench_win_position: the line did not win through touches\n");
    return 1;
  }
  // Again, up to that action, and saved as the game in progress.
  deal();
  for (size_t i = 0; i < last; ++i) {
    Touch t;
    if (!touchFor(solved.line[i], t)) return 1;
    perform(t);
    settle();
  }
  Touch t;
  if (!touchFor(solved.line[last], t)) return 1;
  logic().saveAtExit();
  AppGameData::Get()->SaveData();
  AppGameData::Get()->RecordSave();
  app.reset();
  platform::shutdown();

  // The logo, the loading screen and the game screen's opening phases, then
  // the last move.
  const float m = float(tableLayout.mG_YMargin);
  std::ofstream script(argv[2]);
  script << "wait 500\n";
  script << "drag " << t.x1 << ' ' << t.y1 + m << ' ' << t.x2 << ' ' << t.y2 + m << '\n';
  std::printf("saved after %zu of %zu actions\n", last, solved.line.size());
  return script.good() ? 0 : 1;
}
