// SPDX-License-Identifier: GPL-3.0-or-later
// A line or block of text in a bitmap font. Content size = the laid-out
// text (widest line by number of lines times the font's line height); the
// anchor is at the centre by default. Setting the text lays the glyphs anew.
#pragma once

#include <string>

#include "platform/bitmap_font.h"
#include "platform/node.h"

namespace platform {

class Label : public Node {
 public:
  // Null when the font cannot be loaded.
  static Ref<Label> createWithBMFont(const std::string& fontFile, const std::string& text,
                                     TextAlign align = TextAlign::Left, float lineWidth = 0);
  static Ref<Label> createWithFont(BitmapFont* font, const std::string& text,
                                   TextAlign align = TextAlign::Left, float lineWidth = 0);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setAlignment(TextAlign align);
  TextAlign getAlignment() const { return align_; }
  // Words wrap to lines no wider than this (label units, before scaling); 0: no wrapping.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return lineWidth_; }
  int getLineCount() const { return int(layout_.lineWidths.size()); }
  // Keeps the text inside its place from now on, whatever its length in the
  // player's language: `width` x `height` in the parent's units (0 leaves a
  // side free). Shown at `scale` when it fits; a text too wide wraps at its
  // spaces when `wrap` is set and the height has room for more lines, and
  // shrinks as far as it must otherwise. Never cut: no glyph is dropped and
  // no word split. Sets the label's scale, and its line width while wrapping
  // (setMaxLineWidth is not used meanwhile); setString fits the new text.
  void fitInto(float width, float height, float scale, bool wrap = false);
  // Back to the label's own scale and line width handling.
  void stopFitting() { fit_ = {}; }
  // The place fitInto keeps the text in (zero: none).
  Size getFitSize() const { return fit_.size; }
  BitmapFont* getFont() const { return font_; }
  const TextLayout& getLayout() const { return layout_; }

 protected:
  explicit Label(BitmapFont* font);
  void draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) override;
  uint64_t contentSignature() const override;

 private:
  void relayout();
  Ref<BitmapFont> font_;
  std::string text_;
  TextAlign align_ = TextAlign::Left;
  float lineWidth_ = 0;
  struct Fit {
    Size size;
    float scale = 0;  // 0: not fitting
    bool wrap = false;
  } fit_;
  float laidOutWidth_ = 0;  // the line width the layout used
  TextLayout layout_;
  Vec2 drawnAt_;  // the pixel scale it was last drawn at (0: not yet)
};

}  // namespace platform
