// SPDX-License-Identifier: GPL-3.0-or-later
// The images of the screens: logos, the felt, the menu and toolbar buttons,
// the popup frame and its parts, and the desktop icon. Buttons carry their
// shape and icon only: the screens write their words at run time in the
// player's language.
#include <cmath>
#include <functional>
#include <string>

#include "asset_set.h"
#include "card_art.h"
#include "paint.h"

namespace assetgen {
namespace {

// Paints the screen pictures with cairo and appends them to an asset set. addScreenArt, at the
// end, gives each picture its name and size and mostly passes makeImage a painter to run on a
// context. The button painters lay down a body and then call drawIcon, which picks an outline by
// Icon and sizes it to a box; glossy gives pills and round buttons their common look. placedCard
// supplies the cards in the logos and the desktop icon. Since a plain fill or stroke empties
// cairo's path, painters either preserve an outline or build it again for the next layer.
enum class Icon {
  play,
  forward,
  star,
  cross,
  speaker,
  slash,
  question,
  undo,
  undoAll,
  redo,
  redoAll,
  bars,
  cardPlus,
  retry,
  house,
  check,
  grid,
  bulb,
  hourglass,
};

// Fills a triangle pointing along angle, where 0 is right and a quarter turn is down. The tip lies
// 0.6 of size ahead of (x, y) and the base 0.4 behind. Whatever is still in the current path would
// be filled too, so callers stroke their shaft first.
void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, size * 0.6, 0);
  cairo_line_to(cr, -size * 0.4, -size * 0.55);
  cairo_line_to(cr, -size * 0.4, size * 0.55);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_fill(cr);
}

