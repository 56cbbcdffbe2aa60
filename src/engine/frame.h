// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of play and the test of a table at rest, written once for every
// loop that runs frames: the game runtime, the frame stepping of tools and
// the solver's own table all call these, so they cannot disagree about what a
// frame does or when the table has settled.

#include "engine/board.h"

// How a run of frames ended.
struct Settled {
  int frames = 0;       // frames counted (a step may stand for several)
  bool atRest = false;  // nothing in motion and automatic play had its look
};

// Steps frames with `step` until nothing is in motion and automatic play has
// had a frame that changed nothing, or until `maxFrames` are counted. `step`
// runs one frame and returns how many frames of play it stands for (the
// solver's queue lands a slide at once, where the game takes a dozen frames).
template <class Step>
Settled settleFrames(const Board& b, int maxFrames, Step&& step) {
  const AppGameData& g = *b.gameData;
  Settled s;
  // Automatic play looks for a move in every frame that finds the queue
  // empty; once such a frame changes nothing, it has nothing more to do.
  bool autoMayAct = b.autoPending;
  while (b.inMotion() || autoMayAct) {
    if (s.frames >= maxFrames) return s;
    const int logPos = g.logPos;
    const int moves = b.moves;
    s.frames += step();
    autoMayAct = b.autoPending && (g.logPos != logPos || b.moves != moves);
  }
  s.atRest = true;
  return s;
}
