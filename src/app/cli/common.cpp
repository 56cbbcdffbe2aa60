// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/common.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>

#include "catalogue/game_type.h"
#include "engine/table_text.h"

// Turns command-line words into a checked game, seed and options, then deals and prints boards for
// the commands. parseCommandLine puts operands before options, and parseGameSeed and
// checkArguments depend on that order: GAME first, then name and value pairs. Failed checks report
// through usageError and pass its code back in exitCode. dealtBoard installs the in-memory store
// before it deals. Here, up to four digits are read as a catalogue index, and other text is looked
// up as a name; -1 means no such game.
int parseGame(const std::string& text) {
  if (text.empty()) return -1;
  bool digits = text.find_first_not_of("0123456789") == std::string::npos;
  if (digits && text.size() <= 4) {
    int index = std::stoi(text);
    if (index >= 0 && index < CATALOGUE_GAMES) return index;
    return -1;
  }
  const BGAMETYPE* t = Board::findGame(text.c_str());
  if (!t) return -1;
  return static_cast<int>(t - BGameType);
}

bool findOption(const Args& args, const std::string& name, std::string& value) {
  // The first match wins. An option standing last yields an empty value but still returns true, so
  // the caller's own parsing has to refuse the empty text.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      value = i + 1 < args.size() ? args[i + 1] : std::string();
      return true;
    }
  }
  return false;
}

bool parseUint32(const std::string& text, uint32_t& value) {
  // The digit test matters because strtoull accepts "-1" and wraps it. Ten digits are enough for
  // 4294967295; larger ten-digit numbers are caught by the comparison below, and value is left
  // unchanged on failure.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (v > 0xFFFFFFFFull) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

namespace {
// Stays empty until setUsageCommand is called; then "play" turns the hint from 'tablorum-cli
// --help' into 'tablorum-cli play --help'.
std::string usageCommand;
}  // namespace

void setUsageCommand(const std::string& command) {
  usageCommand = command;
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "tablorum-cli: %s\nTry 'tablorum-cli %s%s--help'.\n", message.c_str(),
               usageCommand.c_str(), usageCommand.empty() ? "" : " ");
  return EXIT_USAGE;
}

// `out` is written only on success, and `error` only on failure. --help does not stop the scan: it
// sets `help`, and acting on it is left to the caller.
bool parseCommandLine(const Args& args, const std::vector<OptionSpec>& options, Args& out,
                      bool& help, std::string& error) {
  // Option i comes back from getopt_long as FIRST_OPTION + i.
  constexpr int FIRST_OPTION = 0x100;
  std::vector<option> longOptions;
  for (size_t i = 0; i < options.size(); ++i)
    longOptions.push_back({options[i].name + 2,
                           options[i].takesValue ? required_argument : no_argument, nullptr,
                           FIRST_OPTION + static_cast<int>(i)});
  longOptions.push_back({"help", no_argument, nullptr, 'h'});
  longOptions.push_back({nullptr, 0, nullptr, 0});

  std::vector<std::string> words{"tablorum-cli"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, so that vector must neither grow nor change until the
  // scan is over.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // "-": operands come back in order as code 1 instead of being moved; ":":
  // a missing value is told apart from an unknown option; no message of
  // getopt's own.
  optind = 0;
  opterr = 0;
  Args operands, given;
  help = false;
  for (int c; (c = getopt_long(argc, argv.data(), "-:h", longOptions.data(), nullptr)) != -1;) {
    if (c == 1) {
      operands.push_back(optarg);
    } else if (c == 'h') {
      help = true;
    } else if (c >= FIRST_OPTION) {
      // Codes from 0x100 up cannot clash with 1, ':' or 'h'; 0x101, for example, is the option at
      // index 1.
      const OptionSpec& o = options[c - FIRST_OPTION];
      // The full name is stored whatever form was typed, so "--seed=5" and an unambiguous "--se 5"
      // both become "--seed" and "5", and later lookups can compare whole words.
      given.push_back(o.name);
      if (o.takesValue) given.push_back(optarg);
    } else if (c == ':') {
      error = (optopt >= FIRST_OPTION ? std::string(options[optopt - FIRST_OPTION].name)
                                      : std::string{'-', char(optopt)}) +
              " wants a value";
      return false;
    } else if (optopt >= FIRST_OPTION) {
      error = std::string(options[optopt - FIRST_OPTION].name) + " takes no value";
      return false;
    } else if (optopt != 0) {
      error = "unknown option '" + std::string{'-', char(optopt)} + "'";
      return false;
    } else {
      // An abbreviation of more than one option is ambiguous, not unknown.
      const std::string word = argv[optind - 1];
      // Any "=value" is cut off before prefixes are counted: "--max=5" matches both --max-states
      // and --max-seconds, so it is called ambiguous.
      const std::string name = word.substr(0, word.find('='));
      int matches = 0;
      for (const OptionSpec& o : options) matches += std::string(o.name).rfind(name, 0) == 0;
      error = (matches > 1 ? "ambiguous option '" : "unknown option '") + word + "'";
      return false;
    }
  }
  // After a "--" word getopt_long stops, and whatever remains counts as operands.
  for (int i = optind; i < argc; ++i) operands.push_back(argv[i]);
  // This reorders the words: "--seed 5 12" comes out as "12 --seed 5".
  out = operands;
  out.insert(out.end(), given.begin(), given.end());
  return true;
}

bool parseGameSeed(const Args& args, GameSeed& out, int& exitCode) {
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    exitCode = usageError("missing GAME (a catalogue index or name)");
    return false;
  }
  out.game = parseGame(args[0]);
  if (out.game < 0) {
    exitCode = usageError("unknown game '" + args[0] + "' (see tablorum-cli list)");
    return false;
  }
  std::string seedText;
  if (!findOption(args, "--seed", seedText)) {
    exitCode = usageError("missing --seed N");
    return false;
  }
  if (!parseUint32(seedText, out.seed)) {
    exitCode = usageError("--seed wants a number from 0 to 4294967295, not '" + seedText + "'");
    return false;
  }
  return true;
}

