// SPDX-License-Identifier: GPL-3.0-or-later
// The popup pattern shared by the game screen's popups: created over the
// running scene, modal (its touch listener claims every touch, while its
// buttons, drawn above it, still get theirs), a frame that springs open and
// fades in, buttons that report to a delegate, and an animated or an
// immediate close.
#pragma once

#include <functional>
#include <vector>

#include "platform/event.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/node.h"
#include "platform/scroll_view.h"
#include "platform/sprite.h"
#include "screens/button_label.h"

class AppPopup : public platform::Layer {
 public:
  static constexpr int FRAME_TAG = 10;
  static constexpr int MENU_TAG = 11;
  static constexpr int TITLE_TAG = 19;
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
  // The whole window in design units: the room a popup's frame may take.
  static platform::Size windowSize();

  // The popup's own touches: it claims all of them.
  virtual bool onTouchBegan(platform::Touch*) { return true; }
  virtual void onTouchMoved(platform::Touch*) {}
  virtual void onTouchEnded(platform::Touch*) {}
  virtual void onTouchCancelled(platform::Touch*) {}

  // Keys: the arrows and Tab move a focus over the frame's buttons (shown
  // as a pressed button), Enter or Space presses the focused one, the back
  // key (Escape) does what the popup's back means (onBack).
  void onKeyPressed(int code) override;
  void onKeyReleased(int code) override;
  // The focused button's place among the frame's buttons, -1 for none.
  int focusedButton() const { return focus_; }
  // Puts the focus on the button at `index` among the frame's usable buttons
  // (-1: none).
  void setFocus(int index);

  platform::Sprite* frame() const { return frame_; }
  platform::Menu* buttonMenu() const { return menu_; }

 protected:
  AppPopup() = default;
  ~AppPopup() override;
  // Initialises the layer and remembers the running scene.
  bool initPopup();
  // Replaces any earlier listener of the popup by a swallowing one, and
  // takes the keys.
  void captureTouches();
  // The back key: what leaving the popup means for it (run a frame later,
  // so that the key's release does not reach the screen below as well).
  virtual void onBack() {}
  // The dimming (optional), the frame at the centre of the window, its title
  // (when given) and the empty button menu. The frame is `size` picture
  // pixels (drawn at FRAME_SCALE): its picture's rim and title band keep
  // their size, its inside stretches.
  bool buildFrame(bool dim, const char* title, platform::Size size = {640, 740});
  // A button of the frame's menu; null when its picture is missing.
  platform::MenuItem* addButton(const char* image, float x, float y, float scale, float plusScale,
                                std::function<void()> handler, int tag = -1);
  // A button with its words written on it (see labelledButton).
  platform::MenuItem* addLabelledButton(const char* image, ButtonFace face, const std::string& text,
                                        float x, float y, float scale,
                                        std::function<void()> handler, int tag = -1);
  // The frame springs open and fades in; `done` runs at the end.
  void openFrame(float fadeSeconds, std::function<void()> done = {});
  // Puts the popup above everything in the scene it was created over.
  void attach();

  platform::Scene* parentScene = nullptr;
  platform::Ref<platform::EventListenerTouchOneByOne> touchListener;
  // The page the mouse wheel scrolls, if the popup has one.
  platform::ScrollView* wheelScroll = nullptr;
  platform::Ref<platform::EventListenerPointer> wheelListener;
  platform::Sprite* frame_ = nullptr;
  platform::Menu* menu_ = nullptr;

 private:
  std::vector<platform::MenuItem*> focusable() const;
  void moveFocus(int step);
  int focus_ = -1;
};

// A bitmap-font label, left-aligned, with its anchor, scale and position.
platform::Ref<platform::Label> popupLabel(const char* font, const std::string& text,
                                          platform::Vec2 anchor, float scale, float x, float y);
