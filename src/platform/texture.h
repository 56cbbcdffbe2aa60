// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and their caches: a texture is one decoded image; a sprite frame is
// a named rectangle of a texture; a frame sequence is a named, ordered list of
// frames with a delay and a loop count.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

class Texture : public Object {
 public:
  // Takes ownership of the surface (converted to 32-bit ARGB).
  static Ref<Texture> createWithSurface(SDL_Surface* surface);
  ~Texture() override;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  Size contentSize() const { return {float(width_), float(height_)}; }
  SDL_Surface* surface() const { return surface_; }
  // Every pixel fully opaque: then it can be copied without blending.
  bool isOpaque() const { return opaque_; }
  // The renderer's copy, made on first use and kept while that renderer lives.
  SDL_Texture* sdlTexture(SDL_Renderer* renderer);
  // Called when a renderer goes away: its copies are gone with it.
  static void forgetRenderer(SDL_Renderer* renderer);

 private:
  explicit Texture(SDL_Surface* surface);
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
};

// Decodes each image once; keyed by the name it was asked for.
class TextureCache {
 public:
  static TextureCache& Get();
  // The texture of an image file (PNG), or null when it cannot be read.
  Texture* addImage(const std::string& file);
  // Registers a surface under a key (takes ownership); replaces an earlier one.
  Texture* addSurface(const std::string& key, SDL_Surface* surface);
  Texture* getTextureForKey(const std::string& key) const;
  void removeAllTextures();

 private:
  std::unordered_map<std::string, Ref<Texture>> textures_;
};

class SpriteFrame : public Object {
 public:
  // `rect` is in texture pixels, measured from the image's top-left corner.
  static Ref<SpriteFrame> create(const std::string& file, const Rect& rect);
  static Ref<SpriteFrame> createWithTexture(Texture* texture, const Rect& rect);
  Texture* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  Size getOriginalSize() const { return rect_.size; }

 private:
  SpriteFrame(Texture* t, const Rect& r) : texture_(t), rect_(r) {}
  Ref<Texture> texture_;
  Rect rect_;
};

class SpriteFrameCache {
 public:
  static SpriteFrameCache& Get();
  void addSpriteFrame(const Ref<SpriteFrame>& frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrames();
  size_t size() const { return frames_.size(); }

 private:
  std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

// A frame sequence ("animation"): frames in order, a delay per frame in
// seconds and a loop count.
class Animation : public Object {
 public:
  static Ref<Animation> create(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                               unsigned loops = 1);
  int frameCount() const { return int(frames_.size()); }
  // Frame `index`, or null outside 0..frameCount()-1.
  SpriteFrame* frame(int index) const;
  float getDelayPerUnit() const { return delay_; }
  unsigned getLoops() const { return loops_; }

 private:
  Animation() = default;
  std::vector<Ref<SpriteFrame>> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
};

class AnimationCache {
 public:
  static AnimationCache& Get();
  void addAnimation(const Ref<Animation>& animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAll();

 private:
  std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace platform
