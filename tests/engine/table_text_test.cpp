// SPDX-License-Identifier: GPL-3.0-or-later
// The table text: it reads back what it writes, and a line it refuses leaves
// the board as it was, the lines before it included.

#include "engine_fixture.h"

namespace {

TEST(TableText, ReadsBackWhatItWrites) {
  ScratchStore store;
  auto dealt = dealBoard(game(291), 7, 291);
  const std::string text = tableText(*dealt);
  auto other = emptyBoard(291);
  std::string error;
  ASSERT_TRUE(loadTableText(*other, text, &error)) << error;
  EXPECT_EQ(tableText(*other), text);
}

TEST(TableText, ARefusedLineChangesNothing) {
  struct Case {
    const char* lines;
    const char* why;
  } cases[] = {
      {"pile 7 tableau : KS\npile 0 tableau : AH\n", "pile 0 is a foundation, not a tableau"},
      {"pile 7 tableau : KS\npile 0 f : AH\n", "not a f"},
      {"pile 7 tableau : KS\npile 99 tableau : AH\n", "no such pile"},
      {"pile 7 tableau : KS\npile 8 tableau : 1H\n", "malformed card '1H'"},
      {"pile 7 tableau : KS\npile 8 tableau AH\n", "malformed pile line"},
  };
  ScratchStore store;
  auto b = dealBoard(game(291), 7, 291);
  const std::string before = tableText(*b);
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(loadTableText(*b, c.lines, &error)) << c.lines;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(tableText(*b), before) << "the valid first line is not applied either: " << c.lines;
  }
}

}  // namespace
