// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

// Lays the pictures out as a grid on one black surface, each scaled into its own cell, and saves
// the result as a PNG.
bool writePictureSheet(const std::vector<std::string>& pictures, int columns, int cellW, int cellH,
                       const std::string& out) {
  if (pictures.empty() || columns <= 0 || cellW <= 0 || cellH <= 0) return false;
  // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const int rows = (int(pictures.size()) + columns - 1) / columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return false;
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 255));
  for (size_t i = 0; i < pictures.size(); ++i) {
    SDL_Surface* loaded = IMG_Load(pictures[i].c_str());
    if (!loaded) continue;
    SDL_Surface* p = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!p) continue;
    // Pixels are copied as they are, alpha included, not blended with the black below.
    SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
    // Two pixels of black between cells.
    SDL_Rect to{int(i) % columns * cellW + 1, int(i) / columns * cellH + 1, cellW - 2, cellH - 2};
    // Fills the whole inner cell, so a picture of another shape is stretched.
    SDL_BlitScaled(p, nullptr, sheet, &to);
    SDL_FreeSurface(p);
  }
  const bool ok = IMG_SavePNG(sheet, out.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace platform
