// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"

namespace platform {

Ref<ScrollView> ScrollView::create(Size viewSize, Node* container) {
  Ref<ScrollView> v(new ScrollView);
  v->setViewSize(viewSize);
  v->setContainer(container ? container : Layer::create().get());
  return v;
}

ScrollView::~ScrollView() {
  if (listener_) EventDispatcher::Get().removeEventListener(listener_);
}

void ScrollView::setViewSize(Size s) {
  setContentSize(s);
}

void ScrollView::setContainer(Node* c) {
  // Setting the same container again keeps its scroll position.
  if (!c || c == container_.get()) return;
  if (container_) removeChild(container_);
  // With anchor and position at zero, the container's position is the content offset.
  c->setAnchorPoint({0, 0});
  c->setPosition(0, 0);
  addChild(c);
  container_ = c;
}

Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return {0, 0};
  Size c = container_->getContentSize();
  Size v = getViewSize();
  // A view 200 high with a container of 500 gives -300. A container of 150 gives 0, so it cannot
  // scroll, and the lower bound never exceeds the upper one, as std::clamp requires.
  return {std::min(0.0f, v.width - c.width * container_->getScaleX()),
          std::min(0.0f, v.height - c.height * container_->getScaleY())};
}

void ScrollView::setContentOffset(Vec2 offset) {
  if (!container_) return;
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  // Vertical only: the container keeps its x.
  container_->setPosition(container_->getPositionX(), std::clamp(offset.y, lo.y, hi.y));
}

Vec2 ScrollView::getContentOffset() const {
  return container_ ? container_->getPosition() : Vec2();
}

bool ScrollView::onTouchBegan(Touch* t) {
  if (!isVisible() || !container_ || dragging_) return false;
  if (!hitTest(t->getLocation())) return false;
  dragging_ = true;
  fling_ = 0;
  frame_ = 0;
  samples_.assign(1, {0, getContentOffset().y});
  scheduleUpdate();
  return true;
}

void ScrollView::onTouchMoved(Touch* t) {
  if (!dragging_) return;
  // The drag in the view's own units, so a scaled popup scrolls with the finger.
  Vec2 now = convertToNodeSpace(t->getLocation());
  Vec2 before = convertToNodeSpace(t->getPreviousLocation());
  setContentOffset(getContentOffset() + Vec2(0, now.y - before.y));
  samples_.push_back({frame_, getContentOffset().y});
  // A fling's speed is judged over the last few frames of the drag.
  constexpr int RECENT_FRAMES = 4;
  std::erase_if(samples_, [&](const Sample& s) { return s.frame < frame_ - RECENT_FRAMES; });
}

void ScrollView::onTouchEnded(Touch* t) {
  onTouchMoved(t);
  dragging_ = false;
  // A finger that stood still before letting go, or that let go in the
  // frame it moved, does not fling.
  const Sample& first = samples_.front();
  const int frames = frame_ - first.frame;
  const float speed = frames > 0 ? (getContentOffset().y - first.y) / float(frames) : 0;
  constexpr float MIN_SPEED = 1.5f;
  fling_ = std::fabs(speed) >= MIN_SPEED ? speed : 0;
  samples_.clear();
}

void ScrollView::onTouchCancelled(Touch*) {
  dragging_ = false;
  samples_.clear();
}

void ScrollView::update(float) {
  ++frame_;
  if (fling_ != 0) {
    const float before = getContentOffset().y;
    setContentOffset(getContentOffset() + Vec2(0, fling_));
    fling_ *= FLING_KEEP;
    // It stops when it has slowed to nothing or met an end.
    if (std::fabs(fling_) < 0.2f || getContentOffset().y == before) fling_ = 0;
  }
  if (!dragging_ && fling_ == 0) unscheduleUpdate();
}

void ScrollView::setTouchEnabled(bool on) {
  if (listener_) {
    EventDispatcher::Get().removeEventListener(listener_);
    listener_ = nullptr;
  }
  if (!on) return;
  listener_ = routeTouches(this, true);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(listener_, this);
}

void ScrollView::beforeChildren(Renderer& r, const AffineTransform& world) {
  if (clipping_) r.pushClip(world, {0, 0, getViewSize().width, getViewSize().height});
}

void ScrollView::afterChildren(Renderer& r, const AffineTransform&) {
  // clipping_ must not change between the two hooks, or pushes and pops no longer match.
  if (clipping_) r.popClip();
}

}  // namespace platform
