// SPDX-License-Identifier: GPL-3.0-or-later
// The move log as undo, redo, victory replay and resume. A user move is the
// run of records with the same move number; undo and redo take it whole.

#include <cstring>
#include <string>

#include "engine/board.h"

thread_local int notdraw = 0;

namespace {

bool isSelfCode(int32_t from) {
  return from == FROM_TURN_UP || from == FROM_TURN_DOWN || from == FROM_SHUFFLE;
}

// Whether a record can still be carried out forwards on this table; a log
// from a damaged file may name piles or positions that are not there.
bool appliesForward(const Board& b, const MoveRecord& r) {
  if (r.src < 0 || r.src >= b.cellCount() || r.dst < 0 || r.dst >= b.cellCount()) return false;
  if (r.dst == r.src)
    return isSelfCode(r.from) && (r.from != FROM_SHUFFLE || b.cell(r.src).len >= 1);
  return r.from >= 0 && r.from < b.cell(r.src).len;
}

// Why a record read from a file cannot be replayed on the table its
// predecessors leave, or null when it can: besides naming piles and cards
// that are there, it must be the exact recipe of its own reversal (the
// position it goes back to, the card it turned up), as the primitive writes it.
const char* whyNotReplayable(const Board& b, const MoveRecord& r) {
  if (!appliesForward(b, r)) {
    if (r.src < 0 || r.src >= b.cellCount() || r.dst < 0 || r.dst >= b.cellCount())
      return "names a pile that is not on the table";
    if (r.dst == r.src && !isSelfCode(r.from)) return "turns a pile by an unknown code";
    return "moves a card that is not there";
  }
  if (r.moveNo < 0) return "has a move number out of range";
  if (r.unhid > 1 || r.pair > 1) return "has a flag other than 0 or 1";
  const Tcell& s = b.cell(r.src);
  if (r.dst == r.src) {
    const int n = s.len;
    const int back = r.from == 255 ? 255 : (n < 1 ? 0 : (r.from == 253 ? 254 : 253));
    if (r.back != back || r.unhid != 0) return "does not undo as it says";
    return nullptr;
  }
  const Tcell& d = b.cell(r.dst);
  if (d.len + s.len - r.from > MAX_PILE_CARDS) return "overfills its pile";
  const bool uncovers = r.from >= 1 && s.hiddenTop == 0 && s.hidden[r.from - 1];
  if (r.back != d.len || r.unhid != (uncovers ? 1 : 0)) return "does not undo as it says";
  // The reversal lays face down again only the face-down cards at the bottom
  // of the run it takes back: a face-down card above a face-up one (a record
  // of another game's table, never a move of this one) would come back face up.
  int up = r.from;
  while (up < s.len && s.hidden[up]) ++up;
  for (int i = up; i < s.len; ++i)
    if (s.hidden[i]) return "moves a face-down card above a face-up one";
  return nullptr;
}

}  // namespace

MoveRecord Board::undoRecord() {
  AppGameData& g = *gameData;
  const int pos = g.safeLogPos() - 1;
  g.logPos = pos;
  const MoveRecord r = g.moveLog[pos];
  ++undoing;
  animate(r.src, r.dst, r.back, 3);
  move1(r.src, r.dst, r.back);
  if (r.unhid && r.src >= 0 && r.src < cells.len) {
    Tcell& s = cells[r.src];
    if (r.from >= 1 && r.from - 1 < s.len) {
      s.hidden[r.from - 1] = true;
      if (s.kind != KIND_STOCK) --unhideCount;
    }
  }
  --undoing;
  return r;
}

bool Board::undo1() {
  AppGameData& g = *gameData;
  int pos = g.safeLogPos();
  if (pos < 1) return false;
  if (g.safeRedoEnd() == 0) g.redoEnd = pos;
  MoveRecord r;
  do {
    r = undoRecord();
    pos = g.logPos;
  } while (pos >= 1 && g.moveLog[pos - 1].moveNo == r.moveNo);
  moves = r.moveNo;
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
  // The records are logged again under their own move's number, also when the
  // redo takes up the rest of the move just made (its automatic part).
  const int movesBefore = moves;
  moves = c;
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
      moves = plusOne(c);
      return true;
    }
  }
  // A record that cannot be replayed ends the redoable part of the log here.
  g.redoEnd = 0;
  g.logLen = g.safeLogPos();
  moves = applied ? plusOne(c) : movesBefore;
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
  redoCarried = false;
}

