// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/effects.h"

#include <algorithm>
#include <cstdlib>

#include "catalogue/language.h"
#include "engine/board.h"
#include "engine/layout.h"
#include "platform/label.h"
#include "runtime/game_logic.h"
#include "runtime/sound_manager.h"
#include "view/game_layer.h"

using platform::Ref;
using platform::Sprite;

// Runs the table's short animations: cards flying in, a tumbling picture, a burst of flame rings
// and a worded banner. Set loads an effect's starting values and puts its sprites on the table,
// then each Update advances it one step, counting calls and ignoring the time passed in, until
// done is set. Set leaves done alone, so a finished effect needs clear before it can run again.
// Sprites outlive a run: retire takes them off the table and fresh resets them for the next. Most
// movement is shaped by curves from CurvedVals, and a banner can start a flame burst of its own.
const BroadcastKind broadcastKinds[BROADCAST_KINDS] = {
    {"broadcast_startmove.png", N_("Your Move"), 70, nullptr},
    {"broadcast_starttime.png", N_("Clock Starts"), 70, nullptr},
    {"broadcast_achieved.png", N_("You Won!"), 90, "sound_victory"},
    {"broadcast_firetime.png", N_("Fire Time!"), 90, nullptr},
    {"broadcast_lastchance.png", N_("Last Chance"), 90, nullptr},
    {"broadcast_bonusscore.png", N_("Bonus Score"), 90, nullptr},
    {"broadcast_levelcomplete.png", N_("Level Complete"), 120, nullptr},
    {"broadcast_levelfailed.png", N_("Level Failed"), 120, nullptr},
};

namespace {

void place(Sprite* s, float x, float y) {
  s->setPosition(BGameLayer::Get()->tableToNode(x, y));
}

// Without a table area the sprite stays unparented, but the effect still counts down and finishes.
void addToTable(Sprite* s, int zOrder) {
  if (platform::Node* table = BGameLayer::Get()->tableArea) table->addChild(s, zOrder);
}

}  // namespace

void SpriteEffect::Recycle() {
  if (pool) pool->Recycle(this);
}

// Detaches and hides the sprite but keeps the reference, so fresh can reuse the object. Null is
// accepted.
void SpriteEffect::retire(Sprite* sprite) {
  if (!sprite) return;
  if (sprite->getParent()) sprite->removeFromParent();
  sprite->setVisible(false);
}

// A reused sprite still carries the last run's look, so what an effect may have changed is put
// back here. Children are left in place, which lets the banner find its label again. A property
// newly changed by an effect needs its reset here too.
Sprite* SpriteEffect::fresh(Ref<Sprite>& sprite) {
  if (!sprite) {
    sprite = Sprite::create();
    return sprite;
  }
  retire(sprite);
  // The cast picks the SpriteFrame overload, which a bare nullptr could leave ambiguous.
  sprite->setSpriteFrame(static_cast<platform::SpriteFrame*>(nullptr));
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(0, 0);
  sprite->setScale(1);
  sprite->setRotation(0);
  sprite->setOpacity(255);
  sprite->setColor(platform::colors::white);
  sprite->setBlendAdditive(false);
  sprite->clearVisiblePart();
  sprite->setVisible(true);
  return sprite;
}

// --- Deal-in flight -----------------------------------------------------------

void CardInitMove::clear() {
  retire(sprite);
  done = false;
  frame = -1;
  startX = startY = endX = endY = curX = curY = 0;
  pile = index = delay = 0;
  remaining = total = FLIGHT_FRAMES;
  curve = nullptr;
}

// A negative frame means the card flies face down. The scale is set along with the frame because
// both depend on the current picture set.
void CardInitMove::showPicture() {
  const CardPictures& p = BGameLayer::Get()->pictures();
  if (frame >= 0)
    sprite->setFrameFromSequence(p.faces, frame);
  else
    sprite->setFrameFromSequence(p.back, 0);
  sprite->setScale(p.scaleX, p.scaleY);
}

void CardInitMove::Set(float sx, float sy, float ex, float ey, int f, int d, int zOrder, int p,
                       int i) {
  startX = curX = sx;
  startY = curY = sy;
  endX = ex;
  endY = ey;
  frame = f;
  delay = d;
  pile = p;
  index = i;
  remaining = total = FLIGHT_FRAMES;
  curve = &CurvedVals::Get()->slot[11];
  fresh(sprite);
  // Anchored at the top left, so the flight's coordinates are those of the card's corner, not its
  // middle.
  sprite->setAnchorPoint({0, 1});
  showPicture();
  // No place until the flight starts: at the node's origin it lies below the
  // screen's bottom edge, out of sight.
  addToTable(sprite, zOrder);
}

