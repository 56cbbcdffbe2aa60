// SPDX-License-Identifier: GPL-3.0-or-later
// Texture, frame and sequence caches, sprites, and the pixels they draw.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/fixtures.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "platform/png_writer.h"

namespace platform {
namespace {

// Registers a sheet the way the game's atlas does: cells row by row as frames
// "<name>_<n>", and the whole sheet as a sequence under the bare name.
void registerSheet(const std::string& name, int cellW, int cellH, int columns, int rows) {
  TextureCache::Get().addImage(name + ".png");
  std::vector<SpriteFrame*> frames;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Frames are numbered row by row, so number n sits in column n % columns of row n / columns.
      // With 13 columns, frame 13 starts the second row at x 0, y cellH.
      std::string frameName = name + "_" + std::to_string(r * columns + c);
      SpriteFrameCache::Get().addSpriteFrame(
          SpriteFrame::create(name + ".png",
                              Rect(float(c * cellW), float(r * cellH), float(cellW), float(cellH))),
          frameName);
      // The frame is fetched back from the cache, so the sequence and the lookup by name share one
      // SpriteFrame. The tests compare the two by pointer.
      frames.push_back(SpriteFrameCache::Get().getSpriteFrameByName(frameName));
    }
  }
  // With no delay and one loop the sequence serves as a numbered list of pictures, read by index
  // and not played.
  AnimationCache::Get().addAnimation(Animation::create(frames, 0, 1), name);
}

// The harness is declared before the scene, so it exists when Scene::create() runs and is
// destroyed after the scene reference is dropped. Swapping the two members would reverse both.
struct PictureTest : ::testing::Test {
  Harness h;
  Ref<Scene> scene = Scene::create();
  void SetUp() override {
    h.run(scene);
    // Both pictures go into the harness's temporary directory, and the tests then load them by
    // bare file name. The sheet holds 13 x 4 = 52 cells of 82 x 112.
    ASSERT_TRUE(fixtures::writeGridSheet(h.tempDir() + "cardset00.png", 82, 112, 13, 4));
    ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "red.png", 20, 10, {255, 0, 0, 255}));
  }
  // Reads one frame pixel at a point in design units, with y growing upwards. Tests change the
  // tree and read again with no step between, so they count on each read showing the tree as it
  // stands.
  Color4B at(Vec2 design) { return h.pixelAt(design); }
};

TEST_F(PictureTest, TheTextureCacheDecodesEachImageOnce) {
  Texture* t = TextureCache::Get().addImage("red.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixelsWide(), 20);
  // The same pointer again shows that the second request was answered from the cache, not by a
  // second decode.
  EXPECT_EQ(TextureCache::Get().addImage("red.png"), t);
  EXPECT_EQ(TextureCache::Get().getTextureForKey("red.png"), t);
  // Missing or damaged pictures give nothing, and sprites of them are not made.
  EXPECT_EQ(TextureCache::Get().addImage("missing.png"), nullptr);
  // This file can be opened but holds no picture, so it fails at decoding, while missing.png fails
  // earlier, at opening. Both have to end in null.
  std::FILE* f = std::fopen((h.tempDir() + "broken.png").c_str(), "wb");
  std::fputs("not a png", f);
  std::fclose(f);
  EXPECT_EQ(TextureCache::Get().addImage("broken.png"), nullptr);
  EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}

TEST_F(PictureTest, FramesAndSequencesAreFoundByNameAndIndex) {
  registerSheet("cardset00", 82, 112, 13, 4);
  EXPECT_NE(SpriteFrameCache::Get().getSpriteFrameByName("cardset00_0"), nullptr);
  EXPECT_NE(SpriteFrameCache::Get().getSpriteFrameByName("cardset00_51"), nullptr);
  // The 52 cells are numbered 0 to 51, so 52 is the first name that was not registered.
  EXPECT_EQ(SpriteFrameCache::Get().getSpriteFrameByName("cardset00_52"), nullptr);
  Animation* seq = AnimationCache::Get().getAnimation("cardset00");
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->frameCount(), 52);
  EXPECT_EQ(seq->getLoops(), 1u);
  EXPECT_EQ(seq->frame(13)->getRect(), Rect(0, 112, 82, 112));  // first of the second row
  EXPECT_EQ(seq->frame(13), SpriteFrameCache::Get().getSpriteFrameByName("cardset00_13"));
  // An index past either end gives null; it neither wraps round nor stops at the nearest frame.
  EXPECT_EQ(seq->frame(52), nullptr);
  EXPECT_EQ(seq->frame(-1), nullptr);
  EXPECT_EQ(AnimationCache::Get().getAnimation("cardset01"), nullptr);

  auto s = Sprite::createWithSequenceFrame("cardset00", 13);
  ASSERT_NE(s, nullptr);
  // The size is that of the one cell, not of the 1066 x 448 sheet that the texture holds.
  EXPECT_EQ(s->getContentSize(), Size(82, 112));
  // Asking for a frame that does not exist leaves the picture as it was.
  EXPECT_FALSE(s->setFrameFromSequence("cardset00", 52));
  EXPECT_FALSE(s->setFrameFromSequence("nosuch", 0));
  EXPECT_EQ(s->getSpriteFrame(), seq->frame(13));
  EXPECT_EQ(Sprite::createWithSequenceFrame("cardset00", 99), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("cardset00_52"), nullptr);
}