void Board::redo2() {
  if (!redoRun || eventsPending()) return;
  AppGameData& g = *gameData;
  const int pos = g.safeLogPos();
  if (pos < g.safeRedoEnd() && g.moveLog[pos].moveNo == redoTarget &&
      appliesForward(*this, g.moveLog[pos])) {
    const MoveRecord r = g.moveLog[pos];
    moves = redoTarget;  // logged again under its own move's number, as redo1 does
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
    redoCarried = true;
    return;
  }
  redoRun = false;
  if (!autoReplay) {
    chainSpeed = 1;
    chainCount = 0;
  }
  if (pos < g.safeRedoEnd() && g.moveLog[pos].moveNo == redoTarget) {
    // A record of this move that cannot be carried out: the redoable part of
    // the log ends here, as it does for the instant redo.
    g.redoEnd = 0;
    g.logLen = pos;
  }
  // A redo that carried nothing out changes nothing, not even the count.
  if (redoCarried && g.safeLogLen() >= 1) moves = plusOne(redoTarget);
  redoCarried = false;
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
  redoCarried = false;
  effectsOn = true;
  autoPending = false;
}

ReplayReport Board::replaySavedMoves() {
  AppGameData& g = *gameData;
  ReplayReport report;
  auto note = [&report](const std::string& part) {
    report.note += (report.note.empty() ? "" : "; ") + part;
  };
  const int len = g.safeLogLen();
  if (len != g.logLen)
    note("logLen " + std::to_string(g.logLen) + " read as " + std::to_string(len));
  // The records applied when the game was saved are the table it showed;
  // the move numbers in the records are not trusted to say where that was.
  int target = g.safeLogPos();
  if (target != g.logPos)
    note("logPos " + std::to_string(g.logPos) + " read as " + std::to_string(target));
  const int32_t undoCount = g.undoCount;

  // Every record is carried out in turn on the table its predecessors leave;
  // the first that cannot be ends the log.
  NoDrawing quiet;
  g.logLen = len;
  g.logPos = 0;
  g.redoEnd = len;
  int pos = 0;
  // The positions a replay can stop at: a drop that pairs off takes its
  // removal with it, so the position between the two is none of them.
  int lastStop = 0;
  while (pos < len) {
    if (pos <= target) lastStop = pos;
    const MoveRecord r = g.moveLog[pos];
    if (const char* why = whyNotReplayable(*this, r)) {
      note("record " + std::to_string(pos) + " " + why);
      break;
    }
    moves = r.moveNo;  // the record is written back with its own number
    if (r.pair)
      move1pair(r.dst, r.src, r.from);
    else
      move1(r.dst, r.src, r.from);
    const int now = g.safeLogPos();
    if (now <= pos) {
      note("record " + std::to_string(pos) + " is refused by the table");
      break;
    }
    pos = now;
    if (g.redoEnd == 0) {
      // The move paired off, and the removal it made is not the next record:
      // the removal stands in its place and the log ends after it.
      note("record " + std::to_string(pos - 1) + " is not the pair removal the move before makes");
      break;
    }
  }
  g.undoCount = undoCount;
  const int kept = pos;
  if (kept < len) {
    report.logCut = true;
    note("kept the first " + std::to_string(kept) + " of " + std::to_string(len) + " records");
  }
  std::memset(g.moveLog + kept, 0, sizeof(MoveRecord) * static_cast<size_t>(MOVE_LOG_SIZE - kept));
  g.logLen = kept;
  g.redoEnd = kept;

  // Back to where the game was saved; what lies beyond stays redoable.
  if (pos <= target) lastStop = pos;
  if (target > kept) target = kept;
  if (target != lastStop && target < kept) {
    // Saved while a move was being taken back, between a drop and the pair
    // removal it made: the move is taken back whole.
    note("logPos " + std::to_string(target) + " falls inside a move; read as " +
         std::to_string(lastStop));
    target = lastStop;
  }
  while (g.logPos > target) undoRecord();

  if (report.logCut && target == kept) {
    moves = kept > 0 ? plusOne(g.moveLog[kept - 1].moveNo) : 0;
  } else {
    moves = g.savedMove < 0 ? 0 : g.savedMove;
    if (g.savedMove < 0) note("savedMove " + std::to_string(g.savedMove) + " read as 0");
  }
  return report;
}
