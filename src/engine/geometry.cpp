// SPDX-License-Identifier: GPL-3.0-or-later
// Where piles and cards lie on the table, in design units from the top-left
// of the table area. Painting, hit tests, card flights and effects all use
// these same formulas, so a card is hit exactly where it is drawn.

#include <algorithm>

#include "engine/board.h"
#include "engine/layout.h"

float scaleX(const Tcell& pile) {
  const TableLayout& l = tableLayout;
  if (l.arranged) return pile.placeX;
  return l.borderW + (l.width - l.cardW - 2 * l.borderW) * static_cast<float>(pile.x) / 1000.0f;
}

float scaleY(const Tcell& pile) {
  const TableLayout& l = tableLayout;
  if (l.arranged) return pile.placeY;
  return l.borderH + (l.height - l.cardH - 2 * l.borderH) * static_cast<float>(pile.y) / 1000.0f;
}

void getDxDy(float& dx, float& dy, float& hdx, float& hdy, const Tcell& pile) {
  const TableLayout& l = tableLayout;
  dx = dy = hdx = hdy = 0;
  switch (pile.fan) {
    case 1:
      dy = std::max(l.sequenceDy, 1.0f);
      hdy = std::max(l.seqHiddenDy, 1.0f);
      break;
    case 2:
      dx = std::max(l.sequenceDx, 1.0f);
      hdx = std::max(l.seqHiddenDx, 1.0f);
      break;
    case 3:
      dy = -std::max(l.sequenceDy, 1.0f);
      hdy = -std::max(l.seqHiddenDy, 1.0f);
      break;
    case 4:
      dx = -std::max(l.sequenceDx, 1.0f);
      hdx = -std::max(l.seqHiddenDx, 1.0f);
      break;
    default:
      return;
  }
  // Steps are given in pixels of the full-size card picture at 100 percent.
  const float fx = static_cast<float>(pile.fanPercent) * l.cardW / 8200.0f;
  const float fy = static_cast<float>(pile.fanPercent) * l.cardH / 11200.0f;
  dx *= fx;
  hdx *= fx;
  dy *= fy;
  hdy *= fy;
  // A fan longer than the room left before the table's edge closes up to
  // end there, so its top card stays on the table and can be reached.
  const bool down = pile.fan == 1, right = pile.fan == 2;
  const float limit = down ? l.fanBottom : right ? l.fanRight : 0;
  if (limit <= 0 || pile.len < 2) return;
  const int steps = std::min(pile.len, MAX_PILE_CARDS) - 1;
  float run = 0;
  for (int i = 0; i < steps; ++i) run += pile.hidden[i] ? (down ? hdy : hdx) : (down ? dy : dx);
  const float room = down ? limit - scaleY(pile) - l.cardH : limit - scaleX(pile) - l.cardW;
  if (run <= room || run <= 0) return;
  // Never closer than a fifth of the steps: the cards stay tellable apart.
  const float f = std::max(room / run, 0.2f);
  dx *= f;
  hdx *= f;
  dy *= f;
  hdy *= f;
}

void Board::getColumnCoord(float& x, float& y, int pile, int n) const {
  x = y = 0;
  if (pile < 0 || pile >= cells.len) return;
  const Tcell& c = cells[pile];
  x = scaleX(c);
  y = scaleY(c);
  float dx, dy, hdx, hdy;
  getDxDy(dx, dy, hdx, hdy, c);
  n = std::clamp(n, 0, MAX_PILE_CARDS);
  for (int i = 0; i < n; ++i) {
    if (c.hidden[i]) {
      x += hdx;
      y += hdy;
    } else {
      x += dx;
      y += dy;
    }
  }
}
