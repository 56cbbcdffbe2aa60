// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/frame_step.h"

#include "engine/frame.h"
#include "runtime/game_logic.h"

void stepFrame(BGameLogic& logic) {
  logic.Update();
}

bool runtimeBusy(const BGameLogic& logic) {
  return logic.board->inMotion();
}

int stepUntilIdle(BGameLogic& logic, int maxFrames) {
  // settleFrames applies the stopping rule and the frame limit; the callback just advances the
  // logic by one frame and returns 1.
  return settleFrames(*logic.board, maxFrames,
                      [&] {
                        stepFrame(logic);
                        return 1;
                      })
      .frames;
}
