#pragma once
// What the game logic hands on to the drawing layer: visual effects, the
// status labels and the painting hooks. The view implements it; a run
// without pictures leaves it null or records the calls.

#include "engine/board_host.h"

class EffectSink {
 public:
  virtual ~EffectSink() = default;
  // Every effect of the effect pools goes back to its pool (a new game).
  virtual void resetEffectPools() {}
  virtual void addExplosion(float /*x*/, float /*y*/, int /*suit*/, int /*kind*/) {}
  virtual void addBoardBack(float /*x*/, float /*y*/, bool /*courtCard*/, int /*frame*/) {}
  virtual void addWinBanner() {}
  virtual void setStatusText(StatusLabel, const char* /*text*/) {}
  virtual void hideSprites() {}
  // The table was freshly dealt: build its card sprites and fly them in.
  virtual void startDealIn() {}
};
