// A stand-in for the view's drawing layer until it lands: the atlas is cut
// as the view cuts it, the status labels are made and written, the status is
// recomputed every frame, but no card is painted.
#include "screens/view_link.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/board_host.h"
#include "platform/label.h"
#include "platform/node.h"
#include "platform/texture.h"
#include "runtime/game_logic.h"
#include "store/game_data.h"

using namespace platform;

namespace {

void entryCacheAll(const char* name, int cellW, int cellH, int columns, int rows) {
  std::string file = std::string(name) + ".png";
  std::vector<SpriteFrame*> frames;
  std::vector<Ref<SpriteFrame>> keep;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Ref<SpriteFrame> f = SpriteFrame::create(
          file, Rect(float(c * cellW), float(r * cellH), float(cellW), float(cellH)));
      if (!f) return;
      SpriteFrameCache::get().addSpriteFrame(
          f, std::string(name) + "_" + std::to_string(r * columns + c));
      keep.push_back(f);
      frames.push_back(f.get());
    }
  }
  AnimationCache::get().addAnimation(Animation::create(frames, 0, 1), name);
}

class StandInLayer : public BoardEffects {
 public:
  Node* boardNode = nullptr;
  Label* values[3] = {};
  void setStatusText(StatusLabel label, const char* text) override {
    Label* l = values[label == StatusLabel::Moves ? 0 : label == StatusLabel::Done ? 1 : 2];
    if (l) l->setString(text);
  }
};

StandInLayer* layer = nullptr;

}  // namespace

void initSpriteAtlas() {
  if (AnimationCache::get().getAnimation("starexplode")) return;
  entryCacheAll("cardback00", 82, 112, 1, 1);
  entryCacheAll("cardset00", 82, 112, 13, 4);
  entryCacheAll("background00", 640, 1136, 1, 1);
  entryCacheAll("simple2", 82, 112, 8, 2);
  entryCacheAll("glow2", 82, 112, 1, 1);
  entryCacheAll("cardsuit2", 128, 128, 4, 1);
  entryCacheAll("cardsuit3", 128, 128, 3, 4);
  entryCacheAll("suitflame2", 128, 128, 4, 1);
  entryCacheAll("cardflame2", 128, 128, 1, 1);
  entryCacheAll("flame2", 590, 204, 1, 1);
  entryCacheAll("starexplode", 128, 128, 4, 4);
}

void createGameLayer() {
  if (!layer) layer = new StandInLayer;
  BGameApp::Get()->GetLogic()->effects = layer;
}

void releaseGameLayer() {
  if (BGameApp* app = BGameApp::Get(); app->GetLogic() && app->GetLogic()->effects == layer)
    app->GetLogic()->effects = nullptr;
  delete layer;
  layer = nullptr;
}

void gameLayerAttach(Layer*, Layer*, Node* boardNode) {
  createGameLayer();
  layer->boardNode = boardNode;
}

void gameLayerReset() {}

void gameLayerInit() {
  // The six status labels, in the board node's own coordinates.
  const float y = AppGameData::Get()->designHeight + 6;
  struct Text {
    const char* font;
    const char* text;
    float anchorX, x;
  };
  const Text texts[6] = {{"font1.fnt", "Move:", 0, 5},    {"font.fnt", "0", 1, 70},
                         {"font1.fnt", "Done:", 0, 90},   {"font.fnt", "0", 1, 200},
                         {"font1.fnt", "Score:", 0, 220}, {"font.fnt", "0", 1, 314}};
  for (int i = 0; i < 6; ++i) {
    Ref<Label> l = Label::createWithBMFont(texts[i].font, texts[i].text);
    if (!l) continue;
    l->setAnchorPoint({texts[i].anchorX, 0.5f});
    l->setScale(0.24f);
    l->setPosition(texts[i].x, y);
    layer->boardNode->addChild(l, 0, 200 + i);
    if (i % 2) layer->values[i / 2] = l.get();
  }
}

void gameLayerUpdate() {
  BGameApp::Get()->GetLogic()->board->updateStatus();
}

void gameLayerDraw() {}

void gameLayerExit() {
  std::fill(std::begin(layer->values), std::end(layer->values), nullptr);
}

float curveValue(int, float t) {
  // The pop: from 7 down to 1 by t = 0.3, then level.
  return t >= 0.3f ? 1.0f : 7.0f - 6.0f * std::clamp(t, 0.0f, 0.3f) / 0.3f;
}
