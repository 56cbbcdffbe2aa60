// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/action.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace platform {

// --- FiniteTimeAction ---------------------------------------------------------

FiniteTimeAction::FiniteTimeAction(float seconds) : frames_(secondsToFrames(seconds)) {}

// Clears the frame count as well as the target, so one action object can be run again;
// RepeatForever restarts its inner action through this.
void FiniteTimeAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

// Counts the frame first and then shows it: with 3 frames the updates get 1/3, 2/3 and exactly 1.
// With 0 frames the division is skipped and update gets 1 at once; stepped_ keeps such an action
// from counting as done before that one update has run.
void FiniteTimeAction::step() {
  stepped_ = true;
  if (elapsed_ < frames_) ++elapsed_;
  update(frames_ == 0 ? 1.0f : float(elapsed_) / float(frames_));
}

// --- Leaf actions ------------------------------------------------------------

Ref<ScaleTo> ScaleTo::create(float seconds, float sx, float sy) {
  return Ref<ScaleTo>(new ScaleTo(seconds, sx, sy));
}

// The starting scale is read here and not in create, so a part of a sequence begins from whatever
// the parts before it left on the node.
void ScaleTo::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  if (t == 1.0f) {  // land exactly on the end value
    target_->setScale(endX_, endY_);
    return;
  }
  // t is not clamped: under an easing curve, going from 1 to 2 with t = 1.1 gives 2.1, which is
  // how an overshoot becomes visible.
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

Ref<FadeTo> FadeTo::create(float seconds, uint8_t opacity) {
  return Ref<FadeTo>(new FadeTo(seconds, opacity));
}
Ref<FadeIn> FadeIn::create(float seconds) {
  return Ref<FadeIn>(new FadeIn(seconds));
}
Ref<FadeOut> FadeOut::create(float seconds) {
  return Ref<FadeOut>(new FadeOut(seconds));
}

void FadeTo::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float v = float(from_) + (float(to_) - float(from_)) * t;
  // Eased progress can leave 0..1, and a plain cast would wrap: from 0 to 255 with t = 1.2 gives
  // 306, which would become 50 in a uint8_t.
  target_->setOpacity(uint8_t(std::clamp(std::lround(v), 0L, 255L)));
}

Ref<RotateBy> RotateBy::create(float seconds, float degrees) {
  return Ref<RotateBy>(new RotateBy(seconds, degrees));
}

void RotateBy::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  start_ = target->getRotation();
}

// Each frame is computed from the captured start and not added to the last one, so rounding errors
// do not pile up: start 30, delta 90 and t = 0.5 give 75. A repeated run captures its start anew
// and so keeps turning.
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

Ref<MoveTo> MoveTo::create(float seconds, Vec2 position) {
  return Ref<MoveTo>(new MoveTo(seconds, position));
}

void MoveTo::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  // At t == 1 the end is set directly, because start + (end - start) can miss it by a rounding
  // error.
  if (target_) target_->setPosition(t == 1 ? end_ : start_ + (end_ - start_) * t);
}

Ref<DelayTime> DelayTime::create(float seconds) {
  return Ref<DelayTime>(new DelayTime(seconds));
}

Ref<CallFunc> CallFunc::create(std::function<void()> fn) {
  return Ref<CallFunc>(new CallFunc(std::move(fn)));
}

// Clearing the flag here lets the function fire once more in each new run.
void CallFunc::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  called_ = false;
}

void CallFunc::update(float t) {
  // The end can be reported more than once in a run: a Spawn passes 1 to a part without duration
  // on every frame. The flag limits that to one call, and it is set before the call so that a
  // nested update cannot fire it again.
  if (called_ || t < 1) return;
  called_ = true;
  if (fn_) {
    Ref<CallFunc> keep(this);  // the function may stop the action that holds it
    auto fn = fn_;
    fn();
  }
}

// --- Sequence and spawn ------------------------------------------------------

namespace {

// Progress back to a frame position; snaps to whole frames lost to rounding.
float framePosition(float t, int frames) {
  // A frame number divided and multiplied again may come out a hair under 7; without the snap, a
  // part starting at frame 7 would begin one frame late. Positions that really lie between frames,
  // such as 6.4 from an easing curve, pass unchanged.
  float pos = t * float(frames);
  float r = std::round(pos);
  return std::fabs(pos - r) < 1e-3f ? r : pos;
}

// Lengths 6 and 12 give 18 when summed, for a sequence, and 12 otherwise, for a spawn. An empty
// list gives 0.
int totalFrames(const std::vector<Ref<FiniteTimeAction>>& a, bool sum) {
  int total = 0;
  for (auto& x : a) {
    if (!x) continue;
    total = sum ? total + x->frames() : std::max(total, x->frames());
  }
  return total;
}

}  // namespace

