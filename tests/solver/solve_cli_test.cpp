// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli solve and survey, end to end: a solved line piped into
// tablorum-cli play wins the table in the game runtime, for each family of
// the catalogue; the output formats; and bad arguments.

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/game_type.h"
#include "cli_run.h"
#include "solver_fixtures.h"

namespace {

// Drives the command-line program through runCli and judges each run by its exit status, standard
// output and standard error. What one run prints becomes the input of the next: solve's output
// goes into play, and its first lines go back into solve through --after. Searches that must come
// out the same are bounded by a count of tables, with a time limit set high enough not to decide.
// Usage errors are told apart from failures on the actions given, by status 2 against status 1.
struct Deal {
  int game;
  const char* name;
  int seed;
  // Only Spider's row gives a fourth value, 1000000; the other rows leave it out and search under
  // this bound.
  int states = 200000;
};

// The records the game was built around, each with a seed the solver wins:
// in a few thousand tables, but Spider's (its own model's tables, which it
// reaches a million a second) in half a million.
const Deal DEALS[] = {
    {47, "Thistlemoorby", 2},     {291, "Klondike", 6}, {243, "Freecell", 1},
    {471, "Spider", 67, 1000000}, {392, "Pyramid", 16}, {255, "Golf", 30},
    {527, "Tri Peaks", 1},
};

TEST(SolveCli, SolvedLinesReplayToAWonTable) {
  for (const Deal& d : DEALS) {
    SCOPED_TRACE(d.name);
    // solve and play get the same game and seed from this one string, since a line wins only on
    // the deal it was found for.
    const std::string deal = std::to_string(d.game) + " --seed " + std::to_string(d.seed);
    CliRun solved = runCli(
        "solve " + deal + " --max-states " + std::to_string(d.states) + " --max-seconds 600", "");
    ASSERT_EQ(solved.status, 0) << solved.err;
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the text.
    ASSERT_EQ(solved.out.rfind("result solved\n", 0), 0u) << solved.out;
    // The whole output goes in, header lines included, so play has to pass over them without
    // writing to standard error.
    CliRun played = runCli("play " + deal, solved.out);
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.err, "");
    EXPECT_TRUE(std::regex_search(lastLine(played.out), std::regex(" won 1$"))) << played.out;
  }
}

// getline drops each newline, so a final one adds no empty entry: "a\nb\n" gives two lines, and
// empty output gives none.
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
  // Four header lines come before the actions, so a solved deal prints at least five lines and the
  // actions start at index 4.
  ASSERT_GT(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[0], "result solved");
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(states [1-9]\d*)"))) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(seconds \d+\.\d{3})"))) << lines[2];
  EXPECT_EQ(lines[3], "solver thoughtful: it sees every card, face-down ones included");
  const std::regex action(R"(move \d+ \d+ \d+|tap \d+ \d+|stock \d+)");
  for (size_t i = 4; i < lines.size(); ++i)
    EXPECT_TRUE(std::regex_match(lines[i], action)) << lines[i];

  // Five tables are too few to settle this deal. Running into the bound is still an ordinary
  // answer, with status 0 and no line of moves.
  CliRun bounded = runCli("solve 243 --seed 14 --max-states 5", "");
  EXPECT_EQ(bounded.status, 0);
  EXPECT_EQ(bounded.out.rfind("result unknown\n", 0), 0u) << bounded.out;
  EXPECT_EQ(bounded.out.find("move "), std::string::npos);
}

