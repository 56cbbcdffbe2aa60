// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas sheets and screen images exist with the sizes the game lays
// them out by.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"

namespace assettest {
namespace {

// One sheet: the cell size in pixels and the grid, whose product must equal the size of the image.
struct SheetCase {
  const char* name;
  int cellW, cellH, columns, rows;
};

// The sheets the atlas cuts, with their cells and grids.
const SheetCase kSheets[] = {
    {"cardback00", 82, 112, 1, 1},     {"cardset00", 82, 112, 13, 4},
    {"background00", 640, 1136, 1, 1}, {"simple2", 82, 112, 8, 2},
    {"glow2", 82, 112, 1, 1},          {"cardsuit2", 128, 128, 4, 1},
    {"cardsuit3", 128, 128, 3, 4},     {"suitflame2", 128, 128, 4, 1},
    {"cardflame2", 128, 128, 1, 1},    {"flame2", 590, 204, 1, 1},
    {"starexplode", 128, 128, 4, 4},   {"cardback01", 82, 112, 1, 1},
    {"cardback02", 82, 112, 1, 1},     {"cardset01", 82, 112, 13, 4},
    {"background01", 640, 1136, 1, 1}, {"background02", 640, 1136, 1, 1},
};

// Counts pixels with alpha above 16, so nearly invisible ones don't pass for a drawing. The
// rectangle must lie inside the image, because pixel does no range check.
int opaquePixels(const Image& image, int x0, int y0, int w, int h) {
  int count = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) count += (pixel(image, x, y) >> 24) > 16;
  }
  return count;
}

class Sheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(Sheet, HasItsGridOfCellsAndEveryFrameIsDrawn) {
  const SheetCase& c = GetParam();
  Image image = loadPng(kAssetDir + "/" + c.name + ".png");
  ASSERT_TRUE(image) << c.name;
  EXPECT_EQ(width(image), c.cellW * c.columns);
  EXPECT_EQ(height(image), c.cellH * c.rows);
  for (int frame = 0; frame < c.columns * c.rows; ++frame) {
    // Frames run left to right, then down. In a sheet of 13 columns with 82 x 112 cells, frame 15
    // is column 2 of row 1, so its cell starts at (164, 112).
    int x = frame % c.columns * c.cellW, y = frame / c.columns * c.cellH;
    EXPECT_GT(opaquePixels(image, x, y, c.cellW, c.cellH), 64)
        << c.name << " frame " << frame << " is empty";
  }
}

// The sheet name becomes the test name suffix, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Atlas, Sheet, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// Copies a cell row by row, so two cells of the same size compare equal exactly when all their
// pixels match. As with opaquePixels, the caller keeps the rectangle inside the image.
std::vector<uint32_t> cellPixels(const Image& image, int x0, int y0, int w, int h) {
  std::vector<uint32_t> out;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) out.push_back(pixel(image, x, y));
  }
  return out;
}

// The high alpha limit leaves out faint edge pixels, whose premultiplied channels are darkened.
// The limits on green and blue keep white and light paper from counting as red.
bool strongRed(uint32_t p) {
  int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return a > 200 && r > 150 && g < 90 && b < 90;
}

TEST(CardFaces, RowsFollowTheSuitOrderAndEveryCardIsDistinct) {
  // Rows are hearts, diamonds, clubs, spades: the index corner of a red
  // suit's card holds red ink, a black suit's none at all.
  Image sheet = loadPng(kAssetDir + "/cardset00.png");
  ASSERT_TRUE(sheet);
  std::set<std::vector<uint32_t>> seen;
  // Thirteen frames make a row, so frames 0 to 25 are the red suits and 26 to 51 the black ones.
  for (int frame = 0; frame < 52; ++frame) {
    int x = frame % 13 * 82, y = frame / 13 * 112;
    int red = 0;
    for (uint32_t p : cellPixels(sheet, x, y, 34, 44)) red += strongRed(p);
    if (frame / 13 < 2) {
      EXPECT_GT(red, 60) << "frame " << frame << " should show a red index";
    } else {
      EXPECT_EQ(red, 0) << "frame " << frame << " should show a black index";
    }
    // The insert reports false when an identical cell is already in the set, so one pass compares
    // each card with all the earlier ones.
    EXPECT_TRUE(seen.insert(cellPixels(sheet, x, y, 82, 112)).second)
        << "frame " << frame << " repeats another card";
  }
}

