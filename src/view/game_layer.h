// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing layer: it owns nothing of the game's state but paints it, and
// keeps what the view needs beside the board (TableSprites). The game screen
// hands it the table area node (every card, marker, label and effect sprite
// is a child of it), then once a frame calls Update (effects advance, the
// table is painted from the board, the status line shows its counters) and Draw
// (effects draw; finished ones go back to their pools).
//
// It is the engine's BoardEffects: the board asks it for explosions, the
// victory decorations, the win banner, the deal-in and the shaking cards.

#include <vector>

#include "engine/board_host.h"
#include "platform/label.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "view/card_pictures.h"
#include "view/table_sprites.h"

class BGameApp;
class Board;
struct Tcell;
class SpriteEffect;

// The status line's stock and redeal entries (caption, value, caption,
// value), shown for games that have them.
constexpr int EXTRA_STATUS = 6;
constexpr float STATUS_SCALE = 0.24f;
constexpr float STATUS_ABOVE = 7;  // the line's middle, in units above the table
inline const platform::Color3B STATUS_CAPTION_COLOR{255, 210, 110};

// Z-orders among the children of the table area node.
constexpr int Z_STATUS = 0;
constexpr int Z_MARKER = 1;
constexpr int Z_HIDDEN_CARD = 1;
constexpr int Z_HIDDEN_GLOW = 2;
constexpr int zCardAtRest(int pile, int index) {
  return pile * 100 + 3 + index;
}
constexpr int zCardFlying(int pile, int index) {
  return pile * 1000 + 100 + index;
}
constexpr int zCardDragged(int m) {  // m = 1 for the lowest card of the stack
  return 10029 + m;
}

class BGameLayer : public BoardEffects {
 public:
  // The singleton; the first Get makes it the game logic's drawing side.
  static BGameLayer* Get();
  static void Release();
  // The table painted again as it stands, with the card pictures the store's
  // settings name now (a theme chosen while the game is paused).
  void Repaint();

  // The game screen's nodes, set each time a game screen is built, before
  // Reset and Init. `tableArea` is a plain node at (0, -mG_YMargin). The
  // layer becomes (again) the game logic's drawing side.
  void setNodes(platform::Node* gameScene, platform::Node* mainLayer, platform::Node* tableArea);

  // After setNodes: the six status labels and a hidden marker per pile; the
  // layer forgets every card and highlight sprite (they belonged to an
  // earlier table area) and no card shakes.
  void Init();
  // Puts the status labels just above the table again (after the table was
  // arranged anew for another size of window).
  void placeStatus();
  // Empties the effect list without recycling (a new game screen).
  void Reset();
  // The game screen is left.
  void Exit() {}
  // Once a frame after the game logic's update: every effect advances, the
  // board is painted, the status line shows the board's counters.
  void Update();
  // Once a frame after Update: every effect draws; finished ones are recycled.
  void Draw();

  // Appends an effect to the list (a null one, from an empty pool, is dropped).
  void addEffect(SpriteEffect* effect);

  // BoardEffects.
  void resetEffectPools() override;
  void addExplosion(float x, float y, int suit, int kind) override;
  void addBoardBack(float x, float y, bool courtCard, int frame) override;
  void addWinBanner() override;
  void startDealIn() override;
  void shakeCards(int pile, int from, int to, bool on) override;

  // A table point (design units, y down from the table's top) in the table
  // area node's own coordinates.
  platform::Vec2 tableToNode(float x, float y) const;
  // The pictures painting uses this frame (refreshed by Update).
  const CardPictures& pictures();
  // The card sprite of a slot, made (at z-order 1, hidden) when missing.
  platform::Sprite* cardSprite(int pile, int index);
  // What the view keeps of the table, indexed like the board's piles.
  TableSprites& sprites() { return sprites_; }

  BGameApp* app = nullptr;
  platform::Node* gameScene = nullptr;
  platform::Node* mainLayer = nullptr;
  platform::Node* tableArea = nullptr;
  std::vector<SpriteEffect*> effects;  // oldest first; the effects belong to their pools

  // Cards, markers and the highlight at the window's pixel size, copied 1:1
  // and covered cards drawn as their visible part only. Off: the atlas's
  // frames scaled, every card whole (the same picture where sizes agree).
  bool pixelExact = true;

 private:
  BGameLayer();
  ~BGameLayer() override;
  void refreshPictures();
  Board* board() const;

  TableSprites sprites_;
  const SpriteEffect* bannerWaits_ = nullptr;  // added this frame, its steps start with the next
  CardPictures pictures_;
  int picturesW_ = 0, picturesH_ = 0;  // pixel size the pictures were made for
  bool picturesPixel_ = false;
  // The board's moves, done cards and score on the status line.
  void showStatus(const Board& b);
  void updateStockStatus(Board& b);
  void updatePileCounts(Board& b);
  static bool dealsToEveryColumn(const Tcell& c);
  struct PileCount {
    platform::DrawNode* back = nullptr;
    platform::Label* text = nullptr;
    int shown = -1;
    float height = 0, width = 0;
  };
  std::vector<PileCount> counts_;  // by pile; made when a pile first needs one
  platform::Label* extra_[EXTRA_STATUS] = {};
  bool statusDirty_ = true;
  static BGameLayer* instance_;
};
