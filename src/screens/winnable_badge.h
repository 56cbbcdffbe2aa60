// SPDX-License-Identifier: GPL-3.0-or-later
// The still-winnable indicator of the game screen: a mark and words on a
// dark plate ("Still winnable", "Lost — undo to go back", "Thinking…", or why it
// is not known). Each state has a mark of its own shape, so none is told
// from another by its colour alone.
#pragma once

#include <string>

#include "platform/label.h"
#include "platform/node.h"
#include "platform/sprite.h"

class WinnableBadge : public platform::Node {
 public:
  enum class State { Hidden, Thinking, Winnable, Lost, Unknown };
  static constexpr int MARK_TAG = 1;
  static constexpr int TEXT_TAG = 2;
  static constexpr int PLATE_TAG = 3;

  // Null when a picture or the font is missing.
  static platform::Ref<WinnableBadge> create();
  // Shows a state; `reason` says why an Unknown is unknown (empty: a
  // general "not known").
  void show(State state, const std::string& reason = "");
  State state() const { return state_; }
  std::string text() const { return label_ ? label_->getString() : ""; }
  // The indicator's height in the parent's units, and its text scale.
  static constexpr float TEXT_SCALE = 0.28f;

 private:
  WinnableBadge() = default;
  State state_ = State::Hidden;
  std::string reason_;
  platform::Label* label_ = nullptr;
  platform::Sprite* mark_ = nullptr;
  platform::DrawNode* plate_ = nullptr;
};
