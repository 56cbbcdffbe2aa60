// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A description written from its game's record: the table's look, ratings
// from the record, and the game's own rules notes (the rules text is drafted
// from the record when it is shown).

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {

// How a table is laid out: card scale, fan steps and height.
struct Look {
  float scale = 0.48f;
  float height = 320;
  float dy = 36;
  float dx = 18;
  bool mainOnly = false;
};

// Unit positions turned into the per-mille positions of the record.
struct Geometry {
  float scale;
  float height;
  constexpr float cardW() const { return 82 * scale; }
  constexpr float cardH() const { return 112 * scale; }
  // Per mille of a first card's left edge at `units` from the table's left.
  constexpr int x(float units) const {
    const float free = 320 - cardW() - 2;
    const float v = (units - 1) * 1000 / free;
    return v < 0 ? 0 : v > 1000 ? 1000 : static_cast<int>(v);
  }
  // Per mille of a first card's top edge at `units` from the table's top.
  constexpr int y(float units) const {
    const float v = units * 1000 / (height - cardH());
    return static_cast<int>(v + 0.999f);
  }
  // The span of a row of n piles from the left edge at `units` stepping `step` units.
  constexpr int xSpan(int n, float step) const {
    return n < 2 ? 0 : static_cast<int>((n - 1) * step * 1000 / (320 - cardW() - 2));
  }
  constexpr int ySpan(int rows, float step) const {
    return rows < 2 ? 0 : static_cast<int>((rows - 1) * step * 1000 / (height - cardH()) + 0.999f);
  }
};

// The largest card scale at which n columns stand side by side a little apart.
constexpr float scaleFor(int columns, float most = 0.55f) {
  const float w = 318.0f / (1 + 1.06f * (columns - 1));
  const float s = w / 82;
  return s < most ? s : most;
}

// The redeal rating of a record: the redeals of its stock.
constexpr int redealRating(const BGAMETYPE& r) {
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& g = r.group[i];
    if (g.kind != KIND_STOCK || g.count < 1) continue;
    if (g.redeals == REDEALS_UNLIMITED) return 9;
    return g.redeals > 8 ? 9 : g.redeals;
  }
  return 0;
}

// A description whose rules text is drafted from the record.
constexpr BOARDTYPE describeGame(const BGAMETYPE& r, const Look& look, const char* type, int skill,
                                 int level, int odds, const char* objective,
                                 const RuleNotes& notes = RuleNotes{}) {
  Description d(r.name);
  d.cards(look.scale).steps(look.dy, look.dx).hiddenSteps(12, 6).height(look.height);
  if (look.mainOnly) d.hintMainOnly();
  d.type(type).ratings(skill, level, odds, r.decks, redealRating(r)).objective(objective);
  d.notes(notes);
  return d.record();
}

}  // namespace games
