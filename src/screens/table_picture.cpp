// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/table_picture.h"

#include <map>
#include <memory>

#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "runtime/game_logic.h"
#include "screens/game_choice.h"
#include "screens/game_scene.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

namespace {

// Paints a small picture of a game's table by borrowing the program's shared game state. It saves
// the store's data block and the table layout, deals through the shared logic and drawing layer
// into a node tree of its own, takes a snapshot and puts the saved state back. Pictures are kept
// by game, width and height, so a repeated request returns the kept texture without dealing again.
constexpr uint32_t PICTURE_SEED = 1;
constexpr float TOOLBAR_HEIGHT = 40;

std::map<std::tuple<int, int, int>, Ref<Texture>>& pictures() {
  static std::map<std::tuple<int, int, int>, Ref<Texture>> p;
  return p;
}

}  // namespace

int tablePicturesMade() {
  return int(pictures().size());
}

void forgetTablePictures() {
  pictures().clear();
}

// The map keeps the reference and the caller gets a plain pointer, so forgetTablePictures may
// leave that pointer dangling.
Texture* tablePicture(int game, int w, int h) {
  auto key = std::make_tuple(game, w, h);
  if (auto it = pictures().find(key); it != pictures().end()) return it->second.get();
  if (!choosableGame(game) || w <= 0 || h <= 0) return nullptr;

  AppGameData* g = AppGameData::Get();
  // Everything the deal below changes, to be put back afterwards.
  auto saved = std::make_unique<GameDataBlock1>(static_cast<const GameDataBlock1&>(*g));
  const uint8_t replay = g->replayDeal;
  const auto layout = tableLayout;
  BGameLogic* logic = BGameApp::Get()->GetLogic();

  Director& d = Director::Get();
  const Size win = d.getWinSize();
  const float H = g->designHeight > 0 ? g->designHeight : win.height;
  Ref<Layer> screen = Layer::create();
  if (Ref<Sprite> felt = Sprite::createWithSequenceFrame("background00", 0)) {
    felt->setPosition(win.width / 2, win.height / 2);
    felt->setScale(0.5f);
    screen->addChild(felt, 0);
  }
  Ref<Layer> table = Layer::create();
  Ref<Node> board = Node::create();
  tableLayout.mG_YMargin = 60;
  board->setPosition(0, float(-tableLayout.mG_YMargin));
  table->addChild(board, 3);
  screen->addChild(table, 1);

  // The same deal every time, not counted: a replay of a fixed seed, drawn
  // at rest (no deal-in) with the atlas's pictures scaled.
  g->curGame = g->selGame = game;
  g->finished = 1;
  g->dealt = 0;
  g->replayDeal = 1;
  g->dealSeed = int32_t(PICTURE_SEED);
  gameLayerAttach(screen.get(), table.get(), board.get());
  gameLayerReset();
  // Detached only while the logic resets, so the deal finds no effects object there to start
  // anything on.
  BoardEffects* effects = logic->effects;
  logic->effects = nullptr;
  logic->Reset();
  logic->effects = effects;
  const bool exact = gameLayerPixelExact(false);
  gameLayerInit();
  gameLayerUpdate();
  // The top TOOLBAR_HEIGHT units are left out: with H at 480 the rectangle is 440 units high.
  Ref<Texture> picture = d.snapshot(screen.get(), Rect(0, 0, win.width, H - TOOLBAR_HEIGHT), w, h);
  gameLayerPixelExact(exact);
  gameLayerExit();

  static_cast<GameDataBlock1&>(*g) = *saved;
  g->replayDeal = replay;
  tableLayout = layout;
  // The board now holds this picture's deal, not the game in progress.
  AppGameScene::forgetTable();
  // A failed snapshot is not stored, so the next request tries again; the shared state is already
  // restored here.
  if (!picture) return nullptr;
  pictures()[key] = picture;
  return picture.get();
}
