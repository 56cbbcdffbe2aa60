// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arranging a dealt table for the room the window gives it.
//
// A record places its piles on a table 320 units wide, made for a screen
// held upright. The game screen gives the table whatever room the window
// has (tableLayout.areaW x areaH) and arrangeTable lays the piles out there
// with the largest cards that let every pile show its usual length:
//
// - the record's own arrangement, scaled to fit both the width and the
//   height (always so in a window taller than wide);
// - in a wider window, when it gives larger cards, a landscape arrangement
//   made from the game's groups: the tableau keeps its shape, and the groups
//   above or below it (foundations, cells, reserves, stock, waste) stand in
//   columns beside it, those from the left half of the record's table on the
//   left and the others on the right; where the tableau is rows of columns
//   fanned down, also with all its columns in one row and every other pile
//   beside it; for the few games the general rule cannot place well, a
//   landscape hint of a table beside it (the Montana family: each row of
//   the game, laid over two lines upright, on one line). The arrangement
//   with the largest cards is taken.
//
// The record's positions are never changed; the arranged ones go to each
// pile's placeX, placeY. Fans longer than the table has room for close up
// (tableLayout.fanBottom, fanRight).

class Board;

// The room the table gets in a window of w x h design units: below the
// toolbar and status line, above a small margin at the bottom.
struct TableArea {
  float width = 0;
  float height = 0;
};
TableArea tableAreaFor(float windowW, float windowH, int topMargin);

// The design height of the screen for a frame of w x h pixels: the design
// space is 320 units wide and at least 480 tall, and is shown whole.
float designHeightFor(float w, float h);

// The window of w x h pixels in design units once the design space of
// 320 x designHeightFor(w, h) is shown whole and centred in it.
TableArea windowInDesignUnits(float w, float h);

// Reads the game's description into tableLayout again and, when the screen
// has given an area, arranges the board's piles in it. Idempotent: call it
// again whenever the area changes.
void arrangeTable(Board& board);