Ref<Sequence> Sequence::create(std::vector<Ref<FiniteTimeAction>> actions) {
  // Null parts must go before construction, since the constructor calls frames() on each part
  // unchecked.
  std::erase(actions, nullptr);
  // Counted in its own statement: inside the constructor call, the vector might already be moved
  // from when the count is taken.
  int frames = totalFrames(actions, true);
  return Ref<Sequence>(new Sequence(std::move(actions), frames));
}

Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions, int frames)
    : FiniteTimeAction(frames, true) {
  // Each part begins where the one before ends: lengths 6, 0 and 12 get starts 0, 6 and 6, so the
  // middle one runs in the frame that ends the first.
  int start = 0;
  for (auto& a : actions) {
    parts_.push_back({a, start});
    start += a->frames();
  }
}

// The parts are only marked as not started; update starts each one when its turn comes, so that it
// captures the node's state at that moment.
void Sequence::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  for (auto& p : parts_) p.started = p.finished = false;
}

// Finds the parts due at this position and passes each its own progress. With lengths 6 and 12,
// position 6 gives the first part 1, finishes it and starts the second at 0; position 9 then gives
// the second 3/12 = 0.25. A large jump still takes each passed part to its end, in order.
void Sequence::update(float t) {
  // A part's function may drop the last outside reference to this sequence; this one keeps parts_
  // valid until the loop is left.
  Ref<Sequence> keep(this);
  float pos = framePosition(t, frames());
  for (size_t i = 0; i < parts_.size(); ++i) {
    // A part's update may stop the whole sequence (a call-function that
    // removes the node): then nothing further runs.
    if (!target_) return;
    Part& p = parts_[i];
    if (float(p.start) > pos) break;
    // A finished part is not updated again in this run, even if an easing curve moves the position
    // back.
    if (p.finished) continue;
    if (!p.started) {
      p.started = true;
      p.action->startWithTarget(target_);
    }
    int len = p.action->frames();
    float local = len == 0 ? 1.0f : std::min(1.0f, (pos - float(p.start)) / float(len));
    p.action->update(local);
    if (local >= 1)
      p.finished = true;
    else
      break;
  }
}

void Sequence::stop() {
  // Only the part under way needs stopping: later ones have not been started, and finished ones
  // have reached their end.
  for (auto& p : parts_)
    if (p.started && !p.finished) p.action->stop();
  FiniteTimeAction::stop();
}

Ref<Spawn> Spawn::create(std::vector<Ref<FiniteTimeAction>> actions) {
  std::erase(actions, nullptr);
  int frames = totalFrames(actions, false);
  return Ref<Spawn>(new Spawn(std::move(actions), frames));
}

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions, int frames)
    : FiniteTimeAction(frames, true), actions_(std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  for (auto& a : actions_) a->startWithTarget(target);
}

// With lengths 6 and 12, t = 0.75 is position 9: the short part gets 1 and the long one 0.75. At t
// = 1.1 the long part gets 1.1 and overshoots, while the short one stays at 1.
void Spawn::update(float t) {
  Ref<Spawn> keep(this);
  float pos = framePosition(t, frames());
  for (auto& a : actions_) {
    if (!target_) return;
    int len = a->frames();
    // The longest parts follow the (possibly eased) progress as it is; shorter
    // ones stop at their end.
    float local = len == 0 ? 1.0f : (len < frames() && pos >= float(len)) ? 1.0f : pos / float(len);
    a->update(local);
  }
}

void Spawn::stop() {
  for (auto& a : actions_) a->stop();
  FiniteTimeAction::stop();
}

// --- Easing ------------------------------------------------------------------

EaseAction::EaseAction(Ref<FiniteTimeAction> inner, float (*curve)(float))
    : FiniteTimeAction(inner ? inner->frames() : 0, true),
      inner_(std::move(inner)),
      curve_(curve) {}

void EaseAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

// The inner action's step() is not used: this wrapper counts the frames, and the inner one only
// sees the curved progress. Without an inner action the length is 0 and nothing is updated.
void EaseAction::update(float t) {
  if (inner_) inner_->update(curve_(t));
}

void EaseAction::stop() {
  if (inner_) inner_->stop();
  FiniteTimeAction::stop();
}

