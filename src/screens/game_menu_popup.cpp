// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game_menu_popup.h"
#include "catalogue/language.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalogue/board_type.h"
#include "platform/label.h"
#include "platform/log.h"
#include "runtime/sound_manager.h"
#include "store/game_data.h"

using namespace platform;

Ref<AppGameMenuPopup> AppGameMenuPopup::create() {
  Ref<AppGameMenuPopup> p(new AppGameMenuPopup);
  log("AppMainGameMenuPopup::create()");
  if (!p->initPopup()) return nullptr;
  return p;
}

std::string AppGameMenuPopup::statisticsText(int played, int won, int bestMoves, int bestScore) {
  const int percent = winPercent(won, played);
  char text[80];
  std::snprintf(text, sizeof text, "%d\n%d%c\n%d\n%d", played, percent, '%', bestMoves, bestScore);
  return text;
}

std::string AppGameMenuPopup::dealLine(const char* game, uint32_t deal) {
  char text[160];
  // TRANSLATORS: the game's name, then the number of the deal on the table.
  std::snprintf(text, sizeof text, tr("%s, deal %u"), game, unsigned(deal));
  return text;
}

std::string AppGameMenuPopup::streakText(int streak, int bestStreak) {
  return std::to_string(streak) + "\n" + std::to_string(bestStreak);
}

void AppGameMenuPopup::addAction(const std::string& text, const char* image, ButtonFace face,
                                 std::function<void()> handler, int tag) {
  extra_.push_back({text, image, face, std::move(handler), tag});
}

