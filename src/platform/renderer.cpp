// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/texture.h"

namespace platform {
namespace {

SDL_BlendMode sdlBlend(BlendMode b) {
  return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// True when the transform keeps rectangles axis-aligned (no rotation or skew),
// which lets SDL take its faster scaled-blit path.
bool axisAligned(const AffineTransform& m) {
  // The tolerance absorbs float rounding left by multiplied transforms. A half turn passes too, as
  // it only negates a and d; a quarter turn does not.
  return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const AffineTransform& view, const Rect& viewport,
                   SDL_Surface* pixels)
    : sdl_(sdl), pixels_(pixels), view_(view) {
  clips_[0] = {int(std::lround(viewport.minX())), int(std::lround(viewport.minY())),
               int(std::lround(viewport.size.width)), int(std::lround(viewport.size.height))};
  clipCount_ = clipDepth_ = 1;
  applyClip();
}

Renderer::~Renderer() {
  ensureCleared();
  SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::ensureCleared() {
  if (!pendingClear_) return;
  pendingClear_ = false;
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderClear(sdl_);
  applyClip();
}

void Renderer::applyClip() {
  const PixelRect& c = clips_[clipCount_ - 1];
  SDL_Rect r{c.x, c.y, std::max(c.w, 0), std::max(c.h, 0)};
  SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::pushClip(const AffineTransform& world, const Rect& local) {
  ensureCleared();
  Rect px = (view_ * world).applyToRect(local);
  ++clipDepth_;
  if (clipCount_ == MAX_CLIPS) return;
  const PixelRect& cur = clips_[clipCount_ - 1];
  int x0 = std::max(cur.x, int(std::lround(px.minX())));
  int y0 = std::max(cur.y, int(std::lround(px.minY())));
  int x1 = std::min(cur.x + cur.w, int(std::lround(px.maxX())));
  int y1 = std::min(cur.y + cur.h, int(std::lround(px.maxY())));
  clips_[clipCount_++] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  applyClip();
}

void Renderer::popClip() {
  // The viewport entry is never popped, so a surplus call does nothing.
  if (clipDepth_ <= 1) return;
  // Compares the depth before lowering it. With 16 stored and 18 pushed, the first two pops only
  // bring the depth back to 16; the third removes a stored clip.
  if (clipDepth_-- > clipCount_) return;  // a clip that did not fit was never applied
  --clipCount_;
  applyClip();
}

void Renderer::drawTexture(Texture* texture, const Rect& src, const AffineTransform& world,
                           const Rect& local, Color4B mod, BlendMode blend) {
  if (!texture || mod.a == 0 || local.size.width == 0 || local.size.height == 0) return;
  SDL_Texture* tex = texture->sdlTexture(sdl_);
  if (!tex) return;
  AffineTransform m = view_ * world;
  ++drawCalls_;
  if (axisAligned(m)) {
    // An opaque picture drawn at full opacity covers what lies below: no need to blend.
    bool cover = blend == BlendMode::Alpha && mod.a == 255 && texture->isOpaque();
    SDL_SetTextureBlendMode(tex, cover ? SDL_BLENDMODE_NONE : sdlBlend(blend));
    Vec2 p0 = m.apply({local.minX(), local.minY()});
    Vec2 p1 = m.apply({local.maxX(), local.maxY()});
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                  std::fabs(p1.y - p0.y)};
    SDL_Rect s{int(src.origin.x), int(src.origin.y), int(src.size.width), int(src.size.height)};
    // A picture made at the size it is shown (within rounding) is copied pixel
    // for pixel at a whole-pixel place: SDL then blits it instead of scaling,
    // which is both sharper and several times faster.
    if (std::fabs(dst.w - float(s.w)) < 0.01f && std::fabs(dst.h - float(s.h)) < 0.01f) {
      dst = {std::round(dst.x), std::round(dst.y), float(s.w), float(s.h)};
    }
    int flip = SDL_FLIP_NONE;
    if (m.a < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (m.d > 0) flip |= SDL_FLIP_VERTICAL;  // pixels grow downwards: an upright image has d < 0
    // The first picture of a frame copied whole over all of it leaves no pixel
    // of the clear to be seen.
    const PixelRect& frame = clips_[0];
    if (pendingClear_ && pixels_ && cover && clipCount_ == 1 && frame.x == 0 && frame.y == 0 &&
        dst.w == float(s.w) && dst.h == float(s.h) && dst.x <= 0 && dst.y <= 0 &&
        dst.x + dst.w >= float(frame.w) && dst.y + dst.h >= float(frame.h))
      pendingClear_ = false;
    ensureCleared();
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex, mod.a);
    SDL_RenderCopyExF(sdl_, tex, &s, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  ensureCleared();
  SDL_SetTextureBlendMode(tex, sdlBlend(blend));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  float tw = float(texture->pixelsWide()), th = float(texture->pixelsHigh());
  float u0 = src.minX() / tw, u1 = src.maxX() / tw;
  float v0 = src.minY() / th, v1 = src.maxY() / th;  // v0 is the image's top row
  SDL_Color c{mod.r, mod.g, mod.b, mod.a};
  Vec2 bl = m.apply({local.minX(), local.minY()}), br = m.apply({local.maxX(), local.minY()});
  Vec2 tr = m.apply({local.maxX(), local.maxY()}), tl = m.apply({local.minX(), local.maxY()});
  SDL_Vertex v[4] = {{{bl.x, bl.y}, c, {u0, v1}},
                     {{br.x, br.y}, c, {u1, v1}},
                     {{tr.x, tr.y}, c, {u1, v0}},
                     {{tl.x, tl.y}, c, {u0, v0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, tex, v, 4, idx, 6);
}

void Renderer::copyPixels(Texture* texture, int sx, int sy, int w, int h, int x, int y,
                          uint8_t alpha) {
  if (!texture || alpha == 0 || w <= 0 || h <= 0) return;
  SDL_Texture* tex = texture->sdlTexture(sdl_);
  if (!tex) return;
  ++drawCalls_;
  ensureCleared();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, alpha);
  const SDL_Rect s{sx, sy, w, h}, d{x, y, w, h};
  SDL_RenderCopy(sdl_, tex, &s, &d);
}

void Renderer::drawSolid(const AffineTransform& world, const Rect& local, Color4B color) {
  if (color.a == 0) return;
  AffineTransform m = view_ * world;
  ++drawCalls_;
  ensureCleared();
  if (axisAligned(m)) {
    Rect px = m.applyToRect(local);
    if (color.a < 255 && blendRect(px, color)) return;
    SDL_FRect r{px.minX(), px.minY(), px.size.width, px.size.height};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(sdl_, &r);
    return;
  }
  SDL_Color c{color.r, color.g, color.b, color.a};
  Vec2 bl = m.apply({local.minX(), local.minY()}), br = m.apply({local.maxX(), local.minY()});
  Vec2 tr = m.apply({local.maxX(), local.maxY()}), tl = m.apply({local.minX(), local.maxY()});
  SDL_Vertex v[4] = {{{bl.x, bl.y}, c, {0, 0}},
                     {{br.x, br.y}, c, {0, 0}},
                     {{tr.x, tr.y}, c, {0, 0}},
                     {{tl.x, tl.y}, c, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
}

// The pixels SDL's software fill would cover (corner and size each cut to
// whole pixels, at least one), within the clip, blended with `color` in the
// target surface: per pixel one multiply for red and blue together and one
// for green.
bool Renderer::blendRect(const Rect& px, Color4B color) {
  if (!pixels_ || pixels_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  const PixelRect& c = clips_[clipCount_ - 1];
  const int left = int(px.minX()), top = int(px.minY());
  const int right = left + std::max(1, int(px.size.width));
  const int bottom = top + std::max(1, int(px.size.height));
  const int x0 = std::max({c.x, left, 0}), y0 = std::max({c.y, top, 0});
  const int x1 = std::min({c.x + c.w, right, pixels_->w});
  const int y1 = std::min({c.y + c.h, bottom, pixels_->h});
  if (x0 >= x1 || y0 >= y1) return true;
  SDL_RenderFlush(sdl_);  // what was drawn before lies below
  // Each byte of the row in 16 bits, so that the compiler blends many at once:
  // out = (source * a + target * (255 - a)) / 255, alpha as SDL blends it
  // (the source's alpha counted as 255).
  const uint16_t a = color.a, keep = uint16_t(255 - a);
  uint16_t add[4];  // in the order of the bytes of an ARGB8888 pixel in memory
  const uint32_t argb = 0xFF000000u | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
  for (int k = 0; k < 4; ++k) {
    uint8_t byte;
    std::memcpy(&byte, reinterpret_cast<const uint8_t*>(&argb) + k, 1);
    add[k] = uint16_t(byte * a);
  }
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = static_cast<uint8_t*>(pixels_->pixels) + size_t(y) * size_t(pixels_->pitch) +
                   size_t(x0) * 4;
    const int n = (x1 - x0) * 4;
    for (int i = 0; i < n; i += 4)
      for (int k = 0; k < 4; ++k) {
        const uint16_t v = uint16_t(row[i + k] * keep + add[k]);
        row[i + k] = uint8_t((v + 1 + (v >> 8)) >> 8);
      }
  }
  return true;
}

void Renderer::fillViewport(Color4B color) {
  ensureCleared();
  const PixelRect& c = clips_[0];
  SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(sdl_, &r);
}

}  // namespace platform
