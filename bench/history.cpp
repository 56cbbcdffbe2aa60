// SPDX-License-Identifier: GPL-3.0-or-later
// The move history at its largest: a 4096-record log undone and redone in
// full, and a saved 4096-record game rebuilt at the start of the game screen.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/board.h"
#include "runtime/game_logic.h"

namespace {

constexpr int KLONDIKE = 291;

// A Klondike deal whose stock is cycled through the waste card by card until
// the log is full: every draw is a user move, every return to the stock too.
struct FullLog {
  FullLog() {
    dir = std::filesystem::temp_directory_path() /
          ("tablorum-bench-history-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    AppGameData::setWritableDirectory(dir.string());
    data = AppGameData::Get();
    logic = BGameApp::Get()->GetLogic();
    logic->trace = nullptr;
    data->curGame = data->selGame = KLONDIKE;
    data->dealt = 0;
    data->replayDeal = 1;
    data->dealSeed = 12345;
    logic->Reset();
    board = logic->board;
    int stock = -1, waste = -1;
    for (int i = 0; i < board->cellCount(); ++i) {
      if (board->cell(i).kind == KIND_STOCK) stock = i;
      if (board->cell(i).kind == KIND_WASTE) waste = i;
    }
    if (stock < 0 || waste < 0) return;
    while (data->logPos < MOVE_LOG_SIZE) {
      const int before = data->logPos;
      if (board->cell(stock).len > 0)
        board->move1(waste, stock, board->cell(stock).len - 1);
      else
        board->move1(stock, waste, board->cell(waste).len - 1);
      if (data->logPos == before) break;
      ++board->moves;
    }
    logic->saveAtExit();
    table = board->totalCards();
  }
  ~FullLog() {
    BGameApp::Release();
    AppGameData::Release();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  bool full() const { return data->logLen == MOVE_LOG_SIZE; }

  std::filesystem::path dir;
  AppGameData* data = nullptr;
  BGameLogic* logic = nullptr;
  Board* board = nullptr;
  int table = 0;
};

FullLog& fullLog() {
  static FullLog log;
  return log;
}

void BM_UndoAllRedoAll(benchmark::State& state) {
  FullLog& f = fullLog();
  if (!f.full()) {
    state.SkipWithError("could not fill the move log");
    return;
  }
  for (auto _ : state) {
    f.board->undoAll();
    f.board->redoAll();
    benchmark::DoNotOptimize(f.data->logPos);
  }
  if (f.data->logPos != MOVE_LOG_SIZE) state.SkipWithError("redo-all did not restore the log");
  state.SetItemsProcessed(state.iterations() * 2 * MOVE_LOG_SIZE);
}
BENCHMARK(BM_UndoAllRedoAll)->Unit(benchmark::kMicrosecond);

// Continue: the saved seed dealt again and the whole log replayed.
void BM_ResumeSavedGame(benchmark::State& state) {
  FullLog& f = fullLog();
  if (!f.full()) {
    state.SkipWithError("could not fill the move log");
    return;
  }
  const int savedMove = f.data->savedMove;
  for (auto _ : state) {
    f.data->dealt = 1;
    f.data->finished = 0;
    f.logic->Reset();
    benchmark::DoNotOptimize(f.board->moves);
  }
  if (f.board->moves != savedMove || f.data->logPos != MOVE_LOG_SIZE)
    state.SkipWithError("the resumed game is not the saved one");
  state.SetItemsProcessed(state.iterations() * MOVE_LOG_SIZE);
}
BENCHMARK(BM_ResumeSavedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
