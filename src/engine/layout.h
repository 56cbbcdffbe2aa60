// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the table, in design units. One instance, `tableLayout`, describes
// the table on screen: the game's board writes it from the current game's
// description when it is built and at every reset (boards of tools and the
// solver leave it alone), and the game screen sets mG_YMargin. Painting, hit
// tests, card flights and effects all read it. It is a named structure rather
// than loose globals so that the view can use it beside the platform's own
// `width` and `height` (the window's) without the two ever being confused.

struct TableLayout {
  float width = 320;            // table width, never changed
  float height = 320;           // table height, from the description
  float borderW = 1;            // free margin left and right of the outermost piles
  float borderH = 0;            // free margin above and below
  float mG_CardScaleW = 0.48f;  // scale of the 82 x 112 card pictures
  float mG_CardScaleH = 0.48f;
  float cardW = 39.36f;  // 82 * mG_CardScaleW
  float cardH = 53.76f;  // 112 * mG_CardScaleH
  // Fan steps after a face-up and after a face-down card, in pixels of the
  // full-size card picture at 100 percent.
  float sequenceDx = 18;
  float sequenceDy = 36;
  float seqHiddenDx = 6;
  float seqHiddenDy = 12;
  int mG_YMargin = 60;  // the table's top edge below the top of the screen
  // The room the game screen gives the table (design units); 0 keeps the
  // piles where the record puts them on a 320-unit table, as tools and the
  // engine's own tests expect.
  float areaW = 0;
  float areaH = 0;
  // Set by arrangeTable: the piles lie at their placeX, placeY; `landscape`
  // when the side piles stand beside the tableau rather than above it.
  bool arranged = false;
  bool landscape = false;
  // Fans that would run past these table coordinates close up to end there
  // (0: fans keep their steps whatever their length).
  float fanBottom = 0;
  float fanRight = 0;
};

extern TableLayout tableLayout;

struct BOARDTYPE;
// Copies the seven layout floats of a description into tableLayout.
void loadLayout(const BOARDTYPE& description);
