// SPDX-License-Identifier: GPL-3.0-or-later
// The four bitmap fonts parse, cover printable ASCII, Latin-1 and Latin
// Extended-A from their own page, and set the game's labels inside the room
// the screens give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_files.h"

namespace assettest {
namespace {

class BitmapFont : public ::testing::TestWithParam<const char*> {};

TEST_P(BitmapFont, CoversTheLatinLettersWithGlyphsOnItsPage) {
  Fnt font;
  std::string error;
  ASSERT_TRUE(parseFnt(kAssetDir + "/" + GetParam(), font, error)) << error;
  EXPECT_EQ(font.pages, 1);
  EXPECT_GT(font.lineHeight, 0);
  EXPECT_GT(font.base, 0);
  EXPECT_LE(font.base, font.lineHeight);
  Image page = loadPng(kAssetDir + "/" + font.pageFile);
  ASSERT_TRUE(page) << font.pageFile;
  EXPECT_EQ(width(page), font.scaleW);
  EXPECT_EQ(height(page), font.scaleH);
  std::vector<int> codes;
  for (int code = 32; code <= 126; ++code) codes.push_back(code);
  for (int code = 0xA0; code <= 0x17F; ++code) codes.push_back(code);
  for (int code : codes) {
    auto it = font.glyphs.find(code);
    ASSERT_NE(it, font.glyphs.end()) << "no glyph for U+" << std::hex << code;
    const FntGlyph& g = it->second;
    if (code != 0xAD) EXPECT_GT(g.xadvance, 0) << code;
    EXPECT_EQ(g.page, 0);
    // The spaces and the soft hyphen leave no ink.
    if (code == ' ' || code == 0xA0 || code == 0xAD) continue;
    ASSERT_GT(g.width, 0) << char(code);
    ASSERT_GT(g.height, 0) << char(code);
    ASSERT_LE(g.x + g.width, font.scaleW) << char(code);
    ASSERT_LE(g.y + g.height, font.scaleH) << char(code);
    int ink = 0;
    for (int y = g.y; y < g.y + g.height; ++y) {
      for (int x = g.x; x < g.x + g.width; ++x) ink += (pixel(page, x, y) >> 24) > 128;
    }
    EXPECT_GT(ink, 0) << "glyph '" << char(code) << "' is blank on the page";
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapFont,
                         ::testing::Values("font.fnt", "font1.fnt", "Aller.fnt", "AllerGrey.fnt"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

Fnt load(const char* file) {
  Fnt font;
  std::string error;
  EXPECT_TRUE(parseFnt(kAssetDir + "/" + file, font, error)) << error;
  return font;
}

TEST(FontSizes, LabelsFitWhereTheScreensPlaceThem) {
  const Fnt font = load("font.fnt");
  const Fnt font1 = load("font1.fnt");
  // Status row at scale 0.24: a caption starting at x and its value ending
  // at the next column must not meet, with a five digit value.
  struct Column {
    const char* caption;
    double captionX, valueRight;
    const char* value;
  };
  for (const Column& c : {Column{"Move:", 5, 70, "999"}, Column{"Done:", 90, 200, "100%"},
                          Column{"Score:", 220, 314, "99999"}}) {
    double captionEnd = c.captionX + 0.24 * textWidth(font1, c.caption);
    double valueStart = c.valueRight - 0.24 * textWidth(font, c.value);
    EXPECT_LT(captionEnd, valueStart) << c.caption;
  }
  // The title lines of the main menu, at 0.48, stay on the 320 unit screen.
  EXPECT_LE(50 + 0.48 * textWidth(font, "Thistlemoorby"), 320);
  EXPECT_LE(170 + 0.48 * textWidth(font1, "Solitaire"), 320);
  // The second title line starts 24 units below the first.
  EXPECT_LE(0.48 * font.lineHeight, 24 + 2);
}

}  // namespace
}  // namespace assettest
