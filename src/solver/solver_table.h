// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's own table: a board with a store of its own, dealt exactly as
// tablorum-cli deal deals it, on which a player's actions are carried out and
// then settled frame by frame the way the game runtime settles them (stock
// steps, automatic filling, automatic play to the foundations). A line found
// on this table therefore replays move for move in tablorum-cli play. Nothing
// here touches the player's store, the statistics or the layout globals.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"

// One action of a player, in the input form of tablorum-cli play.
struct SolverAction {
  enum Kind : uint8_t {
    Move,   // "move DST SRC FROM": a drop of the cards of SRC from FROM onto DST
    Tap,    // "tap PILE INDEX": a tap that turns the face-down top card up
    Stock,  // "stock PILE": a tap on a stock
  };
  Kind kind = Move;
  int16_t a = 0;  // move: destination; tap and stock: the pile
  int16_t b = 0;  // move: source; tap: the card
  int16_t c = 0;  // move: the lowest card that moves
};

std::string actionText(const SolverAction& action);

// Reads one line of tablorum-cli play's input. Returns "" with `action` set,
// "skip" for a line that is no action (empty, a comment or a header line of
// solve's output), else why the line is not a move, tap or stock action.
std::string parseAction(const std::string& line, SolverAction& action);

// Enough of the table's bookkeeping to take it back to this point.
struct TableMark {
  int32_t logPos = 0;
  int32_t moves = 0;
  bool autoPending = false;
  uint8_t finished = 0;
};

// Whether catalogue entry `game` can be dealt and played by tablorum-cli play:
// it has piles and cards, and its description names it.
bool playableEntry(int game);

class SolverTable {
 public:
  // Deals entry `game` (which must be playable) from the board seed `seed`.
  SolverTable(int game, uint32_t seed);
  ~SolverTable();
  SolverTable(const SolverTable&) = delete;
  SolverTable& operator=(const SolverTable&) = delete;

  Board& board() { return *board_; }
  const Board& board() const { return *board_; }
  AppGameData& store() { return *store_; }
  int game() const { return game_; }
  uint32_t seed() const { return seed_; }

  TableMark mark() const;

  enum class Played {
    Done,       // the action changed the table, which has settled
    Nothing,    // the action was refused or changed nothing
    Unsettled,  // the table would still be moving after play's frame limit
  };
  // Carries the action out as a player's drop or tap would, then steps frames
  // until nothing moves. Unless Done, the table is left as it was.
  Played apply(const SolverAction& action);

  // The faces of all cards, a bit a card in pile order. Taking records back
  // cannot always tell them: a card a stock action moved face down comes back
  // face up.
  int faceBytes() const { return (board_->totalCards() + 7) / 8; }
  void saveFaces(uint8_t* out) const;
  void loadFaces(const uint8_t* in);

  // Takes back every logged record after `m`, and its counters, and gives the
  // cards the faces `faces` saved at `m`.
  void undoTo(const TableMark& m, const uint8_t* faces);

  // Carries out again, through the move primitive, records this table logged
  // before from the same table (an action and all it set going), then takes
  // the counters of `after`: the table, the log and the generator come out
  // as they were, without choosing anything anew.
  void redoRecords(const MoveRecord* records, int count, const TableMark& after);

  bool won() const { return board_->gameType && board_->checkFinish(); }
  bool logFull() const { return board_->logFull(); }

  // The last record took a card from a foundation to another pile: automatic
  // play then leaves the table alone on the next frames.
  bool playBackSuppressed() const;

 private:
  class FrameHost;
  void frame();
  bool settle();

  void undoRecords(const TableMark& m);

  int game_;
  uint32_t seed_;
  std::vector<uint8_t> facesBefore_;
  std::unique_ptr<AppGameData> store_;
  std::unique_ptr<FrameHost> host_;
  std::unique_ptr<Board> board_;
};
