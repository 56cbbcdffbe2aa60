#pragma once
// A board dealt from a record, with the data store pointed at a scratch
// directory so no test touches a player's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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
// description used for layout (default: the featured game).
inline std::unique_ptr<Board> dealBoard(const BGAMETYPE* record, uint32_t seed,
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
  std::string text = "pile " + std::to_string(pile) + " x : " + cards + "\n";
  std::string error;
  ASSERT_TRUE(loadTableText(b, text, &error)) << error;
}

inline void clearTable(Board& b) {
  for (int i = 0; i < b.cellCount(); ++i) b.cell(i).len = 0;
}
