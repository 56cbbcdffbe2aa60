// SPDX-License-Identifier: GPL-3.0-or-later
// Every written record against the rules of its game in the catalogue fact
// sheet. `make test` holds a sample of the records to their blocks (each
// difference a sampled game still has must be listed, with what a player
// notices, in docs/catalogue.md); `make check-catalogue` sweeps every record
// and writes what it found to the report TABLORUM_CONFORMANCE_REPORT names.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "catalogue_sample.h"
#include "conformance/conformance.h"

namespace {

namespace dk = differenceKind;

// A block written the way the sheet writes them, with its lines replaced.
FactBlock block(int index, const std::string& name, std::map<std::string, std::string> lines) {
  // This base is a whole Klondike block, so a test names just the line it is about and the other
  // lines still read as an ordinary game.
  std::map<std::string, std::string> base = {
      {"family", "klondike"},
      {"decks", "1"},
      {"tableau", "7 piles; 1..7; all but top face down"},
      {"build", "down, alternate colour, wraps K-A? no"},
      {"move unit", "any face-up run"},
      {"empty tableau", "King only (or a run headed by a King)"},
      {"foundations", "4, Ace, up, in suit"},
      {"reserve", "none"},
      {"cells", "none"},
      {"stock", "deals 1 to waste; redeals: unlimited"},
      {"win", "all cards to foundations"},
  };
  // Assigning through operator[] replaces a line the base has and adds one it lacks, such as
  // "special". An empty text leaves the key in place with an empty value instead of removing it.
  for (auto& [k, v] : lines) base[k] = v;
  return {index, name, base};
}

// Put before the blocks in the text that must parse, and given alone in the case that must fail
// for want of blocks, so in that case the conventions themselves are not the cause.
const char* const CONVENTIONS =
    "Conventions that hold for every block unless the block says otherwise:\n"
    "- A card on a foundation stays there: it is played back to the tableau, a cell or another\n"
    "  foundation only where the block says that cards may be played back.\n"
    "- Only the top card of a waste, stock or reserve pile may move, and it moves alone.\n"
    "- A foundation whose base card is dealt or placed at the start keeps that base: once emptied "
    "it\n"
    "  takes only a card that could have started it.\n"
    "- The game is won when every card is on the foundations, unless a `win:` line says "
    "otherwise.\n";

TEST(FactSheet, ReadsConventionsAndBlocksAndRefusesWhatItCannotRead) {
  FactSheet sheet;
  std::string error;
  ASSERT_TRUE(parseFactSheet(std::string(CONVENTIONS) + "\n## 3 Some Game\nsource: published\n"
                                                        "decks: 2\nwin: all cards to foundations\n",
                             sheet, error))
      << error;
  // An ASSERT, because the lines after it dereference the pointer and must not run on null.
  ASSERT_NE(sheet.block(3), nullptr);
  EXPECT_EQ(sheet.block(3)->name, "Some Game");
  EXPECT_EQ(sheet.block(3)->line("decks"), "2");

  // A missing sheet names where it was looked for and how to point elsewhere.
  EXPECT_FALSE(readFactSheet("/nonexistent/catalogue-facts.md", sheet, error));
  EXPECT_NE(error.find("/nonexistent/catalogue-facts.md"), std::string::npos);
  EXPECT_NE(error.find("TABLORUM_FACT_SHEET"), std::string::npos);
  // Conventions this checker does not know would make every verdict a guess.
  EXPECT_FALSE(
      parseFactSheet("Conventions: cards come back.\n## 3 Some Game\ndecks: 1\n", sheet, error));
  EXPECT_FALSE(parseFactSheet(CONVENTIONS, sheet, error)) << "no blocks";
}

TEST(FactSheet, ReadsEachStructuredLineOrLeavesItOpen) {
  // The lambdas in the table capture nothing, which is what lets them convert to this plain
  // function pointer.
  struct Case {
    const char* key;
    const char* text;
    bool (*holds)(const BlockRules&);
  };
  // Each case looks only at the fields its own line should set; the other lines come from the
  // Klondike base. Wording that cannot be read must come out as Open, in some cases also noted in
  // r.open, and not as a guess. For the deck without 2-6, 8 of the 13 ranks stay, 8 * 4 suits = 32
  // cards, and 7 is the second rank.
  const Case cases[] = {
      {"build", "down, alternate colour, wraps K-A? no",
       [](const BlockRules& r) {
         return r.build.dir == Dir::Down && r.build.suit == SuitRule::Alternate &&
                r.build.wrap == Tri::No;
       }},
      {"build", "up or down, in suit, yes",
       [](const BlockRules& r) {
         return r.build.dir == Dir::UpOrDown && r.build.suit == SuitRule::InSuit &&
                r.build.wrap == Tri::Yes;
       }},
      {"build", "down, any suit but own, no",
       [](const BlockRules& r) { return r.build.suit == SuitRule::NotOwn; }},
      {"build", "down, in suit, by twos (K-J-9-7-5-3-A or Q-10-8-6-4-2), no",
       [](const BlockRules& r) { return r.build.dir == Dir::Open && !r.open.empty(); }},
      {"move unit", "free-cell limited (cells+1)*2^empty",
       [](const BlockRules& r) {
         // The formula gives the two flags: with 2 cells and 1 empty pile, (2+1)*2^1 = 6 cards may
         // move. The next case keeps the cell limit but not the doubling, so there the same table
         // would allow 3.
         return r.unit == Unit::BuiltRun && r.cellLimited && r.emptyPilesAdd;
       }},
      {"move unit", "runs in suit up to cells+1 (empty piles do not add)",
       [](const BlockRules& r) {
         return r.unit == Unit::SuitRun && r.cellLimited && !r.emptyPilesAdd;
       }},
      {"move unit", "any group of face-up cards, in sequence or not",
       [](const BlockRules& r) { return r.unit == Unit::AnyGroup; }},
      {"move unit", "top card or the whole pile",
       [](const BlockRules& r) { return r.unit == Unit::Open && !r.open.empty(); }},
      {"empty tableau", "never refilled",
       [](const BlockRules& r) { return r.empty == EmptyRule::Never; }},
      {"empty tableau", "filled at once from the stock",
       [](const BlockRules& r) { return r.empty == EmptyRule::Open; }},
      {"foundations", "4, Ace (placed before the deal), up, in suit",
       [](const BlockRules& r) {
         // The Ace reads as base rank 1, and the words in brackets set a flag of their own without
         // disturbing the direction and suit that follow them.
         return r.foundations == 4 && r.foundationBase == 1 && r.foundationBasesDealt &&
                r.foundationBuild.dir == Dir::Up && r.foundationBuild.suit == SuitRule::InSuit;
       }},
      {"foundations", "8, complete King-to-Ace runs in one suit only",
       [](const BlockRules& r) { return r.foundations == 8 && r.foundationRunsOnly; }},
      {"tableau", "10 piles; 6,5,5,6,5,5,6,5,5,6; all but top face down",
       [](const BlockRules& r) {
         // The list gives one count for each pile from left to right, so ten piles need ten
         // entries, unlike the "1..7" shorthand of the base block.
         return r.dealt == std::vector<int>{6, 5, 5, 6, 5, 5, 6, 5, 5, 6} &&
                r.faces == Faces::TopUp;
       }},
      {"decks", "1, no 2-6 (32 cards)",
       [](const BlockRules& r) { return r.cards == 32 && r.ranks.size() == 8 && r.ranks[1] == 7; }},
      {"stock", "deals 1 to waste (first card turned at start; 39 left); redeals: 2",
       [](const BlockRules& r) {
         return r.stockToWaste == 1 && r.stockLeft == 39 && r.redeals == 2;
       }},
      {"win", "all 52 cards removed",
       [](const BlockRules& r) { return r.win == WinRule::AllHome; }},
      {"win", "each row holds A-K of one suit",
       [](const BlockRules& r) { return r.win == WinRule::Open; }},
      {"special", "foundation top cards may be played back",
       [](const BlockRules& r) { return r.playBack; }},
  };
  // EXPECT rather than ASSERT, so one misread line does not hide the cases after it; the message
  // carries the key and text that failed.
  for (const Case& c : cases) {
    const BlockRules r = readBlockRules(block(1, "X", {{c.key, c.text}}));
    EXPECT_TRUE(c.holds(r)) << c.key << ": " << c.text;
  }
}

// Smaller than the default plan because the fault test below runs a whole check once for the true
// rules and once more for each fault. It still needs at least one solver seed, since that test
// expects a winning line.
SweepPlan quickPlan() {
  SweepPlan p;
  p.walkSeeds = 2;
  p.walkSteps = 30;
  p.solverSeeds = 1;
  p.solverStates = 20000;
  return p;
}

constexpr int KLONDIKE = 291;

TEST(Conformance, FindsEachKindOfFaultInARecordThatBreaksItsRules) {
  // Klondike's table against its own rules conforms; against rules that say
  // otherwise, the checker names what the table does that they forbid.
  const BlockRules truth = readBlockRules(
      block(KLONDIKE, "Klondike", {{"special", "cards may be played back from foundations"}}));
  // Not const, because the lookups below use operator[]. For a kind that was never refused this
  // inserts 0, which then fails the "greater than 0" checks.
  GameFindings clean = checkGameAgainst(KLONDIKE, truth, quickPlan());
  // Walking the differences, instead of testing conforms(), puts each kind and its first example
  // into the failure message.
  for (const auto& [kind, n] : clean.differences)
    ADD_FAILURE() << kind << ": " << clean.examples[kind];
  EXPECT_GT(clean.refused[dk::colour], 0) << "wrong-colour drops were tried and refused";
  EXPECT_GT(clean.refused[dk::space], 0);
  EXPECT_GT(clean.refused[dk::foundationStart], 0);
  EXPECT_GE(clean.solverLines, 1);

  // Each entry changes one line of the true rules so that the unchanged table breaks it, and names
  // the kind that must be reported. The last three kinds are written out as text, since
  // differenceKind has no constants for the deal and the stock.
  const struct {
    int game;
    const char* key;
    const char* text;
    const char* kind;
  } faults[] = {
      {KLONDIKE, "build", "down, in suit, wraps K-A? no", dk::suit},
      {KLONDIKE, "build", "up, alternate colour, wraps K-A? no", dk::sequence},
      {KLONDIKE, "build", "none", dk::noBuilding},
      {KLONDIKE, "move unit", "one card", dk::runForOne},
      {KLONDIKE, "empty tableau", "never refilled", dk::space},
      {KLONDIKE, "foundations", "4, King, down, in suit", dk::foundationStart},
      {KLONDIKE, "special", "", dk::offFoundation},
      {KLONDIKE, "tableau", "7 piles; 2 each; all face up", "deal: cards each"},
      {KLONDIKE, "tableau", "7 piles; 1..7; all face up", "deal: face-down cards"},
      {KLONDIKE, "stock", "deals 3 to waste; redeals: none", "stock: cards a turn"},
  };
  // Every fault starts from rules that allow playing back from foundations, as the true rules
  // above do, so that this move is not a difference of its own. The "special" entry overwrites
  // that line with an empty text, and then the same move must show up as offFoundation.
  for (const auto& f : faults) {
    std::map<std::string, std::string> lines = {
        {"special", "cards may be played back from foundations"}};
    lines[f.key] = f.text;
    const BlockRules wrong = readBlockRules(block(f.game, BGameType[f.game].name, lines));
    const GameFindings found = checkGameAgainst(f.game, wrong, quickPlan());
    // The count is 1 when the kind is present at all, however often it was seen. Other kinds may
    // appear beside it, since one wrong line can forbid moves in several ways.
    EXPECT_EQ(found.differences.count(f.kind), 1u) << f.key << ": " << f.text;
  }
}

// The differences docs/catalogue.md lists as left, by game: its section
// "## Games that differ from their rules", a row `| Name | index | kind | ... |`.
std::map<int, std::set<std::string>> listedDifferences() {
  std::map<int, std::set<std::string>> listed;
  // If the file cannot be opened, the loop reads nothing and the result is empty, so every
  // difference found then counts as unlisted.
  std::ifstream in(TABLORUM_SOURCE_DIR "/docs/catalogue.md");
  // Group 1 is the index and group 2 the kind, without the spaces around it: `| Klondike | 291 |
  // wrong suit | ... |` gives 291 and "wrong suit". The heading row and the dashes under it do not
  // match, because the second column must be digits.
  const std::regex row(R"(\|\s*[^|]+?\s*\|\s*(\d+)\s*\|\s*([^|]*?)\s*\|.*)");
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    // Any other "## " heading ends the section, while "### " headings leave it open. The title
    // must match exactly.
    if (line.rfind("## ", 0) == 0) inSection = line == "## Games that differ from their rules";
    std::smatch m;
    if (inSection && std::regex_match(line, m, row)) listed[std::stoi(m[1])].insert(m[2]);
  }
  return listed;
}

