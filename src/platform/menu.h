// SPDX-License-Identifier: GPL-3.0-or-later
// Menus of items and the sprite item.
//
// A menu takes a touch that begins on one of its enabled, visible items: the
// item is selected; it is unselected while the touch is off it and selected
// again when the touch comes back; if the touch ends on it, it is unselected
// and activated (its callback runs). A disabled or hidden menu takes no touch.
// The menu's listener swallows the touches it takes and has the menu's
// scene-graph priority, so a menu drawn above a popup gets touches first.
#pragma once

#include <functional>
#include <vector>

#include "platform/event.h"
#include "platform/node.h"

namespace platform {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem*)>;
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  // Overridable press feedback; overrides call the base first.
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  virtual void activate();
  virtual void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }

 protected:
  MenuItem();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item that shows an image node (normally a sprite), optionally another while
// selected and another while disabled. Content size = the normal image's.
class MenuItemSprite : public MenuItem {
 public:
  static Ref<MenuItemSprite> create(const Ref<Node>& normal,
                                    const Ref<Node>& selectedImage = nullptr,
                                    const Ref<Node>& disabledImage = nullptr, Callback cb = {});
  static Ref<MenuItemSprite> create(const Ref<Node>& normal, Callback cb) {
    return create(normal, nullptr, nullptr, std::move(cb));
  }
  void setNormalImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }
  Node* getDisabledImage() const { return disabledImage_; }
  void selected() override;
  void unselected() override;
  void setEnabled(bool on) override;

 protected:
  MenuItemSprite() = default;
  // For subclasses that build their item in an init of their own.
  bool initWithImages(Node* normal, Node* selectedImage, Node* disabledImage, Callback cb);

 private:
  void updateImages();
  Ref<Node> normal_, selectedImage_, disabledImage_;
};

class Menu : public Layer {
 public:
  static Ref<Menu> create();
  static Ref<Menu> createWithArray(const std::vector<MenuItem*>& items);
  ~Menu() override;
  void addItem(MenuItem* item) { addChild(item); }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  // The item the current touch is on, if any.
  // The menu's touch handling (its own listener calls these).
  bool onTouchBegan(Touch* t);
  void onTouchMoved(Touch* t);
  void onTouchEnded(Touch* t);
  void onTouchCancelled(Touch* t);
  MenuItem* getSelectedItem() const {
    return tracked_ && tracked_->isSelected() ? tracked_.get() : nullptr;
  }

 protected:
  Menu();

 private:
  MenuItem* itemAt(Vec2 world) const;

  Ref<EventListenerTouchOneByOne> listener_;
  Ref<MenuItem> tracked_;
  bool enabled_ = true;
};

}  // namespace platform