// Draws an icon in a box of the given size centred on (cx, cy).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgba c) {
  // Colour, line settings and the mirroring of some icons end with the matching restore. The path
  // is not covered by it, so each case must finish by filling or stroking what it built.
  cairo_save(cr);
  cairo_new_path(cr);
  setColor(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.12);
  // Filled shapes get a thin edge of their own colour, which rounds corners.
  auto fillAndEdge = [cr](double width) {
    // The fill must keep the path for the stroke that follows. The line width stays changed
    // afterwards, so a case that strokes more lines sets its own again.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  switch (icon) {
    case Icon::play:
      cairo_move_to(cr, cx - s * 0.28, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.38, cy);
      cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
      cairo_close_path(cr);
      fillAndEdge(s * 0.08);
      break;
    case Icon::forward:
      // The triangles start at -0.34 s and 0 and are 0.32 s long. The first tip stops 0.02 s short
      // of the second base, and the edge stroke bridges that gap.
      for (int i = 0; i < 2; ++i) {
        double x = cx - s * 0.34 + i * s * 0.34;
        cairo_move_to(cr, x, cy - s * 0.3);
        cairo_line_to(cr, x + s * 0.32, cy);
        cairo_line_to(cr, x, cy + s * 0.3);
        cairo_close_path(cr);
      }
      fillAndEdge(s * 0.06);
      break;
    case Icon::star:
      for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart and starting straight up, alternate between the outer
        // radius 0.46 s and the inner 0.2 s.
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = (i % 2 ? 0.2 : 0.46) * s;
        // A star reaches 0.46 s above its centre but only about 0.37 s below. Moving it down by
        // 0.04 s balances the two at roughly 0.42 and 0.41.
        double x = cx + r * std::cos(a), y = cy + 0.04 * s + r * std::sin(a);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      fillAndEdge(s * 0.05);
      break;
    case Icon::cross:
      cairo_set_line_width(cr, s * 0.16);
      cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28);
      cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
      cairo_move_to(cr, cx + s * 0.28, cy - s * 0.28);
      cairo_line_to(cr, cx - s * 0.28, cy + s * 0.28);
      cairo_stroke(cr);
      break;
    case Icon::speaker:
      cairo_move_to(cr, cx - s * 0.42, cy - s * 0.14);
      cairo_line_to(cr, cx - s * 0.24, cy - s * 0.14);
      cairo_line_to(cr, cx - s * 0.02, cy - s * 0.36);
      cairo_line_to(cr, cx - s * 0.02, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.24, cy + s * 0.14);
      cairo_line_to(cr, cx - s * 0.42, cy + s * 0.14);
      cairo_close_path(cr);
      fillAndEdge(s * 0.05);
      // fillAndEdge left its thin width behind, so the sound waves need their own.
      cairo_set_line_width(cr, s * 0.08);
      for (int i = 1; i <= 2; ++i) {
        // Each arc starts a sub-path of its own; otherwise a line would join the two waves. Their
        // radii are 0.30 s and 0.46 s.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - s * 0.02, cy, s * (0.14 + 0.16 * i), -M_PI / 4, M_PI / 4);
      }
      cairo_stroke(cr);
      break;
    case Icon::slash:
      // A white stroke goes under the coloured one. The widths 0.2 s and 0.12 s leave a white
      // border of 0.04 s along both sides, which parts the slash from what lies beneath.
      cairo_set_line_width(cr, s * 0.2);
      setColor(cr, hex(0xFFFFFF));
      cairo_move_to(cr, cx - s * 0.36, cy + s * 0.36);
      cairo_line_to(cr, cx + s * 0.36, cy - s * 0.36);
      cairo_stroke_preserve(cr);
      setColor(cr, c);
      cairo_set_line_width(cr, s * 0.12);
      cairo_stroke(cr);
      break;
    case Icon::question: {
      TextStyle style;
      style.face = Typeface::sansBold;
      style.size = s * 0.9;
      style.fill = c;
      drawTextCentred(cr, style, "?", cx, cy);
      break;
    }
    case Icon::undo:
    case Icon::redo: {
      if (icon == Icon::redo) {
        // Redo is undo mirrored about the vertical line through cx: x becomes 2 cx - x, so with cx
        // = 40 a point at 28 lands on 52. The translation must come before the scale for that.
        cairo_translate(cr, 2 * cx, 0);
        cairo_scale(cr, -1, 1);
      }
      const double r = s * 0.3, ay = cy + s * 0.1;
      cairo_move_to(cr, cx + r, cy + s * 0.36);
      cairo_line_to(cr, cx + r, ay);
      // With y downwards, running backwards from 0 to minus half a turn passes over the top, from
      // the right end to the left.
      cairo_arc_negative(cr, cx, ay, r, 0, -M_PI);
      cairo_line_to(cr, cx - r, ay + s * 0.02);
      cairo_stroke(cr);
      // A quarter turn points the head down. Its centre lies just past the end of the shaft, so
      // its base covers the rounded line end.
      arrowHead(cr, cx - r, ay + s * 0.12, M_PI / 2, s * 0.36);
      break;
    }
    case Icon::undoAll:
    case Icon::redoAll: {
      if (icon == Icon::redoAll) {
        // The same mirroring as for redo: one drawing serves both directions.
        cairo_translate(cr, 2 * cx, 0);
        cairo_scale(cr, -1, 1);
      }
      // The bar and both triangles form one path for a single fill. The bar ends at -0.32 s and
      // the first tip is at -0.30 s. The triangles are as long as their spacing, 0.34 s, so the
      // first base meets the second tip.
      cairo_rectangle(cr, cx - s * 0.42, cy - s * 0.3, s * 0.1, s * 0.6);
      for (int i = 0; i < 2; ++i) {
        double x = cx - s * 0.3 + i * s * 0.34;
        cairo_move_to(cr, x, cy);
        cairo_line_to(cr, x + s * 0.34, cy - s * 0.3);
        cairo_line_to(cr, x + s * 0.34, cy + s * 0.3);
        cairo_close_path(cr);
      }
      fillAndEdge(s * 0.05);
      break;
    }
    case Icon::bars:
      cairo_set_line_width(cr, s * 0.12);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - s * 0.32, cy + i * s * 0.24);
        cairo_line_to(cr, cx + s * 0.32, cy + i * s * 0.24);
      }
      cairo_stroke(cr);
      break;
    case Icon::cardPlus: {
      roundedRect(cr, cx - s * 0.36, cy - s * 0.42, s * 0.52, s * 0.72, s * 0.08);
      cairo_set_line_width(cr, s * 0.08);
      cairo_stroke(cr);
      // fillSuit clears the path and sets the colour itself, so the card outline must already be
      // stroked.
      fillSuit(cr, 3, cx - s * 0.1, cy - s * 0.06, s * 0.3, c);
      cairo_new_path(cr);
      cairo_arc(cr, cx + s * 0.22, cy + s * 0.24, s * 0.2, 0, 2 * M_PI);
      setColor(cr, c);
      cairo_fill(cr);
      cairo_set_line_width(cr, s * 0.07);
      // The plus is a translucent black laid over the disc, so it stands out from the icon's own
      // light or middling colour.
      cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
      cairo_move_to(cr, cx + s * 0.22, cy + s * 0.14);
      cairo_line_to(cr, cx + s * 0.22, cy + s * 0.34);
      cairo_move_to(cr, cx + s * 0.12, cy + s * 0.24);
      cairo_line_to(cr, cx + s * 0.32, cy + s * 0.24);
      cairo_stroke(cr);
      break;
    }
    case Icon::retry: {
      // Most of a circle run clockwise, the head at its end.
      const double r = s * 0.28;
      // Starts about 61 degrees above the right-hand direction and runs 279 degrees, which leaves
      // a gap of 81 degrees at the top.
      const double a0 = -M_PI / 2 + 0.5, a1 = a0 + 1.55 * M_PI;
      cairo_arc(cr, cx, cy, r, a0, a1);
      cairo_stroke(cr);
      // A clockwise arc travels at a right angle ahead of its radius, so a quarter turn added to
      // the end angle points the head along the curve.
      arrowHead(cr, cx + r * std::cos(a1), cy + r * std::sin(a1), a1 + M_PI / 2, s * 0.38);
      break;
    }
    case Icon::house:
      cairo_move_to(cr, cx - s * 0.42, cy - s * 0.02);
      cairo_line_to(cr, cx, cy - s * 0.4);
      cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
      cairo_stroke(cr);
      // The roof line is stroked already. The walls are one filled outline whose notch, 0.14 s
      // wide and 0.24 s high, leaves the door open.
      cairo_move_to(cr, cx - s * 0.28, cy - s * 0.08);
      cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.07, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.07, cy + s * 0.12);
      cairo_line_to(cr, cx + s * 0.07, cy + s * 0.12);
      cairo_line_to(cr, cx + s * 0.07, cy + s * 0.36);
      cairo_line_to(cr, cx + s * 0.28, cy + s * 0.36);
      cairo_line_to(cr, cx + s * 0.28, cy - s * 0.08);
      cairo_line_to(cr, cx, cy - s * 0.3);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icon::grid:
      // Four small cards: a choice among games.
      for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: i = 2 is the lower left card.
        // The gaps are 0.12 s across and 0.08 s down.
        const double x = cx + (i % 2 ? 0.06 : -0.4) * s, y = cy + (i / 2 ? 0.04 : -0.42) * s;
        roundedRect(cr, x, y, s * 0.34, s * 0.38, s * 0.07);
        cairo_fill(cr);
      }
      break;
    case Icon::bulb:
      // A light bulb: the hint.
      cairo_arc(cr, cx, cy - s * 0.1, s * 0.27, 0.75 * M_PI, 0.25 * M_PI);
      // The arc's end angle is smaller than its start, so cairo adds a full turn and sweeps 270
      // degrees over the top. It stops at the lower right, and these lines taper the glass to its
      // neck.
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.24);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.24);
      cairo_close_path(cr);
      fillAndEdge(s * 0.04);
      // Two strokes below the glass, the lower one shorter, make the screw base. The width is set
      // again because fillAndEdge changed it.
      cairo_set_line_width(cr, s * 0.08);
      cairo_move_to(cr, cx - s * 0.12, cy + s * 0.33);
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.33);
      cairo_move_to(cr, cx - s * 0.07, cy + s * 0.42);
      cairo_line_to(cr, cx + s * 0.07, cy + s * 0.42);
      cairo_stroke(cr);
      break;
    case Icon::hourglass:
      cairo_set_line_width(cr, s * 0.09);
      cairo_move_to(cr, cx - s * 0.3, cy - s * 0.4);
      cairo_line_to(cr, cx + s * 0.3, cy - s * 0.4);
      cairo_move_to(cr, cx - s * 0.3, cy + s * 0.4);
      cairo_line_to(cr, cx + s * 0.3, cy + s * 0.4);
      cairo_stroke(cr);
      // The glass is a single outline that narrows to 0.08 s at the middle, so both halves stay
      // connected.
      cairo_move_to(cr, cx - s * 0.24, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.24, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.04, cy);
      cairo_line_to(cr, cx + s * 0.24, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.24, cy + s * 0.36);
      cairo_line_to(cr, cx - s * 0.04, cy);
      cairo_close_path(cr);
      cairo_set_line_width(cr, s * 0.06);
      cairo_stroke(cr);
      // The sand is a filled heap in the lower half, kept narrower than the glass so that a gap
      // shows between them.
      cairo_move_to(cr, cx - s * 0.16, cy + s * 0.33);
      cairo_line_to(cr, cx + s * 0.16, cy + s * 0.33);
      cairo_line_to(cr, cx, cy + s * 0.14);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icon::check:
      cairo_set_line_width(cr, s * 0.17);
      cairo_move_to(cr, cx - s * 0.34, cy + s * 0.02);
      cairo_line_to(cr, cx - s * 0.1, cy + s * 0.28);
      cairo_line_to(cr, cx + s * 0.38, cy - s * 0.32);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

