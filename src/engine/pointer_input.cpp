// Press, move and release of the pointer on the table (being written).
#include "engine/board.h"

float touchdownx = 0;
float touchdowny = 0;

int Board::hitTest(float, float) {
  return -1;
}
void Board::lbuttondown(float, float) {}
void Board::mousemove(float, float) {}
void Board::lbuttonup(float, float) {}
