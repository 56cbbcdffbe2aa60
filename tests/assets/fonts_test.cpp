// SPDX-License-Identifier: GPL-3.0-or-later
// The four bitmap fonts parse, cover printable ASCII, Latin-1 and Latin
// Extended-A from their own page, and set the game's labels inside the room
// the screens give them.
#include <gtest/gtest.h>

#include <fstream>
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
    if (code != 0xAD) {
      EXPECT_GT(g.xadvance, 0) << code;
    }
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

// Every letter the translations use is drawn by the font of the texts.
TEST_P(BitmapFont, DrawsEveryLetterOfTheTranslations) {
  Fnt font;
  std::string error;
  ASSERT_TRUE(parseFnt(kAssetDir + "/" + GetParam(), font, error)) << error;
  std::ifstream languages(TABLORUM_SOURCE_DIR "/po/LINGUAS");
  int checked = 0;
  for (std::string lang; std::getline(languages, lang);) {
    if (lang.empty() || lang[0] == '#') continue;
    std::ifstream po(TABLORUM_SOURCE_DIR "/po/" + lang + ".po");
    ASSERT_TRUE(po) << lang;
    for (std::string line; std::getline(po, line);) {
      if (line.rfind("msgstr", 0) != 0 && line.rfind("\"", 0) != 0) continue;
      for (size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        int code = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < line.size(); ++k)
          code = (code << 6) | (line[i + k] & 0x3F);
        i += size_t(n);
        ++checked;
        EXPECT_TRUE(code < 32 || font.glyphs.count(code)) << lang << ": U+" << std::hex << code;
      }
    }
  }
  EXPECT_GT(checked, 1000);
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
