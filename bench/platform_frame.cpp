// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a table-sized scene, headless: 300 card sprites, 10 labels and
// a menu, drawn by SDL's software renderer into a 640 x 1136 frame. The cards
// have clear corners, as rounded cards do, so they are blended like the real ones.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/fixtures.h"
#include "platform/harness.h"
#include "platform/platform.h"

namespace {

using namespace platform;

struct TableScene {
  std::vector<Sprite*> cards;
  std::vector<Label*> labels;
};

TableScene buildTable(Harness& h, bool background) {
  const std::string& dir = h.tempDir();
  fixtures::writeGridSheet(dir + "cardset00.png", 82, 112, 13, 4, 3);
  fixtures::writeSolidPng(dir + "background00.png", 640, 1136, {20, 90, 50, 255});
  fixtures::writeBlockFont(dir, "font.fnt", 6);
  fixtures::writeSolidPng(dir + "button.png", 80, 80, {90, 90, 160, 255});
  std::vector<SpriteFrame*> frames;
  for (int i = 0; i < 52; ++i) {
    std::string name = "cardset00_" + std::to_string(i);
    SpriteFrameCache::Get().addSpriteFrame(
        SpriteFrame::create("cardset00.png",
                            Rect(float(i % 13 * 82), float(i / 13 * 112), 82, 112)),
        name);
    frames.push_back(SpriteFrameCache::Get().getSpriteFrameByName(name));
  }
  AnimationCache::Get().addAnimation(Animation::create(frames), "cardset00");

  TableScene t;
  auto scene = Scene::create();
  if (background) {
    auto felt = Sprite::create("background00.png");
    felt->setScale(0.5f);
    felt->setPosition(160, 284);
    scene->addChild(felt, 0);
  }
  auto table = Node::create();
  table->setPosition(0, -60);
  scene->addChild(table, 3);
  // 300 cards in 15 fanned piles of 20, card-sized (82 x 112 at scale 0.45).
  for (int i = 0; i < 300; ++i) {
    auto card = Sprite::createWithSequenceFrame("cardset00", i % 52);
    card->setAnchorPoint({0, 1});
    card->setScale(0.45f, 0.45f);
    int pile = i / 20, index = i % 20;
    card->setPosition(1 + float(pile % 8) * 39, 560 - float(pile / 8) * 260 - float(index) * 10);
    table->addChild(card, pile * 100 + 3 + index);
    t.cards.push_back(card);
  }
  for (int i = 0; i < 10; ++i) {
    auto label = Label::createWithBMFont("font.fnt", "Score: " + std::to_string(i * 100));
    label->setScale(0.24f);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(5 + float(i % 5) * 64, 574 - float(i / 5) * 12);
    table->addChild(label, 0);
    t.labels.push_back(label);
  }
  auto menu = Menu::create();
  for (int i = 0; i < 6; ++i) {
    auto item = MenuItemSprite::create(Sprite::create("button.png"), [](MenuItem*) {});
    item->setScale(0.4f);
    item->setPosition(20 + float(i) * 56, 20);
    menu->addItem(item);
  }
  scene->addChild(menu, 2);
  h.run(scene);
  return t;
}

HarnessOptions tallFrame() {
  HarnessOptions o;
  o.frameWidth = 640;
  o.frameHeight = 1136;
  o.designWidth = 320;
  o.designHeight = 568;
  return o;
}

// Tick and draw, as the window's loop does every frame, with the table
// repainted as the game does (every card re-set, a label rewritten).
void BM_TableFrame(benchmark::State& state) {
  Harness h(tallFrame());
  TableScene t = buildTable(h, state.range(0) != 0);
  Animation* seq = AnimationCache::Get().getAnimation("cardset00");
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < t.cards.size(); ++i) {
      Sprite* c = t.cards[i];
      c->setLocalZOrder(1);
      c->setVisible(false);
      c->setFrameFromSequence(seq, int(i + size_t(frame)) % 52);
      c->setVisible(true);
      c->setLocalZOrder(int(i / 20) * 100 + 3 + int(i % 20));
    }
    t.labels[0]->setString(std::to_string(frame));
    Director::Get().mainLoop(true);
    ++frame;
  }
  state.counters["draw_calls"] = Director::Get().lastDrawCalls();
}
// Argument 1 adds the game screen's full-screen background picture below the table.
BENCHMARK(BM_TableFrame)->Arg(0)->Arg(1)->ArgName("background")->Unit(benchmark::kMillisecond);

// The engine's side without the pixels: repaint the 300 cards and tick, no drawing.
void BM_TableRepaintWithoutDrawing(benchmark::State& state) {
  Harness h(tallFrame());
  TableScene t = buildTable(h, false);
  Animation* seq = AnimationCache::Get().getAnimation("cardset00");
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < t.cards.size(); ++i) {
      t.cards[i]->setLocalZOrder(1);
      t.cards[i]->setFrameFromSequence(seq, int(i + size_t(frame)) % 52);
      t.cards[i]->setLocalZOrder(int(i / 20) * 100 + 3 + int(i % 20));
    }
    Director::Get().mainLoop(false);
    ++frame;
  }
}
BENCHMARK(BM_TableRepaintWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
