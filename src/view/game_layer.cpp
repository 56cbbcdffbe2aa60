// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/game_layer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/render_view.h"
#include "runtime/game_logic.h"
#include "view/effects.h"

using platform::Animation;
using platform::AnimationCache;
using platform::Label;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

BGameLayer* BGameLayer::instance_ = nullptr;

BGameLayer* BGameLayer::Get() {
  if (!instance_) instance_ = new BGameLayer();
  return instance_;
}

void BGameLayer::Release() {
  delete instance_;
  instance_ = nullptr;
}

BGameLayer::BGameLayer() {
  app = BGameApp::Get();
  if (app->logic) app->logic->effects = this;
  // Every effect the four pools can hand out fits without growing the list.
  effects.reserve(CardInitMovePool::SIZE + BoardBackEffectPool::SIZE +
                  FlameNGemExplodeEffectPool::SIZE + BroadcastEffectPool::SIZE);
}

BGameLayer::~BGameLayer() {
  // The app may have been released (and its logic with it) before us.
  if (!BGameApp::Exists()) return;
  BGameApp* a = BGameApp::Get();
  if (a->logic && a->logic->effects == this) a->logic->effects = nullptr;
}

Board* BGameLayer::board() const {
  if (!BGameApp::Exists()) return nullptr;
  BGameApp* a = BGameApp::Get();
  return a->logic ? a->logic->board : nullptr;
}

void BGameLayer::setNodes(Node* scene, Node* layer, Node* table) {
  // The game app may have been made anew since this layer was (a new run of
  // the screens): the layer is its drawing side again.
  app = BGameApp::Get();
  if (app->logic) app->logic->effects = this;
  gameScene = scene;
  mainLayer = layer;
  tableArea = table;
}

void BGameLayer::Init() {
  Board* b = board();
  if (!b) return;
  // The sprites of an earlier table area went with it.
  for (void*& s : b->cellSprite) s = nullptr;
  for (int p = 0; p < b->cellCount(); ++p) {
    Tcell& c = b->cell(p);
    for (int i = 0; i < MAX_PILE_CARDS; ++i) {
      c.sprite[i] = nullptr;
      c.glowSprite[i] = nullptr;
      c.shaking[i] = false;
    }
  }
  picturesW_ = picturesH_ = 0;
  if (!tableArea) return;

  struct LabelSpec {
    int slot;
    const char* text;
    const char* font;
    float anchorX;
    float x;
  };
  static const LabelSpec labels[] = {
      {STATUS_MOVES_CAPTION, "Move:", "font1.fnt", 0, 5},
      {STATUS_MOVES_VALUE, "0", "font.fnt", 1, 70},
      {STATUS_DONE_CAPTION, "Done:", "font1.fnt", 0, 90},
      {STATUS_DONE_VALUE, "0", "font.fnt", 1, 200},
      {STATUS_SCORE_CAPTION, "Score:", "font1.fnt", 0, 220},
      {STATUS_SCORE_VALUE, "0", "font.fnt", 1, 314},
  };
  const float y = tableToNode(0, -6).y;  // designHeight + 6: just above the table
  for (const LabelSpec& l : labels) {
    platform::Ref<Label> label = Label::createWithBMFont(l.font, l.text);
    if (!label) continue;
    label->setScale(0.24f);
    label->setAnchorPoint({l.anchorX, 0.5f});
    label->setPosition(l.x, y);
    tableArea->addChild(label, Z_STATUS);
    b->cellSprite[l.slot] = label.get();
  }
  for (int p = 0; p < b->cellCount() && p < MARKER_SLOTS; ++p) {
    platform::Ref<Sprite> marker = Sprite::create();
    marker->setAnchorPoint({0, 1});
    marker->setVisible(false);
    tableArea->addChild(marker, Z_MARKER);
    b->cellSprite[p] = marker.get();
  }
}

void BGameLayer::Reset() {
  effects.clear();
}

void BGameLayer::addEffect(SpriteEffect* e) {
  if (e) effects.push_back(e);
}

void BGameLayer::Update() {
  refreshPictures();
  // By index: a banner may start a burst, which joins the list and takes its
  // first step in this same pass.
  for (size_t i = 0; i < effects.size(); ++i) effects[i]->Update(1.0f);
  if (Board* b = board()) {
    b->paintBoard();
    b->updateStatus();
  }
}

