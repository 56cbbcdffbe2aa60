// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts: parsing the .fnt text, laying out and wrapping, labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fixtures.h"
#include "platform/glyph_atlas.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace platform {
namespace {

// A font whose every glyph advances 10 units, with a kerning pair "AV".
const char* kFont = R"(info face="Test Face" size=32 bold=0 italic=0 padding=0,0,0,0
common lineHeight=20 base=16 scaleW=128 scaleH=128 pages=1 packed=0
page id=0 file="test.png"
chars count=4
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15
char id=65 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0 chnl=15
char id=86 x=10 y=0 width=8 height=12 xoffset=-1 yoffset=2 xadvance=10 page=0 chnl=15
char id=233 x=20 y=0 width=8 height=12 xoffset=0 yoffset=4 xadvance=10 page=0 chnl=15
kernings count=1
kerning first=65 second=86 amount=-3
)";

TEST(Fnt, ParsesTheFieldsTheLayoutNeeds) {
  FontDescription d;
  std::string error;
  ASSERT_TRUE(parseFnt(kFont, d, error)) << error;
  EXPECT_EQ(d.lineHeight, 20);
  EXPECT_EQ(d.base, 16);
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_EQ(d.pages[0], "test.png");
  // Asserted rather than expected, because at() on the next line would throw if the glyph were
  // missing. Glyphs are keyed by character code: 'V' is the id 86 of the font text.
  ASSERT_EQ(d.glyphs.count('V'), 1u);
  const Glyph& v = d.glyphs.at('V');
  EXPECT_EQ(v.rect, Rect(10, 0, 8, 12));
  EXPECT_EQ(v.xOffset, -1);
  EXPECT_EQ(v.yOffset, 2);
  EXPECT_EQ(v.xAdvance, 10);
  EXPECT_EQ(d.kernings.size(), 1u);
}

TEST(Fnt, RejectsFilesThatAreNotUsableFonts) {
  struct Case {
    const char* what;
    std::string text;
  };
  // This line and the next are well-formed pieces, so most cases below add or leave out just one
  // thing and fail for that reason alone.
  const std::string page = "page id=0 file=\"a.png\"\n";
  const std::string common = "common lineHeight=20 base=16\n";
  // A number must be valid as a whole: "6x5" may not be read as 6, and twenty nines exceed 64
  // bits. Page ids must run from 0 without gaps, so a lone page 1 is refused.
  const Case cases[] = {
      {"empty", ""},
      {"no common line", page + "char id=65 x=0 y=0 width=1 height=1\n"},
      {"zero line height", "common lineHeight=0\n" + page},
      {"no page", common},
      {"page without file", common + "page id=0\n"},
      {"page id out of range", common + "page id=100000 file=\"a.png\"\n"},
      {"gap in page ids", common + "page id=1 file=\"b.png\"\n"},
      {"glyph on a missing page", common + page + "char id=65 page=3\n"},
      {"malformed number", common + page + "char id=6x5 x=0\n"},
      {"negative size", common + page + "char id=65 width=-4\n"},
      {"number too large", common + page + "char id=99999999999999999999\n"},
  };
  for (const Case& c : cases) {
    // A new description for each case, so nothing parsed earlier can influence the result.
    FontDescription d;
    std::string error;
    EXPECT_FALSE(parseFnt(c.text, d, error)) << c.what;
    // Failure has to come with a message, not just a false result.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

struct FontTest : ::testing::Test {
  Harness h;
  Ref<BitmapFont> font;
  void SetUp() override {
    // The picture has the 128 x 128 size and the file name that the font text declares, and must
    // exist before the texture cache is asked for it.
    ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "test.png", 128, 128, {255, 255, 255, 255}));
    FontDescription d;
    std::string error;
    ASSERT_TRUE(parseFnt(kFont, d, error));
    // One texture is passed for each page; this font has a single page.
    font = BitmapFont::create(d, {TextureCache::get().addImage("test.png")});
    ASSERT_TRUE(font);
  }
  std::vector<float> widths(const std::string& text, float lineWidth) {
    return font->layout(text, lineWidth, TextAlign::Left).lineWidths;
  }
};

TEST_F(FontTest, LineBreaksAndWordWrapping) {
  struct Case {
    const char* text;
    float lineWidth;
    std::vector<float> lines;
  };
  // Each character, spaces included, advances 10, so "AA AA" is 50 wide. A line width of 0 means
  // no limit, leaving only the newlines to break. An empty line between two newlines is kept with
  // width 0, and an overlong word starts on a line of its own before it is split.
  const Case cases[] = {
      {"AAA", 0, {30}},
      {"AA\nA", 0, {20, 10}},
      {"A\n\nA", 0, {10, 0, 10}},
      {"AA AA AA", 50, {50, 20}},  // "AA AA" fits exactly
      {"AA AA AA", 49, {20, 20, 20}},
      {"AA   AA", 40, {20, 20}},      // spaces at a break are dropped
      {"AAAAAAA", 30, {30, 30, 10}},  // a word wider than a line is split
      {"A AAAAAAA", 30, {10, 30, 30, 10}},
      {"AA \nA ", 0, {20, 10}},  // trailing spaces do not count
      {"AA AA", 2000, {50}},
  };
  for (const Case& c : cases) EXPECT_EQ(widths(c.text, c.lineWidth), c.lines) << c.text;
  // Empty text has no lines at all, unlike a blank line within a text.
  EXPECT_TRUE(widths("", 0).empty());
}

