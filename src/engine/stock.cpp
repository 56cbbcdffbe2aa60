// Stock, waste and redeal (being written).
#include "engine/board.h"

void Board::stockClickSet(int) {}
void Board::stockClickRedeal() {}
void Board::stockClickDeal() {}