bool AppGameMenuPopup::show() {
  captureTouches();
  // A window wider than tall: the statistics and switches on the left, the
  // actions in a column on the right. Else one above the other, the frame
  // growing with the actions added.
  const Size window = windowSize();
  const bool wide = window.width > window.height * 1.25f;
  constexpr float ACTION_ROW = 78;  // picture pixels an action takes in the column
  const float tall = 740 + (wide ? 0 : ACTION_ROW * float(extra_.size()));
  const Size frameSize{wide ? std::min(1240.0f, (window.width - 16) / FRAME_SCALE) : 640,
                       std::min(tall, (window.height - 16) / FRAME_SCALE)};
  if (!buildFrame(true, tr("Pause Menu"), frameSize)) return false;
  AppGameData* g = AppGameData::Get();
  const int game = g->safeSelGame();
  const GameStats& s = g->stats[game];
  Size fs = frame_->getContentSize();
  // The statistics and switches keep their places under the title band.
  const float dy = fs.height - 740;

  char name[sizeof BOARDTYPE::name + 1] = {};
  std::memcpy(name, BoardType[game].name, sizeof BOARDTYPE::name);
  struct Text {
    const char* font;
    std::string text;
    Vec2 anchor;
    float x, y;
    int tag;
  };
  // Captions one a line, beside the values' lines.
  const std::string captions = std::string(tr("Played")) + "\n" + tr("Winning Percent") + "\n" +
                               tr("Fewest Moves") + "\n" + tr("Best Score");
  const std::string streakCaptions = std::string(tr("Streak")) + "\n" + tr("Longest");
  constexpr int TOGGLE_TAG = -2;  // a toggle's words, untagged once placed
  std::vector<Label*> toggles;
  const Text texts[] = {
      {"font.fnt", dealLine(name, uint32_t(g->dealSeed)), {0, 1}, 20, 630, NAME_TAG},
      {"font1.fnt", captions, {0, 1}, 30, 590, CAPTIONS_TAG},
      {"font.fnt",
       statisticsText(s.played, s.won, s.bestMoves, s.bestScore),
       {1, 1},
       320,
       590,
       STATS_VALUES_TAG},
      // A toggle's words stand level with the middle of its box.
      {"font.fnt", tr("Auto Hint"), {0, 0.5f}, 400, 576, TOGGLE_TAG},
      {"font.fnt", tr("Auto Play"), {0, 0.5f}, 400, 511, TOGGLE_TAG},
      {"font1.fnt", streakCaptions, {0, 1}, 30, 470, STREAK_CAPTIONS_TAG},
      {"font.fnt", streakText(s.streak, s.bestStreak), {1, 1}, 320, 470, STREAK_VALUES_TAG},
      {"font.fnt", tr("Winnable"), {0, 0.5f}, 400, 446, TOGGLE_TAG},
      {"font.fnt", tr("Win Light"), {0, 0.5f}, 400, 381, TOGGLE_TAG},
  };
  for (const Text& t : texts) {
    Ref<Label> l = popupLabel(t.font, t.text, t.anchor, 0.46f, t.x, t.y + dy);
    if (!l) return false;
    // The game's name keeps inside the frame.
    if (t.tag == TOGGLE_TAG) toggles.push_back(l.get());
    if (t.tag == NAME_TAG) l->fitInto(fs.width - 2 * t.x, 0, 0.46f);
    frame_->addChild(l, 0, t.tag == TOGGLE_TAG ? -1 : t.tag);
  }
  // The captions keep left of the values, which move right as far as the
  // toggles for a long caption; past that both blocks shrink together, so
  // that each caption stays on its value's line.
  {
    auto* captions = static_cast<Label*>(frame_->getChildByTag(CAPTIONS_TAG));
    auto* streakCaptions = static_cast<Label*>(frame_->getChildByTag(STREAK_CAPTIONS_TAG));
    Node* values = frame_->getChildByTag(STATS_VALUES_TAG);
    Node* streakValues = frame_->getChildByTag(STREAK_VALUES_TAG);
    const float left = captions->getPositionX(), right = 390, gap = 12;
    const float captionW =
        std::max(captions->getContentSize().width, streakCaptions->getContentSize().width);
    const float valuesW =
        std::max(values->getContentSize().width, streakValues->getContentSize().width);
    const float scale = std::min(0.46f, (right - left - gap) / std::max(captionW + valuesW, 1.0f));
    for (Node* n :
         {static_cast<Node*>(captions), static_cast<Node*>(streakCaptions), values, streakValues})
      n->setScale(scale);
    values->setPositionX(
        std::max(values->getPositionX(), left + (captionW + valuesW) * scale + gap));
    streakValues->setPositionX(values->getPositionX());
  }
  // The streaks line up under the values above them.
  Node* values = frame_->getChildByTag(STATS_VALUES_TAG);
  Node* streaks = frame_->getChildByTag(STREAK_VALUES_TAG);
  streaks->setAnchorPoint({0, 1});
  streaks->setPositionX(values->getPositionX() -
                        values->getContentSize().width * values->getScale());

  // The actions stand one under another, evenly, at one size.
  constexpr float DEAL_SCALE = 0.85f;
  const float ax = wide ? fs.width - 320 : fs.width / 2;
  // In menu order: New deal, Resume, Retry deal, Main menu, the two boxes, sound.
  MenuItem* newDeal = addLabelledButton("appbuttonnewdeal.png", ButtonFace::Pill, tr("New Deal"),
                                        ax, 0, DEAL_SCALE, [this] { onClickNew(); });
  bool ok = newDeal && addButton("appbuttoresume.png", fs.width - 50, fs.height - 50, 0.9f, 1.1f,
                                 [this] { onClickResume(); });
  MenuItem* retry =
      ok ? addLabelledButton("appbuttonretrydeal.png", ButtonFace::Pill, tr("Retry Deal"), ax, 0,
                             DEAL_SCALE, [this] { onClickReplay(); })
         : nullptr;
  MenuItem* goMenu = retry
                         ? addLabelledButton("appbuttonmenu.png", ButtonFace::Pill, tr("Main Menu"),
                                             ax, 0, DEAL_SCALE, [this] { onClickGoMenu(); })
                         : nullptr;
  // The sound switch: beside the actions, or under the statistics.
  const Vec2 sound = wide ? Vec2{320, 200 + dy} : Vec2{560, 276};
  ok = goMenu &&
       addButton(
           "menucheckback.png", 590, 576 + dy, 1, 1.0f, [this] { onClickHint(); }, HINT_TAG) &&
       addButton(
           "menucheckback.png", 590, 511 + dy, 1, 1.0f, [this] { onClickAutoplay(); },
           AUTOPLAY_TAG) &&
       addButton(
           "apprbuttonsound.png", sound.x, sound.y, 0.8f, 1.3f, [this] { onClickSound(); },
           SOUND_TAG) &&
       // After the design's seven, so that their order in the menu stays.
       addButton(
           "menucheckback.png", 590, 446 + dy, 1, 1.0f, [this] { onClickWinnable(); },
           WINNABLE_TAG) &&
       addButton(
           "menucheckback.png", 590, 381 + dy, 1, 1.0f, [this] { onClickLight(); }, LIGHT_TAG);
  if (!ok) return false;
  MenuItem* choose = addLabelledButton(
      "appbuttonchoose.png", ButtonFace::Pill, tr("Choose Game"), ax, 0, DEAL_SCALE,
      [this] { onClickChoose(); }, CHOOSE_TAG);
  if (!choose) return false;
  std::vector<Node*> column{newDeal, retry, choose};
  for (const Action& a : extra_) {
    MenuItem* item =
        addLabelledButton(a.image, a.face, a.text, ax, 0, DEAL_SCALE, a.handler, a.tag);
    if (!item) return false;
    column.push_back(item);
  }
  column.push_back(goMenu);
  // Portrait: the column under the switches, left of the sound switch.
  layoutColumn(column, ax, wide ? fs.height - 130 : 360 + dy, 48, 12);
  // A toggle's words keep left of its box, in two lines if need be, and
  // clear of the actions' column where it stands below them.
  const float columnTop =
      newDeal->getPositionY() + newDeal->getContentSize().height * newDeal->getScale() / 2;
  const float columnLeft =
      newDeal->getPositionX() - newDeal->getContentSize().width * newDeal->getScale() / 2;
  for (Label* l : toggles) {
    float room = 50;
    if (columnTop < l->getPositionY() && columnLeft < 560)
      room = std::min(room, 2 * (l->getPositionY() - columnTop) - 2);
    l->fitInto(560 - l->getPositionX(), std::max(room, 1.0f), 0.46f, true);
  }
  const std::pair<int, const char*> marks[] = {{HINT_TAG, "menucheck.png"},
                                               {AUTOPLAY_TAG, "menucheck.png"},
                                               {SOUND_TAG, "apprbuttonbackslash.png"},
                                               {WINNABLE_TAG, "menucheck.png"},
                                               {LIGHT_TAG, "menucheck.png"}};
  for (auto [tag, image] : marks) {
    Node* button = menu_->getChildByTag(tag);
    Ref<Sprite> mark = Sprite::create(image);
    if (!mark) return false;
    Size bs = button->getContentSize();
    mark->setPosition(bs.width / 2, bs.height / 2);
    button->addChild(mark, 0, MARK_TAG);
  }
  showMark(HINT_TAG, g->hintOff == 0);
  showMark(AUTOPLAY_TAG, g->autoPlayOff == 0);
  showMark(SOUND_TAG, g->soundOn == 0);
  showMark(WINNABLE_TAG, g->winnableOnly != 0);
  showMark(LIGHT_TAG, g->winnableLight != 0);
  AppSoundManager::Get()->setEffectsVolume(g->soundOn ? 1.0f : 0.0f);

  openFrame(FADE_SECONDS);
  attach();
  return true;
}

