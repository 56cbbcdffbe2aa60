// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>

#include "catalogue/games/common_rules.h"
#include "catalogue/record_form.h"
#include "engine_fixture.h"
#include "queue_host.h"

namespace {

// Follows a tap on the stock from its start until the board is no longer busy, on small made-up
// games and on a few from the catalogue. stockClickSet starts the action or refuses it; while
// stockBusy is set, stockClickRedeal and then stockClickDeal carry it on frame by frame. The
// fixture builds the boards and drives these calls through run and tap, and the tests compare pile
// texts, the move counter and the log in the scratch store. Where waiting between cards matters, a
// queueing host takes the moves, and each has to land before the action goes on.
constexpr int FOUNDATIONS = 4;

// Keeps the scratch store and the game record as members, so both outlive a board held in a test's
// local variable.
class StockTest : public ::testing::Test {
 protected:
  ScratchStore store;
  // Refilled by withWaste and noWaste, which pass its address to dealBoard. Build one board at a
  // time: a second call overwrites the record the first board was dealt from.
  BGAMETYPE record{};

  // Piles 0-3 foundations, 4-5 tableau, 6 stock, 7 waste.
  std::unique_ptr<Board> withWaste(int draw, int redeals, int redealMode = 0) {
    record = game("Fixture")
                 .groups(foundations(FOUNDATIONS).rule(games::upInSuitFromAce),
                         tableau(2).deal(2).rule(Suit::alternating | Seq::descending),
                         stockPile()
                             .dealRest()
                             .rule(games::takesNothing)
                             .outRule(Move::single)
                             .hidden(HIDE_ALL)
                             .stock(draw)
                             .redeals(redeals)
                             .redealMode(redealMode)
                             .hiddenTop(TOP_STAYS_DOWN),
                         wastePile().rule(Only::stock | Move::single))
                 .record();
    auto b = dealBoard(&record, 1);
    // The deal is thrown away, so a test sets just the cards it needs. Unless pile 6 is filled,
    // the first tap finds an empty stock and asks for a redeal.
    clearTable(*b);
    return b;
  }

  // Piles 0-3 foundations, 4 .. 3+columns tableau, then the stock.
  std::unique_ptr<Board> noWaste(int code, int columns, int redeals = 0, int redealMode = 0,
                                 int pairCode = 0) {
    // Each column is dealt three cards and the stock takes the rest, at index 4 + columns: ten
    // columns put it at pile 14. Unlike in withWaste the deal stays on the table, so a test that
    // needs an empty stock has to empty it.
    record = game("Fixture")
                 .pairs(pairCode)
                 .groups(foundations(FOUNDATIONS).rule(games::upInSuitFromAce),
                         tableau(columns).deal(columns * 3).rule(Seq::descending),
                         stockPile()
                             .dealRest()
                             .rule(games::takesNothing)
                             .outRule(Move::single)
                             .hidden(HIDE_ALL)
                             .stock(code)
                             .redeals(redeals)
                             .redealMode(redealMode)
                             .hiddenTop(TOP_STAYS_DOWN))
                 .record();
    return dealBoard(&record, 1);
  }

