// SPDX-License-Identifier: GPL-3.0-or-later
// The frame clock and the per-node schedules.
//
// Time advances in fixed frames of the frame interval (1/60 s unless set
// otherwise), so a run with the same input is always the same run.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

class Node;

float frameInterval();
void setFrameInterval(float seconds);
// Seconds as whole frames of the frame interval, rounded to the nearest.
int secondsToFrames(float seconds);

class Scheduler {
 public:
  static Scheduler& Get();

  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  // `firstFrames` frames to the first call, then every `intervalFrames`
  // (at least 1), `repeat` more times (UINT_MAX for ever).
  void schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                int firstFrames, int intervalFrames, unsigned repeat);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;

  // Frames that would pass with nothing to do: 0 when a running node's
  // per-frame update has work (Node::isIdle says not) or a timer is due in the
  // next frame, otherwise one less than the frames to the first timer due,
  // kNoWork when nothing is scheduled to happen at all.
  static constexpr int kNoWork = INT_MAX;
  int idleFrames() const;
  // Lets `frames` (fewer than idleFrames()) frames pass at once: timers count
  // them down, nothing runs.
  void skipIdleFrames(int frames);

  // One frame: every per-frame update, then every timer that is due, in the
  // order they were scheduled. Schedules of nodes that do not run wait.
  // Schedules made during this call start counting in the next frame.
  void tick();
  void clear();

 private:
  struct Entry {
    Node* target;  // null once removed
    std::string key;
    bool isUpdate;
    std::function<void(float)> fn;
    int countdown;
    int interval;
    unsigned repeatsLeft;
  };
  void compact();
  std::vector<Entry> entries_;
  bool ticking_ = false;
};

}  // namespace platform
