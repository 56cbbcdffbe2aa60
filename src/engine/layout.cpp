#include "engine/layout.h"

#include "catalogue/board_type.h"

float width = 320;
float height = 320;
float borderW = 1;
float borderH = 0;
float mG_CardScaleW = 0.48f;
float mG_CardScaleH = 0.48f;
float cardW = 39.36f;
float cardH = 53.76f;
float sequenceDx = 18;
float sequenceDy = 36;
float seqHiddenDx = 6;
float seqHiddenDy = 12;
int mG_YMargin = 60;

void loadLayout(const BOARDTYPE& d) {
  mG_CardScaleW = d.cardScaleW;
  mG_CardScaleH = d.cardScaleH;
  sequenceDy = d.sequenceDy;
  sequenceDx = d.sequenceDx;
  seqHiddenDy = d.seqHiddenDy;
  seqHiddenDx = d.seqHiddenDx;
  height = d.height;
  cardW = 82 * mG_CardScaleW;
  cardH = 112 * mG_CardScaleH;
}
