// SPDX-License-Identifier: GPL-3.0-or-later
// The table arranged for the window: cards as large as the window allows in
// any shape, every card on the window, and the pointer finding the card it is
// over whatever the shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/arrangement.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "engine_fixture.h"

namespace {

constexpr int KLONDIKE = 291, FORTY_THIEVES = 234, FREECELL = 243, MONTANA = 326, PYRAMID = 392,
              SPIDER = 471, FEATURED = 47;
constexpr int TOP_MARGIN = 60;

struct Window {
  int w, h;
};

// The game screen's table for a window of w x h pixels: the room it gives
// the table, and pixels per design unit.
float giveTableRoom(Window win) {
  const TableArea units = windowInDesignUnits(float(win.w), float(win.h));
  const TableArea a = tableAreaFor(units.width, units.height, TOP_MARGIN);
  tableLayout.areaW = a.width;
  tableLayout.areaH = a.height;
  return float(win.w) / units.width;
}

struct Measure {
  float cardW = 0;     // pixels
  float coverage = 0;  // share of the window the cards cover
  bool inside = true;  // every card wholly on the window
  bool landscape = false;
};

Measure measure(int g, Window win) {
  const float ppu = giveTableRoom(win);
  auto b = dealBoard(game(g), 1, g);
  const TableLayout& l = tableLayout;
  Measure m;
  m.cardW = l.cardW * ppu;
  m.landscape = l.landscape;
  // Covered pixels counted on a grid of 4 x 4 pixel cells.
  const int gw = win.w / 4, gh = win.h / 4;
  std::vector<char> covered(size_t(gw) * size_t(gh), 0);
  for (int p = 0; p < b->cellCount(); ++p) {
    const int n = std::min(b->cell(p).len, MAX_PILE_CARDS);
    for (int i = 0; i < n; ++i) {
      float x, y;
      b->getColumnCoord(x, y, p, i);
      const float x0 = x * ppu, y0 = (y + TOP_MARGIN) * ppu;
      const float x1 = x0 + l.cardW * ppu, y1 = y0 + l.cardH * ppu;
      if (x0 < -1 || y0 < -1 || x1 > float(win.w) + 1 || y1 > float(win.h) + 1) m.inside = false;
      for (int cy = std::max(int(y0 / 4), 0); cy < std::min(int(y1 / 4), gh); ++cy)
        for (int cx = std::max(int(x0 / 4), 0); cx < std::min(int(x1 / 4), gw); ++cx)
          covered[size_t(cy) * size_t(gw) + size_t(cx)] = 1;
    }
  }
  m.coverage = float(std::count(covered.begin(), covered.end(), 1)) / float(covered.size());
  return m;
}

float percentile(std::vector<float> v, float q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[size_t(q * float(v.size() - 1) + 0.5f)];
}

class ArrangementTest : public ::testing::Test {
 protected:
  ScratchStore store;
};

}  // namespace

// The measure over the whole catalogue: at 1920 x 1080 no game's cards are
// smaller than in an upright window of the same height, and every dealt card
// lies on the window in both.
TEST_F(ArrangementTest, EveryGameFillsAWideWindowAtLeastAsWellAsAnUprightOne) {
  const Window wide{1920, 1080}, upright{608, 1080};
  std::vector<float> widths, coverages;
  int landscape = 0;
  std::vector<std::pair<float, int>> smallest;
  for (int g = 0; g < CATALOGUE_SLOTS; ++g) {
    if (BGameType[g].groupCount < 1 || BGameType[g].cardCount <= 0) continue;
    const Measure w = measure(g, wide);
    const Measure u = measure(g, upright);
    EXPECT_GE(w.cardW, u.cardW - 0.5f) << BGameType[g].name;
    EXPECT_TRUE(w.inside) << BGameType[g].name << " at 1920 x 1080";
    EXPECT_TRUE(u.inside) << BGameType[g].name << " at 608 x 1080";
    EXPECT_FALSE(u.landscape) << BGameType[g].name;
    widths.push_back(w.cardW);
    coverages.push_back(w.coverage);
    landscape += w.landscape ? 1 : 0;
    smallest.push_back({w.cardW, g});
    if (g == KLONDIKE) {
      EXPECT_GE(w.cardW, 150) << "Klondike at 1920 x 1080";
      std::printf("Klondike at 1920 x 1080: cards %.0f px wide, covering %.0f%%\n", w.cardW,
                  100 * w.coverage);
    }
  }
  std::sort(smallest.begin(), smallest.end());
  std::printf("%zu games at 1920 x 1080, %d arranged landscape\n", widths.size(), landscape);
  std::printf("card width px: min %.0f, 10%% %.0f, median %.0f, 90%% %.0f, max %.0f\n",
              percentile(widths, 0), percentile(widths, 0.1f), percentile(widths, 0.5f),
              percentile(widths, 0.9f), percentile(widths, 1));
  std::printf("coverage %%: min %.0f, 10%% %.0f, median %.0f, 90%% %.0f, max %.0f\n",
              100 * percentile(coverages, 0), 100 * percentile(coverages, 0.1f),
              100 * percentile(coverages, 0.5f), 100 * percentile(coverages, 0.9f),
              100 * percentile(coverages, 1));
  for (size_t i = 0; i < std::min<size_t>(5, smallest.size()); ++i)
    std::printf("smallest: %s %.0f px\n", BGameType[smallest[i].second].name, smallest[i].first);
}

