// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/popup.h"

#include <cmath>

#include "platform/action.h"
#include "platform/director.h"
#include "platform/label.h"
#include "screens/button_label.h"
#include "screens/custom_menu_sprite.h"

using namespace platform;

AppPopup::~AppPopup() {
  if (touchListener) EventDispatcher::get().removeEventListener(touchListener);
  // The wheel callback captures a bare `this`, so it must not stay registered once the popup is
  // gone.
  if (wheelListener) EventDispatcher::get().removeEventListener(wheelListener);
}

Size AppPopup::windowSize() {
  return Director::get().getWindowRect().size;
}

// The scene running now is remembered, and attach() adds the popup to that one. False when there
// is none, and the popup should then not be shown.
bool AppPopup::initPopup() {
  parentScene = Director::get().getRunningScene();
  return parentScene != nullptr;
}

// May be called more than once: the old listeners are removed before new ones are made, so one
// touch or turn is not handled twice.
void AppPopup::captureTouches() {
  if (touchListener) EventDispatcher::get().removeEventListener(touchListener);
  touchListener = routeTouches(this, true);
  EventDispatcher::get().addEventListenerWithSceneGraphPriority(touchListener, this);
  setKeyboardEnabled(true);
  if (wheelListener) EventDispatcher::get().removeEventListener(wheelListener);
  wheelListener = EventListenerPointer::create();
  // A turn towards the player (negative) goes down the page.
  wheelListener->onWheel = [this](Vec2, float lines) {
    // A popup without a scrolling page leaves this null, and the wheel does nothing.
    if (!wheelScroll) return;
    Vec2 offset = wheelScroll->getContentOffset();
    // Two lines towards the player arrive as -2 and raise the offset by 120, which moves the page
    // up and shows what is below.
    offset.y -= lines * 60;
    wheelScroll->setContentOffset(offset);
  };
  EventDispatcher::get().addEventListenerWithSceneGraphPriority(wheelListener, this);
}

// The list is built afresh at each call, in the order of the menu's children. focus_ is an index
// into this list and not into the menu, so hiding or disabling an item shifts the numbers after
// it.
std::vector<MenuItem*> AppPopup::focusable() const {
  std::vector<MenuItem*> items;
  if (!menu_ || !menu_->isVisible() || !menu_->isEnabled()) return items;
  for (auto& c : menu_->getChildren())
    if (auto* item = dynamic_cast<MenuItem*>(c.get());
        item && item->isVisible() && item->isEnabled())
      items.push_back(item);
  return items;
}

void AppPopup::moveFocus(int step) {
  const std::vector<MenuItem*> items = focusable();
  if (items.empty()) return;
  const int n = int(items.size());
  // The bounds are tested because the list may have become shorter since the focus was set.
  if (focus_ >= 0 && focus_ < n) items[size_t(focus_)]->unselected();
  // With no focus yet, a step forward takes the first item and a step back the last. Otherwise it
  // wraps; the second modulo is for negative sums: from 0 back by one among three gives (-1 + 3) %
  // 3 = 2.
  focus_ = focus_ < 0 ? (step > 0 ? 0 : n - 1) : ((focus_ + step) % n + n) % n;
  items[size_t(focus_)]->selected();
}

void AppPopup::setFocus(int index) {
  const std::vector<MenuItem*> items = focusable();
  if (focus_ >= 0 && focus_ < int(items.size())) items[size_t(focus_)]->unselected();
  // An index outside the list, -1 for one, clears the focus.
  focus_ = index >= 0 && index < int(items.size()) ? index : -1;
  if (focus_ >= 0) items[size_t(focus_)]->selected();
}

void AppPopup::onKeyPressed(int code) {
  using namespace keys;
  if (code == kDown || code == kRight || code == 1000 + '\t') {
    moveFocus(1);
  } else if (code == kUp || code == kLeft) {
    moveFocus(-1);
  } else if (code == kEnter || code == kSpace || code == kKeypadEnter) {
    const std::vector<MenuItem*> items = focusable();
    if (focus_ < 0 || focus_ >= int(items.size())) return;
    MenuItem* item = items[size_t(focus_)];
    const int was = focus_;
    // The mark and the focus are dropped before the handler runs, since it may close the popup and
    // take the item with it.
    item->unselected();
    focus_ = -1;
    // Keeps the popup alive through a handler that removes it from its parent; the members are
    // read again afterwards.
    Ref<AppPopup> self(this);
    item->activate();
    // A popup that stays open (a switch was pressed) keeps the focus there.
    if (menu_ && menu_->isEnabled() && getParent()) setFocus(was);
  }
}

