// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An effect sink that draws nothing and remembers every request, for tests
// and tools that run the game without pictures.

#include <bitset>
#include <vector>

#include "engine/board_host.h"
#include "engine/cell.h"

class RecordingEffects : public BoardEffects {
 public:
  struct Explosion {
    float x, y;
    int suit, kind;
  };
  struct BoardBack {
    float x, y;
    bool courtCard;
    int frame;
  };
  std::vector<Explosion> explosions;
  std::vector<BoardBack> boardBacks;
  int winBanners = 0;
  int poolResets = 0;
  int dealIns = 0;
  std::vector<std::bitset<MAX_PILE_CARDS>> shaking;  // by pile, the cards trembling now

  void resetEffectPools() override {
    ++poolResets;
    shaking.clear();
  }
  void addExplosion(float x, float y, int suit, int kind) override {
    explosions.push_back({x, y, suit, kind});
  }
  void addBoardBack(float x, float y, bool courtCard, int frame) override {
    boardBacks.push_back({x, y, courtCard, frame});
  }
  void addWinBanner() override { ++winBanners; }
  void startDealIn() override { ++dealIns; }
  void shakeCards(int pile, int from, int to, bool on) override {
    if (pile < 0 || from < 0 || to > MAX_PILE_CARDS) return;
    if (shaking.size() <= size_t(pile)) shaking.resize(size_t(pile) + 1);
    for (int i = from; i < to; ++i) shaking[size_t(pile)][size_t(i)] = on;
  }
};
