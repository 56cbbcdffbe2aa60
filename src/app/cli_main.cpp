// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli: the engine without pictures.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/cli/common.h"
#include "catalogue/language.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const Args&);
  const char* usage;
};

const Command COMMANDS[] = {
    {"list", cmdList,
     "list                      every catalogue entry: index, name, groups, described"},
    {"deal", cmdDeal,
     "deal GAME --seed N        the dealt table\n"
     "deal GAME --winnable --seed N [--max-states K] [--max-seconds S]\n"
     "                          the first seed from N whose deal the solver wins within the\n"
     "                            bounds (defaults: 1000000 states, 1 second), its table"},
    {"moves", cmdMoves, "moves GAME --seed N       every legal move of the dealt table"},
    {"play", cmdPlay,
     "play GAME --seed N        play actions read from stdin, one a line: move DST SRC FROM,\n"
     "                            tap PILE INDEX, stock PILE, undo, redo, undoall, redoall,\n"
     "                            frames K, moves; then the table\n"
     "                            and 'status moves M done D percent P score S won 0|1'"},
    {"solve", cmdSolve,
     "solve GAME --seed N [--max-states K] [--max-seconds S] [--after FILE|-]\n"
     "                          search for a winning line, seeing face-down cards, from the\n"
     "                            deal or from the table after FILE's actions: prints\n"
     "                            'result solved|unsolved|unknown', 'states', 'seconds' and,\n"
     "                            when solved, the line as actions play reads\n"
     "                            (defaults: 1000000 states, 60 seconds)"},
    {"survey", cmdSurvey,
     "survey GAME --seeds A-B [--max-states K] [--max-seconds S] [--threads T]\n"
     "                          solve every seed from A to B, T threads (default one per\n"
     "                            core): a line a seed and a summary (defaults: 1000000\n"
     "                            states, 1 second)"},
    {"rules", cmdRules,
     "rules GAME [--literal]    the rules text drafted from the game's record (--literal:\n"
     "                            as C++ string literals for its description)"},
    {"record", cmdRecord,
     "record GAME               the game type record as 'field value' lines: the header\n"
     "                            fields, then 'group G' and every field of each group"},
    {"show", cmdShow,
     "show --data-dir DIR       the saved game in DIR as a resume would show it, changing\n"
     "                            nothing there: its state, table, status and the loader's notes"},
};

void printHelp(FILE* out) {
  std::fputs(
      "tablorum-cli: the Tablorum engine without pictures.\n"
      "usage: tablorum-cli COMMAND [ARGS]    (or --help, --version)\n\n",
      out);
  for (const Command& c : COMMANDS) std::fprintf(out, "  %s\n", c.usage);
  std::fputs(
      "\nGAME is a catalogue index or a name (case-insensitive); the deal is made from the\n"
      "board seed N exactly as given. Tables print one line a pile:\n"
      "  pile <index> <kind> : <cards>   (cards bottom first, e.g. AH TD #KS; # = face down)\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  // The rules texts in the player's language, as the game shows them.
  std::error_code ec;
  useLanguage(findLocaleDir(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path()));
  if (argc < 2) {
    printHelp(stderr);
    return EXIT_USAGE;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    if (argc > 2) return usageError("--help takes no arguments");
    printHelp(stdout);
    return 0;
  }
  if (name == "--version") {
    if (argc > 2) return usageError("--version takes no arguments");
    std::printf("tablorum-cli %s\n", TABLORUM_VERSION);
    return 0;
  }
  Args args(argv + 2, argv + argc);
  for (const Command& c : COMMANDS)
    if (name == c.name) return c.run(args);
  std::fprintf(stderr, "tablorum-cli: unknown command '%s'\n\n", name.c_str());
  printHelp(stderr);
  return EXIT_USAGE;
}
