// SPDX-License-Identifier: GPL-3.0-or-later
#include "conformance/fact_sheet.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

// Turns the plain-text fact sheet into rules that a table can be checked against. Data flows one
// way: a path is chosen, the file is read into a string, the string is split into conventions and
// numbered blocks of "key: value" lines, and a block's lines are then turned into one BlockRules.
// A small reader per line does that last step by matching known phrases and writing into the
// shared BlockRules. Wording a reader can't place is mostly recorded as a phrase in its `open`
// list. The readers run in a fixed order, because some later steps override or build on what
// earlier ones stored.
std::string factSheetPath() {
  // A variable that is set but empty counts as unset, so the configured path is used instead of an
  // empty one.
  if (const char* e = std::getenv("TABLORUM_FACT_SHEET"); e && *e) return e;
  return TABLORUM_FACT_SHEET;
}

// Linear search that gives the first match if an index occurs twice, and null if it is absent. The
// pointer leads into `blocks`, so it must not be kept after the sheet is parsed again or the
// vector changes.
const FactBlock* FactSheet::block(int index) const {
  for (const FactBlock& b : blocks)
    if (b.index == index) return &b;
  return nullptr;
}

namespace {

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  // A string of blanks alone ends here. Past this point a non-blank character exists, so the
  // search from the end can't fail.
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Plain substring search without word boundaries: "wrap" is also found in "no wrap". Callers
// therefore have to test the longer or negative wording first.
bool has(const std::string& s, const char* word) {
  return s.find(word) != std::string::npos;
}

bool startsWith(const std::string& s, const char* word) {
  return s.rfind(word, 0) == 0;
}

// The text before the first " (" or ";": the line's plain statement.
std::string head(const std::string& s) {
  // npos is the largest size_t, so min picks whichever mark occurs first, and with neither present
  // substr keeps the whole string. "one card (top card of a pile)" becomes "one card".
  size_t cut = std::min(s.find(" ("), s.find(';'));
  return trim(s.substr(0, cut));
}

// Returns -1 when there is no digit, which callers can tell from a real count. Digits too many for
// an int make std::stoi throw.
int firstNumber(const std::string& s) {
  std::smatch m;
  if (std::regex_search(s, m, std::regex(R"((\d+))"))) return std::stoi(m[1]);
  return -1;
}

}  // namespace

// Walks the text once, with `current` telling whether the first block header has been met. The
// sheet is cleared at the start and filled as lines are read, so after a false return it may hold
// blocks already; go by the return value, not by the contents.
bool parseFactSheet(const std::string& text, FactSheet& sheet, std::string& error) {
  sheet = FactSheet{};
  std::istringstream in(text);
  std::string conventions;
  bool inConventions = false;
  FactBlock* current = nullptr;
  const std::regex header(R"(^## (\d+) (.+)$)");
  // The key can't contain a colon, so the first colon ends it and later ones stay in the value:
  // "stock: deals 3 to waste; redeals: none" is stored under "stock" with its redeals text intact.
  const std::regex field(R"(^([a-z][a-z ]*): ?(.*)$)");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      sheet.blocks.push_back({std::stoi(m[1]), trim(m[2]), {}});
      // push_back may move the blocks to new storage, so the pointer is taken afresh after each
      // push and never outlives the next one.
      current = &sheet.blocks.back();
      inConventions = false;
      continue;
    }
    if (!current) {
      if (startsWith(line, "Conventions")) inConventions = true;
      // Lines are joined with a space so that a phrase broken over two lines of the paragraph is
      // still found by the searches below. Collection runs until the first block header, blank
      // lines included.
      if (inConventions) conventions += line + " ";
      continue;
    }
    // A repeated key overwrites the earlier value. A line within a block that doesn't have the
    // field form is skipped, so a value can't continue on a second line.
    if (std::regex_match(line, m, field)) current->lines[m[1]] = trim(m[2]);
  }
  if (sheet.blocks.empty()) {
    error = "the fact sheet holds no blocks (no \"## N Name\" lines)";
    return false;
  }
  // The conventions, each known by its words; a sheet whose conventions say
  // something else is not one this checker can hold tables against.
  FactConventions& c = sheet.conventions;
  c.foundationsKeepCards = has(conventions, "foundation stays there");
  c.topCardAloneFromWaste = has(conventions, "Only the top card of a waste, stock or reserve");
  c.dealtBasesKept = has(conventions, "keeps that base");
  c.winAllHome = has(conventions, "won when every card is on the foundations");
  if (!c.foundationsKeepCards || !c.topCardAloneFromWaste || !c.dealtBasesKept || !c.winAllHome) {
    error = "the fact sheet's conventions are not the four this checker knows";
    return false;
  }
  return true;
}

