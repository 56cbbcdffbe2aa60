// SPDX-License-Identifier: GPL-3.0-or-later
// Small drawing vocabulary shared by every picture: canvases, colours, the
// four suit shapes, outlined text and a reproducible noise source.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "typeface.h"

namespace assetgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// An ARGB image with a cairo context on it; the context is gone once the
// surface is taken.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Surface take();

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};
Rgba hex(uint32_t rgb, double alpha = 1.0);
Rgba mix(Rgba a, Rgba b, double t);
Rgba lighter(Rgba c, double amount);  // towards white
Rgba darker(Rgba c, double amount);   // towards black
inline Rgba withAlpha(Rgba c, double a) {
  return {c.r, c.g, c.b, a};
}
void setColor(cairo_t* cr, Rgba c);
void addStop(cairo_pattern_t* p, double offset, Rgba c);
struct Stop {
  double offset;
  Rgba colour;
};
// Fills the current path with the gradient given its stops, keeping the path
// when preserve is set; the pattern is released.
void fillWith(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<Stop> stops,
              bool preserve = false);
// A vertical gradient from top to bottom, set as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Suits in the card byte's order: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
inline bool isRedSuit(int suit) {
  return suit < 2;
}
Rgba suitInk(int suit);
// The inks suitInk gives: 0 red and black; 1 four colours (hearts red,
// diamonds blue, clubs green, spades black), for the faces that tell all four
// suits apart at a glance.
void setSuitPalette(int palette);
// Adds the outline of a suit symbol, size being its height, centred on (cx, cy).
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size);
void fillSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgba color);

struct TextStyle {
  Typeface face = Typeface::sansBold;
  double size = 20;
  Rgba fill{1, 1, 1, 1};
  cairo_pattern_t* fillPattern = nullptr;  // replaces fill when set; not owned
  Rgba outline{0, 0, 0, 0};
  double outlineWidth = 0;
  Rgba shadow{0, 0, 0, 0};
  double shadowDx = 0, shadowDy = 0;
  double scaleX = 1;  // horizontal squeeze for tight places
};

enum class Align { left, centre, right };

// Advance width of the text in the style.
double textWidth(cairo_t* cr, const TextStyle& style, const std::string& text);
// Height of a capital letter in the style, for centring text on a line.
double capHeight(cairo_t* cr, const TextStyle& style);
// Draws the text with its baseline at y.
void drawText(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align);
// Draws the text with its capitals centred vertically on cy.
void drawTextCentred(cairo_t* cr, const TextStyle& style, const std::string& text, double cx,
                     double cy);

// A small, fully specified generator: the same seed gives the same pictures
// and sounds on every machine and library version.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  double signedUnit() { return range(-1.0, 1.0); }

 private:
  uint64_t state_;
};

// Lattice hash in [0, 1) and a smooth value noise over it.
double latticeNoise(int x, int y, uint32_t seed);
double valueNoise(double x, double y, uint32_t seed);

}  // namespace assetgen
