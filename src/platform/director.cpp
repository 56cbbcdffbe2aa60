// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/action.h"
#include "platform/event.h"
#include "platform/node.h"
#include "platform/renderer.h"
#include "platform/scheduler.h"
#include "platform/texture.h"

namespace platform {

// Drives the frame loop and owns the change from one scene to the next. mainLoop ticks actions,
// the scheduler, any fade and a requested scene change, then draws if the frame signature differs
// from the last one drawn. replaceScene merely records a request, which tick applies. During a
// fade running_ is already the new scene and outgoing_ the old one, and idleFrames, drawScene and
// frameSignature all take outgoing_ as the sign that a fade is on. purge returns this state to its
// starting values.
Director& Director::Get() {
  static Director instance;
  return instance;
}

void Director::setRenderView(RenderView* view) {
  view_ = view;
  // The new view has shown nothing yet, so it needs a frame even if the signature is unchanged.
  redrawRequested_ = true;
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size(320, 480);
}

Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : Vec2();
}

Rect Director::getWindowRect() const {
  if (view_) return view_->getWindowRect();
  const Size s = getWinSize();
  return {0, 0, s.width, s.height};
}

// Flips y between a top-left and a bottom-left origin. At height 480, y 100 becomes 380, and
// flipping again gives 100, which is why convertToGL has the same body.
Vec2 Director::convertToUI(Vec2 p) const {
  return {p.x, getWinSize().height - p.y};
}

Vec2 Director::convertToGL(Vec2 p) const {
  return {p.x, getWinSize().height - p.y};
}

void Director::setAnimationInterval(float seconds) {
  setFrameInterval(seconds);
}

float Director::getAnimationInterval() const {
  return frameInterval();
}

// The first scene enters at once. With one already running, the call becomes a request that waits
// for the next tick.
void Director::runWithScene(const Ref<Scene>& scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(scene);
    return;
  }
  running_ = scene;
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const Ref<Scene>& scene) {
  replaceScene(scene, 0);
}

void Director::replaceScene(const Ref<Scene>& scene, float fadeSeconds) {
  if (!scene) return;
  if (!running_) {
    runWithScene(scene);
    return;
  }
  // Recorded only, so a scene can ask for its own replacement from a callback without being torn
  // down in the middle of it. A second request before the tick overrides the first.
  pending_ = scene;
  pendingFade_ = fadeSeconds;
}

void Director::applyPendingScene() {
  if (!pending_) return;
  if (outgoing_) finishTransition();  // a new change ends a running transition first
  Ref<Scene> incoming = pending_;
  // Cleared before the scene callbacks run, so a replaceScene made inside them is kept for the
  // next tick.
  pending_ = nullptr;
  Ref<Scene> old = running_;
  if (incoming == old) return;
  int frames = secondsToFrames(pendingFade_);
  if (frames <= 0) {
    // In a change without a fade, the old scene leaves and is cleaned up fully before the new one
    // enters.
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    running_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
    releaseLater(old);
    return;
  }
  outgoing_ = old;
  running_ = incoming;
  fadeFrames_ = frames;
  fadeElapsed_ = 0;
  // Input stays off while both scenes are alive; finishTransition turns it on again.
  EventDispatcher::Get().setEnabled(false);
  old->onExitTransitionDidStart();
  incoming->onEnter();
}

// Needs outgoing_ to be set. Events are enabled before the new scene hears that its transition is
// over, so it can take input from then on.
void Director::finishTransition() {
  Ref<Scene> old = outgoing_;
  outgoing_ = nullptr;
  old->onExit();
  old->cleanup();
  releaseLater(old);
  EventDispatcher::Get().setEnabled(true);
  running_->onEnterTransitionDidFinish();
}