TEST_F(FontTest, GlyphsArePlacedByOffsetsKerningAndAlignment) {
  TextLayout l = font->layout("AV\nA", 0, TextAlign::Left);
  EXPECT_EQ(l.size, Size(17, 40));  // "AV" = 10 - 3 + 10
  // The newline produces no glyph, so the second line's 'A' is at index 2.
  ASSERT_EQ(l.glyphs.size(), 3u);
  // First line's top is at y 40: 'A' drawn 4 below it, 12 high.
  EXPECT_EQ(l.glyphs[0].bottomLeft, Vec2(1, 24));
  // The pen is at 10 - 3 = 7, and the offset of -1 gives 6. Vertically, 40 - 2 - 12 = 26.
  EXPECT_EQ(l.glyphs[1].bottomLeft, Vec2(6, 26));  // kerned 3 closer, x offset -1
  EXPECT_EQ(l.glyphs[2].bottomLeft, Vec2(1, 4));
  TextLayout r = font->layout("AV\nA", 0, TextAlign::Right);
  // The short line is 10 wide in a block of 17, so it shifts by 7; with the glyph's own offset of
  // 1 that makes 8. Centring shifts by half as much, 3.5, which gives 4.5 below.
  EXPECT_EQ(r.glyphs[2].bottomLeft, Vec2(8, 4));  // the short line ends at the right edge
  TextLayout c = font->layout("AV\nA", 0, TextAlign::Center);
  EXPECT_EQ(c.glyphs[2].bottomLeft, Vec2(4.5f, 4));
}

TEST_F(FontTest, Utf8IsDecodedAndUnknownCharactersAreSkipped) {
  EXPECT_EQ(decodeUtf8("A\xC3\xA9"), (std::vector<int>{'A', 0xE9}));
  EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<int>{0xFFFD}));  // cut short
  // The literal is split because a hex escape takes in every hex digit that follows, and 'A' is
  // one.
  EXPECT_EQ(decodeUtf8("\xFF"
                       "A"),
            (std::vector<int>{0xFFFD, 'A'}));  // not UTF-8 at all
  // The first byte announces two continuation bytes, but '(' is not one. Only the bad lead is
  // replaced; '(' is decoded on its own, and the last byte is a stray continuation.
  EXPECT_EQ(decodeUtf8("\xE2\x28\xA1"), (std::vector<int>{0xFFFD, '(', 0xFFFD}));
  TextLayout l = font->layout("A\xC3\xA9?A", 0, TextAlign::Left);
  EXPECT_EQ(l.glyphs.size(), 3u);  // '?' is not in the font
  // Three known glyphs of 10 each: the skipped character leaves no gap.
  EXPECT_EQ(l.size.width, 30);
}

