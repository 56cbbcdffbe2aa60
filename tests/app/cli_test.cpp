// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli list, deal, moves, record and rules: formats, determinism and
// bad arguments.

#include <cstddef>
#include <cstring>
#include <regex>
#include <sstream>

#include "catalogue/game_type.h"
#include "catalogue/rules_text.h"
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
      "deal 47 --seed 1 extra",      // stray argument
      "deal 47 extra --seed 1",      // stray argument before the option
      "moves 47 --seed 1 --fast 1",  // unknown option
      "deal 47 --seed 1 --seed 2",   // option given twice
      "play 47 --seed 1 -v",         // unknown option without a value
      "list 47",                     // list takes nothing
      "record",                      // no game
      "record 47 48",                // stray argument
      "record NoSuchGame",           // unknown game
      "--version now",               // stray argument
  };
  for (const char* args : cases) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  EXPECT_EQ(runCli("--help", "").status, 0);
  CliRun version = runCli("--version", "");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("tablorum-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
}

// An entry with only its name would deal an empty table: each command that
// deals says so instead, as a usage error.
TEST(CliTest, EntriesWithoutARecordAreRefusedByName) {
  // A named entry whose record is not written yet, while the catalogue has one.
  int game = -1;
  for (int i = 0; i < CATALOGUE_GAMES && game < 0; ++i)
    if (BGameType[i].groupCount == 0) game = i;
  if (game < 0) GTEST_SKIP() << "every entry has its record";
  const std::string n = std::to_string(game);
  const std::string said = "entry " + n + " (" + BGameType[game].name + ") has no playable record";
  for (const std::string& args :
       {"deal " + n + " --seed 1", "moves " + n + " --seed 1", "play " + n + " --seed 1"}) {
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  }
}

// The rules command prints, for every game, the very text the rules popup
// shows, found by index or by name in any case.
TEST(CliTest, RulesPrintTheGamesOwnTextForEveryGame) {
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    CliRun r = runCli("rules " + std::to_string(game), "");
    ASSERT_EQ(r.status, 0) << game << ": " << r.err;
    EXPECT_EQ(r.out, rulesText(game) + "\n") << BGameType[game].name;
  }
  CliRun byName = runCli("rules 'pYRAMID'", "");
  EXPECT_EQ(byName.out, rulesText(392) + "\n");
  CliRun extra = runCli("rules 392 --literal", "");
  EXPECT_EQ(extra.status, 2);
}

// Every line of every rules text goes through the message catalogue: in the
// pseudo-language each heading and each rule line is bracketed whole.
TEST(CliTest, RulesTextsAreTranslatedWhole) {
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    CliRun r = runCli("rules " + std::to_string(game), "", "LANGUAGE=pseudo LC_ALL=C.UTF-8");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(r.out, rulesText(game) + "\n") << "no pseudo-language catalogue was found";
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      if (line == " ") continue;
      const std::string body = line.rfind(" -", 0) == 0 ? line.substr(2) : line;
      EXPECT_TRUE(body.size() > 2 && body.front() == '[' && body.back() == ']')
          << BGameType[game].name << ": " << line;
    }
  }
}

// The rules texts come in the language the environment names, whether or not
// the system has that locale, and in English for "C".
TEST(CliTest, RulesTextsSpeakThePlayersLanguage) {
  struct Case {
    const char *env, *start;
  };
  for (Case c : {Case{"LC_ALL= LANG=de_DE.UTF-8", "4 Zielstapel\n"},
                 Case{"LANGUAGE=fr LC_ALL=C.UTF-8", "4 fondations\n"},
                 Case{"LC_ALL= LC_MESSAGES=es_ES.UTF-8", "4 bases\n"},
                 Case{"LANGUAGE=de", "4 Foundation piles\n"}}) {
    CliRun r = runCli("rules Klondike", "", c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.env << ": " << r.out;
  }
}

// The record as lines reads back into the very bytes of the catalogue entry.
TEST(CliTest, RecordPrintsEveryFieldOfTheEntry) {
  for (int game : {291, 392, 0}) {
    CliRun r = runCli("record " + std::to_string(game), "");
    ASSERT_EQ(r.status, 0) << r.err;
    BGAMETYPE back{};
    std::istringstream lines(r.out);
    std::string line;
    int group = -1;
    int fields = 0;
    const char* const groupFields[] = {
        "xSpan",        "ySpan",       "count",     "rows",       "rule",      "outRule",
        "sameKindRule", "linkRule",    "dealRule",  "kind",       "x",         "y",
        "fan",          "fanPercent",  "autoFill",  "hiddenRule", "stockDeal", "redeals",
        "redealMode",   "runtimeSlot", "dealCards", "dealMode",   "fullSize",  "linkSel",
        "autoFrom",     "hiddenTop",   "startLock", "cover1",     "cover2"};
    while (std::getline(lines, line)) {
      const size_t space = line.find(' ');
      ASSERT_NE(space, std::string::npos) << line;
      const std::string field = line.substr(0, space), value = line.substr(space + 1);
      ++fields;
      if (field == "name") {
        std::strncpy(back.name, value.c_str(), sizeof back.name - 1);
        continue;
      }
      const int32_t v = std::stoi(value);
      if (field == "group") {
        group = v;
        ASSERT_TRUE(group >= 0 && group < MAX_GROUPS) << line;
        continue;
      }
      int32_t* slot = nullptr;
      if (group < 0) {
        const std::pair<const char*, int32_t*> header[] = {
            {"pairCode", &back.pairCode},    {"decks", &back.decks},
            {"suitMask", &back.suitMask},    {"rankMask", &back.rankMask},
            {"autoPlay", &back.autoPlay},    {"cardCount", &back.cardCount},
            {"unread0", &back.unread[0]},    {"unread1", &back.unread[1]},
            {"unread2", &back.unread[2]},    {"unread3", &back.unread[3]},
            {"groupCount", &back.groupCount}};
        for (const auto& [name, p] : header)
          if (field == name) slot = p;
      } else {
        for (size_t k = 0; k < std::size(groupFields); ++k)
          if (field == groupFields[k]) slot = reinterpret_cast<int32_t*>(&back.group[group]) + k;
      }
      ASSERT_NE(slot, nullptr) << "unknown field in: " << line;
      *slot = v;
    }
    EXPECT_EQ(std::memcmp(&back, &BGameType[game], sizeof back), 0) << r.out;
    EXPECT_EQ(fields, 12 + BGameType[game].groupCount * (1 + 29)) << "each field once";
  }
}

}  // namespace
