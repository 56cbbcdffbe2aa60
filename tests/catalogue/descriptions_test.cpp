// SPDX-License-Identifier: GPL-3.0-or-later
// The description catalogue: names parallel to the game types, the featured
// game's record, the rating texts, the layouts of the written games, and
// their rules texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue/board_type.h"
#include "catalogue/game_type.h"
#include "catalogue/rules_text.h"
#include "table_model.h"

namespace {

// The games whose description carries its own layout and texts: those with
// an objective (a description not written yet has none).
bool written(int i) {
  return BoardType[i].objective[0] != 0;
}

std::vector<int> writtenGames() {
  std::vector<int> games;
  for (int i = 0; i < DESCRIBED_GAMES; ++i)
    if (written(i)) games.push_back(i);
  return games;
}
const std::vector<int> WRITTEN = writtenGames();

TEST(Descriptions, WrittenGamesHaveRecords) {
  for (int w : {7, 47, 243, 255, 291, 392, 471, 527}) EXPECT_TRUE(written(w)) << w;
  for (int i : WRITTEN) EXPECT_GE(BGameType[i].groupCount, 1) << BoardType[i].name;
}

bool sameIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) !=
        std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

template <size_t N>
void expectTerminatedAndPadded(const char (&field)[N], const char* what, int i) {
  size_t len = strnlen(field, N);
  ASSERT_LT(len, N) << what << " of " << i << " has no terminator";
  for (size_t k = len; k < N; ++k) ASSERT_EQ(field[k], 0) << what << " of " << i;
}

TEST(Descriptions, NamesFollowTheGameTypes) {
  for (int i = 0; i < DESCRIBED_GAMES; ++i) {
    const char* d = BoardType[i].name;
    const char* t = BGameType[i].name;
    EXPECT_TRUE(sameIgnoringCase(d, t)) << i << ": " << d << " / " << t;
    if (i != 501) {
      EXPECT_STREQ(d, t) << i;
    }
  }
  EXPECT_STREQ(BoardType[501].name, "Ten by One");
  EXPECT_STREQ(BGameType[501].name, "Ten By One");
}

TEST(Descriptions, UndescribedSlotsAreAllZero) {
  static const BOARDTYPE zero{};
  for (int i = DESCRIBED_GAMES; i < CATALOGUE_SLOTS; ++i)
    ASSERT_EQ(std::memcmp(&BoardType[i], &zero, sizeof zero), 0) << i;
  // The last two game types have descriptions too, so that no playable game
  // lacks its rules text.
  EXPECT_STREQ(BoardType[577].name, "Blind Patience 1");
  EXPECT_STREQ(BoardType[578].name, "Demon Fan");
  EXPECT_STREQ(BoardType[579].name, "");
}

// No described game is ever laid out with degenerate cards or steps, and
// every text is terminated inside its field.
TEST(Descriptions, EveryDescribedLayoutIsUsable) {
  for (int i = 0; i < DESCRIBED_GAMES; ++i) {
    const BOARDTYPE& d = BoardType[i];
    SCOPED_TRACE(d.name);
    EXPECT_EQ(d.cardScaleW, d.cardScaleH);
    EXPECT_GE(d.cardScaleW, 0.28f);  // thirteen columns side by side need 0.29
    EXPECT_LE(d.cardScaleW, 0.7f);
    EXPECT_GE(d.sequenceDy, 1);
    EXPECT_GE(d.sequenceDx, 1);
    EXPECT_EQ(d.seqHiddenDy, 12);
    EXPECT_GE(d.seqHiddenDx, 1);
    EXPECT_GE(d.height, 200);
    EXPECT_LE(d.height, 400);
    expectTerminatedAndPadded(d.name, "name", i);
    expectTerminatedAndPadded(d.type, "type", i);
    expectTerminatedAndPadded(d.objective, "objective", i);
    expectTerminatedAndPadded(d.rules, "rules", i);
    if (!written(i)) {
      EXPECT_EQ(d.cardScaleW, 0.48f);
      EXPECT_EQ(d.sequenceDy, 36);
      EXPECT_EQ(d.sequenceDx, 18);
      EXPECT_EQ(d.seqHiddenDx, 6);
      EXPECT_EQ(d.height, 320);
      EXPECT_EQ(d.hintMainOnly, 0);
    }
  }
}

