// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render_view.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/png_writer.h"
#include "platform/texture.h"

namespace platform {

// Keeps a render target, the frame size in pixels and the mapping from design units to those
// pixels in step. Both factories end in frameSizeChanged, which asks the renderer for its output
// size and has computeViewport fit the design area into it; a new design size or policy runs the
// same fit again. The coordinate conversions all derive from the stored viewport, so they are only
// as current as the last frameSizeChanged. Captures and pixel reads are bounded by the same stored
// frame size.
Viewport computeViewport(Size frame, Size design, ResolutionPolicy policy) {
  Viewport v;
  // An empty frame or design keeps both scales at 1 and takes the whole frame, which avoids
  // dividing by zero below.
  if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) {
    v.rect = {0, 0, frame.width, frame.height};
    return v;
  }
  v.scaleX = frame.width / design.width;
  v.scaleY = frame.height / design.height;
  // A design of 320 x 480 in a frame of 800 x 600 gives scales 2.5 and 1.25; show-all takes 1.25
  // for both, so the area is 400 x 600 and starts at x = 200.
  if (policy == ResolutionPolicy::ShowAll) v.scaleX = v.scaleY = std::min(v.scaleX, v.scaleY);
  float w = design.width * v.scaleX, h = design.height * v.scaleY;
  v.rect = {(frame.width - w) / 2, (frame.height - h) / 2, w, h};
  return v;
}

namespace {

// An off-screen surface and SDL's software renderer drawing into it; false
// (and neither) when either cannot be made.
bool makeSurface(int width, int height, SDL_Surface*& surface, SDL_Renderer*& renderer) {
  if (width <= 0 || height <= 0) return false;
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer) return true;
  SDL_FreeSurface(surface);
  surface = nullptr;
  return false;
}

}  // namespace

// The window pointer stays null, which is what isHeadless tests. The renderer has to be stored
// before frameSizeChanged, which queries it.
Ref<RenderView> RenderView::createHeadless(int width, int height) {
  SDL_Surface* s = nullptr;
  SDL_Renderer* r = nullptr;
  if (!makeSurface(width, height, s, r)) return nullptr;
  Ref<RenderView> v(new RenderView);
  v->surface_ = s;
  v->renderer_ = r;
  v->frameSizeChanged();
  return v;
}

