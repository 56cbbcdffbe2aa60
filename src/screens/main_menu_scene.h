// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: the featured game's title over the table background and
// its buttons: a new game of the game last chosen (the featured game until
// the player chooses one), continue the saved game, Rate (the game's store
// page, when the build names one), sound on and off, quit, and the game
// chooser.
#pragma once

#include <string>

#include "platform/menu.h"
#include "platform/node.h"

class AppMainMenuScene : public platform::Layer {
 public:
  static constexpr int FEATURED_GAME = 47;
  static constexpr float FADE_SECONDS = 0.1f;
  // Tags: the menu, the Continue and Sound buttons, and the mute mark.
  static constexpr int MENU_TAG = 1;
  static constexpr int CONTINUE_TAG = 1000;
  static constexpr int SOUND_TAG = 1001;
  static constexpr int MUTE_MARK_TAG = 100;
  static constexpr int CHOOSE_TAG = 1002;
  static constexpr int RATE_TAG = 1003;
  static constexpr int CLOSE_TAG = 1004;
  static constexpr int TITLE_TAG = 2;  // the name of the game New Game deals

  static platform::Ref<platform::Scene> scene();
  bool init();
  void onEnter() override;
  bool isIdle() const override { return true; }  // its update does nothing
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // Escape asks whether to quit (Escape again or No stays).
  void onKeyReleased(int keyCode) override;
  platform::Node* quitQuestion() const { return confirm_; }

  void ButtonNewPressed(platform::MenuItem*);
  void ButtonContinuePressed(platform::MenuItem*);
  void ButtonChoosePressed(platform::MenuItem*);
  void ButtonUrlPressed(platform::MenuItem*);
  void ButtonSoundPressed(platform::MenuItem*);
  void ButtonClosePressed(platform::MenuItem*);

 private:
  AppMainMenuScene() = default;
  platform::Node* menu_ = nullptr;
  // The quit question while it is open.
  platform::Node* confirm_ = nullptr;
};

// The game's page in a store, which the Rate button opens: the build's
// setting, unless the environment variable TABLORUM_STORE_PAGE names another;
// empty when there is none (the main menu then has no Rate button).
std::string storePageUrl();