// The second face set tells the four suits apart by colour: the index corner
// of a heart holds red ink, a diamond blue, a club green, a spade black.
TEST(CardFaces, TheFourColourSetGivesEachSuitItsOwnInk) {
  Image sheet = loadPng(kAssetDir + "/cardset01.png");
  ASSERT_TRUE(sheet);
  // The result is the row number of the suit with that ink, so it can index counts directly.
  // Paper, faint edges and mixed colours give -1 and are not counted.
  auto ink = [](uint32_t p) {
    const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a < 200) return -1;
    if (r > 150 && g < 90 && b < 90) return 0;
    if (b > 150 && r < 90 && g < 110) return 1;
    if (g > 100 && r < 60 && b < 100) return 2;
    if (r < 50 && g < 50 && b < 50) return 3;
    return -1;
  };
  // Steps of 6 sample each row at least twice: 0, 6 and 12 for hearts, 18 and 24 for diamonds, 30
  // and 36 for clubs, 42 and 48 for spades.
  for (int frame = 0; frame < 52; frame += 6) {
    int counts[4] = {};
    for (uint32_t p : cellPixels(sheet, frame % 13 * 82, frame / 13 * 112, 34, 44))
      if (int i = ink(p); i >= 0) ++counts[i];
    const int suit = frame / 13;
    // The suit's own ink must be more than four times any other: 100 pixels allow 24 of another
    // colour but not 25. As the comparison is strict, a corner with no ink of its own fails too.
    for (int other = 0; other < 4; ++other)
      if (other != suit) EXPECT_GT(counts[suit], 4 * counts[other]) << "frame " << frame;
  }
}

// Every back and every felt is a picture of its own.
TEST(Themes, EachBackAndFeltDiffers) {
  for (const char* group : {"cardback", "background"}) {
    // The set starts anew for each group, so backs are compared with backs and felts with felts.
    std::set<std::vector<uint32_t>> seen;
    for (int i = 0; i < 3; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/%s%02d.png", group, i);
      Image image = loadPng(kAssetDir + name);
      ASSERT_TRUE(image) << name;
      // This area is a whole card back but only the top left part of a felt, so felts have to
      // differ there.
      EXPECT_TRUE(seen.insert(cellPixels(image, 0, 0, 82, 112)).second) << name;
    }
  }
}

TEST(CardFaces, CornersAreTransparentSoCardsAreRounded) {
  Image sheet = loadPng(kAssetDir + "/cardset00.png");
  Image back = loadPng(kAssetDir + "/cardback00.png");
  ASSERT_TRUE(sheet && back);
  // Image is a unique_ptr and can't be copied, so the list holds pointers to the two images.
  for (const Image* image : {&sheet, &back}) {
    EXPECT_EQ(pixel(*image, 0, 0) >> 24, 0u);
    // The last pixel of an 82 x 112 cell is (81, 111), and (41, 56) is about its centre. On the
    // sheet this tests the first card.
    EXPECT_EQ(pixel(*image, 81, 111) >> 24, 0u);
    EXPECT_EQ(pixel(*image, 41, 56) >> 24, 255u);
  }
}

