// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short-lived decorations on the table: the deal-in flight of each card, the
// tumbling picture thrown up where a card lands in the victory replay, the
// flame burst of a foundation arrival and the win banner. Each is a pooled
// object in the drawing layer's effect list, advanced once a frame and
// removed when done. Every object is made once per process, and so is each
// of its sprites: they join the table when the effect is set and leave it
// when it ends.

#include "platform/sprite.h"
#include "view/curves.h"

class SpriteEffectPool;

// Effect sprites lie above every card, the dragged stack included.
constexpr int EFFECT_Z_ORDER = 200000;

class SpriteEffect {
 public:
  // One frame (the argument is ignored: effects count frames).
  virtual void Update(float dt) = 0;
  // Drawing after all updates of the frame; only the flame burst uses it.
  virtual void Draw(bool) {}
  virtual bool IsDone() { return done; }
  // Back to the pool.
  virtual void Recycle();
  // Takes the effect's sprites off the table and sets every field to its
  // start value. The sprites themselves stay with the object for its next
  // use, so a running game makes and frees no sprite for its effects.
  virtual void clear() = 0;

  SpriteEffect* next = nullptr;  // free-list link
  SpriteEffectPool* pool = nullptr;
  bool done = false;
  bool inPool = true;

 protected:
  ~SpriteEffect() = default;
  // Takes a sprite off the table (it stays with the effect, hidden).
  static void retire(platform::Sprite* sprite);
  // The effect's sprite, made on its first use and reset to a plain sprite
  // (no picture, centred anchor, unscaled, upright, opaque, visible) on the
  // later ones.
  static platform::Sprite* fresh(platform::Ref<platform::Sprite>& sprite);
};

// One card flying in from the left at the start of a deal.
class CardInitMove : public SpriteEffect {
 public:
  static constexpr int FLIGHT_FRAMES = 40;
  void Set(float startX, float startY, float endX, float endY, int frame, int delay, int zOrder,
           int pile, int index);
  void Update(float dt) override;
  void clear() override;

  int frame = -1;  // face frame, or -1 for the back
  float startX = 0, startY = 0, endX = 0, endY = 0, curX = 0, curY = 0;
  int pile = 0, index = 0;
  int delay = 0;
  int remaining = FLIGHT_FRAMES, total = FLIGHT_FRAMES;
  CurvedValHermite* curve = nullptr;
  platform::Ref<platform::Sprite> sprite;

 private:
  void showPicture();
};

// A suit or court picture thrown up and falling, turning as it goes.
class BoardBackEffect : public SpriteEffect {
 public:
  static constexpr int LIFETIME = 100;
  void Set(float x, float y, bool courtCard, int frame);
  void Update(float dt) override;
  void clear() override;

  float posX = 0, posY = 0, velX = 0, velY = 0;
  float rotation = 0, spin = 2;
  int age = 0;
  float gravity = 0.38f;
  int lifetime = LIFETIME;
  platform::Ref<platform::Sprite> sprite;
};

// Four rings of flame growing and fading one after another.
class FlameNGemExplodeEffect : public SpriteEffect {
 public:
  static constexpr int RINGS = 4;
  void Set(float x, float y, int suit, int kind);
  void Update(float dt) override;
  void Draw(bool) override;
  void clear() override;

  float x = 0, y = 0;
  int kind = 0;
  int frame = 0;
  float sizeFactor = 1;
  int ticks = 0;
  float phase[RINGS] = {};
  CurvedValHermite* scaleCurve = nullptr;
  CurvedValHermite* fadeCurve = nullptr;
  platform::Ref<platform::Sprite> rings[RINGS];
};

// The banners; the game raises only ACHIEVED, on a win.
enum BROADCAST {
  BROADCAST_STARTMOVE,
  BROADCAST_STARTTIME,
  BROADCAST_ACHIEVED,
  BROADCAST_FIRETIME,
  BROADCAST_LASTCHANCE,
  BROADCAST_BONUSSCORE,
  BROADCAST_LEVELCOMPLETE,
  BROADCAST_LEVELFAILED,
  BROADCAST_KINDS
};
struct BroadcastKind {
  const char* picture;
  const char* words;  // written on the banner in the player's language
  int duration;       // frames
  const char* sound;  // or null
};
extern const BroadcastKind broadcastKinds[BROADCAST_KINDS];

// A banner in the middle of the table that fades in, holds and fades out.
class BroadcastEffect : public SpriteEffect {
 public:
  // Where the banner, and the burst it starts, stand in table coordinates.
  static constexpr float CENTRE_X = 160, CENTRE_Y = 120;
  // The tag of the banner's words among its sprite's children.
  static constexpr int WORDS_TAG = 1;
  void Set(int kind);
  void Update(float dt) override;
  void clear() override;

  int kind = 0;
  float duration = 0;
  int remaining = 0;
  CurvedValHermite* curve = nullptr;
  platform::Ref<platform::Sprite> sprite;
};

class SpriteEffectPool {
 public:
  virtual void Recycle(SpriteEffect* effect) = 0;

 protected:
  ~SpriteEffectPool() = default;
};

// A fixed array of effects on a free list; null when all are in use (the
// effect is then not shown).
template <class E, int N>
class EffectPool : public SpriteEffectPool {
 public:
  static constexpr int SIZE = N;
  EffectPool() {
    for (int i = 0; i < N; ++i) objects_[i].pool = this;
    Reset();
  }
  EffectPool(const EffectPool&) = delete;
  EffectPool& operator=(const EffectPool&) = delete;

  // Every object back on the free list and cleared, in use or not.
  void Reset() {
    for (int i = 0; i < N; ++i) {
      objects_[i].clear();
      objects_[i].inPool = true;
      objects_[i].next = i + 1 < N ? &objects_[i + 1] : nullptr;
    }
    head_ = &objects_[0];
    inUse_ = 0;
  }
  void Recycle(SpriteEffect* e) override {
    if (!e || e->pool != this || e->inPool) return;
    e->clear();
    e->inPool = true;
    e->next = head_;
    head_ = e;
    --inUse_;
  }
  int inUse() const { return inUse_; }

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
  SpriteEffect* head_ = nullptr;
  int inUse_ = 0;
};

class CardInitMovePool : public EffectPool<CardInitMove, 300> {
 public:
  static CardInitMovePool* Get();
  CardInitMove* GetCardInitMove() { return take(); }
};
class BoardBackEffectPool : public EffectPool<BoardBackEffect, 300> {
 public:
  static BoardBackEffectPool* Get();
  BoardBackEffect* GetBoardBackEffect() { return take(); }
};
class FlameNGemExplodeEffectPool : public EffectPool<FlameNGemExplodeEffect, 150> {
 public:
  static FlameNGemExplodeEffectPool* Get();
  FlameNGemExplodeEffect* GetFlameNGemExplodeEffect() { return take(); }
};
class BroadcastEffectPool : public EffectPool<BroadcastEffect, 150> {
 public:
  static BroadcastEffectPool* Get();
  BroadcastEffect* GetBroadcastEffect() { return take(); }
};
