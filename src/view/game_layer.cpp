// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/game_layer.h"
#include "catalogue/language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/render_view.h"
#include "runtime/game_logic.h"
#include "view/effects.h"
#include "view/paint.h"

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
  // Cleared only if it still points here: another object may have taken over as the logic's
  // effects side.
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
  sprites_.forget();
  picturesW_ = picturesH_ = 0;
  if (!tableArea) return;

  // The status line: captions and values in one typeface, the captions in
  // gold; laid out by placeStatus, each value just after its caption.
  static const std::pair<StatusSlot, const char*> labels[] = {
      {STATUS_MOVES_CAPTION, N_("Move:")},  {STATUS_MOVES_VALUE, "0"},
      {STATUS_DONE_CAPTION, N_("Done:")},   {STATUS_DONE_VALUE, "0"},
      {STATUS_SCORE_CAPTION, N_("Score:")}, {STATUS_SCORE_VALUE, "0"},
  };
  auto statusLabel = [&](const char* text, bool caption) -> Label* {
    platform::Ref<Label> label = Label::createWithBMFont("font.fnt", caption ? tr(text) : text);
    if (!label) return nullptr;
    label->setScale(STATUS_SCALE);
    label->setAnchorPoint({0, 0.5f});
    if (caption) label->setColor(STATUS_CAPTION_COLOR);
    tableArea->addChild(label, Z_STATUS);
    return label.get();
  };
  for (auto [slot, text] : labels)
    sprites_.status[slot] = statusLabel(text, (slot - STATUS_MOVES_CAPTION) % 2 == 0);
  for (int i = 0; i < EXTRA_STATUS; ++i) {
    extra_[i] = statusLabel("", i % 2 == 0);
    if (extra_[i]) extra_[i]->setVisible(false);
  }
  counts_.clear();
  for (int p = 0; p < b->cellCount(); ++p) {
    platform::Ref<Sprite> marker = Sprite::create();
    marker->setAnchorPoint({0, 1});
    marker->setVisible(false);
    tableArea->addChild(marker, Z_MARKER);
    sprites_.pile(p).marker = marker.get();
  }
  placeStatus();
}

void BGameLayer::placeStatus() {
  Board* b = board();
  if (!b) return;
  statusDirty_ = false;
  // One row just above the table, centred over it: each caption, a space,
  // its value, and a wider space before the next caption.
  std::vector<Label*> row;
  for (Label* l : sprites_.status) row.push_back(l);
  for (Label* l : extra_)
    if (l && l->isVisible()) row.push_back(l);
  const float space = 16, gap = 60;  // in the font's own units
  float total = 0;
  for (size_t i = 0; i < row.size(); ++i)
    if (row[i]) total += row[i]->getContentSize().width + (i % 2 == 0 ? space : gap);
  total -= gap;
  const float width = tableLayout.arranged ? tableLayout.width : 320;
  // Made smaller to fit a narrow table.
  const float fit = total * STATUS_SCALE > width - 8 ? (width - 8) / (total * STATUS_SCALE) : 1;
  const float scale = STATUS_SCALE * fit;
  float x = (width - total * scale) / 2;
  const float y = tableToNode(0, -STATUS_ABOVE).y;
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    row[i]->setScale(scale);
    row[i]->setPosition(x, y);
    x += (row[i]->getContentSize().width + (i % 2 == 0 ? space : gap)) * scale;
  }
}

bool BGameLayer::dealsToEveryColumn(const Tcell& c) {
  return c.stockDeal == STOCK_ONE_EACH || c.stockDeal == STOCK_ONE_EACH_NONEMPTY ||
         c.stockDeal == STOCK_SKIP_FULL;
}

