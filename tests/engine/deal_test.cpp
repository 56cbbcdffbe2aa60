// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <map>
#include <set>

#include "catalogue/record_form.h"
#include "engine_fixture.h"

namespace {

// Checks how a Board turns a game record and a seed into a dealt table. Most tests call dealBoard,
// which resets the shared AppGameData log, sets the seed and runs newGame, and then read the
// resulting cells: sizes, faces, positions, covers and links. The first tests cover what the deal
// rests on, namely the reversible random generator and the growing cell array. Catalogue records
// show that real games come out whole and repeatable, while small records built in place isolate
// one dealing rule at a time.
class DealTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so every test body starts with AppGameData
  // released and reopened on an empty scratch directory. dealBoard fetches that same instance
  // through AppGameData::Get.
  ScratchStore store;
};

TEST_F(DealTest, GeneratorSteps) {
  auto b = std::make_unique<Board>(nullptr);
  // The seed step is 32-bit arithmetic that wraps, so 0 and 0xFFFFFFFF exercise both ends; from 0
  // the next seed is simply 174680251.
  for (uint32_t s : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    b->seed = s;
    EXPECT_EQ(b->Rand(1), 0u);
    EXPECT_EQ(b->seed, s * 367413989u + 174680251u);
    b->seed = s;
    EXPECT_EQ(b->Rand(0), 0u);
    EXPECT_NE(b->seed, s) << "Rand(0) still advances the generator";
    for (uint32_t n : {2u, 13u, 52u, 1000u}) {
      b->seed = s;
      uint32_t forward = b->Rand(n);
      EXPECT_LT(forward, n);
      // randUndo must be given the same n as the Rand it reverses: it returns the number drawn and
      // puts the seed back, so a sequence of draws can be walked backwards.
      EXPECT_EQ(b->randUndo(n), forward);
      EXPECT_EQ(b->seed, s);
    }
  }
}

TEST_F(DealTest, NewSeedTakesLowWordOfGlobalStep) {
  auto b = std::make_unique<Board>(nullptr);
  // newSeed steps a global, so it is set here to make the result independent of earlier tests.
  // From 1000 the step gives 1386939773371, which needs more than 32 bits; the board keeps the
  // remainder modulo 2^32, 3960304059.
  seedGlobal = 1000;
  b->newSeed();
  EXPECT_EQ(seedGlobal, 1000ull * 1386674153ull + 265620371ull);
  EXPECT_EQ(b->seed, static_cast<uint32_t>(seedGlobal));
}

TEST_F(DealTest, CellArrayGrowsBySixteenThenAQuarter) {
  Darray<Tcell> cells{-16};
  std::vector<int> capacities;
  for (int n = 1; n <= 36; ++n) {
    cells.setLen(n);
    cells[n - 1].len = n;
    if (capacities.empty() || capacities.back() != cells.capacity)
      capacities.push_back(cells.capacity);
  }
  // After the first 16, each capacity is the length that no longer fitted plus a quarter of it,
  // rounded down: 17 + 4 = 21, 22 + 5 = 27, 28 + 7 = 35, 36 + 9 = 45. The loop stops at 36 because
  // that is the length that forces the last step.
  EXPECT_EQ(capacities, (std::vector<int>{16, 21, 27, 35, 45}));
  // Each element was marked with its own position when added, so this shows that growing the array
  // keeps the earlier contents.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(cells[i].len, i + 1);
}

TEST_F(DealTest, ConstructedBoardHasNoCellsAndNoGame) {
  auto b = std::make_unique<Board>(nullptr);
  EXPECT_EQ(b->cellCount(), 0);
  EXPECT_EQ(b->gameType, nullptr);
  // A null record is accepted and leaves the board without cells.
  b->newGame(nullptr);
  EXPECT_EQ(b->cellCount(), 0);
}

TEST_F(DealTest, SameSeedSameTableForEveryRecord) {
  for (int g = 0; g < CATALOGUE_SLOTS; ++g) {
    // A slot with no groups holds no game and cannot be dealt.
    if (BGameType[g].groupCount == 0) continue;
    for (uint32_t seed : {0u, 7u, 4000000000u}) {
      auto a = dealBoard(game(g), seed);
      auto b = dealBoard(game(g), seed);
      EXPECT_EQ(tableText(*a), tableText(*b)) << BGameType[g].name;
      // Equal seeds after the deal mean both boards left the generator in the same state, which
      // the table text alone would not show.
      EXPECT_EQ(a->seed, b->seed);
      EXPECT_EQ(a->randomBase, b->randomBase);
    }
  }
}

