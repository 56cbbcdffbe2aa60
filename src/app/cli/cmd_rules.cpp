// SPDX-License-Identifier: GPL-3.0-or-later
// rules: the rules text drafted from a game's record.

#include <cstdio>

#include "app/cli/common.h"
#include "catalogue/rules_text.h"

int cmdRules(const Args& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0)
    return usageError("missing GAME (a catalogue index or name)");
  int game = parseGame(args[0]);
  if (game < 0) return usageError("unknown game '" + args[0] + "' (see tablorum-cli list)");
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i] != "--literal")
      return usageError(args[i].rfind("--", 0) == 0 ? "unknown option '" + args[i] + "'"
                                                    : "stray argument '" + args[i] + "'");
  const BGAMETYPE& t = BGameType[game];
  if (t.groupCount < 1) {
    std::fprintf(stderr, "tablorum-cli: %s has no record written yet\n", t.name);
    return 1;
  }
  std::string text = draftRules(t);
  bool literal = args.size() > 1;
  std::fputs(literal ? asLiteral(text).c_str() : (text + "\n").c_str(), stdout);
  return 0;
}
