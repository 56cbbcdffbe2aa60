// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game runtime over a scratch store, with recorded sound and effects and
// a fixed clock, so that no test touches a player's files or depends on time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/game_type.h"
#include "engine/board.h"
#include "engine/table_text.h"
#include "runtime/frame_step.h"
#include "runtime/game_event.h"
#include "runtime/game_logic.h"
#include "runtime/recording_audio.h"
#include "runtime/recording_effects.h"
#include "runtime/sound_manager.h"

inline uint64_t fixedClock() {
  return 1000;
}

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BGameApp::Release();
    AppGameData::Release();
    dir_ =
        std::filesystem::temp_directory_path() /
        ("tablorum-runtime-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    AppGameData::setWritableDirectory(dir_.string());
    data = AppGameData::Get();
    AppSoundManager::Get()->setOutput(&audio);
    AppSoundManager::Get()->Reset();
    logic = BGameApp::Get()->GetLogic();
    logic->clock = fixedClock;
    logic->effects = &effects;
    logic->trace = recordTrace;
    traces().clear();
    board = logic->board;
  }
  void TearDown() override {
    BGameApp::Release();
    AppSoundManager::Get()->setOutput(nullptr);
    AppGameData::Release();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The store set as the menus leave it, then the game screen's start.
  void startNew(int game) {
    data->curGame = data->selGame = game;
    data->dealt = 0;
    data->replayDeal = 0;
    logic->Reset();
  }
  void startReplay(int game, uint32_t seed) {
    data->curGame = data->selGame = game;
    data->dealt = 0;
    data->replayDeal = 1;
    data->dealSeed = static_cast<int32_t>(seed);
    logic->Reset();
  }
  void startContinue() { logic->Reset(); }

  // The first legal single-card move of the table, by (src, from, dst).
  bool firstLegalMove(std::array<int, 3>& m) const {
    for (int s = 0; s < board->cellCount(); ++s)
      for (int f = 0; f < board->cell(s).len; ++f)
        for (int d = 0; d < board->cellCount(); ++d)
          if (d != s && board->testMove(d, s, f, 0)) {
            m = {d, s, f};
            return true;
          }
    return false;
  }
  // Plays `count` player's drops, each the first legal one.
  void playDrops(int count) {
    for (int i = 0; i < count; ++i) {
      std::array<int, 3> m;
      ASSERT_TRUE(firstLegalMove(m));
      ASSERT_TRUE(board->moveup(m[0], m[1], m[2]));
    }
  }

  static std::vector<std::string>& traces() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void recordTrace(const char* line) { traces().emplace_back(line); }

  AppGameData* data = nullptr;
  BGameLogic* logic = nullptr;
  Board* board = nullptr;
  RecordingAudio audio;
  RecordingEffects effects;

 private:
  std::filesystem::path dir_;
  static inline int counter_ = 0;
};

// The table that the deal of `game` from board seed `seed` gives, as text.
inline std::string dealtTable(int game, uint32_t seed) {
  AppGameData* data = AppGameData::Get();
  const int32_t curGame = data->curGame;
  data->curGame = game;
  std::string text;
  {
    Board b(nullptr);
    b.seed = seed;
    b.newGame(&BGameType[game]);
    text = tableText(b);
  }
  data->curGame = curGame;
  return text;
}
