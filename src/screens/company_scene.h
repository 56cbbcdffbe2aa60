// SPDX-License-Identifier: GPL-3.0-or-later
// The logo screen shown at start: two seconds of the company logo, then a
// fade to the main menu; a click or a key goes on at once. Building it
// prepares the sprite atlas and the game's singletons.
#pragma once

#include "platform/event.h"
#include "platform/node.h"

class AppCompanyScene : public platform::Layer {
 public:
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr float FADE_SECONDS = 0.6f;
  static constexpr int LOGO_TAG = 1;
  // After the logo: a game to start straight into, or -1 for the main menu.
  static inline int startGame = -1;

  static platform::Ref<platform::Scene> scene();
  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // A click (press and release) or a key released skips the rest of the logo
  // and the fade. On release, so that the menu never sees half of it.
  void onKeyReleased(int keyCode) override;
  bool onTouchBegan(platform::Touch*) { return true; }
  void onTouchMoved(platform::Touch*) {}
  void onTouchEnded(platform::Touch*) { skip(); }
  void onTouchCancelled(platform::Touch*) {}

 private:
  AppCompanyScene() = default;
  ~AppCompanyScene() override;
  void timeUp(float);
  void skip();
  void leave(float fadeSeconds);
  bool left_ = false;
  platform::Ref<platform::EventListenerTouchOneByOne> touchListener_;
};

class AppGameScenePre : public platform::Layer {
 public:
  static constexpr float FADE_SECONDS = 0.1f;
  static constexpr int LABEL_TAG = 1;

  static platform::Ref<platform::Scene> scene();
  bool init();
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

 private:
  AppGameScenePre() = default;
  void startGame(float);
  platform::Node* label_ = nullptr;
};
