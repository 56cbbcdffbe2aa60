// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the game screen end to end: New and Continue, play by
// drag and tap, the pause menu and its switches, leaving and coming back,
// closing the program mid-game, the back key, sounds.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "runtime/sound_manager.h"
#include "screens/game_menu_popup.h"
#include "screens/help_popup.h"
#include "screens/notice.h"
#include "screens_fixture.h"
#include "view/game_layer.h"

using namespace platform;

namespace {

// Helpers for tests that play through the screen. Those that read the table or its status need the
// game screen to be the current one; those for the pause menu return null while it is closed.
class GameFlowTest : public ScreensTest {
 protected:
  // The value shown right of a status caption ("Move:", "Done:", "Score:").
  std::string status(const std::string& caption) {
    // The value is found by position: among the labels directly under the board node, the one with
    // the smallest x to the right of the caption. With the caption at x 10 and labels at 40 and
    // 90, the one at 40 wins. A missing caption or value gives "?", which fails the comparison
    // instead of crashing.
    Node* boardNode = screen<AppGameScene>()->getBoardNode();
    std::vector<Label*> labels;
    for (auto& c : boardNode->getChildren())
      if (auto* l = dynamic_cast<Label*>(c.get())) labels.push_back(l);
    auto cap = std::find_if(labels.begin(), labels.end(),
                            [&](Label* l) { return l->getString() == caption; });
    if (cap == labels.end()) return "?";
    Label* best = nullptr;
    for (Label* l : labels)
      if (l->getPositionX() > (*cap)->getPositionX() &&
          (!best || l->getPositionX() < best->getPositionX()))
        best = l;
    return best ? best->getString() : "?";
  }
  // The first drop from a tableau top card onto another tableau pile.
  bool findDrop(int& dst, int& src, int& from) {
    // Piles are tried in ascending order, source first, so the same table gives the same drop. The
    // three results are set only when it returns true.
    Board& b = board();
    for (int s = 0; s < b.cellCount(); ++s) {
      if (b.cell(s).kind != KIND_TABLEAU || b.cell(s).len == 0) continue;
      for (int d = 0; d < b.cellCount(); ++d) {
        if (d == s || b.cell(d).kind != KIND_TABLEAU) continue;
        // testMove takes destination, source, card, while dragCard takes source, card,
        // destination.
        if (b.testMove(d, s, b.cell(s).len - 1, 0)) {
          dst = d, src = s, from = b.cell(s).len - 1;
          return true;
        }
      }
    }
    return false;
  }
  // Plays one drop and lets the table settle.
  void playOneDrop() {
    int dst, src, from;
    // A failed ASSERT leaves this helper but not the test that called it. It also keeps the unset
    // indices from being used.
    ASSERT_TRUE(findDrop(dst, src, from));
    ASSERT_TRUE(dragCard(src, from, dst));
    settle();
    ASSERT_GT(board().moves, 0);
  }
  Node* pauseButton(int tag) {
    auto* p = popup<AppGameMenuPopup>();
    return p ? p->buttonMenu()->getChildByTag(tag) : nullptr;
  }
  // Finds an item by its place in the menu, where pauseButton goes by tag: 0 is New deal, 1
  // Resume, 2 Retry deal and 3 Main menu. The index must be within the menu's children.
  MenuItem* pauseMenuItem(int index) {
    auto* p = popup<AppGameMenuPopup>();
    return p ? static_cast<MenuItem*>(p->buttonMenu()->getChildren()[size_t(index)].get())
             : nullptr;
  }
  // The back key, then the frames the pause menu takes to spring open.
  void openPause() {
    h->back();
    step(20);
  }
  Node* toolbarButton(int tag) {
    return h->find(screen<AppGameScene>(),
                   {AppGameScene::PANEL_TAG, AppGameScene::TOOLBAR_TAG, tag});
  }
};

TEST_F(GameFlowTest, FirstStartOffersNoContinueAndNewDealsTheFeaturedGame) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  Node* cont = mainMenuButton(AppMainMenuScene::CONTINUE_TAG);
  ASSERT_NE(cont, nullptr);
  EXPECT_FALSE(cont->isVisible());
  // Hidden, it takes no touch.
  tapNode(cont);
  // Thirty frames give a wrongly accepted touch time to change the screen before the check.
  step(30);
  EXPECT_NE(screen<AppMainMenuScene>(), nullptr);

