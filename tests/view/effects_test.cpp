// SPDX-License-Identifier: GPL-3.0-or-later
// The decorations: the banner of a win, the flame burst, the tumbling
// pictures of the victory replay, and their pools.
#include <algorithm>

#include "platform/label.h"
#include "view_fixture.h"

// Runs the table's decorations one update at a time and checks their timing, their sprites and
// their return to the pools. Each test settles the table first, adds an effect through the layer
// or a move, and picks it up as the last entry of the layer's effect list. Stepping an effect
// directly leaves the others where they are, while the layer's own Update and Draw also recycle
// finished ones. The pools are shared, so counts are mostly compared with a value taken
// beforehand.
class EffectsTest : public ViewTest {
 protected:
  void SetUp() override { open(47, 3); }
  template <class E>
  E* last() {
    // Null for an empty list and also when the newest effect is of another type, so callers assert
    // the result before using it.
    return layer().effects.empty() ? nullptr : dynamic_cast<E*>(layer().effects.back());
  }
  int played(const std::string& file) {
    return int(std::count(audio.played.begin(), audio.played.end(), file));
  }
};

TEST_F(EffectsTest, TheWinBannerBurstsOnceAtItsTwentiethUpdateAndEndsAfterNinety) {
  settle();
  layer().addWinBanner();
  auto* banner = last<BroadcastEffect>();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->remaining, 90);
  EXPECT_EQ(played("sound_victory.ogg"), 1);
  // Its words are written on the ribbon, in the player's language, inside it.
  auto* words =
      dynamic_cast<platform::Label*>(banner->sprite->getChildByTag(BroadcastEffect::WORDS_TAG));
  ASSERT_TRUE(words);
  EXPECT_EQ(words->getString(), "You Won!");
  // The label's width counts after scaling, and it must fit the ribbon's width less 170, with half
  // a unit allowed for rounding.
  EXPECT_LE(words->getContentSize().width * words->getScale(),
            banner->sprite->getContentSize().width - 170 + 0.5f);
  FlameNGemExplodeEffectPool* flames = FlameNGemExplodeEffectPool::Get();
  const int before = flames->inUse();
  // Only the banner is stepped, so the burst it starts at update 20 never advances and still
  // counts as in use at update 90.
  for (int i = 1; i <= 90; ++i) {
    banner->Update(1);
    EXPECT_EQ(flames->inUse(), before + (i >= 20 ? 1 : 0)) << "update " << i;
    if (i == 20) {
      auto* burst = last<FlameNGemExplodeEffect>();
      ASSERT_TRUE(burst);
      EXPECT_EQ(burst->kind, EXPLOSION_BANNER);
      EXPECT_FLOAT_EQ(burst->x, 160);
      EXPECT_FLOAT_EQ(burst->y, 120);
    }
    if (i == 45) {
      EXPECT_NEAR(banner->sprite->getScale(), 0.5f, 1e-5) << "held at full size mid-way";
      EXPECT_EQ(banner->sprite->getOpacity(), 255);
    }
    EXPECT_EQ(banner->IsDone(), i == 90) << "update " << i;
  }
  EXPECT_FALSE(banner->sprite->getParent()) << "its sprite left the table";
  // Counted again after the whole run, so a sound repeated by a later update would show up here.
  EXPECT_EQ(played("sound_victory.ogg"), 1);
}

TEST_F(EffectsTest, AFlameBurstLastsTwentyNineUpdatesItsRingsOneAfterAnother) {
  settle();
  layer().addExplosion(100, 100, 2, EXPLOSION_LARGE);
  auto* burst = last<FlameNGemExplodeEffect>();
  ASSERT_TRUE(burst);
  for (int i = 1; i <= 29; ++i) {
    burst->Update(1);
    burst->Draw(false);
    if (i == 1) {
      EXPECT_TRUE(burst->rings[0]->isVisible());
      EXPECT_FALSE(burst->rings[3]->isVisible()) << "the last ring starts 8 updates later";
      // 0.617 is the low end of the explosion's scale curve, 0.33 + 0.33 * 0.87, so the first ring
      // starts at its smallest size.
      EXPECT_NEAR(burst->rings[0]->getScale(), 0.617f * 1.2f * tableLayout.mG_CardScaleH, 1e-3);
    }
    EXPECT_EQ(burst->IsDone(), i == 29) << "update " << i;
  }
  for (auto& r : burst->rings) EXPECT_FALSE(r->getParent());
}

