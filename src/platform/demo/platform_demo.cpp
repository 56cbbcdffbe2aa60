// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a small demo scene of the engine headless and writes it as a PNG:
//   platform_demo OUT.png
// A felt table with fanned card piles, a turned card under an additive glow,
// a title, a menu of two buttons (one held down), and a dimmed popup with
// wrapped text fading in.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/fixtures.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "platform/png_writer.h"

using namespace platform;

namespace {

// A soft orange disc, brightest in the middle, for the additive glow.
bool writeGlow(const std::string& path, int size) {
  SDL_Surface* s = fixtures::solidSurface(size, size, {0, 0, 0, 0});
  if (!s) return false;
  auto* px = static_cast<Uint32*>(s->pixels);
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float k = d >= 1 ? 0 : (1 - d) * (1 - d);
      px[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, Uint8(255 * k), Uint8(150 * k), Uint8(40 * k), Uint8(255 * k));
    }
  }
  bool ok = writePng(s, path, true);
  SDL_FreeSurface(s);
  return ok;
}

// A button that grows while pressed, through the overridable select / unselect.
class GrowingItem : public MenuItemSprite {
 public:
  static Ref<GrowingItem> create(const Ref<Node>& image) {
    Ref<GrowingItem> item(new GrowingItem);
    item->initWithImages(image, nullptr, nullptr, [](MenuItem*) {});
    return item;
  }
  void selected() override {
    MenuItemSprite::selected();
    setScale(1.2f);
  }
  void unselected() override {
    MenuItemSprite::unselected();
    setScale(1);
  }
};

}  // namespace

const char USAGE[] =
    "usage: platform_demo OUT.png\n"
    "Renders a small demo scene of the platform layer headless (cards, a bitmap-font\n"
    "title, a menu and a popup part-way in) and writes the frame to OUT.png.\n";

int main(int argc, char** argv) {
  const std::string arg = argc == 2 ? argv[1] : "";
  if (arg == "--help" || arg == "-h") {
    std::fputs(USAGE, stdout);
    return 0;
  }
  // One file name; anything that looks like an option is a mistake, not a name.
  if (argc != 2 || arg.empty() || arg[0] == '-') {
    std::fputs(USAGE, stderr);
    return 2;
  }
  Harness h;  // 640 x 960 pixels for a 320 x 480 design
  const std::string& dir = h.tempDir();
  if (!fixtures::writeGridSheet(dir + "cards.png", 82, 112, 13, 4) ||
      !fixtures::writeBlockFont(dir, "block.fnt", 4) ||
      !fixtures::writeSolidPng(dir + "button.png", 120, 44, {60, 90, 170, 255}) ||
      !fixtures::writeSolidPng(dir + "panel.png", 260, 150, {235, 225, 200, 255}) ||
      !writeGlow(dir + "glow.png", 96)) {
    std::fprintf(stderr, "platform_demo: cannot write the fixtures\n");
    return 1;
  }
  // Cut the sheet into frames and one sequence, as the game's atlas does.
  std::vector<SpriteFrame*> frames;
  for (int i = 0; i < 52; ++i) {
    auto f =
        SpriteFrame::create("cards.png", Rect(float(i % 13 * 82), float(i / 13 * 112), 82, 112));
    SpriteFrameCache::Get().addSpriteFrame(f, "cards_" + std::to_string(i));
    frames.push_back(SpriteFrameCache::Get().getSpriteFrameByName("cards_" + std::to_string(i)));
  }
  AnimationCache::Get().addAnimation(Animation::create(frames), "cards");

  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  auto felt = DrawNode::create();
  felt->drawSolidRect({0, 0}, {320, 480}, {0.08f, 0.36f, 0.18f, 1});
  felt->drawSolidRect({0, 400}, {320, 480}, {0.05f, 0.22f, 0.12f, 1});
  layer->addChild(felt, -1);

  auto title = Label::createWithBMFont("block.fnt", "Tablorum");
  title->setPosition(160, 452);
  title->setScale(0.7f);
  title->setColor({250, 210, 90});
  layer->addChild(title, 5);

  // Five fanned piles, cards anchored at their top-left corner.
  for (int p = 0; p < 5; ++p) {
    for (int i = 0; i <= p; ++i) {
      auto card = Sprite::createWithSequenceFrame("cards", (p * 11 + i * 3) % 52);
      card->setAnchorPoint({0, 1});
      card->setScale(0.55f);
      card->setPosition(14 + p * 60, 390 - i * 20);
      layer->addChild(card, p * 100 + 3 + i);
    }
  }
  auto turned = Sprite::createWithSequenceFrame("cards", 51);
  turned->setScale(0.6f);
  turned->setRotation(20);
  turned->setPosition(250, 150);
  layer->addChild(turned, 600);
  auto glow = Sprite::create("glow.png");
  glow->setBlendAdditive(true);
  glow->setPosition(250, 150);
  glow->setScale(1.4f);
  layer->addChild(glow, 601);

  auto menu = Menu::create();
  int index = 0;
  for (const char* text : {"New", "Quit"}) {
    auto item = GrowingItem::create(Sprite::create("button.png"));
    item->setPosition(80 + index * 130, 40);
    auto caption = Label::createWithBMFont("block.fnt", text);
    caption->setScale(0.6f);
    caption->setPosition(60, 22);
    item->addChild(caption);
    menu->addItem(item);
    ++index;
  }
  layer->addChild(menu, 700);

  auto popup = Layer::create();
  auto dim = DrawNode::create();
  dim->drawSolidRect({0, 0}, {320, 480}, {0, 0, 0, 0.4f});
  popup->addChild(dim);
  auto panel = Sprite::create("panel.png");
  panel->setPosition(160, 200);
  auto text = Label::createWithBMFont(
      "block.fnt", "A popup: its text wraps at the line width of the label, and it fades in.",
      TextAlign::Left, 520);
  text->setAnchorPoint({0, 1});
  text->setPosition(14, 136);
  text->setScale(0.45f);
  text->setColor({40, 40, 60});
  panel->addChild(text);
  popup->addChild(panel);
  setCascadingRecursive(popup, true);
  panel->setOpacity(0);
  panel->setScale(0);
  panel->runAction(
      Spawn::create(EaseBackOut::create(ScaleTo::create(0.3f, 1)), FadeIn::create(0.3f)));
  scene->addChild(popup, 1000);

  h.run(scene);
  h.step(12);          // the popup is part-way in: larger than its final size, not yet opaque
  h.press({210, 40});  // hold "Quit" down
  if (!h.saveFrame(argv[1])) {
    std::fprintf(stderr, "platform_demo: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %d draw calls\n", argv[1], Director::Get().lastDrawCalls());
  return 0;
}
