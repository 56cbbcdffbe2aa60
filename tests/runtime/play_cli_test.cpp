// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli play, end to end: the built tool run on a script.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/game_type.h"
#include "cli_run.h"

namespace {

// Finds a pile by its line prefix. The space after the number keeps pile 1 from matching "pile
// 10". A table without the pile gives an empty string, so a comparison with an expected line
// fails.
std::string pileLine(const std::string& table, int pile) {
  std::istringstream in(table);
  const std::string prefix = "pile " + std::to_string(pile) + " ";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return line;
  return {};
}

// Takes the text from the last "status " to the end, newline included, so comparing it also shows
// that nothing is printed after the status.
std::string statusLine(const std::string& out) {
  size_t at = out.rfind("status ");
  return at == std::string::npos ? std::string() : out.substr(at);
}

// The table of `tablorum-cli deal 47 --seed 5`.
const std::string& dealt() {
  // The tool runs once, at the first call, and later calls reuse its output. The exit status is
  // dropped, so a failed deal would show only in the text.
  static const std::string text = runCli("deal 47 --seed 5", "").out;
  return text;
}

TEST(PlayCli, NoActionsPrintTheDealtTableAndItsStatus) {
  ASSERT_FALSE(dealt().empty());
  // An empty line, a comment and a line of blanks are all skipped without an error.
  CliRun r = runCli("play 47 --seed 5", "\n# nothing to do\n   \n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, dealt() + "status moves 0 done 0 percent 0 score 0 won 0\n");
  EXPECT_EQ(r.err, "");
  CliRun byName = runCli("play thistlemoorby --seed 5", "");
  EXPECT_EQ(byName.out, r.out);
}

TEST(PlayCli, MovesUndoAndRedoThroughTheRuntime) {
  // The operands are destination pile, source pile and card index from 0: index 3 of pile 4 (KC 8D
  // 9C 3S) is the 3S, which lands on the 4H of pile 7.
  CliRun moved = runCli("play 47 --seed 5", "move 7 4 3\n");
  EXPECT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(pileLine(moved.out, 4), "pile 4 tableau : KC 8D 9C");
  EXPECT_EQ(pileLine(moved.out, 7), "pile 7 tableau : KH 7H TS 4H 3S");
  EXPECT_EQ(statusLine(moved.out), "status moves 1 done 0 percent 0 score 0 won 0\n");

  CliRun undone = runCli("play 47 --seed 5", "move 7 4 3\nundo\n");
  EXPECT_EQ(undone.out, dealt() + "status moves 0 done 0 percent 0 score 0 won 0\n") << undone.err;

  // undoall takes back both moves, redo brings back the first and redoall the second, so the count
  // ends at 2 with the 5S on pile 9.
  CliRun redone = runCli("play 47 --seed 5", "move 7 4 3\nmove 9 6 3\nundoall\nredo\nredoall\n");
  EXPECT_EQ(redone.status, 0) << redone.err;
  EXPECT_EQ(pileLine(redone.out, 9), "pile 9 tableau : 5C 2D 3D 6C 5S");
  EXPECT_EQ(statusLine(redone.out), "status moves 2 done 0 percent 0 score 0 won 0\n");

  CliRun listed = runCli("play 47 --seed 5", "moves\n");
  // The move list comes before the final table, so the output is cut at "game ", where the table
  // starts.
  EXPECT_EQ(listed.out.substr(0, listed.out.find("game ")), runCli("moves 47 --seed 5", "").out);
}

TEST(PlayCli, BadActionsAreReportedByLineAndChangeNothing) {
  const std::string script =
      "move 7 4 2\n"   // 9C onto 4H: not legal
      "move 7 99 0\n"  // no such pile
      "move 7 4 9\n"   // no such card
      "move 7 4\n"     // too few operands
      "move 7 4 x\n"   // not a number
      "undo\n"         // nothing logged yet
      "redo\n"         // nothing to redo
      "frames -1\n"    // not a count
      "dance\n"        // unknown
      "move 7 4 3\n"   // fine: the run goes on
      "frames 20\n";
  CliRun r = runCli("play 47 --seed 5", script);
  EXPECT_EQ(r.status, 1);
  for (int line = 1; line <= 9; ++line)
    EXPECT_NE(r.err.find("line " + std::to_string(line) + ":"), std::string::npos)
        << "line " << line << " not reported in:\n"
        << r.err;
  EXPECT_EQ(r.err.find("line 10:"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("line 11:"), std::string::npos) << r.err;
  EXPECT_EQ(pileLine(r.out, 7), "pile 7 tableau : KH 7H TS 4H 3S");
  EXPECT_EQ(statusLine(r.out), "status moves 1 done 0 percent 0 score 0 won 0\n");
}

TEST(PlayCli, ArgumentErrorsAreUsageErrors) {
  EXPECT_EQ(runCli("play", "").status, 2);
  EXPECT_EQ(runCli("play 47", "").status, 2);
  EXPECT_EQ(runCli("play nosuchgame --seed 1", "").status, 2);
  // A named entry whose record is not written yet: looked up, since the
  // catalogue is being filled in.
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    // Only the first entry without pile groups is tried; with a full catalogue the loop checks
    // nothing.
    if (BGameType[i].groupCount != 0) continue;
    CliRun undealable = runCli("play " + std::to_string(i) + " --seed 1", "");
    EXPECT_EQ(undealable.status, 2) << "no record to deal";
    EXPECT_EQ(undealable.out, "");
    break;
  }
  EXPECT_EQ(runCli("play 47 --seed 1 now", "").status, 2);
}

}  // namespace