void Director::tick() {
  ActionManager::Get().step();
  Scheduler::Get().tick();
  // The fade is counted before a pending scene is applied, so a new fade starts at 0 and is not
  // advanced in the tick that began it.
  if (outgoing_ && ++fadeElapsed_ >= fadeFrames_) finishTransition();
  applyPendingScene();
  hookBusy_ = frameHook_ && frameHook_();
  ++frames_;
}

// Tells how many coming frames have nothing to do. A result of 0 means the next frame must run
// normally.
int Director::idleFrames() const {
  if (!animating_) return Scheduler::kNoWork;  // the frame clock is stopped
  if (ended_ || pending_ || outgoing_ || redrawRequested_ || hookBusy_) return 0;
  if (ActionManager::Get().hasRunningActions()) return 0;
  const int idle = Scheduler::Get().idleFrames();
  // Something changed between frames (by an event) that is not drawn yet.
  if (idle > 0 && view_ && frameSignature() != lastSignature_) return 0;
  return idle;
}

// Moves the scheduler and the frame count forward together. Actions, fades and the frame hook get
// no step here, so frames should not exceed what idleFrames just returned.
void Director::skipIdleFrames(int frames) {
  if (frames <= 0) return;
  Scheduler::Get().skipIdleFrames(frames);
  frames_ += uint64_t(frames);
}

void Director::drawScene() {
  if (!view_) return;
  SDL_Renderer* sdl = view_->sdlRenderer();
  // The whole frame is drawn into: screens fill the margins show-all leaves.
  const Size frame = view_->getFrameSize();
  Renderer r(sdl, view_->designToPixels(), Rect(0, 0, frame.width, frame.height),
             view_->softwarePixels());
  r.clearFirst();
  Scene* shown = running_;
  uint8_t black = 0;
  if (outgoing_) {
    // Fade to black over the first half, then up from black.
    float p = float(fadeElapsed_) / float(fadeFrames_);
    // With 40 fade frames, frame 10 shows the old scene under black 128, frame 20 the new one
    // under full 255, and frame 30 the new one under 128. fadeFrames_ is above 0 whenever
    // outgoing_ is set.
    if (p < 0.5f) {
      shown = outgoing_;
      black = uint8_t(std::clamp(p * 2, 0.0f, 1.0f) * 255 + 0.5f);
    } else {
      black = uint8_t(std::clamp(2 - p * 2, 0.0f, 1.0f) * 255 + 0.5f);
    }
  }
  if (shown) shown->visit(r, AffineTransform::identity(), 255, colors::white);
  if (black) r.fillViewport({0, 0, 0, black});
  drawCalls_ = r.drawCalls();
  SDL_RenderFlush(sdl);
}

