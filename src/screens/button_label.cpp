// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/button_label.h"

#include <algorithm>

using namespace platform;

namespace {

bool fits(const Label* l, float scale, float maxWidth, float maxHeight) {
  const Size s = l->getContentSize();
  return s.width * scale <= maxWidth + 0.01f && s.height * scale <= maxHeight + 0.01f;
}

}  // namespace

void fitLabel(Label* label, float maxWidth, float maxHeight, float scale) {
  if (!label || maxWidth <= 0 || maxHeight <= 0) return;
  label->setMaxLineWidth(0);
  if (fits(label, scale, maxWidth, maxHeight)) {
    label->setScale(scale);
    return;
  }
  // One line, as large as its place allows.
  const Size line = label->getContentSize();
  float best = std::min(
      {scale, maxWidth / std::max(line.width, 1.0f), maxHeight / std::max(line.height, 1.0f)});
  float bestWrap = 0;
  // Wrapped, from the largest scale down: a word wider than the line stays
  // whole, so the wrapped text is measured, not assumed.
  for (float s = scale; s > best; s *= 0.92f) {
    label->setMaxLineWidth(maxWidth / s);
    if (fits(label, s, maxWidth, maxHeight)) {
      bestWrap = s;
      break;
    }
  }
  if (bestWrap > best) {
    label->setMaxLineWidth(maxWidth / bestWrap);
    label->setScale(bestWrap);
  } else {
    label->setMaxLineWidth(0);
    label->setScale(best);
  }
}

namespace {

// The place the picture generator leaves for a button's words (picture
// pixels, y up) and the scale they are written at when they fit.
struct TextBox {
  float left, right, midY, height, scale;
};

TextBox textBox(Size s, ButtonFace face, float lineHeight) {
  const float body = s.height - 6;  // the capsule above its drop shadow
  lineHeight = std::max(lineHeight, 1.0f);
  switch (face) {
    case ButtonFace::Pill:
      return {12 + 0.86f * body, s.width - 18, s.height - body / 2, body * 0.62f,
              body * 0.5f / lineHeight};
    case ButtonFace::Plain:
      return {body * 0.4f, s.width - body * 0.4f, s.height - body / 2, body * 0.62f,
              body * 0.5f / lineHeight};
    case ButtonFace::Tool:
      break;
  }
  return {6, s.width - 6, 17, 20, 17 / lineHeight};
}

}  // namespace

Ref<AppCustomMenuSprite> labelledButton(const char* image, ButtonFace face, const std::string& text,
                                        MenuItem::Callback callback) {
  Ref<AppCustomMenuSprite> item = AppCustomMenuSprite::create(image, std::move(callback));
  if (!item) return nullptr;
  Ref<Label> label = Label::createWithBMFont("font.fnt", "", TextAlign::Center);
  if (!label) return nullptr;
  // The toolbar's words are gold, as its rim.
  if (face == ButtonFace::Tool) label->setColor({255, 233, 168});
  item->addChild(label, 1, BUTTON_LABEL_TAG);
  setButtonText(item.get(), face, text);
  return item;
}

void setButtonText(Node* button, ButtonFace face, const std::string& text) {
  auto* l = button ? dynamic_cast<Label*>(button->getChildByTag(BUTTON_LABEL_TAG)) : nullptr;
  if (!l) return;
  l->setString(text);
  const TextBox box = textBox(button->getContentSize(), face,
                              l->getFont() ? l->getFont()->description().lineHeight : 44);
  l->setPosition((box.left + box.right) / 2, box.midY);
  fitLabel(l, box.right - box.left, box.height, box.scale);
}

std::string buttonText(const Node* button) {
  if (!button) return "";
  const auto* l = dynamic_cast<const Label*>(button->getChildByTag(BUTTON_LABEL_TAG));
  return l ? l->getString() : "";
}

void showButtonEnabled(MenuItem* button, bool enabled) {
  if (!button || button->isEnabled() == enabled) return;
  button->setEnabled(enabled);
  button->setCascadeOpacityEnabled(true);
  button->setCascadeColorEnabled(true);
  for (auto& c : button->getChildren()) {
    c->setCascadeOpacityEnabled(true);
    c->setCascadeColorEnabled(true);
  }
  button->setOpacity(enabled ? 255 : 110);
  button->setColor(enabled ? Color3B{255, 255, 255} : Color3B{150, 150, 150});
}