// Colours of the buttons.
struct Tone {
  // light and dark are the top and bottom of the body's gradient, and rim is the edge around it.
  // Pill buttons also use dark for the icon on their white disc.
  Rgba light, dark, rim;
};
const Tone kGreen{hex(0x6BD26A), hex(0x1F8A3A), hex(0x0E4A1E)};
const Tone kBlue{hex(0x5FB0F2), hex(0x1F5FB8), hex(0x0C2F66)};
const Tone kOrange{hex(0xFFC15A), hex(0xE0761A), hex(0x7A3A08)};
const Tone kRed{hex(0xFF7A6A), hex(0xC62828), hex(0x5E0E0E)};
const Tone kPurple{hex(0xB58CF0), hex(0x6A3FB8), hex(0x331A66)};

// A glossy shape: dark rim, gradient body, light band on the upper half.
void glossy(cairo_t* cr, const std::function<void(double inset)>& shape, double top, double bottom,
            const Tone& tone) {
  shape(0);
  setColor(cr, hex(0x000000, 0.35));
  cairo_save(cr);
  cairo_translate(cr, 0, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  // The fill before this used up the path, so the callback has to build the outline again. It must
  // give the same shape on each call, differing only by the inset.
  shape(0);
  setColor(cr, tone.rim);
  cairo_fill(cr);
  // An inset of 3 leaves the rim colour showing as a ring 3 pixels wide.
  shape(3);
  fillWith(cr, cairo_pattern_create_linear(0, top, 0, bottom), {{0, tone.light}, {1, tone.dark}});
  cairo_save(cr);
  // The body's outline becomes the clip for the light band, which is a plain rectangle.
  shape(3);
  cairo_clip(cr);
  // The width only has to exceed that of the shape, as the clip cuts it to size. For a pill 92
  // high, top is 1 and bottom 85, so the band is about 38.6 high.
  cairo_rectangle(cr, 0, top, 10000, (bottom - top) * 0.46);
  fillWith(cr, cairo_pattern_create_linear(0, top, 0, top + (bottom - top) * 0.46),
           {{0, hex(0xFFFFFF, 0.45)}, {1, hex(0xFFFFFF, 0.08)}});
  // Lifts the clip; otherwise the icon drawn next would be cut to the inset body.
  cairo_restore(cr);
}

// A capsule with an icon disc on the left (none for a plain one); its word
// is written over it at run time, right of the disc.
Picture pillButton(const std::string& file, int w, int h, const Tone& tone, Icon icon,
                   bool withIcon = true) {
  // The capture by value copies the tone too, although it arrives as a reference, so the painter
  // does not depend on the caller's object.
  return makeImage(file, w, h, [=](cairo_t* cr) {
    // Keeps 6 rows free at the bottom. A button 92 high has a body of 86, a disc of radius about
    // 31 and the disc's centre at (45, 43).
    const double bodyH = h - 6;
    // The corner radius shrinks by the same amount as the sides move in, so the rounded ends keep
    // their centres and the rim stays equally wide all round.
    glossy(
        cr,
        [&](double inset) {
          roundedRect(cr, 2 + inset, 1 + inset, w - 4 - 2 * inset, bodyH - 2 - 2 * inset,
                      (bodyH - 2) / 2 - inset);
        },
        1, bodyH - 1, tone);
    // A plain button ignores its icon argument; callers still have to pass one.
    if (!withIcon) return;
    const double disc = bodyH * 0.36;
    const double dx = 2 + bodyH / 2, dy = bodyH / 2;
    cairo_new_path(cr);
    cairo_arc(cr, dx, dy, disc, 0, 2 * M_PI);
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
    // The diagonal of a box 1.35 radii wide is about 1.91 radii, less than the disc's diameter, so
    // the whole box fits inside the disc.
    drawIcon(cr, icon, dx, dy, disc * 1.35, tone.dark);
  });
}

Picture roundButton(const std::string& file, int size, const Tone& tone, Icon icon) {
  return makeImage(file, size, size, [=](cairo_t* cr) {
    // Size 80 gives r = 37 and a disc centred at (40, 38), from y = 1 to 75.
    const double r = (size - 6) / 2.0, c = size / 2.0;
    glossy(
        cr,
        [&](double inset) {
          // Starts from an empty path, so the arc is not joined to an earlier point.
          cairo_new_path(cr);
          cairo_arc(cr, c, r + 1, r - inset, 0, 2 * M_PI);
        },
        1, 2 * r + 1, tone);
    Rgba shadow = hex(0x000000, 0.35);
    // The icon is drawn twice, dark first and 2 pixels lower, so that the white copy on top seems
    // raised.
    drawIcon(cr, icon, c, r + 3, r * 1.1, shadow);
    drawIcon(cr, icon, c, r + 1, r * 1.1, hex(0xFFFFFF));
  });
}

// A toolbar button: a dark key with a light icon; its word is written below
// the icon at run time.
Picture toolButton(const std::string& file, Icon icon) {
  // These sizes serve both the image and its drawing.
  const int w = 80, h = 76;
  return makeImage(file, w, h, [=](cairo_t* cr) {
    roundedRect(cr, 3, 3, w - 6, h - 6, 12);
    setVerticalGradient(cr, 3, h - 3, hex(0x3E5A48, 0.95), hex(0x1A2C22, 0.95));
    // The path is kept for the gold border stroked next.
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xD9B24A, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawIcon(cr, icon, w / 2.0, 29, 36, hex(0x000000, 0.4));
    // The box of 36 around y = 27 spans 9 to 45, which leaves the lower part of the key free for
    // the word.
    drawIcon(cr, icon, w / 2.0, 27, 36, hex(0xFFFFFF));
  });
}

// The size is fixed inside and must match the 640 by 84 that addScreenArt asks makeImage for.
void drawPanel(cairo_t* cr) {
  // The toolbar strip along the top of the game screen.
  const double w = 640, h = 84;
  setVerticalGradient(cr, 0, h, hex(0x1B2A22, 0.96), hex(0x0B140F, 0.96));
  cairo_rectangle(cr, 0, 0, w, h - 4);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 4, w, 4);
  setVerticalGradient(cr, h - 4, h, hex(0xE9C862), hex(0x8A6A1E));
  cairo_fill(cr);
  setColor(cr, hex(0xFFFFFF, 0.08));
  cairo_rectangle(cr, 0, 0, w, 2);
  cairo_fill(cr);
}