bool checkArguments(const Args& args, std::initializer_list<const char*> options, int& exitCode) {
  // Index 0 is GAME, so option names sit at the odd positions with their values after them.
  for (size_t i = 1; i < args.size(); i += 2) {
    bool known = false;
    for (const char* o : options) known = known || args[i] == o;
    if (!known) {
      exitCode = usageError(args[i].rfind("-", 0) == 0 ? "unknown option '" + args[i] + "'"
                                                       : "stray argument '" + args[i] + "'");
      return false;
    }
    if (i + 1 >= args.size()) {
      exitCode = usageError(args[i] + " wants a value");
      return false;
    }
    // Only earlier name positions are compared, so a value that happens to look like an option is
    // not counted as a repeat.
    for (size_t j = 1; j < i; j += 2) {
      if (args[j] == args[i]) {
        exitCode = usageError(args[i] + " is given twice");
        return false;
      }
    }
  }
  return true;
}

bool requirePlayable(int game, int& exitCode) {
  // The index is used unchecked, so the game must already have come through parseGame.
  return requirePlayable(BGameType[game], game, exitCode);
}

bool requirePlayable(const BGAMETYPE& r, int game, int& exitCode) {
  if (r.groupCount >= 1 && r.cardCount > 0) return true;
  exitCode = usageError("entry " + std::to_string(game) + " (" + r.name +
                        ") has no playable record yet: only its name is in the catalogue "
                        "(tablorum-cli list shows the entries with groups)");
  return false;
}

void useMemoryStore() {
  // Starts from the initial contents; what the command saves stays here.
  static MemoryFiles files;
  // AppGameData is given the address of this object, so it is static to outlive the call. Later
  // calls pass the same object again, with whatever it then holds.
  AppGameData::useMemoryFiles(&files);
}

std::unique_ptr<Board> dealtBoard(const GameSeed& gs) {
  useMemoryStore();
  AppGameData* data = AppGameData::Get();
  data->curGame = gs.game;
  data->selGame = gs.game;
  auto board = std::make_unique<Board>(nullptr);
  // The seed has to be in place before newGame, which deals the table.
  board->seed = gs.seed;
  board->newGame(&BGameType[gs.game]);
  return board;
}

std::string dealText(const Board& board, int game, uint32_t seed) {
  std::string out;
  out += "game " + std::to_string(game) + " " + BGameType[game].name + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "randomBase " + std::to_string(board.randomBase) + "\n";
  out += "finishMode " + std::to_string(board.finishMode) + "\n";
  out += tableText(board);
  return out;
}

std::string movesText(const Board& board) {
  std::string out;
  for (int src = 0; src < board.cellCount(); ++src) {
    for (int from = 0; from < board.cell(src).len; ++from) {
      for (int dst = 0; dst < board.cellCount(); ++dst) {
        if (dst == src) continue;
        // A result above 0 marks a legal move and is printed as the fourth number. Lines are
        // ordered by source pile, then card index, then destination.
        int count = board.testMove(dst, src, from, 0);
        if (count > 0)
          out += "move " + std::to_string(dst) + " " + std::to_string(src) + " " +
                 std::to_string(from) + " " + std::to_string(count) + "\n";
      }
    }
  }
  return out;
}
