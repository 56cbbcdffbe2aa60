// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <unordered_set>

#include "play_fixture.h"

namespace {

constexpr int FEATURED = 47;
constexpr uint32_t WINNABLE_SEED = 22;  // a deal of the featured game that can be won

struct Line {
  std::vector<std::array<int, 3>> moves;  // dst, src, from: the player's drops
  std::vector<std::string> tables;        // the table before each drop
};

// Depth-first search for a won game made of drops between columns, with
// every card that can go to a foundation sent there after each drop, as
// automatic play does. Runs on a board with a store of its own.
class WinSearch {
 public:
  explicit WinSearch(uint32_t seed) : store_(std::make_unique<AppGameData>()) {
    store_->initialise();
    store_->curGame = FEATURED;
    store_->finished = 0;  // a game in progress: automatic play works
    board_ = std::make_unique<Board>(nullptr, store_.get());
    board_->seed = seed;
    board_->newGame(&BGameType[FEATURED]);
  }
  bool find(Line& line, long maxNodes) {
    nodes_ = maxNodes;
    return dfs(line);
  }

 private:
  void autoPlay() {
    for (;;) {
      const int pos = store_->logPos;
      board_->autoPlay1(0);
      if (store_->logPos == pos) return;
    }
  }
  bool dfs(Line& line) {
    Board& b = *board_;
    if (b.checkFinish()) return true;
    if (--nodes_ < 0) return false;
    const std::string table = tableText(b);
    if (!seen_.insert(table).second) return false;
    for (int s = 0; s < b.cellCount(); ++s) {
      if (b.cell(s).kind != KIND_TABLEAU || b.cell(s).len == 0) continue;
      const int from = b.cell(s).len - 1;
      for (int d = 0; d < b.cellCount(); ++d) {
        if (d == s || b.cell(d).kind != KIND_TABLEAU || !b.testMove(d, s, from, 0)) continue;
        const int moves = b.moves;
        line.moves.push_back({d, s, from});
        line.tables.push_back(table);
        b.moveup(d, s, from);
        autoPlay();
        if (dfs(line)) return true;
        while (b.moves > moves) b.undo1();
        line.moves.pop_back();
        line.tables.pop_back();
      }
    }
    return false;
  }

  std::unique_ptr<AppGameData> store_;
  std::unique_ptr<Board> board_;
  std::unordered_set<std::string> seen_;
  long nodes_ = 0;
};

TEST_F(PlayTest, FeaturedGameWonThroughThePointerEndsInTheVictoryReplay) {
  Line line;
  ASSERT_TRUE(WinSearch(WINNABLE_SEED).find(line, 50000));

  startCounted(FEATURED, WINNABLE_SEED);
  ASSERT_EQ(board->gameType, &BGameType[FEATURED]);
  for (size_t i = 0; i < line.moves.size(); ++i) {
    idle();
    ASSERT_FALSE(runtimeBusy(*logic));
    ASSERT_EQ(tableText(*board), line.tables[i]) << "before drop " << i;
    const auto [dst, src, from] = line.moves[i];
    ASSERT_TRUE(dragTo(src, from, dst)) << "drop " << i;
  }

  // Automatic play finishes the game; the replay then runs from the deal.
  for (int f = 0; f < 5000 && !data->finished; ++f) stepFrame(*logic);
  const std::string wonTable = tableText(*board);
  ASSERT_TRUE(data->finished);
  EXPECT_EQ(board->score, 5200) << "52 cards done, no undo, no wrong tap";
  EXPECT_GT(board->moves, static_cast<int>(line.moves.size())) << "automatic moves count";
  const GameStats& stats = data->stats[FEATURED];
  EXPECT_EQ(stats.played, 1);
  EXPECT_EQ(stats.won, 1);
  EXPECT_EQ(stats.lastScore, 5200);
  EXPECT_EQ(stats.bestScore, 5200);
  EXPECT_EQ(stats.lastMoves, board->moves);

  bool replayed = false;
  int raised = 0;
  int mostMoves = 0;  // the counter shows the replay's moves, never more than were made
  for (int f = 0; f < 100000; ++f) {
    stepFrame(*logic);
    replayed |= board->autoReplay;
    mostMoves = std::max(mostMoves, board->moves);
    if (logic->resultPending) {
      ++raised;
      EXPECT_FALSE(board->autoReplay) << "the result waits for the replay";
      logic->resultPending = false;  // the game screen opens the result popup
    }
    if (raised && f > 0 && !runtimeBusy(*logic) && replayed && f % 1000 == 999) break;
  }
  EXPECT_TRUE(replayed);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(tableText(*board), wonTable) << "the replay ends on the won table";
  EXPECT_EQ(board->moves, stats.lastMoves)
      << "the replay counts the moves again, up to the won count";
  EXPECT_EQ(mostMoves, stats.lastMoves);
  EXPECT_EQ(board->score, 5200);
  EXPECT_EQ(data->stats[FEATURED].won, 1);

  // Input is ignored once the game is over.
  const int pos = data->logPos;
  tapCard(0, board->cell(0).len - 1);
  idle();
  EXPECT_EQ(data->logPos, pos);
}

}  // namespace
