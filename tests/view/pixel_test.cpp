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
  frame();
  ASSERT_TRUE(layer().pictures().pixelExact);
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
