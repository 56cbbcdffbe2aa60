// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/glyph_atlas.h"
#include "platform/renderer.h"

namespace platform {

// Lays text out as placed glyphs and draws them. Creation, the setters and fitInto() lead to
// relayout(), which fills layout_ and the content size and, when fitting, also picks the node's
// scale. draw() works from layout_ alone and either copies ready-made cells from a GlyphAtlas or
// has each glyph scaled, using drawnAt_ to tell whether the scale has changed since the last draw.
Label::Label(BitmapFont* font) : font_(font) {
  setAnchorPoint({0.5f, 0.5f});
}

Ref<Label> Label::createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextAlign align, float lineWidth) {
  return createWithFont(FontCache::get().font(fontFile), text, align, lineWidth);
}

Ref<Label> Label::createWithFont(BitmapFont* font, const std::string& text, TextAlign align,
                                 float lineWidth) {
  if (!font) return nullptr;
  Ref<Label> l(new Label(font));
  l->text_ = text;
  l->align_ = align;
  l->lineWidth_ = lineWidth;
  l->relayout();
  return l;
}

void Label::setString(const std::string& text) {
  // Unchanged text costs one comparison, so callers may set it in every frame.
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setAlignment(TextAlign align) {
  if (align == align_) return;
  align_ = align;
  relayout();
}

void Label::setMaxLineWidth(float width) {
  if (width == lineWidth_) return;
  lineWidth_ = width;
  relayout();
}

void Label::fitInto(float width, float height, float scale, bool wrap) {
  // A negative side becomes 0, which means free. The scale must end up above 0, because relayout()
  // reads 0 as not fitting.
  fit_ = {{std::max(width, 0.0f), std::max(height, 0.0f)}, scale > 0 ? scale : 1, wrap};
  relayout();
}

void Label::relayout() {
  laidOutWidth_ = lineWidth_;
  if (fit_.scale > 0) {
    // A free side is infinite, so its quotient below can never lower the scale.
    const float W = fit_.size.width > 0 ? fit_.size.width : INFINITY;
    const float H = fit_.size.height > 0 ? fit_.size.height : INFINITY;
    const float most = fit_.scale;
    TextLayout natural = font_->layout(text_, 0, align_);
    float s = most;
    // Text of 200 x 20 in a place of 100 x 60 at scale 1 gets min(1, 0.5, 3) = 0.5 unwrapped. If
    // its widest word is 80, wrapping may try scale 1, which fits when the text breaks into at
    // most three lines of 20.
    if (natural.size.width > 0) s = std::min(s, W / natural.size.width);
    if (natural.size.height > 0) s = std::min(s, H / natural.size.height);
    laidOutWidth_ = 0;
    layout_ = std::move(natural);
    // Wrapping is tried only when the text had to shrink and the width is bounded; otherwise there
    // is nothing to gain.
    if (fit_.wrap && s < most && std::isfinite(W)) {
      // The widest word bounds the scale: a word is never split.
      float widestWord = 0;
      std::string word;
      auto measure = [&] {
        if (!word.empty())
          widestWord = std::max(widestWord, font_->layout(word, 0, align_).size.width);
        word.clear();
      };
      for (char c : text_) {
        if (c == ' ' || c == '\n')
          measure();
        else
          word += c;
      }
      measure();
      // Wrapped at the place's width, the largest scale whose lines fit: the
      // unwrapped scale `s` always does, so the search only gains.
      auto wrapped = [&](float at) { return font_->layout(text_, W / at * 1.00001f, align_); };
      auto fits = [&](float at) {
        if (widestWord * at > W) return false;
        const TextLayout l = wrapped(at);
        return l.size.width * at <= W * 1.00001f && l.size.height * at <= H;
      };
      float lo = s, hi = std::min(most, widestWord > 0 ? W / widestWord : most);
      if (hi > lo && fits(hi)) {
        lo = hi;
      } else {
        // Bisection: lo is a scale known to fit and hi one that failed, so lo is a usable answer
        // whenever the loop stops, after 20 halvings or once the gap is within 1/10000 of the
        // wanted scale.
        for (int i = 0; i < 20 && hi - lo > most * 1e-4f; ++i) {
          const float mid = (lo + hi) / 2;
          (fits(mid) ? lo : hi) = mid;
        }
      }
      if (lo > s) {
        s = lo;
        // The line width is in label units, before scaling, hence the division by s. The small
        // excess keeps float rounding from breaking a line that fits exactly.
        laidOutWidth_ = W / s * 1.00001f;
        layout_ = wrapped(s);
      }
    }
    setScale(s);
  } else {
    layout_ = font_->layout(text_, lineWidth_, align_);
  }
  setContentSize(layout_.size);
}

void Label::draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) {
  // Upright text whose scale holds still (the same as when last drawn) is
  // copied from the font's atlas at that scale and colour; text that grows or
  // shrinks is scaled glyph by glyph until it rests.
  const AffineTransform m = r.view() * world;
  // Rounded to steps of 1/4096 so that float noise does not ask for a new atlas: 0.50001 becomes
  // 2048 / 4096 = 0.5. d is negated because pixel rows run downwards while label y runs up.
  const float sx = std::round(m.a * 4096) / 4096, sy = std::round(-m.d * 4096) / 4096;
  // A changed scale takes the slow path once; if the next draw has the same scale, it uses the
  // atlas.
  const bool still = drawnAt_.x == 0 || (drawnAt_.x == sx && drawnAt_.y == sy);
  drawnAt_ = {sx, sy};
  if (still && std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && sx > 0 && sy > 0 &&
      !layout_.glyphs.empty()) {
    // Null, as for an atlas that is too large, falls through to the scaled drawing below.
    if (GlyphAtlas* atlas = GlyphAtlas::find(font_, sx, sy, color)) {
      for (const PlacedGlyph& p : layout_.glyphs) {
        const GlyphAtlas::Cell* c = atlas->cell(p.glyph);
        if (!c || c->w == 0) continue;
        // The glyph's top-left corner: local y grows upwards.
        const Vec2 at = m.apply({p.bottomLeft.x, p.bottomLeft.y + p.glyph->rect.size.height});
        // The cell is already scaled and tinted, so it goes to whole pixels and only the opacity
        // is still applied.
        r.copyPixels(atlas->texture(), c->x, c->y, c->w, c->h, int(std::lround(at.x)),
                     int(std::lround(at.y)), opacity);
      }
      return;
    }
  }
  Color4B mod{color.r, color.g, color.b, opacity};
  for (const PlacedGlyph& p : layout_.glyphs) {
    const Rect& src = p.glyph->rect;
    if (src.size.width <= 0 || src.size.height <= 0) continue;
    r.drawTexture(font_->page(p.glyph->page), src, world,
                  {p.bottomLeft.x, p.bottomLeft.y, src.size.width, src.size.height}, mod);
  }
}

uint64_t Label::contentSignature() const {
  uint64_t h = std::hash<std::string>{}(text_);
  // The width counts in steps of 1/64 unit, so 100.5 enters as 6432.
  return h * 31 + reinterpret_cast<uintptr_t>(font_.get()) + uint64_t(align_) * 7 +
         uint64_t(int64_t(laidOutWidth_ * 64)) * 131;
}

}  // namespace platform
