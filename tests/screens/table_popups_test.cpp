// SPDX-License-Identifier: GPL-3.0-or-later
// What the table asks and offers through its own popups, by keys: a new deal
// asked for while a game has moves, a deal by its number, the themes of the
// settings, and a winning line played for the player.
#include <set>

#include "catalogue/lookup.h"
#include "cli_run.h"
#include "screens/dialog_popups.h"
#include "screens/result_popup.h"
#include "screens_fixture.h"
#include "view/game_layer.h"

using namespace platform;

namespace {

class TablePopupsTest : public ScreensTest {
 protected:
  // The first drop from a tableau top card onto another tableau pile, played.
  bool playOneDrop() {
    Board& b = board();
    for (int s = 0; s < b.cellCount(); ++s) {
      if (b.cell(s).kind != KIND_TABLEAU || b.cell(s).len == 0) continue;
      for (int d = 0; d < b.cellCount(); ++d)
        if (d != s && b.cell(d).kind == KIND_TABLEAU && b.testMove(d, s, b.cell(s).len - 1, 0)) {
          if (!dragCard(s, b.cell(s).len - 1, d)) return false;
          settle();
          return true;
        }
    }
    return false;
  }
  // The table as tablorum-cli prints it, from the first pile line on.
  static std::string piles(const std::string& text) {
    const size_t at = text.find("pile ");
    return at == std::string::npos ? std::string() : text.substr(at);
  }
  void typeNumber(const std::string& digits) {
    for (char c : digits) h->key(keys::letter(c));
  }
};

TEST_F(TablePopupsTest, CtrlNAsksOnlyWhenTheGameHasMoves) {
  ASSERT_NE(startNewGame(), nullptr);
  data().winnableOnly = 0;
  static uint32_t next = 1000;
  logic().clock = [] { return clockForSeed(next++); };
  ASSERT_TRUE(playOneDrop());
  const int32_t seed = data().dealSeed;
  h->key(keys::letter('n'), keys::kCtrl);
  step(20);
  ASSERT_NE(popup<AppConfirmPopup>(), nullptr);
  EXPECT_EQ(logic().state, AppGameScene::PAUSED);
  h->back();  // no: the game goes on
  step(30);
  EXPECT_EQ(popup<AppConfirmPopup>(), nullptr);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);
  EXPECT_EQ(data().dealSeed, seed);
  EXPECT_GT(board().moves, 0);

  h->key(keys::letter('n'), keys::kCtrl);
  step(20);
  h->key(keys::kEnter);  // yes
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  step(30);
  EXPECT_NE(data().dealSeed, seed);
  EXPECT_EQ(board().moves, 0);
  // With no move made, Ctrl+N deals at once.
  const int32_t fresh = data().dealSeed;
  h->key(keys::letter('n'), keys::kCtrl);
  step();
  EXPECT_EQ(popup<AppConfirmPopup>(), nullptr);
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  step(30);
  EXPECT_NE(data().dealSeed, fresh);
}

// Ctrl+D, a number typed and Enter deal that number of the game being
// played: the very table tablorum-cli deals for it.
TEST_F(TablePopupsTest, ANumberedDealIsTheTableTheCommandLineDeals) {
  ASSERT_NE(startNewGame(), nullptr);
  h->key(keys::letter('d'), keys::kCtrl);
  step(20);
  ASSERT_NE(popup<AppNumberPopup>(), nullptr);
  typeNumber("4242");
  h->key(keys::kEnter);
  step();
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  settle();
  EXPECT_EQ(data().dealSeed, 4242);
  const CliRun cli = runCli("deal " + std::to_string(FEATURED) + " --seed 4242", "");
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(tableText(board()), piles(cli.out));
  // Counted as a deal played, and not replaced by a winnable one.
  EXPECT_EQ(data().winPending, 1);
  EXPECT_FALSE(screen<AppGameScene>()->searchingDeal());

  // Escape leaves the number unused.
  h->key(keys::letter('d'), keys::kCtrl);
  step(20);
  typeNumber("77");
  h->back();
  step(30);
  EXPECT_EQ(popup<AppNumberPopup>(), nullptr);
  EXPECT_EQ(data().dealSeed, 4242);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);
}