bool readFactSheet(const std::string& path, FactSheet& sheet, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "no fact sheet at " + path +
            " (set TABLORUM_FACT_SHEET, or configure with -DTABLORUM_FACT_SHEET=PATH)";
    return false;
  }
  std::stringstream text;
  // An empty file leaves the string empty, and the parser then reports it as a sheet with no
  // blocks.
  text << in.rdbuf();
  return parseFactSheet(text.str(), sheet, error);
}

namespace {

// Sets the card count and the ranks in play. For "1 (32 cards, only A,7,8,9,10,J,Q,K)" the deck
// number gives 52, the stated count replaces it with 32, and the ranks become 1 and 7 to 13.
// Without a positive deck number both keep their defaults.
void readDecks(const std::string& s, BlockRules& r) {
  const int decks = firstNumber(s);
  if (decks < 1) {
    r.open.push_back("decks");
    return;
  }
  r.cards = 52 * decks;
  std::smatch m;
  if (std::regex_search(s, m, std::regex(R"((\d+) cards)"))) r.cards = std::stoi(m[1]);
  auto range = [&](int lo, int hi) {
    r.ranks.clear();
    for (int k = lo; k <= hi; ++k) r.ranks.push_back(k);
  };
  range(1, 13);
  // Here the Ace ranks low, below the 7. A line with "no 2-6" that also says "7 to Ace" is kept
  // out of this case and reaches the last branch, where the ranks are emptied.
  if (has(s, "only A,7,8,9,10,J,Q,K") || (has(s, "no 2-6") && !has(s, "7 to Ace"))) {
    r.ranks = {1};
    for (int k = 7; k <= 13; ++k) r.ranks.push_back(k);
  } else if (has(s, "only A-7")) {
    range(1, 7);
  } else if (has(s, "no 10-K") || has(s, "A-9")) {
    range(1, 9);
  } else if (has(s, "no Queens or Kings")) {
    range(1, 11);
  } else if (has(s, "no 2-6")) {
    r.ranks.clear();  // an order the lines do not state plainly
    r.open.push_back("rank order");
  }
  // A count that is not a multiple of 52 needs a reason, either missing ranks or a remark on
  // suits. With all thirteen ranks and neither, as in 100 cards, the line is reported as open.
  if (r.cards % 52 != 0 && r.ranks.size() == 13 && !has(s, "suit")) r.open.push_back("decks");
}

// Games in a grid of gaps deal every card and take the Aces out.
void readGridDecks(BlockRules& r) {
  // Discards the count readDecks has just stored, so this has to run after it. The ranks are kept.
  r.cards = -1;
  r.open.push_back("cards left in play once the Aces are out");
}

// Expects "N piles; counts; faces". "7 piles; 1..7; all but top face down" gives 7 piles, dealt 1
// to 7, and Faces::TopUp. Each part that isn't recognised is reported by itself, so a known pile
// count survives unknown faces.
void readTableau(const std::string& s, BlockRules& r) {
  std::smatch m;
  if (s == "none" || startsWith(s, "none ")) {
    r.tableauPiles = 0;
    return;
  }
  if (!std::regex_search(s, m, std::regex(R"(^(\d+) piles( \([^)]*\))?; )"))) {
    r.open.push_back("tableau deal");
    return;
  }
  r.tableauPiles = std::stoi(m[1]);
  // Copied into a string of its own, because the matches below reuse `m`.
  std::string rest = m.suffix();
  const size_t semi = rest.find(';');
  const std::string counts = trim(rest.substr(0, semi));
  const std::string faces = semi == std::string::npos ? "" : trim(rest.substr(semi + 1));
  const int n = r.tableauPiles;
  if (std::regex_match(counts, m, std::regex(R"((\d+) each)"))) {
    r.dealt.assign(n, std::stoi(m[1]));
  } else if (std::regex_match(counts, m, std::regex(R"((\d+)\.\.(\d+))"))) {
    const int a = std::stoi(m[1]), b = std::stoi(m[2]);
    // A range is accepted only if it yields one number per pile: 1..7 has 7 - 1 + 1 = 7 entries.
    // Otherwise `dealt` stays empty and is reported below.
    if (b - a + 1 == n)
      for (int k = a; k <= b; ++k) r.dealt.push_back(k);
  } else if (std::regex_match(counts, std::regex(R"(\d+(, ?\d+)+( \(\d+\))?)"))) {
    // Cuts off a trailing total such as " (52)", which would otherwise be taken for one more pile.
    std::string list = counts.substr(0, counts.find(" ("));
    // The regex and the list are named variables because std::sregex_iterator refers to both while
    // it runs; temporaries would be gone by then.
    std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
         it != std::sregex_iterator(); ++it)
      r.dealt.push_back(std::stoi((*it)[0]));
    if (static_cast<int>(r.dealt.size()) != n) r.dealt.clear();
  }
  if (r.dealt.empty()) r.open.push_back("cards dealt to each tableau pile");
  const std::string f = head(faces);
  if (f == "all face up" || f == "face up" || f == "all face up, squared")
    r.faces = Faces::AllUp;
  else if (f == "all but top face down" || f == "all face down but the top card" ||
           f == "only top face up")
    r.faces = Faces::TopUp;
  else
    r.open.push_back("tableau faces");
  if (semi != std::string::npos && faces.find(';') != std::string::npos)
    r.open.push_back("tableau: " + trim(faces.substr(faces.find(';') + 1)));
}

