// SPDX-License-Identifier: GPL-3.0-or-later
// Cards made at the window's pixel size and covered cards cut to their
// visible part draw exactly the picture the plain way draws, where both
// show the same card size.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "view_fixture.h"

namespace {

struct Frame {
  SDL_Surface* s = nullptr;
  ~Frame() { SDL_FreeSurface(s); }
};

}  // namespace

class PixelTest : public ViewTest, public ::testing::WithParamInterface<int> {
 protected:
  bool capture(Frame& f, const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tablorum-pixel-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    if (!scene->screenshot(path)) return false;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    if (!loaded) return false;
    f.s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return f.s != nullptr;
  }
};

TEST_P(PixelTest, ClippedPixelSizedCardsDrawThePlainPicture) {
  // 640 pixels for 320 units, cards at half scale: both ways show a card as
  // 82 x 112 pixels.
  open(GetParam(), 11, 640, 1136);
  settle();
  TableLayout& l = tableLayout;
  l.mG_CardScaleW = l.mG_CardScaleH = 0.5f;
  l.cardW = 41;
  l.cardH = 56;
  // Three cards of the fullest fanned pile lifted, as a drag or a slide shows them.
  Board& b = board();
  int full = -1;
  for (int p = 0; p < b.cellCount(); ++p)
    if (b.cell(p).fan != 0 && (full < 0 || b.cell(p).len > b.cell(full).len)) full = p;
  ASSERT_GE(full, 0);
  ASSERT_GE(b.cell(full).len, 4);
  b.dragging = true;
  b.dragPile = full;
  b.dragCount = 3;
  b.dragIndex = b.cell(full).len - 3;
  b.dragX = 150.3f;
  b.dragY = 300.6f;
  frame();
  ASSERT_TRUE(layer().pictures().pixelExact);
  EXPECT_TRUE(sprite(full, b.dragIndex)->hasVisiblePart()) << "a lifted run is cut too";
  int clipped = 0;
  for (int p = 0; p < board().cellCount(); ++p)
    for (int i = 0; i < board().cell(p).len; ++i)
      if (sprite(p, i) && sprite(p, i)->isVisible() && sprite(p, i)->hasVisiblePart()) ++clipped;
  EXPECT_GT(clipped, 10) << "covered cards are drawn as their visible part";
  Frame exact, plain;
  ASSERT_TRUE(capture(exact, "exact.png"));

  layer().pixelExact = false;
  frame();
  ASSERT_FALSE(layer().pictures().pixelExact);
  ASSERT_TRUE(capture(plain, "plain.png"));

  ASSERT_EQ(exact.s->w, plain.s->w);
  ASSERT_EQ(exact.s->h, plain.s->h);
  int differ = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < exact.s->h; ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(exact.s->pixels) +
                                                      y * exact.s->pitch);
    const auto* b = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(plain.s->pixels) +
                                                      y * plain.s->pitch);
    for (int x = 0; x < exact.s->w; ++x)
      if (a[x] != b[x] && differ++ == 0) firstX = x, firstY = y;
  }
  EXPECT_EQ(differ, 0) << "first difference at " << firstX << "," << firstY;
}

// Klondike: face-down strips under face-up runs; Freecell: long face-up
// columns with highlights on covered cards.
INSTANTIATE_TEST_SUITE_P(Games, PixelTest, ::testing::Values(291, 243));

TEST_F(ViewTest, CardsAreMadeAtTheSizeTheWindowShowsThem) {
  open(47, 2);
  settle();
  const CardPictures& p = layer().pictures();
  ASSERT_TRUE(p.pixelExact);
  const float pixelsPerUnit = 450.0f / 320;
  EXPECT_EQ(p.frameW, std::round(tableLayout.cardW * pixelsPerUnit));
  EXPECT_EQ(p.frameH, std::round(tableLayout.cardH * pixelsPerUnit));
  EXPECT_EQ(p.faces->frame(0)->getRect().size.width, p.frameW);
  EXPECT_NEAR(p.scaleX, 1 / pixelsPerUnit, 1e-6);
}

TEST(PixelCacheTest, CardsMadeOnceAreReadBackFromTheDataDirectory) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tablorum-cards-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  TableSceneOptions o = viewOptions();
  o.dataDir = dir.string();
  auto cached = [&] {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir / "cards", ec))
      n += e.path().extension() == ".png";
    return n;
  };
  {
    TableScene scene(o);
    ASSERT_TRUE(scene.ok()) << scene.error();
    ASSERT_TRUE(scene.deal(47, 1));
    scene.frame();
    ASSERT_TRUE(scene.layer().pictures().pixelExact);
  }
  const int made = cached();
  EXPECT_EQ(made, 5) << "faces, back, markers, highlight and the background";
  // A damaged copy is made anew rather than shown.
  for (const auto& e : std::filesystem::directory_iterator(dir / "cards"))
    if (e.path().filename().string().rfind("cardset00", 0) == 0)
      std::filesystem::resize_file(e.path(), 10);
  {
    TableScene scene(o);
    ASSERT_TRUE(scene.ok()) << scene.error();
    ASSERT_TRUE(scene.deal(47, 1));
    scene.frame();
    const CardPictures& p = scene.layer().pictures();
    ASSERT_TRUE(p.pixelExact);
    EXPECT_EQ(p.faces->frameCount(), 52);
  }
  EXPECT_EQ(cached(), made) << "the same copies, none added";
  std::filesystem::remove_all(dir);
}
