// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the generator makes, held in memory until it is written out or
// laid on the contact sheet.
#pragma once

#include <string>
#include <vector>

#include "paint.h"

namespace assetgen {

struct Picture {
  std::string file;  // "cardset00.png"
  Surface image;
  int cellW = 0, cellH = 0;  // the cell of a sheet; the whole image otherwise
  int columns = 1, rows = 1;
};

struct Glyph {
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct BitmapFont {
  std::string file;      // "font.fnt"
  std::string pageFile;  // "font_0.png"
  std::string text;      // the AngelCode text description
  Surface page;
  std::vector<Glyph> glyphs;
  int lineHeight = 0;
  std::string sample;  // a line of the font for the contact sheet
};

struct Sound {
  std::string file;  // "sound_error.ogg"
  std::vector<float> samples;
  int rate = 0;
  std::string ogg;
};

struct AssetSet {
  std::vector<Picture> pictures;
  std::vector<BitmapFont> fonts;
  std::vector<Sound> sounds;
};

// Sheets of equal cells drawn one by one: draw(cr, frame) paints a cell in
// its own coordinates, with the cell already clipped.
template <typename Draw>
Picture makeSheet(const std::string& name, int cellW, int cellH, int columns, int rows, Draw draw) {
  Canvas canvas(cellW * columns, cellH * rows);
  cairo_t* cr = canvas.cr();
  for (int frame = 0; frame < columns * rows; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, (frame % columns) * cellW, (frame / columns) * cellH);
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw(cr, frame);
    cairo_restore(cr);
  }
  return Picture{name + ".png", canvas.take(), cellW, cellH, columns, rows};
}

template <typename Draw>
Picture makeImage(const std::string& file, int width, int height, Draw draw) {
  Canvas canvas(width, height);
  draw(canvas.cr());
  return Picture{file, canvas.take(), width, height, 1, 1};
}

// The parts of the set, each in its own file.
void addCardArt(AssetSet& set);
void addEffectArt(AssetSet& set);
void addScreenArt(AssetSet& set);
void addBitmapFonts(AssetSet& set);
void addSounds(AssetSet& set);

// The program's icon, size units square, drawn from the origin.
void drawAppIcon(cairo_t* cr, double size);
// The icon in every size a desktop asks for, as dir/hicolor/NxN/apps/
// tablorum.png, and drawn as paths into dir/hicolor/scalable/apps/
// tablorum.svg; false with a reason on the first failure.
bool writeIcons(const std::string& dir, std::string& error);

// Writes every file into dir; false with a reason on the first failure.
bool writeAssets(const AssetSet& set, const std::string& dir, std::string& error);
// Draws the review page of the whole set.
bool writeContactSheet(const AssetSet& set, const std::string& file, std::string& error);

}  // namespace assetgen

namespace assetgen {
// The green table, used as the atlas sheet and as a screen image.
// Felt 0: green baize; 1: blue; 2: claret.
Picture makeFelt(const std::string& file, int width, int height, int felt = 0);
}  // namespace assetgen
