// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the command-line tool's commands.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"

using Args = std::vector<std::string>;

// Exit codes: 0 done, 1 the command ran and reports a failure, 2 bad arguments.
constexpr int EXIT_USAGE = 2;

// A catalogue index from an index or a name (case-insensitive); -1 if unknown.
int parseGame(const std::string& text);
// The value of --name in args, or empty when absent.
bool findOption(const Args& args, const std::string& name, std::string& value);
// Parses an unsigned 32-bit decimal number.
bool parseUint32(const std::string& text, uint32_t& value);

// Reports a usage error on stderr, one line and where to read more ("Try
// 'tablorum-cli COMMAND --help'." once a command is known), and returns
// EXIT_USAGE.
int usageError(const std::string& message);
// The command whose help a usage error points to; empty for the whole tool.
void setUsageCommand(const std::string& command);

// One option of a command: its name with the leading "--", and whether it
// takes a value.
struct OptionSpec {
  const char* name;
  bool takesValue;
};
// A command's arguments read by the usual conventions (getopt_long): an option
// takes its value as "--opt value" or "--opt=value", may be abbreviated while
// the abbreviation is unique, and stands before or after the operands; "--"
// ends the options. On success `out` holds the operands in order, then each
// option as given: its full name, followed by its value when it takes one
// (the form every cmd* function reads). "--help" or "-h" among them sets
// `help`. False with the reason in `error` for an unknown option, a missing
// value or a value given to an option that takes none.
bool parseCommandLine(const Args& args, const std::vector<OptionSpec>& options, Args& out,
                      bool& help, std::string& error);

// The game and seed of "GAME --seed N", or a usage error already reported.
struct GameSeed {
  int game = -1;
  uint32_t seed = 0;
};
bool parseGameSeed(const Args& args, GameSeed& out, int& exitCode);
// GAME, then only the given options, each with a value and at most once;
// otherwise a usage error already reported.
bool checkArguments(const Args& args, std::initializer_list<const char*> options, int& exitCode);
// Whether the entry has a record that deals cards; if not, a usage error
// saying so is already reported.
bool requirePlayable(int game, int& exitCode);
// The same for a record given with its catalogue index.
bool requirePlayable(const BGAMETYPE& record, int game, int& exitCode);

// Keeps the data store in memory: the tool never touches the player's saved
// game, and costs no file and no fsync.
void useMemoryStore();

// A board for the game, dealt from the seed exactly as given.
std::unique_ptr<Board> dealtBoard(const GameSeed& gs);

// The header lines and piles of a dealt table.
std::string dealText(const Board& board, int game, uint32_t seed);
// One "move <dst> <src> <from> <count>" line per legal move, by (src, from, dst).
std::string movesText(const Board& board);

int cmdList(const Args& args);
int cmdDeal(const Args& args);
int cmdMoves(const Args& args);
int cmdPlay(const Args& args);
int cmdSolve(const Args& args);
// deal GAME --winnable --seed N: the first seed from N the solver wins.
int cmdDealWinnable(const Args& args);
int cmdSurvey(const Args& args);
int cmdRules(const Args& args);
int cmdRecord(const Args& args);
int cmdShow(const Args& args);
