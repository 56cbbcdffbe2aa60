// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of game descriptions, in the order of catalogue/entries.h,
// the same list the game types are made from: entry i describes game type i.
// Every entry is described, so that every playable game has its rules text;
// the slots after the last entry are all zero.

#include "catalogue/board_type.h"
#include "catalogue/description_form.h"
#include "catalogue/language.h"

#include "catalogue/games/families.h"

constinit const BOARDTYPE BoardType[CATALOGUE_SLOTS] = {
#define GAME(x) games::x##Description,
#define DESCRIBED(x) games::x.text,
#include "catalogue/entries.h"
#undef GAME
#undef DESCRIBED
    // 579 .. 1023: no description, all zero.
};

const char mSkillText1[6][100] = {
    N_("Skill: Luck Only"), N_("Skill: Luck Only"),    N_("Skill: Mostly Luck"),
    N_("Skill: Balanced"),  N_("Skill: Mostly Skill"), N_("Skill: Skill Only"),
};

const char mLevelText1[4][100] = {N_("Easy"), N_("Easy"), N_("Normal"), N_("Hard")};

const char mOddsOfWinningText1[7][100] = {
    N_("Odds of winning: Very Low"),  N_("Odds of winning: Very Low"),
    N_("Odds of winning: Low"),       N_("Odds of winning: Below Average"),
    N_("Odds of winning: Average"),   N_("Odds of winning: High"),
    N_("Odds of winning: Very High"),
};

const char mRedealText1[10][100] = {
    N_("Redeal: None"), N_("Redeal: 1"), N_("Redeal: 2"), N_("Redeal: 3"), N_("Redeal: 4"),
    N_("Redeal: 5"),    N_("Redeal: 6"), N_("Redeal: 7"), N_("Redeal: 8"), N_("Redeal: Infinite"),
};
