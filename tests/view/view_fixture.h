// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dealt table on a headless screen, with the generated assets.

#include <gtest/gtest.h>

#include <memory>

#include "catalogue/record_form.h"
#include "engine/board.h"
#include "engine/layout.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "runtime/game_logic.h"
#include "runtime/recording_audio.h"
#include "runtime/sound_manager.h"
#include "view/effects.h"
#include "view/game_layer.h"
#include "view/paint.h"
#include "view/table_scene.h"

// Gives view tests a real table to look at: viewOptions describes a window with the generated
// assets, and ViewTest builds the scene, deals a numbered game from a seed and reads the result
// back. A test calls open first, since the other helpers go through the scene it creates. Sprites
// are looked up by pile through the layer, and sound goes to a recorder shared with the global
// sound manager until TearDown.
inline TableSceneOptions viewOptions(int width = 450, int height = 800) {
  TableSceneOptions o;
  o.width = width;
  o.height = height;
  o.assetsDir = TABLORUM_BINARY_DIR "/assets";
  return o;
}

class ViewTest : public ::testing::Test {
 protected:
  // A failed ASSERT returns from open only, not from the test that called it.
  void open(int game, uint32_t seed, int width = 450, int height = 800) {
    scene = std::make_unique<TableScene>(viewOptions(width, height));
    ASSERT_TRUE(scene->ok()) << scene->error();
    AppSoundManager::Get()->setOutput(&audio);
    ASSERT_TRUE(scene->deal(game, seed)) << scene->error();
  }
  void TearDown() override {
    // The manager outlives the test, so it must drop its pointer to audio before that member is
    // destroyed.
    AppSoundManager::Get()->setOutput(nullptr);
    scene.reset();
  }
  Board& board() { return scene->board(); }
  BGameLayer& layer() { return scene->layer(); }
  // One frame as the game screen runs it.
  void frame() { scene->frame(); }
  void settle() { scene->settle(5000); }
  // An empty table: every pile empty, nothing highlighted or lifted.
  void clearTable() {
    for (int p = 0; p < board().cellCount(); ++p) board().cell(p).len = 0;
    board().dragging = false;
  }
  // Null when the pile has no sprites; index is not range-checked.
  platform::Sprite* sprite(int pile, int index) {
    const PileSprites* s = layer().sprites().find(pile);
    return s ? s->card[index] : nullptr;
  }
  platform::Sprite* marker(int pile) {
    const PileSprites* s = layer().sprites().find(pile);
    return s ? s->marker : nullptr;
  }
  bool shows(platform::Sprite* s, platform::Animation* sheet, int frame) {
    return s && sheet && s->getSpriteFrame() == sheet->frame(frame);
  }
  int visibleCards(int pile) {
    int n = 0;
    for (int i = 0; i < MAX_PILE_CARDS; ++i)
      if (sprite(pile, i) && sprite(pile, i)->isVisible()) ++n;
    return n;
  }

  std::unique_ptr<TableScene> scene;
  RecordingAudio audio;
};