void drawPopupFrame(cairo_t* cr, double w, double h) {
  // A framed green panel with a title band; everything the popups place
  // inside stays clear of the rim.
  roundedRect(cr, 2, 6, w - 4, h - 8, 30);
  // The shadow has the panel's outline moved down by 4, so the gold frame painted next leaves it
  // visible mainly along the bottom.
  setColor(cr, hex(0x000000, 0.45));
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 8, 30);
  // The gold fills the whole outline, and the green laid over it 7 pixels further in on every side
  // leaves just a rim.
  fillWith(cr, cairo_pattern_create_linear(0, 0, 0, h),
           {{0, hex(0xF6DB84)}, {0.5, hex(0xC99A2E)}, {1, hex(0x8E6A1C)}});
  roundedRect(cr, 9, 9, w - 18, h - 22, 24);
  fillWith(cr, cairo_pattern_create_radial(w / 2, h * 0.4, 40, w / 2, h * 0.4, h * 0.75),
           {{0, hex(0x23764A)}, {1, hex(0x0F3A24)}});
  // Title band.
  cairo_save(cr);
  // The title band has square corners, so it is clipped to the green area. This outline has to
  // stay equal to the one filled above, or the band would run onto the rim or leave a gap.
  roundedRect(cr, 9, 9, w - 18, h - 22, 24);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, 96);
  setVerticalGradient(cr, 0, 96, hex(0x0B2C1A, 0.9), hex(0x12402A, 0.6));
  cairo_fill(cr);
  // Starts one pixel above the band's lower edge, so no green shows between band and rule.
  cairo_rectangle(cr, 0, 95, w, 2.5);
  setColor(cr, hex(0xE3C060, 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 16, 16, w - 32, h - 36, 19);
  setColor(cr, hex(0xF3D98A, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The box is painted over a shadow of the same size, 3 pixels lower. Its gradient runs from 5 to
// 57, exactly the height of the box.
void drawCheckBack(cairo_t* cr) {
  roundedRect(cr, 6, 8, 52, 52, 10);
  setColor(cr, hex(0x000000, 0.35));
  cairo_fill(cr);
  roundedRect(cr, 6, 5, 52, 52, 10);
  setVerticalGradient(cr, 5, 57, hex(0xFFFFFF), hex(0xD8DCE0));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x5A4A20));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The white tick is drawn first and larger, 50 against 44 about the same centre, so a pale edge
// remains around the green one.
void drawCheckMark(cairo_t* cr) {
  drawIcon(cr, Icon::check, 33, 30, 50, hex(0xFFFFFF));
  cairo_save(cr);
  drawIcon(cr, Icon::check, 33, 30, 44, hex(0x1E9A3C));
  cairo_restore(cr);
}

// The keyboard's focus ring, laid around a card (the card picture is 82 x
// 112; the ring leaves a margin of 9 on every side).
void drawFocusRing(cairo_t* cr, double w, double h) {
  // The wide stroke is centred 5 pixels inside the picture and covers 0 to 10. It therefore
  // reaches the border and overlaps the card, which begins at 9, by one pixel.
  roundedRect(cr, 5, 5, w - 10, h - 10, 12);
  setColor(cr, hex(0xFF9A1A, 0.55));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // The stroke emptied the path, so it is built again for the bright core, 4.5 wide, in the middle
  // of the glow.
  roundedRect(cr, 5, 5, w - 10, h - 10, 12);
  setColor(cr, hex(0xFFF2B0));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
}

// The marks of the still-winnable indicator: each state its own shape and
// colour (a tick in a disc, a cross in a square, an hourglass, a question
// mark), so that no state is told from another by its colour alone.
Picture lightMark(const std::string& file, Icon icon, Rgba back, bool square) {
  return makeImage(file, 64, 64, [=](cairo_t* cr) {
    if (square)
      roundedRect(cr, 5, 5, 54, 54, 8);
    else
      cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
    setColor(cr, back);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xFFFFFF, 0.9));
    // The border is centred on the outline, so the disc reaches 28 + 1.5 = 29.5 from the middle
    // and stays inside the picture's 32.
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawIcon(cr, icon, 32, 32, 40, hex(0xFFFFFF));
  });
}