TEST(Descriptions, FeaturedGameRecord) {
  const BOARDTYPE& d = BoardType[FEATURED_GAME];
  EXPECT_STREQ(d.name, "Thistlemoorby");
  EXPECT_EQ(d.cardScaleW, 0.45f);
  EXPECT_EQ(d.cardScaleH, 0.45f);
  EXPECT_EQ(d.sequenceDy, 44);
  EXPECT_EQ(d.sequenceDx, 34);
  EXPECT_EQ(d.seqHiddenDy, 12);
  EXPECT_EQ(d.seqHiddenDx, 6);
  EXPECT_EQ(d.height, 320);
  EXPECT_EQ(d.hintMainOnly, 1);
  EXPECT_STREQ(d.type, "Thistlemoorby");
  EXPECT_EQ(d.skill, 4);
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.odds, 3);
  EXPECT_EQ(d.decks, 1);
  EXPECT_EQ(d.redeal, 0);
  EXPECT_STREQ(d.objective, "To move all the cards to the Foundations.");
  // The rules text is drafted from the record; the description adds nothing.
  EXPECT_STREQ(d.rules, "");
  EXPECT_EQ(rulesText(FEATURED_GAME),
            "4 Foundation piles\n \n -Build up in suit from Ace to King.\n"
            " -A card may be played back from here to the Tableau.\n \n13 Tableau piles\n \n"
            " -Build down regardless of suit.\n -Only one card at a time may be moved.\n"
            " -Spaces are not filled.\n -At the start of the game 4 cards are dealt to each pile, "
            "face up.\n -The bottom card of piles 1 to 4 is a King.");
  // The card size the table derives from it.
  EXPECT_FLOAT_EQ(82 * d.cardScaleW, 36.9f);
  EXPECT_FLOAT_EQ(112 * d.cardScaleH, 50.4f);
  // The record as bytes: the vertical step comes before the horizontal one.
  float f;
  std::memcpy(&f, reinterpret_cast<const char*>(&d) + 40, sizeof f);
  EXPECT_EQ(f, 44);
  std::memcpy(&f, reinterpret_cast<const char*>(&d) + 44, sizeof f);
  EXPECT_EQ(f, 34);
}

TEST(Descriptions, FeaturedGameRatingTexts) {
  const BOARDTYPE& d = BoardType[FEATURED_GAME];
  EXPECT_STREQ(mLevelText1[d.level], "Easy");
  EXPECT_STREQ(mSkillText1[d.skill], "Skill: Mostly Skill");
  EXPECT_STREQ(mOddsOfWinningText1[d.odds], "Odds of winning: Below Average");
  EXPECT_STREQ(mRedealText1[d.redeal], "Redeal: None");
}

