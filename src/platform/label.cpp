// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include <functional>

#include "platform/renderer.h"

namespace platform {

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

void Label::relayout() {
  layout_ = font_->layout(text_, lineWidth_, align_);
  setContentSize(layout_.size);
}

void Label::draw(Renderer& r, const AffineTransform& world, uint8_t opacity, Color3B color) {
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
  return h * 31 + reinterpret_cast<uintptr_t>(font_.get()) + uint64_t(align_) * 7 +
         uint64_t(int64_t(lineWidth_ * 64)) * 131;
}

}  // namespace platform