void BGameLayer::updateStockStatus(Board& b) {
  // The stock's cards (or, for a stock that deals one card to every column,
  // its deals left), and its redeals left where they are counted.
  int cards = 0, stocks = 0, redealsLeft = -1, columns = 0;
  bool eachColumn = false;
  for (int p = 0; p < b.cellCount(); ++p) {
    const Tcell& c = b.cell(p);
    if (c.kind == KIND_TABLEAU) ++columns;
    // A stock the deal leaves empty (a redeal button) has no cards to count.
    if (c.kind != KIND_STOCK || (c.dealCount == 0 && c.len == 0)) continue;
    ++stocks;
    cards += c.len;
    eachColumn = eachColumn || dealsToEveryColumn(c);
    if (c.redeals > 0 && c.redeals != REDEALS_UNLIMITED && redealsLeft < 0)
      redealsLeft = std::max(c.redeals - c.passCount, 0);
  }
  auto showText = [&](int i, bool on, const char* caption, const std::string& text) {
    Label* cap = extra_[i];
    Label* val = extra_[i + 1];
    if (!cap || !val) return;
    if (cap->isVisible() != on || val->getString() != text || cap->getString() != caption)
      statusDirty_ = true;
    cap->setVisible(on);
    val->setVisible(on);
    if (cap->getString() != caption) cap->setString(caption);
    if (val->getString() != text) val->setString(text);
  };
  auto show = [&](int i, bool on, const char* caption, int value) {
    showText(i, on, caption, std::to_string(value));
  };
  const int deals = columns > 0 ? (cards + columns - 1) / columns : 0;
  show(0, stocks > 0, eachColumn ? tr("Deals left:") : tr("Stock:"), eachColumn ? deals : cards);
  show(2, redealsLeft >= 0, tr("Redeals left:"), std::max(redealsLeft, 0));
  // The game clock, when the player wants one.
  const AppGameData* g = b.gameData;
  showText(4, g && g->clockOn, tr("Time:"), clockText(g ? g->gameSeconds : 0));
}

void BGameLayer::updatePileCounts(Board& b) {
  // A squared pile of more than one card shows how many it holds (a stock
  // that deals to every column, how many deals), in its lower right corner.
  if (!tableArea) return;
  int columns = 0;
  for (int p = 0; p < b.cellCount(); ++p) columns += b.cell(p).kind == KIND_TABLEAU ? 1 : 0;
  const TableLayout& l = tableLayout;
  for (int p = 0; p < b.cellCount(); ++p) {
    const Tcell& c = b.cell(p);
    const bool squared = c.fan < 1 || c.fan > 4 || c.fanPercent == 0;
    int n = c.len - (b.dragging && b.dragPile == p ? b.dragCount : 0);
    const bool want = squared && n > 1 && c.kind != KIND_FOUNDATION && sprites_.shown(p, n - 1);
    if (size_t(p) >= counts_.size()) {
      if (!want) continue;
      counts_.resize(size_t(p) + 1);
    }
    PileCount& pc = counts_[size_t(p)];
    if (!want) {
      if (pc.back) pc.back->setVisible(false);
      continue;
    }
    if (!pc.back) {
      platform::Ref<platform::DrawNode> back = platform::DrawNode::create();
      platform::Ref<Label> text = Label::createWithBMFont("font.fnt", "");
      if (!back || !text) continue;
      text->setAnchorPoint({0.5f, 0.5f});
      back->addChild(text, 1);
      tableArea->addChild(back, zCardAtRest(p, 99));
      pc.back = back.get();
      pc.text = text.get();
    }
    if (c.kind == KIND_STOCK && dealsToEveryColumn(c) && columns > 0)
      n = (n + columns - 1) / columns;
    const float h = l.cardH * 0.2f;  // the badge's height
    const float scale = h / 40;      // a line of the font is about 40 of its units
    if (pc.shown != n || pc.height != h) {
      pc.text->setString(std::to_string(n));
      pc.text->setScale(scale);
      const float w = std::max(pc.text->getContentSize().width * scale + h * 0.5f, h);
      pc.back->clear();
      pc.back->drawSolidRect({-w / 2, -h / 2}, {w / 2, h / 2}, {0, 0, 0, 0.6f});
      pc.shown = n;
      pc.height = h;
      pc.width = w;
    }
    float x, y;
    b.getColumnCoord(x, y, p, c.len - 1);
    const Vec2 at = tableToNode(x + l.cardW * 0.94f - pc.width / 2, y + l.cardH * 0.96f - h / 2);
    pc.back->setPosition(at.x, at.y);
    pc.back->setVisible(true);
  }
}

