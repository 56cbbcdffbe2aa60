// SPDX-License-Identifier: GPL-3.0-or-later
// The doubling order of the rule words (each card twice the rank of the one
// below, modulo 13, never a King) and Doublets, the game built on it:
// 0 the foundation, 1 the dead Kings, 2-8 the spots, 9 the waste, 10 the stock.

#include <string>

#include "catalogue/record_form.h"
#include "engine_fixture.h"
#include "queue_host.h"

namespace {

constexpr int DOUBLETS = 189;
constexpr int FOUNDATION = 0;
constexpr int KINGS = 1;
constexpr int FIRST_SPOT = 2;
constexpr int LAST_SPOT = 8;
constexpr int WASTE = 9;
constexpr int STOCK = 10;

Card card(const char* text) {
  Card c = 0;
  bool down = false;
  EXPECT_TRUE(parseCard(text, c, down)) << text;
  return c;
}

class DoublingTest : public ::testing::Test {
 protected:
  ScratchStore store;
};

TEST_F(DoublingTest, EachRankHasExactlyOneFollowerAndTheOrderComesBackToTheAce) {
  const int32_t w = Seq::doubling.v;
  // The whole order, the wrap from the 7 back to the Ace included, in mixed suits.
  const char* const order[] = {"AH", "2S", "4D", "8C", "3H", "6H", "QS",
                               "JD", "9C", "5S", "TH", "7D", "AC"};
  for (int i = 0; i + 1 < 13; ++i)
    EXPECT_TRUE(Board::seqTest(w, card(order[i]), card(order[i + 1]), nullptr))
        << order[i + 1] << " on " << order[i];
  // Nothing else follows: not the next rank up, not the rank below, not a King.
  for (int base = RANK_A; base <= RANK_K; ++base) {
    int followers = 0;
    for (int placed = RANK_A; placed <= RANK_K; ++placed)
      followers += Board::seqTest(w, makeCard(base, 0), makeCard(placed, 3), nullptr);
    EXPECT_EQ(followers, base == RANK_K ? 0 : 1) << "base rank " << base;
  }
  EXPECT_FALSE(Board::seqTest(w, card("QH"), card("KH"), nullptr)) << "twice a Queen is a Jack";
  EXPECT_FALSE(Board::seqTest(w, card("KH"), card("KS"), nullptr)) << "twice a King is nothing";
  // The bit takes the place of the sequence field whatever that field says.
  EXPECT_TRUE(Board::seqTest((Seq::doubling | Seq::descending).v, card("8H"), card("3S"), nullptr));
}

TEST_F(DoublingTest, APileOfTheOrderNeverTakesAKingNotEvenWhenEmpty) {
  auto b = dealBoard(game(DOUBLETS), 1, DOUBLETS);
  EXPECT_FALSE(b->rankTest(Seq::doubling.v, card("KD")));
  EXPECT_TRUE(b->rankTest(Seq::doubling.v, card("QD")));
  EXPECT_FALSE(b->rankTest((Seq::doubling | Rank::K).v, card("KD")));
  clearTable(*b);
  setPile(*b, WASTE, "KS");
  EXPECT_EQ(b->testMove(FIRST_SPOT, WASTE, 0, 0), 0) << "a King into an empty spot";
  EXPECT_EQ(b->testMove(FOUNDATION, WASTE, 0, 0), 0) << "a King onto the empty foundation";
  EXPECT_EQ(b->testMove(KINGS, WASTE, 0, 0), 1) << "the dead pile is where a King goes";
  setPile(*b, WASTE, "9S");
  EXPECT_EQ(b->testMove(FIRST_SPOT, WASTE, 0, 0), 1) << "any other card fills a spot";
  EXPECT_EQ(b->testMove(KINGS, WASTE, 0, 0), 0) << "the dead pile takes Kings only";
}

// The base is dealt to the foundation and is never a King; nor is any spot's
// card. The next card must be twice the base.
TEST_F(DoublingTest, DoubletsDealsABaseThatIsNoKingAndBuildsOnIt) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    auto b = dealBoard(game(DOUBLETS), seed, DOUBLETS);
    ASSERT_EQ(b->cell(FOUNDATION).len, 1) << "seed " << seed;
    EXPECT_NE(cardRank(b->cell(FOUNDATION).top()), RANK_K) << "seed " << seed;
    for (int p = FIRST_SPOT; p <= LAST_SPOT; ++p) {
      ASSERT_EQ(b->cell(p).len, 1);
      EXPECT_NE(cardRank(b->cell(p).top()), RANK_K) << "seed " << seed << " spot " << p;
    }
    EXPECT_EQ(b->cell(STOCK).len, 44);
    EXPECT_EQ(b->cell(KINGS).len, 0);
  }
  auto b = dealBoard(game(DOUBLETS), 1, DOUBLETS);
  clearTable(*b);
  setPile(*b, FOUNDATION, "7C");
  setPile(*b, FIRST_SPOT, "AD");
  setPile(*b, FIRST_SPOT + 1, "8D");
  setPile(*b, WASTE, "AS");
  EXPECT_EQ(b->testMove(FOUNDATION, FIRST_SPOT, 0, 0), 1) << "7 then the Ace";
  EXPECT_EQ(b->testMove(FOUNDATION, WASTE, 0, 0), 1) << "from the waste too";
  EXPECT_EQ(b->testMove(FOUNDATION, FIRST_SPOT + 1, 0, 0), 0) << "not 8 on 7";
  EXPECT_EQ(b->testMove(FIRST_SPOT + 1, FOUNDATION, 0, 0), 0) << "the foundation gives nothing";
  setPile(*b, KINGS, "KH");
  EXPECT_EQ(b->testMove(FIRST_SPOT + 2, KINGS, 0, 0), 0) << "nor do the dead Kings";
}

// A King on top of the waste does not fill an emptied spot: it waits for the
// dead pile, and the card below it fills the spot.
TEST_F(DoublingTest, AnEmptiedSpotIsFilledFromTheWasteButNeverWithAKing) {
  QueueHost host;
  auto b = dealBoard(game(DOUBLETS), 1, DOUBLETS);
  b->host = &host;
  clearTable(*b);
  setPile(*b, FOUNDATION, "TC");  // wants a 7: nothing below plays
  for (int p = FIRST_SPOT; p <= LAST_SPOT; ++p) setPile(*b, p, "2H");
  const int spot = FIRST_SPOT + 3;
  setPile(*b, spot, "");
  setPile(*b, WASTE, "5C KD");
  setPile(*b, STOCK, "#9D #3H");
  b->autoPlay0(0);
  EXPECT_TRUE(host.queue.empty()) << "the King stays where it is";
  b->autoPlay1(0);
  host.landAll(*b);
  EXPECT_EQ(pileText(*b, KINGS), "KD");
  b->autoPlay0(0);
  host.landAll(*b);
  EXPECT_EQ(pileText(*b, spot), "5C");
  EXPECT_EQ(pileText(*b, STOCK), "#9D #3H") << "the stock waits while the waste has cards";
  // With the waste empty the stock turns its top card onto it, and from there
  // it fills the spot.
  setPile(*b, spot, "");
  b->autoPlay0(0);
  host.landAll(*b);
  EXPECT_EQ(pileText(*b, WASTE), "3H");
  b->autoPlay0(0);
  host.landAll(*b);
  EXPECT_EQ(pileText(*b, spot), "3H");
  EXPECT_EQ(pileText(*b, STOCK), "#9D");
}

}  // namespace
