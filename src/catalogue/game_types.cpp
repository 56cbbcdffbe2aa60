// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of game types, in the order of catalogue/entries.h: entry i
// is the record of game i; the slots after the last entry are all zero.

#include "catalogue/game_type.h"
#include "catalogue/record_form.h"

#include "catalogue/games/families.h"

constinit const BGAMETYPE BGameType[CATALOGUE_SLOTS] = {
#define GAME(x) games::x,
#define DESCRIBED(x) games::x.type,
#include "catalogue/entries.h"
#undef GAME
#undef DESCRIBED
    // 579 .. 1023: empty slots, all zero.
};

namespace {
constexpr int entryCount() {
  int n = 0;
#define GAME(x) ++n;
#define DESCRIBED(x) ++n;
#include "catalogue/entries.h"
#undef GAME
#undef DESCRIBED
  return n;
}
}  // namespace
static_assert(entryCount() == CATALOGUE_GAMES);
