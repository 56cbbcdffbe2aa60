// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver_table.h"

#include <cstring>
#include <sstream>

#include "catalogue/board_type.h"
#include "catalogue/lookup.h"
#include "engine/frame.h"

namespace {

// tablorum-cli play gives every action this many frames to come to rest.
constexpr int PLAY_FRAME_LIMIT = 10000;
// A card slides for at most this many frames before it lands (the slowest
// animation speed); the solver's frames land every card on the next frame.
constexpr int SLIDE_FRAMES = 12;

}  // namespace

std::string actionText(const SolverAction& action) {
  switch (action.kind) {
    case SolverAction::Move:
      return "move " + std::to_string(action.a) + " " + std::to_string(action.b) + " " +
             std::to_string(action.c);
    case SolverAction::Tap:
      return "tap " + std::to_string(action.a) + " " + std::to_string(action.b);
    case SolverAction::Stock:
      return "stock " + std::to_string(action.a);
  }
  return {};
}

std::string parseAction(const std::string& line, SolverAction& action) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word) || word[0] == '#') return "skip";
  for (const char* header : {"result", "states", "seconds", "solver"})
    if (word == header) return "skip";
  int operands = 0;
  if (word == "move") {
    action.kind = SolverAction::Move;
    operands = 3;
  } else if (word == "tap") {
    action.kind = SolverAction::Tap;
    operands = 2;
  } else if (word == "stock") {
    action.kind = SolverAction::Stock;
    operands = 1;
  } else {
    return "'" + word + "' is not an action the solver plays (move, tap, stock)";
  }
  int16_t* fields[] = {&action.a, &action.b, &action.c};
  action.a = action.b = action.c = 0;
  for (int i = 0; i < operands; ++i) {
    std::string text;
    if (!(in >> text) || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos)
      return word + " wants " + std::to_string(operands) + " numbers below 10000";
    *fields[i] = static_cast<int16_t>(std::stoi(text));
  }
  std::string extra;
  if (in >> extra) return word + " wants " + std::to_string(operands) + " numbers, not more";
  return {};
}

bool playableEntry(int game) {
  if (game < 0 || game >= CATALOGUE_GAMES) return false;
  const BGAMETYPE& record = BGameType[game];
  if (record.groupCount < 1 || record.cardCount <= 0) return false;
  // The game runtime finds the game by its description's name, which may
  // fill its field without a terminator.
  char name[sizeof BOARDTYPE::name + 1] = {};
  std::memcpy(name, BoardType[game].name, sizeof BOARDTYPE::name);
  return findGameType(name) == &record;
}

// The animation queue of the solver's table: every queued move lands at the
// start of the next frame, in order, as the runtime's queue lands them a few
// frames later. In between, the runtime's frames change nothing.
class SolverTable::FrameHost : public BoardHost {
 public:
  static constexpr int CAPACITY = 16;

  struct Entry {
    MoveEventRequest request;
    bool landed = false;  // carried out when it was queued
  };

  void attach(Board* board) { board_ = board; }

  bool eventsPending() const override { return count_ > 0; }

  bool queueMoveEvent(const MoveEventRequest& r) override {
    Board& b = *board_;
    if (r.dst < 0 || r.dst >= b.cellCount() || r.src < 0 || r.src >= b.cellCount()) return false;
    if (count_ == CAPACITY) return false;
    Entry& e = ring_[(head_ + count_) % CAPACITY];
    e.request = r;
    e.landed = false;
    ++count_;
    if (r.dst == r.src) {
      // Nothing slides: the runtime carries it out at once and retires the
      // event on the next frame.
      MoveEventRequest now = r;
      now.retest = false;
      now.counted = r.retest || r.counted;
      b.finishMoveEvent(now);
      e.landed = true;
    }
    return true;
  }

  // The frame's first step: the oldest event lands.
  void advanceEvents() override {
    if (count_ == 0) return;
    Entry e = ring_[head_];
    head_ = (head_ + 1) % CAPACITY;
    --count_;
    if (!e.landed) board_->finishMoveEvent(e.request);
  }

 private:
  Board* board_ = nullptr;
  Entry ring_[CAPACITY];
  int head_ = 0;
  int count_ = 0;
};

SolverTable::SolverTable(int game, uint32_t seed) : game_(game), seed_(seed) {
  store_ = std::make_unique<AppGameData>();
  store_->initialise();
  store_->curGame = store_->selGame = game;
  store_->finished = 0;  // a game in progress
  host_ = std::make_unique<FrameHost>();
  board_ = std::make_unique<Board>(nullptr, store_.get());
  host_->attach(board_.get());
  board_->host = host_.get();
  board_->seed = seed;
  board_->newGame(&BGameType[game]);
}

SolverTable::~SolverTable() {
  if (board_) board_->host = nullptr;
}

TableMark SolverTable::mark() const {
  TableMark m;
  m.logPos = store_->logPos;
  m.moves = board_->moves;
  m.autoPending = board_->autoPending;
  m.finished = store_->finished;
  return m;
}

