// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts in the AngelCode text format (.fnt) with their page images,
// and the layout of text in such a font.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/texture.h"

namespace platform {

struct Glyph {
  int id = 0;
  Rect rect;  // on the page, pixels from its top-left
  float xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
};

// What a .fnt file says, before its page images are loaded.
struct FontDescription {
  float lineHeight = 0;
  float base = 0;
  std::vector<std::string> pages;  // file names, relative to the .fnt file
  std::unordered_map<int, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;  // (first << 32 | second) -> amount
};

// Parses the text form; false with a reason when it is not a usable font
// (no common line, no page, a glyph on a missing page, a malformed number).
bool parseFnt(const std::string& text, FontDescription& out, std::string& error);

enum class TextAlign { Left, Center, Right };

struct PlacedGlyph {
  const Glyph* glyph;
  Vec2 bottomLeft;  // in the text block's coordinates (origin bottom-left, y up)
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;
  Size size;
};

class BitmapFont : public Object {
 public:
  // Reads a .fnt file (through the resource path) and its pages; null on failure.
  static Ref<BitmapFont> load(const std::string& file);
  static Ref<BitmapFont> create(FontDescription description, std::vector<Ref<Texture>> pages);

  const FontDescription& description() const { return desc_; }
  Texture* page(int index) const;
  const Glyph* glyph(int codePoint) const;
  float kerning(int first, int second) const;

  // Lays out UTF-8 text: '\n' breaks lines; with lineWidth > 0 words wrap to
  // lines no wider than that (a word longer than a line is split). Characters
  // the font lacks are skipped.
  TextLayout layout(const std::string& text, float lineWidth, TextAlign align) const;

 private:
  BitmapFont() = default;
  FontDescription desc_;
  std::vector<Ref<Texture>> pages_;
};

class FontCache {
 public:
  static FontCache& Get();
  BitmapFont* font(const std::string& file);
  void removeAll() { fonts_.clear(); }

 private:
  std::unordered_map<std::string, Ref<BitmapFont>> fonts_;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<int> decodeUtf8(const std::string& text);

}  // namespace platform
