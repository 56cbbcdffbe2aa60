// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>

#include "platform/application.h"
#include "platform/event.h"
#include "platform/file_utils.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/scheduler.h"

namespace platform {
namespace {

// Sets the engine up without a window, drives it by hand and takes it down again. The constructor
// makes the temporary directory, captures the log, starts SDL and gives the Director a headless
// view; the destructor undoes this in an order that matters. Input helpers pass events straight to
// the EventDispatcher without running a frame; frames pass in step(), or in run() when it replaces
// a scene. saveFrame() and pixelAt() draw the scene first, so they show the current state even if
// no step was drawn.
std::string makeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/tablorum-platform-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  return std::string(buf.data()) + "/";
}

}  // namespace

Harness::Harness(const HarnessOptions& o) : drawEveryFrame_(o.drawEveryFrame) {
  temp_ = makeTempDir();
  log_.reserve(64);
  // Set before initSdl() so that start-up lines are captured too. The sink holds `this`, so it
  // must be removed before log_ is destroyed.
  setLogSink([this](const std::string& line) { log_.push_back(line); });
  initSdl(true);
  setFrameInterval(1.0f / 60);
  AudioPlayer::install(std::make_unique<SilentAudioPlayer>());
  // temp_ ends in a slash, so names can be appended to it directly.
  FileUtils::Get().setResourceRoot(o.resourceRoot.empty() ? temp_ : o.resourceRoot);
  FileUtils::Get().setWritablePath(temp_ + "data");
  view_ = RenderView::createHeadless(o.frameWidth, o.frameHeight);
  if (view_) view_->setDesignResolutionSize(o.designWidth, o.designHeight, o.policy);
  Director::Get().setRenderView(view_);
}

Harness::~Harness() {
  setTextInput(false);
  // The harness gives up its own reference first, so that it does not keep the view alive past
  // shutdown().
  view_ = nullptr;
  shutdown();
  // Removed only after shutdown(), so lines written while the engine goes down still have a place
  // to go.
  setLogSink({});
  FileUtils::Get().reset();
  if (!temp_.empty()) {
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
  }
}

SilentAudioPlayer& Harness::audio() const {
  auto* p = dynamic_cast<SilentAudioPlayer*>(&AudioPlayer::Get());
  if (!p) {  // someone installed another player: put a silent one back
    AudioPlayer::install(std::make_unique<SilentAudioPlayer>());
    p = static_cast<SilentAudioPlayer*>(&AudioPlayer::Get());
  }
  return *p;
}

void Harness::run(const Ref<Scene>& scene) {
  Director& d = Director::Get();
  if (!d.getRunningScene()) {
    d.runWithScene(scene);
    return;
  }
  d.replaceScene(scene);
  d.mainLoop(false);  // the change takes effect at the end of a frame
}

void Harness::step(int frames) {
  // Drawing is off by default; a test that wants pixels gets them from saveFrame() or pixelAt().
  for (int i = 0; i < frames; ++i) Director::Get().mainLoop(drawEveryFrame_);
}

void Harness::press(Vec2 p, int clicks) {
  EventDispatcher::Get().touchBegan(p, clicks);
}
void Harness::move(Vec2 p) {
  EventDispatcher::Get().touchMoved(p);
}
void Harness::release(Vec2 p) {
  EventDispatcher::Get().touchEnded(p);
}

void Harness::tap(Vec2 p) {
  press(p);
  release(p);
}

void Harness::doubleTap(Vec2 p) {
  // Listeners get a complete single tap first, then a press with a count of 2.
  tap(p);
  press(p, 2);
  release(p);
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  // Counting from 1 to `steps` makes the last move land on `to`: 4 steps from 0 to 100 give 25,
  // 50, 75 and 100. With 0 steps the loop does not run, so nothing is divided by zero.
  for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
  release(to);
}

void Harness::keyRelease(int code) {
  EventDispatcher::Get().keyReleased(code);
}
void Harness::key(int code, int modifiers) {
  EventDispatcher::Get().keyPressed(code, modifiers);
  EventDispatcher::Get().keyReleased(code, modifiers);
}
void Harness::type(const std::string& text) {
  EventDispatcher::Get().textInput(text);
}
void Harness::hover(Vec2 p) {
  EventDispatcher::Get().pointerHovered(p);
}
void Harness::wheel(Vec2 p, float lines) {
  EventDispatcher::Get().wheel(p, lines);
}
void Harness::back() {
  // Only the release is sent, so a handler that waits for the key press does not see it.
  keyRelease(keys::kBack);
}

Vec2 Harness::fromTopLeft(float x, float y) const {
  return Director::Get().convertToGL({x, y});
}

Node* Harness::find(std::initializer_list<int> path) const {
  return find(scene(), path);
}

Node* Harness::find(Node* root, std::initializer_list<int> path) {
  Node* at = root;
  for (int tag : path) {
    if (!at) return nullptr;
    Node* found = nullptr;
    std::deque<Node*> queue;
    // The search starts at the children, so a node never matches as its own descendant: in the
    // path {5, 5} the second 5 must lie below the first.
    for (auto& c : at->getChildren()) queue.push_back(c);
    while (!queue.empty() && !found) {
      Node* n = queue.front();
      queue.pop_front();
      if (n->getTag() == tag) found = n;
      for (auto& c : n->getChildren()) queue.push_back(c);
    }
    // A miss leaves null here, which ends the next round or is returned after the last tag. An
    // empty path returns the root itself.
    at = found;
  }
  return at;
}

std::string Harness::labelText(const Node* node) {
  auto* l = dynamic_cast<const Label*>(node);
  return l ? l->getString() : std::string();
}

std::string Harness::labelText(std::initializer_list<int> path) const {
  return labelText(find(path));
}

bool Harness::saveFrame(const std::string& path) {
  Director::Get().drawScene();
  return view_ && view_->saveFrame(path);
}

Color4B Harness::pixelAt(Vec2 design) {
  Director::Get().drawScene();
  if (!view_) return {};
  Vec2 px = view_->designToPixels().apply(design);
  // floor, not a plain cast, so a point just outside the left edge, at -0.3, becomes -1 and not
  // pixel 0.
  return view_->readPixel(int(std::floor(px.x)), int(std::floor(px.y)));
}

}  // namespace platform
