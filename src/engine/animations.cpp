// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the program makes for the player are queued as animations that slide
// the cards and carry the move out when they land. Without a host, or when
// the queue refuses, the move is carried out at once.

#include "engine/board.h"

const AnimationSpeed animation[5] = {{0, 0}, {80, 1}, {120, 1}, {50, 1}, {50, 1}};

void Board::queueMove(const MoveEventRequest& r) {
  // When this falls through to finishMoveEvent, the table has already changed by the time
  // queueMove returns, so callers must not rely on pile lengths they read earlier.
  if (!host || !host->queueMoveEvent(r)) finishMoveEvent(r);
  playEffect("sound_cardthrow");
}

void Board::finishMoveEvent(const MoveEventRequest& r) {
  // A retest request was legal when queued, but the table may change before it lands, so it goes
  // through move instead of move1, and its kind is not consulted.
  if (r.retest) {
    move(r.dst, r.src, r.from);
    countUp(moves);  // counted whether or not the move was still legal
  } else {
    switch (r.kind) {
      case MoveEventKind::Move:
        move1(r.dst, r.src, r.from);
        break;
      case MoveEventKind::Pair:
        move1pair(r.dst, r.src, r.from);
        break;
      case MoveEventKind::RedealPair:
        move1redealpair(r.dst, r.src, r.from);
        break;
    }
    // Automatic filling lowers moves before it queues: 12 becomes 11, and the landing here
    // restores 12.
    if (r.counted) countUp(moves);
  }
  // Results of the moves above are ignored, so undoing drops by one even when the move was
  // refused.
  if (r.undoStep) --undoing;
}

// True means the move passed the test and was handed on, not that it has landed; automatic play
// and tap to move stop searching on it.
bool Board::animMove(int dst, int src, int from, int speed) {
  if (!testMove(dst, src, from, 0)) return false;
  MoveEventRequest r;
  r.dst = dst, r.src = src, r.from = from, r.speed = speed, r.retest = true;
  queueMove(r);
  return true;
}

void Board::animMove1(int dst, int src, int from, int speed, bool undoStep) {
  MoveEventRequest r;
  r.dst = dst, r.src = src, r.from = from, r.speed = speed, r.undoStep = undoStep;
  queueMove(r);
}

void Board::animMove2(int dst, int src, int from, int speed) {
  MoveEventRequest r;
  r.dst = dst, r.src = src, r.from = from, r.speed = speed, r.counted = true;
  queueMove(r);
}

void Board::animMove1Pair(int dst, int src, int from, int speed, bool undoStep) {
  MoveEventRequest r;
  r.kind = MoveEventKind::Pair;
  r.dst = dst, r.src = src, r.from = from, r.speed = speed, r.undoStep = undoStep;
  queueMove(r);
}

void Board::animMove1RedealPair(int dst, int src, int from, int speed, bool undoStep) {
  MoveEventRequest r;
  r.kind = MoveEventKind::RedealPair;
  r.dst = dst, r.src = src, r.from = from, r.speed = speed, r.undoStep = undoStep;
  queueMove(r);
}

void Board::animate(int dst, int src, int from, int speed) {
  if (dst == src || notdraw != 0 || speed < 0 || speed > 4 || !animation[speed].enabled) return;
  if (src < 0 || src >= cells.len || dst < 0 || dst >= cells.len) return;
  if (from < 0 || from >= cells[src].len) return;
  dragPile = src;
  dragIndex = from;
  dragCount = cells[src].len - from;
  // The target is the slot after the destination's last card, so its length must be read before
  // the cards arrive.
  getColumnCoord(dragX, dragY, dst, cells[dst].len);
  dragging = false;
}
