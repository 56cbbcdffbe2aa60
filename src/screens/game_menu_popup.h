// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu of the game screen: the statistics of the game being
// played (with its winning streaks), new deal, retry the deal, resume, main
// menu, the game chooser, and the switches for automatic hints, automatic
// play, sound, winnable deals only and the still-winnable light.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/popup.h"

class AppGameMenuPopup;

class AppGameMenuPopupDelegate {
 public:
  virtual ~AppGameMenuPopupDelegate() = default;
  virtual void onClickResumeButton(AppGameMenuPopup* popup) = 0;
  virtual void onClickNewButton(AppGameMenuPopup* popup) = 0;
  virtual void onClickReplayButton(AppGameMenuPopup* popup) = 0;
  virtual void onClickGoMenuButton(AppGameMenuPopup* popup) = 0;
  // The game chooser; a delegate without one leaves the button doing nothing.
  virtual void onClickChooseButton(AppGameMenuPopup* popup) { (void)popup; }
  // A setting of the game screen changed (winnable deals, the winnable light).
  virtual void onSettingsChanged(AppGameMenuPopup* popup) { (void)popup; }
};

class AppGameMenuPopup : public AppPopup {
 public:
  static constexpr float FADE_SECONDS = 0.15f;
  static constexpr int HINT_TAG = 2001;
  static constexpr int AUTOPLAY_TAG = 2002;
  static constexpr int SOUND_TAG = 9001;
  static constexpr int WINNABLE_TAG = 2003;
  static constexpr int LIGHT_TAG = 2004;
  static constexpr int CHOOSE_TAG = 2005;
  static constexpr int STREAK_VALUES_TAG = 21;
  static constexpr int MARK_TAG = 100;
  static constexpr int STATS_VALUES_TAG = 20;
  static constexpr int CAPTIONS_TAG = 22;         // Played, Winning Percent, Moves, Score
  static constexpr int STREAK_CAPTIONS_TAG = 23;  // Streak, Longest
  static constexpr int NAME_TAG = 24;             // the game's name

  static platform::Ref<AppGameMenuPopup> create();
  // An action added to the column of New Deal, Retry Deal and Choose Game
  // (above Main Menu), before show(): its words, its button picture (a
  // plain "buttonblue.png" or a picture with an icon disc) and what it does.
  void addAction(const std::string& text, const char* image, ButtonFace face,
                 std::function<void()> handler, int tag = -1);
  void setDelegate(AppGameMenuPopupDelegate* d) { delegate = d; }
  bool show();
  // Back: the game goes on.
  void onBack() override { onClickResume(); }

  void onClickResume();
  void onClickNew();
  void onClickReplay();
  void onClickGoMenu();
  void onClickHint();
  void onClickAutoplay();
  void onClickSound();
  void onClickChoose();
  void onClickWinnable();
  void onClickLight();

  // "played\npercent%\nbest moves\nbest score" of a game's statistics.
  static std::string statisticsText(int played, int won, int bestMoves, int bestScore);
  // The game's name with the deal's number: "Klondike, deal 1234".
  static std::string dealLine(const char* game, uint32_t deal);
  // "streak\nlongest streak".
  static std::string streakText(int streak, int bestStreak);

 private:
  AppGameMenuPopup() = default;
  void showMark(int buttonTag, bool visible);
  struct Action {
    std::string text;
    const char* image;
    ButtonFace face;
    std::function<void()> handler;
    int tag;
  };
  std::vector<Action> extra_;
  AppGameMenuPopupDelegate* delegate = nullptr;
};
