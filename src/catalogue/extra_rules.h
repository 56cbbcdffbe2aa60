// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion table of the catalogue: the rules a game has that no field
// of its fixed-size record can say (codes.h, ExtraRule), by catalogue index.
// It is the one place such rules are written; docs/catalogue.md lists them.

#include <cstdint>

#include "catalogue/game_type.h"

struct ExtraRulesEntry {
  int32_t game;    // catalogue index
  uint32_t rules;  // ExtraRule bits
};

// The entries, in catalogue order.
extern const ExtraRulesEntry extraRulesTable[];
extern const int extraRulesCount;

// The extra rules of catalogue entry `game`: 0 for none, or out of range.
uint32_t extraRulesOf(int game);
// Of a record: its entry's when it is one of BGameType's, else 0 (a record
// built elsewhere has only what its fields say).
uint32_t extraRulesOf(const BGAMETYPE* record);
