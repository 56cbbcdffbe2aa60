// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/table_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {
// A character's position plus one is its rank: T stands at position 9, so it is rank 10.
const char RANKS[] = "A23456789TJQK";
const char SUITS[] = "HDCS";
}  // namespace

// A rank outside 1 to 13 is written as '?', which parseCard refuses, so such a table text cannot
// be loaded back.
std::string cardText(Card c) {
  int r = cardRank(c);
  std::string s;
  s += (r >= 1 && r <= 13) ? RANKS[r - 1] : '?';
  s += SUITS[cardSuit(c)];
  return s;
}

// "#TD" gives faceDown true and makeCard(10, 1). On failure card is left untouched, but faceDown
// has already been written.
bool parseCard(const std::string& text, Card& card, bool& faceDown) {
  size_t i = 0;
  faceDown = false;
  if (i < text.size() && text[i] == '#') {
    faceDown = true;
    ++i;
  }
  // The exact length keeps both reads below inside the text and refuses trailing characters.
  if (text.size() != i + 2) return false;
  // The count of 13 leaves out the array's closing zero, which would otherwise match as a rank.
  const char* r = std::char_traits<char>::find(RANKS, 13, text[i]);
  const char* s = std::char_traits<char>::find(SUITS, 4, text[i + 1]);
  if (!r || !s) return false;
  card = makeCard(static_cast<int>(r - RANKS) + 1, static_cast<int>(s - SUITS));
  return true;
}

std::string tableText(const Board& board) {
  std::string out;
  for (int i = 0; i < board.cellCount(); ++i) {
    const Tcell& c = board.cell(i);
    out += "pile " + std::to_string(i) + " ";
    out += (c.kind >= 0 && c.kind < 6) ? cellWord[c.kind] : "?";
    out += " :";
    for (int k = 0; k < c.len; ++k) {
      out += ' ';
      if (c.hidden[k]) out += '#';
      out += cardText(c.card[k]);
    }
    out += '\n';
  }
  return out;
}

// A pile that no line names keeps its cards, while a line with nothing after the colon empties its
// pile. Only the cards, their hidden flags and the length are replaced.
bool loadTableText(Board& board, const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Every line is read and checked before any pile changes, so that a refused
  // line leaves the board as it was.
  struct PileCards {
    int index;
    int len;
    Card card[MAX_PILE_CARDS];
    bool hidden[MAX_PILE_CARDS];
  };
  std::vector<PileCards> piles;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word;
    // Blank lines and lines that start with another word are skipped, not refused.
    if (!(words >> word) || word != "pile") continue;
    int index = -1;
    if (!(words >> index) || index < 0 || index >= board.cellCount())
      return fail("no such pile in: " + line);
    std::string kind, colon;
    // The colon must stand as a word of its own, with a space before it, as tableText writes it.
    if (!(words >> kind >> colon) || colon != ":") return fail("malformed pile line: " + line);
    const int k = board.cell(index).kind;
    const char* expected = (k >= 0 && k < 6) ? cellWord[k] : "?";
    if (kind != expected)
      return fail("pile " + std::to_string(index) + " is a " + expected + ", not a " + kind +
                  ", in: " + line);
    // The reference stays valid because the vector does not grow again until the next line.
    PileCards& p = piles.emplace_back();
    p.index = index;
    p.len = 0;
    while (words >> word) {
      Card card;
      bool down;
      if (!parseCard(word, card, down)) return fail("malformed card '" + word + "' in: " + line);
      // Tested before the write, so exactly MAX_PILE_CARDS cards still fit.
      if (p.len >= MAX_PILE_CARDS) return fail("too many cards in: " + line);
      p.card[p.len] = card;
      p.hidden[p.len] = down;
      ++p.len;
    }
  }
  // Applied in line order: if two lines name the same pile, the later one wins.
  for (const PileCards& p : piles) {
    Tcell& c = board.cell(p.index);
    std::copy(p.card, p.card + p.len, c.card);
    std::copy(p.hidden, p.hidden + p.len, c.hidden);
    c.len = p.len;
  }
  return true;
}
