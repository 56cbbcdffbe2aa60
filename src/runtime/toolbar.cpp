// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/toolbar.h"

#include "engine/board.h"
#include "runtime/game_logic.h"

bool toolbarLocked(const BGameLogic& logic) {
  // A win waiting for its replay counts as the replay: an undo started now
  // would run into the replay's undo-all on the next frame. An animated undo
  // or redo locks the toolbar too: a redo started during an undo would run
  // both in the same frames.
  return logic.board->inMotion();
}

bool canUndo(const BGameLogic& logic) {
  return logic.board->gameData->safeLogPos() >= 1;
}

bool canRedo(const BGameLogic& logic) {
  const AppGameData& g = *logic.board->gameData;
  const int redoEnd = g.safeRedoEnd();
  return redoEnd != 0 && g.safeLogPos() < redoEnd;
}

bool toolbarUndo(BGameLogic& logic) {
  if (toolbarLocked(logic) || !canUndo(logic)) return false;
  Board& b = *logic.board;
  b.effectsOn = false;
  b.autoPending = false;
  b.undoRun = true;
  b.scoreCombo = 0;
  return true;
}

bool toolbarRedo(BGameLogic& logic) {
  if (toolbarLocked(logic) || !canRedo(logic)) return false;
  Board& b = *logic.board;
  b.redoset2();
  b.redoRun = true;
  b.effectsOn = false;
  b.autoPending = false;
  b.scoreCombo = 0;
  return true;
}

namespace {

// Undo-all and redo-all: every move at once, without effects.
bool allAtOnce(BGameLogic& logic, bool (*possible)(const BGameLogic&), void (Board::*run)()) {
  if (toolbarLocked(logic) || !possible(logic)) return false;
  Board& b = *logic.board;
  b.effectsOn = false;
  b.scoreCombo = 0;
  (b.*run)();
  b.autoPending = false;
  return true;
}

}  // namespace

bool toolbarUndoAll(BGameLogic& logic) {
  return allAtOnce(logic, canUndo, &Board::undoAll);
}

bool toolbarRedoAll(BGameLogic& logic) {
  return allAtOnce(logic, canRedo, &Board::redoAll);
}