namespace {
constexpr float kBackOvershoot = 1.70158f;  // the customary "back" overshoot: about 10 percent
}  // namespace

float EaseBackIn::curve(float t) {
  // The ends are returned exactly, since rounding in the formula could miss 1, which ScaleTo,
  // MoveTo and CallFunc test for.
  if (t == 0 || t == 1) return t;
  // Negative while t is below about 0.63: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// The mirror image of EaseBackIn, 1 - curve(1 - t): t = 0.5 gives about 1.088.
float EaseBackOut::curve(float t) {
  if (t == 0 || t == 1) return t;
  float u = t - 1;
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float EaseOut::curve(float t) {
  return 1 - (1 - t) * (1 - t);
}

Ref<EaseOut> EaseOut::create(Ref<FiniteTimeAction> inner) {
  return Ref<EaseOut>(new EaseOut(std::move(inner)));
}

Ref<EaseBackIn> EaseBackIn::create(Ref<FiniteTimeAction> inner) {
  return Ref<EaseBackIn>(new EaseBackIn(std::move(inner)));
}

Ref<EaseBackOut> EaseBackOut::create(Ref<FiniteTimeAction> inner) {
  return Ref<EaseBackOut>(new EaseBackOut(std::move(inner)));
}

// --- RepeatForever -----------------------------------------------------------

Ref<RepeatForever> RepeatForever::create(Ref<FiniteTimeAction> inner) {
  // Refusing null here is what lets the other methods use inner_ unchecked; callers must expect a
  // null result.
  if (!inner) return nullptr;
  return Ref<RepeatForever>(new RepeatForever(std::move(inner)));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step() {
  if (!target_) return;
  // The restart waits for the step after the last one, so the end state stays up for its frame.
  // After 18 frames, step 19 is the first of the next round.
  if (inner_->isDone()) inner_->startWithTarget(target_);
  inner_->step();
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// --- ActionManager -----------------------------------------------------------

ActionManager& ActionManager::Get() {
  static ActionManager instance;
  return instance;
}

// An action can have one live entry at a time, whatever the target; an entry already removed but
// not yet erased does not block running it again.
void ActionManager::add(Action* action, Node* target) {
  if (!action || !target) return;
  for (auto& e : entries_)
    if (e.action.get() == action && e.target) return;  // already running
  action->startWithTarget(target);
  entries_.push_back({action, target});
}

// An entry is marked removed before stop() is called. During step() it is only marked, because
// erasing would shift the indices that loop is using; step() erases it at the end.
void ActionManager::removeAllFromTarget(Node* target) {
  for (auto& e : entries_) {
    if (e.target == target) {
      e.target = nullptr;
      e.action->stop();
    }
  }
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

void ActionManager::remove(Action* action) {
  for (auto& e : entries_) {
    if (e.action.get() == action && e.target) {
      e.target = nullptr;
      e.action->stop();
    }
  }
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

// Removes the first match only; others with the same tag go on.
void ActionManager::removeByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (e.target == target && e.action->getTag() == tag) {
      e.target = nullptr;
      e.action->stop();
      break;
    }
  }
  if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

Action* ActionManager::getByTag(int tag, Node* target) const {
  for (auto& e : entries_)
    if (e.target == target && e.action->getTag() == tag) return e.action;
  return nullptr;
}

int ActionManager::countForTarget(Node* target) const {
  int n = 0;
  for (auto& e : entries_) n += e.target == target;
  return n;
}

bool ActionManager::hasRunningActions() const {
  for (auto& e : entries_)
    if (e.target && e.target->isRunning()) return true;
  return false;
}

// The count is taken before the loop, so actions added by a step wait for the next call. Entries
// are reached by index because adding may reallocate the vector.
void ActionManager::step() {
  stepping_ = true;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Node* target = entries_[i].target;
    // An action whose node is not running keeps its entry and its progress, and goes on once the
    // node runs again.
    if (!target || !target->isRunning()) continue;
    // The step may remove the node or the action; these two references keep both alive until the
    // checks below are done.
    Ref<Node> keepTarget(target);
    Ref<Action> action = entries_[i].action;
    action->step();
    // The step may have removed the action (entries_ may also have grown).
    if (entries_[i].target && action->isDone()) {
      entries_[i].target = nullptr;
      action->stop();
    }
  }
  stepping_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

void ActionManager::clear() {
  for (auto& e : entries_)
    if (e.target) e.action->stop();
  entries_.clear();
}

}  // namespace platform