std::vector<GameFindings> sweep(const FactSheet& sheet, const std::vector<int>& games,
                                const SweepPlan& plan) {
  // Sized before the threads start, so each result has a fixed slot: no two threads write the same
  // element, no lock is needed, and the results keep the order of the games whichever thread
  // finishes first.
  std::vector<GameFindings> found(games.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to one thread only, and a thread that draws slow games
    // simply takes fewer. checkGame runs on several threads at once here, all reading the same
    // sheet and plan.
    for (size_t i = next++; i < games.size(); i = next++)
      found[i] = checkGame(games[i], sheet, plan);
  };
  std::vector<std::thread> workers;
  // Counting starts at 1 because the calling thread works too: for 4 threads, 3 are started. With
  // 0 or 1, none are, and the call below does all the games.
  for (unsigned t = 1; t < sweepThreads(); ++t) workers.emplace_back(work);
  work();
  // The threads hold references to locals of this function, so all must end before it returns.
  for (std::thread& w : workers) w.join();
  return found;
}

// The sweep's report, in the form docs/catalogue-check.md takes it.
std::string reportText(const std::vector<GameFindings>& found, const SweepPlan& plan) {
  // Ordered maps keep the report's rows sorted by name, so two runs with the same findings give
  // the same text.
  std::map<std::string, int> gamesByKind;
  std::map<std::string, int> openByItem;
  std::map<std::string, long> refused;
  int differing = 0, unheld = 0, tables = 0, lines = 0, moves = 0, solverForbidden = 0;
  for (const GameFindings& f : found) {
    // Records without a block are left out of every total but their own, so they count neither as
    // conforming nor as differing.
    if (f.noBlock) {
      ++unheld;
      continue;
    }
    if (!f.conforms()) ++differing;
    // Adds one for each game, not for each time seen: a kind met 12 times in one game raises its
    // row by 1. The refused drops below are summed in full instead.
    for (const auto& [kind, n] : f.differences) ++gamesByKind[kind];
    if (!f.problem.empty()) ++gamesByKind["block of another name"];
    // Only the part before the colon is kept, so that details special to a game fall under one
    // row; a text without a colon is kept whole.
    for (const std::string& o : f.open) ++openByItem[o.substr(0, o.find(':'))];
    for (const auto& [kind, n] : f.refused) refused[kind] += n;
    for (const auto& [kind, n] : f.solverUses) solverForbidden += n;
    tables += f.tables;
    lines += f.solverLines;
    moves += f.solverMoves;
  }
  std::ostringstream o;
  // For example, 10 records with 2 lacking a block and 3 differing give 8 held and 5 conforming.
  o << "Records held against their rules: " << found.size() - unheld
    << "; conforming: " << found.size() - unheld - differing
    << "; with at least one difference: " << differing << " (" << unheld
    << " records the sheet has no block for, written in full by the game itself).\n\n"
    << "Each record dealt from seeds 1 to " << plan.walkSeeds << " and played at random for up to "
    << plan.walkSteps << " actions (" << tables << " tables, every drop of each held against the"
    << " rules); the solver's winning lines of seeds 1 to " << plan.solverSeeds << " within "
    << plan.solverStates << " tables replayed (" << lines << " lines, " << moves << " moves, "
    << solverForbidden << " of them forbidden by their rules).\n\n";
  o << "| difference | games |\n|---|---|\n";
  for (const auto& [kind, n] : gamesByKind) o << "| " << kind << " | " << n << " |\n";
  o << "\nForbidden drops tried and refused, by kind:\n\n| kind | refused |\n|---|---|\n";
  for (const auto& [kind, n] : refused) o << "| " << kind << " | " << n << " |\n";
  o << "\nNot checked (the rules' lines leave it open), games by line:\n\n| line | games "
       "|\n|---|---|\n";
  for (const auto& [item, n] : openByItem) o << "| " << item << " | " << n << " |\n";
  o << "\n### Differences by game\n\n";
  for (const GameFindings& f : found) {
    if (f.conforms() || f.noBlock) continue;
    o << "- " << f.name << " (" << f.game << ")";
    if (!f.problem.empty()) o << ": " << f.problem;
    o << "\n";
    // examples.at throws if a kind has no example, so whoever fills differences must store an
    // example under the same kind.
    for (const auto& [kind, n] : f.differences)
      o << "  - " << kind << " (" << n << "x): " << f.examples.at(kind) << "\n";
    int used = 0;
    for (const auto& [kind, n] : f.solverUses) used += n;
    if (used > 0)
      o << "  - the solver's lines use " << used << " of these moves (" << f.solverLines
        << " lines replayed)\n";
  }
  return o.str();
}

