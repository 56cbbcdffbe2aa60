// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli list, deal, moves, record and rules: formats, determinism and
// bad arguments.

#include <cstddef>
#include <cstring>
#include <regex>
#include <sstream>
#include <vector>

#include "app/cli/common.h"
#include "catalogue/game_type.h"
#include "catalogue/rules_text.h"
#include "cli_run.h"

namespace {

// Runs tablorum-cli through runCli() and checks its exit status, standard output and standard
// error. Expected values are either written out here or taken from the catalogue and rules text
// linked into the test, so the command is compared with the data it should print. One test calls
// requirePlayable() directly, because its fixture records are not in the catalogue. The small
// helper here counts newlines, so a last line without one is not counted.
int countLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

TEST(CliTest, ListHasEveryNamedEntry) {
  CliRun r = runCli("list", "");
  ASSERT_EQ(r.status, 0) << r.err;
  // One line for each entry: indices 0 to 578 make 579.
  EXPECT_EQ(countLines(r.out), 579);
  EXPECT_NE(r.out.find("47\tThistlemoorby\t4\tdescribed\n"), std::string::npos);
  EXPECT_NE(r.out.find("291\tKlondike\t4\tdescribed\n"), std::string::npos);
  EXPECT_NE(r.out.find("578\tDemon Fan\t3\tdescribed\n"), std::string::npos);
}

TEST(CliTest, DealPrintsHeaderAndPilesAndIsDeterministic) {
  CliRun a = runCli("deal klondike --seed 12345", "");
  ASSERT_EQ(a.status, 0) << a.err;
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
  // same idiom is used throughout these tests.
  EXPECT_EQ(a.out.rfind("game 291 Klondike\nseed 12345\nrandomBase ", 0), 0u);
  EXPECT_NE(a.out.find("\nfinishMode 0\n"), std::string::npos);
  // Each card follows a space and has an optional #, one rank character (T for ten) and a suit
  // letter, as in "pile 3 tableau : #KH 7C". An empty pile ends at the colon.
  const std::regex pile(
      R"(pile \d+ (cell|foundation|tableau|reserve|stock|waste) :( #?[A2-9TJQK][HDCS])*)");
  std::istringstream lines(a.out);
  int piles = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("pile ", 0) != 0) continue;
    EXPECT_TRUE(std::regex_match(line, pile)) << line;
    ++piles;
  }
  // Klondike has four foundations, seven tableau piles, a stock and a waste.
  EXPECT_EQ(piles, 13);
  EXPECT_EQ(runCli("deal 291 --seed 12345", "").out, a.out) << "index and name deal alike";
  // A neighbouring seed must change the output, or the equality above could hold with the seed
  // ignored.
  EXPECT_NE(runCli("deal 291 --seed 12346", "").out, a.out);
}

TEST(CliTest, MovesAreOrderedBySourcePositionAndDestination) {
  CliRun r = runCli("moves Thistlemoorby --seed 3", "");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  // Lower than any real key, so the first move passes the comparison.
  std::tuple<int, int, int> last{-1, -1, -1};
  int n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    int dst, src, from, count;
    ASSERT_EQ(std::sscanf(line.c_str(), "move %d %d %d %d", &dst, &src, &from, &count), 4) << line;
    EXPECT_EQ(count, 1) << "one card at a time";
    EXPECT_NE(dst, src);
    // The line prints the destination first, but the order goes by source pile, position, then
    // destination: "move 5 2 6 1" has the key (2, 6, 5). The comparison is strict, so a move
    // listed twice fails as well.
    std::tuple<int, int, int> key{src, from, dst};
    EXPECT_LT(last, key);
    last = key;
  }
  // Without this, a command that printed no moves would pass, since the loop would check nothing.
  EXPECT_GT(n, 0);
}

