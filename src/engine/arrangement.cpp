// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/board.h"
#include "engine/layout.h"

namespace {

// Room below the table for the still-winnable light and the notes.
constexpr float BOTTOM_MARGIN = 6;

// Spacing in the landscape arrangement, in card widths and heights.
constexpr float COLUMN_GAP = 0.18f;  // between two side columns
constexpr float ROW_GAP = 0.08f;     // between two piles of a side column
constexpr float SIDE_GAP = 0.4f;     // between the side columns and the tableau
constexpr float EDGE = 0.15f;        // left and right of everything
// The keyboard's focus ring stands out of a card by 9 of its 112 rows: room
// for it above the top row, so that it never covers the status line.
constexpr float RING = 9.0f / 112;
// A landscape arrangement must beat the record's by this much to be used.
constexpr float LANDSCAPE_GAIN = 1.02f;

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  void add(const Box& b) {
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
  }
};

// Face-down cards the deal gives the pile.
int dealtHidden(const Tcell& c) {
  const int n = std::clamp(c.dealCount, 0, MAX_PILE_CARDS);
  int hidden = 0;
  for (int l = 0; l < n; ++l) hidden += dealtFaceDown(c.hiddenRule, l, n) ? 1 : 0;
  return hidden;
}

// The pile at the length it usually reaches in play, from where its first
// card lies: a tableau fan five cards longer than dealt, any other fan at
// least three cards, a squared pile one card. Judged from the deal, so that
// the arrangement stays the same all through a game.
Box usualBox(const Tcell& c) {
  const TableLayout& l = tableLayout;
  const float x = scaleX(c), y = scaleY(c);
  Box b{x, y, x + l.cardW, y + l.cardH};
  float dx, dy, hdx, hdy;
  getDxDy(dx, dy, hdx, hdy, c);
  if (dx == 0 && dy == 0) return b;
  int hidden = dealtHidden(c);
  int shown = std::max(c.dealCount - hidden, 0);
  if (c.kind == KIND_TABLEAU)
    shown = std::max(shown, 1) + 5;
  else
    shown = std::max(shown, 3 - hidden);
  hidden = std::min(hidden, MAX_PILE_CARDS - 1);
  shown = std::clamp(shown, 1, MAX_PILE_CARDS - hidden);
  const float ex = float(hidden) * hdx + float(shown - 1) * dx;
  const float ey = float(hidden) * hdy + float(shown - 1) * dy;
  b.x0 += std::min(ex, 0.0f);
  b.x1 += std::max(ex, 0.0f);
  b.y0 += std::min(ey, 0.0f);
  b.y1 += std::max(ey, 0.0f);
  return b;
}

struct Pile {
  int index;
  Box box;   // usual extent on the record's table
  float ox;  // first card's offset inside its box
  float oy;
  bool side;   // stands beside the tableau in the landscape arrangement
  bool right;  // on the right of it
};

// Side piles stacked in columns of at most `perColumn`, starting at x; the
// place of each pile's box is written to (px, py). A group that would fit a
// column of its own but not what is left of the current one starts a new
// column. Returns the width and height taken.
Box stackColumns(const Board& board, const std::vector<const Pile*>& piles, int perColumn, float x,
                 float y, std::vector<float>& px, std::vector<float>& py) {
  const TableLayout& l = tableLayout;
  Box taken{x, y, x, y};
  float colX = x, colY = y, colW = 0;
  int inColumn = 0;
  for (size_t i = 0; i < piles.size(); ++i) {
    const Pile* p = piles[i];
    const int group = board.cell(p->index).group;
    const bool groupStarts = i == 0 || board.cell(piles[i - 1]->index).group != group;
    int groupSize = 0;
    for (size_t j = i; j < piles.size() && board.cell(piles[j]->index).group == group; ++j)
      ++groupSize;
    const bool breakHere =
        groupStarts && inColumn > 0 && groupSize <= perColumn && inColumn + groupSize > perColumn;
    if (inColumn == perColumn || breakHere) {
      colX += colW + COLUMN_GAP * l.cardW;
      colY = y;
      colW = 0;
      inColumn = 0;
    }
    px[p->index] = colX;
    py[p->index] = colY;
    colW = std::max(colW, p->box.w());
    taken.add({colX, colY, colX + p->box.w(), colY + p->box.h()});
    colY += p->box.h() + ROW_GAP * l.cardH;
    ++inColumn;
  }
  return taken;
}

