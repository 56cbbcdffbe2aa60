// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scheduler.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/node.h"

namespace platform {
namespace {

// Counts time in whole frames and runs the work of nodes on each tick. Per-frame updates and keyed
// timers share one list; an entry is retired by nulling its target, and compact erases retired
// entries except while tick is walking the list. Entries hold plain node pointers, so a node must
// be unscheduled before it is destroyed. Between ticks, idleFrames tells how long nothing is due
// and skipIdleFrames passes such a stretch.
float gFrameInterval = 1.0f / 60;

}  // namespace

float frameInterval() {
  return gFrameInterval;
}

void setFrameInterval(float seconds) {
  // Zero, negative and NaN values are ignored, so secondsToFrames never divides by zero. Timers
  // already scheduled keep their frame counts.
  if (seconds > 0) gFrameInterval = seconds;
}

int secondsToFrames(float seconds) {
  if (!(seconds > 0)) return 0;  // also catches NaN
  double f = std::round(double(seconds) / gFrameInterval);
  // The cap keeps huge or infinite times within int. At the default interval 0.5 s gives 30
  // frames.
  return f > INT_MAX / 2 ? INT_MAX / 2 : int(f);
}

Scheduler& Scheduler::Get() {
  static Scheduler instance;
  return instance;
}

void Scheduler::scheduleUpdate(Node* target) {
  for (auto& e : entries_)
    if (e.target == target && e.isUpdate) return;
  // The timer fields are placeholders, since tick calls update directly for such entries.
  entries_.push_back({target, {}, true, {}, 1, 1, UINT_MAX});
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (auto& e : entries_)
    if (e.target == target && e.isUpdate) e.target = nullptr;
  compact();
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                         int firstFrames, int intervalFrames, unsigned repeat) {
  // A key is scheduled once per node: scheduling it again replaces it.
  unschedule(target, key);
  // With first 3, interval 2 and repeat 1 the calls come on ticks 3 and 5. Replacing a key moves
  // it to the end of the running order.
  entries_.push_back({target, key, false, std::move(fn), std::max(1, firstFrames),
                      std::max(1, intervalFrames), repeat});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  for (auto& e : entries_)
    if (e.target == target && !e.isUpdate && e.key == key) e.target = nullptr;
  compact();
}

void Scheduler::unscheduleAll(Node* target) {
  for (auto& e : entries_)
    if (e.target == target) e.target = nullptr;
  compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  for (auto& e : entries_)
    if (e.target == target && !e.isUpdate && e.key == key) return true;
  return false;
}

int Scheduler::idleFrames() const {
  int idle = kNoWork;
  for (const Entry& e : entries_) {
    if (!e.target || !e.target->isRunning()) continue;  // they wait, as in tick
    if (e.isUpdate) {
      if (!e.target->isIdle()) return 0;
      continue;
    }
    // A countdown of 1 fires on the next tick, hence no idle frames; a countdown of 10 leaves 9.
    idle = std::min(idle, e.countdown - 1);
  }
  return std::max(idle, 0);
}

void Scheduler::skipIdleFrames(int frames) {
  if (frames <= 0) return;
  for (Entry& e : entries_)
    if (e.target && e.target->isRunning() && !e.isUpdate)
      e.countdown = std::max(1, e.countdown - frames);
}

void Scheduler::compact() {
  if (ticking_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.target == nullptr; });
}

void Scheduler::tick() {
  ticking_ = true;
  const float dt = gFrameInterval;
  // The length is fixed here so that entries added by callbacks wait for the next frame. Entries
  // are reached by index because such additions may move the vector's storage.
  const size_t n = entries_.size();
  for (int pass = 0; pass < 2; ++pass) {
    const bool updates = pass == 0;
    for (size_t i = 0; i < n; ++i) {
      if (entries_[i].isUpdate != updates) continue;
      Node* target = entries_[i].target;
      if (!target || !target->isRunning()) continue;
      Ref<Node> keep(target);  // the callback may drop the last other reference
      if (updates) {
        target->update(dt);
        continue;
      }
      if (--entries_[i].countdown > 0) continue;
      // Copy: the callback may unschedule itself, or schedule more entries.
      std::function<void(float)> fn = entries_[i].fn;
      if (entries_[i].repeatsLeft == 0) {
        // The entry is settled before the call, so on its last call a timer no longer counts as
        // scheduled and may schedule its key anew.
        entries_[i].target = nullptr;
      } else {
        if (entries_[i].repeatsLeft != UINT_MAX) --entries_[i].repeatsLeft;
        entries_[i].countdown = entries_[i].interval;
      }
      fn(dt);
    }
  }
  ticking_ = false;
  compact();
}

void Scheduler::clear() {
  entries_.clear();
}

}  // namespace platform