void AppPopup::onKeyReleased(int code) {
  if (code != keys::kBack) return;
  // Run as an action instead of called from the key event; the reference held by the callback
  // keeps the popup alive until then.
  Ref<AppPopup> self(this);
  runAction(CallFunc::create([self] { self->onBack(); }));
}

namespace {

// The frame picture in nine parts: corners as drawn, edges stretched along,
// the inside both ways. The top keeps the title band whole.
constexpr float FRAME_LEFT = 40, FRAME_RIGHT = 40, FRAME_TOP = 104, FRAME_BOTTOM = 44;

// Gives the frame at the asked size, or null if the picture cannot be loaded. A size within half a
// unit of the picture's own uses it whole. The size must be over 80 wide and 148 tall, or no room
// is left between the borders.
Ref<Sprite> stretchedFrame(const char* file, Size size) {
  Ref<Sprite> whole = Sprite::create(file);
  if (!whole) return nullptr;
  const Size pic = whole->getContentSize();
  if (std::abs(size.width - pic.width) < 0.5f && std::abs(size.height - pic.height) < 0.5f)
    return whole;
  Ref<Sprite> frame = Sprite::create();
  frame->setContentSize(size);
  // xs and ys are the cuts in the picture, `to` and toY the same cuts in the finished frame. For a
  // picture 600 wide and a frame 800 wide, the middle column runs from 40 to 560 in the one and
  // from 40 to 760 in the other, a stretch of 720 / 520.
  const float xs[4] = {0, FRAME_LEFT, pic.width - FRAME_RIGHT, pic.width};
  const float ys[4] = {0, FRAME_TOP, pic.height - FRAME_BOTTOM, pic.height};  // from the top
  const float to[4] = {0, FRAME_LEFT, size.width - FRAME_RIGHT, size.width};
  const float toY[4] = {0, FRAME_TOP, size.height - FRAME_BOTTOM, size.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      Ref<Sprite> s = Sprite::create(file, part);
      if (!s) return nullptr;
      s->setAnchorPoint({0, 1});
      // Picture rows count down from the top while node positions count up from the bottom, hence
      // the subtraction.
      s->setPosition(to[col], size.height - toY[row]);
      s->setScaleX((to[col + 1] - to[col]) / part.size.width);
      s->setScaleY((toY[row + 1] - toY[row]) / part.size.height);
      // The negative order draws the pieces behind the title and the buttons, which are added to
      // the frame later at 0 and 1.
      frame->addChild(s, -1);
    }
  return frame;
}

}  // namespace

// Must succeed before addButton(), addLabelledButton() or openFrame() is called: it sets the menu_
// and frame_ they use without a test.
bool AppPopup::buildFrame(bool dim, const char* title, Size size) {
  Size win = Director::get().getWinSize();
  if (dim) {
    // The whole window dims, the table beside the design area too.
    const Rect w = Director::get().getWindowRect();
    Ref<DrawNode> shade = DrawNode::create();
    shade->drawSolidRect({w.minX(), w.minY()}, {w.maxX(), w.maxY()}, {0, 0, 0, 0.4f});
    addChild(shade, 0);
  }
  Ref<Sprite> f = stretchedFrame("appmaingamemenupopup.png", size);
  if (!f) return false;
  f->setPosition(win.width / 2, win.height / 2);
  addChild(f, 0, FRAME_TAG);
  frame_ = f.get();
  Size fs = f->getContentSize();
  if (title) {
    // In the title band, clear of the round button at its right.
    Ref<Label> t = popupLabel("font.fnt", title, {0.5f, 0.5f}, 0.86f, fs.width / 2, fs.height - 52);
    if (!t) return false;
    t->setAlignment(TextAlign::Center);
    // Keeps 110 units free on both sides of the centred title: a frame 700 wide leaves it 480.
    t->fitInto(fs.width - 220, 76, 0.86f, true);
    f->addChild(t, 0, TITLE_TAG);
  }
  Ref<Menu> m = Menu::create();
  m->setPosition(0, 0);
  // The menu sits at the frame's origin and is its child, so button positions are in frame units
  // and the buttons grow, shrink and fade with the frame.
  f->addChild(m, 1, MENU_TAG);
  menu_ = m.get();
  return true;
}