  data().curGame = 12;  // another game was saved: New still deals the featured one
  data().selGame = 12;
  tapNode(mainMenuNewButton());
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(data().curGame, FEATURED);
  EXPECT_EQ(board().gameType, &BGameType[FEATURED]);
  EXPECT_EQ(uint32_t(data().dealSeed), WINNABLE_SEED);
  int tableaux = 0;
  for (int i = 0; i < board().cellCount(); ++i)
    if (board().cell(i).kind == KIND_TABLEAU) {
      ++tableaux;
      EXPECT_EQ(board().cell(i).len, 4);
    }
  // 13 piles of 4 cards make 52, so the whole pack lies in the tableau.
  EXPECT_EQ(tableaux, 13);
  EXPECT_EQ(data().inGameScene, 1);
  EXPECT_EQ(status("Move:"), "0");
}

// The main menu's title names the game New Game deals; the window's title
// names the game and the deal while it is played.
TEST_F(GameFlowTest, TheMenuNamesTheGameNewGameDealsAndTheWindowTheDeal) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  auto title = [&] {
    return text(screen<AppMainMenuScene>()->getChildByTag(AppMainMenuScene::TITLE_TAG));
  };
  EXPECT_EQ(title(), "Thistlemoorby");
  EXPECT_EQ(h->view().title(), "Tablorum");
  constexpr int KLONDIKE = 291;
  data().chosenGame = KLONDIKE + 1;  // chosen in the game chooser
  h->director().replaceScene(AppMainMenuScene::scene());
  step(2);
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  EXPECT_EQ(title(), "Klondike");
  tapNode(mainMenuNewButton());
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  step();
  EXPECT_EQ(board().gameType, &BGameType[KLONDIKE]);
  EXPECT_EQ(h->view().title(), "Klondike \u2014 deal " + std::to_string(uint32_t(data().dealSeed)) +
                                   " \u2014 Tablorum");
}

// The popups by keys alone: the back key closes the pause menu (the game
// goes on, and the same key does not open it again), the arrows move a focus
// over its buttons and Enter presses the focused one; the back key closes the
// rules too.
TEST_F(GameFlowTest, PopupsAnswerTheBackKeyTheArrowsAndEnter) {
  ASSERT_NE(startNewGame(), nullptr);
  openPause();
  ASSERT_NE(popup<AppGameMenuPopup>(), nullptr);
  EXPECT_EQ(logic().state, AppGameScene::PAUSED);
  h->back();
  step(30);
  EXPECT_EQ(popup<AppGameMenuPopup>(), nullptr);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);
  EXPECT_FALSE(screen<AppGameScene>()->isPopupOpen());
  for (auto& c : h->scene()->getChildren()) EXPECT_EQ(dynamic_cast<AppPopup*>(c.get()), nullptr);

  openPause();
  auto* pause = popup<AppGameMenuPopup>();
  ASSERT_NE(pause, nullptr);
  h->key(keys::kDown);
  h->key(keys::kDown);
  EXPECT_EQ(pause->focusedButton(), 1);
  EXPECT_TRUE(pauseMenuItem(1)->isSelected());  // shown pressed
  h->key(keys::kUp);
  h->key(keys::kDown);
  h->key(keys::kEnter);  // the second button: Resume
  step(30);
  EXPECT_EQ(popup<AppGameMenuPopup>(), nullptr);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);

  tapNode(toolbarButton(AppGameScene::HELP));
  step(20);
  auto* rules = popup<AppGameMenuHelpPopup>();
  ASSERT_NE(rules, nullptr);
  // The wheel turned towards the player goes down the page.
  auto* page =
      static_cast<ScrollView*>(rules->frame()->getChildByTag(AppGameMenuHelpPopup::SCROLL_TAG));
  ASSERT_NE(page, nullptr);
  const float top = page->getContentOffset().y;
  h->wheel(rules->frame()->convertToWorldSpace({320, 400}), -1);
  EXPECT_GT(page->getContentOffset().y, top);
  h->back();
  step(30);
  EXPECT_EQ(popup<AppGameMenuHelpPopup>(), nullptr);
  EXPECT_NE(logic().state, AppGameScene::PAUSED);
}

