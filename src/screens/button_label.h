// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons whose words are drawn at run time in the player's language over a
// picture that carries only the button's shape and icon (a text longer than
// its place is wrapped onto more lines or made smaller, never cut), and a
// column of them laid out in the room it has.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/label.h"
#include "platform/menu.h"
#include "screens/custom_menu_sprite.h"

// Where a button picture leaves room for its words.
enum class ButtonFace {
  Pill,   // a capsule with an icon disc on its left: the words right of it
  Plain,  // a capsule without an icon: the words across it
  Tool,   // a toolbar key: its icon above, a short word below
};

// The tag of a button's label among its children.
inline constexpr int BUTTON_LABEL_TAG = 7700;

// A button of `image` with `text` on it; null when the picture or the font
// is missing.
platform::Ref<AppCustomMenuSprite> labelledButton(const char* image, ButtonFace face,
                                                  const std::string& text,
                                                  platform::MenuItem::Callback callback);
// New words for a button made by labelledButton, fitted as the first were.
void setButtonText(platform::Node* button, ButtonFace face, const std::string& text);
// The words of a button made by labelledButton ("" for another item).
std::string buttonText(const platform::Node* button);
// Shows a button as usable or not: a disabled one is greyed and takes no
// touch and no keyboard focus.
void showButtonEnabled(platform::MenuItem* button, bool enabled);

// Places `items` one under another, centred on `x`, from `top` down to
// `bottom` (their parent's units): at most `maxGap` apart, the column
// centred in its room; when their heights do not fit, every item is made
// smaller alike. An item's height is its content height times its scale.
void layoutColumn(const std::vector<platform::Node*>& items, float x, float top, float bottom,
                  float maxGap);
