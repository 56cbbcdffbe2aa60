// SPDX-License-Identifier: GPL-3.0-or-later
// "How To Play": the current game's name, ratings, category, objective and
// rules in a scrolling text area, with an OK button.
#pragma once

#include "catalogue/board_type.h"
#include "platform/scroll_view.h"
#include "screens/popup.h"

class AppGameMenuHelpPopup;

class AppGameMenuHelpPopupDelegate {
 public:
  virtual ~AppGameMenuHelpPopupDelegate() = default;
  virtual void onClickBackButton(AppGameMenuHelpPopup* popup) = 0;
};

class AppGameMenuHelpPopup : public AppPopup {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr int SCROLL_TAG = 12;
  // The objective, the rules and the keys: a size to read at the default
  // window, in lines as wide as the page (which is as wide as the window
  // allows).
  static constexpr float TEXT_SCALE = 0.46f;
  // Tags of the labels in the text area, in the order they are built.
  enum LabelTag {
    NAME = 30,
    RATINGS,
    CATEGORY,
    GOAL_HEADING,
    OBJECTIVE,
    RULES_HEADING,
    RULES,
    KEYS
  };
  // The footer: how to play with the keyboard.
  static const char* keysText();

  static platform::Ref<AppGameMenuHelpPopup> create();
  void setDelegate(AppGameMenuHelpPopupDelegate* d) { delegate = d; }
  bool show();
  bool initNode00();
  // Back: the rules close.
  void onBack() override { onClickNext(); }

  void onClickNext();
  void onClickBack();

  bool onTouchBegan(platform::Touch* t) override;
  void onTouchMoved(platform::Touch* t) override;
  void onTouchEnded(platform::Touch* t) override;
  void onTouchCancelled(platform::Touch* t) override;

  platform::ScrollView* getScrollView() const { return scrollView; }

 private:
  AppGameMenuHelpPopup() = default;
  AppGameMenuHelpPopupDelegate* delegate = nullptr;
  platform::Node* content = nullptr;
  const BOARDTYPE* desc = nullptr;
  platform::ScrollView* scrollView = nullptr;
  bool scrolling_ = false;  // the current touch belongs to the text area
  float textWidth_ = 600 / TEXT_SCALE;
  char buffer_[sizeof BOARDTYPE::rules + 64] = {};
};