void BGameLayer::Reset() {
  effects.clear();
  bannerWaits_ = nullptr;
}

void BGameLayer::addEffect(SpriteEffect* e) {
  if (e) effects.push_back(e);
}

void BGameLayer::Update() {
  refreshPictures();
  // By index: a banner may start a burst, which joins the list and takes its
  // first step in this same pass.
  for (size_t i = 0; i < effects.size(); ++i)
    if (effects[i] != bannerWaits_) effects[i]->Update(1.0f);
  bannerWaits_ = nullptr;
  if (Board* b = board()) {
    paintBoard(*b, *this);
    showStatus(*b);
    updateStockStatus(*b);
    updatePileCounts(*b);
    if (statusDirty_) placeStatus();
  }
}

void BGameLayer::Repaint() {
  refreshPictures();
  if (Board* b = board()) paintBoard(*b, *this);
}

void BGameLayer::Draw() {
  for (size_t i = 0; i < effects.size();) {
    SpriteEffect* e = effects[i];
    e->Draw(false);
    if (e->IsDone()) {
      e->Recycle();
      // The next effect slides into position i, so i is not advanced. The erased object lives on
      // in its pool.
      effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void BGameLayer::resetEffectPools() {
  effects.clear();
  bannerWaits_ = nullptr;
  sprites_.settle();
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
  // The frame that finds the win has played its moves already: the banner
  // takes its first step with the next frame's effects.
  bannerWaits_ = e;
}

void BGameLayer::showStatus(const Board& b) {
  char done[32];
  if (b.donePercent < 0)
    std::snprintf(done, sizeof done, "0 (0%%)");
  else
    std::snprintf(done, sizeof done, "%d (%d%%)", b.doneCards, b.donePercent);
  const std::pair<StatusSlot, std::string> values[] = {
      {STATUS_MOVES_VALUE, std::to_string(b.moves)},
      {STATUS_DONE_VALUE, done},
      {STATUS_SCORE_VALUE, std::to_string(b.score)}};
  for (const auto& [slot, text] : values) {
    Label* l = sprites_.status[slot];
    // Written every frame; laid out again only when it changes.
    if (l && l->getString() != text) {
      l->setString(text);
      statusDirty_ = true;
    }
  }
}

void BGameLayer::startDealIn() {
  if (Board* b = board()) InitCard(*b, *this);
}

void BGameLayer::shakeCards(int pile, int from, int to, bool on) {
  sprites_.shake(pile, from, to, on);
}

Vec2 BGameLayer::tableToNode(float x, float y) const {
  Board* b = board();
  float h = b && b->gameData ? b->gameData->designHeight : 0;
  if (h <= 0) h = platform::Director::Get().getWinSize().height;
  return {x, h - y};
}

Sprite* BGameLayer::cardSprite(int pile, int index) {
  if (pile < 0 || index < 0 || index >= MAX_PILE_CARDS) return nullptr;
  Sprite*& card = sprites_.pile(pile).card[index];
  if (!card && tableArea) {
    platform::Ref<Sprite> s = Sprite::create();
    s->setAnchorPoint({0, 1});
    s->setVisible(false);
    tableArea->addChild(s, Z_HIDDEN_CARD);
    card = s.get();
  }
  return card;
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
  platform::RenderView* view = platform::Director::Get().getRenderView();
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
  AnimationCache& cache = AnimationCache::Get();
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
