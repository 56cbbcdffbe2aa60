// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "platform/director.h"
#include "platform/node.h"

namespace platform {

// Delivers touches, keys, typed text and pointer events to registered listeners. Except for a
// touch already under way, a delivery asks ordered() for a sorted copy of the matching listeners
// and tests alive() again before calling back, because an earlier callback may have removed or
// disabled a later listener. touchBegan records who claimed the touch in claimed_, and its moves,
// end and cancellation go to that list alone, without sorting again.
Vec2 Touch::getLocationInView() const {
  return Director::Get().convertToUI(location_);
}

Ref<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
  return Ref<EventListenerTouchOneByOne>(new EventListenerTouchOneByOne);
}

namespace {
bool textInputActive = false;
}  // namespace

void setTextInput(bool on) {
  if (textInputActive == on) return;
  textInputActive = on;
  // The flag changes even when SDL video is not running, so textInputOn() and the dispatcher's
  // textInput() follow it without a window.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}
bool textInputOn() {
  return textInputActive;
}

Ref<EventListenerPointer> EventListenerPointer::create() {
  return Ref<EventListenerPointer>(new EventListenerPointer);
}

Ref<EventListenerKeyboard> EventListenerKeyboard::create() {
  return Ref<EventListenerKeyboard>(new EventListenerKeyboard);
}

EventDispatcher& EventDispatcher::Get() {
  static EventDispatcher instance;
  return instance;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const Ref<EventListener>& l,
                                                             Node* node) {
  // A listener can be registered only once at a time. The node is kept as a plain pointer that
  // alive() follows, so its listeners must be removed before it is destroyed.
  if (!l || !node || l->registered_) return;
  l->node_ = node;
  l->fixedPriority_ = 0;
  l->registered_ = true;
  l->order_ = ++nextOrder_;
  listeners_.emplace_back(l);
}

void EventDispatcher::addEventListenerWithFixedPriority(const Ref<EventListener>& l, int priority) {
  if (!l || priority == 0 || l->registered_) return;
  l->node_ = nullptr;
  l->fixedPriority_ = priority;
  l->registered_ = true;
  l->order_ = ++nextOrder_;
  listeners_.emplace_back(l);
}

void EventDispatcher::removeEventListener(EventListener* l) {
  if (!l || !l->registered_) return;
  // Cleared before the erase, which may drop the last reference to l. Copies of the list still
  // being dispatched see the cleared flag and skip this listener.
  l->registered_ = false;
  l->node_ = nullptr;
  // Dispatch works on copies, so erasing here is safe even from a callback.
  std::erase_if(listeners_, [l](const Ref<EventListener>& x) { return x.get() == l; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  if (!node) return;
  // Collected first because removeEventListener erases from listeners_, which would invalidate a
  // loop running over it.
  std::vector<Ref<EventListener>> doomed;
  for (auto& l : listeners_)
    if (l->node_ == node) doomed.push_back(l);
  for (auto& l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) {
    l->registered_ = false;
    l->node_ = nullptr;
  }
  listeners_.clear();
  claimed_.clear();
  touch_ = nullptr;
}

void EventDispatcher::setEnabled(bool on) {
  enabled_ = on;
  // touchCancelled does not test enabled_, so the claimants still hear of the cancellation
  // although input is already off.
  if (!on && touch_) touchCancelled();
}

bool EventDispatcher::alive(EventListener* l) const {
  if (!l->registered_ || !l->enabled_) return false;
  return !l->node_ || l->node_->isRunning();
}

// Splits the live listeners into negative priority, scene graph and positive priority, then joins
// the groups in that order. The walk numbers only nodes that have listeners, in draw order, and
// the higher number is asked first: if A is drawn before B, A gets 0 and B gets 1, so B comes
// first. Listeners with equal rank or priority keep their order of registration. Without a running
// scene every rank stays -1 and the whole graph group is dropped.
template <class L>
std::vector<Ref<L>> EventDispatcher::ordered() const {
  std::vector<Ref<L>> fixedBefore, graph, fixedAfter;
  std::unordered_map<Node*, int> rank;
  for (auto& l : listeners_) {
    L* x = dynamic_cast<L*>(l.get());
    if (!x || !alive(x)) continue;
    if (x->node_) {
      graph.emplace_back(x);
      rank[x->node_] = -1;
    } else {
      (x->fixedPriority_ < 0 ? fixedBefore : fixedAfter).emplace_back(x);
    }
  }
  if (!graph.empty()) {
    if (Node* root = Director::Get().getRunningScene()) {
      int next = 0;
      root->walkInDrawOrder([&](Node* n) {
        if (auto it = rank.find(n); it != rank.end()) it->second = next++;
      });
    }
    // Nodes outside the running scene are not asked.
    std::erase_if(graph, [&](const Ref<L>& x) { return rank[x->node_] < 0; });
    std::stable_sort(graph.begin(), graph.end(), [&](const Ref<L>& a, const Ref<L>& b) {
      int ra = rank[a->node_], rb = rank[b->node_];
      return ra != rb ? ra > rb : a->order_ < b->order_;
    });
  }
  auto byPriority = [](const Ref<L>& a, const Ref<L>& b) {
    return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_
                                                  : a->order_ < b->order_;
  };
  std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
  std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
  fixedBefore.insert(fixedBefore.end(), graph.begin(), graph.end());
  fixedBefore.insert(fixedBefore.end(), fixedAfter.begin(), fixedAfter.end());
  return fixedBefore;
}

void EventDispatcher::touchBegan(Vec2 location, int clicks) {
  if (!enabled_ || touch_) return;
  touch_ = make<Touch>();
  touch_->location_ = touch_->previous_ = touch_->start_ = location;
  touch_->clicks_ = clicks > 1 ? clicks : 1;
  // This reference keeps the touch alive for the loop even if a callback cancels it and so resets
  // touch_.
  Ref<Touch> touch = touch_;
  claimed_.clear();
  for (auto& l : ordered<EventListenerTouchOneByOne>()) {
    if (!alive(l) || !l->onTouchBegan) continue;
    if (!l->onTouchBegan(touch)) continue;
    claimed_.push_back(l);
    if (l->isSwallowTouches()) break;
  }
  if (claimed_.empty()) touch_ = nullptr;  // nobody wants it: the next press starts afresh
}

void EventDispatcher::touchMoved(Vec2 location) {
  if (!enabled_ || !touch_) return;
  Ref<Touch> touch = touch_;
  // Moves on with each event, so getDelta() is the latest step only: from x 10 to 13 to 17 it
  // gives 3, then 4, while the start stays at 10.
  touch->previous_ = touch->location_;
  touch->location_ = location;
  // A copy, since a callback that cancels the touch empties claimed_ during the loop.
  auto claimed = claimed_;
  for (auto& l : claimed)
    if (alive(l) && l->onTouchMoved) l->onTouchMoved(touch);
}

void EventDispatcher::touchEnded(Vec2 location) {
  if (!enabled_ || !touch_) return;
  Ref<Touch> touch = touch_;
  touch->previous_ = touch->location_;
  touch->location_ = location;
  // The touch is taken out of the shared state before any callback runs, so isTouchActive() is
  // already false there and a callback may start a new touch without this one clearing it
  // afterwards.
  auto claimed = std::move(claimed_);
  claimed_.clear();
  touch_ = nullptr;
  for (auto& l : claimed)
    if (alive(l) && l->onTouchEnded) l->onTouchEnded(touch);
}

void EventDispatcher::touchCancelled() {
  if (!touch_) return;
  Ref<Touch> touch = touch_;
  auto claimed = std::move(claimed_);
  claimed_.clear();
  touch_ = nullptr;
  // Only registration is tested, not alive(): a listener that was disabled, or whose node has
  // stopped running, is still told that its touch is over.
  for (auto& l : claimed)
    if (l->registered_ && l->onTouchCancelled) l->onTouchCancelled(touch);
}

void EventDispatcher::keyPressed(int code, int modifiers) {
  if (!enabled_) return;
  // Valid only while the callbacks run; it returns to 0 below, so modifiers() reads 0 between
  // keys.
  modifiers_ = modifiers;
  for (auto& l : ordered<EventListenerKeyboard>())
    if (alive(l) && l->onKeyPressed) l->onKeyPressed(code);
  modifiers_ = 0;
}

void EventDispatcher::keyReleased(int code, int modifiers) {
  if (!enabled_) return;
  modifiers_ = modifiers;
  for (auto& l : ordered<EventListenerKeyboard>())
    if (alive(l) && l->onKeyReleased) l->onKeyReleased(code);
  modifiers_ = 0;
}

void EventDispatcher::textInput(const std::string& text) {
  if (!enabled_ || !textInputActive) return;
  for (auto& l : ordered<EventListenerKeyboard>())
    if (alive(l) && l->onTextInput) l->onTextInput(text);
}

void EventDispatcher::pointerHovered(Vec2 location) {
  // Hovering is silent while a touch is held, whereas wheel() below works during one too.
  if (!enabled_ || touch_) return;
  for (auto& l : ordered<EventListenerPointer>())
    if (alive(l) && l->onHover) l->onHover(location);
}

void EventDispatcher::wheel(Vec2 location, float lines) {
  if (!enabled_) return;
  for (auto& l : ordered<EventListenerPointer>())
    if (alive(l) && l->onWheel) l->onWheel(location, lines);
}

}  // namespace platform