// Each back, face set and felt chosen in the settings redraws every card of
// the table at once, and is there again after a restart.
TEST_F(TablePopupsTest, AThemeChangeRedrawsEveryCardAndSurvivesARestart) {
  AppGameScene* scene = startNewGame();
  ASSERT_NE(scene, nullptr);
  settle();
  // The pictures every card drawn shows, face up and face down.
  auto frames = [&] {
    std::multiset<const void*> out;
    int cards = 0;
    for (int i = 0; i < board().cellCount(); ++i)
      for (int j = 0; j < board().cell(i).len; ++j, ++cards)
        if (const PileSprites* ps = BGameLayer::Get()->sprites().find(i);
            ps && ps->card[j] && ps->card[j]->isVisible())
          out.insert(ps->card[j]->getTexture());
    EXPECT_GT(cards, 0);
    return out;
  };
  const auto before = frames();
  scene->openSettings();
  step(20);
  AppSettingsPopup* settings = popup<AppSettingsPopup>();
  ASSERT_NE(settings, nullptr);
  settings->press(0);  // four-colour faces
  settings->press(1);  // the red back
  settings->press(2);  // the blue felt
  step(2);
  EXPECT_EQ(data().cardSet, 1);
  EXPECT_EQ(data().cardBack, 1);
  EXPECT_EQ(data().background, 1);
  const auto after = frames();
  for (const void* f : after) EXPECT_EQ(before.count(f), 0u) << "a card kept its old picture";
  h->back();
  step(30);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);

  close();
  launch();
  EXPECT_EQ(data().cardSet, 1);
  EXPECT_EQ(data().cardBack, 1);
  EXPECT_EQ(data().background, 1);
}

// "Show a solution" plays the solver's line to the win, a move at a time;
// the deal then counts as played, not won, and sets no best.
TEST_F(TablePopupsTest, AShownSolutionEndsWonWithoutCountingAWin) {
  AppGameScene* scene = startNewGame();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(playOneDrop());
  const GameStats before = data().stats[FEATURED];
  scene->showSolution();
  int frames = 0;
  for (; frames < 4000 && scene->awaitingSolution(); ++frames) step();
  ASSERT_TRUE(scene->showingSolution());
  // Followable: the first action waits for the pause, and no two come in the
  // same frame.
  const int logPos = data().logPos;
  step(AppGameScene::SOLUTION_PAUSE / 2);
  EXPECT_EQ(data().logPos, logPos);
  for (frames = 0; frames < 20000 && !data().finished; ++frames) step();
  ASSERT_TRUE(data().finished);
  EXPECT_FALSE(scene->showingSolution());
  for (int i = 0; i < 3000 && !popup<AppGameResultPopup>(); ++i) step();
  const GameStats& after = data().stats[FEATURED];
  EXPECT_EQ(after.won, before.won);
  EXPECT_EQ(after.streak, 0);
  EXPECT_EQ(after.bestMoves, before.bestMoves);
  EXPECT_EQ(after.bestScore, before.bestScore);
  EXPECT_EQ(data().autoPlayOff, 0);
}

TEST_F(TablePopupsTest, AKeyStopsTheSolutionAndTheTableIsThePlayersAgain) {
  AppGameScene* scene = startNewGame();
  ASSERT_NE(scene, nullptr);
  data().autoPlayOff = 1;
  scene->showSolution();
  for (int i = 0; i < 4000 && scene->awaitingSolution(); ++i) step();
  ASSERT_TRUE(scene->showingSolution());
  EXPECT_EQ(data().autoPlayOff, 0);  // the line was found with it on
  step(3 * AppGameScene::SOLUTION_PAUSE);
  h->key(keys::kSpace);
  EXPECT_FALSE(scene->showingSolution());
  EXPECT_EQ(data().autoPlayOff, 1);
  settle();
  const int logPos = data().logPos;
  step(3 * AppGameScene::SOLUTION_PAUSE);
  EXPECT_EQ(data().logPos, logPos);
  EXPECT_EQ(popup<AppGameMenuPopup>(), nullptr);  // the key did nothing else
}

// After a win, the score follows undo and redo as it does mid-game.
TEST_F(TablePopupsTest, AfterAWinTheScoreFollowsUndoAndRedo) {
  AppGameScene* scene = startNewGame();
  ASSERT_NE(scene, nullptr);
  scene->showSolution();
  for (int i = 0; i < 20000 && !popup<AppGameResultPopup>(); ++i) step();
  AppGameResultPopup* result = popup<AppGameResultPopup>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(data().finished);
  const int won = board().score;
  result->onClickResume();
  step(30);
  h->key(keys::letter('z'), keys::kCtrl);
  settle();
  EXPECT_LT(board().score, won);  // the cards that left the foundation
  h->key(keys::letter('y'), keys::kCtrl);
  settle();
  EXPECT_EQ(board().score, won);
}

}  // namespace