// Draws root over the current frame, reads back the pixels under area and scales them to w by h.
// It returns null without a view or root, or if nothing of area lies inside the frame.
Ref<Texture> Director::snapshot(Node* root, const Rect& area, int w, int h) {
  if (!view_ || !root || w <= 0 || h <= 0) return nullptr;
  SDL_Renderer* sdl = view_->sdlRenderer();
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_RenderClear(sdl);
  const AffineTransform toPixels = view_->designToPixels();
  {
    Renderer r(sdl, toPixels, view_->getViewportRect());
    root->visit(r, AffineTransform::identity(), 255, colors::white);
  }
  SDL_RenderFlush(sdl);
  redrawRequested_ = true;  // the frame now holds this drawing, not the scene

  const Vec2 a = toPixels.apply({area.minX(), area.maxY()});
  const Vec2 b = toPixels.apply({area.maxX(), area.minY()});
  int fw = 0, fh = 0;
  SDL_GetRendererOutputSize(sdl, &fw, &fh);
  SDL_Rect px;
  // The clamps keep the read inside the output: in a 640-pixel frame, an area at x 600 and 100
  // wide is cut to 40.
  px.x = std::clamp(int(std::lround(std::min(a.x, b.x))), 0, fw);
  px.y = std::clamp(int(std::lround(std::min(a.y, b.y))), 0, fh);
  px.w = std::clamp(int(std::lround(std::fabs(b.x - a.x))), 0, fw - px.x);
  px.h = std::clamp(int(std::lround(std::fabs(b.y - a.y))), 0, fh - px.y);
  if (px.w <= 0 || px.h <= 0) return nullptr;
  std::vector<uint32_t> full(size_t(px.w) * size_t(px.h));
  if (SDL_RenderReadPixels(sdl, &px, SDL_PIXELFORMAT_ARGB8888, full.data(), px.w * 4) != 0)
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Area averaging: each output pixel sums the frame pixels whose centres
  // fall inside it (at least the nearest one).
  for (int y = 0; y < h; ++y) {
    // Shrinking 100 rows to 40, output row 0 covers rows 0 and 1, and row 1 covers 2 to 4. When
    // enlarging, the max keeps one row in the range, so n below is not 0.
    const int y0 = y * px.h / h, y1 = std::max(y0 + 1, (y + 1) * px.h / h);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * px.w / w, x1 = std::max(x0 + 1, (x + 1) * px.w / w);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const uint32_t p = full[size_t(yy) * size_t(px.w) + size_t(xx)];
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
        }
      const uint32_t n = uint32_t((y1 - y0) * (x1 - x0));
      uint32_t p = 0;
      // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 2.
      for (int c = 0; c < 4; ++c) p |= ((sum[c] + n / 2) / n) << (8 * c);
      row[x] = p | 0xFF000000u;  // the frame is opaque
    }
  }
  return Texture::createWithSurface(out);
}

uint64_t Director::frameSignature() const {
  uint64_t h = running_ ? running_->drawSignature() : 1;
  if (outgoing_) {
    // The multiplier keeps equal signatures of the two scenes from cancelling out in the XOR.
    h ^= outgoing_->drawSignature() * 0x100000001B3ULL;
    // fadeElapsed_ changes with each tick, so a fade is redrawn even if both scenes stand still.
    h ^= uint64_t(fadeElapsed_) << 40 ^ uint64_t(fadeFrames_) << 20;
  }
  if (view_) {
    Size f = view_->getFrameSize();
    h ^= uint64_t(f.width) * 0x9E3779B1ULL + uint64_t(f.height);
  }
  return h;
}

void Director::mainLoop(bool draw) {
  if (!animating_) return;
  tick();
  if (draw && view_) {
    const uint64_t signature = frameSignature();
    if (!skipUnchanged_ || redrawRequested_ || signature != lastSignature_) {
      drawScene();
      view_->present();
      // Set only when a frame is drawn. Changes made during ticks with draw false still differ
      // from it and show up at the next drawn frame.
      lastSignature_ = signature;
      redrawRequested_ = false;
      ++framesDrawn_;
    } else {
      ++framesSkipped_;
    }
  }
  drainReleasePool();
}

void Director::purge() {
  pending_ = nullptr;
  if (outgoing_) {
    // This scene already got onExitTransitionDidStart when the fade began, so it is not called
    // again.
    outgoing_->onExit();
    outgoing_->cleanup();
    outgoing_ = nullptr;
  }
  if (running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
    running_ = nullptr;
  }
  drainReleasePool();
  // Cleared after the scenes have left, so their exit callbacks still find actions, timers and
  // listeners in place.
  ActionManager::Get().clear();
  Scheduler::Get().clear();
  EventDispatcher::Get().removeAllEventListeners();
  // A fade cut short above would otherwise leave input disabled.
  EventDispatcher::Get().setEnabled(true);
  drainReleasePool();
  view_ = nullptr;
  frameHook_ = nullptr;
  hookBusy_ = false;
  ended_ = false;
  animating_ = true;
  frames_ = 0;
  redrawRequested_ = true;
  lastSignature_ = 0;
  framesDrawn_ = framesSkipped_ = 0;
  fadeFrames_ = fadeElapsed_ = 0;
}

}  // namespace platform
