// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a whole: its layout, names, empty slots, the invariants
// every record keeps, the vocabulary, and the lookup by name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue/game_type.h"
#include "catalogue/lookup.h"
#include "table_model.h"

namespace {

// Offsets the static_asserts of the header leave out.
static_assert(offsetof(BGAMEGROUP, ySpan) == 4 && offsetof(BGAMEGROUP, count) == 8);
static_assert(offsetof(BGAMEGROUP, rows) == 12 && offsetof(BGAMEGROUP, outRule) == 20);
static_assert(offsetof(BGAMEGROUP, sameKindRule) == 24 && offsetof(BGAMEGROUP, linkRule) == 28);
static_assert(offsetof(BGAMEGROUP, x) == 40 && offsetof(BGAMEGROUP, y) == 44);
static_assert(offsetof(BGAMEGROUP, fanPercent) == 52 && offsetof(BGAMEGROUP, autoFill) == 56);
static_assert(offsetof(BGAMEGROUP, redeals) == 68 && offsetof(BGAMEGROUP, redealMode) == 72);
static_assert(offsetof(BGAMEGROUP, dealMode) == 84);
static_assert(offsetof(BGAMETYPE, name) == 0 && sizeof(BGAMETYPE::name) == 128);
static_assert(sizeof(BGameType) == 1024 * 3652);

int32_t wordAt(const void* record, size_t offset) {
  int32_t v;
  std::memcpy(&v, static_cast<const char*>(record) + offset, sizeof v);
  return v;
}

// The record as raw bytes: the fields sit where the files and tools expect
// them, group g at 172 + 116 g.
TEST(CatalogueLayout, KlondikeAsBytes) {
  const BGAMETYPE* k = &BGameType[291];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(k)), "Klondike");
  EXPECT_EQ(wordAt(k, 132), 1);       // decks
  EXPECT_EQ(wordAt(k, 140), 0x1FFF);  // rankMask
  EXPECT_EQ(wordAt(k, 148), 52);      // cardCount
  EXPECT_EQ(wordAt(k, 152 + 8), 4);   // third unread value
  EXPECT_EQ(wordAt(k, 168), 4);       // groupCount
  const size_t tableau = 172 + 116 * 1, stock = 172 + 116 * 2;
  EXPECT_EQ(wordAt(k, tableau + 16), 0x0002400D);  // rule
  EXPECT_EQ(wordAt(k, tableau + 60), -1);          // hiddenRule
  EXPECT_EQ(wordAt(k, tableau + 84), 3);           // dealMode
  EXPECT_EQ(wordAt(k, stock + 36), KIND_STOCK);
  EXPECT_EQ(wordAt(k, stock + 68), 2147483647);  // redeals
  EXPECT_EQ(static_cast<uint32_t>(wordAt(k, stock + 76)), 0xCDCDCDCDu);
}

TEST(CatalogueNames, AtTheirIndexes) {
  struct Case {
    int index;
    const char* name;
  } cases[] = {{0, "8 x 8"},
               {7, "Add Up Tens"},
               {47, "Thistlemoorby"},
               {243, "Freecell"},
               {255, "Golf"},
               {291, "Klondike"},
               {392, "Pyramid"},
               {395, "Q.C."},
               {471, "Spider"},
               {501, "Ten By One"},
               {527, "Tri Peaks"},
               {576, "Zodiac"},
               {577, "Blind Patience 1"},
               {578, "Demon Fan"}};
  for (const Case& c : cases) EXPECT_STREQ(BGameType[c.index].name, c.name) << c.index;
}

// The order is the games' identity in saved data: a digest of every name in
// order catches a name changed, dropped or moved anywhere.
TEST(CatalogueNames, AllNamesInOrder) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    std::string line = std::string(BGameType[i].name) + "\n";
    for (unsigned char b : line) h = (h ^ b) * 0x100000001b3ull;
  }
  EXPECT_EQ(h, 0x46ceb1f6700273f4ull);
}

TEST(CatalogueNames, NamedUniqueAndTerminated) {
  std::set<std::string> seen;
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    const char* n = BGameType[i].name;
    size_t len = strnlen(n, sizeof BGameType[i].name);
    ASSERT_GT(len, 0u) << i;
    ASSERT_LE(len, 24u) << i;
    for (size_t k = len; k < sizeof BGameType[i].name; ++k) ASSERT_EQ(n[k], 0) << i;
    std::string folded(n);
    for (char& ch : folded) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(seen.insert(folded).second) << "name repeated: " << n;
  }
}

