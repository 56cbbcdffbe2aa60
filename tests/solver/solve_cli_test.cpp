// tablorum-cli solve and survey, end to end: a solved line piped into
// tablorum-cli play wins the table in the game runtime, for each family of
// the catalogue; the output formats; and bad arguments.

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

std::string lastLine(const std::string& out) {
  std::string s = out;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  const size_t at = s.rfind('\n');
  return at == std::string::npos ? s : s.substr(at + 1);
}

struct Deal {
  int game;
  const char* name;
  int seed;
};

// The records the game was built around, each with a seed the solver wins:
// in a few thousand tables, but Spider's in a hundred thousand.
const Deal DEALS[] = {
    {47, "Thistlemoorby", 2}, {291, "Klondike", 6}, {243, "Freecell", 1},  {471, "Spider", 382},
    {392, "Pyramid", 16},     {255, "Golf", 30},    {527, "Tri Peaks", 1},
};

TEST(SolveCli, SolvedLinesReplayToAWonTable) {
  for (const Deal& d : DEALS) {
    SCOPED_TRACE(d.name);
    const std::string deal = std::to_string(d.game) + " --seed " + std::to_string(d.seed);
    CliRun solved = runCli("solve " + deal + " --max-states 200000 --max-seconds 600", "");
    ASSERT_EQ(solved.status, 0) << solved.err;
    ASSERT_EQ(solved.out.rfind("result solved\n", 0), 0u) << solved.out;
    CliRun played = runCli("play " + deal, solved.out);
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.err, "");
    EXPECT_TRUE(std::regex_search(lastLine(played.out), std::regex(" won 1$"))) << played.out;
  }
}

std::vector<std::string> linesOf(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SolveCli, PrintsOutcomeStatesSecondsAndTheLine) {
  CliRun r = runCli("solve freecell --seed 1 --max-states 200000", "");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_GT(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[0], "result solved");
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(states [1-9]\d*)"))) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(seconds \d+\.\d{3})"))) << lines[2];
  EXPECT_EQ(lines[3], "solver thoughtful: it sees every card, face-down ones included");
  const std::regex action(R"(move \d+ \d+ \d+|tap \d+ \d+|stock \d+)");
  for (size_t i = 4; i < lines.size(); ++i)
    EXPECT_TRUE(std::regex_match(lines[i], action)) << lines[i];

  CliRun bounded = runCli("solve 243 --seed 14 --max-states 5", "");
  EXPECT_EQ(bounded.status, 0);
  EXPECT_EQ(bounded.out.rfind("result unknown\n", 0), 0u) << bounded.out;
  EXPECT_EQ(bounded.out.find("move "), std::string::npos);
}

TEST(SolveCli, SurveyPrintsASeedALineAndASummary) {
  CliRun r = runCli("survey freecell --seeds 1-3 --max-states 50000 --max-seconds 600", "");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(
      lines[0].rfind("survey 243 Freecell seeds 1-3 max-states 50000 max-seconds 600 threads ", 0),
      0u)
      << lines[0];
  const std::regex entry(
      R"(seed (\d+) (solved|unsolved|unknown) states \d+ seconds \d+\.\d{3} actions \d+)");
  for (int seed = 1; seed <= 3; ++seed) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[seed], m, entry)) << lines[seed];
    EXPECT_EQ(m[1], std::to_string(seed)) << "in seed order";
  }
  EXPECT_TRUE(std::regex_match(
      lines[4], std::regex(R"(summary solved 3 unsolved 0 unknown 0 median-seconds \d+\.\d{3} )"
                           R"(max-seconds \d+\.\d{3})")))
      << lines[4];
}

TEST(SolveCli, BadArgumentsAreUsageErrors) {
  const char* const usage[] = {
      "solve",
      "solve 243",
      "solve nosuchgame --seed 1",
      "solve 243 --seed x",
      "solve 243 --seed 1 --max-states 0",
      "solve 243 --seed 1 --max-states 12x",
      "solve 243 --seed 1 --max-seconds -1",
      "solve 243 --seed 1 --max-seconds 0",
      "solve 243 --seed 1 --max-seconds nan",
      "solve 243 --seed 1 --max-seconds 1e3",
      "solve 243 --seed 1 --fast 1",
      "solve 243 --seed 1 --seed 2",
      "solve 243 --seed 1 --max-states",
      "survey",
      "survey 243",
      "survey 243 --seeds 5-1",
      "survey 243 --seeds 5",
      "survey 243 --seeds a-3",
      "survey 243 --seeds 1-99999999999",
      "survey 243 --seeds 1-2 --max-seconds x",
      "survey 243 --seeds 1-2 --threads 4",
  };
  for (const char* args : usage) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(r.err.rfind("tablorum-cli: ", 0), 0u) << args << ": " << r.err;
  }
  // A game without piles, or without a description, cannot be played.
  for (const char* args : {"solve 578 --seed 1", "solve 577 --seed 1", "survey 578 --seeds 1-2"}) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

}  // namespace
