// SPDX-License-Identifier: GPL-3.0-or-later
// The table painted from the board's state, every frame: the dragged or
// sliding stack above everything, the highlights, every visible card, and a
// marker on every empty pile. No sprite keeps a meaning between frames:
// every one is hidden first, and exactly those needed are shown again.

#include <cmath>
#include <cstdlib>

#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/render_view.h"
#include "platform/sprite.h"
#include "view/paint.h"

#include "view/effects.h"
#include "view/game_layer.h"

using platform::AffineTransform;
using platform::Rect;
using platform::Sprite;
using platform::Vec2;

namespace {

// Rank codes of a pile's rule word that the marker resolves.
constexpr int RANK_ANY = 0;
constexpr int RANK_NONE = 14;
constexpr int RANK_RANDOM_BASE = 15;
constexpr int RANK_RANDOM_BASE_PLUS_ONE = 16;
constexpr int RANK_SAME_BASE = 17;
constexpr int RANK_KINGS_FIRST = 18;
constexpr int HIDDEN_STOCK_FACE_UP = -1;  // a stock whose face-down cards show their faces
constexpr int HIDDEN_STOCK_FLIES_FACE_DOWN = 256;

// Marker frames of simple2 beyond the thirteen ranks.
constexpr int MARKER_ANY = 13;
constexpr int MARKER_NONE = 14;
constexpr int MARKER_REDEAL = 15;

// Where cards land in window pixels, so that pictures made at the shown
// size are placed on whole pixels and a covered card's visible part is cut
// exactly where the card above it begins.
struct PixelGrid {
  AffineTransform toPixels, fromPixels;
  bool on = false;

  Vec2 snap(Vec2 node) const {
    Vec2 p = toPixels.apply(node);
    return fromPixels.apply({std::round(p.x), std::round(p.y)});
  }
  Vec2 pixel(Vec2 node) const {
    Vec2 p = toPixels.apply(node);
    return {std::round(p.x), std::round(p.y)};
  }
};

int markerFrame(const Board& b, const Tcell& pile) {
  if (pile.kind == KIND_STOCK && pile.passCount < pile.redeals) return MARKER_REDEAL;
  int c = pile.rule & 0xFF;
  if (c == RANK_RANDOM_BASE) c = b.randomBase;
  if (c == RANK_RANDOM_BASE_PLUS_ONE) c = b.randomBase % 13 + 1;
  if (c == RANK_KINGS_FIRST) {
    int kings = 0;
    for (int i = 0; i < b.cellCount(); ++i) {
      const Tcell& t = b.cell(i);
      if ((t.rule & 0xFF) == RANK_KINGS_FIRST && t.len >= 1 && cardRank(t.card[0]) == 13) ++kings;
    }
    const int decks = b.gameType ? b.gameType->decks : 1;
    c = kings == 4 * decks ? RANK_ANY : 13;
  }
  if (c == RANK_SAME_BASE) {
    for (int i = 0; i < b.cellCount(); ++i) {
      const Tcell& t = b.cell(i);
      if ((t.rule & 0xFF) == RANK_SAME_BASE && t.len >= 1) {
        c = cardRank(t.card[0]);
        break;
      }
    }
  }
  if (c >= 1 && c <= 13) return c - 1;
  if (c == RANK_NONE)
    return pile.sameKindRule == 0 || (pile.sameKindRule & 0xFF) == RANK_NONE ? MARKER_NONE
                                                                             : MARKER_ANY;
  return MARKER_ANY;  // any card, Ace or King, or a same base not yet given
}

// The part of card `i` that card `i + 1` leaves to be seen, in the card
// picture's own pixels (y up from its bottom edge, as sprites count), or
// false when the card must be drawn whole. The part reaches past the edge
// of the card above by its corner, where its rounded corners let this card
// show through.
bool visiblePart(Vec2 pixelHere, Vec2 pixelAbove, float w, float h, Rect& part) {
  const float dx = pixelAbove.x - pixelHere.x, dy = pixelAbove.y - pixelHere.y;
  const float cornerX = std::ceil(8 * w / 82), cornerY = std::ceil(8 * h / 112);
  if (dx == 0 && dy > 0) {  // the card above lies lower (pixels count down)
    const float rows = std::min(h, dy + cornerY);
    part = Rect(0, h - rows, w, rows);
  } else if (dx == 0 && dy < 0) {
    const float rows = std::min(h, -dy + cornerY);
    part = Rect(0, 0, w, rows);
  } else if (dy == 0 && dx > 0) {
    part = Rect(0, 0, std::min(w, dx + cornerX), h);
  } else if (dy == 0 && dx < 0) {
    const float cols = std::min(w, -dx + cornerX);
    part = Rect(w - cols, 0, cols, h);
  } else {
    return false;
  }
  return part.size.width < w || part.size.height < h;
}

}  // namespace

