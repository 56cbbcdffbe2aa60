#pragma once
// Layout globals of the table, in design units. The board writes them from
// the current game's description when it is built and at every reset; the
// game screen sets mG_YMargin.

extern float width;    // table width, 320
extern float height;   // table height, from the description
extern float borderW;  // free margin left and right of the outermost piles
extern float borderH;  // free margin above and below
extern float mG_CardScaleW;
extern float mG_CardScaleH;
extern float cardW;  // 82 * mG_CardScaleW
extern float cardH;  // 112 * mG_CardScaleH
extern float sequenceDx;
extern float sequenceDy;
extern float seqHiddenDx;
extern float seqHiddenDy;
extern int mG_YMargin;

struct BOARDTYPE;
// Copies the seven layout floats of a description into the globals.
void loadLayout(const BOARDTYPE& description);
