// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/view_link.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/sprite.h"
#include "view/card_pictures.h"
#include "view/curves.h"
#include "view/game_layer.h"
#include "view/image_manager.h"

void initSpriteAtlas() {
  AppImageManager::Get()->init();
}

void createGameLayer() {
  BGameLayer::Get();
}

void releaseGameLayer() {
  BGameLayer::Release();
}

void gameLayerAttach(platform::Layer* screen, platform::Layer* tableLayer,
                     platform::Node* boardNode) {
  BGameLayer::Get()->setNodes(screen, tableLayer, boardNode);
}

void gameLayerReset() {
  BGameLayer::Get()->Reset();
}

void gameLayerInit() {
  BGameLayer::Get()->Init();
}

void gameLayerUpdate() {
  BGameLayer::Get()->Update();
}

void gameLayerDraw() {
  BGameLayer::Get()->Draw();
}

void gameLayerRepaint() {
  BGameLayer::Get()->Repaint();
}

bool gameLayerIdle() {
  return BGameLayer::Get()->effects.empty();
}

bool gameLayerPixelExact(bool on) {
  const bool was = BGameLayer::Get()->pixelExact;
  BGameLayer::Get()->pixelExact = on;
  return was;
}

void gameLayerExit() {
  BGameLayer::Get()->Exit();
}

void gameLayerRelayout() {
  BGameLayer::Get()->placeStatus();
}

float curveValue(int slot, float t) {
  if (slot < 0 || slot >= CurvedVals::SLOTS) return 0;
  return CurvedVals::Get()->slot[slot].getOutValue(t);
}

bool showScreenBackground(platform::Sprite* sprite, const char* sheet, float x, float y,
                          float width, float height) {
  if (!sprite || !sprite->setFrameFromSequence(sheet, 0)) return false;
  // Scaled alike both ways so that the picture covers the screen: its rows
  // and columns beyond the screen are cut, never a strip of the screen left
  // uncovered (568 units of picture on a screen 568.9 units high).
  const platform::Size size = sprite->getContentSize();
  if (size.width <= 0 || size.height <= 0) return false;
  sprite->setScale(std::max(width / size.width, height / size.height));
  sprite->setPosition(x, y);
  showAtPixelSize(sprite, sheet);
  return true;
}
