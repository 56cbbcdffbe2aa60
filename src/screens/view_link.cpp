#include "screens/view_link.h"

#include "platform/node.h"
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

bool gameLayerPixelExact(bool on) {
  const bool was = BGameLayer::Get()->pixelExact;
  BGameLayer::Get()->pixelExact = on;
  return was;
}

void gameLayerExit() {
  BGameLayer::Get()->Exit();
}

float curveValue(int slot, float t) {
  if (slot < 0 || slot >= CurvedVals::SLOTS) return 0;
  return CurvedVals::Get()->slot[slot].getOutValue(t);
}