// The records this run holds to their rules: the sample of make test (every
// 25th entry), or every written record.
std::vector<int> conformanceGames() {
  std::vector<int> games;
  // A sampled run leaves out the records written in full by the game itself; a full sweep keeps
  // them, and they reach the report as records without a block.
  for (int game : checkedGames())
    if (!givenGame(game) || fullCatalogue()) games.push_back(game);
  return games;
}

TEST(Conformance, EveryCheckedRecordKeepsItsRulesOrListsTheDifference) {
  FactSheet sheet;
  std::string error;
  ASSERT_TRUE(readFactSheet(factSheetPath(), sheet, error)) << error;
  // The defaults of SweepPlan stand for the full sweep; the branches below only cut them down.
  SweepPlan plan;
#if defined(__SANITIZE_ADDRESS__)
  plan.walkSeeds = 1;
  plan.walkSteps = 15;
  plan.solverSeeds = 0;  // the lines replay in the optimised build
#else
  if (!fullCatalogue()) {
    plan.walkSeeds = 2;
    plan.walkSteps = 30;
    plan.solverSeeds = 2;
  }
#endif
  std::vector<int> games;
  // In a sampled run a game without a block is skipped. In the full sweep it stays in, so the loop
  // at the end can check that it really is a given game.
  for (int game : conformanceGames())
    if (fullCatalogue() || sheet.block(game)) games.push_back(game);
  const std::vector<GameFindings> found = sweep(sheet, games, plan);
  // A variable that is set but empty counts as unset. The report is written before the findings
  // are judged, so it is there for a failing run as well.
  if (const char* path = std::getenv("TABLORUM_CONFORMANCE_REPORT"); path && *path) {
    std::ofstream out(path);
    out << reportText(found, plan);
  }
  const std::map<int, std::set<std::string>> listed = listedDifferences();
  for (const GameFindings& f : found) {
    // The records written in full by the game itself have no block.
    if (f.noBlock) {
      EXPECT_TRUE(givenGame(f.game)) << f.name << " (" << f.game << ") has no block in the sheet";
      continue;
    }
    const auto it = listed.find(f.game);
    // A block of another name fails outright, whatever the document lists, because the record was
    // then held against the wrong rules.
    if (!f.problem.empty()) ADD_FAILURE() << f.name << " (" << f.game << "): " << f.problem;
    // The kind must stand in the document letter for letter, under this game's index. Testing for
    // end() first matters, as a game with no rows has no set to look in.
    for (const auto& [kind, n] : f.differences)
      EXPECT_TRUE(it != listed.end() && it->second.count(kind))
          << f.name << " (" << f.game << ") differs from its rules (" << kind
          << "): " << f.examples.at(kind)
          << "\nmend the record, or list the difference in docs/catalogue.md";
  }
}

}  // namespace
