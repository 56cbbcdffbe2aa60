// The screens' side of the view: the sprite atlas, the drawing layer that
// paints the table and runs its effects, and the value curves.
#include "screens/view_link.h"

#include "platform/node.h"
#include "platform/texture.h"
#include "view/curves.h"
#include "view/game_layer.h"
#include "view/image_manager.h"

void initSpriteAtlas() {
  if (platform::AnimationCache::get().getAnimation("starexplode")) return;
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

void gameLayerExit() {
  BGameLayer::Get()->Exit();
}

float curveValue(int slot, float t) {
  if (slot < 0 || slot >= CurvedVals::SLOTS) return 0;
  return CurvedVals::Get()->slot[slot].getOutValue(t);
}
