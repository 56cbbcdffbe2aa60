// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real saves and their resumes, all in memory: games played through the game
// runtime by a seeded random finger (drops, taps, stock taps, the history
// buttons), left as the game screen leaves them, and started again from the
// bytes of their files. Shared by the reliability tests and the fuzz targets.

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/pointer_input.h"
#include "engine/table_text.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "runtime/toolbar.h"
#include "store/game_data.h"

namespace saved {

// The games whose records can be played today, and the featured one.
inline const std::vector<int>& playableGames() {
  static const std::vector<int> games = {7, 47, 243, 255, 291, 392, 471, 527};
  return games;
}

constexpr int IDLE_FRAMES = 5000;

inline bool& storeUp() {
  static bool up = false;
  return up;
}

// The store over `files` and a game logic on it, as at a start. Any earlier
// store and logic are released first, unless `reuse` asks to keep them: then
// the store is set to its initial contents and loads the files again, in the
// same place, as its creation would (the fuzz targets run faster so).
inline BGameLogic& start(MemoryFiles& files, bool reuse = false) {
  AppGameData::useMemoryFiles(&files);
  AppGameData::trace = nullptr;
  if (reuse && storeUp()) {
    AppGameData* data = AppGameData::Get();
    data->initialise();
    data->RecordLoad();
    data->LoadData();
  } else {
    BGameApp::Release();
    AppGameData::Release();
    AppGameData::Get();
    storeUp() = true;
  }
  BGameLogic& logic = *BGameApp::Get()->GetLogic();
  logic.trace = nullptr;
  logic.effects = nullptr;
  logic.clock = [] { return uint64_t{1000}; };
  return logic;
}

inline void stop() {
  storeUp() = false;
  BGameApp::Release();
  AppGameData::Release();
  AppGameData::useMemoryFiles(nullptr);
}

// One action of a random finger. Returns false when it found nothing to do.
inline void randomAction(BGameLogic& logic, std::mt19937& rng) {
  Board& b = *logic.board;
  const int n = b.cellCount();
  if (n == 0) return;
  const unsigned roll = rng() % 100;
  if (roll < 45) {
    std::vector<std::array<int, 3>> legal;
    for (int s = 0; s < n; ++s)
      for (int f = 0; f < b.cell(s).len; ++f)
        for (int d = 0; d < n; ++d)
          if (d != s && !b.cell(s).hidden[f] && b.testMove(d, s, f, 0)) legal.push_back({d, s, f});
    if (!legal.empty()) {
      const auto m = legal[rng() % legal.size()];
      if (!runtimeBusy(logic) && !b.gameData->finished) b.moveup(m[0], m[1], m[2]);
      return;
    }
  }
  if (roll < 75) {
    // A tap on a card, or on the stock when the roll says so.
    int pile = static_cast<int>(rng() % static_cast<unsigned>(n));
    if (roll >= 60)
      for (int i = 0; i < n; ++i)
        if (b.cell(i).kind == KIND_STOCK) pile = i;
    const int len = b.cell(pile).len;
    const int index = len ? (roll >= 60 ? len - 1 : static_cast<int>(rng() % len)) : 0;
    float x, y;
    if (runtimeBusy(logic) || b.gameData->finished || !cardTouchPoint(b, pile, index, x, y)) return;
    b.lbuttondown(x, y);
    b.lbuttonup(x, y);
    return;
  }
  if (roll < 87)
    toolbarUndo(logic);
  else if (roll < 95)
    toolbarRedo(logic);
  else if (roll < 97)
    toolbarUndoAll(logic);
  else
    toolbarRedoAll(logic);
}

struct SavedGame {
  int game = 0;
  uint32_t seed = 0;
  MemoryFiles files;
  std::string table;  // the table when it was left
};

// Deals `game` from `seed` (the Replay path, so the seed is exactly this one),
// plays `actions` random actions and leaves as the game screen does.
inline SavedGame makeSavedGame(int game, uint32_t seed, int actions) {
  SavedGame s;
  s.game = game;
  s.seed = seed;
  BGameLogic& logic = start(s.files);
  AppGameData& data = *AppGameData::Get();
  data.curGame = data.selGame = game;
  data.dealt = 0;
  data.replayDeal = 1;
  data.dealSeed = static_cast<int32_t>(seed);
  logic.Reset();
  std::mt19937 rng(seed * 31u + static_cast<unsigned>(game));
  for (int a = 0; a < actions && !data.finished; ++a) {
    randomAction(logic, rng);
    stepUntilIdle(logic, IDLE_FRAMES);
  }
  stepUntilIdle(logic, IDLE_FRAMES);
  s.table = tableText(*logic.board);
  logic.saveAtExit();
  data.SaveData();
  data.RecordSave();
  stop();
  return s;
}

// What a start from the files shows after the main menu's Continue.
struct Resume {
  bool inProgress = false;
  std::string table;
  std::vector<std::string> traces;
  int logLen = 0, logPos = 0, moves = 0;
};

// Hints only read the table and cost a search every idle frame: the fuzz
// target of the store turns them off to spend its time on the rest.
inline bool& noHints() {
  static bool off = false;
  return off;
}

inline std::vector<std::string>*& traceSink() {
  static std::vector<std::string>* sink = nullptr;
  return sink;
}

// Starts from `files` and continues the game there; the logic stays up for
// more play until stop().
inline BGameLogic& resume(MemoryFiles& files, Resume& out, bool reuse = false) {
  BGameLogic& logic = start(files, reuse);
  traceSink() = &out.traces;
  logic.trace = [](const char* line) {
    if (traceSink()) traceSink()->emplace_back(line);
  };
  AppGameData::trace = logic.trace;
  AppGameData& data = *AppGameData::Get();
  if (noHints()) data.hintOff = 1;
  data.selGame = data.curGame;  // Continue
  out.inProgress = data.dealt && !data.finished;
  logic.Reset();
  out.table = tableText(*logic.board);
  out.logLen = data.logLen;
  out.logPos = data.logPos;
  out.moves = logic.board->moves;
  return logic;
}

}  // namespace saved
