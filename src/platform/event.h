// SPDX-License-Identifier: GPL-3.0-or-later
// Touch and key input.
//
// One touch at a time: a touch begins, moves and ends; while it lasts, further
// touches are ignored. When a touch begins, listeners are asked in order until
// one that swallows claims it (returns true from onTouchBegan): first listeners
// of negative fixed priority (lowest first), then listeners tied to nodes of
// the running scene, the node drawn on top first, then listeners of positive
// fixed priority. A listener that claimed the touch receives its moves and its
// end. Listeners of nodes that are not in the running scene are not asked.
//
// Key events go to every key listener, in the same order. The back key
// (Escape or Backspace on the desktop) has code 6; other keys 1000 + the
// desktop's key code. While text input is on (setTextInput), typed text
// reaches the key listeners' onTextInput and Backspace arrives there as "\b"
// instead of as the back key.
//
// The pointer without a touch (the mouse moving with no button down) and the
// mouse wheel go to every pointer listener.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace platform {

class Node;

namespace keys {
inline constexpr int kBack = 6;
// 1000 + the desktop's key codes (checked against SDL's in application.cpp).
inline constexpr int kEnter = 1000 + 13;
inline constexpr int kSpace = 1000 + 32;
inline constexpr int kRight = 1000 + 0x4000004F;
inline constexpr int kLeft = 1000 + 0x40000050;
inline constexpr int kDown = 1000 + 0x40000051;
inline constexpr int kUp = 1000 + 0x40000052;
inline constexpr int kKeypadEnter = 1000 + 0x40000058;
inline constexpr int kTab = 1000 + 9;
inline constexpr int kF1 = 1000 + 0x4000003A;
inline constexpr int kF5 = 1000 + 0x4000003E;
// The modifier keys held down with a key (EventDispatcher::modifiers).
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
// A letter or digit key: its lower-case character.
constexpr int letter(char c) {
  return 1000 + ((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}
}  // namespace keys

// Text typed into a field arrives while this is on (the desktop shows its
// input method); off by default.
void setTextInput(bool on);
bool textInputOn();

class Touch : public Object {
 public:
  int getId() const { return 0; }
  // Engine coordinates (design units, y up).
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // Design units with y counted down from the top edge.
  Vec2 getLocationInView() const;
  // 2 for the second press of a double-click (the desktop's own timing and
  // distance), 3 for a third..., else 1.
  int getClicks() const { return clicks_; }

 private:
  friend class EventDispatcher;
  Vec2 location_, previous_, start_;
  int clicks_ = 1;
};

class EventListener : public Object {
 public:
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  Node* getAssociatedNode() const { return node_; }

 protected:
  EventListener() = default;

 private:
  friend class EventDispatcher;
  Node* node_ = nullptr;  // scene-graph priority, or null for a fixed priority
  int fixedPriority_ = 0;
  bool registered_ = false;
  bool enabled_ = true;
  uint64_t order_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static Ref<EventListenerTouchOneByOne> create();
  // Return true to claim the touch (and receive its moves and end).
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  // A swallowing listener that claims a touch hides it from the listeners after it.
  void setSwallowTouches(bool on) { swallow_ = on; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  EventListenerTouchOneByOne() = default;
  bool swallow_ = false;
};

// A listener that routes a touch to the handlers of `target`: bool
// onTouchBegan(Touch*) and void onTouchMoved / onTouchEnded / onTouchCancelled(Touch*).
template <class T>
Ref<EventListenerTouchOneByOne> routeTouches(T* target, bool swallow) {
  Ref<EventListenerTouchOneByOne> l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(swallow);
  l->onTouchBegan = [target](Touch* t) { return target->onTouchBegan(t); };
  l->onTouchMoved = [target](Touch* t) { target->onTouchMoved(t); };
  l->onTouchEnded = [target](Touch* t) { target->onTouchEnded(t); };
  l->onTouchCancelled = [target](Touch* t) { target->onTouchCancelled(t); };
  return l;
}

class EventListenerKeyboard : public EventListener {
 public:
  static Ref<EventListenerKeyboard> create();
  std::function<void(int)> onKeyPressed;
  std::function<void(int)> onKeyReleased;
  // UTF-8 text typed while text input is on; "\b" erases the last character.
  std::function<void(const std::string&)> onTextInput;

 private:
  EventListenerKeyboard() = default;
};

class EventListenerPointer : public EventListener {
 public:
  static Ref<EventListenerPointer> create();
  // The pointer moved while no touch is down (engine coordinates).
  std::function<void(Vec2)> onHover;
  // The wheel turned at a point: positive `lines` turn away from the player.
  std::function<void(Vec2, float lines)> onWheel;

 private:
  EventListenerPointer() = default;
};

class EventDispatcher {
 public:
  static EventDispatcher& Get();

  void addEventListenerWithSceneGraphPriority(const Ref<EventListener>& listener, Node* node);
  // Priority must not be 0: below 0 is asked before the scene graph, above after.
  void addEventListenerWithFixedPriority(const Ref<EventListener>& listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);
  void removeAllEventListeners();
  // While disabled (during scene transitions) all input is dropped.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // Input from a backend or a test, in engine coordinates.
  void touchBegan(Vec2 location, int clicks = 1);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  bool isTouchActive() const { return touch_ != nullptr; }
  // A key with the modifier keys held with it (keys::kShift | kCtrl | kAlt),
  // which listeners read from modifiers() while the key is handled.
  void keyPressed(int code, int modifiers = 0);
  void keyReleased(int code, int modifiers = 0);
  int modifiers() const { return modifiers_; }
  void textInput(const std::string& text);
  void pointerHovered(Vec2 location);
  void wheel(Vec2 location, float lines);

 private:
  // Registered listeners of one kind in the order they are to be asked.
  template <class L>
  std::vector<Ref<L>> ordered() const;
  bool alive(EventListener* l) const;

  std::vector<Ref<EventListener>> listeners_;
  std::vector<Ref<EventListenerTouchOneByOne>> claimed_;
  Ref<Touch> touch_;
  bool enabled_ = true;
  int modifiers_ = 0;
  uint64_t nextOrder_ = 0;
};

}  // namespace platform
