// SPDX-License-Identifier: GPL-3.0-or-later
// Small pictures and a font written on the spot, for tests, benchmarks and the
// demo, so that none of them needs the game's real assets.
#pragma once

#include <string>

#include "platform/geometry.h"

struct SDL_Surface;

namespace platform::fixtures {

SDL_Surface* solidSurface(int width, int height, Color4B color);
bool writeSolidPng(const std::string& path, int width, int height, Color4B color);

// The colour of cell `index` of a grid sheet: distinct for indexes 0..199.
Color4B gridCellColor(int index);
// A sheet of columns x rows cells of cellW x cellH pixels, cell i (row-major)
// filled with gridCellColor(i) inside a 2-pixel dark frame. With cornerCut > 0
// each cell's corners are clear for that many pixels, as on rounded cards.
bool writeGridSheet(const std::string& path, int cellW, int cellH, int columns, int rows,
                    int cornerCut = 0);

// A bitmap font of the printable ASCII characters drawn as 5 x 7 blocks of
// `pixel` x `pixel` pixels, white on transparent: `dir`/`name` (.fnt text) and
// its page `dir`/<name without .fnt>.png. Advance 6 blocks, line height 9.
bool writeBlockFont(const std::string& dir, const std::string& name, int pixel = 4);

}  // namespace platform::fixtures
