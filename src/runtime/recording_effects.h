// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An effect sink that draws nothing and remembers every request, for tests
// and tools that run the game without pictures.

#include <string>
#include <vector>

#include "engine/board_host.h"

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
  int hides = 0;
  std::string moves, done, score;  // the latest status texts

  void resetEffectPools() override { ++poolResets; }
  void addExplosion(float x, float y, int suit, int kind) override {
    explosions.push_back({x, y, suit, kind});
  }
  void addBoardBack(float x, float y, bool courtCard, int frame) override {
    boardBacks.push_back({x, y, courtCard, frame});
  }
  void addWinBanner() override { ++winBanners; }
  void setStatusText(StatusLabel label, const char* text) override {
    (label == StatusLabel::Moves ? moves : label == StatusLabel::Done ? done : score) = text;
  }
  void hideSprites() override { ++hides; }
  void startDealIn() override { ++dealIns; }
};
