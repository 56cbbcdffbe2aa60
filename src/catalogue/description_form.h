// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable form in which game descriptions are written, constexpr so the
// description catalogue is constant data:
//   describe("Klondike").cards(0.48f).steps(32, 18).height(250).hintMainOnly()
//       .type("Klondike").ratings(3, 2, 4, 1, 9).objective("...").notes(RuleNotes{}.on(1, "..."))
// A text longer than its field stops the build instead of being cut.

#include <cstdint>

#include "catalogue/board_type.h"
#include "catalogue/language.h"

namespace description_form {

template <int N>
constexpr void copyText(char (&field)[N], const char* text) {
  int i = 0;
  for (; text[i] != '\0'; ++i) {
    if (i >= N - 1) throw "text longer than its field";  // not a constant: the build fails
    field[i] = text[i];
  }
  for (; i < N; ++i) field[i] = '\0';
}

}  // namespace description_form

// The layout every game has until its own numbers are written, so that no
// table is ever laid out with zero-sized cards or steps.
constexpr float DEFAULT_CARD_SCALE = 0.48f;
constexpr float DEFAULT_SEQUENCE_DY = 36;
constexpr float DEFAULT_SEQUENCE_DX = 18;
constexpr float DEFAULT_HIDDEN_DY = 12;
constexpr float DEFAULT_HIDDEN_DX = 6;
constexpr float DEFAULT_TABLE_HEIGHT = 320;

// A game's own lines for its rules text: what the words of its record cannot
// say, each for the paragraph of one group (by index in the record). The
// rules text is drafted from the record when it is shown; these lines are
// added to it, and `name` says in a heading what a group's piles are on the
// table. `quietOn` marks groups whose deal and size the lines tell
// instead of the draft.
struct RuleNotes {
  static constexpr int MAX = 16;
  int group[MAX]{};
  const char* text[MAX]{};
  char mark[MAX]{};  // ':' a line, '=' a name
  int n = 0;
  uint32_t quiet = 0;
  constexpr RuleNotes& on(int g, const char* line) { return add(g, line, ':'); }
  // What the group's piles are on the table, shown in its heading ("the top row").
  constexpr RuleNotes& name(int g, const char* words) { return add(g, words, '='); }
  constexpr RuleNotes& add(int g, const char* line, char m) {
    if (n >= MAX || g < 0 || g >= 30) throw "too many rules notes, or no such group";
    group[n] = g;
    mark[n] = m;
    text[n++] = line;
    return *this;
  }
  constexpr RuleNotes& quietOn(int from, int to) {
    for (int g = from; g <= to; ++g) quiet |= 1u << g;
    return *this;
  }
};

struct Description {
  BOARDTYPE d{};

  constexpr explicit Description(const char* name) {
    description_form::copyText(d.name, name);
    d.cardScaleW = d.cardScaleH = DEFAULT_CARD_SCALE;
    d.sequenceDy = DEFAULT_SEQUENCE_DY;
    d.sequenceDx = DEFAULT_SEQUENCE_DX;
    d.seqHiddenDy = DEFAULT_HIDDEN_DY;
    d.seqHiddenDx = DEFAULT_HIDDEN_DX;
    d.height = DEFAULT_TABLE_HEIGHT;
  }
  // Card scale: the card is 82 x 112 times this on the 320-unit-wide table.
  constexpr Description& cards(float scale) {
    d.cardScaleW = d.cardScaleH = scale;
    return *this;
  }
  // Steps after a face-up card of a pile fanned down (dy) or right (dx), in
  // pixels of the full-size card picture.
  constexpr Description& steps(float dy, float dx) {
    d.sequenceDy = dy;
    d.sequenceDx = dx;
    return *this;
  }
  constexpr Description& hiddenSteps(float dy, float dx) {
    d.seqHiddenDy = dy;
    d.seqHiddenDx = dx;
    return *this;
  }
  // The height over which the piles' per-mille y positions are spread.
  constexpr Description& height(float h) {
    d.height = h;
    return *this;
  }
  // Hints name only moves to foundations and tableau piles.
  constexpr Description& hintMainOnly() {
    d.hintMainOnly = 1;
    return *this;
  }
  constexpr Description& type(const char* word) {
    description_form::copyText(d.type, word);
    return *this;
  }
  // Indexes into mSkillText1, mLevelText1, mOddsOfWinningText1, the deck
  // count, and the index into mRedealText1.
  constexpr Description& ratings(int32_t skill, int32_t level, int32_t odds, int32_t decks,
                                 int32_t redeal) {
    d.skill = skill;
    d.level = level;
    d.odds = odds;
    d.decks = decks;
    d.redeal = redeal;
    return *this;
  }
  constexpr Description& objective(const char* text) {
    description_form::copyText(d.objective, text);
    return *this;
  }
  // The game's own lines of its rules text (see RuleNotes).
  constexpr Description& notes(const RuleNotes& n) {
    char text[sizeof d.rules]{};
    int at = 0;
    auto put = [&](char c) {
      if (at >= static_cast<int>(sizeof text) - 1) throw "rules notes longer than their field";
      text[at++] = c;
    };
    auto putGroup = [&](int g) {
      if (g >= 10) put(static_cast<char>('0' + g / 10));
      put(static_cast<char>('0' + g % 10));
    };
    for (int g = 0; g < 32; ++g)
      if ((n.quiet >> g) & 1) {
        putGroup(g);
        put('~');
        put('\n');
      }
    for (int k = 0; k < n.n; ++k) {
      putGroup(n.group[k]);
      put(n.mark[k]);
      for (const char* c = n.text[k]; *c; ++c) put(*c);
      put('\n');
    }
    description_form::copyText(d.rules, text);
    return *this;
  }
  constexpr BOARDTYPE record() const { return d; }
};

constexpr Description describe(const char* name) {
  return Description(name);
}

// A description that carries only its name and the default layout.
constexpr BOARDTYPE described(const char* name) {
  return Description(name).record();
}