TEST_F(GameFlowTest, ADragAndATapMoveCardsAndTheStatusFollows) {
  ASSERT_NE(startNewGame(), nullptr);
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  // Both lengths are read before the drag, because settling may bring further automatic moves.
  const int srcLen = board().cell(src).len, dstLen = board().cell(dst).len;
  ASSERT_TRUE(dragCard(src, from, dst));
  settle();
  EXPECT_LT(board().cell(src).len, srcLen);  // automatic play may take more from it
  // Not dstLen + 1: automatic play may already have taken the dropped card away again.
  EXPECT_GE(board().cell(dst).len, dstLen);
  EXPECT_GE(board().moves, 1);
  step();
  EXPECT_EQ(status("Move:"), std::to_string(board().moves));

  // A tap sends a card to its best place.
  const int before = board().moves;
  // The search serves to find a card that can move. The tap may choose another pile than dst, so
  // just the move count is checked afterwards.
  ASSERT_TRUE(findDrop(dst, src, from));
  ASSERT_TRUE(tapCard(src, from));
  settle();
  step();
  EXPECT_GT(board().moves, before);
  EXPECT_EQ(status("Move:"), std::to_string(board().moves));
  EXPECT_EQ(logic().state, AppGameScene::OPENING);  // playable from the first frame
}

// The window changes shape under the game: after each change the table
// fills the new window, every top card is found where it is drawn, and a
// stack lifted before a change is dropped where the finger takes it after.
TEST_F(GameFlowTest, EachChangeOfWindowShapeArrangesTheTableAnewAndTheFingerFollows) {
  ASSERT_NE(startNewGame(), nullptr);
  step(400);  // every card of the deal has flown in
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{1920, 1080}, Shape{1280, 720}, Shape{800, 1200}, Shape{450, 800}}) {
    ASSERT_TRUE(h->view().resize(s.w, s.h));
    step();
    const Rect win = h->director().getWindowRect();
    EXPECT_FLOAT_EQ(tableLayout.areaW, win.size.width) << s.w << " x " << s.h;
    if (s.h > s.w) EXPECT_FALSE(tableLayout.landscape) << s.w << " x " << s.h;
    for (int p = 0; p < board().cellCount(); ++p) {
      const Tcell& c = board().cell(p);
      if (c.len == 0) continue;
      const PileSprites* drawn = BGameLayer::Get()->sprites().find(p);
      ASSERT_TRUE(drawn && drawn->card[c.len - 1]);
      // The middle of the top card's sprite, as drawn, back to the table.
      Node* sprite = drawn->card[c.len - 1];
      const Size size = sprite->getContentSize();
      const Vec2 middle = sprite->convertToWorldSpace({size.width / 2, size.height / 2});
      const Vec2 t = AppGameScene::toTable(middle);
      EXPECT_EQ(board().hitTest(t.x, t.y), p * 65536 + c.len - 1)
          << "pile " << p << " at " << s.w << " x " << s.h;
    }
  }

  // Lifted at 450 x 800, dropped at 1920 x 1080.
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  const int dstLen = board().cell(dst).len;
  float px, py;
  ASSERT_TRUE(cardTouchPoint(board(), src, from, px, py));
  h->press(tableToEngine(px, py));
  step();
  h->move(tableToEngine(px + 20, py + 20));
  step();
  ASSERT_TRUE(board().dragging);
  ASSERT_TRUE(h->view().resize(1920, 1080));
  step();
  float qx, qy, cx, cy;
  ASSERT_TRUE(cardTouchPoint(board(), dst, dstLen - 1, qx, qy));
  board().getColumnCoord(cx, cy, src, from);
  // The finger where the held card's middle lies over the target's top card.
  const float fx = qx - board().grabDx - tableLayout.cardW / 2;
  const float fy = qy - board().grabDy - tableLayout.cardH / 2;
  h->move(tableToEngine(fx, fy));
  step();
  h->release(tableToEngine(fx, fy));
  step();
  settle();
  EXPECT_GE(board().moves, 1);
  EXPECT_GT(board().cell(dst).len, dstLen);
}

TEST_F(GameFlowTest, ATouchIsShiftedByTheTableMarginOnItsWayToTheBoard) {
  ASSERT_NE(startNewGame(), nullptr);
  // A point 100 below the top of the screen is 40 below the top of the table, so the margin is 60
  // high; x is unchanged.
  Vec2 p = AppGameScene::toTable(h->fromTopLeft(37, 100));
  EXPECT_FLOAT_EQ(p.x, 37);
  EXPECT_FLOAT_EQ(p.y, 40);
}