void CardInitMove::Update(float) {
  if (done) return;
  if (sprite) showPicture();  // a change of card set shows at once
  // With a delay of 3, three updates only count down and the fourth makes the first step.
  if (delay > 0) {
    --delay;
    return;
  }
  // Tested before the decrement, and remaining drops by one per call, so the sound plays once per
  // flight.
  if (remaining == 15) AppSoundManager::Get()->PlayEffect("sound_cardthrow", false);
  --remaining;
  if (remaining > 0) {
    const float u = 1 - float(remaining) / float(FLIGHT_FRAMES);
    // Slot 11 eases in and out as 3u² - 2u³: a quarter of the way through, k is about 0.16;
    // halfway it is 0.5.
    const float k = curve->getOutValue(u);
    curX = startX + (endX - startX) * k;
    curY = startY + (endY - startY) * k;
    if (sprite) place(sprite, curX, curY);
    return;
  }
  // The end position itself is never drawn by this sprite; the pile's own card takes over in the
  // same call.
  retire(sprite);
  done = true;
  // From this frame on the card is painted in its pile.
  BGameLayer::Get()->sprites().show(pile, index);
}

// --- Tumbling picture ---------------------------------------------------------

void BoardBackEffect::clear() {
  retire(sprite);
  done = false;
  posX = posY = velX = velY = rotation = 0;
  spin = 2;
  age = 0;
  gravity = 0.38f;
  lifetime = LIFETIME;
}

void BoardBackEffect::Set(float x, float y, bool courtCard, int frame) {
  posX = x;
  posY = y;
  const int r1 = std::rand(), r2 = std::rand();
  // Sideways speed runs from -1.6 to 2.0 and the starting vertical speed from -6.0 to -4.4. With
  // gravity at 0.38, the vertical speed changes sign after 12 to 16 updates.
  velX = float(r1 % 10 - 4) / 2.5f;
  velY = float(-(r2 % 5) - 11) / 2.5f;
  rotation = 0;
  spin = 2;
  age = 0;
  fresh(sprite);
  // A picture the atlas lacks leaves the sprite empty.
  sprite->setFrameFromSequence(courtCard ? "cardsuit3" : "cardsuit2", frame);
  sprite->setScale(0.8f * tableLayout.mG_CardScaleH);
  place(sprite, posX, posY);
  addToTable(sprite, EFFECT_Z_ORDER);
}

void BoardBackEffect::Update(float) {
  if (done) return;
  velY += gravity;
  posX += velX;
  posY += velY;
  // The turn follows the sideways direction and quickens: 2, 2.5, then 3 make 7.5 after three
  // updates.
  rotation += velX < 0 ? -spin : spin;
  spin += 0.5f;
  ++age;
  if (sprite) {
    place(sprite, posX, posY);
    sprite->setRotation(rotation);
  }
  if (age >= lifetime) {
    retire(sprite);
    done = true;
  }
}

// --- Flame burst --------------------------------------------------------------

void FlameNGemExplodeEffect::clear() {
  for (Ref<Sprite>& r : rings) retire(r);
  done = false;
  x = y = 0;
  kind = frame = ticks = 0;
  sizeFactor = 1;
  for (float& p : phase) p = 0;
  scaleCurve = fadeCurve = nullptr;
}

void FlameNGemExplodeEffect::Set(float cx, float cy, int suit, int k) {
  x = cx;
  y = cy;
  kind = k;
  const char* sheet = "cardflame2";
  frame = 0;
  sizeFactor = 1.2f;
  if (kind == 0) {
    sheet = "suitflame2";
    // The mask keeps the frame within 0 to 3 whatever suit is passed.
    frame = suit & 3;
    sizeFactor = 1.3f;
  } else if (kind == 2) {
    sheet = "flame2";
  }
  ticks = 0;
  scaleCurve = &CurvedVals::Get()->slot[4];
  fadeCurve = &CurvedVals::Get()->slot[5];
  for (int i = 0; i < RINGS; ++i) {
    // Later rings start below zero, ring 1 at -0.125, so a Draw before the first Update shows just
    // ring 0.
    phase[i] = -5.0f * float(i) / 40.0f;
    Ref<Sprite>& r = rings[i];
    fresh(r);
    r->setFrameFromSequence(sheet, frame);
    r->setScale(0.8f * tableLayout.mG_CardScaleH);
    r->setBlendAdditive(true);
    r->setVisible(false);
    place(r, x, y);
    addToTable(r, EFFECT_Z_ORDER);
  }
}

void FlameNGemExplodeEffect::Update(float) {
  if (done) return;
  // Each ring trails the one before by 5 ticks. At 2 ticks an update, a ring takes 20 updates to
  // go from phase 0 to 1.
  for (int i = 0; i < RINGS; ++i) phase[i] = float(ticks - 5 * i) / 40.0f;
  // The last ring finishes last, so its phase ends the whole effect. Earlier rings run past 1
  // meanwhile, where the curves hold their end values and the fade is 0.
  if (phase[RINGS - 1] >= 1) {
    for (Ref<Sprite>& r : rings) retire(r);
    done = true;
    return;
  }
  ticks += 2;
}