  // Runs the action to its end without animation; returns the frames taken.
  static int run(Board& b) {
    int frames = 0;
    // The cap turns an action that never ends into a failed check instead of a hung test. Nothing
    // is landed here, so the host must not queue moves: with one in flight the loop would only
    // count up to the cap.
    while (b.stockBusy && frames < 10000) {
      // The redeal step goes first, so a stock refilled in this frame already has cards for the
      // deal step below.
      b.stockClickRedeal();
      b.stockClickDeal();
      ++frames;
    }
    return frames;
  }
  // Returns the number of frames, which is 0 when the tap is refused, because stockBusy is then
  // never set.
  static int tap(Board& b, int stock) {
    b.stockClickSet(stock);
    return run(b);
  }
  // Counts from the start of the log, not of the latest action. A test with earlier records notes
  // logPos() first and starts from there.
  const MoveRecord& record_(int i) const { return store.data->moveLog[i]; }
  int logPos() const { return store.data->logPos; }
};

TEST_F(StockTest, DrawThreeMovesOneCardPerAnimationAndCountsOneMove) {
  // Declared before the board and so destroyed after it: the board's host pointer stays valid for
  // the board's whole life.
  QueueHost host;
  auto b = withWaste(3, REDEALS_UNLIMITED);
  b->host = &host;
  setPile(*b, 6, "#AH #2H #3H #4H #5H");
  b->stockClickSet(6);
  for (int card = 0; card < 3; ++card) {
    b->stockClickRedeal();
    b->stockClickDeal();
    ASSERT_EQ(host.queue.size(), 1u) << "one card move at a time";
    b->stockClickSet(6);  // a second tap while busy is ignored
    b->stockClickDeal();  // nothing advances while a card is in flight
    EXPECT_EQ(host.queue.size(), 1u);
    host.landOne(*b);
  }
  EXPECT_EQ(b->moves, 0) << "counted only when the action ends";
  // With three cards landed, this further call deals nothing and only closes the action, which is
  // when the move is counted.
  b->stockClickDeal();
  EXPECT_FALSE(b->stockBusy);
  EXPECT_EQ(b->moves, 1);
  EXPECT_EQ(pileText(*b, 7), "5H 4H 3H");
  EXPECT_EQ(pileText(*b, 6), "#AH #2H");
  // Records carry the move counter as it stood during the action, still 0 here. The shared number
  // is what ties three card moves into one user move.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(record_(i).moveNo, 0);

  // The host now declines to queue, so moves are carried out at once and tap can run without
  // anything being landed.
  host.queueing = false;
  tap(*b, 6);
  EXPECT_EQ(pileText(*b, 7), "5H 4H 3H 2H AH") << "two cards left: two move";
  EXPECT_EQ(b->moves, 2);
}

// Checks the redeal and the deal after it separately by calling the redeal step alone first, then
// letting run finish.
TEST_F(StockTest, EmptyStockRedealsInOneFrameThenDealsAsOneMove) {
  auto b = withWaste(3, REDEALS_UNLIMITED);
  setPile(*b, 7, "AH 2H 3H 4H 5H 6H");
  b->moves = 4;
  b->stockClickSet(6);
  b->stockClickRedeal();
  EXPECT_EQ(pileText(*b, 6), "#6H #5H #4H #3H #2H #AH")
      << "the waste comes back face down, its first card on top";
  EXPECT_EQ(b->cell(6).passCount, 1);
  // Three frames deal a card each and the fourth finds the count reached and ends the action.
  EXPECT_EQ(run(*b), 4);
  EXPECT_EQ(pileText(*b, 7), "AH 2H 3H");
  EXPECT_EQ(b->moves, 5);
  b->calcDone();
  EXPECT_EQ(b->redealCount, 1);
  EXPECT_EQ(b->score, calcScore(0, 0, 1, 0, 0, 0, false, 6)) << "one pass charged once";
  // Covers the records of the redeal as well as of the deal: they all bear number 4, the counter
  // before the action, so a single undo takes back both.
  for (int i = 0; i < logPos(); ++i) EXPECT_EQ(record_(i).moveNo, 4);

  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(pileText(*b, 7), "AH 2H 3H 4H 5H 6H") << "the whole action is one user move";
  EXPECT_EQ(b->cell(6).len, 0);
  EXPECT_EQ(b->cell(6).passCount, 0);
}

// Two cards drawn one at a time make the cycle two taps long: an even tap redeals and deals one
// card, an odd tap deals the other. With a limit of 2, taps 0 and 2 redeal, and from tap 4 on the
// stock stays empty and the taps are refused.
TEST_F(StockTest, RedealLimit) {
  struct Case {
    int redeals;
    int expectedPasses;
  } cases[] = {{0, 0}, {2, 2}, {REDEALS_UNLIMITED, 40}};
  for (const Case& c : cases) {
    RecordingHost host;
    auto b = withWaste(1, c.redeals);
    b->host = &host;
    setPile(*b, 7, "AH 2H");
    // Every other tap finds the stock empty: 40 redeals if passes allow.
    for (int t = 0; t < 80; ++t) {
      tap(*b, 6);
      // Checked after every tap, refused ones included, so a card dropped between the two piles
      // shows up at once.
      ASSERT_EQ(b->cell(6).len + b->cell(7).len, 2) << "no card lost";
    }
    EXPECT_EQ(b->cell(6).passCount, c.expectedPasses);
    EXPECT_FALSE(b->stockBusy);
    for (const std::string& s : host.sounds) EXPECT_NE(s, "sound_error") << "refused silently";
  }
}

TEST_F(StockTest, GolfStockDealsOneCardToTheFoundationAndNoRedeal) {
  auto b = dealBoard(game(255), 3, 255);
  const int stock = 8;
  // The old length is also the index at which the dealt card will lie, which the hidden check
  // below relies on.
  const int before = b->cell(0).len;
  const Card top = b->cell(stock).top();
  tap(*b, stock);
  EXPECT_EQ(b->cell(0).len, before + 1);
  EXPECT_EQ(b->cell(0).top(), top);
  EXPECT_FALSE(b->cell(0).hidden[before]) << "cards leaving the stock land face up";
  EXPECT_EQ(b->moves, 1);
  while (b->cell(stock).len > 0) tap(*b, stock);
  // Taken once the loop has emptied the stock, so a redeal would show as further records.
  const int pos = logPos();
  tap(*b, stock);
  EXPECT_EQ(logPos(), pos) << "no redeal";
  EXPECT_FALSE(b->stockBusy);
}

// The stock is pile 8 and stays empty for the first tap, since this action runs only from an empty
// stock. Pile 5 with its single card and the empty pile 6 are the edge cases that must come out
// unchanged.
TEST_F(StockTest, BottomToTopMovesEachBottomCardOnTopWithoutAMove) {
  auto b = noWaste(STOCK_BOTTOM_TO_TOP, 4, REDEALS_UNLIMITED);
  clearTable(*b);
  setPile(*b, 4, "AH 2H 3H");
  setPile(*b, 5, "5S");
  setPile(*b, 7, "9D TD");
  setPile(*b, 0, "AC 2C");
  // Set by hand while the log is empty. The undo below therefore has only the records of the tap
  // to take back and ends at log position 0.
  b->moves = 3;
  tap(*b, 8);
  EXPECT_EQ(pileText(*b, 4), "2H 3H AH");
  EXPECT_EQ(pileText(*b, 5), "5S");
  EXPECT_EQ(pileText(*b, 6), "");
  EXPECT_EQ(pileText(*b, 7), "TD 9D");
  EXPECT_EQ(pileText(*b, 0), "AC 2C") << "only tableau piles";
  EXPECT_EQ(b->cell(8).len, 0);
  EXPECT_EQ(b->moves, 3) << "never counted";
  ASSERT_TRUE(b->undo1()) << "undone together with the move before it";
  EXPECT_EQ(pileText(*b, 4), "AH 2H 3H");
  EXPECT_EQ(pileText(*b, 7), "9D TD");
  EXPECT_EQ(logPos(), 0);

  setPile(*b, 8, "KS");
  const int pos = logPos();
  tap(*b, 8);
  EXPECT_EQ(logPos(), pos) << "with cards in the stock the tap deals nothing";
  EXPECT_FALSE(b->stockBusy);
}

// Refill tops up each column to its dealCount of three, and when the stock is empty gathers the
// columns and shuffles first.
TEST_F(StockTest, RefillFillsEachTargetBackToItsDealtCount) {
  auto b = noWaste(STOCK_REFILL, 4, REDEALS_UNLIMITED, 1);
  for (int p = 4; p < 8; ++p) ASSERT_EQ(b->cell(p).dealCount, 3);
  const int stockLen = b->cell(8).len;
  setPile(*b, 4, "");
  setPile(*b, 5, "KH");
  setPile(*b, 7, "KC QC");
  tap(*b, 8);
  for (int p = 4; p < 8; ++p) EXPECT_EQ(b->cell(p).len, 3) << "pile " << p;
  // Pile 4 lacks three cards, pile 5 two, pile 6 none and pile 7 one, which makes six.
  EXPECT_EQ(b->cell(8).len, stockLen - 6);
  EXPECT_EQ(b->moves, 1);
  // Records 0 to 2 fill pile 4, so record 3 is the first one for pile 5.
  EXPECT_EQ(record_(0).dst, 4) << "cell by cell in index order";
  EXPECT_EQ(record_(2).dst, 4);
  EXPECT_EQ(record_(3).dst, 5);

  // Redeal: gathered from the last pile down, shuffled, then refilled.
  clearTable(*b);
  setPile(*b, 4, "AH 2H");
  setPile(*b, 6, "3H 4H 5H");
  setPile(*b, 7, "6H");
  const uint32_t seed = b->seed;
  const int start = logPos();
  tap(*b, 8);
  // Six cards are gathered and refilled in index order: three to pile 4, three to pile 5, and
  // nothing is left for piles 6 and 7.
  EXPECT_EQ(b->cell(4).len + b->cell(5).len, 6);
  EXPECT_EQ(b->cell(4).len, 3);
  EXPECT_EQ(b->cell(6).len + b->cell(7).len, 0);
  // The shuffle is in the log as a record from the stock to itself with 255 in from. The search
  // begins at start to leave out the records of the first tap.
  bool shuffled = false;
  for (int i = start; i < logPos(); ++i)
    shuffled |= record_(i).src == 8 && record_(i).dst == 8 && record_(i).from == 255;
  EXPECT_TRUE(shuffled) << "redeal mode 1 shuffles the gathered stock";
  // The shuffle moves the seed on, so undo has to restore it along with the cards, or a redo would
  // shuffle differently.
  EXPECT_NE(b->seed, seed);
  ASSERT_TRUE(b->undo1());
  EXPECT_EQ(b->seed, seed) << "the shuffle is undone with the action";
  EXPECT_EQ(pileText(*b, 6), "3H 4H 5H");
}

// Columns are piles 8 to 17 and the stock is pile 18. One tap logs ten records, one per column,
// and counts as one move.
TEST_F(StockTest, SpiderDealsOneCardToEachColumnAndRefusesWithAnEmptyColumn) {
  QueueHost host;
  host.queueing = false;
  auto b = dealBoard(game(471), 1, 471);
  b->host = &host;
  const int stock = 18;
  std::vector<int> before;
  for (int p = 8; p < 18; ++p) before.push_back(b->cell(p).len);
  tap(*b, stock);
  for (int p = 8; p < 18; ++p) EXPECT_EQ(b->cell(p).len, before[p - 8] + 1) << "pile " << p;
  EXPECT_EQ(b->cell(stock).len, 50);
  EXPECT_EQ(b->moves, 1);
  EXPECT_EQ(logPos(), 10);

  setPile(*b, 12, "");
  // Drops the sounds of the first deal, so the comparison below sees the refusal alone.
  host.sounds.clear();
  // The refusal comes from the tap itself, before any frame runs: the action never becomes busy
  // and the later run makes no frames.
  b->stockClickSet(stock);
  EXPECT_FALSE(b->stockBusy);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"sound_error"});
  ASSERT_EQ(host.shakes.size(), 1u);
  // 50 cards are left, so the top one has index 49.
  EXPECT_EQ(host.shakes[0], std::make_pair(stock, 49)) << "the stock's top card shakes";
  run(*b);
  EXPECT_EQ(logPos(), 10) << "nothing logged";
  EXPECT_EQ(b->moves, 1);
}

