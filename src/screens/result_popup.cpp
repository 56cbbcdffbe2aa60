// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/result_popup.h"
#include "catalogue/language.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/action.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/texture.h"
#include "runtime/sound_manager.h"
#include "screens/view_link.h"

using namespace platform;

// Shows the result of a won game and animates it. init() resets the count-up, then show() builds
// the frame, labels and buttons from the current game's statistics. Once the frame has opened,
// callbackPopup() schedules updateScore(), which steps through `phase`: 0 counts the score up, 1
// pops the percentage and fires the star burst, 2 is at rest. The s0 methods run the burst beside
// those phases, and the tick unschedules itself when both are over. Button presses go on to the
// delegate.
Ref<AppGameResultPopup> AppGameResultPopup::create() {
  Ref<AppGameResultPopup> p(new AppGameResultPopup);
  if (!p->init()) return nullptr;
  return p;
}

bool AppGameResultPopup::init() {
  log("AppMainGameResultPopup::init()");
  if (!initPopup()) return false;
  shownScore = 0;
  targetScore = 1000;
  phase = 0;
  return true;
}

// Every early return comes before openFrame() and attach(), so a popup that could not be built
// whole is never opened. The caller has to look at the result.
bool AppGameResultPopup::show() {
  captureTouches();
  if (!buildFrame(false, nullptr)) return false;
  AppGameData* g = AppGameData::Get();
  stats = &g->stats[g->safeCurGame()];
  const GameStats& s = *stats;
  const Size fs = frame_->getContentSize();
  const float W = fs.width;

  Ref<Sprite> back = Sprite::create("resultback.png");
  Ref<Label> caption = popupLabel("Aller.fnt", tr("Won, of all your deals of this game"), {0, 0.5f},
                                  0.7f, W / 2 - 230, 580);
  Ref<Sprite> light = Sprite::create("lightback.png");
  if (!back || !caption || !light) return false;
  back->setPosition(W / 2, 540);
  frame_->addChild(back);
  frame_->addChild(caption);
  light->setPosition(W / 2 + PERCENT_SHIFT, 580);
  light->setScale(0.5f);
  light->setVisible(false);
  light->runAction(RepeatForever::create(RotateBy::create(4, LIGHT_TURN_SPEED * 4)));
  frame_->addChild(light, 2, LIGHT_TAG);
  light_ = light.get();

  const int percent = winPercent(s.won, s.played);
  char text[32];
  std::snprintf(text, sizeof text, "%d%c", percent, '%');
  Ref<Label> pct = Label::createWithBMFont("AllerGrey.fnt", text);
  if (!pct) return false;
  pct->setPosition(W / 2 + PERCENT_SHIFT, 586);
  pct->setVisible(false);
  frame_->addChild(pct, 2, PERCENT_TAG);
  percent_ = pct.get();
  // The caption, in two lines if need be, keeps left of the widest
  // percentage at the size it pops to.
  if (Ref<Label> widest = Label::createWithBMFont("AllerGrey.fnt", "100%")) {
    // The scale is the one updateScore() ends on. The caption starts at W / 2 - 230 and the
    // percentage is centred at W / 2 + 36, so W cancels out: a text shown 120 wide leaves 36 + 230
    // - 60 - 10 = 196.
    const float shown = widest->getContentSize().width * curveValue(POP_CURVE_SLOT, 1) * 1.6f;
    const float room = W / 2 + PERCENT_SHIFT - shown / 2 - 10 - caption->getPositionX();
    caption->fitInto(room, 80, 0.7f, true);
  }
  popX = W / 2 + PERCENT_SHIFT;
  popY = 586;
  popFrames = 15;
  popLeft = 15;
  popStarted = popSoundPlayed = false;
  starTotal = 0;
  s0Init(popX, popY);

  std::snprintf(text, sizeof text, "%d", int(s.lastMoves));
  struct Text {
    const char* text;
    Vec2 anchor;
    float scale, x, y;
    int tag;
    bool red;
  };
  const Color3B red{200, 0, 0};
  // The moves entry points into `text`, so that buffer must not change until the loop below has
  // made the labels. The score value starts empty and is filled in by updateScore().
  std::vector<Text> texts = {
      {tr("Score:"), {0, 0.5f}, 0.7f, W / 2 - 120, 520, -1, false},
      {"", {1, 0.5f}, 0.7f, W / 2 + 120, 520, SCORE_TAG, false},
      {tr("Moves:"), {0, 0.5f}, 0.7f, W / 2 - 120, 480, -1, false},
      {text, {1, 0.5f}, 0.7f, W / 2 + 120, 480, MOVES_TAG, false},
  };
  if (s.lastScore > 0 && s.lastScore == s.bestScore)
    texts.push_back({tr("NEW"), {0, 0.5f}, 0.5f, W / 2 + 130, 520, SCORE_TAG, true});
  if (s.lastMoves > 0 && s.lastMoves == s.bestMoves)
    texts.push_back({tr("NEW"), {0, 0.5f}, 0.5f, W / 2 + 130, 480, SCORE_TAG, true});
  // A caption keeps left of its value, as wide as the score can grow.
  float captionRoom = 200;
  std::vector<Label*> captions;
  // Captions start at W / 2 - 120 and values end at W / 2 + 120, 240 apart. If six zeros measure
  // 120 unscaled, the room is 240 - 84 - 12 = 144, with 12 as the gap.
  if (Ref<Label> widest = popupLabel("Aller.fnt", "000000", {1, 0.5f}, 0.7f, 0, 0))
    captionRoom = 240 - widest->getContentSize().width * 0.7f - 12;
  for (const Text& t : texts) {
    Ref<Label> l = popupLabel("Aller.fnt", t.text, t.anchor, t.scale, t.x, t.y);
    if (!l) return false;
    if (t.red) l->setColor(red);
    if (t.tag < 0) {
      l->fitInto(captionRoom, 0, t.scale);
      captions.push_back(l.get());
    }
    frame_->addChild(l, t.tag < 0 ? 0 : 1, t.tag);
    // The "NEW" labels carry the same tag, so the `red` test keeps the count-up from writing into
    // one of them.
    if (t.tag == SCORE_TAG && !t.red) scoreValue_ = l.get();
  }
  // Both captions at one size.
  float captionScale = 0.7f;
  for (Label* l : captions) captionScale = std::min(captionScale, l->getScale());
  for (Label* l : captions) {
    l->stopFitting();
    l->setScale(captionScale);
  }
  // The game's statistics with this win counted.
  char line[200];
  std::snprintf(line, sizeof line,
                tr("Played %d   Won %d (%d%%)   Best score %d\nFewest moves %d   Streak %d   "
                   "Longest %d"),
                int(s.played), int(s.won), percent, int(s.bestScore), int(s.bestMoves),
                int(s.streak), int(s.bestStreak));
  if (const int32_t best = g->bestSeconds[g->safeCurGame()]; best > 0) {
    // snprintf cuts the line at 199 characters, so `used` stays below the buffer's size and the
    // append has at least one byte for its terminator.
    const size_t used = std::strlen(line);
    std::snprintf(line + used, sizeof line - used, "\n%s %s", tr("Best time"),
                  clockText(best).c_str());
  }
  Ref<Label> statsLine = popupLabel("font.fnt", line, {0.5f, 0.5f}, 0.36f, W / 2, 395);
  if (!statsLine) return false;
  statsLine->setAlignment(TextAlign::Center);
  statsLine->fitInto(W - 60, 0, 0.36f);
  frame_->addChild(statsLine, 0, STATS_TAG);

  Ref<Label> congrats =
      popupLabel("font.fnt", tr("Congrats"), {0.5f, 1}, 0.86f, W / 2, fs.height - 30);
  if (!congrats) return false;
  congrats->fitInto(W - 200, 0, 0.86f);  // clear of the close button
  frame_->addChild(congrats);

  bool ok =
      addLabelledButton("appbuttonnewdeal.png", ButtonFace::Pill, tr("New Deal"), W / 2, 320, 1,
                        [this] { onClickContinue(); }) &&
      addLabelledButton("appbuttonretrydeal.png", ButtonFace::Pill, tr("Retry Deal"), W / 2, 220, 1,
                        [this] { onClickReplay(); }) &&
      addLabelledButton("appbuttonmenu.png", ButtonFace::Pill, tr("Main Menu"), W / 2, 90, 1,
                        [this] { onClickGoMenu(); }) &&
      addButton("appbuttoresume.png", W - 50, fs.height - 50, 1, 1.1f, [this] { onClickResume(); });
  if (!ok) return false;

  targetScore = s.lastScore;
  openFrame(OPEN_SECONDS, [this] { callbackPopup(); });
  attach();
  return true;
}