TEST_F(GameFlowTest, ThePauseMenuShowsTheStatisticsAndItsSwitchesRewriteTheSettings) {
  ASSERT_NE(startNewGame(), nullptr);
  GameStats& s = data().stats[FEATURED];
  s.played = 7;
  s.won = 2;
  s.bestMoves = 61;
  s.bestScore = 5200;
  tapNode(toolbarButton(AppGameScene::MENU));
  auto* pause = popup<AppGameMenuPopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(screen<AppGameScene>()->isPopupOpen());
  EXPECT_EQ(logic().state, AppGameScene::PAUSED);
  EXPECT_EQ(text(pause->frame()->getChildByTag(AppGameMenuPopup::STATS_VALUES_TAG)),
            "7\n29%\n61\n5200");  // 2 of 7, rounded
  EXPECT_EQ(AppGameMenuPopup::statisticsText(0, 0, 0, 0), "0\n0%\n0\n0");

  step(20);  // the frame has sprung open
  Node* hint = pauseButton(AppGameMenuPopup::HINT_TAG);
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->getChildByTag(AppGameMenuPopup::MARK_TAG)->isVisible());
  tapNode(hint);
  EXPECT_EQ(data().hintOff, 1);
  EXPECT_FALSE(hint->getChildByTag(AppGameMenuPopup::MARK_TAG)->isVisible());
  EXPECT_EQ(readFile("\\record.scr")[2], 1);
  tapNode(hint);
  EXPECT_EQ(data().hintOff, 0);
  EXPECT_EQ(readFile("\\record.scr")[2], 0);

  tapNode(pauseButton(AppGameMenuPopup::AUTOPLAY_TAG));
  EXPECT_EQ(data().autoPlayOff, 1);
  EXPECT_EQ(readFile("\\record.scr")[3], 1);

  Node* sound = pauseButton(AppGameMenuPopup::SOUND_TAG);
  tapNode(sound);
  EXPECT_EQ(data().soundOn, 0);
  EXPECT_EQ(readFile("\\record.scr")[1], 0);
  EXPECT_TRUE(sound->getChildByTag(AppGameMenuPopup::MARK_TAG)->isVisible());
  EXPECT_FLOAT_EQ(h->audio().getEffectsVolume(), 0);

  // Resume: the popup goes with its animation and the game runs again.
  tapNode(pauseMenuItem(1));
  EXPECT_FALSE(screen<AppGameScene>()->isPopupOpen());
  EXPECT_EQ(logic().state, AppGameScene::OPENING);
  step(30);
  EXPECT_EQ(popup<AppGameMenuPopup>(), nullptr);
}

TEST_F(GameFlowTest, TheBackKeyOpensThePauseMenuOnceAndThePausedTableStandsStill) {
  ASSERT_NE(startNewGame(), nullptr);
  step(10);
  const int openTimer = screen<AppGameScene>()->getOpenTimer();
  h->back();
  ASSERT_NE(popup<AppGameMenuPopup>(), nullptr);
  int popups = 0;
  for (auto& c : h->scene()->getChildren()) popups += dynamic_cast<AppPopup*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1);
  step(60);
  EXPECT_EQ(screen<AppGameScene>()->getOpenTimer(), openTimer);  // paused: the timer waits
  // Touches on the table below the popup reach nothing.
  int dst, src, from;
  ASSERT_TRUE(findDrop(dst, src, from));
  const std::string table = tableText(board());
  dragCard(src, from, dst);
  step(30);
  EXPECT_EQ(tableText(board()), table);

  tapNode(pauseMenuItem(1));  // Resume, and the frame of the tap
  step(1);
  EXPECT_EQ(screen<AppGameScene>()->getOpenTimer(), openTimer - 2);
}

TEST_F(GameFlowTest, TheGameRunsThroughItsOpeningAndStartingPhases) {
  ASSERT_NE(startNewGame(), nullptr);
  // Read before the phases run, since the start is counted on the way to ACTIVE and must be
  // counted once.
  const int starts = data().gameStarts;
  step(AppGameScene::OPEN_FRAMES);
  EXPECT_EQ(logic().state, AppGameScene::STARTING);
  step(AppGameScene::START_FRAMES);
  EXPECT_EQ(logic().state, AppGameScene::ACTIVE);
  EXPECT_EQ(data().gameStarts, starts + 1);
}