void BGameLayer::Draw() {
  for (size_t i = 0; i < effects.size();) {
    SpriteEffect* e = effects[i];
    e->Draw(false);
    if (e->IsDone()) {
      e->Recycle();
      effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void BGameLayer::resetEffectPools() {
  effects.clear();
  CardInitMovePool::Get()->Reset();
  BoardBackEffectPool::Get()->Reset();
  FlameNGemExplodeEffectPool::Get()->Reset();
  BroadcastEffectPool::Get()->Reset();
}

void BGameLayer::addExplosion(float x, float y, int suit, int kind) {
  FlameNGemExplodeEffect* e = FlameNGemExplodeEffectPool::Get()->GetFlameNGemExplodeEffect();
  if (!e) return;
  e->Set(x, y, suit, kind);
  addEffect(e);
}

void BGameLayer::addBoardBack(float x, float y, bool courtCard, int frame) {
  BoardBackEffect* e = BoardBackEffectPool::Get()->GetBoardBackEffect();
  if (!e) return;
  e->Set(x, y, courtCard, frame);
  addEffect(e);
}

void BGameLayer::addWinBanner() {
  BroadcastEffect* e = BroadcastEffectPool::Get()->GetBroadcastEffect();
  if (!e) return;
  e->Set(BROADCAST_ACHIEVED);
  addEffect(e);
}

void BGameLayer::setStatusText(StatusLabel label, const char* text) {
  Board* b = board();
  if (!b || !text) return;
  const int slot = label == StatusLabel::Moves  ? STATUS_MOVES_VALUE
                   : label == StatusLabel::Done ? STATUS_DONE_VALUE
                                                : STATUS_SCORE_VALUE;
  auto* l = static_cast<Label*>(b->cellSprite[slot]);
  // Written every frame; laid out again only when it changes.
  if (l && l->getString() != text) l->setString(text);
}

void BGameLayer::hideSprites() {
  Board* b = board();
  if (!b) return;
  for (int p = 0; p < b->cellCount(); ++p) {
    if (p < MARKER_SLOTS && b->cellSprite[p])
      static_cast<Node*>(b->cellSprite[p])->setVisible(false);
    Tcell& c = b->cell(p);
    for (int i = 0; i < MAX_PILE_CARDS; ++i) {
      if (auto* s = static_cast<Sprite*>(c.sprite[i])) {
        s->setLocalZOrder(Z_HIDDEN_CARD);
        s->setVisible(false);
      }
      if (auto* g = static_cast<Sprite*>(c.glowSprite[i])) {
        g->setLocalZOrder(Z_HIDDEN_GLOW);
        g->setVisible(false);
      }
    }
  }
}

void BGameLayer::startDealIn() {
  Board* b = board();
  if (!b) return;
  b->initSprite();
  b->InitCard();
}

Vec2 BGameLayer::tableToNode(float x, float y) const {
  Board* b = board();
  float h = b && b->gameData ? b->gameData->designHeight : 0;
  if (h <= 0) h = platform::Director::get().getWinSize().height;
  return {x, h - y};
}

Sprite* BGameLayer::cardSprite(Board& b, int pile, int index) {
  Tcell& c = b.cell(pile);
  if (!c.sprite[index] && tableArea) {
    platform::Ref<Sprite> s = Sprite::create();
    s->setAnchorPoint({0, 1});
    s->setVisible(false);
    tableArea->addChild(s, Z_HIDDEN_CARD);
    c.sprite[index] = s.get();
  }
  return static_cast<Sprite*>(c.sprite[index]);
}

const CardPictures& BGameLayer::pictures() {
  if (!pictures_.faces) refreshPictures();
  return pictures_;
}

void BGameLayer::refreshPictures() {
  Board* b = board();
  const int cardSet = b && b->gameData ? b->gameData->cardSet : 0;
  const int cardBack = b && b->gameData ? b->gameData->cardBack : 0;
  const TableLayout& l = tableLayout;
  // Pixels per design unit of the table area as the window shows it.
  float vx = 0, vy = 0;
  platform::RenderView* view = platform::Director::get().getRenderView();
  if (view && tableArea) {
    const platform::AffineTransform m =
        view->designToPixels() * tableArea->getNodeToWorldTransform();
    vx = std::fabs(m.a);
    vy = std::fabs(m.d);
  }
  const bool pixel = pixelExact && vx > 0 && vy > 0;
  const int w = pixel ? int(std::lround(l.cardW * vx)) : 0;
  const int h = pixel ? int(std::lround(l.cardH * vy)) : 0;
  if (pictures_.faces && pictures_.cardSet == cardSet && pictures_.cardBack == cardBack &&
      picturesPixel_ == pixel && picturesW_ == w && picturesH_ == h &&
      (pixel || (pictures_.scaleX == l.mG_CardScaleW && pictures_.scaleY == l.mG_CardScaleH)))
    return;

  char faces[16], back[16];
  std::snprintf(faces, sizeof faces, "cardset%02d", cardSet);
  std::snprintf(back, sizeof back, "cardback%02d", cardBack);
  AnimationCache& cache = AnimationCache::get();
  CardPictures p;
  p.cardSet = cardSet;
  p.cardBack = cardBack;
  p.faces = cache.getAnimation(faces);
  p.back = cache.getAnimation(back);
  p.markers = cache.getAnimation("simple2");
  p.glow = cache.getAnimation("glow2");
  p.scaleX = l.mG_CardScaleW;
  p.scaleY = l.mG_CardScaleH;
  if (pixel) {
    CardPictures exact = p;
    if (w != 82 || h != 112) {
      exact.faces = pixelSizedSheet(faces, std::string(faces) + "_hd.png", 13, 4, w, h);
      exact.back = pixelSizedSheet(back, std::string(back) + "_hd.png", 1, 1, w, h);
      exact.markers = pixelSizedSheet("simple2", "", 8, 2, w, h);
      exact.glow = pixelSizedSheet("glow2", "", 1, 1, w, h);
    }
    if (exact.faces && exact.back && exact.markers && exact.glow) {
      exact.pixelExact = true;
      exact.frameW = float(w);
      exact.frameH = float(h);
      exact.scaleX = 1 / vx;
      exact.scaleY = 1 / vy;
      p = exact;
    }
  }
  pictures_ = p;
  picturesPixel_ = pixel;
  picturesW_ = w;
  picturesH_ = h;
}
