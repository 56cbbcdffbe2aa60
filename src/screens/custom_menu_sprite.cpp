// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/custom_menu_sprite.h"

#include "platform/action.h"
#include "platform/sprite.h"

using namespace platform;

Ref<AppCustomMenuSprite> AppCustomMenuSprite::create(Node* normalSprite, Callback callback) {
  Ref<AppCustomMenuSprite> item(new AppCustomMenuSprite);
  if (!item->initWithImages(normalSprite, nullptr, nullptr, std::move(callback))) return nullptr;
  return item;
}

Ref<AppCustomMenuSprite> AppCustomMenuSprite::create(const char* file, Callback callback) {
  Ref<Sprite> s = Sprite::create(file);
  if (!s) return nullptr;
  return create(s.get(), std::move(callback));
}

void AppCustomMenuSprite::selected() {
  MenuItemSprite::selected();
  if (!getNormalImage()) return;
  // A press that comes while the last one still animates keeps the scale the
  // button had at rest, so it never creeps upwards.
  if (Action* running = getActionByTag(PRESS_ACTION_TAG))
    stopAction(running);
  else
    restScale = getScale();
  Ref<Action> grow = ScaleTo::create(PRESS_SECONDS, restScale * plusScale);
  grow->setTag(PRESS_ACTION_TAG);
  runAction(grow);
}

void AppCustomMenuSprite::unselected() {
  MenuItemSprite::unselected();
  if (!getNormalImage()) return;
  stopActionByTag(PRESS_ACTION_TAG);
  // The target is the stored rest scale, not a fraction of the current one: with a rest scale of
  // 0.85 and a plusScale of 1.1 a press aims at 0.935, and letting go halfway still ends at 0.85.
  Ref<Action> shrink = ScaleTo::create(RELEASE_SECONDS, restScale);
  shrink->setTag(PRESS_ACTION_TAG);
  runAction(shrink);
}
