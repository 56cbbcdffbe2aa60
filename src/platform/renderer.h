// SPDX-License-Identifier: GPL-3.0-or-later
// Draws textured and solid quads through an SDL_Renderer. Both backends, the
// window and the off-screen surface, draw through this one class.
#pragma once

#include "platform/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Texture;

enum class BlendMode { Alpha, Additive };

class Renderer {
 public:
  // `view` maps design units (y up) to pixels of the target (y down);
  // `viewport` is the pixel area the design occupies, drawing is clipped to it.
  // `pixels`, when given, is the surface the software renderer draws into:
  // translucent rectangles are then blended into it directly, several times
  // faster than SDL's own fill.
  Renderer(SDL_Renderer* sdl, const AffineTransform& view, const Rect& viewport,
           SDL_Surface* pixels = nullptr);
  ~Renderer();

  SDL_Renderer* sdl() const { return sdl_; }
  // The frame is to be cleared to black before the first drawing, unless that
  // drawing is an opaque picture over the whole frame (then the clear would
  // be drawn over at once: at 1920 x 1080, a third of a millisecond saved).
  void clearFirst() { pendingClear_ = true; }
  const AffineTransform& view() const { return view_; }

  // The part `src` (texture pixels, from the top-left) of a texture drawn over
  // the rectangle `local` of a node whose node-to-world transform is `world`.
  void drawTexture(Texture* texture, const Rect& src, const AffineTransform& world,
                   const Rect& local, Color4B modulate, BlendMode blend = BlendMode::Alpha);
  void drawSolid(const AffineTransform& world, const Rect& local, Color4B color);
  // Copies the w x h pixels at (sx, sy) of a texture 1:1 to the target's
  // pixel (x, y) (top-left corners), blended, at `alpha`.
  void copyPixels(Texture* texture, int sx, int sy, int w, int h, int x, int y, uint8_t alpha);
  // Fills the whole viewport (fade transitions).
  void fillViewport(Color4B color);

  // Clips further drawing to a rectangle of a node (intersected with the current clip).
  void pushClip(const AffineTransform& world, const Rect& local);
  void popClip();

  int drawCalls() const { return drawCalls_; }

 private:
  struct PixelRect {
    int x, y, w, h;
  };
  void applyClip();

  bool blendRect(const Rect& px, Color4B color);
  void ensureCleared();
  bool pendingClear_ = false;
  SDL_Renderer* sdl_;
  SDL_Surface* pixels_;
  AffineTransform view_;
  // Nested clips, the viewport first. A fixed stack: a renderer is made for
  // every frame, and a frame allocates nothing. Clips nested deeper than
  // this keep the deepest one that fits.
  static constexpr int MAX_CLIPS = 16;
  PixelRect clips_[MAX_CLIPS] = {};
  int clipCount_ = 0;  // in use, at least 1
  int clipDepth_ = 0;  // pushed, possibly beyond MAX_CLIPS
  int drawCalls_ = 0;
};

}  // namespace platform
