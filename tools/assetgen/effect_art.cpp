// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the table effects: tumbling suits and court medallions, the
// flame bursts (drawn for additive blending, so black means "no light"), the
// star burst of the win popup, its turning light and the banners.
#include <cmath>
#include <string>

#include "asset_set.h"
#include "card_art.h"
#include "paint.h"

namespace assetgen {
namespace {

// A glossy suit symbol with a white rim, as it tumbles up from a card.
void drawGlossySuit(cairo_t* cr, int suit, double cx, double cy, double size) {
  // The sheet calls this with size 104 at the centre of a 128 tile.
  Rgba ink = suitInk(suit);
  Rgba top = isRedSuit(suit) ? hex(0xFF6A5E) : hex(0x5A6072);
  Rgba bottom = isRedSuit(suit) ? hex(0xA8060C) : hex(0x0A0B10);
  cairo_new_path(cr);
  suitPath(cr, suit, cx, cy, size);
  setColor(cr, hex(0xFFFFFF));
  // The stroke is centred on the outline and the gradient fill then covers its inner half, so the
  // rim that stays visible is half the line width: at size 104 the line is 7.28 wide and 3.64
  // shows.
  cairo_set_line_width(cr, size * 0.07);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The path has to outlive the stroke because the gradient fill below uses it again.
  cairo_stroke_preserve(cr);
  fillWith(cr, cairo_pattern_create_linear(cx, cy - size / 2, cx, cy + size / 2),
           {{0, top}, {0.55, ink}, {1, bottom}}, true);
  // A highlight over the upper left of the shape.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_translate(cr, cx - size * 0.18, cy - size * 0.3);
  cairo_scale(cr, size * 0.32, size * 0.18);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_fill(cr);
}

// Layers are painted from the back: gold disc, paler disc 6 units smaller, court figure, then both
// outlines. The numbers assume a 128 tile: radius 58 plus half of the 2-wide outline reaches 59 of
// the 64 available. The gradient ends 6 and 122 are the disc's top and bottom, so they must move
// with r.
void drawCourtMedallion(cairo_t* cr, int suit, int rank) {
  const double c = 64, r = 58;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  fillWith(cr, cairo_pattern_create_linear(0, 6, 0, 122), {{0, hex(0xFFE48A)}, {1, hex(0xB07A18)}});
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r - 6, 0, 2 * M_PI);
  setVerticalGradient(cr, 12, 116, hex(0xFFF8E6), hex(0xEBD9A8));
  // The inner circle is kept because it becomes the clip that holds the court figure inside the
  // disc.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  drawCourtFigure(cr, suit, rank, 18, 14, 92, 104);
  cairo_restore(cr);
  // cairo_clip used up the circle, so it is built again. Stroking after the restore leaves the
  // line's outer half unclipped and covers the edge where the figure was cut.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r - 6, 0, 2 * M_PI);
  setColor(cr, hex(0x8A5E12));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  setColor(cr, hex(0x6E4A0E));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Light colours of the four suits' flames.
Rgba flameColour(int suit) {
  // The order matches the cases of suitPath: heart, diamond, club, spade. The mask keeps the index
  // within the table, so 5 would read entry 1.
  static const uint32_t colours[4] = {0xFF5A2A, 0xFFA01E, 0x3CD27A, 0x4A8CFF};
  return hex(colours[suit & 3]);
}

// A soft radial glow: colour at the centre fading to black at radius.
void radialGlow(cairo_t* cr, double cx, double cy, double radius, Rgba core, Rgba edge) {
  // The last stop has zero alpha, so the rim blends into whatever lies beneath. The edge colour is
  // reached at 35% of the radius, which is 21.7 for a radius of 62, and the rest is falloff.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  addStop(p, 0, core);
  addStop(p, 0.35, edge);
  addStop(p, 1, {0, 0, 0, 0});
  cairo_set_source(cr, p);
  // cairo_arc joins itself to an existing current point with a line, so callers must arrive with
  // no unfinished path.
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The layers go from soft to sharp: glow, rays, then the nearly opaque suit shape, which must come
// last to stay readable.
void drawSuitFlame(cairo_t* cr, int suit) {
  Rgba c = flameColour(suit);
  Rgba edge = c;
  edge.a = 0.55;
  radialGlow(cr, 64, 64, 62, lighter(c, 0.5), edge);
  // Rays around the centre.
  cairo_save(cr);
  cairo_translate(cr, 64, 64);
  for (int i = 0; i < 12; ++i) {
    // The rotation accumulates, so twelve steps of 30 degrees go once round. Points are
    // transformed as they are added, so earlier rays stay where they were.
    cairo_rotate(cr, M_PI / 6);
    cairo_move_to(cr, -3, 0);
    // Tips alternate between 58 and 44 units from the centre for even and odd i.
    cairo_line_to(cr, 0, -58 + (i % 2) * 14);
    cairo_line_to(cr, 3, 0);
    cairo_close_path(cr);
  }
  Rgba ray = lighter(c, 0.4);
  ray.a = 0.5;
  setColor(cr, ray);
  // The rays form one path filled once, so their overlap near the centre does not add up the
  // half-transparent colour.
  cairo_fill(cr);
  cairo_restore(cr);
  Rgba shape = lighter(c, 0.75);
  shape.a = 0.9;
  fillSuit(cr, suit, 64, 64, 52, shape);
}

void drawCardFlame(cairo_t* cr) {
  // A card-shaped ring of light, brightest on the card's edge.
  const double w = 74, h = 100;
  for (int i = 0; i < 12; ++i) {
    // Each ring lies 2 units outside the previous one while the line is 2.6 wide, so neighbours
    // overlap and leave no gaps. The corner radius grows by the same amount to keep the rings
    // parallel.
    double grow = i * 2.0;
    roundedRect(cr, 64 - w / 2 - grow, 64 - h / 2 - grow, w + 2 * grow, h + 2 * grow, 8 + grow);
    Rgba c = mix(hex(0xFFF3B0), hex(0xFF8A10), i / 11.0);
    // Opacity drops faster than linearly: 0.85 at i = 0, about 0.24 at i = 6 and about 0.01 at i =
    // 11.
    c.a = 0.85 * std::pow(1 - i / 12.0, 1.8);
    setColor(cr, c);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
  roundedRect(cr, 64 - w / 2, 64 - h / 2, w, h, 8);
  setColor(cr, hex(0xFFD070, 0.18));
  cairo_fill(cr);
}

void drawLargeFlame(cairo_t* cr) {
  // A wide burst of light behind the win banner.
  cairo_save(cr);
  cairo_translate(cr, 295, 102);
  // Everything below is drawn as a circle of radius 295 and squashed to 102 in height, which fits
  // the 590 by 204 picture.
  cairo_scale(cr, 1, 204.0 / 590.0);
  // The fixed seed makes the burst identical on each run. Adding or reordering draws from rng
  // changes the rays that follow.
  Rng rng(7);
  for (int i = 0; i < 40; ++i) {
    // Rays are about 0.157 radians apart and the jitter is at most 0.04 either way, so neighbours
    // never swap places.
    double a = i * (2 * M_PI / 40) + rng.range(-0.04, 0.04);
    double len = rng.range(200, 292);
    cairo_save(cr);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, 0, 7);
    cairo_close_path(cr);
    // The gradient is set while the rotation is active, so it runs along this ray and reaches zero
    // alpha at the tip.
    fillWith(cr, cairo_pattern_create_linear(0, 0, len, 0),
             {{0, hex(0xFFE080, 0.8)}, {1, hex(0xFF6000, 0)}});
    cairo_restore(cr);
  }
  radialGlow(cr, 0, 0, 295, hex(0xFFF6D0), hex(0xFF9A20, 0.6));
  cairo_restore(cr);
}

// A four-pointed sparkle.
void sparkle(cairo_t* cr, double x, double y, double size, Rgba c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, 0, -size);
  // Both control points sit at the same spot near the centre, which pulls each side inwards and
  // leaves four thin points. For size 10 that spot is (1.2, -1.2).
  cairo_curve_to(cr, size * 0.12, -size * 0.12, size * 0.12, -size * 0.12, size, 0);
  cairo_curve_to(cr, size * 0.12, size * 0.12, size * 0.12, size * 0.12, 0, size);
  cairo_curve_to(cr, -size * 0.12, size * 0.12, -size * 0.12, size * 0.12, -size, 0);
  cairo_curve_to(cr, -size * 0.12, -size * 0.12, -size * 0.12, -size * 0.12, 0, -size);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawStarBurst(cairo_t* cr, int frame) {
  // Sixteen steps: a flash, then a ring of sparkles flying out and fading.
  const double t = frame / 15.0;
  const double c = 64;
  // The flash reaches zero at t = 0.4545, so it appears in frames 0 to 6 only.
  const double flash = std::max(0.0, 1 - t * 2.2);
  if (flash > 0)
    radialGlow(cr, c, c, 20 + 40 * t, hex(0xFFFFFF, flash), hex(0xFFD040, flash * 0.7));
  // The last frames keep a glimmer: the burst is hidden after its last frame.
  const double fade = t < 0.45 ? 1.0 : 1 - 0.7 * (t - 0.45) / 0.55;
  // The ring starts fast and slows down: the radius is 8 at t = 0 and 58 at t = 1, with about 45
  // already reached at t = 0.5.
  const double radius = 8 + 50 * (1 - (1 - t) * (1 - t));
  for (int i = 0; i < 10; ++i) {
    // Sparkles turn one way as t grows and the dots below turn the other way. Odd sparkles are
    // smaller and sit further in, at 0.78 of the radius.
    double a = i * (2 * M_PI / 10) + t * 0.6;
    double r = radius * (i % 2 ? 0.78 : 1.0);
    double size = (i % 2 ? 7 : 10) * (1 - 0.35 * t);
    sparkle(cr, c + r * std::cos(a), c + r * std::sin(a), size,
            withAlpha(mix(hex(0xFFFFFF), hex(0xFFC030), t), fade));
  }
  // A small trailing ring of dots.
  for (int i = 0; i < 16; ++i) {
    double a = i * (2 * M_PI / 16) - t * 0.4;
    double r = radius * 0.6;
    cairo_new_path(cr);
    cairo_arc(cr, c + r * std::cos(a), c + r * std::sin(a), 1.8 * (1 - t) + 0.6, 0, 2 * M_PI);
    setColor(cr, hex(0xFFE9A0, fade * 0.9));
    cairo_fill(cr);
  }
}

void drawLightRays(cairo_t* cr) {
  // Rays turning behind the winning percentage.
  const double c = 256;
  cairo_save(cr);
  cairo_translate(cr, c, c);
  for (int i = 0; i < 18; ++i) {
    cairo_save(cr);
    // Wedges are 20 degrees apart and about 8.6 degrees wide. The inner save and restore undo the
    // rotation only; the path is not part of the saved state, so the wedges pile up for a single
    // fill.
    cairo_rotate(cr, i * (2 * M_PI / 18));
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 250, -0.075, 0.075);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  // This fill must happen before the restore because the gradient is centred on the translated
  // origin.
  fillWith(cr, cairo_pattern_create_radial(0, 0, 20, 0, 0, 250),
           {{0, hex(0xFFF4C0, 0.95)}, {0.5, hex(0xFFD050, 0.5)}, {1, hex(0xFFB020, 0)}});
  cairo_restore(cr);
  radialGlow(cr, c, c, 120, hex(0xFFF8E0, 0.8), hex(0xFFD060, 0.35));
}

void drawBanner(cairo_t* cr, bool good) {
  // A ribbon with folded ends; its message is written on it at run time.
  const double w = 560;
  const Rgba face = good ? hex(0xD42A2A) : hex(0x3A4A6A);
  const Rgba fold = darker(face, 0.45);
  const Rgba tail = darker(face, 0.2);
  // Tails behind the ribbon.
  for (int side = 0; side < 2; ++side) {
    double dir = side ? -1 : 1;
    double x0 = side ? w - 8 : 8;
    cairo_move_to(cr, x0, 62);
    cairo_line_to(cr, x0 + dir * 78, 62);
    cairo_line_to(cr, x0 + dir * 78, 132);
    cairo_line_to(cr, x0, 132);
    cairo_line_to(cr, x0 + dir * 28, 97);
    cairo_close_path(cr);
    setColor(cr, tail);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x000000, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + dir * 58, 120);
    cairo_line_to(cr, x0 + dir * 78, 132);
    cairo_line_to(cr, x0 + dir * 78, 120);
    cairo_close_path(cr);
    setColor(cr, fold);
    cairo_fill(cr);
  }
  roundedRect(cr, 66, 36, w - 132, 84, 6);
  fillWith(cr, cairo_pattern_create_linear(0, 36, 0, 120),
           {{0, lighter(face, 0.25)}, {0.5, face}, {1, darker(face, 0.25)}}, true);
  setColor(cr, hex(0xF2C94C));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  roundedRect(cr, 74, 44, w - 148, 68, 4);
  setColor(cr, hex(0xFFE9A0, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (good) {
    for (int i = 0; i < 3; ++i) {
      double x = w / 2 + (i - 1) * 44;
      double y = i == 1 ? 16 : 24;
      sparkle(cr, x, y, i == 1 ? 15 : 11, hex(0xFFD84A));
    }
  }
}

}  // namespace

void addEffectArt(AssetSet& set) {
  set.pictures.push_back(makeSheet("cardsuit2", 128, 128, 4, 1,
                                   [](cairo_t* cr, int f) { drawGlossySuit(cr, f, 64, 64, 104); }));
  set.pictures.push_back(makeSheet("cardsuit3", 128, 128, 3, 4, [](cairo_t* cr, int f) {
    drawCourtMedallion(cr, f / 3, f % 3 + 11);
  }));
  set.pictures.push_back(makeSheet("suitflame2", 128, 128, 4, 1, drawSuitFlame));
  set.pictures.push_back(
      makeSheet("cardflame2", 128, 128, 1, 1, [](cairo_t* cr, int) { drawCardFlame(cr); }));
  set.pictures.push_back(
      makeSheet("flame2", 590, 204, 1, 1, [](cairo_t* cr, int) { drawLargeFlame(cr); }));
  set.pictures.push_back(makeSheet("starexplode", 128, 128, 4, 4, drawStarBurst));
  set.pictures.push_back(makeImage("lightback.png", 512, 512, drawLightRays));

  // The banners' words are written over them at run time, in the
  // player's language.
  struct BannerText {
    const char* file;
    bool good;
  };
  const BannerText banners[] = {
      {"broadcast_startmove.png", true},     {"broadcast_starttime.png", true},
      {"broadcast_achieved.png", true},      {"broadcast_firetime.png", true},
      {"broadcast_lastchance.png", false},   {"broadcast_bonusscore.png", true},
      {"broadcast_levelcomplete.png", true}, {"broadcast_levelfailed.png", false},
  };
  for (const BannerText& b : banners) {
    bool good = b.good;
    set.pictures.push_back(
        makeImage(b.file, 560, 160, [good](cairo_t* cr) { drawBanner(cr, good); }));
  }
}

}  // namespace assetgen
