// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as a search compares it: typed and shown in UTF-8, matched without
// regard to case or accents, whatever the locale.

#include <string>

// `text` folded for comparing: ASCII letters in lower case, the accented
// letters of Latin-1 and Latin Extended-A as their plain letter ("Ö" and "ó"
// as "o", "ß" as "ss", "Æ" as "ae"), any other character as it is. A byte
// that is not UTF-8 is dropped.
std::string foldForSearch(const std::string& text);

// Whether `name` holds `query` once both are folded (an empty query matches).
bool searchMatches(const std::string& name, const std::string& query);

// The number of characters (code points) of UTF-8 `text`.
size_t characterCount(const std::string& text);

// `text` without its last character (a whole code point).
std::string withoutLastCharacter(const std::string& text);

// Typed input appended to `text` and kept to at most `most` characters:
// backspace ("\b") takes back one character, control characters and bytes
// that are not UTF-8 are dropped.
std::string typeInto(const std::string& text, const std::string& typed, size_t most);
