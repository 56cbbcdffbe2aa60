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
  // Where a window opens when no place is given: centred on the screen.
  static constexpr int CENTRED = -1000000;
  // A resizable window with vsync at (x, y) on the screen (CENTRED: in the
  // middle), full screen if asked; null when no display is available.
  static Ref<RenderView> createWindow(const std::string& title, int width, int height,
                                      int x = CENTRED, int y = CENTRED, bool fullscreen = false);
  // The usable area of the screen the window would open on (without panels),
  // in window points; false when there is no display.
  static bool usableScreenArea(int& width, int& height);
  ~RenderView() override;

  bool isHeadless() const { return window_ == nullptr; }
  // The window's title (nothing for an off-screen frame).
  void setTitle(const std::string& title);
  const std::string& title() const { return title_; }
  // Full screen over the desktop, or back to the window it was.
  void setFullscreen(bool on);
  bool isFullscreen() const;
  // The window's place and size in screen points while not full screen (the
  // last ones it had before going full screen); false for a frame.
  bool windowedPlace(int& x, int& y, int& width, int& height) const;
  // Records the window's place and size while it is not full screen (called
  // when it moves or changes size).
  void windowMoved();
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
  // The whole frame in design units (y up): the design area and the margins
  // beside or above it that show-all leaves, which screens may draw in.
  Rect getWindowRect() const;

  // Design units (y up) to frame pixels (y down), and back.
  AffineTransform designToPixels() const;
  Vec2 pixelToDesign(Vec2 pixel) const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  // The surface the headless frame is drawn into (null in a window).
  SDL_Surface* softwarePixels() const { return surface_; }
  // Re-reads the frame size after the window was resized.
  void frameSizeChanged();
  // Gives the frame a new size: the window's, or a new off-screen surface
  // (pictures are uploaded again on their next draw). False for a size
  // below one pixel or when the surface cannot be made.
  bool resize(int width, int height);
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
  std::string title_;
  int placeX_ = 0, placeY_ = 0, placeW_ = 0, placeH_ = 0;
  Size frame_;
  Size design_{320, 480};
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  Viewport viewport_;
};

}  // namespace platform