TEST(CatalogueSlots, EmptySlotsAreAllZero) {
  static const BGAMETYPE zero{};
  for (int i = CATALOGUE_GAMES; i < CATALOGUE_SLOTS; ++i)
    ASSERT_EQ(std::memcmp(&BGameType[i], &zero, sizeof zero), 0) << i;
}

// Records that carry only their name have no groups and nothing else.
TEST(CatalogueRecords, GroupsKeepTheirInvariants) {
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    const BGAMETYPE& t = BGameType[i];
    if (t.groupCount == 0) continue;
    SCOPED_TRACE(t.name);
    ASSERT_LE(t.groupCount, MAX_GROUPS);
    static const BGAMEGROUP zero{};
    for (int g = 0; g < MAX_GROUPS; ++g) {
      const BGAMEGROUP& gr = t.group[g];
      if (g >= t.groupCount) {
        ASSERT_EQ(std::memcmp(&gr, &zero, sizeof zero), 0) << "group " << g;
        continue;
      }
      EXPECT_EQ(static_cast<uint32_t>(gr.runtimeSlot), 0xCDCDCDCDu) << "group " << g;
      EXPECT_GE(gr.kind, KIND_CELL);
      EXPECT_LE(gr.kind, KIND_WASTE);
      EXPECT_GE(gr.count, 0);
      EXPECT_EQ(ruleSeq(gr.rule) == 0 && ruleWrap(gr.rule), false) << "wrap without a sequence";
      for (int32_t w : {gr.rule, gr.outRule, gr.sameKindRule, gr.linkRule, gr.dealRule}) {
        // Bit 24 is the doubling order, which stands in for the sequence
        // field: with it the field stays "any" and nothing turns the corner.
        if (ruleDoubling(w)) {
          EXPECT_TRUE(ruleSeq(w) == SEQ_ANY && !ruleWrap(w))
              << "doubling with a sequence of its own, group " << g;
        }
        EXPECT_GE(w, 0) << "bit 31 of a rule word, group " << g;
        EXPECT_LE(ruleRank(w), RANK_RANDOM_BASE_MINUS_1) << "group " << g;
      }
    }
  }
}

// Every record deals exactly the cards it uses, and uses what its decks and
// masks give.
TEST(CatalogueRecords, CardCountsAgreeWithDecksMasksAndDeal) {
  int checked = 0;
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    const BGAMETYPE& t = BGameType[i];
    if (t.groupCount == 0) continue;
    SCOPED_TRACE(t.name);
    ++checked;
    int suits = bitCount(t.suitMask & 15), ranks = bitCount(t.rankMask & 0x1FFF);
    EXPECT_EQ(t.cardCount, t.decks * suits * ranks);
    EXPECT_LE(t.cardCount, 208);
    EXPECT_EQ(t.suitMask & ~15, 0);
    EXPECT_EQ(t.rankMask & ~0x1FFF, 0);
    int dealt = 0, rankRoom = 0;
    for (const ModelPile& p : modelPiles(t)) {
      EXPECT_LE(p.count, t.cardCount);
      const BGAMEGROUP& g = t.group[p.group];
      // A pile dealt only one rank takes what is left of it, up to its count.
      if (g.dealRule && ruleSeq(g.dealRule) == SEQ_SAME_RANK && ruleRank(g.dealRule) >= 1 &&
          ruleRank(g.dealRule) <= 13) {
        EXPECT_LE(p.count, t.decks * bitCount(t.suitMask & 15));
        rankRoom += p.count;
        continue;
      }
      dealt += p.count < 0 ? 1 : p.count;  // a short staircase pile still gets its first card
    }
    if (rankRoom > 0) {
      EXPECT_LT(dealt, t.cardCount);
      EXPECT_GE(rankRoom, t.cardCount - dealt);
    } else {
      EXPECT_EQ(dealt, t.cardCount);
    }
  }
  EXPECT_GE(checked, 8);
}

