// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli play's taps, end to end: pressed and released through the
// board's pointer handlers at the tapped card.

#include "cli_run.h"

namespace {

// The table part of a play run's output, without its status line.
std::string table(const CliRun& r) {
  return r.out.substr(0, r.out.rfind("status "));
}

// Featured game, seed 5: pile 4 is KC 8D 9C 3S and 3S fits on pile 7's 4H.
TEST(PlayCliTap, TapSendsTheCardToItsPlace) {
  CliRun tapped = runCli("play 47 --seed 5", "tap 4 3\n");
  EXPECT_EQ(tapped.status, 0) << tapped.err;
  EXPECT_EQ(tapped.out, runCli("play 47 --seed 5", "move 7 4 3\n").out)
      << "the tap makes the move to the card's best place";

  CliRun lower = runCli("play 47 --seed 5", "tap 4 1\n");
  EXPECT_EQ(lower.status, 0) << lower.err;
  EXPECT_EQ(table(lower), table(runCli("play 47 --seed 5", ""))) << "8D cannot move alone";
  EXPECT_NE(lower.out.find("status moves 0 done 0 percent 0 score -10 won 0"), std::string::npos)
      << "a tap with no destination is a wrong tap: " << lower.out;
}

// Klondike, seed 1: pile 11 the stock, pile 12 the waste.
TEST(PlayCliTap, StockTapDealsOneCard) {
  CliRun r = runCli("play 291 --seed 1", "stock 11\nstock 11\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("pile 12 waste : 6C 6D\nstatus moves 2 "), std::string::npos) << r.out;
}

// Klondike, seed 23: the stock tapped until the move log is full. Such a tap
// used to hang the game for good once the log filled while the waste went back.
TEST(PlayCliTap, StockTappedPastAFullLogEndsWithTheTableItsLogReplays) {
  std::string taps;
  for (int i = 0; i < 4300; ++i) taps += "stock 11\n";
  CliRun r = runCli("play 291 --seed 23", taps);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_NE(r.out.find("status moves "), std::string::npos) << r.out;
  CliRun replayed = runCli("play 291 --seed 23", taps + "undoall\nredoall\n");
  EXPECT_EQ(table(replayed), table(r)) << "undone and replayed from the log";
  int cards = 0;
  for (char c : table(r)) cards += c == 'C' || c == 'D' || c == 'H' || c == 'S';
  EXPECT_EQ(cards, 52) << table(r);
}

TEST(PlayCliTap, BadTapsAreReportedAndChangeNothing) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"tap 99 0", "no pile 99"},
      {"tap 4 9", "pile 4 has no card at 9"},
      {"tap 0 1", "pile 0 has no card at 1"},
      {"tap 4", "tap wants 2 operands"},
      {"stock 4", "pile 4 is not a stock"},
      {"stock -1", "no pile -1"},
  };
  const std::string dealt = runCli("play 291 --seed 1", "").out;
  for (const Case& c : cases) {
    CliRun r = runCli("play 291 --seed 1", std::string(c.line) + "\n");
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << ": " << r.err;
    EXPECT_EQ(r.out, dealt) << c.line;
  }
  CliRun empty = runCli("play 291 --seed 1", "tap 0 0\n");
  EXPECT_EQ(empty.status, 0) << "an empty pile is tapped at its place: " << empty.err;
}

}  // namespace