void AppGameResultPopup::callbackPopup() {
  schedule([this](float dt) { updateScore(dt); }, "updateScore", 0);
  AppSoundManager::Get()->PlayEffect("sound_joy", false);
}

void AppGameResultPopup::updateScore(float) {
  AppSoundManager* sounds = AppSoundManager::Get();
  sounds->Clear();
  if (phase == 0) {
    if (targetScore < 0 || shownScore >= targetScore) {
      shownScore = targetScore;  // nothing to count (or a negative score): shown at once
      phase = 1;
    } else {
      // A twentieth of the target per tick, but at least 5: 1000 climbs by 50 in 20 ticks, while
      // 60 would give 3 and so climbs by 5 in 12. Without the floor a target below 20 would never
      // be reached.
      int step = int(float(targetScore) * 0.05f);
      shownScore += step > 5 ? step : 5;
      if (shownScore >= targetScore) {
        shownScore = targetScore;
        phase = 1;
      }
      sounds->PlayEffect("sound_star_effect", false);
    }
    if (auto* l = dynamic_cast<Label*>(scoreValue_)) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", shownScore);
      l->setString(text);
    }
  } else if (phase == 1 && popLeft > 0) {
    --popLeft;
    // Progress runs from 1/15 to 1, counted in calls and not in elapsed time. The burst fires on
    // the fifth tick, where popLeft is 10 and d is 0.33; on the last one d is exactly 1, which
    // puts the label back on its true place.
    float d = (popFrames - float(popLeft)) / popFrames;
    if (d > 0.3f && d < 1) {
      // The label trembles while the burst runs.
      percent_->setPosition(popX + float(std::rand() % 4 - 2), popY + float(std::rand() % 4 - 2));
      if (!popStarted) {
        popStarted = true;
        light_->setVisible(true);
        light_->setOpacity(200);
        s0fire();
      }
    } else {
      percent_->setPosition(popX, popY);
    }
    if (!popSoundPlayed) {
      popSoundPlayed = true;
      sounds->PlayEffect("sound_star_effect", false);
    }
    percent_->setVisible(true);
    percent_->setScale(curveValue(POP_CURVE_SLOT, d) * 1.6f);
    if (popLeft == 0) phase = 2;
  }
  s0Update();
  // Once the count-up and the burst are over nothing is left to tick, and the
  // light slows to rest: a still popup costs no frames.
  if (phase == 2 && starIdle) {
    // The condition needs both parts: starIdle also holds before the burst fires, and the burst
    // can outlast phase 1.
    unschedule("updateScore");
    light_->stopAllActions();
    // A steady slowdown covers half the angle of full speed: 115 degrees a second over 1.5 seconds
    // gives 86.25 degrees.
    const float turn = LIGHT_TURN_SPEED * LIGHT_STOP_SECONDS / 2;  // from full speed to rest
    light_->runAction(EaseOut::create(RotateBy::create(LIGHT_STOP_SECONDS, turn)));
  }
}

