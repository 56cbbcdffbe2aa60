// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner of the engine: it starts a game (a new deal, the same deal again,
// or the saved game rebuilt) and runs one frame of play at a time, advancing
// the queue of card animations.

#include <cstdint>
#include <vector>

#include "engine/board_host.h"

class Board;
class BGameLogic;
class GameEvent;

class BGameApp {
 public:
  // The process-wide instance; the first call creates the logic and its board.
  static BGameApp* Get();
  static void Release();
  // Whether the instance exists, without making it (for owners that may
  // outlive it).
  static bool Exists() { return instance_ != nullptr; }
  BGameLogic* GetLogic() { return logic; }

  BGameLogic* logic = nullptr;

 private:
  BGameApp() = default;
  ~BGameApp();
  static BGameApp* instance_;
};

// Seconds of the wall clock: the seed source of new deals.
uint64_t systemClockSeconds();

class BGameLogic : public BoardHost {
 public:
  // The event queue never holds more than the four pools can hand out.
  static constexpr int MAX_QUEUED_EVENTS = 4 * 150;

  BGameLogic();
  ~BGameLogic() override;
  BGameLogic(const BGameLogic&) = delete;
  BGameLogic& operator=(const BGameLogic&) = delete;

  // Creates the board and makes this logic its host.
  void Set(BGameApp* app);
  void Init();
  // Start of a game screen: deals a new game, deals the last one again, or
  // rebuilds the game in progress, as the store's flags say.
  void Reset();
  // One frame of play.
  void Update();
  // The counted deal just made is dealt again from `seed` instead (a deal
  // the solver was asked to choose); nothing is counted twice.
  void redealCounted(uint32_t seed);
  void Pause() { paused = true; }
  void Resume() { paused = false; }
  bool IsRunning() const { return running; }
  void saveAtExit();

  int state = 0;
  int savedState = 0;
  Board* board = nullptr;
  bool paused = false;
  bool running = false;
  bool resultPending = false;
  bool resultRaised = false;
  std::vector<GameEvent*> events;  // oldest first; the events belong to their pools
  char gameName[128] = {};

  // Seeds of new deals come from here; tests set a fixed clock.
  uint64_t (*clock)() = systemClockSeconds;
  // The drawing layer's side of effects and labels; null draws nothing. Not owned.
  BoardEffects* effects = nullptr;
  // Trace lines of the game core ("BGameLogic::Reset(): ..."); null is silent.
  void (*trace)(const char* line) = defaultTrace;
  static void defaultTrace(const char* line);

  // The board's view of the layers above.
  bool eventsPending() const override { return !events.empty(); }
  void advanceEvents() override;
  bool queueMoveEvent(const MoveEventRequest& r) override;
  void queueShakeEvent(int pile, int from) override;
  void playEffect(const char* name) override;
  BoardEffects* drawing() override { return effects; }

 private:
  // Sets the board's game type from the name of the current description.
  // True when that game type has piles to deal.
  bool lookUpGame();
  void countedNewDeal();
  void dealAndShow();
  // The stored game names no game that can be dealt: deal the featured game.
  void dealFeaturedInstead();
  void clearQueue();

  BGameApp* app_ = nullptr;
  bool gameFound_ = false;
};