// Shared by the tableau and foundation readers. Direction comes from the start of the text, suit
// and wrapping from phrases anywhere in it. Whatever isn't recognised stays Open, and the caller
// decides what that means. "up or down" is tested before "up", which is its prefix.
BuildRule readBuildWords(const std::string& s) {
  BuildRule b;
  if (startsWith(s, "up or down"))
    b.dir = Dir::UpOrDown;
  else if (startsWith(s, "down"))
    b.dir = Dir::Down;
  else if (startsWith(s, "up"))
    b.dir = Dir::Up;
  // The "but own" wordings must come before "any suit": "down, any suit but own" contains both and
  // has to become NotOwn.
  if (has(s, "alternate colour") || has(s, "alternating colour") || has(s, "alternate colours"))
    b.suit = SuitRule::Alternate;
  else if (has(s, "but own") || has(s, "but its own") || has(s, "except its own"))
    b.suit = SuitRule::NotOwn;
  else if (has(s, "in suit"))
    b.suit = SuitRule::InSuit;
  else if (has(s, "same colour"))
    b.suit = SuitRule::SameColour;
  else if (has(s, "any suit") || has(s, "by rank only") || has(s, "regardless of suit"))
    b.suit = SuitRule::Any;
  std::smatch m;
  // The spelled-out "wraps K-A yes" form takes precedence. Only without it does a bare ", yes" or
  // ", no" after a comma count as the wrap answer, as in "down, alternate colour, no".
  if (std::regex_search(s, m, std::regex(R"(wraps? K-A[?:]? (yes|no))")))
    b.wrap = m[1] == "yes" ? Tri::Yes : Tri::No;
  else if (std::regex_search(s, m, std::regex(R"(, (yes|no)\b)")))
    b.wrap = m[1] == "yes" ? Tri::Yes : Tri::No;
  return b;
}

