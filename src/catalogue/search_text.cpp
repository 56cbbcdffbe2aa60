// SPDX-License-Identifier: GPL-3.0-or-later
// Folding by table: the letters U+00C0 .. U+017F, each to its plain form.

#include "catalogue/search_text.h"

#include <cstdint>

namespace {

// U+00C0 .. U+00FF.
const char* const LATIN1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c",        "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "\xC3\x97", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c",        "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "\xC3\xB7", "o", "u", "u", "u", "u", "y", "th", "y"};

// U+0100 .. U+017F, by pairs of capital and small letter where they pair.
const char* const EXTENDED_A[128] = {
    "a", "a", "a",  "a",  "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    "d", "d", "e",  "e",  "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    "g", "g", "g",  "g",  "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    "l", "l", "l",  "n",  "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    "s", "s", "t",  "t",  "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    "u", "u", "u",  "u",  "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s"};

// The code point at `at` and its length in bytes; length 0 for a byte that
// does not start a well-formed sequence.
uint32_t decode(const std::string& s, size_t at, size_t& length) {
  // Read as unsigned: where plain char is signed, a byte from 0x80 up would be negative and pass
  // the `b < 0x80` test as ASCII.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(at);
  length = 0;
  // The lead byte's high bits give the number of bytes that follow; a continuation byte (0x80 to
  // 0xBF) or 0xF8 and above cannot lead and gives -1.
  int more = b < 0x80             ? 0
             : (b & 0xE0) == 0xC0 ? 1
             : (b & 0xF0) == 0xE0 ? 2
             : (b & 0xF8) == 0xF0 ? 3
                                  : -1;
  // A sequence cut off by the end of the text stops here, before the loop could read past it.
  if (more < 0 || at + static_cast<size_t>(more) >= s.size()) return 0;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For C3
  // 96, 0xC3 gives 3, and (3 << 6) | 0x16 is U+00D6.
  uint32_t c = more == 0 ? b : b & (0x3F >> more);
  for (int k = 1; k <= more; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(at + k) & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  static const uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
  if (c < least[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  // Set only on success. A NUL byte also returns 0 but with length 1, so callers must test the
  // length, not the value.
  length = static_cast<size_t>(more) + 1;
  return c;
}

}  // namespace

std::string foldForSearch(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t n;
    const uint32_t c = decode(text, at, n);
    // Skipping a single byte lets decoding pick up again at the next good lead byte.
    if (n == 0) {
      ++at;
      continue;
    }
    if (c < 0x80)
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    else if (c >= 0xC0 && c <= 0xFF)
      out += LATIN1[c - 0xC0];
    else if (c >= 0x100 && c <= 0x17F)
      out += EXTENDED_A[c - 0x100];
    else
      out += text.substr(at, n);
    at += n;
  }
  return out;
}

bool searchMatches(const std::string& name, const std::string& query) {
  // A query made up only of malformed bytes also folds to empty, and so matches every name.
  const std::string q = foldForSearch(query);
  return q.empty() || foldForSearch(name).find(q) != std::string::npos;
}

size_t characterCount(const std::string& text) {
  size_t count = 0;
  // Counts the bytes that are not continuation bytes, without checking that the sequences are well
  // formed.
  for (unsigned char b : text) count += (b & 0xC0) != 0x80;
  return count;
}

std::string withoutLastCharacter(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  // `end - 1` is the lead byte, dropped along with its continuation bytes; empty text stays empty.
  return text.substr(0, end > 0 ? end - 1 : 0);
}

std::string typeInto(const std::string& text, const std::string& typed, size_t most) {
  std::string s = text;
  for (size_t at = 0; at < typed.size();) {
    if (typed[at] == '\b') {
      s = withoutLastCharacter(s);
      ++at;
      continue;
    }
    size_t n;
    const uint32_t c = decode(typed, at, n);
    if (n == 0) {
      ++at;
      continue;
    }
    // The limit is tested as each character arrives, so a later backspace makes room again: with
    // `most` 2, "abc\bd" typed into empty text drops c, takes back b and ends as "ad".
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && characterCount(s) < most)
      s += typed.substr(at, n);
    at += n;
  }
  return s;
}
