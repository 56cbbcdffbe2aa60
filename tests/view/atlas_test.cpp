// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/texture.h"
#include "view_fixture.h"

using platform::AnimationCache;
using platform::SpriteFrameCache;

// Once a table scene is open, two shared caches hold the pieces of the picture sheets: single
// frames named by sheet, underscore and index, and animations named after their sheet. The scene
// has to open first, because the lookups go straight to those caches. Frame counts, row positions
// and the missing next name pin down where the cutting stops.
TEST(AtlasTest, SheetsAreCutRowByRow) {
  TableScene scene(viewOptions());
  ASSERT_TRUE(scene.ok()) << scene.error();
  SpriteFrameCache& frames = SpriteFrameCache::Get();
  EXPECT_NE(frames.getSpriteFrameByName("cardset00_0"), nullptr);
  EXPECT_NE(frames.getSpriteFrameByName("cardset00_51"), nullptr);
  EXPECT_EQ(frames.getSpriteFrameByName("cardset00_52"), nullptr);
  platform::Animation* faces = AnimationCache::Get().getAnimation("cardset00");
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(faces->frameCount(), 52);
  // Frame 13, the Ace of suit 1, opens the second row.
  EXPECT_EQ(faces->frame(13)->getRect().origin.x, 0);
  EXPECT_EQ(faces->frame(13)->getRect().origin.y, 112);
  // Both caches must hand out the same frame object, not two equal ones.
  EXPECT_EQ(faces->frame(13), frames.getSpriteFrameByName("cardset00_13"));

  platform::Animation* glow = AnimationCache::Get().getAnimation("glow2");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->frameCount(), 1);
  EXPECT_NE(frames.getSpriteFrameByName("glow2_0"), nullptr);
  EXPECT_EQ(frames.getSpriteFrameByName("glow2_1"), nullptr);

  platform::Animation* stars = AnimationCache::Get().getAnimation("starexplode");
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->frameCount(), 16);
  // Index 4 is back at x 0, one row of 128 down, so the sixteen frames stand four to a row.
  EXPECT_EQ(stars->frame(4)->getRect().origin.x, 0);
  EXPECT_EQ(stars->frame(4)->getRect().origin.y, 128);
  for (const char* sheet : {"cardback00", "background00", "simple2", "cardsuit2", "cardsuit3",
                            "suitflame2", "cardflame2", "flame2"})
    EXPECT_NE(AnimationCache::Get().getAnimation(sheet), nullptr) << sheet;
}
