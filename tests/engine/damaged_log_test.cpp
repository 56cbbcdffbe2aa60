// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game whose file was damaged: the resume checks the whole move log,
// keeps the longest part that replays, shows exactly the table that part
// gives, and no counter read from the file can overflow.

#include <climits>
#include <map>
#include <random>

#include "engine_fixture.h"

namespace {

constexpr int ADD_UP_TENS = 7;
constexpr int FEATURED = 47;
constexpr int TRI_PEAKS = 527;

// A game played by random legal drops, with the table known at every log
// position a drop left, then left as the game screen leaves it.
struct PlayedGame {
  int game = 0;
  uint32_t seed = 0;
  std::map<int, std::string> tableAt;  // log position -> table
  std::string saved;                   // the table when it was saved
  int logLen = 0;
  int savedMove = 0;
};

class DamagedLogTest : public ::testing::Test {
 protected:
  ScratchStore store;

  PlayedGame play(int gameIndex, uint32_t seed, int drops) {
    PlayedGame p;
    p.game = gameIndex;
    p.seed = seed;
    auto b = dealBoard(game(gameIndex), seed, gameIndex);
    std::mt19937 rng(seed);
    p.tableAt[0] = tableText(*b);
    for (int n = 0; n < drops; ++n) {
      std::vector<std::array<int, 3>> legal;
      for (int s = 0; s < b->cellCount(); ++s)
        for (int f = 0; f < b->cell(s).len; ++f)
          for (int d = 0; d < b->cellCount(); ++d)
            if (d != s && b->testMove(d, s, f, 0)) legal.push_back({d, s, f});
      int stock = -1;
      for (int i = 0; i < b->cellCount() && stock < 0; ++i)
        if (b->cell(i).kind == KIND_STOCK && b->cell(i).len > 0) stock = i;
      if (stock >= 0 && (legal.empty() || rng() % 4 == 0)) {
        // A tap on the stock, carried out to its end.
        b->stockClickSet(stock);
        for (int frame = 0; frame < 500 && b->stockBusy; ++frame) {
          b->stockClickRedeal();
          b->stockClickDeal();
        }
      } else if (legal.empty()) {
        break;
      } else {
        const auto m = legal[rng() % legal.size()];
        b->moveup(m[0], m[1], m[2]);
      }
      p.tableAt[store.data->logPos] = tableText(*b);
    }
    b->saveAtExit();
    p.saved = tableText(*b);
    p.logLen = store.data->logLen;
    p.savedMove = store.data->savedMove;
    return p;
  }

