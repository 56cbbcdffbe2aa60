// tablorum-cli play's taps, end to end: pressed and released through the
// board's pointer handlers at the tapped card.

#include <sstream>

#include "cli_run.h"

namespace {

std::string pileLine(const std::string& table, int pile) {
  std::istringstream in(table);
  const std::string prefix = "pile " + std::to_string(pile) + " ";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return line;
  return {};
}

std::string statusLine(const std::string& out) {
  size_t at = out.rfind("status ");
  return at == std::string::npos ? std::string() : out.substr(at);
}

// Featured game, seed 5: pile 7 is KH 7H TS 4H, pile 4 is KC 8D 9C 3S.
TEST(PlayCliTap, TapSendsTheCardToItsPlace) {
  CliRun r = runCli("play 47 --seed 5", "tap 4 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pileLine(r.out, 4), "pile 4 tableau : KC 8D 9C");
  EXPECT_EQ(pileLine(r.out, 7), "pile 7 tableau : KH 7H TS 4H 3S");
  EXPECT_EQ(statusLine(r.out), "status moves 1 done 0 percent 0 score 0 won 0\n");

  CliRun lower = runCli("play 47 --seed 5", "tap 4 1\n");
  EXPECT_EQ(lower.status, 0) << lower.err;
  EXPECT_EQ(pileLine(lower.out, 4), "pile 4 tableau : KC 8D 9C 3S") << "8D cannot move alone";
  EXPECT_EQ(statusLine(lower.out), "status moves 0 done 0 percent 0 score -10 won 0\n")
      << "a tap with no destination is a wrong tap";
}

// Klondike, seed 1: pile 11 the stock, pile 12 the waste.
TEST(PlayCliTap, StockTapDealsOneCard) {
  CliRun r = runCli("play 291 --seed 1", "stock 11\nstock 11\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pileLine(r.out, 12), "pile 12 waste : 6C 6D");
  EXPECT_EQ(statusLine(r.out), "status moves 2 done 0 percent 0 score 0 won 0\n");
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
