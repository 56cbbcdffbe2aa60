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
  // strnlen stops after N bytes, so a field with no terminator is not read past its end. Text too
  // long for the buffer is cut: 8 letters into 5 bytes keep 4, with the terminator in the fifth.
  // The size must be at least 1, or the subtraction wraps round.
  size_t n = std::min(strnlen(field, N), size - 1);
  std::memcpy(out, field, n);
  out[n] = '\0';
}

// "Deck: 1", "Decks: 2".
std::string deckLine(int decks) {
  char line[64];
  // The count goes in twice: once to choose the singular or plural form, once as the number
  // printed.
  std::snprintf(line, sizeof line, trn("Deck: %d", "Decks: %d", decks), decks);
  return line;
}

// An index outside the table takes the nearest end, so -1 reads the first text and N the last.
template <size_t N>
const char* ratingText(const char (&table)[N][100], int index) {
  return table[std::clamp(index, 0, int(N) - 1)];
}

}  // namespace

// Only finds the scene to open over; nothing is built or visible until show(). Null when no scene
// is running.
Ref<AppGameMenuHelpPopup> AppGameMenuHelpPopup::create() {
  Ref<AppGameMenuHelpPopup> p(new AppGameMenuHelpPopup);
  log("AppGameMenuHelpPopup::create()");
  if (!p->initPopup()) return nullptr;
  return p;
}

bool AppGameMenuHelpPopup::show() {
  captureTouches();
  // As large as the window allows: lines as wide as a comfortable read, the
  // page as tall as the window.
  const Size window = windowSize();
  // In a window 480 by 800 the page is 464 wide (480 - 16) and 560 tall (784 cut to the limit).
  // The lower limits win in a very small window, where the page may then be larger than the
  // window.
  const float width = std::clamp(window.width - 16, 300.0f, 620.0f);
  const float height = std::clamp(window.height - 16, 360.0f, 560.0f);
  // openFrame() ends its animation at FRAME_SCALE, so the size is divided by it here to come out
  // as width by height on the screen.
  if (!buildFrame(true, tr("How To Play"), {width / FRAME_SCALE, height / FRAME_SCALE}))
    return false;
  Size fs = frame_->getContentSize();
  // Labels wrap in their own units before scaling. A frame 670 wide leaves 600 for text, which is
  // about 1304 at a scale of 0.46. initNode00() reads this, so it is set first.
  textWidth_ = (fs.width - 70) / TEXT_SCALE;
  if (!addButton("appbuttonok.png", fs.width - 50, fs.height - 50, 1, 1.1f,
                 [this] { onClickNext(); }))
    return false;

  Ref<Layer> container = Layer::create();
  // Heights in the page count up from its bottom: the name, placed at 1200 by its top edge,
  // touches the top of the page.
  container->setContentSize({200, 1200});
  Ref<Node> c = Node::create();
  container->addChild(c);
  content = c.get();
  Ref<ScrollView> sv = ScrollView::create({fs.width - 20, fs.height - 150}, container);
  sv->setPosition(0, 40);
  frame_->addChild(sv, 1, SCROLL_TAG);
  scrollView = sv.get();
  // The wheel listener set up by captureTouches() does nothing until it has a view to scroll.
  wheelScroll = scrollView;
  if (!initNode00()) return false;
  // A long text makes the page longer: everything moves up by what the last
  // lines would reach below its bottom.
  if (Node* keys = content->getChildByTag(KEYS)) {
    // The label hangs from its top edge, so its bottom is its position less its scaled height.
    // Keys at 100 and 400 tall end at 100 - 184 = -84; everything then moves up by 104 and the
    // last line rests at 20.
    const float bottom = keys->getPositionY() - keys->getContentSize().height * TEXT_SCALE;
    if (bottom < 20) {
      const float up = 20 - bottom;
      for (auto& child : content->getChildren())
        child->setPosition(child->getPositionX(), child->getPositionY() + up);
      // The page grows by the same distance the labels moved, which keeps the name at its top
      // edge.
      container->setContentSize({200, 1200 + up});
    }
  }
  // Waits until the page has its final height.
  scrollView->setContentOffset(scrollView->minContainerOffset());  // the top of the text

  openFrame(FADE_SECONDS);
  // Joining the scene comes last, so a failure in an earlier step returns without having put a
  // half-built popup on the screen.
  attach();
  return true;
}

