// SPDX-License-Identifier: GPL-3.0-or-later
// Cards made at the window's pixel size and covered cards cut to their
// visible part draw exactly the picture the plain way draws, where both
// show the same card size.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "view_fixture.h"

namespace {

// Owns one captured picture. SDL_FreeSurface accepts null, so a Frame whose capture failed can
// still be destroyed. It is passed by reference because a copy would free the same surface again.
struct Frame {
  SDL_Surface* s = nullptr;
  ~Frame() { SDL_FreeSurface(s); }
};

}  // namespace

// The parameter is the number of the game to deal.
class PixelTest : public ViewTest, public ::testing::WithParamInterface<int> {
 protected:
  // Takes the picture by way of a PNG file in the temporary directory. The process id in its name
  // keeps test programs running side by side from overwriting each other's files.
  bool capture(Frame& f, const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tablorum-pixel-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    if (!scene->screenshot(path)) return false;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Removed before the load is checked, so a picture that cannot be read leaves no file behind.
    std::filesystem::remove(path);
    if (!loaded) return false;
    // One fixed 32 bit format lets the comparison treat each pixel as a single uint32_t, whatever
    // format the PNG was loaded in.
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
  // Scale and card size have to agree: half of 82 x 112 is 41 x 56 units, and at 2 pixels a unit
  // the card covers 82 x 112 pixels again.
  l.mG_CardScaleW = l.mG_CardScaleH = 0.5f;
  l.cardW = 41;
  l.cardH = 56;
  // Three cards of the fullest fanned pile lifted, as a drag or a slide shows them.
  Board& b = board();
  // Among piles with a fan the longest wins, and the first of equals. At least 4 cards are needed
  // so that one stays behind when three are lifted.
  int full = -1;
  for (int p = 0; p < b.cellCount(); ++p)
    if (b.cell(p).fan != 0 && (full < 0 || b.cell(p).len > b.cell(full).len)) full = p;
  ASSERT_GE(full, 0);
  ASSERT_GE(b.cell(full).len, 4);
  b.dragging = true;
  b.dragPile = full;
  b.dragCount = 3;
  b.dragIndex = b.cell(full).len - 3;
  // Deliberately off the pixel grid: 150.3 units are 300.6 pixels and 300.6 units are 601.2, so
  // both ways must round the lifted cards alike.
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

  // Only the way of drawing changes between the two captures. The layout and the drag stay as they
  // are, so any differing pixel comes from the cutting or the card pictures.
  layer().pixelExact = false;
  frame();
  ASSERT_FALSE(layer().pictures().pixelExact);
  ASSERT_TRUE(capture(plain, "plain.png"));

  ASSERT_EQ(exact.s->w, plain.s->w);
  ASSERT_EQ(exact.s->h, plain.s->h);
  int differ = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < exact.s->h; ++y) {
    // The pitch counts bytes and may be larger than four times the width, so the row is found in
    // bytes before the cast to pixels.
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
  // 450 / 320 is 1.40625 pixels a unit. A card 41 units wide would come to 57.66 pixels and be
  // made 58 wide.
  const float pixelsPerUnit = 450.0f / 320;
  EXPECT_EQ(p.frameW, std::round(tableLayout.cardW * pixelsPerUnit));
  EXPECT_EQ(p.frameH, std::round(tableLayout.cardH * pixelsPerUnit));
  EXPECT_EQ(p.faces->frame(0)->getRect().size.width, p.frameW);
  EXPECT_NEAR(p.scaleX, 1 / pixelsPerUnit, 1e-6);
}

// Does without the ViewTest fixture, since it needs a data directory of its own and two scenes,
// one after the other, over the same files.
TEST(PixelCacheTest, CardsMadeOnceAreReadBackFromTheDataDirectory) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tablorum-cards-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  TableSceneOptions o = viewOptions();
  o.dataDir = dir.string();
  // Counts the PNG files in the cards directory. Because of the error code, a directory that does
  // not exist yet counts as 0 instead of throwing.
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
  // The first scene is destroyed by now, so the second can get its cards only from these files or
  // by making them again.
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
    // Ten bytes cannot hold a PNG picture, so a full set of 52 faces shows that the cut file was
    // not used.
    EXPECT_EQ(p.faces->frameCount(), 52);
  }
  EXPECT_EQ(cached(), made) << "the same copies, none added";
  std::filesystem::remove_all(dir);
}

