// tablorum-cli list, deal and moves: formats, determinism and bad arguments.

#include <regex>

#include "cli_run.h"

namespace {

int countLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

TEST(CliTest, ListHasEveryNamedEntry) {
  CliRun r = runCli("list", "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countLines(r.out), 579);
  EXPECT_NE(r.out.find("47\tThistlemoorby\t4\tdescribed\n"), std::string::npos);
  EXPECT_NE(r.out.find("291\tKlondike\t4\tdescribed\n"), std::string::npos);
  EXPECT_NE(r.out.find("0\t8 x 8\t0\t-\n"), std::string::npos);
  EXPECT_NE(r.out.find("578\tDemon Fan\t3\tdescribed\n"), std::string::npos);
}

TEST(CliTest, DealPrintsHeaderAndPilesAndIsDeterministic) {
  CliRun a = runCli("deal klondike --seed 12345", "");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out.rfind("game 291 Klondike\nseed 12345\nrandomBase ", 0), 0u);
  EXPECT_NE(a.out.find("\nfinishMode 0\n"), std::string::npos);
  const std::regex pile(
      R"(pile \d+ (cell|foundation|tableau|reserve|stock|waste) :( #?[A2-9TJQK][HDCS])*)");
  std::istringstream lines(a.out);
  int piles = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("pile ", 0) != 0) continue;
    EXPECT_TRUE(std::regex_match(line, pile)) << line;
    ++piles;
  }
  EXPECT_EQ(piles, 13);
  EXPECT_EQ(runCli("deal 291 --seed 12345", "").out, a.out) << "index and name deal alike";
  EXPECT_NE(runCli("deal 291 --seed 12346", "").out, a.out);
}

TEST(CliTest, MovesAreOrderedBySourcePositionAndDestination) {
  CliRun r = runCli("moves Thistlemoorby --seed 3", "");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::tuple<int, int, int> last{-1, -1, -1};
  int n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    int dst, src, from, count;
    ASSERT_EQ(std::sscanf(line.c_str(), "move %d %d %d %d", &dst, &src, &from, &count), 4) << line;
    EXPECT_EQ(count, 1) << "one card at a time";
    EXPECT_NE(dst, src);
    std::tuple<int, int, int> key{src, from, dst};
    EXPECT_LT(last, key);
    last = key;
  }
  EXPECT_GT(n, 0);
}

TEST(CliTest, BadArgumentsExitTwoWithAMessage) {
  const char* cases[] = {
      "deal",                        // no game
      "deal NoSuchGame --seed 1",    // unknown game
      "deal 47",                     // no seed
      "deal 47 --seed",              // seed without value
      "deal 47 --seed abc",          // not a number
      "deal 47 --seed -4",           // negative
      "deal 47 --seed 99999999999",  // beyond 32 bits
      "moves 1024 --seed 1",         // index outside the catalogue
      "frobnicate",                  // unknown command
      "",                            // no command
  };
  for (const char* args : cases) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  EXPECT_EQ(runCli("--help", "").status, 0);
}

}  // namespace
