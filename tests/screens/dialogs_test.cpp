// SPDX-License-Identifier: GPL-3.0-or-later
// The small popups, by keys and touches: the quit question of the main menu,
// the number entry, the settings column; the toolbar's Hint and its disabled
// buttons.
#include <string>
#include <vector>

#include "screens/button_label.h"
#include "screens/dialog_popups.h"
#include "screens/game_menu_popup.h"
#include "screens_fixture.h"

using namespace platform;

namespace {

class DialogsTest : public ScreensTest {
 protected:
  template <class T>
  MenuItem* button(T* p, int tag) {
    return p ? dynamic_cast<MenuItem*>(p->buttonMenu()->getChildByTag(tag)) : nullptr;
  }
};

TEST_F(DialogsTest, EscapeOnTheMainMenuAsksBeforeQuitting) {
  launch();
  auto* menu = waitFor<AppMainMenuScene>();
  ASSERT_NE(menu, nullptr);
  // Escape asks; Escape again (or Stay) stays.
  h->back();
  step(20);
  auto* ask = popup<AppConfirmPopup>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(text(ask->frame()->getChildByTag(AppPopup::TITLE_TAG)), "Quit Tablorum?");
  EXPECT_EQ(buttonText(button(ask, AppConfirmPopup::YES_TAG)), "Quit");
  h->back();
  step(40);
  EXPECT_EQ(popup<AppConfirmPopup>(), nullptr);
  EXPECT_FALSE(h->director().isEnded());
  EXPECT_EQ(menu->quitQuestion(), nullptr);
  // A touch on Stay stays too.
  h->back();
  step(20);
  ASSERT_NE(popup<AppConfirmPopup>(), nullptr);
  tapNode(button(popup<AppConfirmPopup>(), AppConfirmPopup::NO_TAG));
  step(40);
  EXPECT_EQ(popup<AppConfirmPopup>(), nullptr);
  EXPECT_FALSE(h->director().isEnded());
  // The focus starts on Quit: Escape then Enter quits.
  h->back();
  step(20);
  ASSERT_NE(popup<AppConfirmPopup>(), nullptr);
  EXPECT_EQ(popup<AppConfirmPopup>()->focusedButton(), 0);
  h->key(keys::kEnter);
  step(2);
  EXPECT_TRUE(h->director().isEnded());
}

TEST_F(DialogsTest, TheNumberEntryTakesDigitsUpToItsMaximum) {
  struct Case {
    const char* what;
    uint64_t initial, max;
    std::vector<int> keys;
    const char* shown;  // the field's digits after the keys
    int64_t accepted;   // what OK reports, -1 for nothing (cancelled or refused)
  };
  using namespace keys;
  constexpr int BACKSPACE = 1000 + 8, KEYPAD_7 = 1000 + 0x4000005F, ESCAPE = -1;
  // The window's Backspace: text input while the field shows, so not the back key.
  constexpr int WINDOW_BACKSPACE = -2;
  const Case cases[] = {
      {"typed and entered",
       0,
       4294967295u,
       {letter('1'), letter('2'), letter('3'), kEnter},
       "123",
       123},
      {"backspace takes the last digit back",
       0,
       999,
       {letter('4'), letter('5'), BACKSPACE, kEnter},
       "4",
       4},
      {"the window's Backspace takes the last digit back",
       0,
       999,
       {letter('4'), letter('5'), WINDOW_BACKSPACE, kEnter},
       "4",
       4},
      {"a digit past the maximum is refused", 0, 50, {letter('5'), letter('1'), kEnter}, "5", 5},
      {"the keypad's digits count", 0, 99, {KEYPAD_7, kEnter}, "7", 7},
      {"a leading zero gives way", 0, 99, {letter('0'), letter('8'), kEnter}, "8", 8},
      {"nothing typed: Enter does nothing", 0, 99, {letter('x'), kEnter}, "", -1},
      {"the number it starts with", 1234, 4294967295u, {kEnter}, "1234", 1234},
      {"Escape cancels", 0, 99, {letter('3'), ESCAPE}, "3", -1},
  };
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t got = -1;
    bool cancelled = false;
    Ref<AppNumberPopup> p = AppNumberPopup::open(
        "Deal number", "", c.initial, c.max, [&](uint64_t v) { got = int64_t(v); },
        [&] { cancelled = true; });
    ASSERT_NE(p, nullptr);
    step(20);
    for (int k : c.keys) {
      if (k == ESCAPE) {
        h->back();
      } else if (k == WINDOW_BACKSPACE) {
        EXPECT_TRUE(platform::textInputOn());
        h->type("\b");
      } else
        h->key(k);
      step();
    }
    EXPECT_EQ(p->digits(), c.shown);
    EXPECT_EQ(got, c.accepted);
    EXPECT_EQ(cancelled, std::string(c.what) == "Escape cancels");
    if (got < 0 && !cancelled) p->cancel();
    step(40);
    EXPECT_EQ(popup<AppNumberPopup>(), nullptr);
    EXPECT_FALSE(platform::textInputOn()) << "the table's keys are keys again";
  }
}