void paintBoard(const Board& b, BGameLayer& layer) {
  TableSprites& sprites = layer.sprites();
  sprites.hideAll();
  if (!layer.tableArea) return;
  const CardPictures& pic = layer.pictures();
  if (!pic.faces || !pic.back || !pic.markers || !pic.glow) return;
  const int piles = b.cellCount();
  sprites.fit(piles);

  PixelGrid grid;
  if (pic.pixelExact) {
    if (platform::RenderView* view = platform::Director::get().getRenderView()) {
      grid.toPixels = view->designToPixels() * layer.tableArea->getNodeToWorldTransform();
      grid.fromPixels = grid.toPixels.inverse();
      grid.on = true;
    }
  }
  auto placeAt = [&](Sprite* s, float x, float y) {
    const Vec2 p = layer.tableToNode(x, y);
    s->setPosition(grid.on ? grid.snap(p) : p);
  };
  auto dress = [&](Sprite* s) {
    s->setAnchorPoint({0, 1});
    s->setScale(pic.scaleX, pic.scaleY);
    s->setVisible(true);
  };

  // The dragged or sliding stack, above every card.
  const bool lifted = b.dragging && b.dragPile >= 0 && b.dragPile < piles;
  if (lifted) {
    const Tcell& c = b.cell(b.dragPile);
    float dx, dy, hdx, hdy;
    getDxDy(dx, dy, hdx, hdy, c);
    Vec2 pixelAbove;
    for (int m = b.dragCount; m >= 1; --m) {
      const int i = b.dragIndex + m - 1;
      if (i < 0 || i >= MAX_PILE_CARDS) continue;
      Sprite* s = layer.cardSprite(b.dragPile, i);
      if (!s) continue;
      if (c.card[i] == 0)
        s->setFrameFromSequence(pic.markers, 0);
      else
        s->setFrameFromSequence(pic.faces, faceIndex(c.card[i]));
      dress(s);
      s->setLocalZOrder(zCardDragged(m));
      const float x = b.dragX + float(m - 1) * dx, y = b.dragY + float(m - 1) * dy;
      placeAt(s, x, y);
      // A lifted run is drawn like a fanned pile: each card as far as the
      // next one leaves it to be seen.
      Rect part;
      const Vec2 here = grid.on ? grid.pixel(layer.tableToNode(x, y)) : Vec2();
      if (grid.on && m < b.dragCount && visiblePart(here, pixelAbove, pic.frameW, pic.frameH, part))
        s->setVisiblePart(part);
      else
        s->clearVisiblePart();
      pixelAbove = here;
    }
  }

  // One jitter for every shaking card of this frame.
  const float jitter = float((std::rand() % 3 - 1) * 4);

  auto effectiveLen = [&](int p) {
    int n = b.cell(p).len;
    if (lifted && p == b.dragPile) n -= b.dragCount;
    return std::min(n, MAX_PILE_CARDS);
  };

  // Highlights on movable cards.
  for (int p = piles - 1; p >= 0; --p) {
    const Tcell& c = b.cell(p);
    const int n = effectiveLen(p);
    if (n < 1) continue;
    const int lowest = c.fan != 0 ? 0 : n - 1;
    for (int i = n - 1; i >= lowest; --i) {
      if (c.hidden[i] || !b.hintMarked(p, i)) continue;
      Sprite* card = layer.cardSprite(p, i);
      if (!card) continue;
      Sprite*& g = sprites.pile(p).glow[i];
      if (!g) {
        platform::Ref<Sprite> made = Sprite::create();
        card->addChild(made, Z_HIDDEN_GLOW);
        g = made.get();
      }
      g->setFrameFromSequence(pic.glow, 0);
      g->setAnchorPoint({0, 1});
      g->setPosition(0, pic.frameH);
      g->setVisible(true);
      g->setLocalZOrder(zCardAtRest(p, i));
    }
  }

  // Every visible card in place.
  for (int p = piles - 1; p >= 0; --p) {
    const Tcell& c = b.cell(p);
    const PileSprites& ps = sprites.pile(p);
    const int n = effectiveLen(p);
    if (n < 1) continue;
    const int lowest = c.fan != 0 ? 0 : n - 1;
    float x, y;
    b.getColumnCoord(x, y, p, n - 1);
    float dx, dy, hdx, hdy;
    getDxDy(dx, dy, hdx, hdy, c);
    const bool faceUpStock = c.kind == KIND_STOCK && c.hiddenRule == HIDDEN_STOCK_FACE_UP;
    Vec2 pixelAbove;
    bool aboveCovers = false;  // the card above this one is drawn in place
    for (int i = n - 1; i >= lowest; --i) {
      if (i < n - 1) {
        // Walking down: back by the step after the card below.
        x -= c.hidden[i] ? hdx : dx;
        y -= c.hidden[i] ? hdy : dy;
      }
      if (!ps.shown[i]) {
        aboveCovers = false;
        continue;
      }
      Sprite* s = layer.cardSprite(p, i);
      if (!s) continue;
      if (!c.hidden[i] || faceUpStock)
        s->setFrameFromSequence(pic.faces, faceIndex(c.card[i]));
      else
        s->setFrameFromSequence(pic.back, 0);
      dress(s);
      s->setLocalZOrder(zCardAtRest(p, i));
      const float shownX = ps.shaking[i] ? x + jitter : x;
      placeAt(s, shownX, y);

      Rect part;
      const Vec2 here = grid.on ? grid.pixel(layer.tableToNode(shownX, y)) : Vec2();
      const bool clip = grid.on && aboveCovers && i + 1 < n && ps.shaking[i] == ps.shaking[i + 1] &&
                        visiblePart(here, pixelAbove, pic.frameW, pic.frameH, part);
      Sprite* g = ps.glow[i];
      if (clip) {
        s->setVisiblePart(part);
        if (g) g->setVisiblePart(part);
      } else {
        s->clearVisiblePart();
        if (g) g->clearVisiblePart();
      }
      pixelAbove = here;
      aboveCovers = true;
    }
  }

  // A marker on every empty pile, the lifted-from pile included.
  for (int p = piles - 1; p >= 0; --p) {
    if (effectiveLen(p) >= 1) continue;
    Sprite*& m = sprites.pile(p).marker;
    if (!m) {
      platform::Ref<Sprite> made = Sprite::create();
      layer.tableArea->addChild(made, Z_MARKER);
      m = made.get();
    }
    m->setFrameFromSequence(pic.markers, markerFrame(b, b.cell(p)));
    dress(m);
    placeAt(m, scaleX(b.cell(p)), scaleY(b.cell(p)));
  }
}

void InitCard(const Board& b, BGameLayer& layer) {
  TableSprites& sprites = layer.sprites();
  sprites.fit(b.cellCount());
  for (int p = b.cellCount() - 1; p >= 0; --p) {
    const Tcell& c = b.cell(p);
    const int n = std::min(c.len, MAX_PILE_CARDS);
    if (n < 1) continue;
    const bool fanned = c.fan != 0;
    const int lowest = fanned ? 0 : n - 1;
    const bool stockShowsFaces =
        c.kind == KIND_STOCK && c.hiddenRule != HIDDEN_STOCK_FLIES_FACE_DOWN;
    for (int i = n - 1; i >= lowest; --i) {
      CardInitMove* flight = CardInitMovePool::Get()->GetCardInitMove();
      if (!flight) return;  // all in use: the rest are drawn in place at once
      float x, y;
      b.getColumnCoord(x, y, p, i);
      const int frame = c.hidden[i] && !stockShowsFaces ? -1 : faceIndex(c.card[i]);
      flight->Set(-960, y, x, y, frame, fanned ? 6 * i : 0, zCardFlying(p, i), p, i);
      layer.addEffect(flight);
      sprites.pile(p).shown[i] = false;
    }
  }
}