// Needs frame_, which becomes the sprite's parent. A second call keeps the existing sprite and its
// position, and only makes it idle again.
void AppGameResultPopup::s0Init(float x, float y) {
  if (!starSprite) {
    Ref<Sprite> s = Sprite::create();
    s->setPosition(x, y);
    s->setScale(2.2f);
    s->setBlendAdditive(true);
    frame_->addChild(s, 2);
    starSprite = s.get();
  }
  starIdle = true;
  starSprite->setVisible(false);
}

void AppGameResultPopup::s0fire() {
  starIdle = false;
  starTotal = 0;
  if (starSprite) starSprite->setVisible(true);
}

void AppGameResultPopup::s0Update() {
  if (starIdle || !starSprite) return;
  Animation* burst = AnimationCache::Get().getAnimation("starexplode");
  int n = burst ? burst->frameCount() : 0;
  // starTotal grows by 5 a tick, so the sequence advances 0.75 pictures a tick: 15 pictures are
  // through after 20 steps. The modulo keeps the index valid on the closing tick. With no pictures
  // n is 0, so the first tick ends the burst and the popup still comes to rest.
  float at = starTotal / 100 * 15;
  if (n > 0) starSprite->setFrameFromSequence(burst, int(at) % n);
  if (at >= float(n)) {
    starSprite->setVisible(false);
    starIdle = true;
  }
  starTotal += 5;
}

// Without a delegate the press does nothing. The popup does not close itself here; that is left to
// the delegate.
void AppGameResultPopup::onClickContinue() {
  if (delegate) delegate->onClickContinueButton(this);
}
void AppGameResultPopup::onClickReplay() {
  if (delegate) delegate->onClickReplayButton(this);
}
void AppGameResultPopup::onClickGoMenu() {
  if (delegate) delegate->onClickGoMenuButton(this);
}
void AppGameResultPopup::onClickResume() {
  if (delegate) delegate->onClickResumeButton(this);
}