// A window wider than tall gives Freecell, whose cells and foundations lie in
// a row above its tableau, larger cards by standing that row beside the
// tableau; an upright one keeps the record's places.
TEST_F(ArrangementTest, SidePilesStandBesideTheTableauOnlyInAWideWindow) {
  giveTableRoom({1920, 1080});
  auto wide = dealBoard(game(FREECELL), 3, FREECELL);
  ASSERT_TRUE(tableLayout.landscape);
  float tableauLeft = 1e9f, tableauRight = -1e9f;
  for (int p = 0; p < wide->cellCount(); ++p)
    if (wide->cell(p).kind == KIND_TABLEAU) {
      tableauLeft = std::min(tableauLeft, scaleX(wide->cell(p)));
      tableauRight = std::max(tableauRight, scaleX(wide->cell(p)) + tableLayout.cardW);
    }
  for (int p = 0; p < wide->cellCount(); ++p) {
    const Tcell& c = wide->cell(p);
    if (c.kind == KIND_TABLEAU) continue;
    const float x = scaleX(c);
    EXPECT_TRUE(x + tableLayout.cardW <= tableauLeft || x >= tableauRight) << "pile " << p;
  }

  giveTableRoom({450, 800});
  auto upright = dealBoard(game(FREECELL), 3, FREECELL);
  EXPECT_FALSE(tableLayout.landscape);
  // The record's places, on the 320-unit table at the record's card size.
  const float scale = BoardType[FREECELL].cardScaleW;
  EXPECT_FLOAT_EQ(tableLayout.mG_CardScaleW, scale);
  for (int p = 0; p < upright->cellCount(); ++p) {
    const Tcell& c = upright->cell(p);
    EXPECT_NEAR(scaleX(c), 1 + (320 - tableLayout.cardW - 2) * float(c.x) / 1000, 0.01f);
  }
}

// The featured game's tableau is two rows of columns fanned down: a wide
// window stands all thirteen in one row, with larger cards than the two rows
// scaled to fit would have; an upright one keeps the two rows.
TEST_F(ArrangementTest, RowsOfColumnsStandInOneRowInAWideWindow) {
  auto rows = [](const Board& b) {
    std::vector<float> ys;
    for (int p = 0; p < b.cellCount(); ++p)
      if (b.cell(p).kind == KIND_TABLEAU) ys.push_back(scaleY(b.cell(p)));
    std::sort(ys.begin(), ys.end());
    return size_t(std::unique(ys.begin(), ys.end()) - ys.begin());
  };
  giveTableRoom({1280, 720});
  auto wide = dealBoard(game(FEATURED), 5, FEATURED);
  EXPECT_TRUE(tableLayout.landscape);
  EXPECT_EQ(rows(*wide), 1u);
  const float oneRow = tableLayout.cardW;
  const float portraitFit = std::min(tableLayout.areaW / 320, tableLayout.areaH / 320) * 82 *
                            BoardType[FEATURED].cardScaleW;
  EXPECT_GT(oneRow, portraitFit);
  giveTableRoom({450, 800});
  auto upright = dealBoard(game(FEATURED), 5, FEATURED);
  EXPECT_EQ(rows(*upright), 2u);
}

