// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language: every text a player sees goes through tr() (or trn()
// where it counts something), looked up in the game's message catalogue for
// the language the environment names. Until useLanguage() is called, and for
// a language without a catalogue, the texts stay as written (English).

#include <string>

// Marks a text for the message catalogue where it is kept in a table and
// translated later, where it is shown.
#define N_(text) text

// The text in the player's language.
const char* tr(const char* text);
// The form of a counting text for n in the player's language (`one` and
// `many` are the English forms; other languages have as many as they need).
const char* trn(const char* one, const char* many, long n);

// The languages the environment asks for, best first, as gettext reads them:
// LANGUAGE (a colon-separated list) when messages are not in the "C" locale,
// otherwise the first of LC_ALL, LC_MESSAGES and LANG that is set, without
// its codeset and modifier ("de_DE.UTF-8" asks for "de_DE", then "de").
// Empty for English (unset, "C" or "POSIX").
std::string wantedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);

// Looks the texts up from now on in the catalogues under `localeDir`
// (<dir>/<language>/LC_MESSAGES/tablorum.mo), for the languages the
// environment asks for, whether or not the system has their locale.
void useLanguage(const std::string& localeDir);

// The directory of the message catalogues for a program in `programDir`: the
// build tree's when the program runs from a build tree, else the installed
// one beside the program, or the one the build was configured to install
// into; empty when none is found.
std::string findLocaleDir(const std::string& programDir);