void readBuild(const std::string& s, BlockRules& r, const std::string& family) {
  if (family == "montana") {
    r.open.push_back("building in a grid of gaps");
    return;
  }
  // Must precede the plain "none" test, which would match this wording too and record that no
  // building is allowed.
  if (startsWith(s, "none by rank")) {
    r.open.push_back("build: " + s);
    return;
  }
  if (startsWith(s, "none")) {
    r.build.dir = Dir::None;
    if (has(s, "regardless") || has(s, "placement is free")) r.placesFromStock = true;
    return;
  }
  // Wordings that a direction, a suit rule and a wrap flag can't express. "down by twos, any suit"
  // would otherwise pass as ordinary building down, so the whole line goes to `open` and `build`
  // keeps its defaults.
  for (const char* odd : {"by twos", "by threes", "any lower", "same rank", "left ", " / ", "body",
                          "waste", "or same", "rank order", "direction may change"})
    if (has(s, odd)) {
      r.open.push_back("build: " + s);
      return;
    }
  r.build = readBuildWords(s);
  if (r.build.dir == Dir::Open || r.build.suit == SuitRule::Open) r.open.push_back("build: " + s);
  // Silence about wrapping is read as no wrapping, so it isn't reported as open.
  if (r.build.wrap == Tri::Open) r.build.wrap = Tri::No;
  const size_t semi = s.find(';');
  if (semi != std::string::npos) r.open.push_back("build: " + trim(s.substr(semi + 1)));
}

void readUnit(const std::string& s, BlockRules& r) {
  const std::string h = head(s);
  // Removal wording marks a pairing game. The unit stays Open without a phrase here, since
  // readBlockRules adds one for pairing games.
  if (has(s, "remove") || has(s, "removed together") || has(s, "discard")) {
    r.pairing = true;
    return;
  }
  if (h == "one card" || h == "one card (top card of a pile)" || startsWith(s, "one card (top") ||
      startsWith(s, "one card; runs only as far") || startsWith(s, "one card (multi-card") ||
      startsWith(s, "one card; multi-card") || startsWith(s, "one face-up card")) {
    r.unit = Unit::One;
    if (has(s, ";") && !has(s, "runs only as far") && !has(s, "multi-card") &&
        !startsWith(s, "one face-up card"))
      r.open.push_back("move unit: " + s);
    if (has(s, "(top card") && has(s, "foundation")) r.open.push_back("move unit: " + s);
    return;
  }
  // Marks a run whose length depends on free places. With two free cells and one empty pile,
  // (2+1)*2^1 allows 6 cards when empty piles add, and 2+1 = 3 when they don't.
  auto limited = [&](bool emptyAdd) {
    r.cellLimited = true;
    r.emptyPilesAdd = emptyAdd;
  };
  // Tests on `h` ignore a trailing note, while tests on `s` need the exact whole line. Wording
  // that no branch knows falls through to the last one and is reported.
  if (h == "any face-up run" || s == "any face-up run (bottom card must fit)" ||
      s == "any face-up run built this way" || h == "runs of such") {
    r.unit = Unit::BuiltRun;
  } else if (h == "any face-up run in alternate-colour sequence" ||
             h == "any alternate-colour run") {
    r.unit = Unit::AltRun;
  } else if (h == "runs in suit" || h == "any face-up run in suit") {
    r.unit = Unit::SuitRun;
    if (has(s, "(wrapping") || has(s, "(a run may pass")) r.open.push_back("move unit: " + s);
  } else if (h == "runs in suit up to (free cells+1)*2^empty") {
    r.unit = Unit::SuitRun;
    limited(true);
  } else if (h == "any run in rank sequence" || h == "any run" ||
             s == "any run in rank sequence, regardless of suit" ||
             s == "any face-up run in rank sequence") {
    r.unit = Unit::RankRun;
    if (has(s, "wrapping")) r.open.push_back("move unit: " + s);
  } else if (startsWith(s, "any face-up group") || startsWith(s, "any group of face-up cards") ||
             startsWith(s, "any face-up cards") || startsWith(s, "any face-up card with") ||
             startsWith(s, "any card together with all cards on it")) {
    r.unit = Unit::AnyGroup;
    if (has(s, ";")) r.open.push_back("move unit: " + s);
  } else if (s == "free-cell limited (cells+1)*2^empty" ||
             s == "free-cell limited with no cells: 1*2^empty piles" ||
             s == "free-cell limited (free places+1)*2^empty") {
    r.unit = Unit::BuiltRun;
    limited(true);
  } else if (startsWith(s, "free-cell limited (cells+1); empty piles add nothing") ||
             s == "free-cell limited: up to (free cells+1) cards; empty piles do not add" ||
             s == "runs up to cells+1 (empty piles do not add)" ||
             s == "face-up runs of up to (free cells+1) cards") {
    r.unit = Unit::BuiltRun;
    limited(false);
  } else if (s == "runs in suit up to cells+1 (empty piles do not add)" ||
             s == "runs in suit, limited to (free cells + 1) cards") {
    r.unit = Unit::SuitRun;
    limited(false);
  } else {
    r.open.push_back("move unit: " + s);
  }
}

