// SPDX-License-Identifier: GPL-3.0-or-later
// The hint marks are recomputed in every idle frame: hint() on the fullest
// table of the catalogue (budget: 1% of a 16.7 ms frame, 167 us), and one
// frame of the game logic with hints on (budget: 2%, 334 us).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "catalogue/game_type.h"
#include "engine/board.h"
#include "runtime/game_logic.h"
#include "runtime/sound_manager.h"

namespace {

struct OwnBoard {
  std::unique_ptr<AppGameData> store = std::make_unique<AppGameData>();
  std::unique_ptr<Board> board;

  OwnBoard(int game, uint32_t seed) {
    store->initialise();
    store->curGame = game;
    store->finished = 0;  // a game in progress
    board = std::make_unique<Board>(nullptr, store.get());
    board->seed = seed;
    board->newGame(&BGameType[game]);
  }
  // A game some way in: random legal moves, as a player's table looks.
  void play(int moves, unsigned seed) {
    std::mt19937 rng(seed);
    Board& b = *board;
    for (int n = 0; n < moves; ++n) {
      int count = 0, pick = -1, chosen[3] = {};
      for (int s = 0; s < b.cellCount(); ++s)
        for (int f = 0; f < b.cell(s).len; ++f)
          for (int d = 0; d < b.cellCount(); ++d)
            if (d != s && b.testMove(d, s, f, 0) && (pick = static_cast<int>(rng() % ++count)) == 0)
              chosen[0] = d, chosen[1] = s, chosen[2] = f;
      if (count == 0) return;
      b.moveup(chosen[0], chosen[1], chosen[2]);
    }
  }
};

// The record whose dealt table holds the most cards (then the most piles).
int fullestGame() {
  int best = FEATURED_GAME, bestCards = -1, bestPiles = -1;
  for (int g = 0; g < CATALOGUE_SLOTS; ++g) {
    if (BGameType[g].groupCount == 0) continue;
    OwnBoard o(g, 1);
    const int cards = o.board->totalCards(), piles = o.board->cellCount();
    if (cards > bestCards || (cards == bestCards && piles > bestPiles)) {
      best = g;
      bestCards = cards;
      bestPiles = piles;
    }
  }
  return best;
}

void runHint(benchmark::State& state, OwnBoard& o) {
  Board& b = *o.board;
  for (auto _ : state) {
    b.clearHintMarks();
    b.hint();
    benchmark::ClobberMemory();
  }
  int marked = 0;
  for (int i = 0; i < b.cellCount(); ++i)
    for (int j = 0; j < b.cell(i).len; ++j) marked += b.hintMarked(i, j);
  state.counters["cards"] = b.totalCards();
  state.counters["piles"] = b.cellCount();
  state.counters["marked"] = marked;
}

void BM_HintFullestTableDealt(benchmark::State& state) {
  const int g = fullestGame();
  OwnBoard o(g, 1);
  state.SetLabel(BGameType[g].name);
  runHint(state, o);
}
BENCHMARK(BM_HintFullestTableDealt)->Unit(benchmark::kMicrosecond);

void BM_HintFullestTableInPlay(benchmark::State& state) {
  const int g = fullestGame();
  OwnBoard o(g, 1);
  o.play(static_cast<int>(state.range(0)), 7);
  state.SetLabel(BGameType[g].name);
  runHint(state, o);
}
BENCHMARK(BM_HintFullestTableInPlay)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

// Every record with groups, some way into a game.
void BM_HintRecord(benchmark::State& state) {
  const int g = static_cast<int>(state.range(0));
  OwnBoard o(g, 1);
  o.play(40, 7);
  state.SetLabel(BGameType[g].name);
  runHint(state, o);
}
void everyRecord(benchmark::internal::Benchmark* b) {
  for (int g = 0; g < CATALOGUE_SLOTS; ++g)
    if (BGameType[g].groupCount > 0) b->Arg(g);
}
BENCHMARK(BM_HintRecord)->Apply(everyRecord)->Unit(benchmark::kMicrosecond);

// One idle frame of the game logic on the fullest table: the queue is empty,
// nothing moves, so the frame is the hint search and its bookkeeping.
void BM_UpdateWithHints(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tablorum-bench-hint-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  BGameApp::Release();
  AppGameData::Release();
  AppGameData::setWritableDirectory(dir.string());
  AppGameData* data = AppGameData::Get();
  AppSoundManager::Get()->setOutput(nullptr);
  BGameLogic* logic = BGameApp::Get()->GetLogic();
  logic->trace = nullptr;
  logic->effects = nullptr;
  const int g = fullestGame();
  data->curGame = data->selGame = g;
  data->dealt = 0;
  data->replayDeal = 1;
  data->dealSeed = 1;
  data->hintOff = 0;
  logic->Reset();
  state.SetLabel(BGameType[g].name);
  for (auto _ : state) {
    logic->Update();
    benchmark::ClobberMemory();
  }
  BGameApp::Release();
  AppGameData::Release();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_UpdateWithHints)->Unit(benchmark::kMicrosecond);

}  // namespace
