// SPDX-License-Identifier: GPL-3.0-or-later
// Search text: folded without case or accents, typed in UTF-8 a whole
// character at a time.

#include <gtest/gtest.h>

#include "catalogue/search_text.h"

namespace {

TEST(SearchText, FoldsCaseAndAccentsOfLatinLetters) {
  struct Case {
    const char *text, *folded;
  };
  const Case cases[] = {
      {"Klondike", "klondike"},
      {"KL\xC3\x96", "klo"},                // Ö
      {"\xC3\xB3\xC3\xB1\xC3\xA7", "onc"},  // ó ñ ç
      {"Stra\xC3\x9F"
       "e",
       "strasse"},  // ß
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "lodz"},                                  // Ł ó ź
      {"\xC5\x92uvre", "oeuvre"},                // Œ
      {"x \xE2\x99\xA0 y", "x \xE2\x99\xA0 y"},  // ♠ stays itself
      {"a\xFF"
       "b\xC3",
       "ab"},            // bytes that are not UTF-8
      {"\xC0\xAF", ""},  // an overlong form
  };
  for (const Case& c : cases) EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text;
  EXPECT_TRUE(searchMatches("Klondike", "klo"));
  EXPECT_TRUE(searchMatches("Klondike", "KL\xC3\x93N"));  // "KLÓN"
  EXPECT_TRUE(searchMatches("Spider", ""));
  EXPECT_FALSE(searchMatches("Spider",
                             "sp\xC3\xAF"
                             "x"));
}

TEST(SearchText, TypingTakesWholeCharactersUpToTheLimit) {
  EXPECT_EQ(typeInto("Kl", "\xC3\xB6", 24), "Kl\xC3\xB6");
  EXPECT_EQ(typeInto("Kl\xC3\xB6", "\b", 24), "Kl");
  EXPECT_EQ(typeInto("", "\b\b", 24), "");
  // Control characters and broken bytes are dropped.
  EXPECT_EQ(typeInto("a",
                     "\t\x7F\xC3"
                     "b",
                     24),
            "ab");
  // The limit counts characters, not bytes, and never splits one.
  EXPECT_EQ(typeInto("", "\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(characterCount("\xC3\xA9t\xC3\xA9"), 3u);
}

}  // namespace
