// SPDX-License-Identifier: GPL-3.0-or-later
// A test harness for the layers above the engine: builds scenes headless,
// steps frames, injects touches and keys, finds nodes by tag path, reads
// labels and renders frames to PNG.
//
// One harness at a time: it sets up the engine's process-wide state and
// tears all of it down again when destroyed. Each harness has a fresh
// temporary directory, which is the resource root (unless another is given)
// and holds the writable directory ("data/").
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/director.h"
#include "platform/geometry.h"
#include "platform/node.h"

namespace platform {

struct HarnessOptions {
  int frameWidth = 640, frameHeight = 960;  // pixels of the off-screen frame
  float designWidth = 320, designHeight = 480;
  ResolutionPolicy policy = ResolutionPolicy::ShowAll;
  std::string resourceRoot;  // empty: the harness's temporary directory
  bool drawEveryFrame = false;
};

class Harness {
 public:
  explicit Harness(const HarnessOptions& options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  const std::string& tempDir() const { return temp_; }
  RenderView& view() const { return *view_; }
  Director& director() const { return Director::Get(); }
  // The silent audio player installed for the run.
  SilentAudioPlayer& audio() const;
  // Every trace-log line written since the harness started.
  const std::vector<std::string>& logLines() const { return log_; }

  // The first scene (entered at once), or a replacement without fade (which
  // takes effect at the end of a frame, so one frame passes).
  void run(const Ref<Scene>& scene);
  Scene* scene() const { return Director::Get().getRunningScene(); }
  void step(int frames = 1);

  // Touches and keys, in design units with y up (engine coordinates).
  // `clicks` 2: the second press of a double-click.
  void press(Vec2 p, int clicks = 1);
  void move(Vec2 p);
  void release(Vec2 p);
  void tap(Vec2 p);
  // Two taps as the desktop counts a double-click.
  void doubleTap(Vec2 p);
  // A press, `steps` moves along the line, and a release; no frames pass.
  void drag(Vec2 from, Vec2 to, int steps = 4);
  void keyRelease(int code);
  // A key pressed and released, with modifier keys held (keys::kCtrl...).
  void key(int code, int modifiers = 0);
  // Text typed (text input must be on), "\b" for Backspace.
  void type(const std::string& text);
  // The mouse moving with no button down, and the wheel.
  void hover(Vec2 p);
  void wheel(Vec2 p, float lines);
  void back();
  // A point given from the top-left corner (y down), as scripts give them.
  Vec2 fromTopLeft(float x, float y) const;

  // Follows a path of tags from the running scene (or `root`): each tag is
  // looked up among the descendants of the node found for the tag before it,
  // nearest first, then in drawing order. Null when any step finds nothing.
  Node* find(std::initializer_list<int> tagPath) const;
  static Node* find(Node* root, std::initializer_list<int> tagPath);
  // The text of a label ("" when the node is not a label or is missing).
  static std::string labelText(const Node* node);
  std::string labelText(std::initializer_list<int> tagPath) const;

  // Draws the current state and writes it as a PNG.
  bool saveFrame(const std::string& path);
  // Draws the current state and reads one pixel (design point, y up).
  Color4B pixelAt(Vec2 design);

 private:
  Ref<RenderView> view_;
  std::string temp_;
  std::vector<std::string> log_;
  bool drawEveryFrame_;
};

}  // namespace platform
