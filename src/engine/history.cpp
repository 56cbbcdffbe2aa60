// The move log as undo, redo, victory replay and resume. A user move is the
// run of records with the same move number; undo and redo take it whole.

#include "engine/board.h"

thread_local int notdraw = 0;

namespace {

// Whether a record can still be carried out forwards on this table; a log
// from a damaged file may name piles or positions that are not there.
bool appliesForward(const Board& b, const MoveRecord& r) {
  if (r.src < 0 || r.src >= b.cellCount() || r.dst < 0 || r.dst >= b.cellCount()) return false;
  if (r.dst == r.src) return r.from != FROM_SHUFFLE || b.cell(r.src).len >= 1;
  return r.from >= 0 && r.from < b.cell(r.src).len;
}

}  // namespace

bool Board::undo1() {
  AppGameData& g = *gameData;
  int pos = g.safeLogPos();
  if (pos < 1) return false;
  if (g.safeRedoEnd() == 0) g.redoEnd = pos;
  ++undoing;
  MoveRecord r;
  do {
    --pos;
    g.logPos = pos;
    r = g.moveLog[pos];
    animate(r.src, r.dst, r.back, 3);
    move1(r.src, r.dst, r.back);
    if (r.unhid && r.src >= 0 && r.src < cells.len) {
      Tcell& s = cells[r.src];
      if (r.from >= 1 && r.from - 1 < s.len) {
        s.hidden[r.from - 1] = true;
        if (s.kind != KIND_STOCK) --unhideCount;
      }
    }
  } while (pos >= 1 && g.moveLog[pos - 1].moveNo == r.moveNo);
  moves = r.moveNo;
  --undoing;
  return true;
}

void Board::undoAll() {
  NoDrawing quiet;
  while (undo1()) {
  }
}

bool Board::redo1() {
  AppGameData& g = *gameData;
  const int redoEnd = g.safeRedoEnd();
  int pos = g.safeLogPos();
  if (redoEnd == 0 || redoEnd == pos || pos > redoEnd) return false;
  const int c = g.moveLog[pos].moveNo;
  bool applied = false;
  while (true) {
    const MoveRecord r = g.moveLog[pos];
    if (!appliesForward(*this, r)) break;
    animate(r.dst, r.src, r.from, 3);
    if (r.pair)
      move1pair(r.dst, r.src, r.from);
    else
      move1(r.dst, r.src, r.from);
    const int now = g.safeLogPos();
    if (now <= pos) break;  // not carried out: the log cannot go on
    applied = true;
    // A drop that pairs off logs the pair's removal again, which matches the
    // next record: that record is then done already.
    pos = now;
    if (!(pos < g.safeRedoEnd() && g.moveLog[pos].moveNo == c)) {
      moves = c + 1;
      return true;
    }
  }
  // A record that cannot be replayed ends the redoable part of the log here.
  g.redoEnd = 0;
  g.logLen = g.safeLogPos();
  if (applied) moves = c + 1;
  return applied;
}

void Board::redoAll() {
  NoDrawing quiet;
  while (redo1()) {
  }
}

void Board::undo2() {
  AppGameData& g = *gameData;
  int pos = g.safeLogPos();
  if (pos <= 0) {
    undoRun = false;
    return;
  }
  if (!undoRun || eventsPending()) return;
  if (g.safeRedoEnd() == 0) g.redoEnd = pos;
  ++undoing;
  --pos;
  g.logPos = pos;
  const MoveRecord r = g.moveLog[pos];
  if (r.dst == r.src) {
    move1(r.dst, r.dst, r.back);
    --undoing;
  } else {
    animMove1(r.src, r.dst, r.back, 3, true);
  }
  if (r.unhid && r.src >= 0 && r.src < cells.len) {
    Tcell& s = cells[r.src];
    if (r.from >= 1 && r.from - 1 < s.len) {
      s.hidden[r.from - 1] = true;
      if (s.kind != KIND_STOCK) --unhideCount;
    }
  }
  moves = r.moveNo;
  if (pos >= 1 && g.moveLog[pos - 1].moveNo == r.moveNo) {
    ++chainCount;
    chainSpeed = chainCount / 20 + 1;
  } else {
    undoRun = false;
    chainSpeed = 1;
    chainCount = 0;
  }
}

void Board::redoset2() {
  const AppGameData& g = *gameData;
  int i = g.safeLogPos();
  if (i >= g.safeRedoEnd()) --i;
  if (i < 0) i = 0;
  redoTarget = g.moveLog[i].moveNo;
}

void Board::redo2() {
  if (!redoRun || eventsPending()) return;
  AppGameData& g = *gameData;
  const int pos = g.safeLogPos();
  if (pos < g.safeRedoEnd() && g.moveLog[pos].moveNo == redoTarget &&
      appliesForward(*this, g.moveLog[pos])) {
    const MoveRecord r = g.moveLog[pos];
    if (r.dst == r.src) {
      if (r.pair)
        move1pair(r.dst, r.src, r.from);
      else
        move1(r.dst, r.src, r.from);
    } else if (r.pair) {
      animMove1Pair(r.dst, r.src, r.from, 3, false);
    } else {
      animMove1(r.dst, r.src, r.from, 3, false);
    }
    ++chainCount;
    chainSpeed = chainCount / 20 + 1;
    return;
  }
  redoRun = false;
  if (!autoReplay) {
    chainSpeed = 1;
    chainCount = 0;
  }
  if (g.safeLogLen() >= 1) moves = redoTarget + 1;
}

void Board::redoauto() {
  if (eventsPending()) return;
  AppGameData& g = *gameData;
  const int pos = g.safeLogPos();
  if (pos >= g.safeRedoEnd()) {
    autoReplay = false;
    if (pos >= 1) redoTarget = g.moveLog[pos - 1].moveNo;
    return;
  }
  if (redoRun) return;
  const MoveRecord& r = g.moveLog[pos];
  const bool foundationArrival = r.src >= 0 && r.src < cells.len && r.dst >= 0 &&
                                 r.dst < cells.len && cells[r.src].kind != KIND_FOUNDATION &&
                                 cells[r.dst].kind == KIND_FOUNDATION;
  if (!foundationArrival) scoreCombo = 0;
  redoTarget = r.moveNo;
  redoRun = true;
  effectsOn = true;
  autoPending = false;
}

void Board::replaySavedMoves() {
  AppGameData& g = *gameData;
  g.logLen = g.safeLogLen();
  g.logPos = 0;
  g.redoEnd = g.logLen;
  NoDrawing quiet;
  while (moves < g.savedMove && redo1()) {
  }
}