void readEmpty(const std::string& s, BlockRules& r) {
  const std::string h = head(s);
  if (h == "any card or run" || h == "any card" || h == "any card or group" ||
      s == "any card (not filled automatically)")
    r.empty = EmptyRule::Any;
  else if (startsWith(s, "King only") || startsWith(s, "King or King-led run only") ||
           startsWith(s, "King or group with a King at its bottom"))
    r.empty = EmptyRule::KingOnly;
  else if (h == "never refilled" || h == "not refilled" || h == "does not apply" ||
           h == "only by the next deal" ||
           s == "never refilled by the player (next deal covers it)")
    r.empty = EmptyRule::Never;
  else
    r.open.push_back("empty tableau: " + s);
  // A condition after the rule makes it more than the enum can say, so the rule just chosen is
  // withdrawn: "King only until the stock is empty" first gives KingOnly, then ends as Open.
  if (r.empty != EmptyRule::Open && (has(s, ";") || has(s, "until"))) {
    r.empty = EmptyRule::Open;
    r.open.push_back("empty tableau: " + s);
  }
  if (h == "any card" && has(s, "from the waste")) r.empty = EmptyRule::Open;
}

void readFoundations(const std::string& s, BlockRules& r) {
  if (s == "none" || startsWith(s, "none ")) {
    r.foundations = 0;
    return;
  }
  if (startsWith(s, "1 discard pile")) {
    r.foundations = -1;  // the table may keep its removed cards on more than one pile
    r.foundationBase = 0;
    r.open.push_back("what goes to the discard pile");
    return;
  }
  std::smatch m;
  if (!std::regex_search(s, m, std::regex(R"(^(\d+)(,| \()|^(\d+)$)"))) {
    r.open.push_back("foundations: " + s);
    return;
  }
  // The pattern has two alternatives with a number group each: group 1 for "4, Ace, ..." or "4
  // (...", group 3 for a bare "4".
  r.foundations = std::stoi(m[1].matched ? m[1].str() : m[3].str());
  if (has(s, "placed") || has(s, "dealt at start") || has(s, "laid out at start") ||
      has(s, "dealt at the start") || has(s, "all four placed"))
    r.foundationBasesDealt = true;
  // Fields after the count: base, direction, suit.
  std::vector<std::string> fields;
  std::string main = s.substr(0, s.find(';'));
  std::stringstream in(main);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(trim(f));
  // Whole runs go up in one move, so the single-card build rule is not read and foundationBuild
  // stays Open.
  const bool runs = has(s, "runs") && (has(s, "whole") || has(s, "complete") || has(s, "K-A"));
  if (runs) {
    r.foundationRunsOnly = true;
    r.foundationBase = 13;
    return;
  }
  // The code below indexes fields 1 to 3, so a shorter line has to leave here. The count read
  // above is kept.
  if (fields.size() < 4 || has(fields[0], ":") || has(fields[0], " ")) {
    if (fields.size() < 4 || has(fields[0], ":")) {
      r.open.push_back("foundations: " + s);
      return;
    }
  }
  const std::string base = fields[1];
  if (startsWith(base, "Ace"))
    r.foundationBase = 1;
  else if (startsWith(base, "King"))
    r.foundationBase = 13;
  else
    r.foundationBase = 0;
  // More words after Ace or King, as in "Ace and King", mean the base is not that rank alone. A
  // note in parentheses is allowed.
  if (r.foundationBase != 0 && base.find(' ') != std::string::npos && !has(base, "(")) {
    r.open.push_back("foundations: " + s);
    return;
  }
  r.foundationBuild = readBuildWords(fields[2] + ", " + fields[3]);
  if (r.foundationBuild.dir == Dir::Open || r.foundationBuild.suit == SuitRule::Open) {
    r.open.push_back("foundations: " + s);
    // Drops a half-read rule, so that no direction is left standing without its suit or the
    // reverse.
    r.foundationBuild = {};
    return;
  }
  // "no wrap" contains "wrap", so the negative is tested first. Silence again means no wrapping.
  r.foundationBuild.wrap = has(s, "no wrap") || has(s, "no K-A wrap") ? Tri::No
                           : has(s, "wrap")                           ? Tri::Yes
                                                                      : Tri::No;
  // A base that varies needs wrapping to take a full suit: building up from a 5 without it ends at
  // the King after nine cards. Such a line is reported as open.
  if (r.foundationBase == 0 && r.foundationBuild.wrap == Tri::No)
    r.open.push_back("foundations: " + s);
  for (size_t k = 4; k < fields.size(); ++k)
    if (fields[k] != "wraps K-A" && fields[k] != "wraps" && fields[k] != "wrapping K->A" &&
        fields[k] != "one card at a time")
      r.open.push_back("foundations: " + fields[k]);
}

