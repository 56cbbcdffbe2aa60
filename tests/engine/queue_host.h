// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording host with an animation queue of its own: queued moves wait
// until the test lands them, so a test sees what a frame would see.

#include <deque>
#include <utility>

#include "engine_fixture.h"

struct QueueHost : RecordingHost {
  bool queueing = true;
  std::deque<MoveEventRequest> queue;
  std::vector<std::pair<int, int>> shakes;
  int queued = 0;

  bool eventsPending() const override { return !queue.empty() || pendingShakes > 0; }
  bool queueMoveEvent(const MoveEventRequest& r) override {
    if (!queueing) return false;
    queue.push_back(r);
    ++queued;
    return true;
  }
  void queueShakeEvent(int pile, int from) override {
    shakes.emplace_back(pile, from);
    if (queueing) ++pendingShakes;
  }

  // Lands the oldest queued move (or ends the oldest shake).
  bool landOne(Board& b) {
    if (!queue.empty()) {
      MoveEventRequest r = queue.front();
      queue.pop_front();
      b.finishMoveEvent(r);
      return true;
    }
    if (pendingShakes > 0) {
      --pendingShakes;
      return true;
    }
    return false;
  }
  void landAll(Board& b) {
    while (landOne(b)) {
    }
  }

  int pendingShakes = 0;
};
