// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game description record: display name, layout scales, ratings and the
// texts of the rules popup. Entry i describes catalogue entry i.

#include <cstddef>
#include <cstdint>

#include "catalogue/game_type.h"

struct BOARDTYPE {
  char name[32];
  float cardScaleW;
  float cardScaleH;
  float sequenceDy;  // the vertical step comes first in the record
  float sequenceDx;
  float seqHiddenDy;
  float seqHiddenDx;
  float height;
  int32_t hintMainOnly;
  char type[32];
  int32_t skill;
  int32_t level;
  int32_t odds;
  int32_t decks;
  int32_t redeal;
  char objective[300];
  // The game's own lines of its rules text, one a line: "<group>:<text>" for
  // the paragraph of a group of the record, "<group>~" where those lines tell
  // the group's deal and size. The text itself is drafted from the record
  // (rulesText in rules_text.h), so it can never say other than the engine.
  char rules[1500];
};

static_assert(sizeof(BOARDTYPE) == 1916);
static_assert(offsetof(BOARDTYPE, cardScaleW) == 32);
static_assert(offsetof(BOARDTYPE, sequenceDy) == 40);
static_assert(offsetof(BOARDTYPE, height) == 56);
static_assert(offsetof(BOARDTYPE, hintMainOnly) == 60);
static_assert(offsetof(BOARDTYPE, type) == 64);
static_assert(offsetof(BOARDTYPE, skill) == 96);
static_assert(offsetof(BOARDTYPE, redeal) == 112);
static_assert(offsetof(BOARDTYPE, objective) == 116);
static_assert(offsetof(BOARDTYPE, rules) == 416);

constexpr int DESCRIBED_GAMES = 579;  // entries 0 .. 578 have a description

extern const BOARDTYPE BoardType[CATALOGUE_SLOTS];

// Rating texts, 100-byte slots indexed by the rating value.
extern const char mSkillText1[6][100];
extern const char mLevelText1[4][100];
extern const char mOddsOfWinningText1[7][100];
extern const char mRedealText1[10][100];
