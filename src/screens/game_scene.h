// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on which the game is played: the table area, the toolbar, the
// phases (opening, starting, paused, active), touches handed to the board,
// the back key, and the delegate of the three popups.
#pragma once

#include <memory>

#include "platform/event.h"
#include "platform/label.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "screens/game_menu_popup.h"
#include "screens/help_popup.h"
#include "screens/result_popup.h"
#include "screens/solver_link.h"
#include "screens/winnable_badge.h"

class BGameLogic;
class Board;

class AppGameScene : public platform::Layer,
                     public AppGameMenuPopupDelegate,
                     public AppGameResultPopupDelegate,
                     public AppGameMenuHelpPopupDelegate {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr int OPEN_FRAMES = 120;
  static constexpr int START_FRAMES = 120;
  enum Phase { OPENING = 0, STARTING = 1, PAUSED = 2, ACTIVE = 3 };
  // Tags: the toolbar panel and its menu, the table layer and the board node.
  static constexpr int PANEL_TAG = 50;
  static constexpr int TOOLBAR_TAG = 51;
  static constexpr int TABLE_TAG = 52;
  static constexpr int BOARD_TAG = 53;
  static constexpr int BACKGROUND_TAG = 54;
  // The toolbar buttons, by tag (in their order but for Hint, second).
  enum Tool { HELP = 60, UNDO_ALL, UNDO, REDO, REDO_ALL, MENU, HINT };

  static platform::Ref<platform::Scene> scene();
  // Whether a game screen has set up the table in this process, so that the
  // board holds the game in progress.
  static bool tableBuiltThisRun();
  // A new start of the application: no table yet.
  static void forgetTable();

  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;
  // Nothing moves, counts down, searches or waits for automatic play.
  bool isIdle() const override;
  void onKeyReleased(int keyCode) override;
  void onKeyPressed(int keyCode) override;

  // What a key does on the table, with the modifier keys held with it.
  enum class Shortcut { None, Undo, Redo, Rules, Hint, NewDeal, Retry, NumberedDeal, Quit };
  static Shortcut shortcutFor(int code, int modifiers);
  // Whether a press at table point `table` with its click count is the
  // second of a double-click, which the table takes as no tap at all.
  static bool secondClick(Board& board, platform::Vec2 table, int clicks);

  bool onTouchBegan(platform::Touch* t);
  void onTouchMoved(platform::Touch* t);
  void onTouchEnded(platform::Touch* t);
  void onTouchCancelled(platform::Touch* t);
  // Engine coordinates to the table's (y down from the table's top edge).
  static platform::Vec2 toTable(platform::Vec2 engine);
  // A table point back to the engine's (where the player sees it).
  static platform::Vec2 fromTable(platform::Vec2 table);
  // The window's title while a deal is played: "Klondike — deal 1234567 —
  // Tablorum".
  static std::string windowTitle(const char* game, uint32_t deal);

  void menuHelpCallback(platform::MenuItem*);
  void menuMenuCallback(platform::MenuItem*);
  void menuUndoCallback(platform::MenuItem*);
  void menuRedoCallback(platform::MenuItem*);
  void menuUndoAllCallback(platform::MenuItem*);
  void menuRedoAllCallback(platform::MenuItem*);
  void menuHintCallback(platform::MenuItem*);
  // A toolbar button, and whether it is shown usable: a disabled one is
  // greyed and takes no touch. refreshToolbar (each frame) disables Undo and
  // Undo All with nothing to undo, Redo and Redo All with nothing to redo.
  platform::MenuItem* toolButton(Tool tool) const;
  void setToolEnabled(Tool tool, bool enabled);
  void refreshToolbar();

  // The pause menu's own entries: a deal by its number, the settings, and a
  // winning line played for the player.
  void openDealNumber();
  void openSettings();
  void showSolution();
  // Plays the solver's line from the table as it stands, an action every
  // SOLUTION_PAUSE frames once the table has settled; a key or a touch
  // stops it. A deal shown so does not count as won.
  bool showingSolution() const { return solutionRunning_; }
  bool awaitingSolution() const { return solutionAwaited_; }
  void stopSolution();
  static constexpr int SOLUTION_PAUSE = 24;
  // The pause menu's buttons for them.
  static constexpr int DEAL_NUMBER_TAG = 2101;
  static constexpr int SOLUTION_TAG = 2102;
  static constexpr int SETTINGS_TAG = 2103;

  void onClickResumeButton(AppGameMenuPopup*) override;
  void onClickNewButton(AppGameMenuPopup*) override;
  void onClickReplayButton(AppGameMenuPopup*) override;
  void onClickGoMenuButton(AppGameMenuPopup*) override;
  void onClickChooseButton(AppGameMenuPopup*) override;
  void onSettingsChanged(AppGameMenuPopup*) override;
  void onClickBackButton(AppGameMenuHelpPopup*) override;
  void onClickContinueButton(AppGameResultPopup*) override;
  void onClickReplayButton(AppGameResultPopup*) override;
  void onClickGoMenuButton(AppGameResultPopup*) override;
  void onClickResumeButton(AppGameResultPopup*) override;

  // Keyboard play: the pile the focus ring is on (-1 before the first key),
  // and whether cards are held up by the keyboard.
  int focusPile() const { return focus_; }
  bool holdingCards() const { return holding_; }
  int heldFrom() const { return holding_ ? holdFrom_ : -1; }
  // The pile an arrow leads to from `pile` (dx, dy: -1, 0 or 1, y down), or
  // -1: the nearest whose first card lies that way, nearer in line counting
  // more than nearer across.
  static int pileInDirection(const Board& board, int pile, int dx, int dy);
  // The still-winnable light: hidden (setting off), unknown, winnable, lost,
  // or a search under way (thinking).
  enum class Light { Hidden, Unknown, Winnable, Lost, Thinking };
  Light winnableLight() const { return light_; }
  // The indicator that shows it (see WinnableBadge): its state and words.
  WinnableBadge* winnableBadge() const { return badge_; }
  // Shows the light; `reason` says why an Unknown is not known (empty: the
  // search ended without an answer in its time).
  void showLight(Light light, const std::string& reason = "");
  bool winnableSearching() const { return check_ && check_->searching(); }
  // A winnable deal is being looked for; the table takes play meanwhile, and
  // the first move keeps the deal dealt.
  bool searchingDeal() const { return dealSearch_ && dealSearch_->running(); }
  // What the light's and the winnable deal's searches may spend.
  static inline WinnableCheck::Limits checkLimits;
  static inline WinnableDealSearch::Limits dealLimits;
  // Tags of the focus ring, the hint rings, the light and the quiet note.
  static constexpr int RING_TAG = 55;
  static constexpr int HINT_SOURCE_TAG = 56;
  static constexpr int HINT_DEST_TAG = 57;
  static constexpr int LIGHT_TAG = 58;
  static constexpr int NOTE_TAG = 59;

  bool isPopupOpen() const { return popupOpen; }
  int getOpenTimer() const { return openTimer; }
  int getStartTimer() const { return startTimer; }
  BGameLogic* getLogic() const { return logic; }
  platform::Node* getBoardNode() const { return boardNode; }

 private:
  AppGameScene() = default;
  ~AppGameScene() override;
  void pause();
  void resume();
  void openPauseMenu();
  void saveGame();
  void saveAsYouPlay();
  void updateBoth();
  void placeTable();
  void fitWindow();
  void followWindow();
  bool windowChanged() const;
  void leaveToLoading(bool replay);
  void leaveToMenu();
  void runShortcut(Shortcut shortcut);
  void updateSolution();
  void playSolution();
  // A popup of the table's own (a question, the deal number, the settings)
  // opens over the paused table; its end resumes it.
  void openedPopup();
  // The game clock: a second a second while the deal is played (from its
  // first move to its end), not while paused or the window is hidden.
  void startClock();
  void tickClock();
  // A new deal, asked for first when the game has moves.
  void askNewDeal();
  void newDeal();
  void askDealNumber();
  // Keyboard play.
  void keyboardMove(int dx, int dy);
  void keyboardEnter();
  void keyboardCancel();
  bool lift(int pile, int from);
  void hoverHeldOver(int pile);
  void showHint();
  void placeRing(platform::Sprite* ring, int pile, int index);
  void updateRings();
  // The move the hint shows now, if there is one.
  bool currentHint(HintAction& out) const;
  // The searches.
  void startDealSearch();
  void updateDealSearch();
  void updateWinnable();
  void showNote(const std::string& text, int frames);
  // What the still-winnable light judges: changed by every move.
  int64_t tableKey() const;

  BGameLogic* logic = nullptr;
  platform::Ref<platform::Layer> tableLayer;
  platform::Node* boardNode = nullptr;
  platform::Sprite* backgroundSprite = nullptr;
  bool popupOpen = false;
  int startTimer = START_FRAMES;
  int openTimer = OPEN_FRAMES;
  platform::Ref<platform::EventListenerTouchOneByOne> touchListener;
  int shownBackground_ = -1;
  platform::Rect shownWindow_;

  int focus_ = -1;
  bool keyboard_ = false;
  bool holding_ = false;
  int holdPile_ = -1, holdFrom_ = -1;
  float fingerX_ = 0, fingerY_ = 0;
  int hintFrames_ = 0;
  int hintIndex_ = 0;     // how many presses on the same table went on
  int64_t hintKey_ = -1;  // the table the hint is for
  platform::Sprite* ring_ = nullptr;
  platform::Sprite* hintSource_ = nullptr;
  platform::Sprite* hintDest_ = nullptr;
  WinnableBadge* badge_ = nullptr;
  platform::Label* note_ = nullptr;
  int noteFrames_ = 0;
  Light light_ = Light::Hidden;
  std::unique_ptr<WinnableCheck> check_;
  std::unique_ptr<WinnableDealSearch> dealSearch_;
  bool countedFreshDeal_ = false;
  bool ignoredTouch_ = false;  // the second press of a double-click
  std::vector<HintAction> solution_;
  size_t solutionStep_ = 0;
  int solutionWait_ = 0;
  bool solutionRunning_ = false;
  bool solutionAwaited_ = false;  // the line is being looked for
  uint8_t autoPlayOffBefore_ = 0;
  bool keyStoppedSolution_ = false;                 // its release is no key of its own
  int32_t shownCardSet_ = -1, shownCardBack_ = -1;  // the pictures the cards show
  int64_t checkedKey_ = -1;
  bool autoMayAct_ = false;         // automatic play moved in the last frame: it may again
  bool dealSearchStopped_ = false;  // a move was made: the deal stays
};