void FlameNGemExplodeEffect::Draw(bool) {
  if (done) return;
  for (int i = 0; i < RINGS; ++i) {
    Sprite* r = rings[i];
    if (!r) continue;
    if (phase[i] < 0) {
      r->setVisible(false);
      continue;
    }
    r->setVisible(true);
    // Slot 4's point values are themselves rescaled into its output range, so the curve runs from
    // about 0.62 to 1.37 before the other factors.
    r->setScale(scaleCurve->getOutValue(phase[i]) * sizeFactor * tableLayout.mG_CardScaleH);
    const float fade = fadeCurve->getOutValue(phase[i]);
    r->setOpacity(uint8_t(std::clamp(fade, 0.0f, 1.0f) * 255));
  }
}

// --- Banner -------------------------------------------------------------------

void BroadcastEffect::clear() {
  retire(sprite);
  done = false;
  kind = 0;
  duration = 0;
  remaining = 0;
  curve = nullptr;
}

void BroadcastEffect::Set(int k) {
  // A kind outside the table falls back to the victory banner, so the lookup below stays in
  // bounds.
  kind = k >= 0 && k < BROADCAST_KINDS ? k : BROADCAST_ACHIEVED;
  const BroadcastKind& b = broadcastKinds[kind];
  duration = float(b.duration);
  remaining = b.duration;
  curve = &CurvedVals::Get()->slot[9];
  fresh(sprite);
  // If the picture cannot be loaded the sprite stays empty, yet the banner still runs its full
  // time.
  if (platform::Texture* t = platform::TextureCache::get().addImage(b.picture)) {
    const Ref<platform::SpriteFrame> whole = platform::SpriteFrame::createWithTexture(
        t, {0, 0, float(t->pixelsWide()), float(t->pixelsHigh())});
    sprite->setSpriteFrame(whole.get());
  }
  // The words on the ribbon (its band is 84 of the picture's 160 rows, 428
  // of its 560 columns wide, its middle 78 rows from the top).
  auto* words = static_cast<platform::Label*>(sprite->getChildByTag(WORDS_TAG));
  // The label is made on first use and then stays a child of the sprite; its text is set anew for
  // each banner.
  if (!words) {
    Ref<platform::Label> l =
        platform::Label::createWithBMFont("font.fnt", "", platform::TextAlign::Center);
    if (l) sprite->addChild(l, 1, WORDS_TAG);
    words = l.get();
  }
  if (words) {
    const platform::Size s = sprite->getContentSize();
    words->setString(tr(b.words));
    // Node y counts up from the bottom, hence the subtraction: 160 - 78 puts the words at 82.
    words->setPosition(s.width / 2, s.height - 78);
    words->fitInto(s.width - 170, 70, 1.05f);
    // Makes the words fade with the ribbon, since Update sets the opacity of the sprite alone.
    sprite->setCascadeOpacityEnabled(true);
  }
  if (b.sound) AppSoundManager::Get()->PlayEffect(b.sound, false);
  sprite->setVisible(true);
  place(sprite, CENTRE_X, CENTRE_Y);
  sprite->setScale(0.5f);
  sprite->setOpacity(0);  // faded in by the updates
  addToTable(sprite, EFFECT_Z_ORDER);
}

void BroadcastEffect::Update(float) {
  // The zero test also covers an effect that was cleared but not Set, whose curve is null and
  // duration 0.
  if (done || remaining == 0) return;
  --remaining;
  // A 120-frame banner gets here after 50 updates. A 70-frame one never does, as its first
  // decrement already leaves 69.
  if (remaining == 70) {
    // 20 frames into a 90-frame banner the big flame bursts behind it.
    if (auto* f = FlameNGemExplodeEffectPool::Get()->GetFlameNGemExplodeEffect()) {
      f->Set(CENTRE_X, CENTRE_Y, 0, 2);
      BGameLayer::Get()->addEffect(f);
    }
  }
  // Slot 9 rises to 1 over the first fifth, holds until 0.78 and falls back to 0. A 90-frame
  // banner is at full size from update 18 to about 70.
  const float v = curve->getOutValue((duration - float(remaining)) / duration);
  if (sprite) {
    sprite->setScale(0.5f * v);
    sprite->setOpacity(uint8_t(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  if (remaining == 0) {
    retire(sprite);
    done = true;
  }
}

// --- Pools --------------------------------------------------------------------
// Made once and never destroyed: their sprites must not outlive the engine's
// own singletons at exit.

CardInitMovePool* CardInitMovePool::Get() {
  // Just the pointer is static, so no destructor runs for the pool at exit; the first call builds
  // it.
  static CardInitMovePool* pool = new CardInitMovePool();
  return pool;
}
BoardBackEffectPool* BoardBackEffectPool::Get() {
  static BoardBackEffectPool* pool = new BoardBackEffectPool();
  return pool;
}
FlameNGemExplodeEffectPool* FlameNGemExplodeEffectPool::Get() {
  static FlameNGemExplodeEffectPool* pool = new FlameNGemExplodeEffectPool();
  return pool;
}
BroadcastEffectPool* BroadcastEffectPool::Get() {
  static BroadcastEffectPool* pool = new BroadcastEffectPool();
  return pool;
}