TEST(ScreenImages, EveryNamedImageIsAReadablePng) {
  const char* const files[] = {
      "company_logo.png",
      "applogo.png",
      "background00.png",
      "appmainmenunew.png",
      "appmainmenucontinue1.png",
      "apprbuttonurl.png",
      "apprbuttonbclose.png",
      "apprbuttonsound.png",
      "apprbuttonbackslash.png",
      "menupannel.png",
      "menuhelp.png",
      "menuundoall.png",
      "menuundo.png",
      "menuredo.png",
      "menuredoall.png",
      "menumenu.png",
      "appmaingamemenupopup.png",
      "appbuttonok.png",
      "appbuttonnewdeal.png",
      "appbuttonretrydeal.png",
      "appbuttoresume.png",
      "appbuttonmenu.png",
      "menucheckback.png",
      "menucheck.png",
      "resultback.png",
      "lightback.png",
      "broadcast_startmove.png",
      "broadcast_starttime.png",
      "broadcast_achieved.png",
      "broadcast_firetime.png",
      "broadcast_lastchance.png",
      "broadcast_bonusscore.png",
      "broadcast_levelcomplete.png",
      "broadcast_levelfailed.png",
      "tablorum.png",
  };
  for (const char* file : files) {
    Image image = loadPng(kAssetDir + "/" + file);
    ASSERT_TRUE(image) << file;
    // A file that decodes but is fully transparent fails here.
    EXPECT_GT(opaquePixels(image, 0, 0, width(image), height(image)), 0) << file;
  }
}

TEST(ScreenImages, ToolbarButtonsFitTheirPlacesInThePanel) {
  // Buttons sit at x = 40, 152, ... 600, y = 43 in the panel's own pixels.
  Image panel = loadPng(kAssetDir + "/menupannel.png");
  ASSERT_TRUE(panel);
  for (const char* file : {"menuhelp.png", "menuundoall.png", "menuundo.png", "menuredo.png",
                           "menuredoall.png", "menumenu.png"}) {
    Image button = loadPng(kAssetDir + "/" + file);
    ASSERT_TRUE(button) << file;
    // Places are 152 - 40 = 112 apart and the x values are button centres, so two neighbours of at
    // most 112 each can touch but not overlap.
    EXPECT_LE(width(button), 112) << file << " overlaps its neighbour";
    // The first button sets the tighter limit: a width of 80 reaches exactly to 0, while 82 gives
    // -1 and fails.
    EXPECT_GE(40 - width(button) / 2, 0) << file << " runs off the panel";
    EXPECT_LE(600 + width(button) / 2, width(panel)) << file << " runs off the panel";
    // The height check lets a button pass the panel's edge by up to 2 pixels.
    EXPECT_LE(43 + height(button) / 2, height(panel) + 2) << file;
  }
}

TEST(ScreenImages, PopupFrameHoldsWhatThePopupsPlaceInIt) {
  // Contents reach (590, 630) and the rules scroll area is 620 x 590 at
  // (0, 40); the title hangs 30 below the top edge at 0.86 of font.fnt.
  Image frame = loadPng(kAssetDir + "/appmaingamemenupopup.png");
  ASSERT_TRUE(frame);
  Fnt font;
  std::string error;
  ASSERT_TRUE(parseFnt(kAssetDir + "/font.fnt", font, error)) << error;
  EXPECT_GE(width(frame), 620);
  EXPECT_GE(height(frame), 40 + 590);
  // The title takes its drop of 30 and its scaled line height from the frame. With a line height
  // of 50 that is 30 + 43, so the frame would have to be at least 703 high.
  EXPECT_GE(height(frame) - 30 - 0.86 * font.lineHeight, 630) << "the title covers the contents";
  // The corner button at (Wf - 50, Hf - 50) stays on the frame.
  Image ok = loadPng(kAssetDir + "/appbuttonok.png");
  ASSERT_TRUE(ok);
  // The button is centred 50 from the edges, so half its width may be at most 50. Only the width
  // is tested.
  EXPECT_LE(width(ok) / 2, 50);
}

}  // namespace
}  // namespace assettest
