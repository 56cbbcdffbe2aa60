// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_popup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/language.h"
#include "catalogue/rules_text.h"
#include "platform/label.h"
#include "platform/log.h"
#include "store/game_data.h"

using namespace platform;

namespace {

// A text field of the record, which may fill its bytes without a terminator.
template <size_t N>
void copyField(char* out, size_t size, const char (&field)[N]) {
  size_t n = std::min(strnlen(field, N), size - 1);
  std::memcpy(out, field, n);
  out[n] = '\0';
}

// "Deck: 1", "Decks: 2".
std::string deckLine(int decks) {
  char line[64];
  std::snprintf(line, sizeof line, trn("Deck: %d", "Decks: %d", decks), decks);
  return line;
}

template <size_t N>
const char* ratingText(const char (&table)[N][100], int index) {
  return table[std::clamp(index, 0, int(N) - 1)];
}

}  // namespace

Ref<AppGameMenuHelpPopup> AppGameMenuHelpPopup::create() {
  Ref<AppGameMenuHelpPopup> p(new AppGameMenuHelpPopup);
  log("AppGameMenuHelpPopup::create()");
  if (!p->initPopup()) return nullptr;
  return p;
}

bool AppGameMenuHelpPopup::show() {
  captureTouches();
  if (!buildFrame(true, tr("How To Play"))) return false;
  Size fs = frame_->getContentSize();
  if (!addButton("appbuttonok.png", fs.width - 50, fs.height - 50, 1, 1.1f,
                 [this] { onClickNext(); }))
    return false;

  Ref<Layer> container = Layer::create();
  container->setContentSize({200, 1200});
  Ref<Node> c = Node::create();
  container->addChild(c);
  content = c.get();
  Ref<ScrollView> sv = ScrollView::create({620, 590}, container);
  sv->setPosition(0, 40);
  frame_->addChild(sv, 1, SCROLL_TAG);
  scrollView = sv.get();
  if (!initNode00()) return false;
  scrollView->setContentOffset(scrollView->minContainerOffset());  // the top of the text

  openFrame(FADE_SECONDS);
  attach();
  return true;
}

bool AppGameMenuHelpPopup::initNode00() {
  AppGameData* g = AppGameData::Get();
  desc = &BoardType[g->safeCurGame()];
  const Color3B grey{220, 220, 220};
  struct Text {
    int tag;
    Vec2 anchor;
    float scale;
    bool grey;
    float x, y, lineWidth;
  };
  const Text layout[] = {
      {NAME, {0, 1}, 0.5f, false, 40, 1200, 0},
      {RATINGS, {0, 1}, 0.3f, true, 60, 1154, 0},
      {CATEGORY, {1, 1}, 0.45f, false, 580, 1150, 0},
      {GOAL_HEADING, {0, 1}, 0.45f, false, 40, 1054, 0},
      {OBJECTIVE, {0, 1}, 0.3f, true, 16, 1010, 2000},
      {RULES_HEADING, {0, 1}, 0.45f, false, 40, 950, 0},
      {RULES, {0, 1}, 0.3f, true, 16, 910, 2000},
  };
  char field[sizeof BOARDTYPE::rules + 1];
  for (const Text& t : layout) {
    switch (t.tag) {
      case NAME:
        copyField(buffer_, sizeof buffer_, desc->name);
        break;
      case RATINGS:
        std::snprintf(buffer_, sizeof buffer_, "%s\n%s\n%s\n%s",
                      tr(ratingText(mLevelText1, desc->level)),
                      tr(ratingText(mSkillText1, desc->skill)), deckLine(desc->decks).c_str(),
                      tr(ratingText(mRedealText1, desc->redeal)));
        break;
      case CATEGORY:
        copyField(field, sizeof field, desc->type);
        // TRANSLATORS: %s is the game's category word, a family name such as "Klondike".
        std::snprintf(buffer_, sizeof buffer_, tr("%s Type"), field);
        break;
      case GOAL_HEADING:
        std::snprintf(buffer_, sizeof buffer_, "%s", tr("Goal"));
        break;
      case OBJECTIVE:
        copyField(field, sizeof field, desc->objective);
        std::snprintf(buffer_, sizeof buffer_, "%s", tr(field));
        break;
      case RULES_HEADING:
        std::snprintf(buffer_, sizeof buffer_, "%s", tr("Details"));
        break;
      case RULES:
        buffer_[0] = '\0';
        break;
    }
    // The rules text is the one `tablorum-cli rules` prints, drafted from the record.
    const std::string shown = t.tag == RULES ? rulesText(g->safeCurGame()) : std::string(buffer_);
    Ref<Label> l = Label::createWithBMFont("font.fnt", shown, TextAlign::Left, t.lineWidth);
    if (!l) return false;
    l->setAnchorPoint(t.anchor);
    l->setScale(t.scale);
    l->setPosition(t.x, t.y);
    if (t.grey) l->setColor(grey);
    content->addChild(l, 0, t.tag);
  }
  // Below the rules, wherever they end.
  Node* rules = content->getChildByTag(RULES);
  const float below = rules->getPositionY() - rules->getContentSize().height * 0.3f - 30;
  Ref<Label> keysLabel = Label::createWithBMFont("font.fnt", keysText(), TextAlign::Left, 2000);
  if (!keysLabel) return false;
  keysLabel->setAnchorPoint({0, 1});
  keysLabel->setScale(0.3f);
  keysLabel->setPosition(16, std::max(below, 40.0f));
  keysLabel->setColor({255, 226, 140});
  content->addChild(keysLabel, 0, KEYS);
  return true;
}

const char* AppGameMenuHelpPopup::keysText() {
  return tr(
      "Keys: the arrows move the ring from pile to pile; Enter or Space picks the cards up "
      "(again on the same pile: one card fewer) and puts them down where the ring is; "
      "U undo, R redo, H hint, N new deal, Escape back.");
}

void AppGameMenuHelpPopup::onClickNext() {
  if (delegate) delegate->onClickBackButton(this);
}

void AppGameMenuHelpPopup::onClickBack() {
  if (delegate) delegate->onClickBackButton(this);
}

bool AppGameMenuHelpPopup::onTouchBegan(Touch* t) {
  scrolling_ = false;
  if (scrollView && frame_) {
    Vec2 p = frame_->convertToNodeSpace(t->getLocation());
    if (scrollView->getBoundingBox().containsPoint(p)) scrolling_ = scrollView->onTouchBegan(t);
  }
  return true;  // claimed either way: nothing below the popup is touched
}

void AppGameMenuHelpPopup::onTouchMoved(Touch* t) {
  if (scrolling_ && scrollView) scrollView->onTouchMoved(t);
}

void AppGameMenuHelpPopup::onTouchEnded(Touch* t) {
  if (scrolling_ && scrollView) scrollView->onTouchEnded(t);
  scrolling_ = false;
}

void AppGameMenuHelpPopup::onTouchCancelled(Touch* t) {
  if (scrolling_ && scrollView) scrollView->onTouchCancelled(t);
  scrolling_ = false;
}
