// SPDX-License-Identifier: GPL-3.0-or-later
// list, deal and moves: the catalogue and a dealt table as text.

#include <cstdio>

#include "app/cli/common.h"
#include "catalogue/board_type.h"

// Prints the catalogue, a fresh deal or the legal moves of a fresh deal, and returns. cmdDeal and
// cmdMoves validate their arguments, build a board with dealtBoard and hand it to dealText or
// movesText.
int cmdList(const Args& args) {
  if (!args.empty()) return usageError("list takes no arguments, not '" + args[0] + "'");
  for (int i = 0; i < CATALOGUE_GAMES; ++i) {
    const BGAMETYPE& t = BGameType[i];
    bool described = BoardType[i].name[0] != 0 && BoardType[i].objective[0] != 0;
    std::printf("%d\t%s\t%d\t%s\n", i, t.name, t.groupCount, described ? "described" : "-");
  }
  return 0;
}

int cmdDeal(const Args& args) {
  // The flag is looked for before any other check, because checkArguments below knows only --seed
  // and would refuse it.
  for (const std::string& a : args)
    if (a == "--winnable") return cmdDealWinnable(args);
  GameSeed gs;
  int code = 0;
  if (!parseGameSeed(args, gs, code) || !checkArguments(args, {"--seed"}, code) ||
      !requirePlayable(gs.game, code))
    return code;
  auto board = dealtBoard(gs);
  std::fputs(dealText(*board, gs.game, gs.seed).c_str(), stdout);
  return 0;
}

int cmdMoves(const Args& args) {
  GameSeed gs;
  int code = 0;
  if (!parseGameSeed(args, gs, code) || !checkArguments(args, {"--seed"}, code) ||
      !requirePlayable(gs.game, code))
    return code;
  auto board = dealtBoard(gs);
  std::fputs(movesText(*board).c_str(), stdout);
  return 0;
}
