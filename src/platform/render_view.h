// SPDX-License-Identifier: GPL-3.0-or-later
// Where frames are drawn: a desktop window or an off-screen surface, both
// through SDL's renderer, so a test sees the pixels a player sees.
//
// The game is laid out in a design area (design units); the resolution policy
// maps it onto the frame (pixels): show-all scales it uniformly and centres it
// (letter-boxing the rest), exact-fit stretches it over the whole frame.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/object.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

enum class ResolutionPolicy { ShowAll, ExactFit };

struct Viewport {
  float scaleX = 1, scaleY = 1;
  Rect rect;  // pixels, from the frame's top-left corner
};

Viewport computeViewport(Size frame, Size design, ResolutionPolicy policy);

class RenderView : public Object {
 public:
  // An off-screen frame of w x h pixels drawn by SDL's software renderer.
  static Ref<RenderView> createHeadless(int width, int height);
  // A resizable window with vsync; null when no display is available.
  static Ref<RenderView> createWindow(const std::string& title, int width, int height);
  ~RenderView() override;

  bool isHeadless() const { return window_ == nullptr; }
  Size getFrameSize() const { return frame_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  float getScaleX() const { return viewport_.scaleX; }
  float getScaleY() const { return viewport_.scaleY; }
  Rect getViewportRect() const { return viewport_.rect; }
  // Under both policies the whole design area is visible.
  Size getVisibleSize() const { return design_; }
  Vec2 getVisibleOrigin() const { return {0, 0}; }

  // Design units (y up) to frame pixels (y down), and back.
  AffineTransform designToPixels() const;
  Vec2 pixelToDesign(Vec2 pixel) const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  // The surface the headless frame is drawn into (null in a window).
  SDL_Surface* softwarePixels() const { return surface_; }
  // Re-reads the frame size after the window was resized.
  void frameSizeChanged();
  void present();

  // The last frame drawn, as a PNG; false when it cannot be written.
  bool saveFrame(const std::string& path) const;
  // A pixel of the last frame drawn (frame pixels from the top-left).
  Color4B readPixel(int x, int y) const;

 private:
  RenderView() = default;
  SDL_Surface* capture() const;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  Size frame_;
  Size design_{320, 480};
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  Viewport viewport_;
};

}  // namespace platform
