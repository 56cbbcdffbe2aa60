// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Queued card animations. A move the program makes for the player slides the
// cards frame by frame and is carried out when they land; a rejected move
// shakes them. Every event object lives in a pool of fixed size for the whole
// process: nothing is allocated while playing.

#include "engine/board_host.h"

class BGameApp;
class Board;
class GameEventPool;

class GameEvent {
 public:
  virtual GameEvent* Init() { return this; }
  // One frame. The argument is ignored: animations count frames.
  virtual void Update(float dt) = 0;
  virtual bool IsDone() { return done; }
  // Gives the object back to its pool.
  virtual void Recycle();

  GameEvent* next = nullptr;  // free-list link of the pool
  GameEventPool* pool = nullptr;
  BGameApp* app = nullptr;
  Board* board = nullptr;
  bool done = false;
  bool inPool = true;  // on its pool's free list; guards against a double recycle

 protected:
  // Events are never deleted through the base; their pools own them.
  ~GameEvent() = default;
};

// Slides the stack of `src` from `from` onto `dst`, then carries the move out.
class GameMoveEvent : public GameEvent {
 public:
  GameMoveEvent() = default;
  // Takes the move. `liftNow`: the queue is empty, so the stack is lifted at
  // once; otherwise it is lifted when the event becomes the oldest.
  void Set(BGameApp* app, Board* board, const MoveEventRequest& request, bool liftNow);
  void Update(float dt) override;
  // All fields back to their start values.
  void clear();

  bool undoStep = false;
  bool retest = false;
  bool counted = false;
  int frames = 0;
  int step = 0;
  int cardCount = 0;
  float startX = 0, startY = 0;
  float endX = 0, endY = 0;
  int dst = 0, src = 0, from = 0;

 protected:
  explicit GameMoveEvent(MoveEventKind kind) : kind_(kind) {}
  MoveEventRequest request() const;
  void lift();

  MoveEventKind kind_ = MoveEventKind::Move;
  bool lifted_ = false;
};

// The same slide, ending in the move that keeps a pair record's mark.
class GameMovePairEvent : public GameMoveEvent {
 public:
  GameMovePairEvent() : GameMoveEvent(MoveEventKind::Pair) {}
};

// The same slide, ending in a redeal move of a pair game.
class GameMoveRedealPairEvent : public GameMoveEvent {
 public:
  GameMoveRedealPairEvent() : GameMoveEvent(MoveEventKind::RedealPair) {}
};

// Trembles the cards of `pile` from `from` to the top for 15 frames.
class GameShakeEvent : public GameEvent {
 public:
  static constexpr int SHAKE_FRAMES = 15;
  void Set(BGameApp* app, Board* board, int pile, int from);
  void Update(float dt) override;
  void clear();

  int pile = 0;
  int from = 0;
  int frames = 0;
  int step = 0;

 private:
  int setTop_ = 0;  // the pile's length when the shake began
};

class GameEventPool {
 public:
  virtual void Recycle(GameEvent* event) = 0;

 protected:
  ~GameEventPool() = default;
};

// A fixed array of events threaded on a free list. When all of them are in
// use a further request gets null: the caller carries its move out at once
// (or shows no shake) rather than sharing an object that is still queued.
template <class E, int N = 150>
class EventPool : public GameEventPool {
 public:
  static constexpr int SIZE = N;

  EventPool() { Reset(); }
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;

  // Every object back on the free list, in array order, whether in use or
  // not (take() clears an object as it hands it out). Only called once the
  // event queue has been emptied.
  void Reset() {
    for (int i = 0; i < N; ++i) {
      objects_[i].pool = this;
      objects_[i].inPool = true;
      objects_[i].next = i + 1 < N ? &objects_[i + 1] : nullptr;
    }
    head_ = &objects_[0];
    inUse_ = 0;
  }

  void Recycle(GameEvent* event) override {
    if (!event || event->pool != this || event->inPool) return;
    event->inPool = true;
    event->next = head_;
    head_ = event;
    --inUse_;
  }

  int inUse() const { return inUse_; }
  bool owns(const GameEvent* e) const { return e >= &objects_[0] && e < &objects_[0] + N; }

 protected:
  E* take() {
    if (!head_) return nullptr;
    E* e = static_cast<E*>(head_);
    head_ = e->next;
    e->next = nullptr;
    e->inPool = false;
    e->clear();
    ++inUse_;
    return e;
  }

 private:
  E objects_[N];
  GameEvent* head_ = nullptr;
  int inUse_ = 0;
};

class GameMoveEventPool : public EventPool<GameMoveEvent> {
 public:
  static GameMoveEventPool* Get();
  GameMoveEvent* GetGameMoveEvent() { return take(); }
};

class GameMovePairEventPool : public EventPool<GameMovePairEvent> {
 public:
  static GameMovePairEventPool* Get();
  GameMovePairEvent* GetGameMovePairEvent() { return take(); }
};

class GameMoveRedealPairEventPool : public EventPool<GameMoveRedealPairEvent> {
 public:
  static GameMoveRedealPairEventPool* Get();
  GameMoveRedealPairEvent* GetGameMoveRedealPairEvent() { return take(); }
};

class GameShakeEventPool : public EventPool<GameShakeEvent> {
 public:
  static GameShakeEventPool* Get();
  GameShakeEvent* GetGameShakeEvent() { return take(); }
};
