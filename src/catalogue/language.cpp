// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue through the C library's gettext. Only the messages
// category follows the player: numbers, character classes and case stay those
// of the "C" locale, so that no file the game reads or writes and no name
// lookup changes with the language.

#include "catalogue/language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* DOMAIN = "tablorum";
bool translating = false;

bool set(const char* s) {
  return s != nullptr && *s != '\0';
}

}  // namespace

const char* tr(const char* text) {
  // The empty text would find the catalogue's header.
  return translating && text && *text ? dgettext(DOMAIN, text) : text;
}

const char* trn(const char* one, const char* many, long n) {
  if (translating) return dngettext(DOMAIN, one, many, static_cast<unsigned long>(n < 0 ? -n : n));
  return n == 1 ? one : many;
}

std::string wantedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
  const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : "";
  std::string name = locale;
  if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) {
    // gettext reads LANGUAGE only when messages are in a real locale.
    return name.rfind("C.", 0) == 0 && set(language) ? std::string(language) : std::string();
  }
  if (set(language)) return language;
  name = name.substr(0, name.find_first_of(".@"));
  const size_t underscore = name.find('_');
  return underscore == std::string::npos ? name : name + ":" + name.substr(0, underscore);
}

void useLanguage(const std::string& localeDir) {
  const std::string wanted = wantedLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                             std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  translating = false;
  if (wanted.empty() || localeDir.empty()) return;
  // The messages of a locale the system may lack: C.UTF-8 always exists, and
  // LANGUAGE then names the catalogue to read.
  if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
  ::setenv("LANGUAGE", wanted.c_str(), 1);
  if (!bindtextdomain(DOMAIN, localeDir.c_str())) return;
  bind_textdomain_codeset(DOMAIN, "UTF-8");
  translating = true;
}

std::string findLocaleDir(const std::string& programDir) {
  namespace fs = std::filesystem;
  const fs::path bin(programDir.empty() ? "." : programDir);
  // build/<preset>/src/app -> build/<preset>/locale, and only when the
  // program runs from a build tree (its CMakeCache.txt two levels up): an
  // installed program never takes a stray folder near its prefix.
  std::error_code ec;
  const fs::path build = bin / ".." / "..";
  std::vector<fs::path> candidates;
  if (fs::is_regular_file(build / "CMakeCache.txt", ec)) {
    candidates.push_back(build / "locale");
  } else {
    candidates.push_back(bin / ".." / "share" / "locale");  // <prefix>/games or bin
#ifdef TABLORUM_INSTALLED_LOCALE
    candidates.push_back(fs::path(TABLORUM_INSTALLED_LOCALE));
#endif
  }
  for (const fs::path& c : candidates) {
    if (fs::is_directory(c, ec)) {
      fs::path canonical = fs::weakly_canonical(c, ec);
      return (ec ? c : canonical).string();
    }
  }
  return {};
}
