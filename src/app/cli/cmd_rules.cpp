// SPDX-License-Identifier: GPL-3.0-or-later
// rules: the rules text of a game, exactly as the rules popup shows it.

#include <cstdio>

#include "app/cli/common.h"
#include "catalogue/rules_text.h"

// Resolves the single GAME argument to a catalogue index and prints its rules text with one
// newline added. Wrong arguments end in usageError, while a game whose rules text is empty is
// reported on standard error and returns 1.
int cmdRules(const Args& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0)
    return usageError("missing GAME (a catalogue index or name)");
  int game = parseGame(args[0]);
  if (game < 0) return usageError("unknown game '" + args[0] + "' (see tablorum-cli list)");
  if (args.size() > 1)
    return usageError(args[1].rfind("--", 0) == 0 ? "unknown option '" + args[1] + "'"
                                                  : "stray argument '" + args[1] + "'");
  const std::string text = rulesText(game);
  if (text.empty()) {
    std::fprintf(stderr, "tablorum-cli: %s has no record written yet\n", BGameType[game].name);
    return 1;
  }
  std::fputs((text + "\n").c_str(), stdout);
  return 0;
}