TEST_F(DialogsTest, SettingsEntriesChangeByKeysAndTellAtOnce) {
  launch();
  ASSERT_NE(waitFor<AppMainMenuScene>(), nullptr);
  Ref<AppSettingsPopup> p = AppSettingsPopup::create();
  ASSERT_NE(p, nullptr);
  std::vector<std::string> told;
  p->addSwitch("Clock", false, [&](bool on) { told.push_back(on ? "clock on" : "clock off"); });
  p->addChoice("Card back", {"Blue", "Red", "A very long name of a card back indeed"}, 0,
               [&](int i) { told.push_back("back " + std::to_string(i)); });
  bool closed = false;
  p->setOnClose([&] { closed = true; });
  ASSERT_TRUE(p->show());
  step(20);
  // The focus runs: close, the switch, the choice.
  h->key(keys::kDown);
  h->key(keys::kDown);
  h->key(keys::kEnter);
  step();
  EXPECT_EQ(p->value(0), 1);
  // The focus stays on the entry pressed.
  EXPECT_EQ(p->focusedButton(), 1);
  h->key(keys::kDown);
  h->key(keys::kEnter);
  step();
  tapNode(button(p.get(), AppSettingsPopup::FIRST_ENTRY_TAG + 1));
  EXPECT_EQ(told, (std::vector<std::string>{"clock on", "back 1", "back 2"}));
  // The long option's name fits its button.
  Node* choice = button(p.get(), AppSettingsPopup::FIRST_ENTRY_TAG + 1);
  auto* words = dynamic_cast<Label*>(choice->getChildByTag(BUTTON_LABEL_TAG));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->getString(), "A very long name of a card back indeed");
  EXPECT_LE(words->getContentSize().width * words->getScale(), choice->getContentSize().width);
  EXPECT_LE(words->getContentSize().height * words->getScale(), choice->getContentSize().height);
  h->back();
  step(40);
  EXPECT_TRUE(closed);
  EXPECT_EQ(popup<AppSettingsPopup>(), nullptr);
}

TEST_F(DialogsTest, TheToolbarGreysUndoAndRedoWhenTheyDoNothingAndHasAHint) {
  AppGameScene* s = startNewGame();
  ASSERT_NE(s, nullptr);
  step(300);
  using Tool = AppGameScene::Tool;
  auto usable = [&](Tool t) { return s->toolButton(t)->isEnabled(); };
  EXPECT_FALSE(usable(Tool::UNDO));
  EXPECT_FALSE(usable(Tool::UNDO_ALL));
  EXPECT_FALSE(usable(Tool::REDO));
  EXPECT_FALSE(usable(Tool::REDO_ALL));
  EXPECT_TRUE(usable(Tool::HINT));
  EXPECT_EQ(buttonText(s->toolButton(Tool::HINT)), "Hint");
  // A tap on a greyed Undo does nothing.
  tapNode(s->toolButton(Tool::UNDO));
  EXPECT_EQ(board().moves, 0);
  // A move: Undo comes on; undone: Redo comes on and Undo goes off.
  for (int pile = 0; pile < board().cellCount() && board().moves == 0; ++pile)
    if (board().cell(pile).len > 0) {
      tapCard(pile, board().cell(pile).len - 1);
      settle();
    }
  ASSERT_GT(board().moves, 0);
  step();
  EXPECT_TRUE(usable(Tool::UNDO));
  EXPECT_FALSE(usable(Tool::REDO));
  tapNode(s->toolButton(Tool::UNDO_ALL));
  settle();
  step();
  EXPECT_EQ(board().moves, 0);
  EXPECT_FALSE(usable(Tool::UNDO));
  EXPECT_TRUE(usable(Tool::REDO));
  EXPECT_TRUE(usable(Tool::REDO_ALL));
  // Hint asks the solver for a line and rings its first move: before the
  // press nothing searches (the light is off) and no ring shows.
  Node* ring = s->getBoardNode()->getChildByTag(AppGameScene::HINT_SOURCE_TAG);
  step(5);
  ASSERT_FALSE(s->winnableSearching());
  ASSERT_FALSE(ring->isVisible());
  tapNode(s->toolButton(Tool::HINT));
  bool hinting = false;
  for (int i = 0; i < 60 && !hinting; ++i) {
    step();
    hinting = s->winnableSearching() || ring->isVisible();
  }
  EXPECT_TRUE(hinting);
}

TEST_F(DialogsTest, APauseMenuActionStandsAboveMainMenuAndDoesItsThing) {
  for (const auto [w, hgt] : {std::pair{450, 800}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(w);
    width = w;
    height = hgt;
    ASSERT_NE(startNewGame(), nullptr);
    step(150);
    Ref<AppGameMenuPopup> p = AppGameMenuPopup::create();
    ASSERT_NE(p, nullptr);
    int pressed = 0;
    p->addAction(
        "Deal number", "buttonblue.png", ButtonFace::Plain, [&] { ++pressed; }, 4242);
    ASSERT_TRUE(p->show());
    step(20);
    Node* action = p->buttonMenu()->getChildByTag(4242);
    Node* choose = p->buttonMenu()->getChildByTag(AppGameMenuPopup::CHOOSE_TAG);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(buttonText(action), "Deal number");
    // In the column: under Choose Game, over Main Menu (the menu's fourth item).
    Node* goMenu = p->buttonMenu()->getChildren()[3].get();
    EXPECT_LT(action->getPositionY(), choose->getPositionY());
    EXPECT_GT(action->getPositionY(), goMenu->getPositionY());
    EXPECT_FLOAT_EQ(action->getPositionX(), choose->getPositionX());
    tapNode(action);
    EXPECT_EQ(pressed, 1);
    p->dismiss();
    close();
  }
}

}  // namespace
