// SPDX-License-Identifier: GPL-3.0-or-later
// play: a game driven by actions read from standard input, run frame by
// frame through the game runtime exactly as the game screen runs it.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/common.h"
#include "engine/pointer_input.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "runtime/toolbar.h"

namespace {

// Each line of input goes through runLine, which finds the action by name, checks and parses its
// operands and calls the handler with the shared PlayContext. A handler returns an empty string or
// a reason, and cmdPlay prints the reason with its line number to standard error. After an action
// that ran, the table is stepped until idle, so the next line meets a settled board. A refused
// line does not end the run, but it makes the exit code 1. The final table and its status line
// follow once the input ends.
constexpr int IDLE_FRAME_LIMIT = 10000;
constexpr long MAX_FRAMES_ACTION = 1000000;

// Both members are references: the board is the one logic.board pointed to after Reset, so it must
// not be replaced while lines are being run.
struct PlayContext {
  BGameLogic& logic;
  Board& board;
};

// Each action returns an empty string when done, else why it changed nothing.
using ActionRun = std::string (*)(PlayContext&, const std::vector<long>&);

struct PlayAction {
  const char* name;
  int operands;
  ActionRun run;
};

std::string actMove(PlayContext& c, const std::vector<long>& op) {
  // The destination comes first: "move 3 5 2" takes pile 5 from card 2 onto pile 3. The lines
  // printed by movesText use the same order but add a count, which this action does not accept as
  // a fourth operand.
  const long dst = op[0], src = op[1], from = op[2];
  const int n = c.board.cellCount();
  if (dst < 0 || dst >= n) return "no pile " + std::to_string(dst);
  if (src < 0 || src >= n) return "no pile " + std::to_string(src);
  // This also refuses an empty source pile, since with len 0 even index 0 is out of range.
  if (from < 0 || from >= c.board.cell(static_cast<int>(src)).len)
    return "pile " + std::to_string(src) + " has no card at " + std::to_string(from);
  if (dst == src) return "a move needs two piles";
  // The table takes no drops once the game is won, nor while anything moves.
  if (c.board.gameData->finished) return "the game is over";
  if (runtimeBusy(c.logic)) return "the table is busy";
  // The checks above only make the indices valid; whether the game's rules allow the move is
  // decided by moveup. The casts to int lose nothing because the values are already in range.
  if (!c.board.moveup(static_cast<int>(dst), static_cast<int>(src), static_cast<int>(from)))
    return "move " + std::to_string(dst) + " " + std::to_string(src) + " " + std::to_string(from) +
           " is not legal";
  return {};
}

// The lock is tested before the history, so a locked toolbar is reported even when there is also
// nothing to undo. The button's own result is dropped, so `possible` has to be asked first for the
// refusal to be noticed.
std::string historyButton(PlayContext& c, bool (*button)(BGameLogic&),
                          bool (*possible)(const BGameLogic&), const char* nothing) {
  if (toolbarLocked(c.logic)) return "the toolbar is locked while cards move or the game replays";
  if (!possible(c.logic)) return nothing;
  button(c.logic);
  return {};
}

std::string actUndo(PlayContext& c, const std::vector<long>&) {
  return historyButton(c, toolbarUndo, canUndo, "nothing to undo");
}
std::string actRedo(PlayContext& c, const std::vector<long>&) {
  return historyButton(c, toolbarRedo, canRedo, "nothing to redo");
}
std::string actUndoAll(PlayContext& c, const std::vector<long>&) {
  return historyButton(c, toolbarUndoAll, canUndo, "nothing to undo");
}
std::string actRedoAll(PlayContext& c, const std::vector<long>&) {
  return historyButton(c, toolbarRedoAll, canRedo, "nothing to redo");
}

std::string actFrames(PlayContext& c, const std::vector<long>& op) {
  if (op[0] < 0 || op[0] > MAX_FRAMES_ACTION)
    return "frames wants a count from 0 to " + std::to_string(MAX_FRAMES_ACTION);
  // These frames run whether or not anything moves, and cmdPlay still steps until idle afterwards.
  // "frames 0" is accepted and leaves only that settling.
  for (long i = 0; i < op[0]; ++i) stepFrame(c.logic);
  return {};
}

// The list is written to standard output at once, so it comes before the final table that cmdPlay
// prints.
std::string actMoves(PlayContext& c, const std::vector<long>&) {
  std::fputs(movesText(c.board).c_str(), stdout);
  return {};
}

// A player's press and release on card `index` of `pile` (0 for an empty pile).
std::string tapCard(PlayContext& c, long pile, long index) {
  const int n = c.board.cellCount();
  if (pile < 0 || pile >= n) return "no pile " + std::to_string(pile);
  const int len = c.board.cell(static_cast<int>(pile)).len;
  // An empty pile accepts index 0 alone, which stands for the bare pile; a pile of 3 cards accepts
  // 0 to 2.
  if (len == 0 ? index != 0 : (index < 0 || index >= len))
    return "pile " + std::to_string(pile) + " has no card at " + std::to_string(index);
  if (c.board.gameData->finished) return "the game is over";
  if (runtimeBusy(c.logic)) return "the table is busy";
  float x, y;
  // x and y have no value until cardTouchPoint succeeds, so they must not be read on the refusal
  // path.
  if (!cardTouchPoint(c.board, static_cast<int>(pile), static_cast<int>(index), x, y))
    return "card " + std::to_string(index) + " of pile " + std::to_string(pile) +
           " is covered by other cards";
  // Press and release share one point, so the pair carries no drag distance.
  c.board.lbuttondown(x, y);
  c.board.lbuttonup(x, y);
  return {};
}

std::string actTap(PlayContext& c, const std::vector<long>& op) {
  return tapCard(c, op[0], op[1]);
}

std::string actStock(PlayContext& c, const std::vector<long>& op) {
  const long pile = op[0];
  if (pile < 0 || pile >= c.board.cellCount()) return "no pile " + std::to_string(pile);
  const Tcell& stock = c.board.cell(static_cast<int>(pile));
  if (stock.kind != KIND_STOCK) return "pile " + std::to_string(pile) + " is not a stock";
  // The last index is the one tapped: 23 for a stock of 24 cards. An empty stock passes 0, the one
  // index tapCard accepts for an empty pile.
  return tapCard(c, pile, stock.len > 0 ? stock.len - 1 : 0);
}

// The operand count is what protects the handlers: they read op[0], op[1] and op[2] without
// checking the size, so it must cover the highest index a handler uses.
const PlayAction ACTIONS[] = {
    {"move", 3, actMove},       {"undo", 0, actUndo},       {"redo", 0, actRedo},
    {"undoall", 0, actUndoAll}, {"redoall", 0, actRedoAll}, {"frames", 1, actFrames},
    {"moves", 0, actMoves},     {"tap", 2, actTap},         {"stock", 1, actStock},
};

// The header lines of tablorum-cli solve, read and ignored, so that its
// output replays as it stands.
const char* const SOLVE_HEADERS[] = {"result", "states", "seconds", "solver"};

// errno is cleared first because strtol leaves it alone on success. The end test refuses trailing
// characters such as "12x", and the strict bounds keep the value inside int, which the handlers
// rely on when they cast.
bool parseLong(const std::string& text, long& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end && *end == 0 && value > INT_MIN && value < INT_MAX;
}

// Runs one line; returns an empty string, or the reason it changed nothing.
std::string runLine(PlayContext& c, const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // A header matches on its first word alone, whatever follows it, so "states 1500" is passed over
  // without an operand check.
  for (const char* header : SOLVE_HEADERS)
    if (word == header) return {};
  for (const PlayAction& a : ACTIONS) {
    if (word != a.name) continue;
    if (static_cast<int>(words.size()) != a.operands)
      return word + " wants " + std::to_string(a.operands) + " operand" +
             (a.operands == 1 ? "" : "s");
    // All operands are parsed before the handler runs, so a bad last operand leaves the table
    // untouched.
    std::vector<long> ops(words.size());
    for (size_t i = 0; i < words.size(); ++i)
      if (!parseLong(words[i], ops[i])) return "'" + words[i] + "' is not a number";
    return a.run(c, ops);
  }
  return "unknown action '" + word + "'";
}

}  // namespace