// The handler is wrapped to drop the menu item it has no use for. Null when the button cannot be
// made; a negative tag leaves the item without one. The menu owns the item returned.
MenuItem* AppPopup::addButton(const char* image, float x, float y, float scale, float plusScale,
                              std::function<void()> handler, int tag) {
  Ref<AppCustomMenuSprite> item =
      AppCustomMenuSprite::create(image, [handler](MenuItem*) { handler(); });
  if (!item) return nullptr;
  item->setScale(scale);
  item->setPosition(x, y);
  item->setPlusScale(plusScale);
  if (tag >= 0) item->setTag(tag);
  menu_->addItem(item);
  return item.get();
}

MenuItem* AppPopup::addLabelledButton(const char* image, ButtonFace face, const std::string& text,
                                      float x, float y, float scale, std::function<void()> handler,
                                      int tag) {
  Ref<AppCustomMenuSprite> item =
      labelledButton(image, face, text, [handler](MenuItem*) { handler(); });
  if (!item) return nullptr;
  item->setScale(scale);
  item->setPosition(x, y);
  item->setPlusScale(1.1f);
  if (tag >= 0) item->setTag(tag);
  menu_->addItem(item);
  return item.get();
}

// The frame starts at nothing and grows while it fades in. `done` runs after both have finished,
// so the longer of the two times counts.
void AppPopup::openFrame(float fadeSeconds, std::function<void()> done) {
  frame_->setScale(0);
  frame_->setOpacity(0);
  Ref<FiniteTimeAction> open = Spawn::create(
      EaseBackOut::create(ScaleTo::create(OPEN_SECONDS, FRAME_SCALE)), FadeIn::create(fadeSeconds));
  if (done)
    frame_->runAction(Sequence::create(open, CallFunc::create(std::move(done))));
  else
    frame_->runAction(open);
  // Opacity has to reach the labels and buttons inside the frame for the fade to show on them.
  // This walks the nodes present now, so it comes after the popup is built.
  setEnableRecursiveCascading(this, true);
}

void AppPopup::attach() {
  if (parentScene) parentScene->addChild(this, TOP_DEPTH);
}

void AppPopup::close() {
  // Disabled first, so that no button can be pressed while the frame shrinks.
  if (menu_) menu_->setEnabled(false);
  stopAllActions();
  if (frame_) {
    // The popup stays in the scene until the animation ends and dismiss() takes it out.
    frame_->runAction(
        Sequence::create(Spawn::create(EaseBackIn::create(ScaleTo::create(CLOSE_SECONDS, 0)),
                                       FadeOut::create(CLOSE_SECONDS)),
                         CallFunc::create([this] { dismiss(); })));
  }
  // Repeated for nodes added since the popup opened, which would otherwise not fade with the rest.
  setEnableRecursiveCascading(this, true);
}

void AppPopup::dismiss() {
  Ref<AppPopup> keep(this);  // the last reference may be the parent's
  if (touchListener) {
    EventDispatcher::get().removeEventListener(touchListener);
    touchListener = nullptr;
  }
  // Both point at nodes removed just below. Cleared, they make focusable() return nothing and a
  // later close() skip the animation.
  frame_ = nullptr;
  menu_ = nullptr;
  removeAllChildrenWithCleanup(true);
  removeFromParentAndCleanup(true);
}

void AppPopup::setEnableRecursiveCascading(Node* node, bool enable) {
  setCascadingRecursive(node, enable);
}

Ref<Label> popupLabel(const char* font, const std::string& text, Vec2 anchor, float scale, float x,
                      float y) {
  Ref<Label> l = Label::createWithBMFont(font, text, TextAlign::Left);
  if (!l) return nullptr;
  l->setAnchorPoint(anchor);
  l->setScale(scale);
  l->setPosition(x, y);
  return l;
}
