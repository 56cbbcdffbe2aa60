// SPDX-License-Identifier: GPL-3.0-or-later
// record: a game type record as plain "field value" lines, values in
// decimal, for tools that check records: the header fields, then each group
// in use, opened by a "group <g>" line, with every one of its fields.

#include <cstdio>

#include "app/cli/common.h"
#include "catalogue/game_type.h"

namespace {

// Prints one catalogue record by pairing each printed name with a pointer to an int32_t member of
// BGAMEGROUP. cmdRecord resolves the game, writes the header fields one by one, then applies the
// GROUP_FIELDS table to each group in turn, so the order of that table is the order of the output.
struct GroupField {
  const char* name;
  int32_t BGAMEGROUP::*field;
};

const GroupField GROUP_FIELDS[] = {
    {"xSpan", &BGAMEGROUP::xSpan},
    {"ySpan", &BGAMEGROUP::ySpan},
    {"count", &BGAMEGROUP::count},
    {"rows", &BGAMEGROUP::rows},
    {"rule", &BGAMEGROUP::rule},
    {"outRule", &BGAMEGROUP::outRule},
    {"sameKindRule", &BGAMEGROUP::sameKindRule},
    {"linkRule", &BGAMEGROUP::linkRule},
    {"dealRule", &BGAMEGROUP::dealRule},
    {"kind", &BGAMEGROUP::kind},
    {"x", &BGAMEGROUP::x},
    {"y", &BGAMEGROUP::y},
    {"fan", &BGAMEGROUP::fan},
    {"fanPercent", &BGAMEGROUP::fanPercent},
    {"autoFill", &BGAMEGROUP::autoFill},
    {"hiddenRule", &BGAMEGROUP::hiddenRule},
    {"stockDeal", &BGAMEGROUP::stockDeal},
    {"redeals", &BGAMEGROUP::redeals},
    {"redealMode", &BGAMEGROUP::redealMode},
    {"runtimeSlot", &BGAMEGROUP::runtimeSlot},
    {"dealCards", &BGAMEGROUP::dealCards},
    {"dealMode", &BGAMEGROUP::dealMode},
    {"fullSize", &BGAMEGROUP::fullSize},
    {"linkSel", &BGAMEGROUP::linkSel},
    {"autoFrom", &BGAMEGROUP::autoFrom},
    {"hiddenTop", &BGAMEGROUP::hiddenTop},
    {"startLock", &BGAMEGROUP::startLock},
    {"cover1", &BGAMEGROUP::cover1},
    {"cover2", &BGAMEGROUP::cover2},
};
// Each row stands for one 4-byte field, so the 29 rows require a group of 116 bytes. A field added
// to BGAMEGROUP without a row here stops the build.
static_assert(sizeof GROUP_FIELDS / sizeof GROUP_FIELDS[0] * 4 == sizeof(BGAMEGROUP),
              "every field of a group is printed");

}  // namespace

int cmdRecord(const Args& args) {
  if (args.empty() || args[0].rfind("-", 0) == 0)
    return usageError("missing GAME (a catalogue index or name)");
  if (args.size() > 1) return usageError("stray argument '" + args[1] + "'");
  const int game = parseGame(args[0]);
  if (game < 0) return usageError("unknown game '" + args[0] + "' (see tablorum-cli list)");
  // There is no requirePlayable check, so an entry without groups still prints its header.
  const BGAMETYPE& t = BGameType[game];
  // The precision keeps printf inside the name array even if the name fills it without a
  // terminating zero.
  std::printf("name %.*s\n", static_cast<int>(sizeof t.name), t.name);
  std::printf("pairCode %d\n", t.pairCode);
  std::printf("decks %d\n", t.decks);
  std::printf("suitMask %d\n", t.suitMask);
  std::printf("rankMask %d\n", t.rankMask);
  std::printf("autoPlay %d\n", t.autoPlay);
  std::printf("cardCount %d\n", t.cardCount);
  for (int i = 0; i < 4; ++i) std::printf("unread%d %d\n", i, t.unread[i]);
  std::printf("groupCount %d\n", t.groupCount);
  // groupCount is printed as stored, but the loop also stops at MAX_GROUPS, so a larger count
  // cannot index past the array.
  for (int g = 0; g < t.groupCount && g < MAX_GROUPS; ++g) {
    std::printf("group %d\n", g);
    for (const GroupField& f : GROUP_FIELDS) std::printf("%s %d\n", f.name, t.group[g].*f.field);
  }
  return 0;
}
