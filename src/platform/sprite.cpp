// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Clamping before scaling makes channels outside 0..1 saturate instead of wrapping in the byte
// cast. 0.5 scales to 127.5 and lround takes it to 128.
uint8_t toByte(float v) {
  return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Ref<Sprite> Sprite::create() {
  return Ref<Sprite>(new Sprite);
}

// The frame covers the texture from corner to corner, so the sprite's content size becomes the
// image's size in pixels.
Ref<Sprite> Sprite::create(const std::string& file) {
  Texture* t = TextureCache::Get().addImage(file);
  if (!t) return nullptr;
  return createWithSpriteFrame(
      SpriteFrame::createWithTexture(t, {0, 0, float(t->pixelsWide()), float(t->pixelsHigh())}));
}

Ref<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
  Ref<SpriteFrame> f = SpriteFrame::create(file, rect);
  return f ? createWithSpriteFrame(f) : nullptr;
}

Ref<Sprite> Sprite::createWithSpriteFrame(const Ref<SpriteFrame>& frame) {
  if (!frame) return nullptr;
  Ref<Sprite> s = create();
  s->setSpriteFrame(frame);
  return s;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::Get().getSpriteFrameByName(name));
}

// A missing sequence and an index outside it both end as a null frame, which createWithSpriteFrame
// turns into a null sprite.
Ref<Sprite> Sprite::createWithSequenceFrame(const std::string& sequence, int index) {
  Animation* a = AnimationCache::Get().getAnimation(sequence);
  return createWithSpriteFrame(a ? a->frame(index) : nullptr);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == frame_.get()) return;  // painting re-sets the same frame every frame
  frame_ = frame;
  // The size follows the frame, so a null frame leaves a node of zero size that draw() skips.
  setContentSize(frame ? frame->getOriginalSize() : Size());
}

bool Sprite::setSpriteFrame(const std::string& name) {
  SpriteFrame* f = SpriteFrameCache::Get().getSpriteFrameByName(name);
  if (!f) return false;
  setSpriteFrame(f);
  return true;
}

bool Sprite::setFrameFromSequence(const std::string& sequence, int index) {
  return setFrameFromSequence(AnimationCache::Get().getAnimation(sequence), index);
}

bool Sprite::setFrameFromSequence(const Animation* sequence, int index) {
  SpriteFrame* f = sequence ? sequence->frame(index) : nullptr;
  if (!f) return false;
  setSpriteFrame(f);
  return true;
}

void Sprite::draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) {
  if (!frame_) return;
  const Rect& src = frame_->getRect();
  // The visible part is cut to the picture, then flipped into texture rows. With src at (10, 20)
  // sized 100x50 and a part at (0, 30) sized 100x40, h is min(70, 50) - 30 = 20 and the texture
  // row is 20 + 50 - 30 - 20 = 20: the top 20 rows.
  if (hasPart_) {
    // Content y counts up from the bottom edge, texture rows down from the top.
    const Rect p(std::max(part_.minX(), 0.0f), std::max(part_.minY(), 0.0f), 0, 0);
    const float w = std::min(part_.maxX(), src.size.width) - p.origin.x;
    const float h = std::min(part_.maxY(), src.size.height) - p.origin.y;
    // A part wholly outside the picture gives a zero or negative size here.
    if (w <= 0 || h <= 0) return;
    const Rect texturePart(src.origin.x + p.origin.x,
                           src.origin.y + src.size.height - p.origin.y - h, w, h);
    // The target rectangle keeps the part's own origin, so the piece lands where it would lie in
    // the whole picture.
    r.drawTexture(frame_->getTexture(), texturePart, world, {p.origin.x, p.origin.y, w, h},
                  {color.r, color.g, color.b, opacity}, blend_);
    return;
  }
  r.drawTexture(frame_->getTexture(), src, world, {0, 0, src.size.width, src.size.height},
                {color.r, color.g, color.b, opacity}, blend_);
}

// Mixes what draw() reads from the sprite itself: frame address, blend mode and visible part.
// Opacity, colour and transform are arguments of draw() and are not in it.
uint64_t Sprite::contentSignature() const {
  uint64_t h = reinterpret_cast<uintptr_t>(frame_.get()) * 31 + uint64_t(blend_);
  if (hasPart_) {
    // Coordinates count in 1/64 units, so 1.5 enters as 96 and smaller changes may go unnoticed.
    // The step through int64_t matters for negative values, whose direct conversion from float to
    // unsigned is undefined.
    for (float v : {part_.origin.x, part_.origin.y, part_.size.width, part_.size.height})
      h = h * 1000003 + uint64_t(int64_t(v * 64));
  }
  return h;
}

uint64_t DrawNode::contentSignature() const {
  uint64_t h = rects_.size();
  for (const Fill& f : rects_) {
    for (float v : {f.rect.origin.x, f.rect.origin.y, f.rect.size.width, f.rect.size.height})
      h = h * 1000003 + uint64_t(int64_t(v * 64));
    // The four channels fill one byte each of a 32-bit value, so swapping two different channels
    // changes the result.
    h = h * 31 + (uint64_t(f.color.r) | uint64_t(f.color.g) << 8 | uint64_t(f.color.b) << 16 |
                  uint64_t(f.color.a) << 24);
  }
  return h;
}

Ref<DrawNode> DrawNode::create() {
  return Ref<DrawNode>(new DrawNode);
}

// The corners may come in either order: (10, 5) and (2, 9) give a rectangle at (2, 5) sized 8x4.
void DrawNode::drawSolidRect(Vec2 a, Vec2 b, Color4F c) {
  Rect rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  rects_.push_back({rect, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}});
}

// Fills are painted in the order they were added, so a later one lies over an earlier one.
void DrawNode::draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) {
  for (const Fill& f : rects_) {
    Color4B c{mulByte(f.color.r, color.r), mulByte(f.color.g, color.g), mulByte(f.color.b, color.b),
              mulByte(f.color.a, opacity)};
    r.drawSolid(world, f.rect, c);
  }
}

}  // namespace platform
