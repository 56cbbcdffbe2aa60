// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "platform/file_utils.h"
#include "platform/log.h"

namespace platform {
namespace {

// Every live texture, so that a renderer going away can take its copies back.
std::unordered_set<Texture*>& liveTextures() {
  static std::unordered_set<Texture*> set;
  return set;
}

}  // namespace

// Expects 32-bit ARGB pixels, which createWithSurface ensures: the opacity scan reads alpha from
// the top byte of each pixel. It stops at the first pixel that is not fully opaque.
Texture::Texture(SDL_Surface* surface) : surface_(surface) {
  width_ = surface->w;
  height_ = surface->h;
  opaque_ = true;
  for (int y = 0; y < height_ && opaque_; ++y) {
    // Rows are stepped by pitch in bytes, not by width, because SDL may pad the end of a row.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque_ = false;
        break;
      }
    }
  }
  liveTextures().insert(this);
}

Texture::~Texture() {
  liveTextures().erase(this);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_FreeSurface(surface_);
}

// The surface is used up on every path: freed after a conversion, even a failed one, or else kept
// by the texture until its destructor. The caller must not touch it afterwards.
Ref<Texture> Texture::createWithSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  return Ref<Texture>(new Texture(surface));
}

// Holds a copy for one renderer at a time; asking with another destroys the old copy and builds a
// new one from the kept surface. A failed creation leaves texture_ null, so the next call tries
// again.
SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
  if (texture_ && owner_ == renderer) return texture_;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  owner_ = renderer;
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
  return texture_;
}

// Has to run while the renderer still exists: SDL frees a renderer's textures along with it, and
// destroying them here afterwards would touch freed memory. The surfaces stay, so sdlTexture can
// make new copies for a later renderer.
void Texture::forgetRenderer(SDL_Renderer* renderer) {
  for (Texture* t : liveTextures()) {
    if (t->owner_ == renderer) {
      if (t->texture_) SDL_DestroyTexture(t->texture_);
      t->texture_ = nullptr;
      t->owner_ = nullptr;
    }
  }
}

TextureCache& TextureCache::Get() {
  static TextureCache instance;
  return instance;
}

// The key is the name as given, not the resolved path, so two names for one file load two
// textures. A failed load is not remembered, and each further request tries the disk again.
Texture* TextureCache::addImage(const std::string& file) {
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  std::string path = FileUtils::Get().fullPathForFilename(file);
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    log("TextureCache: cannot read \"%s\": %s", path.c_str(), IMG_GetError());
    return nullptr;
  }
  return addSurface(file, surface);
}

Texture* TextureCache::addSurface(const std::string& key, SDL_Surface* surface) {
  Ref<Texture> t = Texture::createWithSurface(surface);
  if (!t) return nullptr;
  // The map's reference keeps the texture alive for the plain pointer returned below. A caller
  // that needs it beyond a replacement or removeAllTextures() must hold a Ref of its own.
  textures_[key] = t;
  return t;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

// Drops only the cache's references; a texture still used by a sprite frame lives on through that
// frame's Ref.
void TextureCache::removeAllTextures() {
  textures_.clear();
}

Ref<SpriteFrame> SpriteFrame::create(const std::string& file, const Rect& rect) {
  // A failed load passes null on, and createWithTexture answers it with a null frame.
  return createWithTexture(TextureCache::Get().addImage(file), rect);
}

Ref<SpriteFrame> SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
  if (!texture) return nullptr;
  return Ref<SpriteFrame>(new SpriteFrame(texture, rect));
}

SpriteFrameCache& SpriteFrameCache::Get() {
  static SpriteFrameCache instance;
  return instance;
}

// A null frame is ignored, leaving an earlier entry of that name in place; a real one replaces it.
void SpriteFrameCache::addSpriteFrame(const Ref<SpriteFrame>& frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
}

Ref<Animation> Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                 unsigned loops) {
  Ref<Animation> a(new Animation);
  // Each plain pointer becomes a Ref, so the sequence keeps its frames alive even after
  // removeSpriteFrames().
  for (SpriteFrame* f : frames) a->frames_.emplace_back(f);
  a->delay_ = delayPerUnit;
  a->loops_ = loops;
  return a;
}

SpriteFrame* Animation::frame(int index) const {
  // Sprite's sequence methods pass indexes on unchecked and rely on this null for those out of
  // range.
  if (index < 0 || index >= frameCount()) return nullptr;
  return frames_[index];
}

AnimationCache& AnimationCache::Get() {
  static AnimationCache instance;
  return instance;
}

void AnimationCache::addAnimation(const Ref<Animation>& animation, const std::string& name) {
  if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAll() {
  animations_.clear();
}

}  // namespace platform