// Fills the scrolling page from the current game's record. It needs frame_, content and
// textWidth_, which show() sets before calling it, and gives up at the first label that cannot be
// made.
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
  const float right = frame_->getContentSize().width - 60;
  // Positions are those of the anchor: the left top corner for most rows, the right top corner for
  // the category, which therefore grows leftwards from the margin.
  const Text layout[] = {
      {NAME, {0, 1}, 0.5f, false, 40, 1200, 0},
      {RATINGS, {0, 1}, 0.38f, true, 60, 1154, 0},
      {CATEGORY, {1, 1}, 0.45f, false, right, 1150, 0},
      {GOAL_HEADING, {0, 1}, 0.45f, false, 40, 1034, 0},
      {OBJECTIVE, {0, 1}, TEXT_SCALE, true, 30, 990, textWidth_},
      {RULES_HEADING, {0, 1}, 0.45f, false, 40, 930, 0},
      {RULES, {0, 1}, TEXT_SCALE, true, 30, 890, textWidth_},
  };
  char field[sizeof BOARDTYPE::rules + 1];
  for (const Text& t : layout) {
    switch (t.tag) {
      case NAME:
        copyField(buffer_, sizeof buffer_, desc->name);
        break;
      case RATINGS:
        // The string from deckLine() is a temporary that lives until the end of this statement,
        // long enough for snprintf to read it.
        std::snprintf(buffer_, sizeof buffer_, "%s\n%s\n%s\n%s",
                      tr(ratingText(mLevelText1, desc->level)),
                      tr(ratingText(mSkillText1, desc->skill)), deckLine(desc->decks).c_str(),
                      tr(ratingText(mRedealText1, desc->redeal)));
        break;
      case CATEGORY:
        // Copied first because both "%s" and tr() need a terminated string, which the record does
        // not promise.
        copyField(field, sizeof field, desc->type);
        // TRANSLATORS: %s is the game's category word, a family name such as "Klondike".
        std::snprintf(buffer_, sizeof buffer_, tr("%s Type"), field);
        break;
      case GOAL_HEADING:
        std::snprintf(buffer_, sizeof buffer_, "%s", tr("Goal"));
        break;
      case OBJECTIVE:
        copyField(field, sizeof field, desc->objective);
        // The text goes through "%s" so that a percent sign in it is printed and not taken as a
        // format.
        std::snprintf(buffer_, sizeof buffer_, "%s", tr(field));
        break;
      case RULES_HEADING:
        std::snprintf(buffer_, sizeof buffer_, "%s", tr("Details"));
        break;
      case RULES:
        // The rules do not pass through the buffer: their text is taken from rulesText() below, so
        // its size sets no limit on them.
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
  // The name across the page; the ratings and the category side by side, the
  // category in what room the ratings leave, in lines if need be.
  auto* name = static_cast<Label*>(content->getChildByTag(NAME));
  name->fitInto(right - name->getPositionX(), 0, name->getScale());
  auto* ratings = static_cast<Label*>(content->getChildByTag(RATINGS));
  // The ratings may take six tenths of the row: from 60 to a right margin at 600 that is 324.
  ratings->fitInto((right - ratings->getPositionX()) * 0.6f, 0, ratings->getScale());
  auto* category = static_cast<Label*>(content->getChildByTag(CATEGORY));
  category->setAlignment(TextAlign::Right);
  // The category gets what remains, less a gap of 16. This reads the size and scale of the
  // ratings, so it must follow their fitting. Ratings drawn 200 wide in that same row leave 600 -
  // 60 - 200 - 16 = 324.
  category->fitInto(
      right - ratings->getPositionX() - ratings->getContentSize().width * ratings->getScale() - 16,
      ratings->getContentSize().height * ratings->getScale(), category->getScale(), true);
  // Below the rules, wherever they end.
  Node* rules = content->getChildByTag(RULES);
  // Rules 500 tall before scaling end at 890 - 230 = 660, and with the gap of 30 the keys start at
  // 630.
  const float below = rules->getPositionY() - rules->getContentSize().height * TEXT_SCALE - 30;
  Ref<Label> keysLabel =
      Label::createWithBMFont("font.fnt", keysText(), TextAlign::Left, textWidth_);
  if (!keysLabel) return false;
  keysLabel->setAnchorPoint({0, 1});
  keysLabel->setScale(TEXT_SCALE);
  keysLabel->setPosition(30, std::max(below, 40.0f));
  keysLabel->setColor({255, 226, 140});
  // show() looks this tag up to find where the page ends.
  content->addChild(keysLabel, 0, KEYS);
  return true;
}

const char* AppGameMenuHelpPopup::keysText() {
  return tr(
      "Keys: the arrows move the ring from pile to pile; Enter or Space picks the cards up "
      "(again on the same pile: one card fewer) and puts them down where the ring is; "
      "Ctrl+Z or U undo, Ctrl+Y, Shift+Ctrl+Z or R redo, H hint (again: the next move), "
      "F1 these rules, Ctrl+N new deal, F5 the same deal again, Ctrl+D a deal by its number, "
      "Ctrl+Q quit, Escape back. A double-click sends a card to its best place.\n \n"
      "Score: each card on a foundation scores 100 and each card turned face up 10; each "
      "undo costs 100, each new pass through the stock 20, and each tap on a card that "
      "cannot move 10. Games of more or fewer cards are scored as if of 52.");
}

// The popup does not close itself: the OK button and the back key both come here, and the delegate
// decides what follows. With no delegate set, nothing happens.
void AppGameMenuHelpPopup::onClickNext() {
  if (delegate) delegate->onClickBackButton(this);
}

void AppGameMenuHelpPopup::onClickBack() {
  if (delegate) delegate->onClickBackButton(this);
}

bool AppGameMenuHelpPopup::onTouchBegan(Touch* t) {
  scrolling_ = false;
  if (scrollView && frame_) {
    // The scroll view is a child of the frame, so its bounding box is in the frame's coordinates
    // and the touch has to be converted to them before the test.
    Vec2 p = frame_->convertToNodeSpace(t->getLocation());
    if (scrollView->getBoundingBox().containsPoint(p)) scrolling_ = scrollView->onTouchBegan(t);
  }
  return true;  // claimed either way: nothing below the popup is touched
}

void AppGameMenuHelpPopup::onTouchMoved(Touch* t) {
  // Passed on only when the view accepted the start of this touch; a finger that went down outside
  // the text and slid onto it does not scroll.
  if (scrolling_ && scrollView) scrollView->onTouchMoved(t);
}

void AppGameMenuHelpPopup::onTouchEnded(Touch* t) {
  if (scrolling_ && scrollView) scrollView->onTouchEnded(t);
  scrolling_ = false;
}

void AppGameMenuHelpPopup::onTouchCancelled(Touch* t) {
  if (scrolling_ && scrollView) scrollView->onTouchCancelled(t);
  // Cleared here as at a normal end, so that no later event is taken for part of this touch.
  scrolling_ = false;
}
