// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model of how a game type record becomes piles: where each pile lies and
// how many cards it is dealt, by the same integer arithmetic as the deal. The
// catalogue's checks use it to see that a record deals its cards and that
// its table fits the 320-unit-wide screen, without needing the engine.

#include <algorithm>
#include <vector>

#include "catalogue/board_type.h"
#include "catalogue/game_type.h"
#include "catalogue/record_form.h"
#include "catalogue/rules_text.h"

struct ModelPile {
  int group = 0;
  int row = 1;  // 1-based row within the group
  int x = 0;    // per mille
  int y = 0;
  int count = 0;  // cards dealt (may be negative in staircase modes)
};

// The piles of a record in deal order.
inline std::vector<ModelPile> modelPiles(const BGAMETYPE& t) {
  std::vector<ModelPile> piles;
  int remaining = t.cardCount;
  for (int gi = 0; gi < t.groupCount; ++gi) {
    const BGAMEGROUP& g = t.group[gi];
    int n = g.count, r = g.rows;
    if (n < 1) continue;
    bool peaks = g.dealMode == DEAL_PYRAMID || g.dealMode == DEAL_THREE_PEAKS;
    int perRow = r == 0 ? 0 : (n - 1) / r;
    int c = peaks ? (r + 1) / 2 + perRow : 1 + perRow;
    int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
    int h = 0, o = 1, y = g.y;
    for (int j = 0; j < n; ++j) {
      if (g.dealMode == DEAL_THREE_PEAKS && threePeaksHole(j)) {
        if (++h == o && r >= 2) ++o, h = 0;
        continue;
      }
      ModelPile p;
      p.group = gi;
      p.row = o;
      p.x = g.x;
      if (g.dealMode == DEAL_BRAID) {
        int step = (2 * g.xSpan) / (2 * c - 1);
        p.x = g.x + step * h + (o % 2 == 0 ? step / 2 : 0);
      } else if (c > 1) {
        p.x = g.x + (g.xSpan * h) / (c - 1);
        if (peaks) p.x += ((r - o) * g.xSpan) / (c - 1) / 2;
        if (g.dealMode == DEAL_ALTERNATING_ROWS && o % 2 == 1) p.x += (g.xSpan / (c - 1)) / 2;
      }
      ++h;
      if (r >= 2) y = g.y + (g.ySpan * (o - 1)) / (r - 1);
      p.y = y;
      int rowLength = peaks ? o : (g.dealMode == DEAL_ALTERNATING_ROWS && o % 2 == 1 ? c - 1 : c);
      if (h == rowLength) ++o, h = 0;
      p.count = dealtPileCount(n, g.dealMode, cards, j);
      remaining -= p.count;
      piles.push_back(p);
    }
  }
  return piles;
}

// The face-down flag of card `index` of a pile dealt `count` cards.
inline bool dealtHidden(int hiddenRule, int count, int index) {
  if (hiddenRule == HIDE_ALL) return true;
  if (hiddenRule == HIDE_ODD_PLACES) return index % 2 == 0;
  if (hiddenRule == HIDE_EVEN_PLACES) return index % 2 == 1;
  return index < hiddenRule + (hiddenRule < 0 ? count : 0);
}

// A rectangle on the table, in design units.
struct TableRect {
  float left, top, right, bottom;
  bool overlaps(const TableRect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

constexpr float TABLE_WIDTH = 320;

struct PileArea {
  TableRect first;  // the pile's first card
  TableRect fan;    // the cards it can hold laid out by its fan
};

// Where a pile's first card lies, and how far its cards reach when it holds
// `cards` of them as dealt.
inline PileArea pileArea(const BOARDTYPE& d, const BGAMEGROUP& g, const ModelPile& p, int cards) {
  float cardW = 82 * d.cardScaleW, cardH = 112 * d.cardScaleH;
  float left = 1 + (TABLE_WIDTH - cardW - 2) * static_cast<float>(p.x) / 1000;
  float top = (d.height - cardH) * static_cast<float>(p.y) / 1000;
  PileArea a{{left, top, left + cardW, top + cardH}, {left, top, left + cardW, top + cardH}};
  float dx = 0, dy = 0, hdx = 0, hdy = 0;
  float sx = g.fanPercent * cardW / 8200, sy = g.fanPercent * cardH / 11200;
  if (g.fan == FAN_DOWN || g.fan == FAN_UP) {
    dy = std::max(d.sequenceDy, 1.0f) * sy, hdy = std::max(d.seqHiddenDy, 1.0f) * sy;
  } else if (g.fan == FAN_RIGHT || g.fan == FAN_LEFT) {
    dx = std::max(d.sequenceDx, 1.0f) * sx, hdx = std::max(d.seqHiddenDx, 1.0f) * sx;
  }
  float reachX = 0, reachY = 0;
  for (int i = 0; i + 1 < cards; ++i) {
    bool hidden = dealtHidden(g.hiddenRule, cards, i);
    reachX += hidden ? hdx : dx;
    reachY += hidden ? hdy : dy;
  }
  if (g.fan == FAN_UP)
    a.fan.top -= reachY;
  else
    a.fan.bottom += reachY;
  if (g.fan == FAN_LEFT)
    a.fan.left -= reachX;
  else
    a.fan.right += reachX;
  return a;
}