// Every card of the record is dealt exactly once: the deck's multiset.
TEST_F(DealTest, EveryRecordDealsItsWholeDeck) {
  for (int g = 0; g < CATALOGUE_SLOTS; ++g) {
    const BGAMETYPE& t = BGameType[g];
    if (t.groupCount == 0) continue;
    auto b = dealBoard(&t, 99);
    std::map<int, int> count;
    for (int i = 0; i < b->cellCount(); ++i)
      for (int k = 0; k < b->cell(i).len; ++k) ++count[b->cell(i).card[k]];
    EXPECT_EQ(b->totalCards(), t.cardCount) << t.name;
    // The total and this cap work together: if cardCount is the number of allowed cards times the
    // decks, no card can be missing without another exceeding its share.
    for (auto [card, n] : count) {
      EXPECT_TRUE(t.suitMask & (1 << cardSuit(card))) << t.name;
      EXPECT_TRUE(t.rankMask & (1 << (cardRank(card) - 1))) << t.name;
      EXPECT_LE(n, t.decks) << t.name << " deals a card more often than there are decks";
    }
  }
}

TEST_F(DealTest, FeaturedGameKingsAtTheBottomOfTheFirstFourPiles) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    auto b = dealBoard(game(47), seed * 7919);
    ASSERT_EQ(b->cellCount(), 17);
    EXPECT_EQ(b->finishMode, 0);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(b->cell(f).len, 0);
    // Thirteen piles of four use up all 52 cards, so the four foundations must start empty.
    for (int p = 4; p < 17; ++p) {
      const Tcell& c = b->cell(p);
      ASSERT_EQ(c.len, 4) << "pile " << p;
      for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(c.hidden[k]);
        bool king = cardRank(c.card[k]) == 13;
        // Compares in both directions: a King must lie at the bottom (index 0) of piles 4 to 7,
        // and a King anywhere else fails too.
        EXPECT_EQ(king, p < 8 && k == 0) << "pile " << p << " card " << k;
      }
    }
  }
}

TEST_F(DealTest, KlondikeStaircaseAndFaceDownStock) {
  auto b = dealBoard(game(291), 1234, 291);
  ASSERT_EQ(b->cellCount(), 13);
  // Pile p holds p - 3 cards, 1 up to 7, which makes 28 and leaves 24 for the stock. The last
  // index is the top card, the one face up.
  for (int p = 4; p < 11; ++p) {
    const Tcell& c = b->cell(p);
    ASSERT_EQ(c.len, p - 3);
    for (int k = 0; k < c.len; ++k) EXPECT_EQ(c.hidden[k], k < c.len - 1);
  }
  const Tcell& stock = b->cell(11);
  EXPECT_EQ(stock.kind, KIND_STOCK);
  ASSERT_EQ(stock.len, 24);
  for (int k = 0; k < 24; ++k) EXPECT_TRUE(stock.hidden[k]);
  EXPECT_EQ(b->cell(12).kind, KIND_WASTE);
  EXPECT_EQ(b->wasteCell, 12);
  EXPECT_EQ(b->finishMode, 0);
}

TEST_F(DealTest, PyramidRowsAndCovers) {
  auto b = dealBoard(game(392), 5, 392);
  // Two foundations, then 28 reserve piles in rows of 1 .. 7.
  int first = 2;
  int index = first;
  for (int row = 1; row <= 7; ++row) {
    for (int h = 0; h < row; ++h, ++index) {
      const Tcell& c = b->cell(index);
      EXPECT_EQ(c.kind, KIND_RESERVE);
      EXPECT_EQ(c.len, 1);
      if (row < 7) {
        // Covers are offsets from the pile's own index, not absolute indices. In row 3 the first
        // pile is 5, and 5 + 3 and 5 + 4 give 8 and 9, the two piles of row 4 that overlap it. An
        // offset of 0 means nothing covers the pile.
        EXPECT_EQ(c.cover1, row) << "pile " << index;
        EXPECT_EQ(c.cover2, row + 1);
      } else {
        EXPECT_EQ(c.cover1, 0);
        EXPECT_EQ(c.cover2, 0);
      }
    }
  }
  // Rows step down evenly; each row is centred, so piles of a row sit half a
  // column to the right of the row below.
  EXPECT_EQ(b->cell(first).y, 0);
  // Rows 1 to 6 hold 21 piles, so this is the first pile of the bottom row.
  EXPECT_EQ(b->cell(first + 21).y, 1000);
  EXPECT_GT(b->cell(first).x, b->cell(first + 1).x);
  EXPECT_LT(b->cell(first).x, b->cell(first + 2).x);
}