// Does nothing when the menu, the button or its mark does not exist.
void AppGameMenuPopup::showMark(int buttonTag, bool visible) {
  if (!menu_) return;
  if (Node* button = menu_->getChildByTag(buttonTag))
    if (Node* mark = button->getChildByTag(MARK_TAG)) mark->setVisible(visible);
}

// This and the other navigation handlers leave the popup open; closing it is the delegate's part.
// Without a delegate the button does nothing.
void AppGameMenuPopup::onClickResume() {
  if (delegate) delegate->onClickResumeButton(this);
}
void AppGameMenuPopup::onClickNew() {
  if (delegate) delegate->onClickNewButton(this);
}
void AppGameMenuPopup::onClickReplay() {
  if (delegate) delegate->onClickReplayButton(this);
}
void AppGameMenuPopup::onClickGoMenu() {
  if (delegate) delegate->onClickGoMenuButton(this);
}

void AppGameMenuPopup::onClickChoose() {
  if (delegate) delegate->onClickChooseButton(this);
}

// The new value is stored and saved before the delegate hears of it, so whatever the delegate
// reads in response is already current.
void AppGameMenuPopup::onClickWinnable() {
  AppGameData* g = AppGameData::Get();
  g->winnableOnly = g->winnableOnly ? 0 : 1;
  g->RecordSave();
  showMark(WINNABLE_TAG, g->winnableOnly != 0);
  if (delegate) delegate->onSettingsChanged(this);
}

void AppGameMenuPopup::onClickLight() {
  AppGameData* g = AppGameData::Get();
  g->winnableLight = g->winnableLight ? 0 : 1;
  g->RecordSave();
  showMark(LIGHT_TAG, g->winnableLight != 0);
  if (delegate) delegate->onSettingsChanged(this);
}

// Going from 0 to 1 switches hints off, so the check disappears when the flag is set.
void AppGameMenuPopup::onClickHint() {
  AppGameData* g = AppGameData::Get();
  g->hintOff = g->hintOff ? 0 : 1;
  g->RecordSave();
  showMark(HINT_TAG, g->hintOff == 0);
}

void AppGameMenuPopup::onClickAutoplay() {
  AppGameData* g = AppGameData::Get();
  g->autoPlayOff = g->autoPlayOff ? 0 : 1;
  g->RecordSave();
  showMark(AUTOPLAY_TAG, g->autoPlayOff == 0);
}

void AppGameMenuPopup::onClickSound() {
  AppGameData* g = AppGameData::Get();
  g->soundOn = g->soundOn ? 0 : 1;
  g->RecordSave();
  showMark(SOUND_TAG, g->soundOn == 0);
  // The volume follows the flag at once; show() sets it by the same rule whenever the menu is
  // built.
  AppSoundManager::Get()->setEffectsVolume(g->soundOn ? 1.0f : 0.0f);
}