TEST_F(GameFlowTest, GoToMenuThenContinueRebuildsTheSameTable) {
  ASSERT_NE(startNewGame(), nullptr);
  playOneDrop();
  playOneDrop();
  // Taken after the drops have settled, so no card is in flight when the text is compared with the
  // rebuilt table.
  const std::string table = tableText(board());
  const int moves = board().moves;
  openPause();
  tapNode(pauseMenuItem(3));  // Main menu
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  EXPECT_EQ(data().savedMove, moves);
  Node* cont = mainMenuButton(AppMainMenuScene::CONTINUE_TAG);
  ASSERT_TRUE(cont->isVisible());
  tapNode(cont);
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(tableText(board()), table);
  EXPECT_EQ(board().moves, moves);
}

TEST_F(GameFlowTest, ClosingTheProgramMidGameAndStartingAgainContinuesTheSameTable) {
  ASSERT_NE(startNewGame(), nullptr);
  playOneDrop();
  playOneDrop();
  const std::string table = tableText(board());
  // No pause menu and no way back to the main menu first: closing alone has to save enough to
  // rebuild the table.
  close();  // the window closes in the middle of the game

  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  // Quitting from the menu at once leaves the saved game as it was.
  close();
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  Node* cont = mainMenuButton(AppMainMenuScene::CONTINUE_TAG);
  ASSERT_TRUE(cont->isVisible());
  tapNode(cont);
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(tableText(board()), table);
}

TEST_F(GameFlowTest, NewAndRetryFromThePauseMenuDealAgain) {
  ASSERT_NE(startNewGame(), nullptr);
  playOneDrop();
  // Seed and count are read after the first drop, so a deal counted by then is already included.
  // The drop after the retry must leave the count as it is.
  const uint32_t seed = uint32_t(data().dealSeed);
  const int played = data().stats[FEATURED].played;
  openPause();
  tapNode(pauseMenuItem(2));  // Retry deal: the same deal, not counted
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(uint32_t(data().dealSeed), seed);
  EXPECT_EQ(board().moves, 0);
  playOneDrop();
  EXPECT_EQ(data().stats[FEATURED].played, played);

  // The seed of a new deal comes from the clock, so the clock is replaced before the menu item is
  // tapped; this one yields seed 7.
  BGameApp::Get()->GetLogic()->clock = [] { return clockForSeed(7); };
  openPause();
  tapNode(pauseMenuItem(0));  // New deal
  ASSERT_NE(waitFor<AppGameScene>(), nullptr);
  EXPECT_EQ(uint32_t(data().dealSeed), 7u);
  EXPECT_EQ(data().replayDeal, 0);
}

TEST_F(GameFlowTest, TheMenuSoundSwitchRewritesTheSettingAndSetsTheVolume) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  data().soundOn = 0;
  // Saved and started again, so that the mark and the volume checked below come from the stored
  // setting and not from the one in memory.
  data().RecordSave();
  close();
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  Node* sound = mainMenuButton(AppMainMenuScene::SOUND_TAG);
  Node* mark = sound->getChildByTag(AppMainMenuScene::MUTE_MARK_TAG);
  EXPECT_TRUE(mark->isVisible());
  EXPECT_FLOAT_EQ(h->audio().getEffectsVolume(), 0);
  tapNode(sound);
  EXPECT_FALSE(mark->isVisible());
  EXPECT_FLOAT_EQ(h->audio().getEffectsVolume(), 1);
  EXPECT_EQ(readFile("\\record.scr")[1], 1);
}

// Rate opens the game's store page, and only exists when there is one: the
// build names none, so without TABLORUM_STORE_PAGE the menu has no Rate button
// and its other buttons stay where they were.
TEST_F(GameFlowTest, RateOpensTheStorePageOnlyWhenThereIsOneAndCloseEndsTheProgram) {
  const int others[] = {AppMainMenuScene::CONTINUE_TAG, AppMainMenuScene::SOUND_TAG,
                        AppMainMenuScene::CHOOSE_TAG};
  auto places = [&] {
    std::vector<Vec2> p{mainMenuNewButton()->getPosition()};
    for (int tag : others) p.push_back(mainMenuButton(tag)->getPosition());
    return p;
  };
  ASSERT_EQ(storePageUrl(), "") << "the build names no store page";
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  EXPECT_EQ(mainMenuButton(AppMainMenuScene::RATE_TAG), nullptr);
  const std::vector<Vec2> without = places();
  close();

  ::setenv("TABLORUM_STORE_PAGE", "https://store.invalid/tablorum", 1);
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  clearOpenedURLs();
  tapNode(mainMenuButton(AppMainMenuScene::RATE_TAG));
  ::unsetenv("TABLORUM_STORE_PAGE");
  ASSERT_EQ(openedURLs().size(), 1u);
  EXPECT_EQ(openedURLs()[0], "https://store.invalid/tablorum");
  const std::vector<Vec2> with = places();
  for (size_t i = 0; i < with.size(); ++i) {
    EXPECT_FLOAT_EQ(with[i].x, without[i].x) << i;
    EXPECT_FLOAT_EQ(with[i].y, without[i].y) << i;
  }
  EXPECT_FALSE(h->director().isEnded());
  tapNode(mainMenuButton(AppMainMenuScene::CLOSE_TAG));
  EXPECT_TRUE(h->director().isEnded());
}

