// SPDX-License-Identifier: GPL-3.0-or-later
// The popup pattern shared by the game screen's popups: created over the
// running scene, modal (its touch listener claims every touch, while its
// buttons, drawn above it, still get theirs), a frame that springs open and
// fades in, buttons that report to a delegate, and an animated or an
// immediate close.
#pragma once

#include <functional>

#include "platform/event.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/node.h"
#include "platform/sprite.h"

class AppPopup : public platform::Layer {
 public:
  static constexpr int FRAME_TAG = 10;
  static constexpr int MENU_TAG = 11;
  static constexpr int TOP_DEPTH = 2147483647;
  static constexpr float OPEN_SECONDS = 0.3f;
  static constexpr float CLOSE_SECONDS = 0.3f;
  static constexpr float FRAME_SCALE = 0.5f;

  // Animated removal: the menu takes no second press, the frame shrinks and
  // fades out, then the popup is dismissed.
  void close();
  // Immediate removal.
  void closemenu() { dismiss(); }
  void dismiss();
  static void setEnableRecursiveCascading(platform::Node* node, bool enable);

  // The popup's own touches: it claims all of them.
  virtual bool onTouchBegan(platform::Touch*) { return true; }
  virtual void onTouchMoved(platform::Touch*) {}
  virtual void onTouchEnded(platform::Touch*) {}
  virtual void onTouchCancelled(platform::Touch*) {}

  platform::Sprite* frame() const { return frame_; }
  platform::Menu* buttonMenu() const { return menu_; }

 protected:
  AppPopup() = default;
  ~AppPopup() override;
  // Initialises the layer and remembers the running scene.
  bool initPopup();
  // Replaces any earlier listener of the popup by a swallowing one.
  void captureTouches();
  // The dimming (optional), the frame at the centre of the window, its title
  // (when given) and the empty button menu.
  bool buildFrame(bool dim, const char* title);
  // A button of the frame's menu; null when its picture is missing.
  platform::MenuItem* addButton(const char* image, float x, float y, float scale, float plusScale,
                                std::function<void()> handler, int tag = -1);
  // The frame springs open and fades in; `done` runs at the end.
  void openFrame(float fadeSeconds, std::function<void()> done = {});
  // Puts the popup above everything in the scene it was created over.
  void attach();

  platform::Scene* parentScene = nullptr;
  platform::Ref<platform::EventListenerTouchOneByOne> touchListener;
  platform::Sprite* frame_ = nullptr;
  platform::Menu* menu_ = nullptr;
};

// A bitmap-font label, left-aligned, with its anchor, scale and position.
platform::Ref<platform::Label> popupLabel(const char* font, const std::string& text,
                                          platform::Vec2 anchor, float scale, float x, float y);
