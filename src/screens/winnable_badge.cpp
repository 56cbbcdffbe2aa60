// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/winnable_badge.h"

#include "catalogue/language.h"

using namespace platform;

// Builds the badge from a plate, a mark and a label, and keeps plain pointers to them beside the
// child list. It starts hidden; show then picks the picture and words for a state and sizes the
// plate around them.
Ref<WinnableBadge> WinnableBadge::create() {
  Ref<WinnableBadge> b(new WinnableBadge);
  Ref<Label> l = Label::createWithBMFont("font.fnt", "", TextAlign::Left);
  Ref<Sprite> mark = Sprite::create("lightunknown.png");
  Ref<DrawNode> plate = DrawNode::create();
  if (!l || !mark || !plate) return nullptr;
  // Anchored at its bottom right: it grows leftwards from the window's corner.
  b->setAnchorPoint({1, 0});
  b->addChild(plate, 0, PLATE_TAG);
  b->addChild(mark, 1, MARK_TAG);
  b->addChild(l, 1, TEXT_TAG);
  l->setAnchorPoint({0, 0.5f});
  l->setScale(TEXT_SCALE);
  mark->setScale(0.25f);
  b->label_ = l.get();
  b->mark_ = mark.get();
  b->plate_ = plate.get();
  b->setVisible(false);
  return b;
}

void WinnableBadge::show(State state, const std::string& reason) {
  // The initial Hidden state with an empty reason matches the invisible node that create returns,
  // so hiding a new badge does nothing.
  if (state == state_ && reason == reason_) return;
  state_ = state;
  reason_ = reason;
  setVisible(state != State::Hidden);
  if (state == State::Hidden) return;
  const char* picture = "lightunknown.png";
  std::string words;
  switch (state) {
    case State::Winnable:
      picture = "lightwinnable.png";
      words = tr("Still winnable");
      break;
    case State::Lost:
      picture = "lightlost.png";
      words = tr("Lost — undo to go back");
      break;
    case State::Thinking:
      picture = "lightthinking.png";
      words = tr("Thinking…");
      break;
    // Only Unknown gets here, as Hidden has already returned; the other states ignore the reason's
    // text.
    default:
      words = reason.empty() ? std::string(tr("Not known")) : reason;
      break;
  }
  if (Ref<Sprite> s = Sprite::create(picture)) mark_->setSpriteFrame(s->getSpriteFrame());
  label_->setString(words);
  // Mark, words and a margin on a dark plate that keeps them legible over
  // any felt or card.
  const float pad = 3, markSize = 64 * mark_->getScale();
  const float textW = label_->getContentSize().width * TEXT_SCALE;
  const float textH = label_->getContentSize().height * TEXT_SCALE;
  // The mark is 64 * 0.25 = 16 units wide, so words measuring 100 by 12 after scaling give h = 16
  // + 6 = 22 and w = 3 + 16 + 3 + 100 + 6 = 128.
  const float h = std::max(markSize, textH) + 2 * pad, w = pad + markSize + 3 + textW + 2 * pad;
  setContentSize({w, h});
  mark_->setPosition(pad + markSize / 2, h / 2);
  label_->setPosition(pad + markSize + 3, h / 2);
  plate_->clear();
  plate_->drawSolidRect({0, 0}, {w, h}, {0, 0, 0, 0.62f});
}