TEST_F(StockTest, OneEachNonEmptySkipsEmptyTargetsButCountsThem) {
  auto b = noWaste(STOCK_ONE_EACH_NONEMPTY, 10);
  setPile(*b, 6, "");
  setPile(*b, 11, "");
  const int stockLen = b->cell(14).len;
  tap(*b, 14);
  // An empty pile uses up its step without a card: piles 4 to 13 give ten steps, and piles 6 and
  // 11 take nothing.
  EXPECT_EQ(b->stockDealt, 10) << "ten steps";
  EXPECT_EQ(b->cell(14).len, stockLen - 8) << "eight cards";
  EXPECT_EQ(b->cell(6).len, 0);
  EXPECT_EQ(b->cell(11).len, 0);
  EXPECT_EQ(b->cell(4).len, 4);
  EXPECT_EQ(b->moves, 1);
}

// The dealt cards go round piles 4, 5 and 6 in turn, starting at pile 4. Five cards give 2, 2 and
// 1; a single card reaches pile 4 alone.
TEST_F(StockTest, DealWithoutWasteGoesRoundTheTargets) {
  struct Case {
    int code;
    int fullPile;  // a pile already holding fullSize cards, or -1
    std::vector<int> added;
  } cases[] = {
      {5, -1, {2, 2, 1}},
      {1, -1, {1, 0, 0}},
      {STOCK_SKIP_FULL, 5, {10, 0, 9}},
  };
  for (const Case& c : cases) {
    auto b = noWaste(c.code, 3);
    // Nineteen cards. With pile 5 full, the skipping deal shares them between piles 4 and 6 in
    // turn: 10 and 9.
    setPile(*b, 7, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S");
    // Setting the limit to the present length makes the pile full before the tap.
    if (c.fullPile >= 0) b->cell(c.fullPile).fullSize = b->cell(c.fullPile).len;
    tap(*b, 7);
    for (int p = 4; p < 7; ++p)
      EXPECT_EQ(b->cell(p).len, 3 + c.added[p - 4]) << "code " << c.code << " pile " << p;
    EXPECT_EQ(b->moves, 1);
  }
}

// One redeal is allowed, in shuffling mode, with pair code 13. Three cards are gathered to the
// empty stock and two go back, which leaves one.
TEST_F(StockTest, GatheringRedealWithoutWasteShufflesAndIsPairFormInPairGames) {
  auto b = noWaste(2, 2, 1, 1, 13);
  setPile(*b, 6, "");
  setPile(*b, 4, "AH 2H");
  setPile(*b, 5, "3H");
  tap(*b, 6);
  EXPECT_EQ(b->cell(6).passCount, 1);
  EXPECT_EQ(b->cell(4).len + b->cell(5).len, 2) << "gathered, then two dealt back";
  EXPECT_EQ(b->cell(6).len, 1);
  int pairRecords = 0;
  for (int i = 0; i < logPos(); ++i)
    if (record_(i).dst == 6 && record_(i).src != 6) pairRecords += record_(i).pair;
  EXPECT_EQ(pairRecords, 3) << "the three gathering moves are redeal-pair records";
  // The first of these taps deals the last card. The second finds the stock empty and the one
  // redeal spent.
  tap(*b, 6);
  tap(*b, 6);
  EXPECT_EQ(b->cell(6).len, 0);
  const int pos = logPos();
  tap(*b, 6);
  EXPECT_EQ(logPos(), pos) << "one redeal only";
}

TEST_F(StockTest, PyramidWasteRedealKeepsCardsFaceUpAsPairRecords) {
  auto b = dealBoard(game(392), 1, 392);
  clearTable(*b);
  setPile(*b, 31, "4H 9S");
  // The waste is turned over to 9S 4H with 4H on top, and the same tap deals 4H back. Records 0
  // and 1 are the two cards leaving the waste.
  tap(*b, 30);
  EXPECT_EQ(pileText(*b, 30), "9S") << "the stock of this game keeps its cards face up";
  EXPECT_EQ(pileText(*b, 31), "4H") << "the first card the waste received comes first";
  EXPECT_EQ(record_(0).pair, 1);
  EXPECT_EQ(record_(1).pair, 1);
}

// Piles 4-6 are correctly based on an Ace or on the pile they are linked to.
TEST_F(StockTest, RebaseGathersBadlyBasedPilesAndDealsToTheMarkedOnes) {
  auto b = noWaste(STOCK_REBASE, 3, REDEALS_UNLIMITED);
  clearTable(*b);
  for (int p = 4; p < 7; ++p) b->cell(p).rule = (Rank::A | Seq::ascending).v;
  for (int p : {5, 6}) {
    b->cell(p).linkRule = (Seq::ascending | Suit::same).v;
    b->cell(p).link = p - 1;
  }
  setPile(*b, 4, "AH 2H");
  setPile(*b, 5, "7D");
  setPile(*b, 6, "9C 8C");
  tap(*b, 7);
  EXPECT_EQ(pileText(*b, 4), "AH 2H") << "based on its Ace";
  EXPECT_EQ(pileText(*b, 5), "") << "7D does not follow 2H";
  // 7D was gathered first and so lies at the bottom of the stock; dealing from the top gives 9C,
  // 8C and then 7D.
  EXPECT_EQ(pileText(*b, 6), "9C 8C 7D")
      << "gathered once its linked pile was empty, then the only marked pile";
  EXPECT_EQ(b->cell(7).len, 0);
  EXPECT_EQ(b->moves, 1);

  // A tap on a stock with cards and no marked pile: one pass, then it ends.
  setPile(*b, 6, "5S");
  setPile(*b, 7, "KD QD");
  // Without marks the deal has no target although the stock has cards. The frame limit below
  // allows one look at each pile and one frame to end.
  for (int p = 0; p < b->cellCount(); ++p) b->cell(p).stockMark = 0;
  const int pos = logPos();
  EXPECT_LE(tap(*b, 7), b->cellCount() + 1);
  EXPECT_FALSE(b->stockBusy);
  EXPECT_EQ(logPos(), pos);
  EXPECT_EQ(b->moves, 1) << "a deal of nothing is not a move";
}

TEST_F(StockTest, StockNothingNeverStaysBusy) {
  auto b = noWaste(STOCK_NOTHING, 2, REDEALS_UNLIMITED);
  b->stockClickSet(6);
  EXPECT_FALSE(b->stockBusy) << "a tap on a full stock does nothing";
  setPile(*b, 6, "");
  EXPECT_LT(tap(*b, 6), 100);
  EXPECT_FALSE(b->stockBusy) << "a redeal ends, the empty deal ends the action";
}

// The move log fills in the middle of an action, in every mode, with the
// moves queued as the game queues them and carried out at once: the action
// ends (it used to spin for good when the waste went back), says so with the
// error sound, keeps what it logged as one move, and the table is what
// undoing and replaying that move gives.
TEST_F(StockTest, LogFillingMidActionEndsItCleanly) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<Board>()> setUp;
    int stock;
    int room;  // records left in the log when the stock is tapped
  };
  const Case cases[] = {
      {"draw three onto the waste",
       [this] {
         auto b = withWaste(3, REDEALS_UNLIMITED);
         setPile(*b, 6, "#AH #2H #3H #4H #5H");
         return b;
       },
       6, 1},
      {"the waste goes back",
       [this] {
         auto b = withWaste(1, REDEALS_UNLIMITED);
         setPile(*b, 7, "AH 2H 3H 4H 5H");
         return b;
       },
       6, 2},
      {"gather badly based piles",
       [this] {
         auto b = noWaste(STOCK_REBASE, 3, REDEALS_UNLIMITED);
         clearTable(*b);
         for (int p = 4; p < 7; ++p) b->cell(p).rule = (Rank::A | Seq::ascending).v;
         setPile(*b, 4, "7H 2H");
         setPile(*b, 6, "9C 8C");
         return b;
       },
       7, 3},
      {"bottom card to the top, between a pile's two moves",
       [this] {
         auto b = noWaste(STOCK_BOTTOM_TO_TOP, 3, REDEALS_UNLIMITED);
         clearTable(*b);
         setPile(*b, 4, "AH 2H 3H");
         setPile(*b, 5, "5S 6S");
         return b;
       },
       7, 3},
      {"refill each pile",
       [this] {
         auto b = noWaste(STOCK_REFILL, 3, REDEALS_UNLIMITED);
         setPile(*b, 4, "");
         setPile(*b, 5, "");
         return b;
       },
       7, 4},
      {"refill's gathering redeal, its shuffle refused",
       [this] {
         auto b = noWaste(STOCK_REFILL, 3, REDEALS_UNLIMITED, 1);
         clearTable(*b);
         setPile(*b, 5, "AH 2H");
         setPile(*b, 6, "3H");
         return b;
       },
       7, 3},
      {"one card to each pile", [this] { return noWaste(STOCK_ONE_EACH, 10); }, 14, 5},
      {"one card to each non-empty pile",
       [this] {
         auto b = noWaste(STOCK_ONE_EACH_NONEMPTY, 10);
         setPile(*b, 5, "");
         return b;
       },
       14, 3},
      {"five cards round the piles, skipping full ones",
       [this] { return noWaste(STOCK_SKIP_FULL, 3); }, 7, 2},
      {"gathering redeal of a pair game",
       [this] {
         auto b = noWaste(2, 2, 1, 1, 13);
         setPile(*b, 6, "");
         setPile(*b, 4, "AH 2H");
         setPile(*b, 5, "3H");
         return b;
       },
       6, 2},
  };
  for (const Case& c : cases) {
    // Both ways of moving are tried, because a queued move reaches the table some frames after the
    // action asked for it.
    for (bool queueing : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (queueing ? ", queued" : ", at once"));
      QueueHost host;
      host.queueing = queueing;
      auto b = c.setUp();
      b->host = &host;
      // Moves 0 and 1 made before; the log holds only move 0's (blank) records.
      b->moves = 2;
      // Blank records bear move number 0 and the counter stands at 2, so undoing the action does
      // not reach into them. This must follow setUp, which deals the board.
      for (int i = 0; i < MOVE_LOG_SIZE - c.room; ++i) store.data->moveLog[i] = MoveRecord{};
      store.data->logPos = store.data->logLen = MOVE_LOG_SIZE - c.room;
      store.data->redoEnd = 0;
      int cards = 0;
      for (int p = 0; p < b->cellCount(); ++p) cards += b->cell(p).len;
      const std::string before = tableText(*b);

      b->stockClickSet(c.stock);
      int frames = 0;
      // Pending events keep the loop going even after stockBusy clears, so a last queued move or
      // shake is still landed.
      for (; frames < 10000 && (b->stockBusy || host.eventsPending()); ++frames) {
        // A frame that lands something does not advance the action, just as the game waits for a
        // card in flight.
        if (host.landOne(*b)) continue;
        b->stockClickRedeal();
        b->stockClickDeal();
      }
      ASSERT_FALSE(b->stockBusy || host.eventsPending()) << "still busy after " << frames;
      EXPECT_EQ(logPos(), MOVE_LOG_SIZE) << "every record the log had room for was used";
      EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), "sound_error"),
                host.sounds.end());
      // Only the bottom-to-top action leaves the counter at 2. Pile 7 is the stock just in the
      // three-column cases, hence the test of c.stock first.
      EXPECT_EQ(b->moves, c.stock == 7 && b->cell(7).stockDeal == STOCK_BOTTOM_TO_TOP ? 2 : 3)
          << "counted as one move, as the whole action would be";
      int after = 0;
      for (int p = 0; p < b->cellCount(); ++p) after += b->cell(p).len;
      EXPECT_EQ(after, cards) << "no card lost";

      const std::string played = tableText(*b);
      ASSERT_TRUE(b->undo1());
      // For bottom-to-top, undo also covers move 1, which has no records here, so the table still
      // returns to this state.
      EXPECT_EQ(tableText(*b), before) << "undo takes the action back whole";
      ASSERT_TRUE(b->redo1());
      EXPECT_EQ(tableText(*b), played) << "the table is the replay of the log";
    }
  }
}

TEST_F(StockTest, FullMoveLogEndsTheActionInsteadOfSpinning) {
  auto b = noWaste(STOCK_REFILL, 2, REDEALS_UNLIMITED);
  setPile(*b, 6, "");
  // Room for one record: the gathering of six cards from two columns stops after the first, and
  // the sum below finds it in the stock.
  store.data->logPos = store.data->logLen = MOVE_LOG_SIZE - 1;
  b->stockClickSet(6);
  EXPECT_LT(run(*b), 100);
  EXPECT_FALSE(b->stockBusy);
  EXPECT_EQ(b->cell(4).len + b->cell(5).len + b->cell(6).len, 6) << "no card lost";
}

}  // namespace