// Games the general rule cannot place well in a wide window, and how to: a
// table of record names beside the records, as the catalogue's other
// companion data.
enum class LandscapeHint {
  none,
  // The tableau's lines joined in pairs, the second after the first: each
  // row of the game laid over two lines of the upright table becomes one
  // line (the Montana family's rows of 13). Other piles stand at the right.
  joinLinePairs,
};
struct HintedGame {
  const char* name;
  LandscapeHint hint;
};
constexpr HintedGame kLandscapeHints[] = {
    {"Montana", LandscapeHint::joinLinePairs},
    {"Montana Relaxed", LandscapeHint::joinLinePairs},
    {"Montana II", LandscapeHint::joinLinePairs},
    {"Montana II Relaxed", LandscapeHint::joinLinePairs},
    {"Montana III", LandscapeHint::joinLinePairs},
    {"Montana III Relaxed", LandscapeHint::joinLinePairs},
};

LandscapeHint landscapeHint(const Board& board) {
  if (!board.boardType) return LandscapeHint::none;
  const char* name = board.boardType->name;
  const size_t n = strnlen(name, sizeof board.boardType->name);
  for (const HintedGame& h : kLandscapeHints)
    if (std::strlen(h.name) == n && std::memcmp(h.name, name, n) == 0) return h.hint;
  return LandscapeHint::none;
}

}  // namespace

TableArea tableAreaFor(float windowW, float windowH, int topMargin) {
  return {std::max(windowW, 0.0f), std::max(windowH - float(topMargin) - BOTTOM_MARGIN, 0.0f)};
}

float designHeightFor(float w, float h) {
  if (w <= 0 || h <= 0) return 480;
  return std::max(h * 320 / w, 480.0f);
}

TableArea windowInDesignUnits(float w, float h) {
  const float dh = designHeightFor(w, h);
  if (w <= 0 || h <= 0) return {320, dh};
  const float scale = std::min(w / 320, h / dh);
  return {w / scale, h / scale};
}

