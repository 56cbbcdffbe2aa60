// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the game program.
#pragma once

#include <string>

namespace game {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  int frames = -1;  // -1: not given
  std::string script;
  std::string dataDir;
  std::string assets;
  std::string game;  // --game NAME|INDEX: start straight into that game
  int width = 450, height = 800;
  bool sizeGiven = false;  // --size was given: the window opens at it, whatever was kept
};

// False with a reason for the first argument that is not understood.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
const char* usage();

// The assets directory: `given` when set; else, when the program runs from a
// build tree (its CMakeCache.txt two levels up), the build's assets; else the
// installed ones, <prefix>/share/tablorum/assets beside the program's
// <prefix>/games, then the data directory the build was configured for.
// Empty when none holds the game's pictures.
std::string findAssets(const std::string& given, const std::string& programDir);

}  // namespace game
