// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/game_event.h"

#include <algorithm>

#include "engine/board.h"

void GameEvent::Recycle() {
  if (pool) pool->Recycle(this);
}

void GameMoveEvent::clear() {
  app = nullptr;
  board = nullptr;
  done = false;
  undoStep = retest = counted = false;
  frames = step = cardCount = 0;
  startX = startY = endX = endY = 0;
  dst = src = from = 0;
  lifted_ = false;
}

MoveEventRequest GameMoveEvent::request() const {
  MoveEventRequest r;
  r.kind = kind_;
  r.dst = dst;
  r.src = src;
  r.from = from;
  r.undoStep = undoStep;
  r.retest = retest;
  r.counted = counted;
  return r;
}

void GameMoveEvent::Set(BGameApp* owner, Board* b, const MoveEventRequest& r, bool liftNow) {
  app = owner;
  board = b;
  dst = r.dst;
  src = r.src;
  from = r.from;
  undoStep = r.undoStep;
  retest = r.retest;
  counted = r.counted;

  if (dst == src || notdraw != 0) {
    // Nothing is shown: the plain move now, with the bookkeeping of its mode.
    MoveEventRequest now = request();
    now.retest = false;
    now.counted = retest || counted;
    board->finishMoveEvent(now);
    done = true;
    return;
  }

  cardCount = board->cell(src).len - from;
  if (cardCount <= 0) return;  // nothing to lift: the end operation runs at the first update

  const int speed = std::clamp(r.speed, 0, 4);
  // A chain of automatic moves speeds up by one step every three moves.
  frames = std::clamp(animation[speed].duration / 10 - board->chainCount / 3, 1, 500);
  if (frames < 3) frames = 3;
  if (liftNow) lift();
}

// Picks the stack up as a finger drag would; the painting draws it at the
// drag point. The landing place is where the next card of `dst` will lie.
void GameMoveEvent::lift() {
  lifted_ = true;
  cardCount = board->cell(src).len - from;
  if (cardCount <= 0) {
    frames = 0;
    return;
  }
  board->dragPile = src;
  board->dragIndex = from;
  board->dragCount = cardCount;
  board->dragging = true;
  board->getColumnCoord(startX, startY, src, from);
  board->dragX = startX;
  board->dragY = startY;
  board->getColumnCoord(endX, endY, dst, board->cell(dst).len);
}

void GameMoveEvent::Update(float) {
  if (done) return;
  if (frames > 0 && !lifted_) lift();
  if (step < frames) {
    ++step;
    board->dragX = startX + (endX - startX) * static_cast<float>(step) / static_cast<float>(frames);
    board->dragY = startY + (endY - startY) * static_cast<float>(step) / static_cast<float>(frames);
    return;
  }
  board->dragging = false;
  board->finishMoveEvent(request());
  done = true;
}

void GameShakeEvent::clear() {
  app = nullptr;
  board = nullptr;
  done = false;
  pile = from = frames = step = setTop_ = 0;
}

void GameShakeEvent::Set(BGameApp* owner, Board* b, int p, int f) {
  app = owner;
  board = b;
  pile = p;
  from = std::max(f, 0);
  frames = SHAKE_FRAMES;
  step = 0;
  if (pile < 0 || pile >= board->cellCount()) {
    done = true;  // no such pile: nothing trembles
    return;
  }
  setTop_ = std::min(board->cell(pile).len, MAX_PILE_CARDS);
  if (BoardEffects* e = board->host ? board->host->drawing() : nullptr)
    e->shakeCards(pile, from, setTop_, true);
}

void GameShakeEvent::Update(float) {
  if (done) return;
  if (step < frames) {
    ++step;
    return;
  }
  done = true;
  if (pile >= board->cellCount()) return;
  // Cards that left the pile meanwhile must not leave a trembling slot behind.
  const int top = std::min(std::max(board->cell(pile).len, setTop_), MAX_PILE_CARDS);
  if (BoardEffects* e = board->host ? board->host->drawing() : nullptr)
    e->shakeCards(pile, from, top, false);
}

GameMoveEventPool* GameMoveEventPool::Get() {
  static GameMoveEventPool pool;
  return &pool;
}
GameMovePairEventPool* GameMovePairEventPool::Get() {
  static GameMovePairEventPool pool;
  return &pool;
}
GameMoveRedealPairEventPool* GameMoveRedealPairEventPool::Get() {
  static GameMoveRedealPairEventPool pool;
  return &pool;
}
GameShakeEventPool* GameShakeEventPool::Get() {
  static GameShakeEventPool pool;
  return &pool;
}
