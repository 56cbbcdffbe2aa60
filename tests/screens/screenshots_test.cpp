// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of every screen for a person to look at, at a tall and a wide
// window size, written only when TABLORUM_SHOTS_DIR names a directory; in the
// language the environment asks for (LANGUAGE=de LC_ALL=C.UTF-8, or
// LANGUAGE=pseudo).
#include <filesystem>

#include "catalogue/language.h"
#include "screens/chooser_scene.h"
#include "screens/game_menu_popup.h"
#include "screens/help_popup.h"
#include "screens/result_popup.h"
#include "screens_fixture.h"
#include "solver/solver.h"

using namespace platform;

namespace {

// The test sets the output directory before the first shot; each file name carries the window
// size, as in menu-450x800.png, so the second pass does not overwrite the first.
class Screenshots : public ScreensTest {
 protected:
  std::string out;
  void shot(const std::string& name) {
    std::string file =
        out + "/" + name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    EXPECT_TRUE(h->saveFrame(file)) << file;
  }
};

TEST_F(Screenshots, OfEveryScreenAtATallAndAWideWindow) {
  const char* dir = std::getenv("TABLORUM_SHOTS_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set TABLORUM_SHOTS_DIR to write the screenshots";
  out = dir;
  useLanguage(TABLORUM_BINARY_DIR "/locale");
  SolveLimits limits;
  SolveResult solved = solveDeal(FEATURED, WINNABLE_SEED, limits);
  ASSERT_EQ(solved.outcome, SolveOutcome::Solved);
  for (auto [w, hgt] : {std::pair{450, 800}, std::pair{1280, 720}}) {
    width = w;
    height = hgt;
    launch();
    step(30);
    shot("logo");
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
    shot("menu");
    tapNode(mainMenuButton(AppMainMenuScene::CHOOSE_TAG));
    ASSERT_NE(waitFor<AppGameChooserScene>(), nullptr);
    step(5);
    shot("chooser");
    h->back();
    ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
    tapNode(mainMenuNewButton());
    step(3);
    shot("loading");
    ASSERT_NE(waitFor<AppGameScene>(), nullptr);
    step(90);
    shot("game");
    h->back();
    step(30);
    shot("pause");
    auto* pause = popup<AppGameMenuPopup>();
    tapNode(pause->buttonMenu()->getChildren()[1].get());  // Resume
    step(30);
    Node* help = h->find(screen<AppGameScene>(),
                         {AppGameScene::PANEL_TAG, AppGameScene::TOOLBAR_TAG, AppGameScene::HELP});
    tapNode(help);
    step(30);
    shot("rules");
    auto* rules = popup<AppGameMenuHelpPopup>();
    tapNode(rules->buttonMenu()->getChildren()[0].get());
    step(30);
    for (const SolverAction& a : solved.line) {
      settle();
      if (data().finished) break;
      if (a.kind == SolverAction::Move)
        dragCard(a.b, a.c, a.a);
      else
        tapCard(a.a, a.kind == SolverAction::Tap ? a.b : 0);
    }
    for (int i = 0; i < 20000 && !popup<AppGameResultPopup>(); ++i) step();
    step(60);
    shot("win");
    // A save that fails: the notice over the screen.
    data().finishBackgroundSaves();
    std::filesystem::remove(dataDir + "\\hisc.scr");
    std::filesystem::create_directories(dataDir + "\\hisc.scr/keep");
    data().SaveData();
    step(30);
    shot("notice");
    std::filesystem::remove_all(dataDir + "\\hisc.scr");
    step(400);  // the notice fades before the next start
    close();
  }
}

}  // namespace
