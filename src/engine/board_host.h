// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board asks of the layers above it: the animation queue, sounds,
// visual effects and the status labels. The runtime implements it and hands
// it to the board; a board without a host (tools, the solver) carries every
// move out at once and makes no sound.

enum class MoveEventKind {
  Move,        // ends in move1, or in move when retest is set
  Pair,        // ends in move1pair
  RedealPair,  // ends in move1redealpair
};

// A card move to be animated and then carried out.
struct MoveEventRequest {
  MoveEventKind kind = MoveEventKind::Move;
  int dst = 0;
  int src = 0;
  int from = 0;
  int speed = 0;
  bool undoStep = false;  // at the end, lower the board's undoing counter
  bool retest = false;    // at the end, test the move again (move) and count it
  bool counted = false;   // at the end, count the move
};

// Kinds of the explosion effect.
constexpr int EXPLOSION_SMALL = 0;
constexpr int EXPLOSION_LARGE = 1;
constexpr int EXPLOSION_BANNER = 2;

// The drawing side: visual effects and what the view keeps of the cards (the
// deal-in, the shaking cards). The view implements it; a run without
// pictures has none or records.
class BoardEffects {
 public:
  virtual ~BoardEffects() = default;
  // Every effect of the effect pools goes back to its pool (a new game).
  virtual void resetEffectPools() {}
  // Visual effects, at table coordinates.
  virtual void addExplosion(float /*x*/, float /*y*/, int /*suit*/, int /*kind*/) {}
  virtual void addBoardBack(float /*x*/, float /*y*/, bool /*courtCard*/, int /*frame*/) {}
  virtual void addWinBanner() {}
  // The table was freshly dealt: build its card sprites and fly them in.
  virtual void startDealIn() {}
  // The cards `from` .. `to` - 1 of `pile` start (`on`) or stop trembling.
  virtual void shakeCards(int /*pile*/, int /*from*/, int /*to*/, bool /*on*/) {}
};

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The animation queue holds an event: the board is busy.
  virtual bool eventsPending() const { return false; }
  // The first step of every frame: the oldest queued event advances (and
  // leaves the queue when it is done).
  virtual void advanceEvents() {}
  // Appends a move event. Returns false when it could not be queued; the
  // board then carries the move out at once.
  virtual bool queueMoveEvent(const MoveEventRequest&) { return false; }
  // Appends a shake of the cards of `pile` from `from` to the top.
  virtual void queueShakeEvent(int /*pile*/, int /*from*/) {}

  // A sound effect by its base name ("sound_cardthrow").
  virtual void playEffect(const char* /*name*/) {}

  // The drawing side, or none.
  virtual BoardEffects* drawing() { return nullptr; }
};