// A fan too long for the room below it closes up so that its top card ends
// on the table; a short one keeps its steps.
TEST_F(ArrangementTest, LongFansCloseUpToEndOnTheTable) {
  giveTableRoom({1280, 720});
  auto b = dealBoard(game(FREECELL), 5, FREECELL);
  int pile = -1;
  for (int p = 0; p < b->cellCount() && pile < 0; ++p)
    if (b->cell(p).kind == KIND_TABLEAU) pile = p;
  ASSERT_GE(pile, 0);
  float dx, dy, hdx, hdy;
  getDxDy(dx, dy, hdx, hdy, b->cell(pile));
  const float step = dy;
  Tcell& c = b->cell(pile);
  while (c.len < 40) {
    c.card[c.len] = c.card[0];
    c.hidden[c.len++] = false;
  }
  float x, y;
  b->getColumnCoord(x, y, pile, c.len - 1);
  EXPECT_LE(y + tableLayout.cardH, tableLayout.areaH + 0.01f);
  getDxDy(dx, dy, hdx, hdy, c);
  EXPECT_LT(dy, step);
  c.len = 2;
  getDxDy(dx, dy, hdx, hdy, c);
  EXPECT_FLOAT_EQ(dy, step);
}

// At every shape of window, a press on each pile's top card finds that card,
// and a stack dropped with its lowest card over a pile lands on that pile.
TEST_F(ArrangementTest, ThePointerFindsTheCardAtEveryShapeOfWindow) {
  const Window shapes[] = {{1920, 1080}, {1280, 720}, {450, 800}, {800, 1200}, {2560, 1080}};
  const int games[] = {KLONDIKE, SPIDER, FREECELL, PYRAMID, FEATURED, FORTY_THIEVES, MONTANA};
  for (const Window& win : shapes) {
    for (int g : games) {
      giveTableRoom(win);
      auto b = dealBoard(game(g), 11, g);
      for (int p = 0; p < b->cellCount(); ++p) {
        const Tcell& c = b->cell(p);
        if (c.len == 0) continue;
        float x, y;
        // A top card other cards cover wholly (as in a pyramid) has no point.
        if (!cardTouchPoint(*b, p, c.len - 1, x, y)) continue;
        EXPECT_EQ(b->hitTest(x, y), p * 65536 + c.len - 1)
            << BGameType[g].name << " pile " << p << " at " << win.w << " x " << win.h;
      }
    }
    // Freecell: a tableau's top card dragged by its corner onto a free cell.
    giveTableRoom(win);
    auto b = dealBoard(game(FREECELL), 11, FREECELL);
    int src = -1, cell = -1;
    for (int p = 0; p < b->cellCount(); ++p) {
      if (b->cell(p).kind == KIND_TABLEAU && src < 0) src = p;
      if (b->cell(p).kind == KIND_CELL && b->cell(p).len == 0 && cell < 0) cell = p;
    }
    ASSERT_TRUE(src >= 0 && cell >= 0);
    const int top = b->cell(src).len - 1;
    float cx, cy, tx, ty;
    b->getColumnCoord(cx, cy, src, top);
    b->getColumnCoord(tx, ty, cell, 0);
    const float grip = tableLayout.cardW / 10;  // near the card's top-left corner
    b->lbuttondown(cx + grip, cy + grip);
    ASSERT_TRUE(b->dragging) << win.w << " x " << win.h;
    b->mousemove(tx + grip, ty + grip);
    b->lbuttonup(tx + grip, ty + grip);
    EXPECT_EQ(b->cell(cell).len, 1) << win.w << " x " << win.h;
    EXPECT_EQ(b->cell(src).len, top) << win.w << " x " << win.h;
  }
}

// Montana's rows of 13, each laid over two lines of the upright table, stand
// each on one line of a wide window, in the order of the game's row (its
// first place on the left), with much larger cards.
TEST_F(ArrangementTest, MontanasRowsStandOnOneLineInAWideWindow) {
  giveTableRoom({1920, 1080});
  auto b = dealBoard(game(MONTANA), 3, MONTANA);
  EXPECT_TRUE(tableLayout.landscape);
  std::map<int, std::vector<int>> lines;  // y -> the tableau piles on it
  for (int p = 0; p < b->cellCount(); ++p)
    if (b->cell(p).kind == KIND_TABLEAU) lines[int(std::lround(scaleY(b->cell(p))))].push_back(p);
  ASSERT_EQ(lines.size(), 4u);
  int row = 0;
  for (auto& [y, line] : lines) {
    EXPECT_EQ(line.size(), 13u) << "line " << row;
    // The row's first place (piles 0..3 start the four rows) is leftmost.
    const int leftmost = *std::min_element(line.begin(), line.end(), [&](int a, int c) {
      return scaleX(b->cell(a)) < scaleX(b->cell(c));
    });
    EXPECT_EQ(leftmost, row);
    ++row;
  }
  EXPECT_GE(measure(MONTANA, {1920, 1080}).cardW, 110);  // 77 pixels over two lines a row
}