void arrangeTable(Board& board) {
  if (!board.boardType) return;
  loadLayout(*board.boardType);
  TableLayout& l = tableLayout;
  const float areaW = l.areaW, areaH = l.areaH;
  const int n = board.cellCount();
  if (areaW <= 0 || areaH <= 0 || n == 0) return;

  // Every pile's usual extent on the record's 320-unit table.
  std::vector<Pile> piles(static_cast<size_t>(n));
  Box all{0, 0, l.width, 0};
  float tableauTop = 1e9f, tableauBottom = -1e9f;
  for (int i = 0; i < n; ++i) {
    const Tcell& c = board.cell(i);
    Pile& p = piles[size_t(i)];
    p.index = i;
    p.box = usualBox(c);
    p.ox = scaleX(c) - p.box.x0;
    p.oy = scaleY(c) - p.box.y0;
    all.add(p.box);
    if (c.kind == KIND_TABLEAU) {
      tableauTop = std::min(tableauTop, scaleY(c));
      tableauBottom = std::max(tableauBottom, p.box.y1);
    }
  }

  // The record's arrangement, scaled to fit both ways.
  const float ring = RING * l.cardH;
  const float portraitH = all.y1 - std::min(all.y0, 0.0f) + ring;
  float best = std::min(areaW / l.width, areaH / portraitH);
  std::vector<float> bx(static_cast<size_t>(n)), by(static_cast<size_t>(n));
  for (const Pile& p : piles) {
    bx[size_t(p.index)] = p.box.x0;
    by[size_t(p.index)] = p.box.y0 - std::min(all.y0, 0.0f);
  }
  float usedW = l.width;
  bool landscape = false;

  // The landscape arrangements: the piles beside the tableau stand in
  // columns left and right of it, on the side where their group's middle
  // lies on the record's table. Either the groups wholly above or below the
  // tableau go beside it and the rest keeps its shape, or, where the tableau
  // is rows of columns fanned down, all its columns stand in one row and
  // every other pile goes beside it.
  std::vector<float> groupMiddle(MAX_GROUPS, 0), groupPiles(MAX_GROUPS, 0);
  auto groupOf = [&](const Pile& p) {
    return std::clamp(board.cell(p.index).group, 0, MAX_GROUPS - 1);
  };
  for (const Pile& p : piles) {
    groupMiddle[size_t(groupOf(p))] += (p.box.x0 + p.box.x1) / 2;
    groupPiles[size_t(groupOf(p))] += 1;
  }
  auto middle = [&](int g) {
    return groupMiddle[size_t(g)] / std::max(groupPiles[size_t(g)], 1.0f);
  };
  // Top to bottom: the outermost group first, each group in its own order
  // along the record's rows.
  auto order = [&](bool fromRight) {
    return [&, fromRight](const Pile* a, const Pile* b) {
      const int ga = groupOf(*a), gb = groupOf(*b);
      if (ga != gb) return fromRight ? middle(ga) > middle(gb) : middle(ga) < middle(gb);
      if (a->box.y0 != b->box.y0) return a->box.y0 < b->box.y0;
      return fromRight ? a->box.x0 > b->box.x0 : a->box.x0 < b->box.x0;
    };
  };
  std::vector<float> mx(static_cast<size_t>(n)), my(static_cast<size_t>(n));
  std::vector<float> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
  auto beside = [&](bool oneRow) {
    for (Pile& p : piles) {
      const Tcell& c = board.cell(p.index);
      const float eps = 0.5f;
      p.side = c.kind != KIND_TABLEAU &&
               (oneRow || p.box.y1 <= tableauTop + eps || p.box.y0 >= tableauBottom - eps);
    }
    // A group goes beside the tableau only whole.
    std::vector<bool> groupSide(MAX_GROUPS, true);
    for (const Pile& p : piles)
      if (!p.side) groupSide[size_t(groupOf(p))] = false;
    std::vector<const Pile*> left, right, main;
    for (Pile& p : piles) {
      p.side = groupSide[size_t(groupOf(p))];
      p.right = middle(groupOf(p)) >= l.width / 2;
      (!p.side ? main : p.right ? right : left).push_back(&p);
    }
    std::stable_sort(left.begin(), left.end(), order(false));
    std::stable_sort(right.begin(), right.end(), order(true));
    if (left.empty() && right.empty()) return;
    // The tableau's own places (relative to its block) and the block's size.
    Box block{0, 0, 0, 0};
    if (oneRow) {
      std::stable_sort(main.begin(), main.end(), [](const Pile* a, const Pile* b) {
        return a->box.y0 != b->box.y0 ? a->box.y0 < b->box.y0 : a->box.x0 < b->box.x0;
      });
      // The record's step from column to column.
      float pitch = 1e9f, top = 0;
      for (size_t i = 1; i < main.size(); ++i)
        if (std::fabs(main[i]->box.y0 - main[i - 1]->box.y0) < 0.5f)
          pitch = std::min(pitch, main[i]->box.x0 - main[i - 1]->box.x0);
      pitch = std::max(pitch < 1e9f ? pitch : 1.2f * l.cardW, 1.05f * l.cardW);
      for (const Pile* p : main) top = std::max(top, p->oy);
      for (size_t i = 0; i < main.size(); ++i) {
        const Pile& p = *main[i];
        mx[size_t(p.index)] = float(i) * pitch;
        my[size_t(p.index)] = top - p.oy;
        block.add({0, 0, float(i) * pitch + p.box.w(), top - p.oy + p.box.h()});
      }
    } else {
      Box m{1e9f, 1e9f, -1e9f, -1e9f};
      for (const Pile* p : main) m.add(p->box);
      for (const Pile* p : main) {
        mx[size_t(p->index)] = p->box.x0 - m.x0;
        my[size_t(p->index)] = p->box.y0 - m.y0;
      }
      block = {0, 0, m.w(), m.h()};
    }
    if (main.empty() || block.w() <= 0) return;
    const size_t most = std::max(left.size(), right.size());
    for (size_t perColumn = 1; perColumn <= most; ++perColumn) {
      float x = EDGE * l.cardW;
      const Box lb = stackColumns(board, left, int(perColumn), x, 0, px, py);
      if (!left.empty()) x = lb.x1 + SIDE_GAP * l.cardW;
      const float mainX = x;
      x += block.w();
      if (!right.empty()) x += SIDE_GAP * l.cardW;
      const Box rb = stackColumns(board, right, int(perColumn), x, 0, px, py);
      const float w = (right.empty() ? x : rb.x1) + EDGE * l.cardW;
      const float h = std::max({block.h(), lb.h(), rb.h()}) + ring;
      const float k = std::min(areaW / w, areaH / h);
      if (k <= best * LANDSCAPE_GAIN) continue;
      best = k;
      usedW = w;
      landscape = true;
      for (const Pile& p : piles) {
        const size_t i = size_t(p.index);
        bx[i] = p.side ? px[i] : mainX + mx[i];
        by[i] = p.side ? py[i] : my[i];
      }
    }
  };
  if (areaW > areaH && tableauTop < 1e9f) {
    beside(false);
    // Rows of columns fanned down.
    bool fannedDown = true;
    float lowest = tableauTop;
    for (const Pile& p : piles) {
      const Tcell& c = board.cell(p.index);
      if (c.kind != KIND_TABLEAU) continue;
      fannedDown = fannedDown && c.fan == FAN_DOWN;
      lowest = std::max(lowest, scaleY(c));
    }
    if (fannedDown && lowest - tableauTop > l.cardH / 2) beside(true);
  }

  if (areaW > areaH && landscapeHint(board) == LandscapeHint::joinLinePairs) {
    // The tableau's lines, top to bottom, by where their piles start.
    std::map<int, std::vector<const Pile*>> lines;
    std::vector<const Pile*> others;
    for (const Pile& p : piles)
      (board.cell(p.index).kind == KIND_TABLEAU ? lines[int(std::lround(p.box.y0))] : others)
          .push_back(&p);
    std::vector<std::vector<const Pile*>> rows;
    // The upright table spreads a line over its width; the joined line
    // steps from card to card with a narrow gap.
    const float pitch = (1 + COLUMN_GAP) * l.cardW;
    float lineGap = l.cardH * ROW_GAP;
    bool second = false;
    float lastY = 0;
    for (auto& [y, line] : lines) {
      std::stable_sort(line.begin(), line.end(),
                       [](const Pile* a, const Pile* b) { return a->box.x0 < b->box.x0; });
      if (!rows.empty() && second) lineGap = std::max(lineGap, float(y) - lastY - l.cardH);
      lastY = float(y);
      if (!second) rows.emplace_back();
      rows.back().insert(rows.back().end(), line.begin(), line.end());
      second = !second;
    }
    std::vector<float> hx(static_cast<size_t>(n)), hy(static_cast<size_t>(n));
    float w = 0;
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t i = 0; i < rows[r].size(); ++i) {
        const Pile& p = *rows[r][i];
        hx[size_t(p.index)] = EDGE * l.cardW + float(i) * pitch;
        hy[size_t(p.index)] = float(r) * (l.cardH + lineGap);
        w = std::max(w, hx[size_t(p.index)] + p.box.w());
      }
    float h = float(rows.size()) * (l.cardH + lineGap) - lineGap;
    float x = w + SIDE_GAP * l.cardW;
    for (const Pile* p : others) {
      hx[size_t(p->index)] = x;
      hy[size_t(p->index)] = 0;
      x += p->box.w() + COLUMN_GAP * l.cardW;
      h = std::max(h, p->box.h());
    }
    if (!others.empty()) w = x - COLUMN_GAP * l.cardW;
    w += EDGE * l.cardW;
    const float k = std::min(areaW / w, areaH / (h + ring));
    if (!rows.empty() && k > best * LANDSCAPE_GAIN) {
      best = k;
      usedW = w;
      landscape = true;
      bx = hx;
      by = hy;
    }
  }

  // Everything grows by `best`, centred across the area, from its top.
  const float k = best;
  const float left = (areaW - usedW * k) / 2;
  for (const Pile& p : piles) {
    Tcell& c = board.cell(p.index);
    c.placeX = left + (bx[size_t(p.index)] + p.ox) * k;
    c.placeY = (by[size_t(p.index)] + p.oy + ring) * k;
  }
  l.mG_CardScaleW *= k;
  l.mG_CardScaleH *= k;
  l.cardW = 82 * l.mG_CardScaleW;
  l.cardH = 112 * l.mG_CardScaleH;
  l.width = areaW;
  l.height = areaH;
  l.arranged = true;
  l.landscape = landscape;
  l.fanBottom = areaH;
  l.fanRight = areaW;
}
