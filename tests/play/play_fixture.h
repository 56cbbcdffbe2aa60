// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game runtime over a scratch store, driven the way a finger drives the
// game screen: presses, moves and releases at table coordinates.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/game_type.h"
#include "engine/board.h"
#include "engine/engine_fixture.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "engine/table_text.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "runtime/runtime_fixture.h"
#include "runtime/sound_manager.h"
#include "runtime/toolbar.h"

// The seconds that make the next counted deal use `seed`: a new deal's seed
// is the low word of seedGlobal * 1386674153 + 265620371.
inline uint64_t clockForSeed(uint32_t seed) {
  uint32_t inverse = 1386674153u;  // Newton's iteration for the inverse mod 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - 1386674153u * inverse;
  return static_cast<uint32_t>((seed - 265620371u) * inverse);
}

class PlayTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    quiet();
  }
  // Long games: no recording of sounds, effects or trace lines.
  void quiet() {
    AppSoundManager::Get()->setOutput(nullptr);
    logic->clock = clock_;
    logic->effects = nullptr;
    logic->trace = nullptr;
  }

  // A counted new deal of `game` from board seed `seed`, as New starts it.
  void startCounted(int game, uint32_t seed) {
    nextClock() = clockForSeed(seed);
    startNew(game);
  }
  // Leaves the game as the game screen does and starts it again from the files.
  void saveAndResume() {
    logic->saveAtExit();
    data->SaveData();
    data->RecordSave();
    BGameApp::Release();
    AppGameData::Release();
    data = AppGameData::Get();
    logic = BGameApp::Get()->GetLogic();
    board = logic->board;
    quiet();
    startContinue();
  }

  // A finger on card `index` of `pile`; false if no part of it shows.
  bool touchPoint(int pile, int index, float& x, float& y) {
    return cardTouchPoint(*board, pile, index, x, y);
  }
  // Press on the card, carry it so that its centre lies over the top card
  // (or the place) of `dst`, release.
  bool dragTo(int src, int from, int dst) {
    float px, py, qx, qy;
    const Tcell& d = board->cell(dst);
    if (!touchPoint(src, from, px, py) || !touchPoint(dst, d.len > 0 ? d.len - 1 : 0, qx, qy))
      return false;
    float cx, cy;
    board->getColumnCoord(cx, cy, src, from);
    const float fx = qx - (cx - px) - tableLayout.cardW / 2;
    const float fy = qy - (cy - py) - tableLayout.cardH / 2;
    board->lbuttondown(px, py);
    board->mousemove((px + fx) / 2, (py + fy) / 2);
    board->mousemove(fx, fy);
    board->lbuttonup(fx, fy);
    return true;
  }
  bool tapCard(int pile, int index) {
    float x, y;
    if (!touchPoint(pile, index, x, y)) return false;
    board->lbuttondown(x, y);
    board->lbuttonup(x, y);
    return true;
  }
  int idle(int maxFrames = 20000) { return stepUntilIdle(*logic, maxFrames); }

 private:
  static uint64_t& nextClock() {
    static uint64_t value = 0;
    return value;
  }
  static uint64_t clock_() { return nextClock(); }
};

// The cards on the table, as counts by card byte.
inline std::array<int, 256> cardCounts(const Board& b) {
  std::array<int, 256> counts{};
  for (int i = 0; i < b.cellCount(); ++i)
    for (int j = 0; j < b.cell(i).len; ++j) ++counts[static_cast<uint8_t>(b.cell(i).card[j])];
  return counts;
}
