// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menu.h"

namespace platform {

// Menu items with a picture for each state, and the menu that turns touches into activations. Menu
// adds its touch listener on construction and removes it on destruction; from the start of a touch
// to its end or cancellation, tracked_ holds the pressed item, which is selected only while the
// touch is over it. A release there leads to activate() and the item's callback. State changes in
// MenuItemSprite go through updateImages(), which derives the visible picture from the flags.
MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  Ref<MenuItem> keep(this);  // the callback may remove the menu
  // Called through a copy, as the callback may set a new one on this item and so destroy the
  // function that is still running.
  Callback cb = callback_;
  cb(this);
}

Ref<MenuItemSprite> MenuItemSprite::create(const Ref<Node>& normal, const Ref<Node>& selectedImage,
                                           const Ref<Node>& disabledImage, Callback cb) {
  Ref<MenuItemSprite> item(new MenuItemSprite);
  if (!item->initWithImages(normal, selectedImage, disabledImage, std::move(cb))) return nullptr;
  return item;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selectedImage, Node* disabledImage,
                                    Callback cb) {
  if (!normal) return false;
  setCallback(std::move(cb));
  setNormalImage(normal);
  // Both pictures are optional and share the normal picture's lower-left corner. Only the normal
  // one sets the item's size.
  for (Node* img : {selectedImage, disabledImage}) {
    if (!img) continue;
    img->setAnchorPoint({0, 0});
    img->setPosition(0, 0);
    addChild(img);
  }
  selectedImage_ = selectedImage;
  disabledImage_ = disabledImage;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  updateImages();
  return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
  // Null leaves the current picture in place; the same picture again needs no work.
  if (!image || image == normal_.get()) return;
  if (normal_) removeChild(normal_);
  image->setAnchorPoint({0, 0});
  image->setPosition(0, 0);
  addChild(image);
  normal_ = image;
  setContentSize(image->getContentSize());
  updateImages();
}

void MenuItemSprite::updateImages() {
  // A state without a picture of its own falls back to another one, so the item does not vanish.
  // Disabled wins over selected: with all three pictures and both states set, only the disabled
  // one shows.
  bool sel = isSelected() && selectedImage_;
  bool dis = !isEnabled() && disabledImage_;
  if (normal_) normal_->setVisible(!sel && !dis);
  if (selectedImage_) selectedImage_->setVisible(sel && !dis);
  if (disabledImage_) disabledImage_->setVisible(dis);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemSprite::setEnabled(bool on) {
  MenuItem::setEnabled(on);
  updateImages();
}

Menu::Menu() {
  listener_ = routeTouches(this, true);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(listener_, this);
}

Menu::~Menu() {
  EventDispatcher::Get().removeEventListener(listener_);
}

Ref<Menu> Menu::create() {
  return Ref<Menu>(new Menu);
}

Ref<Menu> Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Ref<Menu> m = create();
  for (MenuItem* i : items) m->addItem(i);
  return m;
}

MenuItem* Menu::itemAt(Vec2 world) const {
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {  // topmost first
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* t) {
  // One touch at a time: a second is refused while an item is held.
  if (!enabled_ || tracked_) return false;
  // Each ancestor is checked, because a hidden parent leaves the menu's own visible flag set.
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  MenuItem* item = itemAt(t->getLocation());
  if (!item) return false;
  tracked_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* t) {
  if (!tracked_) return;
  // itemAt() returns the topmost enabled item, so the touch also counts as off when another item
  // covers the tracked one or the tracked one has been disabled meanwhile.
  bool on = itemAt(t->getLocation()) == tracked_.get();
  if (on && !tracked_->isSelected()) tracked_->selected();
  if (!on && tracked_->isSelected()) tracked_->unselected();
}

void Menu::onTouchEnded(Touch* t) {
  // The local reference keeps the item alive, and tracked_ is cleared before the callback runs, so
  // the menu can already take a new touch.
  Ref<MenuItem> item = tracked_;
  tracked_ = nullptr;
  if (!item) return;
  // Tested at the release point and not read from the selected flag, so a touch that jumps away
  // without a move event does not activate the item.
  bool on = itemAt(t->getLocation()) == item.get();
  // Unselected first, so the callback finds the item back in its resting state.
  if (item->isSelected()) item->unselected();
  if (on) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
  Ref<MenuItem> item = tracked_;
  tracked_ = nullptr;
  // A cancelled touch restores the look but never runs the callback.
  if (item && item->isSelected()) item->unselected();
}

}  // namespace platform
