// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/layout.h"

#include "catalogue/board_type.h"

// Resets the shared table geometry from a game's description, dropping any earlier arrangement and
// fan limits.
TableLayout tableLayout;

void loadLayout(const BOARDTYPE& d) {
  TableLayout& l = tableLayout;
  l.mG_CardScaleW = d.cardScaleW;
  l.mG_CardScaleH = d.cardScaleH;
  l.sequenceDy = d.sequenceDy;
  l.sequenceDx = d.sequenceDx;
  l.seqHiddenDy = d.seqHiddenDy;
  l.seqHiddenDx = d.seqHiddenDx;
  l.height = d.height;
  l.width = 320;
  l.arranged = false;
  l.landscape = false;
  l.fanBottom = 0;
  l.fanRight = 0;
  // Must follow the scale copies above: scales of 0.5 give a 41 by 56 card.
  l.cardW = 82 * l.mG_CardScaleW;
  l.cardH = 112 * l.mG_CardScaleH;
}
