// SPDX-License-Identifier: GPL-3.0-or-later
// The button of every screen: a menu item of one picture that grows a
// little while it is held down and shrinks back when it is let go.
#pragma once

#include "platform/menu.h"

class AppCustomMenuSprite : public platform::MenuItemSprite {
 public:
  // Tag of the press animation, so a new press can stop a running one.
  static constexpr int PRESS_ACTION_TAG = 0x5CA1E;
  static constexpr float PRESS_SECONDS = 0.07f;
  static constexpr float RELEASE_SECONDS = 0.05f;

  static platform::Ref<AppCustomMenuSprite> create(platform::Node* normalSprite, Callback callback);
  // A picture file; null when it cannot be read.
  static platform::Ref<AppCustomMenuSprite> create(const char* file, Callback callback);

  void setPlusScale(float factor) { plusScale = factor; }
  float getPlusScale() const { return plusScale; }
  float getRestScale() const { return restScale; }

  void selected() override;
  void unselected() override;

 private:
  AppCustomMenuSprite() = default;
  float restScale = 1;
  float plusScale = 1.3f;
};