void readCells(const std::string& s, BlockRules& r) {
  std::smatch m;
  if (s == "none") {
    r.cells = 0;
  } else if (std::regex_search(s, m, std::regex(R"(^(\d+) (free )?cells?\b)"))) {
    r.cells = std::stoi(m[1]);
    if (has(s, "doublet") || has(s, "up to")) r.cellsHoldMore = true;
    // Only the text after "N cells" is searched for words that restrict use. The count stays set
    // even when the line is reported.
    const std::string rest = m.suffix();
    if (has(rest, "only") || has(rest, "take") || has(rest, "paired") || has(rest, "refill"))
      r.open.push_back("cells: " + s);
  } else {
    r.open.push_back("cells: " + s);
  }
}

void readStock(const std::string& s, BlockRules& r) {
  std::smatch m;
  // No return here, because the redeals part of the line is still read below.
  if (startsWith(s, "none")) r.stockNone = true;
  if (std::regex_search(s, m, std::regex(R"(^deals (\d+) to (the )?waste)")))
    r.stockToWaste = std::stoi(m[1]);
  // "deals 3 to waste (24 left); redeals: unlimited" gives stockToWaste 3, stockLeft 24 and
  // redeals -1. Each part is searched for separately, so one missing part doesn't hide the others.
  if (std::regex_search(s, m, std::regex(R"((\d+) left\))"))) r.stockLeft = std::stoi(m[1]);
  if (std::regex_search(s, m, std::regex(R"(redeals: (none|unlimited|\d+)\b)")))
    r.redeals = m[1] == "none" ? 0 : m[1] == "unlimited" ? -1 : std::stol(m[1]);
  else
    r.open.push_back("redeals");
  // A count of passes with a condition of its own is read as open.
  if (r.redeals > 0 && has(s, "only")) r.redeals = -2;
}

void readWin(const std::string& s, BlockRules& r) {
  std::smatch m;
  // The adjoining literals form one regex, joined by the bar that ends each piece but the last.
  // The match covers the whole line, so "all 104 cards to the foundations" fits, while an added
  // condition outside parentheses does not.
  const std::regex home(
      R"(^all (\d+ )?cards? (to|on) (the )?(two )?foundations?( \(.*\))?$|)"
      R"(^all (\d+ )?cards (removed|discarded|to the discard pile)$|)"
      R"(^all (\d+|four|eight) (suit )?runs (removed|moved)( to (the )?foundations)?$|)"
      R"(^all four suits removed to foundations$)");
  const std::regex cleared(
      R"(^all (\d+ )?(tableau|pyramid|tree|layout) cards (moved )?(to|removed|discarded|onto)?.*$)");
  // The trees of a tree layout are its tableau piles; a pyramid or a layout
  // is a part of the table the lines do not count as piles.
  if (std::regex_match(s, home)) {
    r.win = WinRule::AllHome;
  } else if (std::regex_match(s, m, cleared) && !has(s, "pyramid") && !has(s, "layout")) {
    r.win = WinRule::TableauCleared;
    r.winCellsEmpty = has(s, "cell empty");
  } else {
    r.open.push_back("win: " + s);
  }
}

}  // namespace

