// SPDX-License-Identifier: GPL-3.0-or-later
// The table-text loader: a game from the first byte, then the text. A table
// it takes must print back to the same text and survive the move rules,
// completion and hints.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/cli/common.h"
#include "engine/table_text.h"
#include "reliability/saved_games.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static MemoryFiles files;
  AppGameData::useMemoryFiles(&files);
  AppGameData::trace = nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& games = saved::playableGames();
  GameSeed gs;
  gs.game = games[data[0] % games.size()];
  gs.seed = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto board = dealtBoard(gs);
  std::string error;
  if (!loadTableText(*board, text, &error)) return 0;
  const std::string printed = tableText(*board);
  auto again = dealtBoard(gs);
  if (!loadTableText(*again, printed, &error) || tableText(*again) != printed) std::abort();
  movesText(*board);
  board->calcDone();
  board->checkFinish();
  board->hint();
  return 0;
}
