// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a game type by its name.

#include <vector>

#include "catalogue/game_type.h"

// The first of the 1024 catalogue records whose name equals `name` ignoring
// case (ASCII letters only, independent of the locale), or null. The empty
// name finds the first empty slot (579). A null `name` finds nothing.
const BGAMETYPE* findGameType(const char* name);

// The catalogue index of findGameType(name), or -1.
int findGameIndex(const char* name);

// The indexes of the `count` named catalogue entries whose names are closest
// to `name` (case-insensitive edit distance; a name that contains `name` as a
// part ranks before any other), nearest first: what a player who mistyped a
// game's name most likely meant.
std::vector<int> closestGameNames(const char* name, int count);