// Runs the readers over one block. A missing key arrives as an empty string, which many of the
// readers report as open. Readers that adjust an earlier result come after it: the grid rule after
// the decks, and the pairing details after the build and move unit lines.
BlockRules readBlockRules(const FactBlock& block) {
  BlockRules r;
  r.index = block.index;
  r.name = block.name;
  const std::string family = block.line("family");
  readDecks(block.line("decks"), r);
  if (family == "montana") readGridDecks(r);
  readTableau(block.line("tableau"), r);
  readBuild(block.line("build"), r, family);
  if (has(block.line("build"), "discard")) r.pairing = true;
  readUnit(block.line("move unit"), r);
  readEmpty(block.line("empty tableau"), r);
  readFoundations(block.line("foundations"), r);
  readCells(block.line("cells"), r);
  readStock(block.line("stock"), r);
  readWin(block.line("win"), r);
  // A cell that holds a tableau card keeps it out of the way, not played:
  // the tableau is cleared only once the cell is empty too.
  if (r.win == WinRule::TableauCleared && has(block.line("cells"), "holding one tableau card"))
    r.winCellsEmpty = true;
  if (r.pairing) {
    std::smatch m;
    // Both lines are joined because the total may stand in either. "totalling 13" sets pairTotal
    // to 13; without such words it stays 0.
    const std::string words = block.line("build") + " " + block.line("move unit");
    if (std::regex_search(words, m, std::regex(R"(totalling (\d+))")))
      r.pairTotal = std::stoi(m[1]);
    r.pairsSameCourt = has(words, "pairs of equal court cards");
    r.open.push_back("which cards pair off");
  }
  // Play back and moves between foundations, from any line that grants them.
  for (const char* key : {"special", "foundations", "reserve"}) {
    const std::string s = block.line(key);
    // "may not be played back" doesn't match this pattern, since "not" stands between "may" and
    // the verb.
    if (std::regex_search(s, std::regex(R"(may (be )?(played|moved|taken) back)")) ||
        has(s, "played back from foundations"))
      r.playBack = true;
    if (has(s, "from one foundation to another") || has(s, "between a suit's") ||
        has(s, "onto the other foundation"))
      r.betweenFoundations = true;
  }
  for (const char* key :
       {"build", "move unit", "foundations", "cells", "reserve", "stock", "special", "tableau"}) {
    // The flags in these loops are only ever raised, so one line that grants the move is enough
    // and the order of keys doesn't matter.
    const std::string s = block.line(key);
    if (has(s, "to the waste") || has(s, "onto the waste") || has(s, "waste pile builds") ||
        has(s, "waste builds") || has(s, "(the waste)") || has(s, "the waste pile:") ||
        has(s, "waste piles accept"))
      r.wasteTakesCards = true;
  }
  for (const char* key : {"tableau", "stock", "reserve", "special"}) {
    const std::string s = block.line(key);
    if (has(s, "any pile") || has(s, "any reserve pile") || has(s, "may be placed on any") ||
        has(s, "may be placed on any of them") || has(s, "any one card may be placed"))
      r.placesFromStock = true;
  }
  const std::string special = block.line("special");
  // A special line is reported whole unless play back or moves between foundations were
  // recognised, or it is one of the listed texts.
  if (!special.empty() && !r.playBack && !r.betweenFoundations &&
      special != "foundation cards may not be played back" && special != "none" &&
      special != "no automatic play to foundations")
    r.open.push_back("special: " + special);
  return r;
}
