// SPDX-License-Identifier: GPL-3.0-or-later
// Press, move and release of the pointer on the table, at table coordinates.
// Two gestures: a drag carries a lifted stack to another pile; a tap turns a
// face-down top card, works a stock, or sends the card to its best place.

#include <cmath>

#include "engine/board.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"

namespace {

// A move shorter than this in both directions is a trembling finger, not a drag.
constexpr float DEAD_ZONE = 15;

// Left and top edges belong to the card, right and bottom edges do not.
bool inCard(float cx, float cy, float x, float y) {
  return x >= cx && x < cx + tableLayout.cardW && y >= cy && y < cy + tableLayout.cardH;
}

// Cards are on their way: a queued animation, or an action that spans
// frames and leaves the queue empty between its steps (a stock action, an
// animated undo or redo). A move made in between would interleave with the
// action's records: made with pair removal off, or numbered as part of the
// move being undone, it would not replay as it was played.
bool busy(const Board& b) {
  return b.inMotion();
}

bool canTurnTop(const Board& b, int pile, int index) {
  const Tcell& p = b.cell(pile);
  return p.len > 0 && index == p.len - 1 && p.hidden[index] && p.hiddenTop != 1 &&
         b.testMove(pile, pile, FROM_TURN_UP, 0) != 0;
}

}  // namespace

int Board::hitTest(float x, float y) {
  const float px = x;
  const float py = y;
  if (dragging) {
    // A lifted stack lands where its lowest card's centre is, not the finger.
    x += grabDx + tableLayout.cardW / 2;
    y += grabDy + tableLayout.cardH / 2;
  }
  int result = -1;
  auto hit = [&](int pile, int index, float cx, float cy) {
    result = pile * 65536 + index;
    if (!dragging) {
      grabDx = cx - px;
      grabDy = cy - py;
    }
  };
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& p = cells[i];
    if (p.len != 0) continue;
    const float cx = scaleX(p);
    const float cy = scaleY(p);
    if (inCard(cx, cy, x, y)) hit(i, 0, cx, cy);
  }
  // Every card is tested in drawing order, so the last hit is the card drawn
  // on top at that point.
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& p = cells[i];
    if (p.len <= 0) continue;
    float dx, dy, hdx, hdy;
    getDxDy(dx, dy, hdx, hdy, p);
    float cx = scaleX(p);
    float cy = scaleY(p);
    for (int j = 0; j < p.len; ++j) {
      if (inCard(cx, cy, x, y)) hit(i, j, cx, cy);
      if (p.hidden[j]) {
        cx += hdx;
        cy += hdy;
      } else {
        cx += dx;
        cy += dy;
      }
    }
  }
  return result;
}

void Board::lbuttondown(float x, float y) {
  dragMoved = false;
  pressTurnedCard = false;
  if (busy(*this) || gameData->finished) return;
  touchdownx = x;
  touchdowny = y;
  const int hit = hitTest(x, y);
  if (hit < 0) return;
  dragPile = hitPile(hit);
  Tcell& p = cells[dragPile];
  if (p.kind == KIND_STOCK) return;  // a stock answers the release only
  dragIndex = hitCard(hit);
  if (canTurnTop(*this, dragPile, dragIndex)) {
    unhide(dragPile, dragIndex);
    pressTurnedCard = true;
    return;
  }
  dragCount = p.len - dragIndex;
  dragX = x + grabDx;
  dragY = y + grabDy;
  if (dragCount <= 0) return;
  // Lift the stack only if it could go somewhere; otherwise the press may
  // still end as a tap.
  for (int i = 0; i < cells.len; ++i) {
    if (testMove(i, dragPile, dragIndex, 1)) {
      dragging = true;
      return;
    }
  }
}

void Board::mousemove(float x, float y) {
  if (busy(*this)) return;
  if (!dragMoved && std::fabs(touchdownx - x) < DEAD_ZONE && std::fabs(touchdowny - y) < DEAD_ZONE)
    return;
  hitTest(x, y);
  if (dragging) {
    dragX = std::trunc(x + grabDx);
    dragY = std::trunc(y + grabDy);
    dragMoved = true;
  }
}

void Board::lbuttonup(float x, float y) {
  if (gameData->finished || busy(*this)) return;
  if (dragging) {
    const int hit = hitTest(x, y);
    dragging = false;
    moveup(hit < 0 ? -1 : hitPile(hit), dragPile, dragIndex);
  }
  if (!dragMoved && !pressTurnedCard) {
    // A tap: the pointer never carried a lifted stack out of the dead zone.
    const int hit = hitTest(x, y);
    if (hit >= 0) {
      dragPile = hitPile(hit);
      const Tcell& p = cells[dragPile];
      // The tap acts on the card it lands on, whatever the press hit.
      dragIndex = hitCard(hit);
      dragCount = p.len - dragIndex;
      bool acted = false;
      if (p.kind == KIND_STOCK) {
        if (!locksOut(p)) {
          stockClickSet(dragPile);
          acted = true;
        }
      } else if (canTurnTop(*this, dragPile, dragIndex)) {
        unhide(dragPile, dragIndex);
      } else if (rightclkMove(dragPile, dragIndex)) {
        acted = true;
      } else if (dragCount > 0) {
        // Nowhere to go for a stack that could be lifted: say so.
        for (int i = 0; i < cells.len; ++i) {
          if (!testMove(i, dragPile, dragIndex, 1)) continue;
          if (!eventsPending()) {
            playEffect("sound_error");
            if (host) host->queueShakeEvent(dragPile, dragIndex);
          }
          break;
        }
      }
      if (acted) {
        // The bookkeeping of a player's action, as a dropped move does it.
        autoPending = true;
        effectsOn = true;
        chainSpeed = 1;
        chainCount = 0;
        scoreCombo = 0;
      }
    }
  }
  dragMoved = false;
  pressTurnedCard = false;
}

bool cardTouchPoint(Board& b, int pile, int index, float& x, float& y) {
  if (pile < 0 || pile >= b.cellCount()) return false;
  const Tcell& p = b.cell(pile);
  if (p.len == 0 ? index != 0 : (index < 0 || index >= p.len)) return false;
  float cx, cy;
  b.getColumnCoord(cx, cy, pile, index);
  // The hit test moves the grab offsets; a finger that only looks must not.
  const float keepDx = b.grabDx, keepDy = b.grabDy;
  const bool keepDragging = b.dragging;
  b.dragging = false;
  const int wanted = pile * 65536 + index;
  auto hits = [&](float px, float py) {
    if (b.hitTest(px, py) != wanted) return false;
    x = px;
    y = py;
    return true;
  };
  bool found = hits(cx + tableLayout.cardW / 2, cy + tableLayout.cardH / 2);
  // Otherwise scan the card's face for a part that shows.
  constexpr int GRID = 12;
  for (int row = 0; row < GRID && !found; ++row)
    for (int col = 0; col < GRID && !found; ++col)
      found = hits(cx + tableLayout.cardW * (col + 0.5f) / GRID,
                   cy + tableLayout.cardH * (row + 0.5f) / GRID);
  b.grabDx = keepDx;
  b.grabDy = keepDy;
  b.dragging = keepDragging;
  return found;
}
