// SPDX-License-Identifier: GPL-3.0-or-later
// The order of one frame. Everything that runs frames goes through here.

#include "engine/frame.h"

bool Board::inMotion() const {
  return eventsPending() || stockBusy || stockDealing || stockRedealing || undoRun || redoRun ||
         autoReplay || replayPending;
}

void Board::playFrame(bool playersGame) {
  AppGameData& g = *gameData;
  if (host) host->advanceEvents();

  stockClickRedeal();
  stockClickDeal();

  // Automatic play waits for the queue and the stock; a move queued by the
  // filling step leaves the foundation step nothing to do this frame.
  if (!eventsPending() && autoPending && !stockDealing && !stockRedealing) autoPlay0(0);
  if (!g.autoPlayOff && !eventsPending() && autoPending && !stockDealing && !stockRedealing)
    autoPlay1(0);

  if (replayPending) {
    replayPending = false;
    undoAll();
    autoReplay = true;
    scoreCombo = 0;
    redoauto();
  } else if (autoReplay) {
    redoauto();
  }

  redo2();
  undo2();
  if (playersGame) {
    clearHintMarks();
    if (!g.hintOff && !eventsPending() && !stockDealing && !stockRedealing && !autoReplay) hint();
  }

  if (moves != 0 && g.playPending) {
    g.playPending = 0;
    countUp(g.stats[g.safeCurGame()].played);
  }

  // The frame's moves are done: the status follows them, and a win is
  // decided here, once, with its statistics.
  if (playersGame) updateStatus();
}
