// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Wraps cairo for the picture makers: canvases, colours, gradients, suit outlines, text and
// repeatable noise. A Canvas owns a surface and its context; callers draw through cr() and finish
// with take(), which hands the surface over. surface_ must stay declared before cr_, because the
// context is created from it. The drawing helpers share the context's current path and source:
// roundedRect and suitPath only add outlines, while fillSuit and drawText build a path of their
// own and use it up. The suit palette is the one setting shared by the whole program.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  applyFontOptions(cr_);
}

// After take() both pointers are null and nothing is left to release here.
Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

// Call once, when drawing is over: cr() gives null afterwards. Ownership of the surface moves to
// the result, and the flush completes pending drawing before the pixels are read.
Surface Canvas::take() {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_flush(surface_);
  Surface result(surface_);
  surface_ = nullptr;
  return result;
}

// Splits 0xRRGGBB into fractions: 0x1C6B3A gives 28/255, 107/255 and 58/255.
Rgba hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The white target carries c's own alpha, so only the colour moves: amount 0.5 takes a channel of
// 0.2 to 0.6.
Rgba lighter(Rgba c, double amount) {
  return mix(c, {1, 1, 1, c.a}, amount);
}
Rgba darker(Rgba c, double amount) {
  return mix(c, {0, 0, 0, c.a}, amount);
}

void setColor(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void addStop(cairo_pattern_t* p, double offset, Rgba c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void fillWith(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<Stop> stops,
              bool preserve) {
  for (const Stop& stop : stops) addStop(gradient, stop.offset, stop.colour);
  cairo_set_source(cr, gradient);
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(gradient);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  cairo_set_source(cr, p);
  // The context holds its own reference to the source, so this one can be dropped.
  cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so that the corner arcs cannot overlap: 40 by 10
  // with r = 12 uses 5.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path cairo would join the first arc to an earlier current point with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

namespace {
// Stays in force for later suitInk calls until setSuitPalette changes it.
int gSuitPalette = 0;
}  // namespace

void setSuitPalette(int palette) {
  gSuitPalette = palette;
}

Rgba suitInk(int suit) {
  if (gSuitPalette == 1) {
    const uint32_t four[4] = {0xD3151B, 0x1747C9, 0x13803A, 0x15171C};
    // The mask keeps the index within the four entries.
    return hex(four[suit & 3]);
  }
  return isRedSuit(suit) ? hex(0xD3151B) : hex(0x15171C);
}

// The scaling is undone at the end but the path stays, since cairo's save and restore do not cover
// it. A later stroke therefore has its width in the caller's units, not in multiples of size.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  // Every shape lives in a unit box centred on the origin, y downwards, and
  // every sub-path turns the same way so that overlapping parts unite.
  switch (suit) {
    case 0:  // heart
      cairo_move_to(cr, 0, 0.46);
      cairo_curve_to(cr, -0.2, 0.24, -0.52, 0.06, -0.52, -0.18);
      cairo_curve_to(cr, -0.52, -0.38, -0.38, -0.5, -0.25, -0.5);
      cairo_curve_to(cr, -0.12, -0.5, -0.03, -0.42, 0, -0.3);
      cairo_curve_to(cr, 0.03, -0.42, 0.12, -0.5, 0.25, -0.5);
      cairo_curve_to(cr, 0.38, -0.5, 0.52, -0.38, 0.52, -0.18);
      cairo_curve_to(cr, 0.52, 0.06, 0.2, 0.24, 0, 0.46);
      cairo_close_path(cr);
      break;
    case 1:  // diamond, sides drawn slightly inwards
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.1, -0.32, 0.24, -0.16, 0.4, 0);
      cairo_curve_to(cr, 0.24, 0.16, 0.1, 0.32, 0, 0.5);
      cairo_curve_to(cr, -0.1, 0.32, -0.24, 0.16, -0.4, 0);
      cairo_curve_to(cr, -0.24, -0.16, -0.1, -0.32, 0, -0.5);
      cairo_close_path(cr);
      break;
    case 2: {  // club: three leaves and a flared stem
      const double r = 0.225;
      const double leaves[3][2] = {{0, -0.255}, {-0.26, 0.07}, {0.26, 0.07}};
      for (const auto& leaf : leaves) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, leaf[0], leaf[1], r, 0, 2 * M_PI);
      }
      cairo_new_sub_path(cr);
      // This small disc closes the gap at the centre, which none of the three leaves reaches: the
      // top leaf ends at y = -0.03.
      cairo_arc(cr, 0, 0.02, 0.12, 0, 2 * M_PI);
      cairo_move_to(cr, 0.05, 0.05);
      cairo_curve_to(cr, 0.06, 0.28, 0.13, 0.42, 0.24, 0.5);
      cairo_line_to(cr, -0.24, 0.5);
      cairo_curve_to(cr, -0.13, 0.42, -0.06, 0.28, -0.05, 0.05);
      cairo_close_path(cr);
      break;
    }
    default:  // spade: an upturned heart on a flared stem
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.2, -0.27, 0.52, -0.1, 0.52, 0.12);
      cairo_curve_to(cr, 0.52, 0.29, 0.39, 0.38, 0.26, 0.38);
      cairo_curve_to(cr, 0.15, 0.38, 0.07, 0.32, 0.04, 0.25);
      cairo_curve_to(cr, 0.06, 0.36, 0.12, 0.44, 0.22, 0.5);
      cairo_line_to(cr, -0.22, 0.5);
      cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.36, -0.04, 0.25);
      cairo_curve_to(cr, -0.07, 0.32, -0.15, 0.38, -0.26, 0.38);
      cairo_curve_to(cr, -0.39, 0.38, -0.52, 0.29, -0.52, 0.12);
      cairo_curve_to(cr, -0.52, -0.1, -0.2, -0.27, 0, -0.5);
      cairo_close_path(cr);
      break;
  }
  cairo_restore(cr);
}

void fillSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgba color) {
  cairo_new_path(cr);
  suitPath(cr, suit, cx, cy, size);
  setColor(cr, color);
  cairo_fill(cr);
}

namespace {

void selectFont(cairo_t* cr, const TextStyle& style) {
  cairo_set_font_face(cr, cairoFace(style.face));
  cairo_set_font_size(cr, style.size);
}

}  // namespace

double textWidth(cairo_t* cr, const TextStyle& style, const std::string& text) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  // The font is measured unsqueezed, so the factor is applied here: 300 at 0.8 gives 240.
  return e.x_advance * style.scaleX;
}

double capHeight(cairo_t* cr, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  cairo_restore(cr);
  // The bearing runs from the baseline up to the top of the H, which is negative with y downwards.
  return -e.y_bearing;
}

void drawText(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align) {
  // Alignment is settled in the caller's units, before the squeeze is applied to the context.
  double w = textWidth(cr, style, text);
  if (align == Align::centre) x -= w / 2;
  if (align == Align::right) x -= w;
  cairo_save(cr);
  selectFont(cr, style);
  cairo_new_path(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, style.scaleX, 1);
  if (style.shadow.a > 0) {
    cairo_save(cr);
    // The squeeze is already active, so the offset is divided by it: at 0.5 an offset of 3 becomes
    // 6 and lands 3 away again.
    cairo_translate(cr, style.shadowDx / style.scaleX, style.shadowDy);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    setColor(cr, style.shadow);
    // The shadow is stroked as well, so it is as broad as the outlined letters.
    if (style.outlineWidth > 0) {
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text.c_str());
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    setColor(cr, style.outline);
    // A stroke lies half inside the letter, where the fill then covers it. Doubling the width
    // leaves outlineWidth outside: 3 strokes 6.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  if (style.fillPattern) {
    cairo_set_source(cr, style.fillPattern);
  } else {
    setColor(cr, style.fill);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawTextCentred(cairo_t* cr, const TextStyle& style, const std::string& text, double cx,
                     double cy) {
  // With capitals 40 high and cy = 100 the baseline is 120, so they span 80 to 120.
  drawText(cr, style, text, cx, cy + capHeight(cr, style) / 2, Align::centre);
}

// Zero would map to itself for ever; the constant added in the constructor keeps seed 0 away from
// that state.
uint32_t Rng::next() {
  // xorshift64*, upper half of the product.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::uniform() {
  // Dividing by 2 to the 32nd keeps even the largest value below 1.
  return next() / 4294967296.0;
}
double Rng::range(double lo, double hi) {
  return lo + (hi - lo) * uniform();
}

// The casts to unsigned make negative coordinates and overflowing products wrap in a defined way.
double latticeNoise(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / 16777216.0;
}

// Blends the four lattice values around the point. The weights ease in and out, so the slope is
// zero at lattice lines and no creases show: a fraction of 0.25 weighs 0.15625.
double valueNoise(double x, double y, uint32_t seed) {
  // floor, not a plain cast, keeps the fraction within 0 to 1 for negative input: -0.5 belongs to
  // cell -1.
  int x0 = static_cast<int>(std::floor(x));
  int y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  double a = latticeNoise(x0, y0, seed), b = latticeNoise(x0 + 1, y0, seed);
  double c = latticeNoise(x0, y0 + 1, seed), d = latticeNoise(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace assetgen
