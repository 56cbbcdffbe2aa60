// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board dealt from a record, with the data store pointed at a scratch
// directory so no test touches a player's files.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/game_type.h"
#include "engine/board.h"
#include "engine/table_text.h"

class ScratchStore {
 public:
  ScratchStore() {
    AppGameData::Release();
    dir_ =
        std::filesystem::temp_directory_path() /
        ("tablorum-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    AppGameData::setWritableDirectory(dir_.string());
    data = AppGameData::Get();
    data->finished = 0;  // a game in progress: the score follows the moves
  }
  ~ScratchStore() {
    AppGameData::Release();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  AppGameData* data;

 private:
  std::filesystem::path dir_;
  static inline int counter_ = 0;
};

// Deals `record` from `seed` on a fresh board; the game index names the
// description used for layout (default: the featured game). The move log
// starts empty, as after a fresh deal.
inline std::unique_ptr<Board> dealBoard(const BGAMETYPE* record, uint32_t seed,
                                        int description = 47) {
  AppGameData* data = AppGameData::Get();
  data->curGame = description;
  std::memset(data->moveLog, 0, sizeof data->moveLog);
  data->logLen = data->logPos = data->redoEnd = data->undoCount = data->wrongMoves = 0;
  auto board = std::make_unique<Board>(nullptr);
  board->seed = seed;
  board->newGame(record);
  return board;
}

// Deals again from the same seed, keeping the move log: how a saved game is
// rebuilt before its log is replayed.
inline std::unique_ptr<Board> redealBoard(const BGAMETYPE* record, uint32_t seed,
                                          int description = 47) {
  AppGameData::Get()->curGame = description;
  auto board = std::make_unique<Board>(nullptr);
  board->seed = seed;
  board->newGame(record);
  return board;
}

inline const BGAMETYPE* game(int index) {
  return &BGameType[index];
}

// Cards of a pile as text, e.g. "AH #2S".
inline std::string pileText(const Board& b, int pile) {
  std::string s;
  const Tcell& c = b.cell(pile);
  for (int i = 0; i < c.len; ++i) {
    if (i) s += ' ';
    if (c.hidden[i]) s += '#';
    s += cardText(c.card[i]);
  }
  return s;
}

// Puts cards on a pile from text like "KH QS #5D".
inline void setPile(Board& b, int pile, const std::string& cards) {
  const int kind = pile >= 0 && pile < b.cellCount() ? b.cell(pile).kind : -1;
  std::string text = "pile " + std::to_string(pile) + " " +
                     (kind >= 0 && kind < 6 ? cellWord[kind] : "?") + " : " + cards + "\n";
  std::string error;
  ASSERT_TRUE(loadTableText(b, text, &error)) << error;
}

inline void clearTable(Board& b) {
  for (int i = 0; i < b.cellCount(); ++i) b.cell(i).len = 0;
}

// A catalogue game dealt and then cleared, its piles ready for setPile.
inline std::unique_ptr<Board> emptyBoard(int gameIndex) {
  auto b = dealBoard(game(gameIndex), 1, gameIndex);
  clearTable(*b);
  return b;
}

// A host that records what the board asks of the layers above; moves are
// carried out at once (nothing is queued).
struct RecordingHost : BoardHost, BoardEffects {
  BoardEffects* drawing() override { return this; }
  std::vector<std::string> sounds;
  struct Effect {
    std::string what;
    float x, y;
    int a, b;
  };
  std::vector<Effect> effects;
  int banners = 0;

  void playEffect(const char* name) override { sounds.push_back(name); }
  void addExplosion(float x, float y, int suit, int kind) override {
    effects.push_back({"explosion", x, y, suit, kind});
  }
  void addBoardBack(float x, float y, bool court, int frame) override {
    effects.push_back({"boardback", x, y, court ? 1 : 0, frame});
  }
  void addWinBanner() override { ++banners; }
};