TEST(SolveCli, SolvesFromTheTableAfterAFileOrStandardInput) {
  CliRun whole = runCli("solve klondike --seed 6", "");
  ASSERT_EQ(whole.out.rfind("result solved\n", 0), 0u) << whole.out;
  const std::vector<std::string> lines = linesOf(whole.out);
  // Four header lines and ten actions make 14; a longer output means that actions are left for the
  // second search to find.
  ASSERT_GT(lines.size(), 14u);
  std::string start;  // solve's header lines and the first ten actions
  for (size_t i = 0; i < 14; ++i) start += lines[i] + "\n";
  // The process id keeps test processes running at the same time from sharing a file.
  const std::string file = ::testing::TempDir() + "tablorum-after-" + std::to_string(::getpid());
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before solve reads it.
  std::ofstream(file) << start;
  for (const std::string& args :
       {"solve 291 --seed 6 --after " + file, std::string("solve 291 --seed 6 --after -")}) {
    SCOPED_TRACE(args);
    CliRun rest = runCli(args, start);
    ASSERT_EQ(rest.status, 0) << rest.err;
    ASSERT_EQ(rest.out.rfind("result solved\n", 0), 0u) << rest.out;
    // rest.out holds only the actions after the first ten, so they are put in front again. A
    // second set of header lines then stands in the middle of play's input.
    CliRun played = runCli("play 291 --seed 6", start + rest.out);
    EXPECT_EQ(played.err, "");
    EXPECT_TRUE(std::regex_search(lastLine(played.out), std::regex(" won 1$"))) << played.out;
  }
  std::remove(file.c_str());

  // A line that is no action, or one the table refuses, names its line.
  const std::string legal = lines[4] + "\n";
  const std::pair<std::string, std::string> bad[] = {
      {legal + "undo\n", "standard input line 2: 'undo' is not an action"},
      {"\nmove 1 2 99\n", "standard input line 2: 'move 1 2 99' is refused"},
      {"stock 1 2\n", "line 1: stock wants 1 numbers, not more"},
  };
  for (const auto& [input, message] : bad) {
    CliRun r = runCli("solve 291 --seed 6 --after -", input);
    EXPECT_EQ(r.status, 1) << input;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
  CliRun missing = runCli("solve 291 --seed 6 --after /nonexistent/actions", "");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST(SolveCli, AWinnableDealIsTheFirstSeedTheSolverWins) {
  CliRun r = runCli("deal klondike --winnable --seed 1 --max-states 5000 --max-seconds 600", "");
  ASSERT_EQ(r.status, 0) << r.err;
  std::smatch m;
  const std::string first = linesOf(r.out)[0];
  ASSERT_TRUE(std::regex_match(first, m, std::regex(R"(winnable seed (\d+): .*5000 states.*)")))
      << first;
  const std::string seed = m[1];
  // Past the first line and its newline, the output must equal a plain deal of the seed that was
  // found.
  EXPECT_EQ(r.out.substr(first.size() + 1), runCli("deal 291 --seed " + seed, "").out);
  // Each lower seed is searched under the same bounds and must not be solved. If seed 4 is
  // reported, seeds 1, 2 and 3 are tried; if seed 1 is, there is nothing to try.
  for (int s = 1; s < std::stoi(seed); ++s)
    EXPECT_EQ(
        runCli("solve 291 --seed " + std::to_string(s) + " --max-states 5000 --max-seconds 600", "")
            .out.rfind("result solved\n", 0),
        std::string::npos)
        << "seed " << s << " is won: it should have been chosen";
  CliRun solved = runCli("solve 291 --seed " + seed + " --max-states 5000 --max-seconds 600", "");
  EXPECT_EQ(solved.out.rfind("result solved\n", 0), 0u);
}

TEST(SolveCli, SurveyPrintsASeedALineAndASummary) {
  CliRun r = runCli("survey freecell --seeds 1-3 --max-states 50000 --max-seconds 600", "");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  // One header, three seeds and one summary.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  // The prefix stops before the number of threads, which the test leaves open.
  EXPECT_EQ(
      lines[0].rfind("survey 243 Freecell seeds 1-3 max-states 50000 max-seconds 600 threads ", 0),
      0u)
      << lines[0];
  const std::regex entry(
      R"(seed (\d+) (solved|unsolved|unknown) states \d+ seconds \d+\.\d{3} actions \d+)");
  // The header is at index 0, so seed 1 is at index 1 and the seed serves as the index.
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
      "survey 243 --seeds 1-2 --threads 0",
      "solve 243 --seed 1 --after",
      "deal 243 --winnable",
      "deal 243 --winnable --seed 1 --winnable",
      "deal 243 --winnable --seed 1 --max-seconds 0",
      "deal 243 --winnable --seed 1 --fast 1",
      "survey 243 --seeds 1-2 --threads x",
  };
  // Nothing may reach standard output, so a script reading it can't take a usage error for a
  // result.
  for (const char* args : usage) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(r.err.rfind("tablorum-cli: ", 0), 0u) << args << ": " << r.err;
  }
  // A named entry whose record is not written yet cannot be played. The
  // catalogue is being filled in, so the entry is looked up, not fixed.
  int unwritten = -1;
  // The second condition ends the loop at the first entry without groups.
  for (int i = 0; i < CATALOGUE_GAMES && unwritten < 0; ++i)
    if (BGameType[i].groupCount == 0) unwritten = i;
  // Once every entry has groups there is nothing left to try, and the test ends here.
  if (unwritten < 0) return;
  const std::string game = std::to_string(unwritten);
  for (const std::string& args :
       {"solve " + game + " --seed 1", "survey " + game + " --seeds 1-2"}) {
    CliRun r = runCli(args.c_str(), "");
    // Any failing status will do here, unlike the exact 2 asked of the usage errors above.
    EXPECT_NE(r.status, 0) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

}  // namespace
