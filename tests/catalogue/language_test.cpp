// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the environment asks for, read as gettext reads them, and
// the texts left as written until a language is chosen.

#include <gtest/gtest.h>

#include "catalogue/language.h"

namespace {

TEST(Language, TheEnvironmentNamesTheLanguagesInGettextsOrder) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang, *wanted;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, ""},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE:de"},
      {nullptr, nullptr, "fr_FR@euro", "de_DE.UTF-8", "fr_FR:fr"},
      {nullptr, "es", "fr_FR", "de_DE", "es"},
      {"", "", "", "pt_BR.UTF-8", "pt_BR:pt"},
      // LANGUAGE comes first, but not over messages asked for in "C".
      {"fr:de", nullptr, nullptr, "es_ES.UTF-8", "fr:de"},
      {"fr:de", "C", nullptr, "es_ES.UTF-8", ""},
      {"fr", nullptr, nullptr, "POSIX", ""},
      {"de", "C.UTF-8", nullptr, nullptr, "de"},
      {nullptr, "C.UTF-8", nullptr, "de_DE", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wantedLanguages(c.language, c.lcAll, c.lcMessages, c.lang), c.wanted)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Language, TextsStayAsWrittenUntilALanguageIsChosen) {
  EXPECT_STREQ(tr("Sequences may be moved as a unit."), "Sequences may be moved as a unit.");
  EXPECT_STREQ(tr(""), "");
  EXPECT_STREQ(trn("One redeal.", "{1} redeals.", 1), "One redeal.");
  EXPECT_STREQ(trn("One redeal.", "{1} redeals.", 3), "{1} redeals.");
}

}  // namespace
