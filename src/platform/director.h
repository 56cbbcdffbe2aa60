// SPDX-License-Identifier: GPL-3.0-or-later
// The director runs the scenes and the frame clock.
//
// A frame (mainLoop): actions take one step, then per-frame updates and due
// timers run, then a scene change asked for during the frame takes effect,
// then the frame is drawn. Time advances by exactly one frame interval per frame.
//
// Replacing the running scene through a fade of d seconds: at once the outgoing
// scene gets onExitTransitionDidStart and the incoming one onEnter; over the
// first half of d the outgoing scene fades to black, over the second half the
// incoming one fades in from black; at the end the outgoing scene gets onExit
// (and is cleaned up) and the incoming one onEnterTransitionDidFinish. Input is
// ignored while a transition runs. Without a fade the same callbacks come at
// once, in the order: outgoing onExitTransitionDidStart, onExit; incoming
// onEnter, onEnterTransitionDidFinish.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/render_view.h"

namespace platform {

class Node;
class Scene;
class Texture;

class Director {
 public:
  static Director& Get();

  void setRenderView(RenderView* view);
  RenderView* getRenderView() const { return view_; }

  // The design size (the whole area the game lays out in) and its visible part.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // The whole window in design units (see RenderView::getWindowRect); the
  // design area when there is no view.
  Rect getWindowRect() const;
  // Between the two screen conventions: engine (y up from the bottom) and
  // UI (y down from the top), both in design units.
  Vec2 convertToUI(Vec2 engine) const;
  Vec2 convertToGL(Vec2 ui) const;

  void setAnimationInterval(float seconds);
  float getAnimationInterval() const;
  void setDisplayStats(bool) {}  // no on-screen statistics in this engine

  // The first scene: entered at once.
  void runWithScene(const Ref<Scene>& scene);
  // Takes effect at the end of the current frame's updates.
  void replaceScene(const Ref<Scene>& scene);
  void replaceScene(const Ref<Scene>& scene, float fadeSeconds);
  // During a transition, the incoming scene.
  Scene* getRunningScene() const { return running_; }
  bool isInTransition() const { return outgoing_ != nullptr; }

  // Called at the end of every frame's updates, whatever scene runs (the
  // game's notices); empty for none. It returns whether it has work in the
  // next frame too: while it does, the loop does not sleep.
  void setFrameHook(std::function<bool()> hook) { frameHook_ = std::move(hook); }

  // Asks the application to end; the frame loop stops.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }
  // Stops (starts) the frame clock: mainLoop then does nothing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame: tick, then draw when there is a view and `draw` is set. A frame
  // that would look exactly like the last one drawn is not drawn again (nor
  // presented) unless skipping is off or a redraw was requested.
  void mainLoop(bool draw = true);
  void setSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
  bool skipsUnchangedFrames() const { return skipUnchanged_; }
  // The window was exposed or resized: draw the next frame whatever it shows.
  void requestRedraw() { redrawRequested_ = true; }
  // Frames mainLoop drew, and frames it found unchanged and left alone.
  uint64_t framesDrawn() const { return framesDrawn_; }
  uint64_t framesSkipped() const { return framesSkipped_; }
  // The digest of what the next drawScene would show.
  uint64_t frameSignature() const;
  void tick();
  // Frames from now that would change nothing and draw nothing new: 0 when
  // the next frame has work (a scene change or fade, an action, a node's
  // update, a timer due, a redraw asked for), Scheduler::kNoWork when only an
  // event can bring work. A window loop sleeps that long instead of running
  // them; a headless run never skips, so its frames stay the same frames.
  int idleFrames() const;
  // Lets `frames` idle frames (at most idleFrames()) pass at once, as a loop
  // that slept through them does: timers count them down, the frame count
  // moves on, nothing runs or is drawn.
  void skipIdleFrames(int frames);
  // Draws the current frame into the view (not yet presented).
  void drawScene();
  // Draws `root` alone (as if it were a scene) into the view, then returns
  // the design rectangle `area` of that drawing as a picture of w x h pixels
  // (each pixel the average of those it covers). The next frame is drawn
  // anew. Null without a view.
  Ref<Texture> snapshot(Node* root, const Rect& area, int w, int h);
  uint64_t getTotalFrames() const { return frames_; }
  int lastDrawCalls() const { return drawCalls_; }

  // Leaves the running scene and forgets every scene, action, schedule,
  // listener and the view.
  void purge();

 private:
  Director() = default;
  void applyPendingScene();
  void finishTransition();

  Ref<RenderView> view_;
  std::function<bool()> frameHook_;
  bool hookBusy_ = false;
  Ref<Scene> running_;
  Ref<Scene> outgoing_;
  Ref<Scene> pending_;
  float pendingFade_ = 0;
  int fadeFrames_ = 0;
  int fadeElapsed_ = 0;
  bool ended_ = false;
  bool animating_ = true;
  uint64_t frames_ = 0;
  int drawCalls_ = 0;
  bool skipUnchanged_ = true;
  bool redrawRequested_ = true;
  uint64_t lastSignature_ = 0;
  uint64_t framesDrawn_ = 0;
  uint64_t framesSkipped_ = 0;
};

}  // namespace platform