TEST_F(PictureTest, ASpriteIsDrawnWhereItsAnchorSaysInItsOwnPixels) {
  // Frame 640 x 960 for 320 x 480: two pixels a unit.
  auto s = Sprite::create("red.png");
  s->setAnchorPoint({0, 1});
  s->setPosition(100, 300);  // top-left corner; the sprite covers x 100..120, y 290..300
  scene->addChild(s);
  // The samples lie half a unit, which is one frame pixel, to either side of the sprite's edges,
  // so a picture shifted by a single pixel would fail here.
  EXPECT_EQ(at({100.5f, 299.5f}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(at({119.5f, 290.5f}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(at({120.5f, 295}), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(at({110, 300.5f}), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(at({110, 289.5f}), (Color4B{0, 0, 0, 255}));
  // Scaled as a card is, it shrinks towards its anchor.
  s->setScale(0.5f);
  // At half scale the 20 x 10 picture covers x 100..110 and y 295..300, since the top-left anchor
  // stays at (100, 300). The next two samples lie just right of it and just below it.
  EXPECT_EQ(at({109.5f, 297.6f}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(at({110.5f, 297.6f}), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(at({109.5f, 294.5f}), (Color4B{0, 0, 0, 255}));
}

TEST_F(PictureTest, ASequenceFrameShowsItsOwnCellOfTheSheet) {
  registerSheet("cardset00", 82, 112, 13, 4);
  auto s = Sprite::createWithSequenceFrame("cardset00", 13);
  s->setAnchorPoint({0, 0});
  s->setPosition(10, 10);
  scene->addChild(s);
  // The cell covers x 10..92 and y 10..122, so (51, 66) is its centre, well away from the border.
  EXPECT_EQ(at({51, 66}), fixtures::gridCellColor(13));
  s->setFrameFromSequence("cardset00", 51);
  // Frame 51 is column 12 of row 3, taken from x 984, y 336 of the sheet. The anchor and position
  // are kept when the frame changes, so the same point is again the centre.
  EXPECT_EQ(at({51, 66}), fixtures::gridCellColor(51));
  // The 2-pixel dark frame of the cell sits at its edge.
  EXPECT_EQ(at({10.5f, 66}), (Color4B{20, 20, 20, 255}));
}

TEST_F(PictureTest, ClearPixelsOfAPictureShowWhatLiesBelow) {
  ASSERT_TRUE(fixtures::writeGridSheet(h.tempDir() + "rounded.png", 40, 40, 1, 1, 6));
  ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "white.png", 100, 100, {255, 255, 255, 255}));
  // The flag follows the alpha of the pixels: solid white counts as opaque, while a picture with
  // clear corners must not, or it could not be blended with what lies below.
  EXPECT_TRUE(TextureCache::Get().addImage("white.png")->isOpaque());
  EXPECT_FALSE(TextureCache::Get().addImage("rounded.png")->isOpaque());
  auto under = Sprite::create("white.png");
  // Sprites are anchored at their centre unless told otherwise, so the white square covers 50..150
  // both ways. The card, at 80..120, lies wholly on top of it.
  under->setPosition(100, 100);
  scene->addChild(under);
  auto card = Sprite::create("rounded.png");
  card->setAnchorPoint({0, 0});
  card->setPosition(80, 80);
  scene->addChild(card);
  EXPECT_EQ(at({81, 81}), (Color4B{255, 255, 255, 255}));  // the clear corner
  EXPECT_EQ(at({100, 100}), fixtures::gridCellColor(0));
}

TEST_F(PictureTest, OpacityColourAndAdditiveBlendingChangeThePixels) {
  ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "grey.png", 20, 20, {100, 100, 100, 255}));
  auto base = Sprite::create("grey.png");
  base->setPosition(50, 50);
  scene->addChild(base);
  auto glow = Sprite::create("grey.png");
  glow->setPosition(50, 50);
  glow->setBlendAdditive(true);
  scene->addChild(glow);
  // Additive blending sums the channels: 100 + 100 = 200, still below the limit of 255. The glow
  // was added later at the same z, so it is drawn over the base.
  EXPECT_EQ(at({50, 50}), (Color4B{200, 200, 200, 255}));  // light added to light
  glow->setBlendAdditive(false);
  // With normal blending an opaque picture replaces what is under it, so the sum is gone.
  EXPECT_EQ(at({50, 50}), (Color4B{100, 100, 100, 255}));

  // Fading a parent fades its children only when it cascades.
  auto frame = Node::create();
  scene->addChild(frame);
  auto red = Sprite::create("red.png");
  red->setPosition(200, 200);
  frame->addChild(red);
  frame->setOpacity(0);
  EXPECT_EQ(at({200, 200}), (Color4B{255, 0, 0, 255}));
  setCascadingRecursive(frame, true);
  // The grey squares end at 60, so nothing lies under the red sprite here and the cleared black
  // shows.
  EXPECT_EQ(at({200, 200}), (Color4B{0, 0, 0, 255}));
  frame->setOpacity(128);
  // The red now takes the parent's 128 of 255 over black, which leaves 128. The tolerance of 2
  // allows for different ways of rounding.
  EXPECT_NEAR(at({200, 200}).r, 128, 2);
  frame->setOpacity(255);
  // A tint multiplies each channel: red becomes 255 x 128 / 255 = 128. Green and blue are 0 in the
  // picture and stay so whatever the tint.
  red->setColor({128, 255, 255});  // tint
  EXPECT_NEAR(at({200, 200}).r, 128, 2);
  red->setVisible(false);
  EXPECT_EQ(at({200, 200}), (Color4B{0, 0, 0, 255}));
}

TEST_F(PictureTest, TranslucentRectsBlendEveryChannelAndStayInsideTheirEdgesAndClip) {
  auto under = DrawNode::create();
  under->drawSolidRect({0, 0}, {320, 480}, {1, 0.5f, 0.2f, 1});  // 255, 127 or 128, 51
  scene->addChild(under);
  // The background is read back instead of assumed, because half of 255 may be rounded either way.
  // The expected mixes below start from this value.
  const Color4B below = at({5, 5});
  // The alpha is held apart from the colour. The 0 in the colour's fourth place is a filler that
  // the loop overwrites before drawing.
  struct Case {
    float alpha;
    Color4F colour;
  };
  // In 255ths the alphas are 1, 77, 128 and 254: the two nearest to nothing and to solid, where
  // rounding slips show most, and two between.
  const Case cases[] = {{1 / 255.0f, {0, 0, 1, 0}},
                        {0.3f, {0, 1, 1, 0}},
                        {0.5f, {1, 1, 1, 0}},
                        {254 / 255.0f, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    auto over = DrawNode::create();
    Color4F f = c.colour;
    f.a = c.alpha;
    over->drawSolidRect({10.25f, 10.25f}, {40.5f, 30.5f}, f);  // pixels 20.5 to 81 across
    scene->addChild(over);
    const Color4B in = at({20, 20});
    const int a = int(std::lround(c.alpha * 255));
    // The expected value of a channel, computed in 0..255. Blue 1.0 at alpha 128 over 51 gives
    // (255 x 128 + 51 x 127) / 255, about 153.4. The checks allow 1 either way, so drawing may
    // round or truncate.
    auto mixed = [&](float src, uint8_t dst) {
      return (int(src * 255) * a + dst * (255 - a)) / 255.0;
    };
    EXPECT_NEAR(in.r, mixed(c.colour.r, below.r), 1) << c.alpha;
    EXPECT_NEAR(in.g, mixed(c.colour.g, below.g), 1) << c.alpha;
    EXPECT_NEAR(in.b, mixed(c.colour.b, below.b), 1) << c.alpha;
    EXPECT_EQ(in.a, 255);
    // In frame pixels the samples are at 19 and 82, outside the span of 20.5 to 81, and must match
    // the background exactly.
    EXPECT_EQ(at({9.5f, 20}), below) << "left of its edge";
    EXPECT_EQ(at({41, 20}), below) << "right of its edge";
    // Each case must blend with the plain background. A rectangle left in the tree would lie under
    // the next one and spoil its expected mix.
    over->removeFromParent();
  }
  // A scroll view's clip holds for them too.
  auto view = ScrollView::create({20, 20}, nullptr);
  // The view was given no container and supplies its own, which is fetched below to hold the
  // rectangle.
  view->setPosition(100, 100);
  auto wide = DrawNode::create();
  // In world coordinates the rectangle runs from x 50 to 200 but the view only from 100 to 120.
  // The samples at 95 and 125 are inside the rectangle, so the clip alone keeps them unchanged.
  wide->drawSolidRect({-50, 0}, {100, 20}, {0, 0, 1, 0.5f});
  view->getContainer()->addChild(wide);
  scene->addChild(view);
  EXPECT_NE(at({110, 110}), below);
  EXPECT_EQ(at({95, 110}), below);
  EXPECT_EQ(at({125, 110}), below);
}

TEST_F(PictureTest, AFrameIsClearedUnlessItsFirstPictureCoversItWhole) {
  ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "white.png", 640, 960, {255, 255, 255, 255}));
  ASSERT_TRUE(fixtures::writeSolidPng(h.tempDir() + "narrow.png", 639, 960, {0, 0, 255, 255}));
  auto whole = Sprite::create("white.png");
  whole->setAnchorPoint({0, 0});
  whole->setScale(0.5f);  // one picture pixel to one frame pixel
  scene->addChild(whole);
  // This is the last pixel of the bottom row, number 639 across, and the one that the narrower
  // picture below leaves bare.
  EXPECT_EQ(at({319.9f, 0.1f}), (Color4B{255, 255, 255, 255}));
  // A picture a pixel short of the frame: the pixel beside it is cleared,
  // not left from the frame before.
  whole->removeFromParent();
  auto narrow = Sprite::create("narrow.png");
  narrow->setAnchorPoint({0, 0});
  // The 639 pixels at half scale reach x 319.5, so the last pixel column is uncovered. The frame
  // before had white there, so black proves that it was cleared.
  narrow->setScale(0.5f);
  scene->addChild(narrow);
  EXPECT_EQ(at({319.9f, 0.1f}), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(at({100, 100}), (Color4B{0, 0, 255, 255}));
  // Whole but translucent, or not first: cleared all the same.
  narrow->removeFromParent();
  // The test's own reference kept the sprite alive while it was out of the tree, with its scale
  // and anchor unchanged.
  scene->addChild(whole);
  whole->setOpacity(128);
  EXPECT_NEAR(at({10, 10}).r, 128, 2);
}

TEST_F(PictureTest, TurnedSpritesAndSolidRectsAreDrawn) {
  auto s = Sprite::create("red.png");
  s->setPosition(100, 100);
  // The sprite turns about its centre and now covers x 95..105 and y 90..110. Each sample would
  // give the opposite colour if the turn were ignored.
  s->setRotation(90);  // now 10 wide and 20 high
  scene->addChild(s);
  EXPECT_EQ(at({100, 108}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(at({108, 100}), (Color4B{0, 0, 0, 255}));
  auto dim = DrawNode::create();
  dim->drawSolidRect({0, 0}, {320, 480}, {0, 0, 0, 0.4f});
  // Rectangles of one DrawNode are painted in the order of the calls, so this one lies over the
  // dimming and keeps its full green.
  dim->drawSolidRect({200, 200}, {210, 210}, {0, 1, 0, 1});
  scene->addChild(dim);
  EXPECT_NEAR(at({100, 108}).r, 153, 2);  // 60 percent of the red shows through
  EXPECT_EQ(at({205, 205}), (Color4B{0, 255, 0, 255}));
}

TEST_F(PictureTest, SavedFramesReadBackWithTheSamePixels) {
  auto s = Sprite::create("red.png");
  s->setAnchorPoint({0, 0});
  s->setPosition(0, 0);
  scene->addChild(s);
  std::string path = h.tempDir() + "frame.png";
  ASSERT_TRUE(h.saveFrame(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  // Conversion to one known layout lets the pixels be compared with 0xAARRGGBB constants, whatever
  // format the loader chose.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  ASSERT_EQ(argb->w, 640);
  ASSERT_EQ(argb->h, 960);
  auto pixel = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->w + x]; };
  // The 20 x 10 sprite fills 40 x 20 pixels, columns 0..39 of rows 940..959, as image rows count
  // downwards. The other two samples lie two pixels beyond its right and top edges.
  EXPECT_EQ(pixel(1, 958), 0xFFFF0000u);  // bottom-left corner in design = bottom rows of the image
  EXPECT_EQ(pixel(41, 958), 0xFF000000u);
  EXPECT_EQ(pixel(1, 938), 0xFF000000u);
  SDL_FreeSurface(argb);
  EXPECT_FALSE(h.saveFrame(h.tempDir() + "no/such/dir/frame.png"));
}

TEST_F(PictureTest, WrittenPngsReadBackPixelForPixelWithOrWithoutAlpha) {
  // Every pixel different from its left neighbour, alpha included, odd sizes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  // A fixed seed makes the same pixels on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition.
  uint32_t v = 12345;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      v = v * 1103515245u + 12345u;
      // The pitch is in bytes, hence the division by 4 to step through whole pixels.
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = v;
    }
  for (bool alpha : {true, false}) {
    const std::string path = h.tempDir() + (alpha ? "rgba.png" : "rgb.png");
    ASSERT_TRUE(writePng(s, path, alpha));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* back = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_EQ(back->w, s->w);
    ASSERT_EQ(back->h, s->h);
    int wrong = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32 want = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        // Without alpha the file keeps the colours alone and reads back as opaque. The colour bits
        // must still match, even where the source pixel was nearly clear.
        if (!alpha) want |= 0xFF000000u;
        // Differences are counted, so a bad file gives one failure with a total and not up to 407
        // of them.
        wrong += static_cast<Uint32*>(back->pixels)[y * back->pitch / 4 + x] != want;
      }
    EXPECT_EQ(wrong, 0) << (alpha ? "with alpha" : "opaque");
    SDL_FreeSurface(back);
  }
  EXPECT_FALSE(writePng(s, h.tempDir() + "no/such/dir/x.png", true));
  SDL_FreeSurface(s);
}

TEST_F(PictureTest, ScrollViewClipsAndScrollsItsContainerWithinItsRange) {
  auto container = Layer::create();
  container->setContentSize({200, 1200});
  auto top = Sprite::create("red.png");
  top->setAnchorPoint({0, 1});
  top->setPosition(0, 1200);
  container->addChild(top);
  auto view = ScrollView::create({200, 300}, container);
  view->setPosition(50, 100);
  scene->addChild(view);
  // The lowest offset is the view's size less the container's: 300 - 1200 = -900 in height and 200
  // - 200 = 0 in width. At offset 0 the bottom of the container is in view.
  EXPECT_EQ(view->minContainerOffset(), Vec2(0, -900));
  view->setContentOffset(view->minContainerOffset());  // scrolled to the top
  // The container's top is now at 100 - 900 + 1200 = 400, the view's upper edge, so the picture
  // covers y 390..400.
  EXPECT_EQ(at({55, 395}), (Color4B{255, 0, 0, 255}));
  view->setContentOffset({0, -895});  // the top 5 units of the picture lie above the view
  // Five units higher the picture covers y 395..405. 398 is inside the view and 402 is beyond its
  // edge at 400.
  EXPECT_EQ(at({55, 398}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(at({55, 402}), (Color4B{0, 0, 0, 255}));  // clipped
  EXPECT_EQ(view->getBoundingBox(), Rect(50, 100, 200, 300));

  // Dragging, with touches passed on by the owner (in world coordinates).
  view->setContentOffset({0, -900});
  auto l = EventListenerTouchOneByOne::create();
  // The owner claims the touch whatever the view answers, so moves are passed on even for a touch
  // that began outside. The view itself has to ignore those, as the last drag checks.
  l->onTouchBegan = [&](Touch* t) { return view->onTouchBegan(t) || true; };
  l->onTouchMoved = [&](Touch* t) { view->onTouchMoved(t); };
  l->onTouchEnded = [&](Touch* t) { view->onTouchEnded(t); };
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(l, scene);
  // The content follows the finger: 150 up takes the offset from -900 to -750.
  h.drag({100, 200}, {100, 350});
  EXPECT_EQ(view->getContentOffset().y, -750);
  // The drag of 790 would lead from -750 to 40, beyond the range.
  h.drag({100, 110}, {100, 900});  // far past the end: stops at 0
  EXPECT_EQ(view->getContentOffset().y, 0);
  // The view starts at x 50. Had this drag counted, the offset would have dropped to -100.
  h.drag({10, 200}, {10, 100});  // begins outside the view: no scrolling
  EXPECT_EQ(view->getContentOffset().y, 0);
}

}  // namespace
}  // namespace platform
