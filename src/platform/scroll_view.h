// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical scroll view: a window of `viewSize` onto a taller container node.
// The container's position is the content offset; it ranges from the minimum
// offset (viewSize.height - container height, the top of the container at the
// top of the view) to 0 (its bottom at the bottom of the view). Drawing of the
// container is clipped to the view.
//
// Drags move the container; a drag let go while moving flings it on, slowing
// down, until it stops or meets an end (a new touch stops it). Touches reach it either from the
// owner, which passes them on through the touch methods below (the popup pattern), or from a
// listener of its own after setTouchEnabled(true).
#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/node.h"

namespace platform {

class ScrollView : public Layer {
 public:
  static Ref<ScrollView> create(Size viewSize, Node* container = nullptr);
  ~ScrollView() override;

  void setViewSize(Size s);
  Size getViewSize() const { return getContentSize(); }
  void setContainer(Node* container);
  Node* getContainer() const { return container_; }
  // Clamped to the allowed range.
  void setContentOffset(Vec2 offset);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return {0, 0}; }
  void setClippingToBounds(bool on) { clipping_ = on; }

  // Touch handling: began claims a touch inside the view (in world space).
  bool onTouchBegan(Touch* t);
  void onTouchMoved(Touch* t);
  void onTouchEnded(Touch* t);
  void onTouchCancelled(Touch* t);
  bool isDragging() const { return dragging_; }
  bool isFlinging() const { return fling_ != 0; }
  void setTouchEnabled(bool on);
  // The fling's step, a frame at a time; idle once it has stopped.
  void update(float dt) override;
  bool isIdle() const override { return !dragging_ && fling_ == 0; }
  // What a fling keeps of its speed each frame.
  static constexpr float FLING_KEEP = 0.95f;

 protected:
  ScrollView() = default;
  void beforeChildren(Renderer& r, const AffineTransform& world) override;
  void afterChildren(Renderer& r, const AffineTransform& world) override;

 private:
  Ref<Node> container_;
  Ref<EventListenerTouchOneByOne> listener_;
  bool dragging_ = false;
  bool clipping_ = true;
  // Frames counted while a touch or a fling lasts, the offsets the drag's
  // moves left in the latest frames, and the fling's speed (units a frame).
  int frame_ = 0;
  struct Sample {
    int frame;
    float y;
  };
  std::vector<Sample> samples_;
  float fling_ = 0;
};

}  // namespace platform
