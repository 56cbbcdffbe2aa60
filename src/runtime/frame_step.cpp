#include "runtime/frame_step.h"

#include "engine/board.h"
#include "runtime/game_logic.h"

void stepFrame(BGameLogic& logic) {
  logic.Update();
  logic.board->updateStatus();
}

bool runtimeBusy(const BGameLogic& logic) {
  const Board& b = *logic.board;
  return !logic.events.empty() || b.undoRun || b.redoRun || b.autoReplay || b.replayPending ||
         b.stockBusy || b.stockDealing || b.stockRedealing;
}

int stepUntilIdle(BGameLogic& logic, int maxFrames) {
  const Board& b = *logic.board;
  const AppGameData& g = *b.gameData;
  int frames = 0;
  // Automatic play looks for a move in every frame that finds the queue empty;
  // once such a frame changes nothing, it has nothing more to do.
  bool autoMayAct = b.autoPending;
  while (frames < maxFrames && (runtimeBusy(logic) || autoMayAct)) {
    const int logPos = g.logPos;
    const int moves = b.moves;
    stepFrame(logic);
    ++frames;
    autoMayAct = b.autoPending && (g.logPos != logPos || b.moves != moves);
  }
  return frames;
}