// The copies are the game's own files in a place others can write: what is
// read is checked before it is used, what is written goes through a fresh
// temporary, and only the copies of the last few window sizes are kept. The
// large masters are found where the assets are, from any directory.
TEST(PixelCacheTest, KeptCopiesAreCheckedPrunedAndMadeFromTheMasters) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("tablorum-cache-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "elsewhere");
  const fs::path cards = root / "data" / "cards";
  TableSceneOptions o = viewOptions();
  o.dataDir = (root / "data").string();
  const fs::path startDir = fs::current_path();
  fs::current_path(root / "elsewhere");  // not where the assets are
  auto open = [&] {
    TableScene scene(o);
    EXPECT_TRUE(scene.ok()) << scene.error();
    EXPECT_TRUE(scene.deal(47, 1));
    scene.frame();
    EXPECT_TRUE(scene.layer().pictures().pixelExact);
    EXPECT_EQ(scene.layer().pictures().faces->frameCount(), 52);
  };
  auto facesCopy = [&] {
    for (const auto& e : fs::directory_iterator(cards))
      if (e.path().filename().string().rfind("cardset00", 0) == 0) return e.path();
    return fs::path();
  };
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  open();
  const fs::path faces = facesCopy();
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.filename().string().rfind("cardset00_hd-", 0), 0u)
      << "made from the master: " << faces.filename();
  const std::string good = bytes(faces);
  auto inode = [](const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
  };
  const auto made = inode(faces);
  open();
  EXPECT_EQ(inode(faces), made) << "a good copy is read back, not made again";

  // Replaced by a picture of the right size but other content (one pixel
  // changed, the old digest kept), or by one whose header claims a picture
  // far larger than a copy: neither is used, the copy is made again.
  SDL_Surface* s = IMG_Load(faces.c_str());
  ASSERT_NE(s, nullptr);
  static_cast<uint8_t*>(s->pixels)[1] ^= 0x55;
  const fs::path other = root / "other.png";
  ASSERT_EQ(IMG_SavePNG(s, other.c_str()), 0);
  SDL_FreeSurface(s);
  std::string hugeHeader = good.substr(0, 33);
  const char side[4] = {0, 0, 0x4E, 0x20};  // 20000 pixels
  hugeHeader.replace(16, 4, side, 4);
  hugeHeader.replace(20, 4, side, 4);
  const std::string trailer = good.substr(good.size() - 16);
  for (const std::string& planted : {bytes(other) + trailer, hugeHeader + trailer}) {
    std::ofstream(faces, std::ios::binary | std::ios::trunc) << planted;
    open();
    EXPECT_EQ(bytes(faces), good);
  }
  // A link planted under a copy's name is neither read nor written through.
  const fs::path victim = root / "victim";
  std::ofstream(victim) << "keep";
  fs::remove(faces);
  fs::create_symlink(victim, faces);
  open();
  EXPECT_EQ(bytes(victim), "keep");
  EXPECT_FALSE(fs::is_symlink(faces));
  EXPECT_EQ(bytes(faces), good);

  // Copies of many window sizes: the oldest go, the ones just used stay.
  for (int i = 0; i < 30; ++i) {
    const fs::path stale = cards / ("cardset00-1-1@" + std::to_string(10 + i) + "x10.png");
    std::ofstream(stale) << "x";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1 + i));
  }
  fs::remove(faces);  // made again, and the cache pruned after it
  open();
  int kept = 0;
  for (const auto& e : fs::directory_iterator(cards)) kept += e.path().extension() == ".png";
  EXPECT_LE(kept, 20);
  EXPECT_EQ(bytes(faces), good);
  fs::current_path(startDir);
  fs::remove_all(root);
}