Ref<RenderView> RenderView::createWindow(const std::string& title, int width, int height, int x,
                                         int y, bool fullscreen) {
  const int px = x == CENTRED ? int(SDL_WINDOWPOS_CENTERED) : x;
  const int py = y == CENTRED ? int(SDL_WINDOWPOS_CENTERED) : y;
  // With high DPI allowed the drawable may have more pixels than the window has points, so the
  // frame size is read from the renderer and not taken from width and height.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* w = SDL_CreateWindow(title.c_str(), px, py, width, height, flags);
  if (!w) {
    log("RenderView: no window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the window falls back to software drawing, and vsync is then
  // not asked for.
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    log("RenderView: no renderer: %s", SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  Ref<RenderView> v(new RenderView);
  v->window_ = w;
  v->renderer_ = r;
  v->title_ = title;
  // Records the opening place at once, so windowedPlace has an answer before the window is first
  // moved.
  v->windowMoved();
  if (fullscreen) v->setFullscreen(true);
  v->frameSizeChanged();
  return v;
}

// Asks about display 0 only; on failure the caller's width and height are left untouched.
bool RenderView::usableScreenArea(int& width, int& height) {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return false;
  width = r.w;
  height = r.h;
  return true;
}

void RenderView::setTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// SDL's desktop full-screen flag contains the plain full-screen bit, so this test recognises the
// mode setFullscreen selects.
bool RenderView::isFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RenderView::setFullscreen(bool on) {
  if (!window_ || on == isFullscreen()) return;
  // Must come before the switch: windowMoved ignores a window that is already full screen, and the
  // place to report later would be lost.
  if (on) windowMoved();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  frameSizeChanged();
}

void RenderView::windowMoved() {
  if (!window_ || isFullscreen()) return;
  // A minimized or maximized window keeps its earlier record, so the stored place is that of the
  // normal window.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  SDL_GetWindowPosition(window_, &placeX_, &placeY_);
  SDL_GetWindowSize(window_, &placeW_, &placeH_);
}

bool RenderView::windowedPlace(int& x, int& y, int& width, int& height) const {
  if (!window_ || placeW_ <= 0 || placeH_ <= 0) return false;
  x = placeX_;
  y = placeY_;
  width = placeW_;
  height = placeH_;
  return true;
}

// The order matters: SDL frees a renderer's textures along with it, so Texture is told first. The
// renderer goes before the surface or window it draws into.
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

bool RenderView::resize(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    frameSizeChanged();
    return true;
  }
  // The new pair is made before the old one is released, so a failure leaves the view usable at
  // its former size. After success, pointers obtained earlier from sdlRenderer or softwarePixels
  // are dangling and must be fetched again.
  SDL_Surface* s = nullptr;
  SDL_Renderer* r = nullptr;
  if (!makeSurface(width, height, s, r)) return false;
  Texture::forgetRenderer(renderer_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = s;
  renderer_ = r;
  frameSizeChanged();
  return true;
}

void RenderView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // Sizes that are not positive are ignored and the former design and policy stay, so the scales
  // remain invertible for pixelToDesign.
  if (width <= 0 || height <= 0) return;
  design_ = {width, height};
  policy_ = policy;
  viewport_ = computeViewport(frame_, design_, policy_);
}

// The y scale is negative because design y grows upwards and pixel y downwards; the offset puts
// the design's bottom edge at the viewport's lower edge. In the 800 x 600 example, (0, 0) maps to
// pixel (200, 600) and (320, 480) to (600, 0).
AffineTransform RenderView::designToPixels() const {
  const Rect& r = viewport_.rect;
  return {viewport_.scaleX,  0,        0,
          -viewport_.scaleY, r.minX(), r.minY() + design_.height * viewport_.scaleY};
}

// Maps the frame's bottom-left and top-right corners back to design units. In the same example
// they become (-160, 0) and (480, 480), a rectangle 640 wide with 160 units of margin on either
// side.
Rect RenderView::getWindowRect() const {
  const Vec2 a = pixelToDesign({0, frame_.height});
  const Vec2 b = pixelToDesign({frame_.width, 0});
  Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  // Where the design area spans the frame, exactly the design's extent.
  const Rect& v = viewport_.rect;
  // Half a pixel of tolerance absorbs the rounding of the scaling and its inverse, so callers get
  // exactly 0 and the design width here.
  if (std::fabs(v.size.width - frame_.width) < 0.5f) {
    r.origin.x = 0;
    r.size.width = design_.width;
  }
  if (std::fabs(v.size.height - frame_.height) < 0.5f) {
    r.origin.y = 0;
    r.size.height = design_.height;
  }
  return r;
}

Vec2 RenderView::pixelToDesign(Vec2 p) const {
  return designToPixels().inverse().apply(p);
}

void RenderView::present() {
  SDL_RenderPresent(renderer_);
}

// The caller owns the returned surface and must free it, as saveFrame does.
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
  // Outside the frame the answer is transparent black, the same as for a failed read, so callers
  // can't tell the two apart.
  if (x < 0 || y < 0 || x >= int(frame_.width) || y >= int(frame_.height)) return {0, 0, 0, 0};
  SDL_Rect r{x, y, 1, 1};
  Uint32 px = 0;
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0)
    return {0, 0, 0, 0};
  // The pixel is one 32-bit value with alpha in the top byte, so shifts work in either byte order:
  // 0xFF102030 becomes red 16, green 32, blue 48, alpha 255.
  return {Uint8(px >> 16), Uint8(px >> 8), Uint8(px), Uint8(px >> 24)};
}

}  // namespace platform