// Misuse exits 2 with one line saying what is wrong and one saying where the
// help is: the command's own once the command is known.
TEST(CliTest, BadArgumentsExitTwoWithOneLineAndWhereTheHelpIs) {
  // The seed cases surround the range of an unsigned 32-bit number: empty, not a number, negative
  // and too large. "--max=5" is ambiguous because both --max-states and --max-seconds begin that
  // way, and "--winnable=yes" gives a value to an option that is a plain switch.
  const struct {
    const char* args;
    const char* said;  // the first line, after "tablorum-cli: "
  } cases[] = {
      {"deal", "missing GAME (a catalogue index or name)"},
      {"deal NoSuchGame --seed 1", "unknown game 'NoSuchGame' (see tablorum-cli list)"},
      {"deal 47", "missing --seed N"},
      {"deal 47 --seed", "--seed wants a value"},
      {"deal 47 --seed=", "--seed wants a number from 0 to 4294967295, not ''"},
      {"deal 47 --seed abc", "--seed wants a number from 0 to 4294967295, not 'abc'"},
      {"deal 47 --seed -4", "--seed wants a number from 0 to 4294967295, not '-4'"},
      {"deal 47 --seed 99999999999",
       "--seed wants a number from 0 to 4294967295, not '99999999999'"},
      {"moves 1024 --seed 1", "unknown game '1024' (see tablorum-cli list)"},
      {"deal 47 --seed 1 extra", "stray argument 'extra'"},
      {"deal 47 extra --seed 1", "stray argument 'extra'"},
      {"deal --seed 1 -- 47 extra", "stray argument 'extra'"},
      {"moves 47 --seed 1 --fast 1", "unknown option '--fast'"},
      {"deal 47 --seed 1 --seed 2", "--seed is given twice"},
      {"deal 47 --max=5 --seed 1", "ambiguous option '--max=5'"},
      {"play 47 --seed 1 -v", "unknown option '-v'"},
      {"rules 47 --literal", "unknown option '--literal'"},
      {"rules 47 48", "stray argument '48'"},
      {"moves 47 --seed=1 --seed", "--seed wants a value"},
      {"deal 47 --seed 1 --winnable=yes", "--winnable takes no value"},
      {"list 47", "list takes no arguments, not '47'"},
      {"record", "missing GAME (a catalogue index or name)"},
      {"record 47 48", "stray argument '48'"},
      {"show --data-dir", "--data-dir wants a value"},
      {"show somewhere", "stray argument 'somewhere'"},
  };
  for (const auto& c : cases) {
    CliRun r = runCli(c.args, "");
    EXPECT_EQ(r.status, 2) << c.args;
    // The command is the text before the first space. For "deal" alone find() returns npos, and
    // substr() then takes the whole string.
    const std::string command = std::string(c.args).substr(0, std::string(c.args).find(' '));
    // Comparing the whole of standard error also rules out any further line.
    EXPECT_EQ(r.err, "tablorum-cli: " + std::string(c.said) + "\nTry 'tablorum-cli " + command +
                         " --help'.\n")
        << c.args;
    // Nothing may reach standard output on misuse, where a script could take it for a result.
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  // Before a command is known, the help is the whole tool's.
  for (const char* args : {"", "frobnicate", "--bogus", "--version now", "--help frobnicate"}) {
    // Only the number of lines and the closing hint are fixed here; the wording of the first line
    // is left open. "--version now" and "--help frobnicate" show that a valid option does not
    // excuse a wrong word after it.
    CliRun r = runCli(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(countLines(r.err), 2) << args << ": " << r.err;
    EXPECT_NE(r.err.find("\nTry 'tablorum-cli --help'.\n"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

// The usual conventions: --opt=value as --opt value, options before or after
// GAME, unique abbreviations, -- before operands; each line of a row prints
// what the first does.
TEST(CliTest, CommandLinesFollowTheUsualConventions) {
  // "--se" is enough for --seed, but the two limits share "--max-s" and need one letter more:
  // "--max-st" and "--max-se". In the help row, --help wins even when the rest of the line is a
  // complete deal.
  const std::vector<std::vector<std::string>> same = {
      {"deal 47 --seed 3", "deal 47 --seed=3", "deal --seed 3 47", "deal --seed=3 -- 47",
       "deal 47 --se 3", "deal Thistlemoorby --seed 3"},
      {"deal 291 --winnable --seed 5 --max-states 20000 --max-seconds 60",
       "deal --winnable 291 --seed=5 --max-st=20000 --max-se=60"},
      {"rules 47", "rules -- 47", "rules thistleMOORBY"},
      {"moves 47 --seed 2", "moves --seed=2 47", "moves --seed 2 -- 47"},
      {"deal --help", "deal -h", "help deal", "--help deal", "deal 47 --seed 1 --help"},
      {"--help", "-h", "help"},
  };
  for (const auto& row : same) {
    CliRun first = runCli(row[0], "");
    EXPECT_EQ(first.status, 0) << row[0] << ": " << first.err;
    // Two empty outputs would compare equal below, so the reference must have text.
    EXPECT_FALSE(first.out.empty()) << row[0];
    for (size_t i = 1; i < row.size(); ++i) {
      CliRun r = runCli(row[i], "");
      EXPECT_EQ(r.status, first.status) << row[i] << ": " << r.err;
      EXPECT_EQ(r.out, first.out) << row[i];
    }
  }
  // A command's help is its own; the tool's names every command.
  const std::string dealHelp = runCli("deal --help", "").out;
  EXPECT_EQ(dealHelp.rfind("Usage:\n  tablorum-cli deal GAME --seed N", 0), 0u) << dealHelp;
  // The name of another command stands for the tool's general help, which must not leak into this
  // one.
  EXPECT_EQ(dealHelp.find("survey"), std::string::npos);
  const std::string help = runCli("--help", "").out;
  // The line break, two spaces and trailing space around the name match an entry in the command
  // list, not a mention within a sentence.
  for (const char* command :
       {"list", "deal", "moves", "play", "solve", "survey", "rules", "record", "show"})
    EXPECT_NE(help.find("\n  " + std::string(command) + " "), std::string::npos) << command;
  EXPECT_EQ(runCli("show --help", "").out.rfind("Usage:\n  tablorum-cli show [--data-dir DIR]", 0),
            0u);

  CliRun version = runCli("--version", "");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(
      std::regex_search(version.out, std::regex("^tablorum-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
  EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos);
}

// An entry with only its name, or groups that deal no card, would deal an
// empty table: each command that deals refuses it by name, as a usage error.
// Every catalogue entry has its record now, so the entries are fixtures.
TEST(CliTest, EntriesWithoutARecordAreRefusedByName) {
  BGAMETYPE namedOnly{};
  std::strcpy(namedOnly.name, "Fixture Named Only");
  // A copy of a complete record with its card count set to zero, so the groups are still there and
  // the refusal must come from the count.
  BGAMETYPE noCards = BGameType[291];
  std::strcpy(noCards.name, "Fixture Without Cards");
  noCards.cardCount = 0;
  for (const BGAMETYPE* r : {&namedOnly, &noCards}) {
    // Starts at 0 so that the check below proves the function set it.
    int code = 0;
    ::testing::internal::CaptureStderr();
    const bool playable = requirePlayable(*r, 600, code);
    // Ends the capture before the checks, so their own messages are not swallowed by it.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(playable) << r->name;
    EXPECT_EQ(code, EXIT_USAGE) << r->name;
    EXPECT_EQ(
        err.rfind(
            "tablorum-cli: entry 600 (" + std::string(r->name) + ") has no playable record yet", 0),
        0u)
        << err;
  }
  int code = 0;
  // The counterpart: a real entry is accepted and the exit code is left alone.
  EXPECT_TRUE(requirePlayable(291, code));
  EXPECT_EQ(code, 0);
}

// The rules command prints, for every game, the very text the rules popup
// shows, found by index or by name in any case.
TEST(CliTest, RulesPrintTheGamesOwnTextForEveryGame) {
  for (int game = 0; game < CATALOGUE_GAMES; ++game) {
    CliRun r = runCli("rules " + std::to_string(game), "");
    ASSERT_EQ(r.status, 0) << game << ": " << r.err;
    // The command adds one line break after the text and nothing else.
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
    // Untranslated output means the catalogue was not found. Stopping here gives that reason once,
    // instead of a bracket failure for every line.
    ASSERT_NE(r.out, rulesText(game) + "\n") << "no pseudo-language catalogue was found";
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      // A line holding a single space separates blocks and has no text to translate.
      if (line == " ") continue;
      // The bullet stays outside the translated text: " -[Some rule]" is checked as "[Some rule]".
      const std::string body = line.rfind(" -", 0) == 0 ? line.substr(2) : line;
      // More than two characters means there is text between the brackets.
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
  // An empty LC_ALL counts as unset, which lets LANG or LC_MESSAGES decide. The second case gets
  // French from LANGUAGE although the locale itself is C.UTF-8, and the last sets LANGUAGE alone
  // and expects English.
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
    // Starts as all zeros, so a field the command leaves out shows up in the final comparison
    // wherever the catalogue has a nonzero value.
    BGAMETYPE back{};
    std::istringstream lines(r.out);
    std::string line;
    // Below zero, lines belong to the record's header; the first "group" line switches to the
    // fields of that group.
    int group = -1;
    int fields = 0;
    // The order matters: a name's position here is used as the offset of its 32-bit number within
    // the group. "xSpan" is number 0 and "kind" number 9, so a field added to or moved in the
    // group must be added or moved here too.
    const char* const groupFields[] = {
        "xSpan",        "ySpan",       "count",     "rows",       "rule",      "outRule",
        "sameKindRule", "linkRule",    "dealRule",  "kind",       "x",         "y",
        "fan",          "fanPercent",  "autoFill",  "hiddenRule", "stockDeal", "redeals",
        "redealMode",   "runtimeSlot", "dealCards", "dealMode",   "fullSize",  "linkSel",
        "autoFrom",     "hiddenTop",   "startLock", "cover1",     "cover2"};
    while (std::getline(lines, line)) {
      // Only the first space separates, so a game name with spaces stays whole.
      const size_t space = line.find(' ');
      ASSERT_NE(space, std::string::npos) << line;
      const std::string field = line.substr(0, space), value = line.substr(space + 1);
      ++fields;
      if (field == "name") {
        // One byte less than the array keeps the final zero, and strncpy fills the rest with
        // zeros, as the byte comparison needs.
        std::strncpy(back.name, value.c_str(), sizeof back.name - 1);
        continue;
      }
      const int32_t v = std::stoi(value);
      if (field == "group") {
        group = v;
        // Stops the test before a bad number could be used to write outside the group array.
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
        // Treats the group as a row of 32-bit numbers and steps to the one at the name's position.
        for (size_t k = 0; k < std::size(groupFields); ++k)
          if (field == groupFields[k]) slot = reinterpret_cast<int32_t*>(&back.group[group]) + k;
      }
      ASSERT_NE(slot, nullptr) << "unknown field in: " << line;
      *slot = v;
    }
    // Compares raw bytes, so the name's unused tail and the groups beyond groupCount must match
    // too.
    EXPECT_EQ(std::memcmp(&back, &BGameType[game], sizeof back), 0) << r.out;
    // The byte comparison cannot see a field printed twice with the same value, but the count can.
    // The header has the name and 11 numbers, and each group its own "group" line and 29 fields,
    // so a record with 4 groups takes 12 + 4 x 30 = 132 lines.
    EXPECT_EQ(fields, 12 + BGameType[game].groupCount * (1 + 29)) << "each field once";
  }
}

}  // namespace