void drawResultBack(cairo_t* cr, double w, double h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 22);
  setVerticalGradient(cr, 0, h, hex(0x06180E, 0.55), hex(0x0A2416, 0.7));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xE3C060, 0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A divider just below the middle, 40 pixels clear of both sides: at a height of 230 it lies at
  // y = 126.5.
  cairo_move_to(cr, 40, h * 0.55);
  cairo_line_to(cr, w - 40, h * 0.55);
  setColor(cr, hex(0xE3C060, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A card face drawn anywhere: scale, turn about its centre.
void placedCard(cairo_t* cr, int suit, int rank, double cx, double cy, double scale, double degrees,
                bool back = false) {
  // Transformations act on the drawing in reverse order: the card's centre is moved to the origin,
  // then scaled, turned and placed at (cx, cy). In any other order the card would swing about a
  // corner or drift with the scale.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
  // Soft shadow first.
  roundedRect(cr, 2, 4, kCardW, kCardH, 7);
  // The shadow is drawn in the card's own coordinates, so its offset grows and turns with the
  // card.
  setColor(cr, hex(0x000000, 0.3));
  cairo_fill(cr);
  // For a back the suit and rank are ignored.
  if (back)
    drawCardBack(cr);
  else
    drawCardFace(cr, suit, rank);
  cairo_restore(cr);
}

// A fan of cards spread from a pivot below them.
void cardFan(cairo_t* cr, double cx, double cy, double scale, double spread) {
  // Pairs of suit and rank from left to right; later cards lie on top of earlier ones.
  const int cards[5][2] = {{1, 11}, {2, 12}, {3, 1}, {0, 13}, {0, 1}};
  for (int i = 0; i < 5; ++i) {
    // The middle card stands upright: a spread of 16 gives -32, -16, 0, 16 and 32 degrees.
    double a = (i - 2) * spread;
    double rad = a * M_PI / 180;
    // The pivot lies d below (cx, cy), so the middle card lands exactly there and the outer ones
    // sink. At scale 1.55 d is 96.1, and the last card of a 16 degree fan sits about 51 to the
    // right and 15 lower.
    double d = 62 * scale;
    placedCard(cr, cards[i][0], cards[i][1], cx + d * std::sin(rad), cy - d * std::cos(rad) + d,
               scale, a);
  }
}

void drawAppLogo(cairo_t* cr, double w, double h) {
  // A glow behind everything else. Its outer stop is fully transparent and cairo extends that
  // beyond the circle, so painting the whole surface leaves no visible edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, 10, w / 2, h * 0.45, w * 0.5);
  addStop(p, 0, hex(0xFFF2B0, 0.55));
  addStop(p, 1, hex(0xFFE080, 0));
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cardFan(cr, w / 2, h * 0.38, 1.55, 16);
  // Ribbon across the fan's foot.
  const double ry = h * 0.74;
  // The fill keeps the ribbon's path so that the gold border follows the same outline.
  roundedRect(cr, 36, ry, w - 72, 86, 14);
  fillWith(cr, cairo_pattern_create_linear(0, ry, 0, ry + 86),
           {{0, hex(0xE24A3A)}, {1, hex(0x9A1A1A)}}, true);
  setColor(cr, hex(0xF2C94C));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  TextStyle style;
  style.face = Typeface::serifBold;
  style.size = 54;
  style.fill = hex(0xFFFFFF);
  style.outline = hex(0x5A0E0E);
  style.outlineWidth = 3;
  style.shadow = hex(0x000000, 0.4);
  style.shadowDy = 3;
  // Half of the ribbon's height of 86 puts the capitals on its middle.
  drawTextCentred(cr, style, "Tablorum", w / 2, ry + 43);
}

void drawCompanyLogo(cairo_t* cr, double w, double h) {
  // The emblem: three cards fanned, then the name.
  placedCard(cr, 3, 1, 80, 130, 1.0, -16);
  placedCard(cr, 0, 13, 106, 124, 1.0, 0);
  placedCard(cr, 1, 12, 132, 130, 1.0, 16);
  TextStyle style;
  style.face = Typeface::serifBold;
  style.size = 56;
  style.fill = hex(0xF6E3A0);
  style.outline = hex(0x3A2A08);
  style.outlineWidth = 2;
  const double left = 200, room = w - left - 12;
  // Measured while scaleX is still 1, so the ratio is the squeeze needed. At w = 512 the room is
  // 300, and a name 375 wide would get 0.8; a shorter one is not stretched.
  double width = textWidth(cr, style, "Tablorum");
  if (width > room) style.scaleX = room / width;
  drawText(cr, style, "Tablorum", left, h / 2 + 12, Align::left);
  TextStyle sub;
  sub.face = Typeface::sans;
  sub.size = 24;
  sub.fill = hex(0xDADDE2);
  drawText(cr, sub, "card games", left + 4, h / 2 + 52, Align::left);
}

// Corner radius, border and card scale are fixed numbers suited to s = 256. Other sizes go through
// drawAppIcon, which scales the finished design.
void drawDesktopIcon(cairo_t* cr, double s) {
  roundedRect(cr, 8, 8, s - 16, s - 16, 44);
  fillWith(cr, cairo_pattern_create_radial(s / 2, s * 0.4, 10, s / 2, s * 0.4, s * 0.7),
           {{0, hex(0x2E9A58)}, {1, hex(0x0F4A26)}}, true);
  setColor(cr, hex(0xE3C060));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  placedCard(cr, 3, 1, s * 0.4, s * 0.52, 1.5, -12);
  placedCard(cr, 0, 13, s * 0.6, s * 0.5, 1.5, 10);
}

}  // namespace

void drawAppIcon(cairo_t* cr, double size) {
  cairo_save(cr);
  // Scales the 256 design as a whole, so proportions hold at any size: at 64 the factor is 0.25
  // and the border of 6 becomes 1.5.
  cairo_scale(cr, size / 256, size / 256);
  drawDesktopIcon(cr, 256);
  cairo_restore(cr);
}

// Appends to the set without clearing it, so other art may already be there. Where a painter takes
// its size as arguments, the numbers have to repeat those given to makeImage, or the drawing is
// cut off or leaves a margin.
void addScreenArt(AssetSet& set) {
  set.pictures.push_back(makeFelt("background00.png", 640, 1136));
  set.pictures.push_back(
      makeImage("company_logo.png", 512, 256, [](cairo_t* cr) { drawCompanyLogo(cr, 512, 256); }));
  set.pictures.push_back(
      makeImage("applogo.png", 560, 440, [](cairo_t* cr) { drawAppLogo(cr, 560, 440); }));

  // Main menu.
  set.pictures.push_back(pillButton("appmainmenunew.png", 340, 92, kGreen, Icon::play));
  set.pictures.push_back(pillButton("appmainmenucontinue1.png", 500, 110, kBlue, Icon::forward));
  set.pictures.push_back(pillButton("apprbuttonurl.png", 200, 80, kOrange, Icon::star));
  set.pictures.push_back(pillButton("appmainmenuchoose.png", 500, 110, kPurple, Icon::grid));
  set.pictures.push_back(roundButton("apprbuttonbclose.png", 80, kRed, Icon::cross));
  set.pictures.push_back(roundButton("apprbuttonsound.png", 96, kPurple, Icon::speaker));
  // Sized and centred to lie over the sound button: a round button of 96 has r = 45 and so puts
  // its icon at (48, 46), the same point as here.
  set.pictures.push_back(makeImage("apprbuttonbackslash.png", 96, 96, [](cairo_t* cr) {
    drawIcon(cr, Icon::slash, 48, 46, 80, hex(0xE02020));
  }));

  // Toolbar of the game screen.
  set.pictures.push_back(makeImage("menupannel.png", 640, 84, drawPanel));
  set.pictures.push_back(toolButton("menuhelp.png", Icon::question));
  set.pictures.push_back(toolButton("menuundoall.png", Icon::undoAll));
  set.pictures.push_back(toolButton("menuundo.png", Icon::undo));
  set.pictures.push_back(toolButton("menuredo.png", Icon::redo));
  set.pictures.push_back(toolButton("menuredoall.png", Icon::redoAll));
  set.pictures.push_back(toolButton("menumenu.png", Icon::bars));
  set.pictures.push_back(toolButton("menuhint.png", Icon::bulb));

  // Popups.
  set.pictures.push_back(makeImage("appmaingamemenupopup.png", 640, 740,
                                   [](cairo_t* cr) { drawPopupFrame(cr, 640, 740); }));
  set.pictures.push_back(roundButton("appbuttonok.png", 88, kGreen, Icon::check));
  set.pictures.push_back(pillButton("appbuttonnewdeal.png", 400, 88, kGreen, Icon::cardPlus));
  set.pictures.push_back(pillButton("appbuttonretrydeal.png", 400, 88, kOrange, Icon::retry));
  set.pictures.push_back(pillButton("appbuttonmenu.png", 400, 88, kBlue, Icon::house));
  set.pictures.push_back(roundButton("appbuttoresume.png", 88, kBlue, Icon::play));
  set.pictures.push_back(pillButton("appbuttonchoose.png", 400, 88, kPurple, Icon::grid));

  // Buttons without an icon: the words of yes, no, OK, cancel and the like.
  set.pictures.push_back(pillButton("buttongreen.png", 400, 88, kGreen, Icon::check, false));
  set.pictures.push_back(pillButton("buttonblue.png", 400, 88, kBlue, Icon::check, false));
  set.pictures.push_back(pillButton("buttonorange.png", 400, 88, kOrange, Icon::check, false));
  set.pictures.push_back(pillButton("buttonred.png", 400, 88, kRed, Icon::check, false));
  set.pictures.push_back(pillButton("buttonpurple.png", 400, 88, kPurple, Icon::check, false));
  // The still-winnable indicator's marks.
  set.pictures.push_back(lightMark("lightwinnable.png", Icon::check, hex(0x1F8A3A), false));
  set.pictures.push_back(lightMark("lightlost.png", Icon::cross, hex(0xB8322A), true));
  set.pictures.push_back(lightMark("lightthinking.png", Icon::hourglass, hex(0x3A5A9A), false));
  set.pictures.push_back(lightMark("lightunknown.png", Icon::question, hex(0x6A6A6A), false));

  // The game chooser and keyboard play.
  set.pictures.push_back(makeImage("chooserstar.png", 40, 40, [](cairo_t* cr) {
    // A dark copy 2 pixels lower is drawn first, as for the button icons, to set the white star
    // off from its background.
    drawIcon(cr, Icon::star, 20, 21, 36, hex(0x000000, 0.45));
    drawIcon(cr, Icon::star, 20, 19, 36, hex(0xFFFFFF));
  }));
  set.pictures.push_back(roundButton("chooserback.png", 80, kBlue, Icon::undo));
  set.pictures.push_back(
      makeImage("focusring.png", 100, 130, [](cairo_t* cr) { drawFocusRing(cr, 100, 130); }));
  // The box and its tick are separate pictures of equal size, so the tick fits when both are
  // placed at the same position.
  set.pictures.push_back(makeImage("menucheckback.png", 64, 64, drawCheckBack));
  set.pictures.push_back(makeImage("menucheck.png", 64, 64, drawCheckMark));
  set.pictures.push_back(
      makeImage("resultback.png", 560, 230, [](cairo_t* cr) { drawResultBack(cr, 560, 230); }));

  // At 256 drawAppIcon scales by 1, so this picture is the design itself.
  set.pictures.push_back(
      makeImage("tablorum.png", 256, 256, [](cairo_t* cr) { drawAppIcon(cr, 256); }));
}

}  // namespace assetgen
