// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render_view.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/png_writer.h"
#include "platform/texture.h"

namespace platform {

Viewport computeViewport(Size frame, Size design, ResolutionPolicy policy) {
  Viewport v;
  if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) {
    v.rect = {0, 0, frame.width, frame.height};
    return v;
  }
  v.scaleX = frame.width / design.width;
  v.scaleY = frame.height / design.height;
  if (policy == ResolutionPolicy::ShowAll) v.scaleX = v.scaleY = std::min(v.scaleX, v.scaleY);
  float w = design.width * v.scaleX, h = design.height * v.scaleY;
  v.rect = {(frame.width - w) / 2, (frame.height - h) / 2, w, h};
  return v;
}

Ref<RenderView> RenderView::createHeadless(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  Ref<RenderView> v(new RenderView);
  v->surface_ = s;
  v->renderer_ = r;
  v->frameSizeChanged();
  return v;
}

Ref<RenderView> RenderView::createWindow(const std::string& title, int width, int height) {
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    log("RenderView: no window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    log("RenderView: no renderer: %s", SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  Ref<RenderView> v(new RenderView);
  v->window_ = w;
  v->renderer_ = r;
  v->frameSizeChanged();
  return v;
}

RenderView::~RenderView() {
  Texture::forgetRenderer(renderer_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void RenderView::frameSizeChanged() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  frame_ = {float(w), float(h)};
  viewport_ = computeViewport(frame_, design_, policy_);
}

void RenderView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  design_ = {width, height};
  policy_ = policy;
  viewport_ = computeViewport(frame_, design_, policy_);
}

AffineTransform RenderView::designToPixels() const {
  const Rect& r = viewport_.rect;
  return {viewport_.scaleX,  0,        0,
          -viewport_.scaleY, r.minX(), r.minY() + design_.height * viewport_.scaleY};
}

Vec2 RenderView::pixelToDesign(Vec2 p) const {
  return designToPixels().inverse().apply(p);
}

void RenderView::present() {
  SDL_RenderPresent(renderer_);
}

SDL_Surface* RenderView::capture() const {
  int w = int(frame_.width), h = int(frame_.height);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
      0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool RenderView::saveFrame(const std::string& path) const {
  SDL_Surface* s = capture();
  if (!s) return false;
  bool ok = writePng(s, path, false);  // a frame is opaque
  SDL_FreeSurface(s);
  return ok;
}

Color4B RenderView::readPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= int(frame_.width) || y >= int(frame_.height)) return {0, 0, 0, 0};
  SDL_Rect r{x, y, 1, 1};
  Uint32 px = 0;
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0)
    return {0, 0, 0, 0};
  return {Uint8(px >> 16), Uint8(px >> 8), Uint8(px), Uint8(px >> 24)};
}

}  // namespace platform