TEST_F(EffectsTest, FinishedEffectsGoBackToTheirPoolsFromTheLayersDraw) {
  settle();
  BoardBackEffectPool* backs = BoardBackEffectPool::Get();
  const int before = backs->inUse();
  layer().addBoardBack(100, 100, true, 5);
  auto* tumble = last<BoardBackEffect>();
  ASSERT_TRUE(tumble);
  // The throw may vary within these bounds, so no exact speed is expected; a negative velY points
  // up.
  EXPECT_GE(tumble->velX, -1.6f);
  EXPECT_LE(tumble->velX, 2.0f);
  EXPECT_LE(tumble->velY, -4.4f);
  EXPECT_GE(tumble->velY, -6.0f);
  tumble->velX = 0;  // thrown straight up, it still turns forwards
  for (int i = 0; i < 99; ++i) {
    layer().Update();
    layer().Draw();
  }
  // Read before the hundredth update, while the effect is still out of its pool and belongs to
  // this test.
  EXPECT_GT(tumble->rotation, 0);
  EXPECT_EQ(backs->inUse(), before + 1);
  layer().Update();
  layer().Draw();
  EXPECT_EQ(backs->inUse(), before) << "done after 100 updates and recycled";
  EXPECT_TRUE(layer().effects.empty());
}

TEST_F(EffectsTest, AnEmptyPoolShowsNothingAndBreaksNothing) {
  settle();
  // Holding every banner the pool gives out until it returns null leaves none for addWinBanner,
  // which must then add nothing to the list.
  std::vector<BroadcastEffect*> taken;
  while (BroadcastEffect* e = BroadcastEffectPool::Get()->GetBroadcastEffect()) taken.push_back(e);
  EXPECT_EQ(int(taken.size()), BroadcastEffectPool::SIZE);
  const size_t listed = layer().effects.size();
  layer().addWinBanner();
  EXPECT_EQ(layer().effects.size(), listed);
  // These banners were never put in the layer's list, so the test has to return them itself or the
  // shared pool would stay empty for later users.
  for (BroadcastEffect* e : taken) e->Recycle();
  EXPECT_EQ(BroadcastEffectPool::Get()->inUse(), 0);
}

TEST_F(EffectsTest, AFoundationArrivalBursts) {
  settle();
  Board& b = board();
  int f = -1, t = -1;
  for (int p = 0; p < b.cellCount(); ++p) {
    if (b.cell(p).kind == KIND_FOUNDATION && f < 0) f = p;
    if (b.cell(p).kind == KIND_TABLEAU && b.cell(p).len > 0 && t < 0) t = p;
  }
  ASSERT_GE(f, 0);
  ASSERT_GE(t, 0);
  // The card the foundation takes next, on top of a tableau pile.
  Tcell& found = b.cell(f);
  // An empty foundation gets the Ace of suit 0; one topped by the 5 of suit 2 would get the 6 of
  // suit 2.
  const Card next =
      found.len == 0 ? makeCard(1, 0) : makeCard(cardRank(found.top()) + 1, cardSuit(found.top()));
  Tcell& pile = b.cell(t);
  // The pile's top card is overwritten in place and turned face up, so its length, and with it the
  // index used for the move, stays the same.
  pile.card[pile.len - 1] = next;
  pile.hidden[pile.len - 1] = false;
  // The receiving pile comes first, then the giving pile and the index of the card to lift.
  ASSERT_TRUE(b.testMove(f, t, pile.len - 1, 0));
  const int before = FlameNGemExplodeEffectPool::Get()->inUse();
  // Switched on before the move, since the burst is expected from moveup itself and no frame runs
  // in between.
  b.effectsOn = true;
  ASSERT_TRUE(b.moveup(f, t, pile.len - 1));
  EXPECT_EQ(FlameNGemExplodeEffectPool::Get()->inUse(), before + 1);
  auto* burst = last<FlameNGemExplodeEffect>();
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->kind, EXPLOSION_LARGE);
}