  // The game rebuilt from the store as it now stands.
  std::unique_ptr<Board> resume(const PlayedGame& p, ReplayReport& report) {
    auto b = redealBoard(game(p.game), p.seed, p.game);
    report = b->replaySavedMoves();
    return b;
  }
};

// One byte of a move number used to stop the replay early or late, and the
// next save made the wrong table permanent. The saved position decides now.
TEST_F(DamagedLogTest, MoveNumbersDoNotSteerTheResume) {
  struct Case {
    int game, record;
    int32_t moveNo;
  };
  for (const Case c : {Case{TRI_PEAKS, 4, 255}, Case{FEATURED, 0, 254}, Case{TRI_PEAKS, 2, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.game << " record " << c.record << " " << c.moveNo);
    const PlayedGame p = play(c.game, 3, 12);
    ASSERT_GT(p.logLen, c.record + 1);
    store.data->moveLog[c.record].moveNo = c.moveNo;
    ReplayReport report;
    auto b = resume(p, report);
    EXPECT_EQ(tableText(*b), p.saved);
    EXPECT_EQ(b->moves, p.savedMove);
    EXPECT_FALSE(report.logCut) << report.note;
    EXPECT_EQ(store.data->logLen, p.logLen);
  }
}

// Zero records past the real log (a damaged logLen) were replayed as
// self-moves of pile 0 and set the move number back to 1.
TEST_F(DamagedLogTest, ZeroRecordsPastTheLogAreDropped) {
  const PlayedGame p = play(TRI_PEAKS, 5, 14);
  store.data->logLen = 4095;
  ReplayReport report;
  auto b = resume(p, report);
  EXPECT_EQ(tableText(*b), p.saved);
  EXPECT_EQ(b->moves, p.savedMove);
  EXPECT_EQ(store.data->logLen, p.logLen);
  EXPECT_TRUE(report.logCut);
  EXPECT_NE(report.note.find("record " + std::to_string(p.logLen) +
                             " turns a pile by an unknown "
                             "code"),
            std::string::npos)
      << report.note;
  EXPECT_NE(report.note.find("kept the first " + std::to_string(p.logLen) + " of 4095"),
            std::string::npos);
}

// A record that does not replay on the table its predecessors leave ends the
// log; the table shown is exactly that of the records before it.
TEST_F(DamagedLogTest, ARecordThatDoesNotReplayEndsTheLog) {
  struct Case {
    const char* what;
    void (*damage)(MoveRecord&);
    const char* why;
  };
  const Case cases[] = {
      {"src", [](MoveRecord& r) { r.src = 999; }, "names a pile that is not on the table"},
      {"dst", [](MoveRecord& r) { r.dst = -1; }, "names a pile that is not on the table"},
      {"from", [](MoveRecord& r) { r.from = -7; }, "moves a card that is not there"},
      {"from past top", [](MoveRecord& r) { r.from = 200; }, "moves a card that is not there"},
      {"self code", [](MoveRecord& r) { r.dst = r.src, r.from = 17; }, "unknown code"},
      {"back", [](MoveRecord& r) { r.back += 3; }, "does not undo as it says"},
      {"unhid", [](MoveRecord& r) { r.unhid = 2; }, "flag other than 0 or 1"},
      {"pair", [](MoveRecord& r) { r.pair = 9; }, "flag other than 0 or 1"},
      {"moveNo", [](MoveRecord& r) { r.moveNo = INT_MIN; }, "move number out of range"},
      {"negative moveNo", [](MoveRecord& r) { r.moveNo = -3; }, "move number out of range"},
  };
  const PlayedGame p = play(FEATURED, 8, 20);
  // A position where a drop ended, away from both ends of the log.
  auto at = p.tableAt.lower_bound(p.logLen / 2);
  ASSERT_NE(at, p.tableAt.end());
  const int k = at->first;
  ASSERT_LT(k, p.logLen);
  MoveRecord log[MOVE_LOG_SIZE];
  std::memcpy(log, store.data->moveLog, sizeof log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memcpy(store.data->moveLog, log, sizeof log);
    store.data->logLen = store.data->logPos = p.logLen;
    c.damage(store.data->moveLog[k]);
    ReplayReport report;
    auto b = resume(p, report);
    EXPECT_EQ(tableText(*b), at->second);
    EXPECT_TRUE(report.logCut);
    EXPECT_NE(report.note.find("record " + std::to_string(k) + " "), std::string::npos)
        << report.note;
    EXPECT_NE(report.note.find(c.why), std::string::npos) << report.note;
    EXPECT_EQ(store.data->logLen, k);
    EXPECT_EQ(store.data->logPos, k);
    EXPECT_FALSE(b->redo1());
    // The board goes on from there: a drop is logged after the kept part.
    EXPECT_TRUE(b->undo1());
    EXPECT_TRUE(b->redo1());
    EXPECT_EQ(tableText(*b), at->second);
  }
}

// Moves undone before saving are checked too, and stay redoable.
TEST_F(DamagedLogTest, TheRedoablePartIsCheckedAndKept) {
  PlayedGame p = play(TRI_PEAKS, 2, 10);
  auto b = redealBoard(game(TRI_PEAKS), 2, TRI_PEAKS);
  b->replaySavedMoves();
  ASSERT_TRUE(b->undo1());
  ASSERT_TRUE(b->undo1());
  b->saveAtExit();
  const std::string saved = tableText(*b);
  const int pos = store.data->logPos;
  store.data->moveLog[p.logLen - 1].src = 77;

  ReplayReport report;
  auto again = resume(p, report);
  EXPECT_EQ(tableText(*again), saved);
  EXPECT_EQ(store.data->logPos, pos);
  EXPECT_EQ(store.data->logLen, p.logLen - 1);
  EXPECT_TRUE(report.logCut);
  EXPECT_TRUE(again->redo1());
  EXPECT_FALSE(again->redo1()) << "the damaged last record is gone";
}

// The toolbar's Redo over a record that cannot be carried out moved nothing
// but advanced the move number and kept the record, so the undone move came
// back at the next resume.
TEST_F(DamagedLogTest, AnAnimatedRedoThatCarriesNothingOutChangesNothing) {
  auto b = dealBoard(game(ADD_UP_TENS), 1, ADD_UP_TENS);
  std::mt19937 rng(1);
  for (int n = 0; n < 3; ++n) {
    std::array<int, 3> m{};
    bool found = false;
    for (int s = 0; s < b->cellCount() && !found; ++s)
      for (int f = 0; f < b->cell(s).len && !found; ++f)
        for (int d = 0; d < b->cellCount() && !found; ++d)
          if (d != s && b->testMove(d, s, f, 0)) m = {d, s, f}, found = true;
    ASSERT_TRUE(found);
    ASSERT_TRUE(b->moveup(m[0], m[1], m[2]));
  }
  ASSERT_TRUE(b->undo1());
  const std::string before = tableText(*b);
  const int moves = b->moves;
  const int pos = store.data->logPos;
  store.data->moveLog[pos].src = 500;  // the redoable record, damaged
  b->redoset2();
  b->redoRun = true;
  for (int frame = 0; frame < 10 && b->redoRun; ++frame) b->redo2();
  EXPECT_FALSE(b->redoRun);
  EXPECT_EQ(tableText(*b), before);
  EXPECT_EQ(b->moves, moves);
  EXPECT_EQ(store.data->logLen, pos) << "the record that cannot be redone is dropped";
  b->saveAtExit();
  EXPECT_EQ(store.data->savedMove, moves);
}

// Counters near the largest value, as a damaged file may hold them, stay
// there instead of overflowing (the sanitizer build aborts on an overflow).
TEST_F(DamagedLogTest, CountersFromTheFileSaturate) {
  auto b = dealBoard(game(FEATURED), 6);
  AppGameData& g = *store.data;
  // An abandoned undo, then a tap that finds no destination.
  std::array<int, 3> m{}, other{};
  int found = 0;
  for (int s = 0; s < b->cellCount() && found < 2; ++s)
    for (int d = 0; d < b->cellCount() && found < 2; ++d)
      if (d != s && b->cell(s).len && b->testMove(d, s, b->cell(s).len - 1, 0)) {
        (found == 0 ? m : other) = {d, s, b->cell(s).len - 1};
        ++found;
      }
  ASSERT_EQ(found, 2);
  b->moves = INT_MAX;
  ASSERT_TRUE(b->moveup(m[0], m[1], m[2]));
  EXPECT_EQ(b->moves, INT_MAX);
  ASSERT_TRUE(b->undo1());
  g.undoCount = INT_MAX;
  ASSERT_TRUE(b->moveup(other[0], other[1], other[2]));
  EXPECT_EQ(g.undoCount, INT_MAX);
  g.wrongMoves = INT_MAX;
  clearTable(*b);
  setPile(*b, 8, "5H");  // a lone card with nowhere to go
  int pile = -1;
  for (int i = 0; i < b->cellCount() && pile < 0; ++i)
    if (b->cell(i).len == 1) pile = i;
  EXPECT_FALSE(b->rightclkMove(pile, 0));
  EXPECT_EQ(g.wrongMoves, INT_MAX);
  b->updateStatus();  // the score of such counters wraps by design, and does not trap

  // A win counted on top of a full count.
  g.finished = 0;
  g.winPending = 1;
  g.stats[FEATURED].won = INT_MAX;
  clearTable(*b);
  const char* suits = "HDCS";
  for (int f = 0; f < 4; ++f) {
    std::string cards;
    for (int r = 0; r < 13; ++r) cards += std::string(r ? " " : "") + "A23456789TJQK"[r] + suits[f];
    setPile(*b, f, cards);
  }
  b->updateStatus();
  EXPECT_EQ(g.finished, 1);
  EXPECT_EQ(g.stats[FEATURED].won, INT_MAX);

  // A saved move count at the top resumes there and stays there.
  const PlayedGame p = play(FEATURED, 9, 5);
  g.savedMove = INT_MAX;
  ReplayReport report;
  auto r = resume(p, report);
  EXPECT_EQ(r->moves, INT_MAX);
  EXPECT_EQ(tableText(*r), p.saved);
}

}  // namespace

namespace {

// Found by the store's fuzz target: a game saved between a drop that paired
// off and the removal it made (an animated undo half done, or a damaged
// logPos) resumed there, so the next move followed the drop without its
// removal and the log no longer replayed. The resume takes the move back whole.
TEST(DamagedLogPairs, ASavePositionInsideAPairedDropTakesTheDropBack) {
  ScratchStore store;
  // Pyramid: 0 the pairs, 1 the Kings, 23-29 the open bottom row.
  auto b = dealBoard(game(392), 1, 392);
  clearTable(*b);
  setPile(*b, 23, "6C");
  setPile(*b, 24, "7H");
  setPile(*b, 25, "QD");
  setPile(*b, 26, "AS");
  const std::string before = tableText(*b);
  ASSERT_TRUE(b->moveup(24, 23, 0));  // 6 + 7 = 13: both go to the pairs
  ASSERT_EQ(store.data->logPos, 2);
  b->undoAll();
  store.data->logPos = 1;  // between the drop and its removal
  store.data->savedMove = 0;
  b->moves = 0;
  const ReplayReport report = b->replaySavedMoves();
  EXPECT_EQ(tableText(*b), before);
  EXPECT_EQ(store.data->logPos, 0);
  EXPECT_NE(report.note.find("logPos 1 falls inside a move; read as 0"), std::string::npos)
      << report.note;
  ASSERT_TRUE(b->redo1());
  EXPECT_EQ(store.data->logPos, 2) << "the drop is redone with its removal";
}

// Found by the store's fuzz target: a featured-game save whose curGame was
// changed to Breakwater replayed a record that moved a run with a face-down
// card above a face-up one; its undo turned that card up, the next move was
// logged on that table, and the next resume cut the whole log. Such a record
// cannot be taken back as it was, so it ends the log at once.
TEST(DamagedLogRuns, ARecordMovingAFaceDownCardAboveAFaceUpOneEndsTheLog) {
  constexpr int BREAKWATER = 88;
  ScratchStore store;
  auto dealt = dealBoard(game(BREAKWATER), 1, BREAKWATER);
  const std::string deal = tableText(*dealt);
  int pile = -1, from = -1, foundation = -1;
  for (int i = 0; i < dealt->cellCount(); ++i) {
    const Tcell& c = dealt->cell(i);
    if (c.kind == KIND_FOUNDATION && foundation < 0) foundation = i;
    for (int f = 0; f + 1 < c.len && pile < 0; ++f)
      if (c.kind == KIND_TABLEAU && !c.hidden[f] && c.hidden[f + 1]) pile = i, from = f;
  }
  ASSERT_GE(pile, 0) << "the deal has a face-down card above a face-up one";
  ASSERT_GE(foundation, 0);
  const Tcell& s = dealt->cell(pile);
  MoveRecord& r = store.data->moveLog[0];
  r = MoveRecord{};
  r.src = pile;
  r.dst = foundation;
  r.from = from;
  r.back = dealt->cell(foundation).len;
  r.unhid = from >= 1 && s.hidden[from - 1] ? 1 : 0;
  store.data->logLen = store.data->logPos = 1;
  auto b = redealBoard(game(BREAKWATER), 1, BREAKWATER);
  const ReplayReport report = b->replaySavedMoves();
  EXPECT_TRUE(report.logCut);
  EXPECT_NE(report.note.find("record 0 moves a face-down card above a face-up one"),
            std::string::npos)
      << report.note;
  EXPECT_EQ(tableText(*b), deal);
  EXPECT_EQ(store.data->logLen, 0);
}

}  // namespace
