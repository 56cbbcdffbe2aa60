// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "asset_set.h"
#include "paint.h"

namespace assetgen {
namespace {

// Draws the playing cards, the empty-pile markers and the highlight as cairo vector art and adds
// them to the asset set. addCardArt drives it: it hands a drawing callback to makeSheet, which
// calls it once per cell with the origin moved to that cell. A face is built in layers, first the
// card body, then the corner index and large suit, then an ace, pips or a court figure. The suit
// palette is shared state, so it is set before each face set is drawn and put back to 0
// afterwards.
constexpr double kCorner = 6.5;  // corner radius of a card
constexpr int kMasterScale = 3;  // the large masters of faces and back

// Ranks run from 1 for the ace to 13 for the King; the empty entry at 0 lets the rank be the
// index. There is no range check, so callers must keep to the table.
const char* rankText(int rank) {
  static const char* const texts[] = {"",  "A", "2", "3",  "4", "5", "6",
                                      "7", "8", "9", "10", "J", "Q", "K"};
  return texts[rank];
}

// The half-unit inset keeps a line of width 1, which cairo centres on the path, just inside the
// card's edge. The path is left current for the caller to fill and stroke.
void cardOutline(cairo_t* cr) {
  roundedRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, kCorner);
}

void cardBody(cairo_t* cr) {
  cardOutline(cr);
  setVerticalGradient(cr, 0, kCardH, hex(0xFFFFFF), hex(0xF1F0EA));
  // Filling first and keeping the path lets the border go on top at its full width.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setColor(cr, hex(0x7E8288));
  cairo_stroke(cr);
}

// The corner index: a large rank with its suit below, readable in the strip a
// fanned pile leaves of every card.
void drawIndex(cairo_t* cr, int suit, int rank) {
  Rgba ink = suitInk(suit);
  TextStyle style;
  style.face = Typeface::sansBold;
  style.size = 35;
  style.fill = ink;
  // The only rank with two characters is squeezed to two thirds of its width.
  if (rank == 10) style.scaleX = 0.66;
  const double left = 4, top = 4;
  const double cap = capHeight(cr, style);
  // Ranks sit on their ink, so the J, which descends below the line in this
  // face, lines up with the others.
  cairo_save(cr);
  // Measured with the face and size that the style gives drawText, but without scaleX, so the
  // horizontal extents below are multiplied by it.
  cairo_set_font_face(cr, cairoFace(style.face));
  cairo_set_font_size(cr, style.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, rankText(rank), &e);
  cairo_restore(cr);
  // Distance from the baseline down to the lowest ink: near zero for most ranks, positive for a
  // letter that descends. Subtracting it lifts a letter descending by 3 units by the same 3.
  const double inkBottom = e.y_bearing + e.height;
  const double x = left - e.x_bearing * style.scaleX;
  drawText(cr, style, rankText(rank), x, top + cap - inkBottom, Align::left);
  const double width = e.width * style.scaleX;
  // The suit is centred under the rank, but a rank narrower than 17 counts as 17. A width of 14
  // gives a centre at 4 + 8.5 = 12.5, a width of 21 one at 14.5.
  fillSuit(cr, suit, left + std::max(width, 17.0) / 2, top + cap + 9, 13.5, ink);
}

struct Pip {
  double x, t;  // column and place in [0, 1] from the top row to the bottom
};

void drawPips(cairo_t* cr, int suit, int rank) {
  const double L = 38, M = 51, R = 64;
  // Indexed by rank. Entries 0 and 1 stay empty because the ace has its own drawing.
  static const std::vector<Pip> layouts[11] = {
      {},
      {},
      {{M, 0}, {M, 1}},
      {{M, 0}, {M, 0.5}, {M, 1}},
      {{L, 0}, {R, 0}, {L, 1}, {R, 1}},
      {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}},
      {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}},
      {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}},
      {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}},
      {{L, 0},
       {R, 0},
       {L, 1 / 3.0},
       {R, 1 / 3.0},
       {M, 0.5},
       {L, 2 / 3.0},
       {R, 2 / 3.0},
       {L, 1},
       {R, 1}},
      {{L, 0},
       {R, 0},
       {M, 1 / 6.0},
       {L, 1 / 3.0},
       {R, 1 / 3.0},
       {L, 2 / 3.0},
       {R, 2 / 3.0},
       {M, 5 / 6.0},
       {L, 1},
       {R, 1}},
  };
  // Fuller cards get smaller pips: 19 for the 2 and 3, 16.5 for 4 to 8, 15 for the 9 and 10.
  double size = rank <= 3 ? 19 : rank <= 8 ? 16.5 : 15;
  // The top row stays below the strip a downward fan leaves visible, so that
  // strip shows the index alone.
  double top = 53, bottom = 100;
  if (rank <= 3) top = 56, bottom = 97;
  for (const Pip& pip : layouts[rank]) {
    // Maps t onto the span between the rows. The middle pip of a 3 lands at 56 + 41 * 0.5 = 76.5,
    // and the four side rows of a 9 at 53, 68.7, 84.3 and 100.
    fillSuit(cr, suit, pip.x, top + (bottom - top) * pip.t, size, suitInk(suit));
  }
}