// The three-peaks arrangement: 28 piles, three in the peak row, from a
// triangle of 55 places, one card each, and the rest in the stock.
TEST(CatalogueRecords, TriPeaksDealsTwentyEightPilesOfOne) {
  const BGAMETYPE& t = BGameType[527];
  std::vector<ModelPile> piles = modelPiles(t);
  int peaks = 0, rows[11] = {};
  for (const ModelPile& p : piles) {
    if (t.group[p.group].dealMode != DEAL_THREE_PEAKS) continue;
    ++peaks;
    ++rows[p.row];
    EXPECT_EQ(p.count, 1);
  }
  EXPECT_EQ(peaks, 28);
  EXPECT_EQ(rows[7], 3);
  EXPECT_EQ(rows[8], 6);
  EXPECT_EQ(rows[9], 9);
  EXPECT_EQ(rows[10], 10);
}

TEST(CatalogueLookup, ByNameIgnoringCase) {
  struct Case {
    const char* name;
    int index;  // -1: not found
  } cases[] = {
      {"Klondike", 291},   {"KLONDIKE", 291},  {"klondike", 291},
      {"ten by one", 501},  // the descriptions' spelling of "Ten By One"
      {"Ten by One", 501}, {"tri peaks", 527}, {"q.c.", 395},
      {"8 X 8", 0},        {"Demon Fan", 578},  // no description, still a game type
      {"", 579},                                // the first empty slot
      {"Klondik", -1},     {"Klondike ", -1},  {"No Such Game", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findGameIndex(c.name), c.index) << '"' << c.name << '"';
    const BGAMETYPE* t = findGameType(c.name);
    EXPECT_EQ(t, c.index < 0 ? nullptr : &BGameType[c.index]) << '"' << c.name << '"';
  }
  EXPECT_EQ(findGameType(nullptr), nullptr);
  EXPECT_EQ(BGameType[579].groupCount, 0);
}

// A name longer than any record's 128 bytes is compared without reading
// past either string.
TEST(CatalogueLookup, OverlongNameFindsNothing) {
  std::string longName(300, 'k');
  EXPECT_EQ(findGameType(longName.c_str()), nullptr);
  std::string klondikeAndMore = "Klondike" + std::string(200, 'x');
  EXPECT_EQ(findGameType(klondikeAndMore.c_str()), nullptr);
}

// The folding is the C locale's whatever locale the process runs in: under a
// Turkish locale a locale-dependent fold would turn "KLONDIKE" into
// "klond\xFDke" and miss the game. The locale is built for the test from the
// definitions of Debian's package locales, into a directory of its own.
TEST(CatalogueLookup, SameResultUnderAnotherLocale) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("tablorum-locale-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string made = "localedef -i tr_TR -f ISO-8859-9 '" +
                           (dir / "tr_TR.ISO-8859-9").string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(made.c_str()), 0)
      << "localedef cannot build tr_TR.ISO-8859-9 (scripts/deps.sh installs the package locales)";
  const char* oldPath = std::getenv("LOCPATH");
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("LOCPATH", dir.c_str(), 1);
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  const bool turkish = std::setlocale(LC_CTYPE, "tr_TR.ISO-8859-9") != nullptr;
  const int folded = std::tolower('I');
  const int found = findGameIndex("KLONDIKE");
  std::setlocale(LC_CTYPE, saved.c_str());
  if (oldPath)
    ::setenv("LOCPATH", savedPath.c_str(), 1);
  else
    ::unsetenv("LOCPATH");
  fs::remove_all(dir);
  ASSERT_TRUE(turkish);
  ASSERT_EQ(folded, 0xFD) << "the locale folds I to the dotless i";
  EXPECT_EQ(found, 291);
}

// A mistyped name is answered with the games the player most likely meant.
TEST(CatalogueLookup, ClosestNamesForAMistypedName) {
  struct Case {
    const char* typed;
    const char* first;
  };
  const Case cases[] = {
      {"Klondyke", "Klondike"},  // one letter wrong
      {"freecel", "Freecell"},   // a letter missing, other case
      {"spider", "Spider"},      // an exact name comes before the longer ones holding it
      {"Thistlemorby", "Thistlemoorby"},
  };
  for (const Case& c : cases) {
    std::vector<int> near = closestGameNames(c.typed, 5);
    ASSERT_EQ(near.size(), 5u) << c.typed;
    EXPECT_STREQ(BGameType[near[0]].name, c.first) << c.typed;
  }
  // Names holding the typed part come first: every one of the five holds "spider".
  for (int i : closestGameNames("SPIDER", 5))
    EXPECT_NE(std::string(BGameType[i].name).find("pider"), std::string::npos) << BGameType[i].name;
  EXPECT_TRUE(closestGameNames(nullptr, 3).empty());
  EXPECT_TRUE(closestGameNames("x", 0).empty());
}

}  // namespace
