// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites (a picture: a whole image or a frame of one) and the solid-rectangle node.
#pragma once

#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace platform {

// Content size = the frame's size in pixels; anchor at the centre by default.
class Sprite : public Node {
 public:
  // An empty sprite: draws nothing until it is given a frame.
  static Ref<Sprite> create();
  // The whole image; null when the file cannot be read.
  static Ref<Sprite> create(const std::string& file);
  static Ref<Sprite> create(const std::string& file, const Rect& rect);
  static Ref<Sprite> createWithSpriteFrame(const Ref<SpriteFrame>& frame);
  // A frame of the sprite-frame cache; null when there is none of that name.
  static Ref<Sprite> createWithSpriteFrameName(const std::string& name);
  // Frame `index` of a frame sequence of the sequence cache; null when missing.
  static Ref<Sprite> createWithSequenceFrame(const std::string& sequence, int index);

  void setSpriteFrame(SpriteFrame* frame);
  // False (and no change) when the cache has no frame of that name.
  bool setSpriteFrame(const std::string& name);
  // Shows frame `index` of a cached frame sequence; false (and no change)
  // when the sequence or the frame does not exist.
  bool setFrameFromSequence(const std::string& sequence, int index);
  bool setFrameFromSequence(const Animation* sequence, int index);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

  // Draws only part of the picture: `part` is a rectangle of the sprite's own
  // content coordinates (y up from its bottom edge). Painting uses it for a
  // card that other cards cover, so the hidden rest costs no pixels.
  void setVisiblePart(const Rect& part) {
    part_ = part;
    hasPart_ = true;
  }
  void clearVisiblePart() { hasPart_ = false; }
  bool hasVisiblePart() const { return hasPart_; }

  // Additive blending adds the picture's light to what lies below (flames, glows).
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  void setBlendAdditive(bool on) { blend_ = on ? BlendMode::Additive : BlendMode::Alpha; }

 protected:
  Sprite();
  void draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) override;
  uint64_t contentSignature() const override;

 private:
  Ref<SpriteFrame> frame_;
  BlendMode blend_ = BlendMode::Alpha;
  Rect part_;
  bool hasPart_ = false;
};

// A node that fills rectangles of its own coordinates with solid colours
// (with alpha), e.g. the dimming behind a popup.
class DrawNode : public Node {
 public:
  static Ref<DrawNode> create();
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
  void clear() { rects_.clear(); }

 protected:
  DrawNode() = default;
  void draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) override;
  uint64_t contentSignature() const override;

 private:
  struct Fill {
    Rect rect;
    Color4B color;
  };
  std::vector<Fill> rects_;
};

}  // namespace platform
