// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli: the engine without pictures.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/common.h"
#include "app/version.h"
#include "catalogue/language.h"

namespace {

// Runs one engine command from a shell and prints its result as text. main answers the help and
// version requests itself; for anything else it looks the name up in COMMANDS, lets
// parseCommandLine bring the arguments into a uniform order, and returns the exit code of the
// function stored in the table. The same table feeds the help: printHelp prints the usage of every
// entry and printCommandHelp that of one, both through printUsage. A new command therefore needs a
// table entry and its function, but no change in main.
struct Command {
  const char* name;
  int (*run)(const Args&);
  const char* usage;
  std::vector<OptionSpec> options;
};

// These options are shared by several entries, so their spelling and their takes-a-value flag are
// set once; an option that a single command uses is written straight into its entry.
const OptionSpec SEED{"--seed", true};
const OptionSpec MAX_STATES{"--max-states", true};
const OptionSpec MAX_SECONDS{"--max-seconds", true};

// printUsage depends on the layout of the usage texts: an unindented line is a form, and a line
// starting with four spaces belongs to the form above it. The option list must name every option
// the command reads, because parseCommandLine rejects the others.
const Command COMMANDS[] = {
    {"list",
     cmdList,
     "list\n"
     "    every catalogue entry: index, name, groups, described",
     {}},
    {"deal",
     cmdDeal,
     "deal GAME --seed N\n"
     "    the dealt table\n"
     "deal GAME --winnable --seed N [--max-states K] [--max-seconds S]\n"
     "    the first seed from N whose deal the solver wins within the\n"
     "    bounds (defaults: 1000000 states, 1 second), its table",
     {SEED, {"--winnable", false}, MAX_STATES, MAX_SECONDS}},
    {"moves",
     cmdMoves,
     "moves GAME --seed N\n"
     "    every legal move of the dealt table",
     {SEED}},
    {"play",
     cmdPlay,
     "play GAME --seed N\n"
     "    play actions read from stdin, one a line: move DST SRC FROM,\n"
     "    tap PILE INDEX, stock PILE, undo, redo, undoall, redoall,\n"
     "    frames K, moves; then the table\n"
     "    and 'status moves M done D percent P score S won 0|1'",
     {SEED}},
    {"solve",
     cmdSolve,
     "solve GAME --seed N [--max-states K] [--max-seconds S] [--after FILE|-]\n"
     "    search for a winning line, seeing face-down cards, from the\n"
     "    deal or from the table after FILE's actions: prints\n"
     "    'result solved|unsolved|unknown', 'states', 'seconds' and,\n"
     "    when solved, the line as actions play reads\n"
     "    (defaults: 1000000 states, 60 seconds)",
     {SEED, MAX_STATES, MAX_SECONDS, {"--after", true}}},
    {"survey",
     cmdSurvey,
     "survey GAME --seeds A-B [--max-states K] [--max-seconds S] [--threads T]\n"
     "    solve every seed from A to B, T threads (default one per\n"
     "    core): a line a seed and a summary (defaults: 1000000\n"
     "    states, 1 second)",
     {{"--seeds", true}, MAX_STATES, MAX_SECONDS, {"--threads", true}}},
    {"rules",
     cmdRules,
     "rules GAME\n"
     "    the rules text of the game, exactly as the rules popup shows it",
     {}},
    {"record",
     cmdRecord,
     "record GAME\n"
     "    the game type record as 'field value' lines: the header\n"
     "    fields, then 'group G' and every field of each group",
     {}},
    {"show",
     cmdShow,
     "show [--data-dir DIR]\n"
     "    the saved game in DIR (default: the player's data directory,\n"
     "    $XDG_DATA_HOME/tablorum) as a resume would show it,\n"
     "    changing nothing there: its state, table, status and the\n"
     "    loader's notes",
     {{"--data-dir", true}}},
};

const char* const NOTES =
    "Options take their value as --opt VALUE or --opt=VALUE, in any order with GAME;\n"
    "-- ends the options. GAME is a catalogue index or a name (case-insensitive); the\n"
    "deal is made from the board seed N exactly as given. Tables print one line a pile:\n"
    "  pile <index> <kind> : <cards>   (cards bottom first, e.g. AH TD #KS; # = face down)\n";

// A command's forms after `program`, each with its words in a column of
// their own (on the form's line when it fits), as help2man reads them too.
void printUsage(FILE* out, const Command& c, const char* program) {
  constexpr size_t COLUMN = 28;
  const std::string usage = c.usage;
  std::string pending;  // a form whose first line of words may join it
  // After the last line start becomes usage.size() + 1, which ends the loop, so a usage text needs
  // no closing newline.
  for (size_t start = 0; start < usage.size();) {
    size_t end = usage.find('\n', start);
    if (end == std::string::npos) end = usage.size();
    const std::string line = usage.substr(start, end - start);
    start = end + 1;
    if (line.rfind("    ", 0) != 0) {
      // A form still pending here had no words of its own; it is printed before the next form
      // takes its place.
      if (!pending.empty()) std::fprintf(out, "%s\n", pending.c_str());
      pending = "  " + std::string(program) + line;
      continue;
    }
    const std::string words = line.substr(4);
    // The form and its words share a line only if at least two spaces stay between them, so a form
    // may be 26 characters long. "deal GAME --seed N" makes 20 with its indent and gets 8 spaces
    // of padding; with "tablorum-cli " in front it makes 33, and its words go to the next line.
    if (!pending.empty() && pending.size() + 2 <= COLUMN)
      std::fprintf(out, "%s%s%s\n", pending.c_str(),
                   std::string(COLUMN - pending.size(), ' ').c_str(), words.c_str());
    else
      std::fprintf(out, "%s%s%s%s\n", pending.c_str(), pending.empty() ? "" : "\n",
                   std::string(COLUMN, ' ').c_str(), words.c_str());
    // Only the first line of words may join the form; with pending empty, the following ones are
    // just indented to the column.
    pending.clear();
  }
  if (!pending.empty()) std::fprintf(out, "%s\n", pending.c_str());
}

void printHelp(FILE* out) {
  std::fputs(
      "Usage: tablorum-cli COMMAND [ARGS]\n"
      "  or:  tablorum-cli COMMAND --help\n"
      "  or:  tablorum-cli --help | --version\n"
      "The Tablorum engine without pictures: the catalogue, deals, play, the solver and\n"
      "the saved game, as text.\n\n"
      "Commands:\n",
      out);
  for (const Command& c : COMMANDS) printUsage(out, c, "");
  std::fprintf(out, "\n%s", NOTES);
  std::fputs("\nExit status: 0 done, 1 the command ran and reports a failure, 2 bad arguments.\n",
             out);
}

void printCommandHelp(const Command& c) {
  std::fputs("Usage:\n", stdout);
  printUsage(stdout, c, "tablorum-cli ");
  std::printf("\n%s", NOTES);
}

// Matches the whole name, case included, without abbreviations. The result points into the static
// table, so it stays valid and nobody owns it; null means unknown.
const Command* findCommand(const std::string& name) {
  for (const Command& c : COMMANDS)
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // The rules texts in the player's language, as the game shows them.
  std::error_code ec;
  // The error code keeps a failed link lookup from throwing; the path is then empty, and so is the
  // parent passed on.
  useLanguage(findLocaleDir(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path()));
  if (argc < 2) return usageError("no command given");
  const std::string name = argv[1];
  // These words are tested before the table lookup, so a table entry named "help" could never be
  // reached.
  if (name == "--help" || name == "-h" || name == "help") {
    if (argc > 3) return usageError(name + " takes at most a COMMAND");
    if (argc == 3) {
      const Command* c = findCommand(argv[2]);
      if (!c) return usageError(std::string("unknown command '") + argv[2] + "'");
      printCommandHelp(*c);
      return 0;
    }
    printHelp(stdout);
    return 0;
  }
  if (name == "--version") {
    if (argc > 2) return usageError("--version takes no arguments");
    std::printf("tablorum-cli %s\n%s", TABLORUM_VERSION, TABLORUM_LICENCE_LINES);
    return 0;
  }
  const Command* c = findCommand(name);
  if (!c)
    return usageError(name.rfind("-", 0) == 0 ? "unknown option '" + name + "'"
                                              : "unknown command '" + name + "'");
  // This has to come before the arguments are parsed, so that a usage error from there on points
  // to this command's own help.
  setUsageCommand(c->name);
  Args args;
  bool help = false;
  std::string error;
  // argc is at least 2 here, so the range is valid and merely empty when nothing follows the
  // command name.
  if (!parseCommandLine(Args(argv + 2, argv + argc), c->options, args, help, error))
    return usageError(error);
  // Help is looked at only after a successful parse, so a parse error takes precedence; the
  // command itself is not run.
  if (help) {
    printCommandHelp(*c);
    return 0;
  }
  return c->run(args);
}
