// SPDX-License-Identifier: GPL-3.0-or-later
// Actions change a node over a number of frames: scale, fade, rotate, move,
// easing, sequence, spawn, call-function, repeat-forever.
//
// Durations are given in seconds and counted in whole frames of the director's
// frame interval (1/60 s): a 0.3 s action takes 18 steps and reaches its end
// on the 18th frame after it was run. An action with no duration finishes on
// its first step. Inside a sequence, an action without duration runs in the
// same frame as the end of the action before it.
#pragma once

#include <functional>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {

class Node;

class Action : public Object {
 public:
  static constexpr int kInvalidTag = -1;
  // Captures the target's starting state.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // One frame.
  virtual void step() = 0;
  virtual bool isDone() const = 0;
  virtual void stop() { target_ = nullptr; }
  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action of known length, driven by progress t from 0 to 1.
class FiniteTimeAction : public Action {
 public:
  int frames() const { return frames_; }
  // Shows the state at progress t (easing may pass values outside 0..1).
  virtual void update(float t) = 0;
  void startWithTarget(Node* target) override;
  void step() override;
  bool isDone() const override { return stepped_ && elapsed_ >= frames_; }

 protected:
  explicit FiniteTimeAction(float seconds);
  explicit FiniteTimeAction(int frames, bool) : frames_(frames) {}

 private:
  int frames_;
  int elapsed_ = 0;
  bool stepped_ = false;
};

class ScaleTo : public FiniteTimeAction {
 public:
  static Ref<ScaleTo> create(float seconds, float scale) { return create(seconds, scale, scale); }
  static Ref<ScaleTo> create(float seconds, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo(float s, float sx, float sy) : FiniteTimeAction(s), endX_(sx), endY_(sy) {}
  float startX_ = 1, startY_ = 1, endX_, endY_;
};

class FadeTo : public FiniteTimeAction {
 public:
  static Ref<FadeTo> create(float seconds, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float s, uint8_t o) : FiniteTimeAction(s), to_(o) {}

 private:
  uint8_t from_ = 255, to_;
};

// Fade to full opacity, from whatever the node has when the action starts.
class FadeIn : public FadeTo {
 public:
  static Ref<FadeIn> create(float seconds);

 private:
  explicit FadeIn(float s) : FadeTo(s, 255) {}
};

// Fade to nothing.
class FadeOut : public FadeTo {
 public:
  static Ref<FadeOut> create(float seconds);

 private:
  explicit FadeOut(float s) : FadeTo(s, 0) {}
};

class RotateBy : public FiniteTimeAction {
 public:
  static Ref<RotateBy> create(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateBy(float s, float d) : FiniteTimeAction(s), delta_(d) {}
  float start_ = 0, delta_;
};

class MoveTo : public FiniteTimeAction {
 public:
  static Ref<MoveTo> create(float seconds, Vec2 position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  MoveTo(float s, Vec2 p) : FiniteTimeAction(s), end_(p) {}
  Vec2 start_, end_;
};

class DelayTime : public FiniteTimeAction {
 public:
  static Ref<DelayTime> create(float seconds);
  void update(float) override {}

 private:
  explicit DelayTime(float s) : FiniteTimeAction(s) {}
};

class CallFunc : public FiniteTimeAction {
 public:
  static Ref<CallFunc> create(std::function<void()> fn);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit CallFunc(std::function<void()> fn) : FiniteTimeAction(0, true), fn_(std::move(fn)) {}
  std::function<void()> fn_;
  bool called_ = false;
};

// Runs its actions one after another.
class Sequence : public FiniteTimeAction {
 public:
  static Ref<Sequence> create(std::vector<Ref<FiniteTimeAction>> actions);
  template <class... A>
  static Ref<Sequence> create(Ref<A>... actions) {
    return create(std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(actions)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Sequence(std::vector<Ref<FiniteTimeAction>> actions, int frames);
  struct Part {
    Ref<FiniteTimeAction> action;
    int start = 0;
    bool started = false, finished = false;
  };
  std::vector<Part> parts_;
};

// Runs its actions together; ends with the longest.
class Spawn : public FiniteTimeAction {
 public:
  static Ref<Spawn> create(std::vector<Ref<FiniteTimeAction>> actions);
  template <class... A>
  static Ref<Spawn> create(Ref<A>... actions) {
    return create(std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(actions)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Spawn(std::vector<Ref<FiniteTimeAction>> actions, int frames);
  std::vector<Ref<FiniteTimeAction>> actions_;
};

// Easing: the inner action's progress passes through a curve.
class EaseAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  EaseAction(Ref<FiniteTimeAction> inner, float (*curve)(float));

 private:
  Ref<FiniteTimeAction> inner_;
  float (*curve_)(float);
};

// Starts by pulling back a little below the start, then runs to the end.
class EaseBackIn : public EaseAction {
 public:
  static Ref<EaseBackIn> create(Ref<FiniteTimeAction> inner);
  static float curve(float t);

 private:
  explicit EaseBackIn(Ref<FiniteTimeAction> inner) : EaseAction(inner, &curve) {}
};

// Overshoots the end a little, then settles on it.
class EaseBackOut : public EaseAction {
 public:
  static Ref<EaseBackOut> create(Ref<FiniteTimeAction> inner);
  static float curve(float t);

 private:
  explicit EaseBackOut(Ref<FiniteTimeAction> inner) : EaseAction(inner, &curve) {}
};

// Starts at twice the inner action's mean speed and slows to a stop at its end.
class EaseOut : public EaseAction {
 public:
  static Ref<EaseOut> create(Ref<FiniteTimeAction> inner);
  static float curve(float t);

 private:
  explicit EaseOut(Ref<FiniteTimeAction> inner) : EaseAction(inner, &curve) {}
};

// Repeats its action for ever; each round starts from the state the last one left.
class RepeatForever : public Action {
 public:
  static Ref<RepeatForever> create(Ref<FiniteTimeAction> inner);
  void startWithTarget(Node* target) override;
  void step() override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  explicit RepeatForever(Ref<FiniteTimeAction> inner) : inner_(std::move(inner)) {}
  Ref<FiniteTimeAction> inner_;
};

// Steps every running action once a frame (the director calls step()).
class ActionManager {
 public:
  static ActionManager& Get();
  void add(Action* action, Node* target);
  void removeAllFromTarget(Node* target);
  void remove(Action* action);
  void removeByTag(int tag, Node* target);
  Action* getByTag(int tag, Node* target) const;
  int countForTarget(Node* target) const;
  // An action of a running node is under way: the next step moves something.
  bool hasRunningActions() const;
  // Actions run during this call take their first step in the next one.
  void step();
  void clear();

 private:
  struct Entry {
    Ref<Action> action;
    Node* target;  // null once removed
  };
  std::vector<Entry> entries_;
  bool stepping_ = false;
};

}  // namespace platform