void drawAce(cairo_t* cr, int suit) {
  Rgba ink = suitInk(suit);
  double cx = 48, cy = 73;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 29, 0, 2 * M_PI);
  setColor(cr, mix(ink, hex(0xFFFFFF), 0.86));
  cairo_fill_preserve(cr);
  setColor(cr, mix(ink, hex(0xFFFFFF), 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  suitPath(cr, suit, cx, cy, 42);
  // The gradient runs diagonally across the symbol, from (28, 53) to (68, 93).
  fillWith(cr, cairo_pattern_create_linear(cx - 20, cy - 20, cx + 20, cy + 20),
           {{0, lighter(ink, 0.25)}, {1, darker(ink, 0.2)}});
}

void drawCourt(cairo_t* cr, int suit, int rank) {
  Rgba ink = suitInk(suit);
  const double x = 24, y = 33, w = 53, h = 74;
  roundedRect(cr, x, y, w, h, 3);
  setVerticalGradient(cr, y, y + h, hex(0xFBF2D5), hex(0xEEDCAA));
  cairo_fill(cr);
  cairo_save(cr);
  // The fill above used up the path, so the same panel is traced again as the clip. The clip is
  // needed because the robe can be wider than the panel.
  roundedRect(cr, x, y, w, h, 3);
  cairo_clip(cr);
  // Starting 3 lower with 3 less height keeps the figure's bottom on the panel's edge, 36 + 71 =
  // 33 + 74 = 107.
  drawCourtFigure(cr, suit, rank, x, y + 3, w, h - 3);
  cairo_restore(cr);
  // The frame is stroked after the clip is lifted, so its full width shows and covers the cut edge
  // of the robe.
  roundedRect(cr, x, y, w, h, 3);
  setColor(cr, mix(ink, hex(0xC9A13C), 0.45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

}  // namespace

// Ranks 13 and 12 select the King and the Queen; any other value draws the Jack. The shapes are
// painted back to front, so their order decides what hides what. Nothing is clipped here, so a
// caller with a narrow box must clip it.
void drawCourtFigure(cairo_t* cr, int suit, int rank, double x, double y, double w, double h) {
  // The figure is drawn in a 100 x 130 box: robe, face, then what marks the
  // rank: the King's crown and beard, the Queen's hair and tiara, the
  // Jack's plumed cap.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The figure's interesting part runs from y = 16 to the bottom; it fills the
  // height and lets the robe run off the sides of narrow boxes.
  double s = std::min(w / 80.0, h / 115.0);
  // Centres x = 50 and puts y = 131 on the bottom edge. For the 53 x 71 box of a card the height
  // decides: s = 71 / 115, about 0.617, which brings y = 16 to the top edge and makes the 92 wide
  // robe about 57 wide.
  cairo_translate(cr, w / 2 - 50 * s, h - 131 * s);
  cairo_scale(cr, s, s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  const bool red = isRedSuit(suit);
  static const uint32_t robes[4] = {0xC3262B, 0xA8203E, 0x2B3340, 0x233D86};
  // The mask keeps the index within the four robes.
  const Rgba robe = hex(robes[suit & 3]);
  const Rgba robeDark = darker(robe, 0.35);
  const Rgba gold = hex(0xE2B33E);
  const Rgba goldDark = hex(0x9C7420);
  const Rgba skin = hex(0xF6D5B4);
  const Rgba skinLine = hex(0xB98560);
  const Rgba line = hex(0x2A2118);
  const Rgba hair = rank == 13 ? hex(0xE8E6E0) : rank == 12 ? hex(0xC98A2E) : hex(0x6B3E1E);

  // Strokes and thereby clears the current path, so the next shape starts from an empty one.
  auto strokeLine = [&](double width) {
    setColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  // Expects a finished path. The fill keeps it so that the outline can follow, half of its width
  // lying over the fill.
  auto fillAndOutline = [&](Rgba fill, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    strokeLine(width);
  };

  // Queen's hair falls behind the shoulders.
  if (rank == 12) {
    cairo_move_to(cr, 30, 58);
    cairo_curve_to(cr, 22, 80, 22, 100, 28, 112);
    cairo_line_to(cr, 72, 112);
    cairo_curve_to(cr, 78, 100, 78, 80, 70, 58);
    cairo_curve_to(cr, 66, 40, 34, 40, 30, 58);
    cairo_close_path(cr);
    fillAndOutline(hair, 1.6);
  }

  // Robe over the shoulders.
  cairo_move_to(cr, 4, 131);
  cairo_curve_to(cr, 6, 108, 16, 96, 34, 92);
  cairo_curve_to(cr, 42, 90, 58, 90, 66, 92);
  cairo_curve_to(cr, 84, 96, 94, 108, 96, 131);
  cairo_close_path(cr);
  // The last argument is there because strokeLine still needs the robe's path afterwards.
  fillWith(cr, cairo_pattern_create_linear(0, 90, 0, 131),
           {{0, lighter(robe, 0.12)}, {1, robeDark}}, true);
  strokeLine(1.8);
  // Gold border down the front and a suit badge on the chest.
  cairo_move_to(cr, 40, 91);
  // The two edges meet in a V at the hem. At the badge's height they are at about x = 46 and 54,
  // so the badge, drawn next, covers them there.
  cairo_line_to(cr, 50, 131);
  cairo_line_to(cr, 60, 91);
  setColor(cr, gold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 50, 114, 9.5, 0, 2 * M_PI);
  setColor(cr, hex(0xFFFDF5));
  cairo_fill_preserve(cr);
  setColor(cr, goldDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  fillSuit(cr, suit, 50, 114, 12, suitInk(suit));
  // Collar: ermine for the King, pearls for the Queen, a plain one for the Jack.
  if (rank == 13) {
    cairo_move_to(cr, 24, 97);
    cairo_curve_to(cr, 38, 104, 62, 104, 76, 97);
    cairo_curve_to(cr, 62, 92, 38, 92, 24, 97);
    fillAndOutline(hex(0xFAF8F2), 1.2);
    for (int i = 0; i < 5; ++i) {
      cairo_new_path(cr);
      // Five ermine spots, 9.5 apart from x = 31 to 69, centred on the figure.
      cairo_arc(cr, 31 + i * 9.5, 97.5, 1.3, 0, 2 * M_PI);
      setColor(cr, line);
      cairo_fill(cr);
    }
  } else if (rank == 12) {
    for (int i = 0; i < 9; ++i) {
      double t = i / 8.0;
      double px = 34 + 32 * t;
      // Half a sine wave makes the string sag: y is 93 at both ends and 100 at the middle pearl.
      double py = 93 + 7 * std::sin(t * M_PI);
      cairo_new_path(cr);
      cairo_arc(cr, px, py, 2.1, 0, 2 * M_PI);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x8C8C96));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  } else {
    cairo_move_to(cr, 32, 93);
    cairo_line_to(cr, 50, 104);
    cairo_line_to(cr, 68, 93);
    setColor(cr, hex(0xFAF8F2));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }

  // Neck and face.
  cairo_rectangle(cr, 44, 76, 12, 16);
  setColor(cr, skin);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 50, 66);
  // A unit circle stretched to 15 by 17.5 makes the oval face. The scale is undone before
  // stroking, or the line width would be stretched with it.
  cairo_scale(cr, 15, 17.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, skin);
  cairo_fill_preserve(cr);
  setColor(cr, skinLine);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Eyes, brows, nose.
  for (double ex : {44.0, 56.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, ex, 64, 1.9, 0, 2 * M_PI);
    setColor(cr, line);
    cairo_fill(cr);
    cairo_move_to(cr, ex - 3.5, 59.5);
    cairo_line_to(cr, ex + 3.5, 59.5);
    // The King's brows are grey to go with his white beard.
    setColor(cr, rank == 13 ? hex(0x9A9890) : line);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 50, 65);
  cairo_line_to(cr, 48.5, 71);
  cairo_line_to(cr, 51, 71.5);
  setColor(cr, skinLine);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);

  if (rank == 13) {
    // Full white beard and moustache.
    cairo_move_to(cr, 35, 66);
    // The outer edge runs from one side of the face down past the chin to y = 96 and up again; the
    // inner edge returns below the nose, leaving the eyes free.
    cairo_curve_to(cr, 35, 84, 42, 94, 50, 96);
    cairo_curve_to(cr, 58, 94, 65, 84, 65, 66);
    cairo_curve_to(cr, 62, 74, 57, 76, 50, 75);
    cairo_curve_to(cr, 43, 76, 38, 74, 35, 66);
    cairo_close_path(cr);
    setColor(cr, hair);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8D8A82));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 41, 75);
    cairo_curve_to(cr, 45, 72, 55, 72, 59, 75);
    setColor(cr, hex(0x8D8A82));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    // Only the Queen and the Jack get a mouth and cheeks; on the King the beard and moustache fill
    // that place.
    cairo_move_to(cr, 45.5, 75.5);
    cairo_curve_to(cr, 48, 78, 52, 78, 54.5, 75.5);
    setColor(cr, rank == 12 ? hex(0xC0304A) : hex(0x8A4A3A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Cheeks.
    for (double ex : {41.0, 59.0}) {
      cairo_new_path(cr);
      cairo_arc(cr, ex, 71, 3, 0, 2 * M_PI);
      setColor(cr, hex(0xF0A090, 0.45));
      cairo_fill(cr);
    }
  }

  if (rank == 13) {
    // Crown of five points with jewels.
    cairo_move_to(cr, 32, 52);
    cairo_line_to(cr, 29, 26);
    cairo_line_to(cr, 38.5, 38);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 50, 35);
    cairo_line_to(cr, 56, 20);
    cairo_line_to(cr, 61.5, 38);
    cairo_line_to(cr, 71, 26);
    cairo_line_to(cr, 68, 52);
    cairo_close_path(cr);
    fillWith(cr, cairo_pattern_create_linear(0, 20, 0, 52),
             {{0, hex(0xFFE27A)}, {1, hex(0xC8901E)}}, true);
    strokeLine(1.6);
    // The band goes over the lower edge of the crown and hides its outline there.
    cairo_rectangle(cr, 31, 46, 38, 7);
    fillAndOutline(gold, 1.3);
    // The first four entries are the crown's peaks. The last is the notch between the middle two,
    // kept at index 4 so that the loop can give it a smaller, coloured stone.
    const double tips[5][2] = {{29, 26}, {44, 20}, {56, 20}, {71, 26}, {50, 35}};
    for (int i = 0; i < 5; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, tips[i][0], tips[i][1], i == 4 ? 2.4 : 2.8, 0, 2 * M_PI);
      fillAndOutline(i == 4 ? (red ? hex(0x2050C0) : hex(0xD02030)) : hex(0xFFF4C0), 0.9);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 49.5, 2.6, 0, 2 * M_PI);
    // Stones contrast with the suit: blue for red suits, red for the others.
    setColor(cr, red ? hex(0x2050C0) : hex(0xD02030));
    cairo_fill(cr);
  } else if (rank == 12) {
    // Hair framing the face, a tiara with a jewel.
    cairo_move_to(cr, 33, 66);
    // A band of hair with its inner edge curving around the face. It is drawn after the face,
    // while the long hair went down before the robe.
    cairo_curve_to(cr, 31, 46, 44, 42, 50, 44);
    cairo_curve_to(cr, 56, 42, 69, 46, 67, 66);
    cairo_curve_to(cr, 64, 56, 58, 51, 50, 52);
    cairo_curve_to(cr, 42, 51, 36, 56, 33, 66);
    cairo_close_path(cr);
    fillAndOutline(hair, 1.3);
    cairo_move_to(cr, 35, 47);
    cairo_curve_to(cr, 40, 36, 60, 36, 65, 47);
    cairo_curve_to(cr, 60, 41, 40, 41, 35, 47);
    cairo_close_path(cr);
    fillAndOutline(gold, 1.2);
    const double points[3][2] = {{42, 39}, {50, 33}, {58, 39}};
    for (const auto& pt : points) {
      // These triangles are left open: cairo closes them for the fill but not for the stroke, so
      // no line separates their base from the tiara.
      cairo_move_to(cr, pt[0] - 3, pt[1] + 4);
      cairo_line_to(cr, pt[0], pt[1] - 3);
      cairo_line_to(cr, pt[0] + 3, pt[1] + 4);
      fillAndOutline(gold, 1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 36, 2.5, 0, 2 * M_PI);
    fillAndOutline(red ? hex(0x1F8F5A) : hex(0xD02030), 0.8);
  } else {
    // Short hair, a flat cap with a band and a long feather.
    cairo_move_to(cr, 34, 62);
    cairo_curve_to(cr, 33, 50, 42, 47, 50, 47);
    cairo_curve_to(cr, 58, 47, 67, 50, 66, 62);
    cairo_curve_to(cr, 62, 55, 38, 55, 34, 62);
    cairo_close_path(cr);
    fillAndOutline(hair, 1.2);
    cairo_move_to(cr, 62, 44);
    // The feather comes before the cap, whose brim then covers its root.
    cairo_curve_to(cr, 74, 36, 82, 24, 84, 12);
    cairo_curve_to(cr, 76, 20, 68, 28, 58, 40);
    cairo_close_path(cr);
    fillAndOutline(red ? hex(0xF7F3E6) : hex(0x3CA86A), 1.2);
    cairo_save(cr);
    cairo_translate(cr, 48, 45);
    // Scaled only while the path is built, as for the face, so the brim's outline keeps an even
    // width.
    cairo_scale(cr, 24, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillAndOutline(red ? hex(0x2A4FA8) : hex(0xB8282E), 1.5);
    cairo_move_to(cr, 31, 46);
    cairo_curve_to(cr, 36, 28, 60, 28, 65, 46);
    cairo_close_path(cr);
    fillAndOutline(red ? hex(0x3560C0) : hex(0xD03A3A), 1.5);
    cairo_move_to(cr, 31, 46);
    cairo_curve_to(cr, 40, 50, 56, 50, 65, 46);
    setColor(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Also brings back the caller's line join and cap, which were changed for the whole figure.
  cairo_restore(cr);
}

void drawCardFace(cairo_t* cr, int suit, int rank) {
  cardBody(cr);
  drawIndex(cr, suit, rank);
  // The large suit sits beside the index, high enough to stay above the pips and the court panel.
  fillSuit(cr, suit, 66, 17, 23, suitInk(suit));
  if (rank == 1) {
    drawAce(cr, suit);
  } else if (rank <= 10) {
    drawPips(cr, suit, rank);
  } else {
    drawCourt(cr, suit, rank);
  }
}

// An index outside the range gets the first colours and, matching neither pattern test below, the
// diagonal lattice too.
void drawCardBack(cairo_t* cr, int back) {
  struct Style {
    uint32_t light, dark, lines, medallion;
  };
  // One row for each back, in index order. A larger kCardBacks without new rows would leave the
  // extra ones zero, which is black.
  const Style styles[kCardBacks] = {{0x2D64BE, 0x163B80, 0x9CC0FF, 0x12306A},
                                    {0xC0303A, 0x7A1520, 0xFFB0A8, 0x5E0F18},
                                    {0x2E8A57, 0x145434, 0xA8F0C4, 0x0F3F26}};
  const Style& st = styles[back >= 0 && back < kCardBacks ? back : 0];
  cardOutline(cr);
  setColor(cr, hex(0xFBFBF8));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x7E8288));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  const double inset = 4.5;
  const double x = inset, y = inset, w = kCardW - 2 * inset, h = kCardH - 2 * inset;
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 4);
  // Keeps the panel's path as well as clipping to it, so the gradient can fill the same shape. The
  // clip then trims patterns that run past the panel.
  cairo_clip_preserve(cr);
  fillWith(cr, cairo_pattern_create_radial(41, 56, 6, 41, 56, 70),
           {{0, hex(st.light)}, {1, hex(st.dark)}});
  cairo_set_line_width(cr, 1);
  setColor(cr, hex(st.lines, 0.22));
  if (back == 1) {
    // A basket weave of short bars, crosswise in turn.
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 15; ++col) {
        // Each 6 unit square holds two bars, at 2 and 4. Squares whose row and column add up to an
        // even number get horizontal bars, the others vertical ones.
        const double bx = col * 6.0, by = row * 6.0;
        for (int k = 1; k < 3; ++k) {
          if ((row + col) % 2 == 0) {
            cairo_move_to(cr, bx, by + k * 2);
            cairo_line_to(cr, bx + 6, by + k * 2);
          } else {
            cairo_move_to(cr, bx + k * 2, by);
            cairo_line_to(cr, bx + k * 2, by + 6);
          }
        }
      }
    cairo_set_line_width(cr, 1.2);
  } else if (back == 2) {
    // Rings spreading from the centre.
    for (double r = 24; r < 80; r += 5) {
      // Without a new sub-path, cairo would join the end of one ring to the start of the next with
      // a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 41, 56, r, 0, 2 * M_PI);
    }
    cairo_set_line_width(cr, 1.4);
  } else {
    // A fine lattice of diagonals.
    for (int i = -120; i < 200; i += 7) {
      // Each step adds one diagonal in either direction, 112 across and 112 down. Starting at -120
      // covers the lower left corner, which lines beginning on the card would miss.
      cairo_move_to(cr, i, 0);
      cairo_line_to(cr, i + 112, 112);
      cairo_move_to(cr, i + 112, 0);
      cairo_line_to(cr, i, 112);
    }
  }
  // Whichever pattern was built is stroked here in one go. The lines are translucent, and a single
  // stroke keeps their crossings from turning darker than the rest.
  cairo_stroke(cr);
  cairo_restore(cr);
  roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 3);
  setColor(cr, hex(0xE3C16A, 0.9));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);

  // The centre medallion: a ring of the four suits.
  const double cx = 41, cy = 56;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 19, 0, 2 * M_PI);
  setColor(cr, hex(st.medallion));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xE3C16A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 15.5, 0, 2 * M_PI);
  setColor(cr, hex(0xE3C16A, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Offsets from the centre: above, right, below, left. The order array names the suit for each
  // place.
  const double at[4][2] = {{0, -8}, {8, 0}, {0, 8}, {-8, 0}};
  const int order[4] = {3, 0, 2, 1};
  for (int i = 0; i < 4; ++i) {
    fillSuit(cr, order[i], cx + at[i][0], cy + at[i][1], 9.5, hex(0xF3E2B0));
  }
}

namespace {

// The marker of an empty pile: a soft outlined place on the felt.
void markerBase(cairo_t* cr) {
  roundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, kCorner);
  setColor(cr, hex(0x000000, 0.16));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Frames 0 to 12 ask for the ranks ace to King, 13 takes any card, 14 none, and whatever remains
// shows the turn arrow. The numbering must agree with the 8 by 2 sheet made in addCardArt.
void drawMarker(cairo_t* cr, int frame) {
  markerBase(cr);
  const Rgba mark = hex(0xFFFFFF, 0.55);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  if (frame <= 12) {
    TextStyle style;
    style.face = Typeface::sansBold;
    style.size = 40;
    style.fill = mark;
    // Frame 9 is the rank 10, since the text is taken at frame + 1.
    if (frame == 9) style.scaleX = 0.72;
    drawTextCentred(cr, style, rankText(frame + 1), cx, cy);
  } else if (frame == 13) {
    // Any card: four faint suits.
    const double at[4][2] = {{-13, -14}, {13, -14}, {-13, 14}, {13, 14}};
    for (int s = 0; s < 4; ++s) fillSuit(cr, s, cx + at[s][0], cy + at[s][1], 17, mark);
  } else if (frame == 14) {
    // No card: a barred circle.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
    // The bar is a sub-path of its own but shares the ring's stroke, so the translucent white is
    // not doubled where they meet.
    cairo_move_to(cr, cx - 14, cy + 14);
    cairo_line_to(cr, cx + 14, cy - 14);
    setColor(cr, hex(0xFFFFFF, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  } else {
    // The stock can be turned again: a circular arrow.
    cairo_new_path(cr);
    // Runs from -63 to 243 degrees, clockwise on the page, which leaves a gap of 54 degrees at the
    // top.
    cairo_arc(cr, cx, cy, 19, -M_PI * 0.35, M_PI * 1.35);
    setColor(cr, hex(0xFFFFFF, 0.6));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    double a = -M_PI * 0.35;
    // The arrowhead sits at the arc's starting end, about 8.6 right of the centre and 16.9 above
    // it, and points right.
    double ex = cx + 19 * std::cos(a), ey = cy + 19 * std::sin(a);
    cairo_move_to(cr, ex + 11, ey - 2);
    cairo_line_to(cr, ex - 3, ey - 11);
    cairo_line_to(cr, ex - 3, ey + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// The highlight: a warm glow inside the card's edge, clear in the middle so
// the card stays readable.
void drawGlow(cairo_t* cr) {
  const int rings = 8;
  for (int i = 0; i < rings; ++i) {
    double t = i / double(rings - 1);
    // Each ring lies one unit further in, from 1.5 to 8.5, and its corner tightens from 6.5 to 3.
    // A line width of 1.3 makes neighbours overlap, so no gaps show.
    roundedRect(cr, 1.5 + i, 1.5 + i, kCardW - 3 - 2 * i, kCardH - 3 - 2 * i,
                std::max(2.0, kCorner - i * 0.5));
    Rgba c = mix(hex(0xFFE15A), hex(0xFFB400), t);
    // Opacity falls quickly towards the middle: 0.95 for the first ring, about 0.39 for the fourth
    // and 0 for the last.
    c.a = 0.95 * std::pow(1 - t, 1.6);
    setColor(cr, c);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // A faint wash over the whole card ties the edge to the middle.
  roundedRect(cr, 1, 1, kCardW - 2, kCardH - 2, kCorner);
  setColor(cr, hex(0xFFD84A, 0.1));
  cairo_fill(cr);
}

}  // namespace

void addCardArt(AssetSet& set) {
  // Each back and face set, and the same three times as large: the game
  // makes from those, once, pictures of the exact pixel size its window shows
  // cards at, so that painting copies them pixel for pixel instead of
  // scaling every frame.
  char name[24];
  for (int back = 0; back < kCardBacks; ++back) {
    std::snprintf(name, sizeof name, "cardback%02d", back);
    set.pictures.push_back(makeSheet(name, kCardW, kCardH, 1, 1,
                                     [back](cairo_t* cr, int) { drawCardBack(cr, back); }));
    set.pictures.push_back(makeSheet(std::string(name) + "_hd", kCardW * kMasterScale,
                                     kCardH * kMasterScale, 1, 1, [back](cairo_t* cr, int) {
                                       // The shapes themselves are drawn again at three times the
                                       // size, so the master has real detail and not enlarged
                                       // pixels.
                                       cairo_scale(cr, kMasterScale, kMasterScale);
                                       drawCardBack(cr, back);
                                     }));
  }
  for (int faces = 0; faces < kCardSets; ++faces) {
    // Must come before the two sheets below, because makeSheet draws at once and the callbacks
    // take their ink from the current palette.
    setSuitPalette(faces);
    std::snprintf(name, sizeof name, "cardset%02d", faces);
    // One row per suit and one column per rank: frame 27 is suit 2 and rank 2, since 27 / 13 = 2
    // and 27 % 13 + 1 = 2.
    set.pictures.push_back(makeSheet(name, kCardW, kCardH, 13, 4, [](cairo_t* cr, int f) {
      drawCardFace(cr, f / 13, f % 13 + 1);
    }));
    set.pictures.push_back(makeSheet(std::string(name) + "_hd", kCardW * kMasterScale,
                                     kCardH * kMasterScale, 13, 4, [](cairo_t* cr, int f) {
                                       cairo_scale(cr, kMasterScale, kMasterScale);
                                       drawCardFace(cr, f / 13, f % 13 + 1);
                                     }));
  }
  // Puts the first palette back, so art drawn later does not depend on which face set came last.
  setSuitPalette(0);
  // Starts at 1, so felt 0 is not made here. makeFelt takes the full file name, whereas makeSheet
  // adds the .png itself.
  for (int felt = 1; felt < kFelts; ++felt) {
    std::snprintf(name, sizeof name, "background%02d.png", felt);
    set.pictures.push_back(makeFelt(name, 640, 1136, felt));
  }
  // Sixteen cells, one for each marker frame.
  set.pictures.push_back(makeSheet("simple2", kCardW, kCardH, 8, 2, drawMarker));
  set.pictures.push_back(
      makeSheet("glow2", kCardW, kCardH, 1, 1, [](cairo_t* cr, int) { drawGlow(cr); }));
}

}  // namespace assetgen
