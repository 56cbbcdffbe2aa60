// SPDX-License-Identifier: GPL-3.0-or-later
// A font's glyphs made once at one pixel scale and in one colour: each glyph
// resampled (averaged over the page pixels it covers) into a cell of an
// atlas of its own. Text drawn at that scale is then copied cell by cell,
// not scaled and tinted pixel by pixel in every frame, and small text comes
// out smoother than nearest-pixel scaling makes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/geometry.h"
#include "platform/texture.h"

namespace platform {

class GlyphAtlas {
 public:
  struct Cell {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas; w = 0: the glyph draws nothing
  };
  // The atlas of `font` at `scaleX` x `scaleY` pixels a page pixel in
  // `colour`, made when first asked for; null when it would be too large.
  // The least recently used are dropped beyond a few dozen.
  static GlyphAtlas* find(BitmapFont* font, float scaleX, float scaleY, Color3B colour);
  static void clear();

  Texture* texture() const { return texture_.get(); }
  // The cell of a glyph of the font (by its place in the page's glyph table).
  const Cell* cell(const Glyph* glyph) const;

 private:
  GlyphAtlas() = default;
  static std::unique_ptr<GlyphAtlas> make(BitmapFont* font, float scaleX, float scaleY,
                                          Color3B colour);
  Ref<Texture> texture_;
  std::vector<std::pair<const Glyph*, Cell>> cells_;  // sorted by glyph address
};

}  // namespace platform
