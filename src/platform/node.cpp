// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/node.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/action.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/renderer.h"
#include "platform/scheduler.h"

namespace platform {
namespace {

// Keeps the tree of nodes and walks it to place, run and draw them. A parent owns its children
// through counted references while each child holds only a plain pointer back, so the two must
// change together. Adding a child or changing its z-order just marks the list dirty; it is sorted
// when next needed in order. Life-cycle calls and drawing go down from parent to child, while
// world transforms and displayed colours climb through the parents. Actions, schedules and
// listeners are held by shared managers and filed under the node, which must therefore withdraw
// them when it dies.
uint64_t nextArrival = 0;

Color3B mulColor(Color3B a, Color3B b) {
  return {mulByte(a.r, b.r), mulByte(a.g, b.g), mulByte(a.b, b.b)};
}

// Runs `fn` on a snapshot of the children, since life-cycle callbacks may
// add or remove children while we walk them.
template <class F>
void forEachChild(const std::vector<Ref<Node>>& children, F fn) {
  // Copying the Refs, not raw pointers, keeps a child alive for its turn even if an earlier
  // callback removed it.
  std::vector<Ref<Node>> copy = children;
  for (auto& c : copy) fn(c.get());
}

}  // namespace

Node::Node() = default;

Ref<Node> Node::create() {
  return Ref<Node>(new Node);
}

// Another owner may keep a child alive after its parent is gone. The back pointer is not counted,
// so it is cleared here or it would dangle.
Node::~Node() {
  ActionManager::Get().removeAllFromTarget(this);
  Scheduler::Get().unscheduleAll(this);
  EventDispatcher::Get().removeEventListenersForTarget(this);
  for (auto& c : children_) c->parent_ = nullptr;
}

// --- Children -----------------------------------------------------------------

void Node::addChild(const Ref<Node>& child) {
  if (child) addChild(child, child->z_);
}

void Node::addChild(const Ref<Node>& child, int localZOrder) {
  if (child) addChild(child, localZOrder, child->tag_);
}

void Node::addChild(const Ref<Node>& child, int localZOrder, int tag) {
  if (!child || child->parent_ || child == this) return;
  child->z_ = localZOrder;
  child->tag_ = tag;
  // A fresh, rising number per add: a node that is removed and added again goes behind its equals
  // in z-order.
  child->arrival_ = ++nextArrival;
  child->parent_ = this;
  children_.emplace_back(child);
  childrenDirty_ = true;
  if (running_) {
    // Parent and list are already set, so onEnter can use them. A child joining late catches up on
    // the calls its parent has already had.
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

// Leaves children_ to the caller. The exit callbacks and clean-up run while parent_ is still set,
// so they can still reach the parent.
void Node::detach(Node* child, bool cleanup) {
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  releaseLater(child);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  // The list may hold the last reference, and `child` is used until the erase, so this one keeps
  // it valid.
  Ref<Node> keep(child);
  detach(child, cleanup);
  // Looked up only after detach, because exit callbacks may change children_ and would make an
  // earlier iterator stale.
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ref<Node>& c) { return c.get() == child; });
  if (it != children_.end()) children_.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<Ref<Node>> old;
  // The list is emptied before any callback runs, so a child added by an exit callback goes into
  // the new list and stays.
  old.swap(children_);
  for (auto& c : old) detach(c, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortChildren() const {
  if (!childrenDirty_) return;
  std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    // std::sort does not keep equal elements in order, so arrival breaks ties. For example (z 0,
    // arrival 5), (z -1, arrival 9), (z 0, arrival 3) sorts to arrivals 9, 3, 5.
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  childrenDirty_ = false;
}

const std::vector<Ref<Node>>& Node::getChildren() const {
  sortChildren();
  return children_;
}

Node* Node::getChildByTag(int tag) const {
  for (auto& c : getChildren())
    if (c->tag_ == tag) return c;
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  if (z == z_) return;
  z_ = z;
  // Arrival is left alone: if A was added before B at z 0, moving A to 1 and back to 0 draws it
  // before B again.
  if (parent_) parent_->childrenDirty_ = true;
}

// --- Transforms ---------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
  // parent <- translate(position) * rotate * scale * translate(-anchor in points)
  float rad = rotation_ * std::numbers::pi_v<float> / 180;
  float cs = std::cos(rad), sn = std::sin(rad);
  if (rotation_ == 0) cs = 1, sn = 0;
  float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  // Clockwise turn for positive degrees, y pointing up.
  float a = cs * scaleX_, b = -sn * scaleX_, c = sn * scaleY_, d = cs * scaleY_;
  // The translation is chosen so that the anchor lands on the position. With size 100 x 40, anchor
  // (0.5, 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 20) in local
  // points and the translation (200 - 100, 100 - 40) = (100, 60); local (50, 20) then maps to
  // (200, 100).
  return {a, b, c, d, position_.x - (a * ax + c * ay), position_.y - (b * ax + d * ay)};
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor is multiplied on the left, so the node's own transform is applied first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  return getNodeToWorldTransform().apply(local);
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::hitTest(Vec2 world) const {
  AffineTransform toWorld = getNodeToWorldTransform();
  if (!toWorld.invertible()) return false;  // scaled to nothing: nowhere to hit
  // Taking the point into local coordinates keeps the test exact for a turned node, where a
  // bounding box would also take in its empty corners.
  Vec2 p = toWorld.inverse().apply(world);
  return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

// --- Colour -------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
  // The climb ends at the first parent that does not cascade; opacities above it have no effect
  // here. visit reaches the same result from the top down.
  if (parent_ && parent_->cascadeOpacity_) return mulByte(opacity_, parent_->getDisplayedOpacity());
  return opacity_;
}

Color3B Node::getDisplayedColor() const {
  if (parent_ && parent_->cascadeColor_) return mulColor(color_, parent_->getDisplayedColor());
  return color_;
}

void setCascadingRecursive(Node* node, bool on) {
  if (!node) return;
  node->setCascadeOpacityEnabled(on);
  node->setCascadeColorEnabled(on);
  for (auto& c : node->getChildren()) setCascadingRecursive(c, on);
}

// --- Actions ------------------------------------------------------------------

Action* Node::runAction(Ref<Action> action) {
  if (!action) return nullptr;
  ActionManager::Get().add(action, this);
  return action;
}

void Node::stopAllActions() {
  ActionManager::Get().removeAllFromTarget(this);
}
void Node::stopAction(Action* action) {
  ActionManager::Get().remove(action);
}
void Node::stopActionByTag(int tag) {
  ActionManager::Get().removeByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  return ActionManager::Get().getByTag(tag, const_cast<Node*>(this));
}
int Node::getNumberOfRunningActions() const {
  return ActionManager::Get().countForTarget(const_cast<Node*>(this));
}

// --- Schedules ----------------------------------------------------------------

void Node::scheduleUpdate() {
  Scheduler::Get().scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
  Scheduler::Get().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
  int every = secondsToFrames(interval);
  // Without a delay the first call waits one full interval: interval 2 and delay 0 first fires
  // after 2 seconds, interval 2 and delay 0.5 after half a second.
  int first = delay > 0 ? secondsToFrames(delay) : every;
  Scheduler::Get().schedule(this, key, std::move(callback), first, every, repeat);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
  Scheduler::Get().schedule(this, key, std::move(callback), secondsToFrames(delay), 1, 0);
}

void Node::unschedule(const std::string& key) {
  Scheduler::Get().unschedule(this, key);
}
void Node::unscheduleAllCallbacks() {
  Scheduler::Get().unscheduleAll(this);
}
bool Node::isScheduled(const std::string& key) const {
  return Scheduler::Get().isScheduled(this, key);
}

// --- Life cycle ---------------------------------------------------------------

void Node::onEnter() {
  // Set before the walk: a child added by a callback is not in the snapshot, but addChild sees a
  // running parent and enters it there.
  running_ = true;
  transitionFinished_ = false;
  forEachChild(getChildren(), [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  forEachChild(getChildren(), [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChild(getChildren(), [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
  // Children leave first, so during their onExit this node still counts as running.
  forEachChild(getChildren(), [](Node* c) { c->onExit(); });
  running_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChild(getChildren(), [](Node* c) { c->cleanup(); });
}

// --- Drawing ------------------------------------------------------------------

void Node::draw(Renderer&, const AffineTransform&, uint8_t, Color3B) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t inheritedOpacity,
                 Color3B inheritedColor) {
  if (!visible_) return;
  // The parent's world transform is handed down, so drawing does not climb the ancestors again for
  // each node.
  AffineTransform world = parentToWorld * getNodeToParentTransform();
  uint8_t opacity = mulByte(opacity_, inheritedOpacity);
  Color3B color = mulColor(color_, inheritedColor);
  // Without cascading the children get 255 and white, which also cuts them off from whatever this
  // node inherited.
  uint8_t passOpacity = cascadeOpacity_ ? opacity : 255;
  Color3B passColor = cascadeColor_ ? color : colors::white;
  sortChildren();
  size_t i = 0;
  beforeChildren(renderer, world);
  // The list is sorted, so negative z-orders come first. The index carries on after draw, and the
  // second loop takes the rest.
  for (; i < children_.size() && children_[i]->z_ < 0; ++i)
    children_[i]->visit(renderer, world, passOpacity, passColor);
  draw(renderer, world, opacity, color);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, passOpacity, passColor);
  afterChildren(renderer, world);
}

// Uses the same order as visit but takes no snapshot, so `fn` must not add or remove children in
// the lists being walked.
void Node::walkInDrawOrder(const std::function<void(Node*)>& fn) {
  sortChildren();
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->walkInDrawOrder(fn);
  fn(this);
  for (; i < children_.size(); ++i) children_[i]->walkInDrawOrder(fn);
}

namespace {

uint64_t mix(uint64_t h, uint64_t v) {
  // The shifted copies of h make the result depend on the order in which values are mixed in.
  h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h;
}

uint64_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

uint64_t Node::drawSignature() const {
  uint64_t h = mix(0, reinterpret_cast<uintptr_t>(this));
  h = mix(h, visible_);
  // Nothing below a hidden node is drawn, so changes there leave the digest as it is.
  if (!visible_) return h;
  h = mix(h, bits(position_.x) | bits(position_.y) << 32);
  h = mix(h, bits(anchor_.x) | bits(anchor_.y) << 32);
  h = mix(h, bits(contentSize_.width) | bits(contentSize_.height) << 32);
  h = mix(h, bits(scaleX_) | bits(scaleY_) << 32);
  h = mix(h, bits(rotation_) | uint64_t(uint32_t(z_)) << 32);
  // Each value has its own bits: opacity 0-7, red 8-15, green 16-23, blue 24-31, the flags 32 and
  // 33. They are widened first because a shift by 32 would overflow an int.
  h = mix(h, uint64_t(opacity_) | uint64_t(color_.r) << 8 | uint64_t(color_.g) << 16 |
                 uint64_t(color_.b) << 24 | uint64_t(cascadeOpacity_) << 32 |
                 uint64_t(cascadeColor_) << 33);
  h = mix(h, contentSignature());
  h = mix(h, arrival_);
  // Children are summed, so the digest does not depend on whether they have
  // been sorted yet: their z-orders and arrivals fix the drawing order.
  uint64_t children = 0;
  for (const Ref<Node>& c : children_) children += c->drawSignature();
  return mix(h, children);
}

// --- Layer and Scene ----------------------------------------------------------

Layer::Layer() {
  // The size is read once, here; a later change of the visible size does not reach an existing
  // layer.
  setContentSize(Director::Get().getVisibleSize());
}

Layer::~Layer() {
  if (keyListener_) EventDispatcher::Get().removeEventListener(keyListener_);
  if (pointerListener_) EventDispatcher::Get().removeEventListener(pointerListener_);
}

void Layer::setPointerEnabled(bool on) {
  // Any old listener goes first, so enabling twice still leaves one listener and each event
  // arrives once.
  if (pointerListener_) {
    EventDispatcher::Get().removeEventListener(pointerListener_);
    pointerListener_ = nullptr;
  }
  if (!on) return;
  pointerListener_ = EventListenerPointer::create();
  pointerListener_->onHover = [this](Vec2 p) { onHover(p); };
  pointerListener_->onWheel = [this](Vec2 p, float lines) { onWheel(p, lines); };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(pointerListener_, this);
}

Ref<Layer> Layer::create() {
  return Ref<Layer>(new Layer);
}

void Layer::setKeyboardEnabled(bool on) {
  if (keyListener_) {
    EventDispatcher::Get().removeEventListener(keyListener_);
    keyListener_ = nullptr;
  }
  if (!on) return;
  keyListener_ = EventListenerKeyboard::create();
  // The callbacks capture a plain `this`. A Ref would form a cycle, layer to listener to callback
  // to layer, and the layer would never be freed; the destructor removes the listener instead.
  keyListener_->onKeyPressed = [this](int code) { onKeyPressed(code); };
  keyListener_->onKeyReleased = [this](int code) { onKeyReleased(code); };
  keyListener_->onTextInput = [this](const std::string& text) { onTextInput(text); };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(keyListener_, this);
}

Scene::Scene() {
  setContentSize(Director::Get().getWinSize());
}

Ref<Scene> Scene::create() {
  return Ref<Scene>(new Scene);
}

}  // namespace platform
