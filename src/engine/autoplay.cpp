// Automatic filling, automatic play, tap to move and hints (being written).
#include "engine/board.h"

int globalAutoplay = 1;

int evalMove(const Tcell&, const Tcell&) {
  return 7;
}
void Board::autoPlay0(int) {}
void Board::autoPlay1(int) {}
bool Board::autoBase(const Tcell*) const {
  return true;
}
bool Board::rightclkMove(int, int) {
  return false;
}
void Board::hint() {}