TEST_F(GameFlowTest, EachSoundPlaysOncePerFrameAndTheSettingActsThroughTheVolume) {
  ASSERT_NE(startNewGame(), nullptr);
  AppSoundManager* sounds = AppSoundManager::Get();
  EXPECT_EQ(h->audio().preloaded.size(), 15u);
  // Dealing may already have made sounds. Clearing the list starts the count at 0, and Reset lets
  // a name used in this frame start again.
  h->audio().played.clear();
  sounds->Reset();
  EXPECT_NE(sounds->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  EXPECT_EQ(sounds->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  step();  // a new frame of play: it may sound again
  EXPECT_NE(sounds->PlayEffect("sound_cardthrow", false), SOUND_NOT_PLAYED);
  // Three requests, two starts: the second came in the same frame as the first.
  EXPECT_EQ(h->audio().played.size(), 2u);
  EXPECT_EQ(h->audio().played[0].file, "sound_cardthrow.ogg");

  // Muted, the effects still start, at volume 0.
  openPause();
  tapNode(pauseButton(AppGameMenuPopup::SOUND_TAG));
  tapNode(pauseMenuItem(1));
  // Makes sure that the next effect is not refused as a repeat, so the last entry is the one
  // started while muted.
  sounds->Reset();
  sounds->PlayEffect("sound_error", false);
  ASSERT_FALSE(h->audio().played.empty());
  EXPECT_EQ(h->audio().played.back().file, "sound_error.ogg");
  EXPECT_FLOAT_EQ(h->audio().played.back().volume, 0);
}

// Each settled move goes to disk at once, off the frame; a save that fails
// is told on the screen that shows, once for its cause, and the file on disk
// is left as it was.
TEST_F(GameFlowTest, MovesAreSavedAsTheyArePlayedAndAFailedSaveIsShownOnce) {
  ASSERT_NE(startNewGame(), nullptr);
  auto playOne = [&] {
    int dst, src, from;
    if (!findDrop(dst, src, from) || !dragCard(src, from, dst)) return false;
    settle();
    step();
    data().finishBackgroundSaves();
    step();
    return true;
  };
  ASSERT_TRUE(playOne());
  const std::string saved = readFile("\\hisc.scr");
  ASSERT_EQ(saved.size(), sizeof(GameDataBlock1));
  int32_t logLen;
  std::memcpy(&logLen, saved.data() + offsetof(GameDataBlock1, logLen), 4);
  EXPECT_EQ(logLen, data().logLen) << "on disk before the table was left";
  EXPECT_GT(logLen, 0);
  EXPECT_EQ(h->scene()->getChildByTag(NOTICE_TAG), nullptr);

  std::filesystem::remove(dataDir + "\\hisc.scr");
  std::filesystem::create_directories(dataDir + "\\hisc.scr/keep");
  ASSERT_TRUE(playOne());
  platform::Node* notice = h->scene()->getChildByTag(NOTICE_TAG);
  ASSERT_NE(notice, nullptr);
  std::string shown;
  for (auto& c : notice->getChildren()) shown += text(c.get());
  EXPECT_NE(shown.find("The game could not be saved"), std::string::npos) << shown;
  EXPECT_NE(shown.find("cannot put it in place"), std::string::npos) << shown;
  step(7 * 60);
  EXPECT_EQ(h->scene()->getChildByTag(NOTICE_TAG), nullptr) << "gone after a few seconds";
  ASSERT_TRUE(playOne());
  EXPECT_EQ(h->scene()->getChildByTag(NOTICE_TAG), nullptr) << "the same cause is told once";
  EXPECT_TRUE(std::filesystem::is_directory(dataDir + "\\hisc.scr/keep"));
  std::filesystem::remove_all(dataDir + "\\hisc.scr");
}

}  // namespace