int cmdPlay(const Args& args) {
  GameSeed gs;
  int code = 0;
  // The order matters: parseGameSeed fills gs.game, which requirePlayable then uses as an index.
  // The first check that fails sets the exit code.
  if (!parseGameSeed(args, gs, code) || !checkArguments(args, {"--seed"}, code) ||
      !requirePlayable(gs.game, code))
    return code;
  useMemoryStore();
  AppGameData* data = AppGameData::Get();
  // The game screen's Replay: the deal of this seed, not counted.
  data->curGame = data->selGame = gs.game;
  data->dealt = 0;
  data->replayDeal = 1;
  // The seed keeps its 32 bits but is stored signed, so 4294967295 is held as -1.
  data->dealSeed = static_cast<int32_t>(gs.seed);

  BGameLogic& logic = *BGameApp::Get()->GetLogic();
  logic.trace = nullptr;
  logic.Reset();
  Board& board = *logic.board;
  // Reset may end with another game type or none; comparing with the catalogue entry makes sure
  // the actions drive the game that was asked for.
  if (board.gameType != &BGameType[gs.game]) {
    std::fprintf(stderr,
                 "tablorum-cli: game %d has no description naming a game with piles to deal\n",
                 gs.game);
    return 1;
  }

  PlayContext context{logic, board};
  bool allDone = true;
  std::string line;
  for (int lineNo = 1; std::getline(std::cin, line); ++lineNo) {
    // Input with CRLF line ends leaves a carriage return after getline; left in place, it would
    // become part of the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::string why = runLine(context, line.substr(start));
    if (!why.empty()) {
      std::fprintf(stderr, "tablorum-cli: line %d: %s\n", lineNo, why.c_str());
      allDone = false;
      continue;
    }
    stepUntilIdle(logic, IDLE_FRAME_LIMIT);
    // stepUntilIdle gives up at the frame limit, so the busy state has to be asked again to tell a
    // settled table from one still moving.
    if (runtimeBusy(logic)) {
      std::fprintf(stderr, "tablorum-cli: line %d: still moving after %d frames\n", lineNo,
                   IDLE_FRAME_LIMIT);
      allDone = false;
    }
  }

  // The done count and percentage are recalculated here, before the status line reads them.
  board.calcDone();
  std::fputs(dealText(board, gs.game, gs.seed).c_str(), stdout);
  std::printf("status moves %d done %d percent %d score %d won %d\n", board.moves, board.doneCards,
              board.donePercent, board.score, board.checkFinish() ? 1 : 0);
  std::fflush(stdout);
  BGameApp::Release();
  return allDone ? 0 : 1;
}
