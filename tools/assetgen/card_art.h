// SPDX-License-Identifier: GPL-3.0-or-later
// The card pictures: faces, the back, the court figures, the empty-pile
// markers and the highlight. All are drawn in the 82 x 112 card box; callers
// scale the context for larger or smaller copies.
#pragma once

#include <cairo.h>

namespace assetgen {

inline constexpr int kCardW = 82;
inline constexpr int kCardH = 112;

// rank 1 = Ace ... 13 = King; suit in the card byte's order.
void drawCardFace(cairo_t* cr, int suit, int rank);
// The card backs and face sets the game ships (cardback00.., cardset00..)
// and the felts (background00..).
inline constexpr int kCardBacks = 3;
inline constexpr int kCardSets = 2;
inline constexpr int kFelts = 3;
// Back 0: blue with a fine lattice; 1: red with a weave; 2: green with rings.
void drawCardBack(cairo_t* cr, int back = 0);
// A court figure (rank 11, 12 or 13) filling the box, without frame.
void drawCourtFigure(cairo_t* cr, int suit, int rank, double x, double y, double w, double h);

}  // namespace assetgen
