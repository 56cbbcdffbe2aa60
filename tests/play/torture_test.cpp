// SPDX-License-Identifier: GPL-3.0-or-later
// Every catalogue record with groups, played by a random finger: drags and
// drops at real coordinates, taps, stock taps, the four history buttons, and
// leaving and resuming the game, with frames stepped in between so that
// automatic play and stock actions run. No card may ever appear or vanish,
// and the history must lead back to the deal and forward to the end.
// `make test` plays a sample of the records, `make check-catalogue` all.

#include <cctype>
#include <deque>
#include <random>
#include <sstream>

#include "catalogue_sample.h"
#include "play_fixture.h"

namespace {

constexpr int SEEDS = 20;
constexpr int ACTIONS = 1000;
constexpr int FRAME_LIMIT = 20000;  // frames for one action to come to rest

// The whole table, faces included: undo lays down again every card that lay
// face down, so the way back must lead to exactly the table left behind.
std::string tableShown(const Board& b) {
  return tableText(b);
}

class TortureTest : public PlayTest, public ::testing::WithParamInterface<int> {
 protected:
  // Plays one seed; returns false (with the failure reported) when it broke.
  bool playSeed(int gameIndex, uint32_t seed);

 private:
  std::mt19937 rng_;
  std::deque<std::string> recent_;

  int below(int n) { return n > 0 ? static_cast<int>(rng_() % static_cast<unsigned>(n)) : 0; }
  float uniform(float hi) { return std::uniform_real_distribution<float>(-10.0f, hi)(rng_); }
  void note(const std::string& what) {
    recent_.push_back(what);
    if (recent_.size() > 12) recent_.pop_front();
  }
  std::string history() const {
    std::string s;
    for (const std::string& a : recent_) s += "  " + a + "\n";
    return s;
  }
  void act();
  bool legalDrag();
};

bool TortureTest::legalDrag() {
  std::vector<std::array<int, 3>> legal;
  for (int s = 0; s < board->cellCount(); ++s) {
    const Tcell& p = board->cell(s);
    int f = p.len;
    while (f > 0 && !p.hidden[f - 1]) --f;  // face-down cards never move
    for (; f < p.len; ++f)
      for (int d = 0; d < board->cellCount(); ++d)
        if (d != s && board->testMove(d, s, f, 0)) legal.push_back({d, s, f});
  }
  if (legal.empty()) return false;
  const auto [d, s, f] = legal[below(static_cast<int>(legal.size()))];
  note("drag " + std::to_string(s) + ":" + std::to_string(f) + " -> " + std::to_string(d));
  dragTo(s, f, d);
  return true;
}

void TortureTest::act() {
  const int n = board->cellCount();
  const int roll = below(100);
  if (roll < 35) {
    if (legalDrag()) return;
  }
  if (roll < 45) {
    const int s = below(n), d = below(n);
    const int f = below(board->cell(s).len + 1);
    note("any drag " + std::to_string(s) + ":" + std::to_string(f) + " -> " + std::to_string(d));
    if (f < board->cell(s).len || board->cell(s).len == 0) dragTo(s, board->cell(s).len ? f : 0, d);
    return;
  }
  if (roll < 65) {
    const int p = below(n);
    const int i = below(board->cell(p).len);
    note("tap " + std::to_string(p) + ":" + std::to_string(i));
    tapCard(p, i);
    return;
  }
  if (roll < 73) {
    for (int p = 0; p < n; ++p) {
      if (board->cell(p).kind != KIND_STOCK) continue;
      note("stock " + std::to_string(p));
      tapCard(p, board->cell(p).len > 0 ? board->cell(p).len - 1 : 0);
      return;
    }
    return;
  }
  if (roll < 79) {
    note("undo");
    toolbarUndo(*logic);
  } else if (roll < 83) {
    note("redo");
    toolbarRedo(*logic);
  } else if (roll < 85) {
    note(roll < 84 ? "undo all" : "redo all");
    roll < 84 ? toolbarUndoAll(*logic) : toolbarRedoAll(*logic);
  } else if (roll < 87) {
    if (data->finished || runtimeBusy(*logic)) return;
    const std::string before = tableShown(*board);
    const int moves = board->moves;
    note("save and resume");
    saveAndResume();
    EXPECT_EQ(tableShown(*board), before) << "the resumed game is the game that was left\n"
                                          << history();
    EXPECT_EQ(board->moves, moves) << "the resumed game counts the moves that were made\n"
                                   << history();
  } else {
    // A finger anywhere on the table, carried anywhere.
    const float x1 = uniform(330), y1 = uniform(tableLayout.height + 10);
    const float x2 = uniform(330), y2 = uniform(tableLayout.height + 10);
    std::ostringstream s;
    s << "finger " << x1 << "," << y1 << " -> " << x2 << "," << y2;
    note(s.str());
    board->lbuttondown(x1, y1);
    board->mousemove((x1 + x2) / 2, (y1 + y2) / 2);
    board->mousemove(x2, y2);
    board->lbuttonup(x2, y2);
  }
}

bool TortureTest::playSeed(int gameIndex, uint32_t seed) {
  rng_.seed(static_cast<unsigned>(gameIndex) * 7919u + seed);
  recent_.clear();
  startReplay(gameIndex, seed);
  const char* name = BGameType[gameIndex].name;
  if (board->gameType != &BGameType[gameIndex]) {
    ADD_FAILURE() << name << ": the game screen cannot deal this record";
    return false;
  }
  data->hintOff = seed % 2;  // hints are only read; half the seeds run them
  const std::string dealt = tableShown(*board);
  const auto dealtCards = cardCounts(*board);
  const std::string where = std::string(name) + " seed " + std::to_string(seed);

  for (int a = 0; a < ACTIONS; ++a) {
    act();
    // Now and then the next action comes while cards are still moving.
    const bool hurry = below(10) == 0;
    if (hurry) {
      for (int f = below(4); f > 0; --f) stepFrame(*logic);
    } else {
      idle(FRAME_LIMIT);
      if (runtimeBusy(*logic)) {
        ADD_FAILURE() << where << " action " << a << ": still moving after " << FRAME_LIMIT
                      << " frames\n"
                      << history();
        return false;
      }
    }
    if (cardCounts(*board) != dealtCards) {
      ADD_FAILURE() << where << " action " << a << ": the cards on the table changed\n"
                    << history() << tableText(*board);
      return false;
    }
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << where << " action " << a;
      return false;
    }
  }

  idle(FRAME_LIMIT);
  toolbarRedoAll(*logic);  // the end is the end of the history
  const std::string last = tableShown(*board);
  const int lastMoves = board->moves;
  toolbarUndoAll(*logic);
  EXPECT_EQ(tableShown(*board), dealt) << where << ": undo-all gives back the deal";
  EXPECT_EQ(board->moves, 0) << where << ": undo-all takes back every move";
  toolbarRedoAll(*logic);
  EXPECT_EQ(tableShown(*board), last) << where << ": redo-all gives back the end";
  EXPECT_EQ(board->moves, lastMoves) << where << ": redo-all counts every move once";
  return !::testing::Test::HasFailure();
}

TEST_P(TortureTest, RandomFingerKeepsEveryCard) {
  const int gameIndex = GetParam();
  for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    if (!playSeed(gameIndex, seed)) return;
}

INSTANTIATE_TEST_SUITE_P(EveryGameWithGroups, TortureTest, ::testing::ValuesIn(checkedGames()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = std::to_string(info.param) + "_";
                           for (const char* c = BGameType[info.param].name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