TEST(Descriptions, RatingTexts) {
  const char* skill[] = {"Skill: Luck Only", "Skill: Luck Only",    "Skill: Mostly Luck",
                         "Skill: Balanced",  "Skill: Mostly Skill", "Skill: Skill Only"};
  const char* level[] = {"Easy", "Easy", "Normal", "Hard"};
  const char* odds[] = {"Odds of winning: Very Low", "Odds of winning: Very Low",
                        "Odds of winning: Low",      "Odds of winning: Below Average",
                        "Odds of winning: Average",  "Odds of winning: High",
                        "Odds of winning: Very High"};
  const char* redeal[] = {"Redeal: None", "Redeal: 1",       "Redeal: 2", "Redeal: 3",
                          "Redeal: 4",    "Redeal: 5",       "Redeal: 6", "Redeal: 7",
                          "Redeal: 8",    "Redeal: Infinite"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(mSkillText1[i], skill[i]);
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(mLevelText1[i], level[i]);
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(mOddsOfWinningText1[i], odds[i]);
  for (int i = 0; i < 10; ++i) EXPECT_STREQ(mRedealText1[i], redeal[i]);
}

// The written descriptions rate within their tables and count the decks the
// game deals.
TEST(Descriptions, WrittenRatingsInRange) {
  for (int i : WRITTEN) {
    const BOARDTYPE& d = BoardType[i];
    SCOPED_TRACE(d.name);
    EXPECT_GE(d.skill, 1);
    EXPECT_LE(d.skill, 5);
    EXPECT_GE(d.level, 1);
    EXPECT_LE(d.level, 3);
    EXPECT_GE(d.odds, 1);
    EXPECT_LE(d.odds, 6);
    EXPECT_EQ(d.decks, BGameType[i].decks);
    EXPECT_TRUE(d.redeal >= 0 && d.redeal <= 9);
    EXPECT_GT(std::strlen(d.type), 0u);
    EXPECT_GT(std::strlen(d.objective), 0u);
    EXPECT_LE(std::strlen(d.objective), 162u);
  }
}

// A rules text is paragraphs split by "\n \n": a heading "<n> <Kind> pile(s)"
// (or "<n> Free cells") and its lines beginning " -". The headings count the
// piles the record builds.
TEST(Descriptions, RulesHeadingsCountThePiles) {
  for (int i : WRITTEN) {
    const BOARDTYPE& d = BoardType[i];
    SCOPED_TRACE(d.name);
    std::vector<std::string> paragraphs;
    std::string text = rulesText(i);
    for (size_t at = 0;;) {
      size_t next = text.find("\n \n", at);
      paragraphs.push_back(text.substr(at, next == std::string::npos ? next : next - at));
      if (next == std::string::npos) break;
      at = next + 3;
    }
    ASSERT_EQ(paragraphs.size() % 2, 0u);
    int piles = 0;
    for (size_t p = 0; p < paragraphs.size(); p += 2) {
      const std::string& heading = paragraphs[p];
      EXPECT_TRUE(heading.find(" pile") != std::string::npos ||
                  heading.find(" Free cell") != std::string::npos)
          << heading;
      piles += std::stoi(heading);
      EXPECT_EQ(paragraphs[p + 1].rfind(" -", 0), 0u) << paragraphs[p + 1];
    }
    EXPECT_EQ(piles, static_cast<int>(modelPiles(BGameType[i]).size()));
  }
}

// The word a heading uses for the piles of a group's kind.
std::string kindWord(int kind) {
  const char* const words[] = {"Free cell", "Foundation", "Tableau", "Reserve", "Stock", "Waste"};
  return kind >= 0 && kind < 6 ? words[kind] : "?";
}

// The headings count the piles of each kind the record builds: a heading
// names one kind, and the numbers of the headings of a kind add up to its
// piles (Thistlemoorby's three tableau groups share one heading).
TEST(Descriptions, RulesHeadingsCountEachKind) {
  for (int i : WRITTEN) {
    const BGAMETYPE& t = BGameType[i];
    SCOPED_TRACE(t.name);
    int built[6] = {}, told[6] = {};
    for (int g = 0; g < t.groupCount; ++g)
      if (t.group[g].count > 0) built[t.group[g].kind] += std::stoi(groupHeading(t.group[g]));
    std::string text = rulesText(i);
    for (size_t at = 0, k = 0;; ++k) {
      size_t next = text.find("\n \n", at);
      if (k % 2 == 0) {
        const std::string h = text.substr(at, next - at);
        int kinds = 0;
        for (int kind = 0; kind < 6; ++kind)
          if (h.find(kindWord(kind)) != std::string::npos) told[kind] += std::stoi(h), ++kinds;
        EXPECT_EQ(kinds, 1) << "'" << h << "' names one kind of pile";
      }
      if (next == std::string::npos) break;
      at = next + 3;
    }
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(told[kind], built[kind]) << kindWord(kind);
  }
}

// A game built in the doubling order says the order itself: the rank alone
// would not tell a player which card comes next.
TEST(Descriptions, TheDoublingOrderIsSpelledOutWhereARecordUsesIt) {
  int games = 0;
  for (int i : WRITTEN) {
    const BGAMETYPE& t = BGameType[i];
    bool doubling = false;
    for (int g = 0; g < t.groupCount; ++g) doubling = doubling || ruleDoubling(t.group[g].rule);
    if (!doubling) continue;
    SCOPED_TRACE(t.name);
    ++games;
    const std::string order = "A 2 4 8 3 6 Q J 9 5 10 7";
    const std::string draft = rulesText(i);
    EXPECT_NE(draft.find(order), std::string::npos) << draft;
    EXPECT_NE(draft.find("A King may never be placed here."), std::string::npos) << draft;
  }
  EXPECT_GE(games, 1) << "Doublets builds in the doubling order";
}

// The table of every written game fits the 320-unit-wide screen: every pile
// lies inside it, no pile's dealt cards run over another pile, and a pile
// fanned sideways stays inside even when it holds every card of the game.
// Piles of a pyramid, of peaks or of rows of one and two cards overlap the
// row above by design.
TEST(Descriptions, WrittenTablesFit) {
  for (int i : WRITTEN) {
    const BOARDTYPE& d = BoardType[i];
    const BGAMETYPE& t = BGameType[i];
    SCOPED_TRACE(d.name);
    std::vector<ModelPile> piles = modelPiles(t);
    std::vector<PileArea> areas;
    for (const ModelPile& p : piles) {
      const BGAMEGROUP& g = t.group[p.group];
      bool sideways = g.fan == FAN_RIGHT || g.fan == FAN_LEFT;
      int holds = sideways ? std::min(g.fullSize == 255 ? t.cardCount : g.fullSize, t.cardCount)
                           : std::max(p.count, 1);
      areas.push_back(pileArea(d, g, p, holds));
      const PileArea& a = areas.back();
      EXPECT_GE(a.fan.left, 0) << "pile " << areas.size() - 1;
      EXPECT_LE(a.fan.right, TABLE_WIDTH) << "pile " << areas.size() - 1;
      EXPECT_GE(a.first.top, 0) << "pile " << areas.size() - 1;
    }
    for (size_t a = 0; a < piles.size(); ++a) {
      for (size_t b = 0; b < piles.size(); ++b) {
        if (a == b) continue;
        bool covering = piles[a].group == piles[b].group && piles[a].row != piles[b].row &&
                        (t.group[piles[a].group].dealMode == DEAL_PYRAMID ||
                         t.group[piles[a].group].dealMode == DEAL_THREE_PEAKS ||
                         t.group[piles[a].group].dealMode == DEAL_ALTERNATING_ROWS);
        // A pile covering another by its cover fields lies over it by design.
        auto covers = [&](size_t under, size_t over) {
          const BGAMEGROUP& g = t.group[piles[under].group];
          for (int c : {g.cover1, g.cover2})
            if (c != 0 && c < 256 && static_cast<int>(under) + c == static_cast<int>(over))
              return true;
          return false;
        };
        if (covering || covers(a, b) || covers(b, a)) continue;
        EXPECT_FALSE(areas[a].fan.overlaps(areas[b].first))
            << "pile " << a << " runs over pile " << b;
      }
    }
  }
}

}  // namespace