TEST_F(DealTest, TriPeaksHasThreePeaksOnATenRowTriangle) {
  auto b = dealBoard(game(527), 11, 527);
  std::vector<int> reserve;
  for (int i = 0; i < b->cellCount(); ++i)
    if (b->cell(i).dealMode == DEAL_THREE_PEAKS) reserve.push_back(i);
  ASSERT_EQ(reserve.size(), 28u);
  // Rows 7 .. 10 of the triangle: positions 21 .. 54 without the holes give
  // 1 + 2 + 3 (the three peaks, rows 7 to 9 with holes) ... then 10 at the base.
  std::set<int> ys;
  std::map<int, int> perRow;
  // Piles of one row share a y, and the map sorts by it, so the sizes come out from the peaks down
  // to the base.
  for (int i : reserve) ++perRow[b->cell(i).y];
  std::vector<int> rowSizes;
  for (auto [y, n] : perRow) rowSizes.push_back(n);
  EXPECT_EQ(rowSizes, (std::vector<int>{3, 6, 9, 10}));
  // Each peak card is covered by two cards of the row below; the base is free.
  int covered = 0;
  for (int i : reserve) {
    EXPECT_EQ(b->cell(i).len, 1);
    if (b->cell(i).cover1) ++covered;
  }
  // The rows above the base hold 3 + 6 + 9 = 18 cards.
  EXPECT_EQ(covered, 18);
}

TEST_F(DealTest, ByPositionCoversOfTriPeaksPointAtTheTwoCardsBelow) {
  auto b = dealBoard(game(527), 11, 527);
  for (int i = 0; i < b->cellCount(); ++i) {
    const Tcell& c = b->cell(i);
    // Base cards have no cover; with an offset of 0 they would be compared with themselves.
    if (c.dealMode != DEAL_THREE_PEAKS || c.cover1 == 0) continue;
    const Tcell& left = b->cell(i + c.cover1);
    const Tcell& right = b->cell(i + c.cover2);
    EXPECT_GT(left.y, c.y);
    EXPECT_EQ(left.y, right.y);
    EXPECT_LT(left.x, c.x);
    EXPECT_GT(right.x, c.x);
  }
}

// A one-group record to exercise the distribution arithmetic.
BGAMETYPE oneGroup(Group g, int32_t rankMask = 0x1FFF, int32_t decks = 1) {
  return game("Fixture").decks(decks).ranks(rankMask).groups(g).record();
}

