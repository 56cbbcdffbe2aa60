// SPDX-License-Identifier: GPL-3.0-or-later
// The win popup: "Congrats", the winning percentage of this game popping in
// with a star burst, the score counting up, the moves, a red "NEW" beside a
// new best, and four buttons: a new deal, the same deal, the main menu, and
// back to the finished table.
#pragma once

#include "screens/popup.h"
#include "store/game_data.h"

class AppGameResultPopup;

class AppGameResultPopupDelegate {
 public:
  virtual ~AppGameResultPopupDelegate() = default;
  virtual void onClickContinueButton(AppGameResultPopup* popup) = 0;
  virtual void onClickReplayButton(AppGameResultPopup* popup) = 0;
  virtual void onClickGoMenuButton(AppGameResultPopup* popup) = 0;
  virtual void onClickResumeButton(AppGameResultPopup* popup) = 0;
};

class AppGameResultPopup : public AppPopup {
 public:
  static constexpr int SCORE_TAG = 12;  // the score value and the "NEW" labels
  static constexpr int MOVES_TAG = 13;
  static constexpr int STATS_TAG = 14;  // played, won, best, fewest moves, streaks
  static constexpr int PERCENT_TAG = 100;
  static constexpr int LIGHT_TAG = 103;
  static constexpr int POP_CURVE_SLOT = 12;
  // The percentage (and its light and burst) sit this far right of the
  // middle, so that a wide "100%" at its resting size clears the caption.
  static constexpr float PERCENT_SHIFT = 36;
  // The light turns 460 degrees every 4 seconds until the burst is over, then
  // slows to rest over LIGHT_STOP_SECONDS.
  static constexpr float LIGHT_TURN_SPEED = 460.0f / 4;
  static constexpr float LIGHT_STOP_SECONDS = 1.5f;

  static platform::Ref<AppGameResultPopup> create();
  bool init();
  void setDelegate(AppGameResultPopupDelegate* d) { delegate = d; }
  bool show();
  void callbackPopup();
  void updateScore(float dt);

  void s0Init(float x, float y);
  void s0fire();
  void s0Update();

  void onClickContinue();
  void onClickReplay();
  void onClickGoMenu();
  void onClickResume();

  int getShownScore() const { return shownScore; }
  int getPhase() const { return phase; }
  bool isStarIdle() const { return starIdle; }
  platform::Sprite* getStarSprite() const { return starSprite; }

 private:
  AppGameResultPopup() = default;
  AppGameResultPopupDelegate* delegate = nullptr;
  const GameStats* stats = nullptr;
  int shownScore = 0;
  int targetScore = 1000;
  int phase = 0;
  float popFrames = 15;
  int popLeft = 15;
  float popX = 0, popY = 0;
  bool popStarted = false;
  bool popSoundPlayed = false;
  platform::Sprite* starSprite = nullptr;
  bool starIdle = true;
  float starTotal = 0;
  platform::Node* percent_ = nullptr;
  platform::Node* light_ = nullptr;
  platform::Node* scoreValue_ = nullptr;
};