TEST_F(FontTest, LabelsLayOutAgainWhenTheirTextChanges) {
  auto label = Label::createWithFont(font, "A");
  EXPECT_EQ(label->getContentSize(), Size(10, 20));
  EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
  label->setString("AAAA\nA");
  EXPECT_EQ(label->getString(), "AAAA\nA");
  EXPECT_EQ(label->getContentSize(), Size(40, 40));
  EXPECT_EQ(label->getLineCount(), 2);
  // The limit alone triggers a new layout: "AAAA" splits into two lines of 20, and the "A" after
  // the newline makes three.
  label->setMaxLineWidth(20);
  EXPECT_EQ(label->getLineCount(), 3);
  label->setString("");
  // The old size must not linger once there is no text.
  EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

// A text longer than its place wraps or shrinks until it is inside, and
// keeps every glyph and every word whole.
TEST_F(FontTest, FittedLabelsWrapOrShrinkIntoTheirPlaceAndLoseNoGlyph) {
  struct Case {
    const char* text;
    float width, height;
    bool wrap;
    float scale;
    int lines;
  };
  const Case cases[] = {
      {"AA", 40, 20, false, 1, 1},             // fits as it is: the scale asked for
      {"AAAA", 20, 20, false, 0.5f, 1},        // too wide: shrunk
      {"A\nA\nA\nA", 40, 40, false, 0.5f, 4},  // too tall: shrunk
      {"AA AA", 30, 40, true, 1, 2},           // wrapped at its space, no smaller
      {"AA AA", 30, 20, true, 0.6f, 1},        // no room for two lines: shrunk on one
      {"AAAAAA AA", 30, 100, true, 0.5f, 2},   // the long word bounds it, never split
      {"AA AA AA AA", 30, 0, true, 1, 4},      // free height: wrapped only
      {"AAAAAAAAAA", 0, 10, false, 0.5f, 1},   // free width: the height rules
  };
  for (const Case& c : cases) {
    auto label = Label::createWithFont(font, c.text);
    label->fitInto(c.width, c.height, 1, c.wrap);
    EXPECT_NEAR(label->getScale(), c.scale, 1e-3) << c.text;
    EXPECT_EQ(label->getLineCount(), c.lines) << c.text;
    const Size shown = label->getContentSize();
    EXPECT_LE(shown.width * label->getScale(), c.width > 0 ? c.width * 1.0001f : 1e9f) << c.text;
    EXPECT_LE(shown.height * label->getScale(), c.height > 0 ? c.height * 1.0001f : 1e9f) << c.text;
    size_t letters = 0;
    for (const char* p = c.text; *p; ++p) letters += *p == 'A';
    size_t shownLetters = 0;
    for (const PlacedGlyph& g : label->getLayout().glyphs) shownLetters += g.glyph->id == 'A';
    EXPECT_EQ(shownLetters, letters) << c.text;
  }
  // A new text is fitted again; stopping leaves the label as it is.
  auto label = Label::createWithFont(font, "AA");
  label->fitInto(40, 20, 0.8f);
  EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
  label->setString("AAAAAAAA");
  EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
  label->stopFitting();
  label->setString("A");
  EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
}

TEST(Label, LoadsAFontFileWithItsPageFromTheFontsFolder) {
  Harness h;
  std::filesystem::create_directories(h.tempDir() + "fonts");
  ASSERT_TRUE(fixtures::writeBlockFont(h.tempDir() + "fonts", "font.fnt", 2));
  auto label = Label::createWithBMFont("fonts/font.fnt", "Move:");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getContentSize(), Size(5 * 12, 18));
  // Comparing pointers shows that the label and the cache share one font object.
  EXPECT_EQ(FontCache::get().font("fonts/font.fnt"), label->getFont());  // loaded once
  EXPECT_EQ(Label::createWithBMFont("fonts/missing.fnt", "x"), nullptr);
  {
    // The enclosing block closes the stream, so the text is on disk before the label tries to load
    // it.
    std::ofstream bad(h.tempDir() + "bad.fnt");
    bad << "common lineHeight=10\npage id=0 file=\"nope.png\"\n";
  }
  EXPECT_EQ(Label::createWithBMFont("bad.fnt", "x"), nullptr);  // its page is missing

  // Drawn: the label's colour tints its white glyphs; ':' has an empty top row.
  auto scene = Scene::create();
  h.run(scene);
  // With the anchor at the bottom-left corner, the label's box starts exactly at (10, 10), which
  // the pixel positions below count from.
  label->setAnchorPoint({0, 0});
  label->setPosition(10, 10);
  label->setColor({200, 0, 0});
  scene->addChild(label);
  // 'M' (first glyph): its left column is set in every row; rows are 2 units high.
  EXPECT_EQ(h.pixelAt({10.5f, 12.5f}), (Color4B{200, 0, 0, 255}));
  EXPECT_EQ(h.pixelAt({10.5f, 10.5f}), (Color4B{0, 0, 0, 255}));  // below the base
}

TEST(Label, StillTextDrawnFromItsAtlasLooksAsItsScaledGlyphs) {
  Harness h;  // two pixels a unit
  std::filesystem::create_directories(h.tempDir() + "fonts");
  ASSERT_TRUE(fixtures::writeBlockFont(h.tempDir() + "fonts", "font.fnt", 2));
  auto label = Label::createWithBMFont("fonts/font.fnt", "Move: 42");
  ASSERT_TRUE(label);
  auto scene = Scene::create();
  h.run(scene);
  label->setAnchorPoint({0, 0});
  label->setPosition(10.3f, 20.6f);
  label->setColor({200, 60, 0});
  scene->addChild(label);
  struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    long red = 0, green = 0;
  };
  auto ink = [&] {
    Ink k;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) {
        const Color4B c = h.view().readPixel(x, 960 - 1 - y);
        k.red += c.r, k.green += c.g;
        if (c.r < 100) continue;
        k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
        k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
      }
    return k;
  };
  label->setScale(0.8f);
  h.director().drawScene();
  label->setScale(0.75f);  // still growing or shrinking: its glyphs scaled one by one
  h.director().drawScene();
  const Ink scaled = ink();
  h.director().drawScene();  // at rest: from the atlas at 1.5 pixels a page pixel
  const Ink atlas = ink();
  EXPECT_NE(GlyphAtlas::find(label->getFont(), 1.5f, 1.5f, {200, 60, 0}), nullptr);
  ASSERT_GE(scaled.x1, 0);
  for (auto [a, b] : {std::pair{scaled.x0, atlas.x0},
                      {scaled.x1, atlas.x1},
                      {scaled.y0, atlas.y0},
                      {scaled.y1, atlas.y1}})
    EXPECT_NEAR(a, b, 1) << "the text stays where it was";
  // SDL cuts a scaled glyph's size to whole pixels where the atlas rounds it.
  EXPECT_NEAR(double(atlas.red), double(scaled.red), 0.25 * double(scaled.red)) << "as much ink";
  EXPECT_NEAR(double(atlas.green) / double(atlas.red), 60.0 / 200, 0.02) << "in its colour";
}

}  // namespace
}  // namespace platform
