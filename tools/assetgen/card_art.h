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
void drawCardBack(cairo_t* cr);
// A court figure (rank 11, 12 or 13) filling the box, without frame.
void drawCourtFigure(cairo_t* cr, int suit, int rank, double x, double y, double w, double h);

}  // namespace assetgen
