// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli play's action reader: a game and seed from the first bytes,
// then the rest as the lines read from standard input.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/cli/common.h"
#include "reliability/saved_games.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Nothing of a run reaches the disk.
  static MemoryFiles files;
  AppGameData::useMemoryFiles(&files);
  AppGameData::trace = nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto& games = saved::playableGames();
  const int game = games[data[0] % games.size()];
  const std::string seed = std::to_string(data[1]);
  std::string script(reinterpret_cast<const char*>(data + 2), size - 2);
  // Long waits are the same code as short ones; they only slow the search.
  for (size_t at = script.find("frames"); at != std::string::npos; at = script.find("frames", at))
    script.replace(at, 6, "frame ");
  std::istringstream input(script);
  std::streambuf* saved = std::cin.rdbuf(input.rdbuf());
  cmdPlay({std::to_string(game), "--seed", seed});
  std::cin.rdbuf(saved);
  std::cin.clear();
  return 0;
}
