// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/button_label.h"

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// The place the picture generator leaves for a button's words (picture
// pixels, y up) and the scale they are written at when they fit.
struct TextBox {
  float left, right, midY, height, scale;
};

// A line of the font is scaled to half the capsule's height, in a box 62% of it. For a picture 66
// high, body is 60, the box is 37.2 high and a line height of 44 gives the scale 30 / 44, about
// 0.68.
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
  // A fixed band whatever the picture's height: 20 high about y 17, so from 7 to 27, with 6 left
  // free at either side.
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
  // The label must already be a child with its tag, since setButtonText looks it up there; it also
  // sets the place and the scale.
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
  l->fitInto(box.right - box.left, box.height, box.scale, true);
}

std::string buttonText(const Node* button) {
  if (!button) return "";
  const auto* l = dynamic_cast<const Label*>(button->getChildByTag(BUTTON_LABEL_TAG));
  return l ? l->getString() : "";
}

void showButtonEnabled(MenuItem* button, bool enabled) {
  if (!button || button->isEnabled() == enabled) return;
  button->setEnabled(enabled);
  // Lets the opacity and colour set below reach the words as well as the picture.
  button->setCascadeOpacityEnabled(true);
  button->setCascadeColorEnabled(true);
  for (auto& c : button->getChildren()) {
    c->setCascadeOpacityEnabled(true);
    c->setCascadeColorEnabled(true);
  }
  button->setOpacity(enabled ? 255 : 110);
  button->setColor(enabled ? Color3B{255, 255, 255} : Color3B{150, 150, 150});
}

void layoutColumn(const std::vector<Node*>& items, float x, float top, float bottom, float maxGap) {
  // An empty list must stop here: items.size() - 1 is unsigned and would wrap to a huge number.
  if (items.empty() || top <= bottom) return;
  float total = 0;
  for (Node* n : items) total += n->getContentSize().height * n->getScale();
  const float room = top - bottom;
  const float minGap = 4;
  const float gaps = minGap * float(items.size() - 1);
  float shrink = 1;
  // Three items 100 high in a room of 208 leave 200 after two gaps of 4, so they shrink to 200 /
  // 300 of their size.
  if (total + gaps > room) shrink = std::max(0.1f, (room - gaps) / std::max(total, 1.0f));
  // The inner max keeps the upper bound from falling below minGap, which std::clamp does not
  // allow.
  const float gap = items.size() > 1 ? std::clamp((room - total * shrink) / float(items.size() - 1),
                                                  minGap, std::max(minGap, maxGap))
                                     : 0;
  const float used = total * shrink + gap * float(items.size() - 1);
  // The room left over is halved above and below; from here y is the top edge of the next item.
  float y = top - (room - used) / 2;
  for (Node* n : items) {
    if (shrink < 1) n->setScale(n->getScale() * shrink);
    const float h = n->getContentSize().height * n->getScale();
    // Anchored at the centre, as menu items are.
    n->setPosition(x, y - h * (1 - n->getAnchorPoint().y));
    y -= h + gap;
  }
}
