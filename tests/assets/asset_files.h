// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the generated assets back: PNG images through cairo, AngelCode
// text fonts through a small parser of their own.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace assettest {

inline const std::string kAssetDir = TABLORUM_BINARY_DIR "/assets";

struct ImageDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Image = std::unique_ptr<cairo_surface_t, ImageDeleter>;

// Null when the file is missing or not a PNG.
Image loadPng(const std::string& path);
int width(const Image& image);
int height(const Image& image);
// Premultiplied ARGB pixel; alpha in the top byte.
uint32_t pixel(const Image& image, int x, int y);

struct FntGlyph {
  int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

struct Fnt {
  int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0;
  std::string pageFile;
  std::map<int, FntGlyph> glyphs;
  std::map<std::pair<int, int>, int> kernings;
};

// Parses a text .fnt; false with a reason when a line is malformed.
bool parseFnt(const std::string& path, Fnt& font, std::string& error);
// Width of a one-line text set in the font, in font pixels.
int textWidth(const Fnt& font, const std::string& text);

}  // namespace assettest