TEST_F(DealTest, StaircaseWithTooFewCardsGivesTheFirstPileOneCard) {
  // The rising steps end at 11 for the ninth pile, and piles 2 to 9 take 4 + ... + 11 = 60 of the
  // 55 cards, so the first pile's share is 55 - 60 = -5. It still gets one card, which makes 61
  // dealt and is why the record needs two decks.
  BGAMETYPE t = oneGroup(tableau(9).deal(55).dealMode(DEAL_STAIRCASE_RISING), 0x1FFF, 2);
  auto b = dealBoard(&t, 3);
  ASSERT_EQ(b->cellCount(), 9);
  std::vector<int> counts, lens;
  for (int i = 0; i < 9; ++i)
    counts.push_back(b->cell(i).dealCount), lens.push_back(b->cell(i).len);
  EXPECT_EQ(counts, (std::vector<int>{-5, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(lens, (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(DealTest, DistributionModes) {
  struct Case {
    int mode;
    int piles;
    int cards;
    std::vector<int> counts;
  };
  // Counts follow from quotient and remainder. Twelve cards on five piles give 2 each with 2 left
  // over, and the mode decides which piles take them. The shortfall modes round up instead: ten on
  // four gives 3 each, 2 too many, so one end pile drops to 1.
  const Case cases[] = {
      {DEAL_EVEN, 5, 12, {3, 3, 2, 2, 2}},
      {DEAL_LAST_TAKE_REST, 5, 12, {2, 2, 2, 3, 3}},
      {DEAL_MIDDLE_TAKE_REST, 5, 12, {2, 3, 3, 2, 2}},
      {DEAL_STAIRCASE_FALLING, 4, 10, {4, 3, 2, 1}},
      {DEAL_STAIRCASE_RISING_2, 4, 16, {1, 3, 5, 7}},
      {DEAL_FIRST_TAKES_SHORTFALL, 4, 10, {1, 3, 3, 3}},
      {DEAL_LAST_TAKES_SHORTFALL, 4, 10, {3, 3, 3, 1}},
      {DEAL_BOTH_ENDS_TAKE_REST, 6, 15, {3, 2, 2, 2, 3, 3}},
      {DEAL_EVERY_THIRD_TAKES_REST, 10, 54, {6, 5, 5, 6, 5, 5, 6, 5, 5, 6}},
      // More extras than every third pile: the piles after them come next.
      {DEAL_EVERY_THIRD_TAKES_REST, 7, 12, {2, 2, 1, 2, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    BGAMETYPE t = oneGroup(tableau(c.piles).deal(c.cards).dealMode(c.mode));
    auto b = dealBoard(&t, 1);
    std::vector<int> counts;
    // Reads the planned share, not the cards that landed; the 54-card case asks for more than its
    // single deck holds.
    for (int i = 0; i < b->cellCount(); ++i) counts.push_back(b->cell(i).dealCount);
    EXPECT_EQ(counts, c.counts) << "mode " << c.mode;
  }
}

TEST_F(DealTest, RankMaskLeavesRanksOut) {
  // 32 cards: 7 to Ace.
  int32_t mask = 0x1FFF & ~0x3E;  // without 2..6
  BGAMETYPE t = oneGroup(tableau(8).dealRest(), mask);
  EXPECT_EQ(t.cardCount, 32);
  for (uint32_t seed = 0; seed < 10; ++seed) {
    auto b = dealBoard(&t, seed);
    EXPECT_EQ(b->totalCards(), 32);
    for (int i = 0; i < b->cellCount(); ++i)
      for (int k = 0; k < b->cell(i).len; ++k) {
        int r = cardRank(b->cell(i).card[k]);
        EXPECT_TRUE(r == 1 || r >= 7) << r;
      }
  }
}

TEST_F(DealTest, AcesGoToFoundationsInSuitOrder) {
  for (int decks : {1, 2}) {
    BGAMETYPE t = game("Fixture")
                      .decks(decks)
                      .groups(foundations(4 * decks).deal(4 * decks).rule(Rank::A | Suit::same |
                                                                          Seq::ascending),
                              tableau(8).dealRest())
                      .record();
    auto b = dealBoard(&t, 42);
    for (int j = 0; j < 4 * decks; ++j) {
      ASSERT_EQ(b->cell(j).len, 1);
      // The suits repeat every four foundations: with two decks, foundation 6 gets the Ace of suit
      // 2, as foundation 2 does.
      EXPECT_EQ(b->cell(j).card[0], makeCard(1, j % 4)) << "foundation " << j;
    }
  }
}

TEST_F(DealTest, RandomBaseStartsTheFoundation) {
  BGAMETYPE t = game("Fixture")
                    .groups(foundations(1).deal(1).rule(Rank::randomBase | Seq::ascending),
                            tableau(4).dealRest())
                    .record();
  for (uint32_t seed = 0; seed < 30; ++seed) {
    // The multiplier spreads the seeds so that the base rank varies between rounds.
    auto b = dealBoard(&t, seed * 100003);
    EXPECT_GE(b->randomBase, 1);
    EXPECT_LE(b->randomBase, 13);
    ASSERT_EQ(b->cell(0).len, 1);
    EXPECT_EQ(cardRank(b->cell(0).card[0]), b->randomBase);
  }
}

TEST_F(DealTest, HiddenRules) {
  struct Case {
    int32_t rule;
    std::string faces;  // 'd' down, 'u' up, bottom first
  };
  // Places count from 1 at the bottom, so the odd places of five are the first, third and fifth.
  // The two adjacent literals of the last case join into "ddduu".
  const Case cases[] = {
      {HIDE_NONE, "uuuuu"},
      {HIDE_ALL, "ddddd"},
      {HIDE_ODD_PLACES, "dudud"},
      {HIDE_EVEN_PLACES, "ududu"},
      {hideFirst(2), "dduuu"},
      {hideAllButTop(2),
       "dddu"
       "u"},
  };
  for (const Case& c : cases) {
    BGAMETYPE t = oneGroup(tableau(1).deal(5).hidden(c.rule));
    auto b = dealBoard(&t, 8);
    std::string faces;
    for (int k = 0; k < b->cell(0).len; ++k) faces += b->cell(0).hidden[k] ? 'd' : 'u';
    EXPECT_EQ(faces, c.faces) << "hiddenRule " << c.rule;
  }
}

TEST_F(DealTest, DealRuleBuildsDescendingRuns) {
  BGAMETYPE t = oneGroup(tableau(4).deal(20).dealRule(Suit::same | Seq::descending));
  auto b = dealBoard(&t, 77);
  for (int i = 0; i < b->cellCount(); ++i) {
    const Tcell& c = b->cell(i);
    for (int k = 1; k < c.len; ++k) {
      EXPECT_EQ(cardSuit(c.card[k]), cardSuit(c.card[k - 1]));
      // Strictly one rank lower, so a run that wrapped from Ace to King would fail. A pile of
      // fewer than two cards passes unchecked.
      EXPECT_EQ(cardRank(c.card[k]), cardRank(c.card[k - 1]) - 1);
    }
  }
}

TEST_F(DealTest, PullsGatherFittingCards) {
  // A foundation that pulls every Ace-up same-suit card it can reach at the deal.
  BGAMETYPE t =
      game("Fixture")
          .groups(tableau(4).dealRest(),
                  foundations(1).rule(Rank::A | Suit::same | Seq::ascending).stock(PULL_ALL))
          .record();
  auto b = dealBoard(&t, 5);
  // The foundation group comes after the four tableau piles, so it is cell 4 and its cards are
  // pulled from piles in front of it.
  const Tcell& f = b->cell(4);
  ASSERT_GE(f.len, 1);
  EXPECT_EQ(cardRank(f.card[0]), 1);
  for (int k = 1; k < f.len; ++k) {
    EXPECT_EQ(cardSuit(f.card[k]), cardSuit(f.card[0]));
    EXPECT_EQ(cardRank(f.card[k]), k + 1);
  }
  // Still 52 in all, so pulled cards are moved rather than copied.
  EXPECT_EQ(b->totalCards(), 52);
  // The first-card pull takes exactly one card.
  BGAMETYPE first =
      game("Fixture")
          .groups(tableau(4).dealRest(), foundations(1).rule(Rank::A).stock(PULL_FIRST))
          .record();
  auto c = dealBoard(&first, 5);
  EXPECT_EQ(c->cell(4).len, 1);
}

TEST_F(DealTest, LinksToNeighbours) {
  // Three piles in a row and one below the first: left, right, below, above.
  BGAMETYPE t = game("Fixture")
                    .groups(tableau(3).at(0, 0).span(1000, 0).link(LINK_LEFT),
                            tableau(1).at(0, 500).link(LINK_ABOVE),
                            tableau(3).at(0, 0).span(1000, 0).link(LINK_RIGHT),
                            tableau(1).at(500, 0).link(LINK_BELOW), tableau(1).at(0, 0).link(-3))
                    .record();
  // link holds an absolute cell index, or -1 when there is no neighbour. Several piles share a
  // position here on purpose: x 0, y 0 is held by cells 0, 4 and 8, and the lowest index wins. A
  // neighbour must also line up: cell 3 lies lower than cell 7 but at another x, so cell 7 finds
  // nothing below.
  auto b = dealBoard(&t, 1);
  EXPECT_EQ(b->cell(0).link, -1);
  EXPECT_EQ(b->cell(1).link, 0);
  EXPECT_EQ(b->cell(2).link, 1);
  EXPECT_EQ(b->cell(3).link, 0);   // above: the first pile found at the largest smaller y
  EXPECT_EQ(b->cell(4).link, 1);   // right of x 0: the first pile at x 500
  EXPECT_EQ(b->cell(7).link, -1);  // nothing below x 500
  EXPECT_EQ(b->cell(8).link, 5);   // relative -3
}

}  // namespace
