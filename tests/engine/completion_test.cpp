// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/record_form.h"
#include "engine/layout.h"
#include "engine_fixture.h"

namespace {

// Checks when a table counts as won, how done cards, percentage and score are counted, what a win
// writes to the statistics, and where cards are drawn. Tests deal a catalogue game or a small
// record built on the spot, overwrite its piles, then call checkFinish, calcDone or updateStatus.
// Of these, updateStatus does the most: it recounts, and on a won table it also sets finished,
// updates the statistics and requests the replay. It depends on finished, winPending and curGame
// in store.data, so the win tests set them beforehand. The geometry tests read the global
// tableLayout.
class CompletionTest : public ::testing::Test {
 protected:
  ScratchStore store;
  // Boards keep a pointer to it; as a fixture member it outlives the boards local to a test.
  RecordingHost host;
};

// All 52 cards of the featured game on its foundations.
void allOnFoundations(Board& b) {
  // The dealt cards have to go first, or the table would hold them as well as the full
  // foundations.
  clearTable(b);
  const char* suits = "HDCS";
  for (int f = 0; f < 4; ++f) {
    std::string cards;
    for (int r = 0; r < 13; ++r) {
      if (r) cards += ' ';
      // Foundation f gets the suit at position f, from Ace to King, so pile 0 is hearts and pile 3
      // spades.
      cards += "A23456789TJQK"[r];
      cards += suits[f];
    }
    setPile(b, f, cards);
  }
}

TEST_F(CompletionTest, FinishModeZeroWantsEveryOtherPileEmpty) {
  auto b = dealBoard(game(47), 1);
  allOnFoundations(*b);
  // Shortening the pile drops its King, which then reappears on column 5.
  b->cell(0).len = 12;
  setPile(*b, 5, "KH");
  EXPECT_FALSE(b->checkFinish());
  b->move1(0, 5, 0);
  EXPECT_TRUE(b->checkFinish());
}

TEST_F(CompletionTest, FinishModesOneAndTwo) {
  // Mode 1: foundations that cannot take every card are judged full.
  BGAMETYPE partial =
      game("Fixture")
          .groups(foundations(4).rule(Rank::A | Suit::same | Seq::ascending).fullSize(12),
                  tableau(4).dealRest())
          .record();
  auto b = dealBoard(&partial, 1);
  EXPECT_EQ(b->finishMode, 1);
  EXPECT_FALSE(b->checkFinish());
  // Lengths alone are set and the columns keep their deal: this mode asks how many cards the
  // foundations hold, not whether the rest is empty.
  for (int f = 0; f < 4; ++f) b->cell(f).len = 12;
  EXPECT_TRUE(b->checkFinish());
  // Mode 2: no foundations; every non-empty pile must be a finished run.
  BGAMETYPE runs =
      game("Fixture").groups(tableau(4).dealRest().rule(Suit::same | Seq::descending)).record();
  auto c = dealBoard(&runs, 1);
  EXPECT_EQ(c->finishMode, 2);
  EXPECT_FALSE(c->checkFinish());
  clearTable(*c);
  setPile(*c, 1, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS");
  EXPECT_TRUE(c->checkFinish());
  // In order and of one suit, yet only two cards long, so one unfinished pile is enough to deny
  // the win.
  setPile(*c, 2, "KH QH");
  EXPECT_FALSE(c->checkFinish());
}

TEST_F(CompletionTest, WithoutCountedFoundationsFinishedPilesAreDone) {
  BGAMETYPE runs =
      game("Fixture").groups(tableau(4).dealRest().rule(Suit::same | Seq::descending)).record();
  auto b = dealBoard(&runs, 1);
  clearTable(*b);
  setPile(*b, 0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS");
  // This pile stops at the 2, and the next one has 13 cards but a club among its diamonds. Only
  // the spades count, giving 13.
  setPile(*b, 1, "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H");
  setPile(*b, 2, "KD QD JD TD 9D 8D 7D 6D 5D 4D 3C 2D AD");
  b->calcDone();
  EXPECT_EQ(b->doneCards, 13);
}

TEST_F(CompletionTest, SameRankFoundationsAreNotCounted) {
  BGAMETYPE t = game("Fixture")
                    .groups(foundations(1).rule(Rank::K | Seq::sameRank),
                            foundations(1).rule(Rank::A | Seq::ascending), tableau(2).dealRest())
                    .record();
  auto b = dealBoard(&t, 1);
  clearTable(*b);
  // These two Kings are left out: the total is the 3 of the other foundation, not 5.
  setPile(*b, 0, "KH KS");
  setPile(*b, 1, "AH 2H 3H");
  b->calcDone();
  EXPECT_EQ(b->doneCards, 3);
}

TEST_F(CompletionTest, StatusCounters) {
  BGAMETYPE twoDecks =
      game("Fixture")
          .decks(2)
          .groups(foundations(8).rule(Rank::A | Suit::same | Seq::ascending), tableau(8).dealRest())
          .record();
  auto b = dealBoard(&twoDecks, 1);
  b->host = &host;
  int moved = 0;
  // Foundations are piles 0 to 7 and columns 8 to 15; the loop clears the dealt columns.
  for (int p = 8; p < 16 && moved < 52; ++p) b->cell(p).len = 0;
  // 104 cards: 52 on foundations, 52 elsewhere.
  for (int f = 0; f < 4; ++f) {
    for (int r = 1; r <= 13; ++r) b->cell(f).card[r - 1] = makeCard(r, f);
    b->cell(f).len = 13;
  }
  // The second 52 cards are complete suits too, but they lie on columns, and with foundations in
  // the game they are not counted as done.
  for (int p = 8; p < 12; ++p) {
    for (int r = 1; r <= 13; ++r) b->cell(p).card[r - 1] = makeCard(r, p - 8);
    b->cell(p).len = 13;
  }
  b->moves = 17;
  b->updateStatus();
  EXPECT_EQ(b->doneCards, 52);
  EXPECT_EQ(b->donePercent, 50);
  // 100 points a card, scaled to a single deck: 5200 * 52 / 104 = 2600.
  EXPECT_EQ(b->score, 52 * 100 * 52 / 104);
  clearTable(*b);
  b->updateStatus();
  EXPECT_EQ(b->doneCards, 0);
  EXPECT_EQ(b->donePercent, -1) << "no cards: the status line shows 0 (0%)";
}

TEST_F(CompletionTest, WinWritesStatisticsOnceAndRequestsTheReplay) {
  auto b = dealBoard(game(47), 1);
  b->host = &host;
  AppGameData& g = *store.data;
  // Selects which entry of the statistics the win is written to.
  g.curGame = 47;
  g.finished = 0;
  g.winPending = 1;
  GameStats& s = g.stats[47];
  s.won = 3;
  // Both bests are better than this win's 120 moves and 4000 points, so they must survive while
  // the last results change.
  s.bestMoves = 110;
  s.bestScore = 5000;
  allOnFoundations(*b);
  // Each undo costs 100 points here, so 12 of them bring 5200 down to 4000.
  g.undoCount = 12;  // 5200 - 1200
  b->moves = 120;
  b->updateStatus();
  EXPECT_EQ(g.finished, 1);
  EXPECT_EQ(s.won, 4);
  EXPECT_EQ(s.bestMoves, 110);
  EXPECT_EQ(s.bestScore, 5000);
  EXPECT_EQ(s.lastMoves, 120);
  EXPECT_EQ(s.lastScore, 4000);
  EXPECT_EQ(host.banners, 1);
  EXPECT_TRUE(b->replayPending);
  // The statistics are not written again; the score holds while the victory
  // replay runs, and after it follows the table as mid-game (an undo after
  // the win takes its points back).
  g.undoCount = 0;
  // Had the statistics been written a second time, lastMoves would show 90 instead of 120.
  b->moves = 90;
  b->updateStatus();
  EXPECT_EQ(b->score, 4000);
  // Stands in for the end of the replay, after which the score is counted from the table again.
  b->replayPending = false;
  b->updateStatus();
  EXPECT_EQ(b->score, 5200);
  EXPECT_EQ(s.won, 4);
  EXPECT_EQ(s.lastMoves, 120);
  EXPECT_FALSE(b->replayPending);
}

TEST_F(CompletionTest, FirstWinSetsBestMovesAndAReplayedDealIsNotCounted) {
  auto b = dealBoard(game(47), 1);
  AppGameData& g = *store.data;
  g.curGame = 47;
  g.finished = 0;
  g.winPending = 0;  // a replayed deal
  allOnFoundations(*b);
  b->moves = 200;
  b->updateStatus();
  EXPECT_EQ(g.stats[47].won, 0);
  // With no earlier win, 200 moves become the best although the win itself is not counted.
  EXPECT_EQ(g.stats[47].bestMoves, 200);
  EXPECT_EQ(g.stats[47].bestScore, 5200);
}

TEST_F(CompletionTest, AnUndealtBoardHasNothingToWin) {
  // Without a game there are no cards, so a rule that merely wants the other piles empty would be
  // met by nothing at all. The flags are set so that a false win would be recorded.
  auto b = std::make_unique<Board>(nullptr);
  store.data->finished = 0;
  store.data->winPending = 1;
  b->updateStatus();
  EXPECT_EQ(store.data->finished, 0);
  EXPECT_EQ(store.data->stats[0].won, 0);
}

TEST_F(CompletionTest, LayoutComesFromTheDescription) {
  // Set before the board is built, because the layout is read straight after construction, with no
  // deal in between.
  store.data->curGame = 47;
  auto b = std::make_unique<Board>(nullptr);
  EXPECT_FLOAT_EQ(tableLayout.cardW, 36.9f);
  EXPECT_FLOAT_EQ(tableLayout.cardH, 50.4f);
  EXPECT_FLOAT_EQ(tableLayout.sequenceDy, 44);
  EXPECT_FLOAT_EQ(tableLayout.sequenceDx, 34);
}

TEST_F(CompletionTest, Geometry) {
  auto b = dealBoard(game(47), 1);
  clearTable(*b);
  Tcell& c = b->cell(4);
  c.x = 0;
  c.y = 0;
  EXPECT_FLOAT_EQ(scaleX(c), 1);
  EXPECT_FLOAT_EQ(scaleY(c), 0);
  // Pile positions run from 0 to 1000 across the table. At 1000 the card's far edge, not its near
  // one, meets the border, so the card stays fully visible.
  c.x = 1000;
  c.y = 1000;
  EXPECT_FLOAT_EQ(scaleX(c) + tableLayout.cardW, 319);
  EXPECT_FLOAT_EQ(scaleY(c) + tableLayout.cardH, tableLayout.height);
  float dx, dy, hdx, hdy;
  c.fan = FAN_DOWN;
  c.fanPercent = 100;
  getDxDy(dx, dy, hdx, hdy, c);
  // The step is the layout's 44 scaled by card height: 44 * 50.4 / 112 = 19.8. Face-down cards use
  // the smaller step of 5.4.
  EXPECT_FLOAT_EQ(dy, 19.8f);
  EXPECT_FLOAT_EQ(hdy, 5.4f);
  EXPECT_FLOAT_EQ(dx, 0);
  c.fan = FAN_LEFT;
  getDxDy(dx, dy, hdx, hdy, c);
  EXPECT_LT(dx, 0);
  EXPECT_FLOAT_EQ(dy, 0);
  c.fan = 5;
  getDxDy(dx, dy, hdx, hdy, c);
  EXPECT_FLOAT_EQ(dx + dy + hdx + hdy, 0) << "an unknown fan squares the pile";
  c.fan = FAN_DOWN;
  c.fanPercent = 0;
  getDxDy(dx, dy, hdx, hdy, c);
  EXPECT_FLOAT_EQ(dy, 0);
  // tableLayout is global, so the value is put back before the column checks below and for other
  // tests.
  float saved = tableLayout.sequenceDy;
  tableLayout.sequenceDy = 0.2f;
  c.fanPercent = 100;
  getDxDy(dx, dy, hdx, hdy, c);
  // A step of 0.2 is raised to 1 before scaling, so a fanned pile never collapses completely.
  EXPECT_FLOAT_EQ(dy, 1 * tableLayout.cardH / 112);
  tableLayout.sequenceDy = saved;
  // Face-down cards stack tightly, the face-up run spreads out.
  c.x = c.y = 0;
  setPile(*b, 4, "#2H #3H #4H 5H 6H");
  float x, y;
  b->getColumnCoord(x, y, 4, 0);
  EXPECT_FLOAT_EQ(y, 0);
  // Card 3 is the first face-up one and lies below three tight steps: 3 * 5.4 = 16.2.
  b->getColumnCoord(x, y, 4, 3);
  EXPECT_FLOAT_EQ(y, 3 * 5.4f);
  // Index 5 is one past the top card: 16.2 plus two open steps of 19.8 gives 55.8.
  b->getColumnCoord(x, y, 4, 5);
  EXPECT_FLOAT_EQ(y, 3 * 5.4f + 2 * 19.8f) << "n = len is the landing place";
}

}  // namespace