bool SolverTable::playBackSuppressed() const {
  const int pos = store_->safeLogPos();
  if (pos < 1) return false;
  const MoveRecord& last = store_->moveLog[pos - 1];
  const Board& b = *board_;
  return last.src >= 0 && last.src < b.cellCount() && last.dst >= 0 && last.dst < b.cellCount() &&
         b.cell(last.src).kind == KIND_FOUNDATION && b.cell(last.dst).kind != KIND_FOUNDATION;
}

// One frame of the game runtime (Board::playFrame, without the highlight
// marks, which change nothing on the table), then the one part of the status
// the search needs: the game is won.
void SolverTable::frame() {
  board_->playFrame(false);
  if (!store_->finished && won()) store_->finished = 1;
}

// Steps frames as tablorum-cli play does after each action, until the table
// is at rest. A slide lands on the next frame here; the game takes up to
// SLIDE_FRAMES more, which count against play's frame limit.
bool SolverTable::settle() {
  return settleFrames(*board_, PLAY_FRAME_LIMIT,
                      [&] {
                        const bool landing = host_->eventsPending();
                        frame();
                        return landing ? 1 + SLIDE_FRAMES : 1;
                      })
      .atRest;
}

void SolverTable::saveFaces(uint8_t* out) const {
  const Board& b = *board_;
  int bit = 0;
  std::memset(out, 0, static_cast<size_t>(faceBytes()));
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& p = b.cell(i);
    for (int k = 0; k < p.len; ++k, ++bit)
      if (p.hidden[k]) out[bit >> 3] |= static_cast<uint8_t>(1u << (bit & 7));
  }
}

void SolverTable::loadFaces(const uint8_t* in) {
  Board& b = *board_;
  int bit = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    Tcell& p = b.cell(i);
    for (int k = 0; k < p.len; ++k, ++bit) p.hidden[k] = (in[bit >> 3] >> (bit & 7)) & 1;
  }
}

SolverTable::Played SolverTable::apply(const SolverAction& action) {
  Board& b = *board_;
  const TableMark before = mark();
  facesBefore_.resize(static_cast<size_t>(faceBytes()));
  saveFaces(facesBefore_.data());
  const int n = b.cellCount();
  bool acted = false;
  switch (action.kind) {
    case SolverAction::Move:
      if (action.a < 0 || action.a >= n || action.b < 0 || action.b >= n || action.a == action.b)
        return Played::Nothing;
      acted = b.moveup(action.a, action.b, action.c);
      break;
    case SolverAction::Tap:
      acted = b.unhide(action.a, action.b);
      break;
    case SolverAction::Stock: {
      if (action.a < 0 || action.a >= n || b.cell(action.a).kind != KIND_STOCK)
        return Played::Nothing;
      const Tcell& stock = b.cell(action.a);
      if (b.locksOut(stock)) return Played::Nothing;
      b.stockClickSet(action.a);
      // The bookkeeping of a player's tap, as the pointer input does it.
      b.autoPending = true;
      b.effectsOn = true;
      b.chainSpeed = 1;
      b.chainCount = 0;
      b.scoreCombo = 0;
      acted = true;
      break;
    }
  }
  if (!acted) return Played::Nothing;
  if (!settle()) {
    undoTo(before, facesBefore_.data());
    return Played::Unsettled;
  }
  if (store_->logPos == before.logPos) {
    undoTo(before, facesBefore_.data());
    return Played::Nothing;
  }
  return Played::Done;
}

void SolverTable::undoTo(const TableMark& m, const uint8_t* faces) {
  undoRecords(m);
  loadFaces(faces);
}

void SolverTable::undoRecords(const TableMark& m) {
  Board& b = *board_;
  AppGameData& g = *store_;
  // Each record is the recipe of its own reversal; while the board is
  // undoing, nothing is logged and shuffles run backwards.
  ++b.undoing;
  while (g.logPos > m.logPos) {
    --g.logPos;
    const MoveRecord r = g.moveLog[g.logPos];
    b.move1(r.src, r.dst, r.back);
    if (r.unhid && r.src >= 0 && r.src < b.cellCount()) {
      Tcell& s = b.cell(r.src);
      if (r.from >= 1 && r.from - 1 < s.len) {
        s.hidden[r.from - 1] = true;
        if (s.kind != KIND_STOCK) --b.unhideCount;
      }
    }
  }
  --b.undoing;
  b.moves = m.moves;
  b.autoPending = m.autoPending;
  g.finished = m.finished;
  b.stockBusy = b.stockDealing = b.stockRedealing = false;
}

void SolverTable::redoRecords(const MoveRecord* records, int count, const TableMark& after) {
  Board& b = *board_;
  for (int i = 0; i < count; ++i) {
    const MoveRecord& r = records[i];
    b.moves = r.moveNo;  // each record keeps the move number it was logged with
    if (r.pair)
      b.move2Pair(r.dst, r.src, r.from);
    else
      b.move2(r.dst, r.src, r.from);
  }
  b.moves = after.moves;
  b.autoPending = after.autoPending;
  store_->finished = after.finished;
}
