// SPDX-License-Identifier: GPL-3.0-or-later
// The moves the hint key goes through, one a press: the solver's next action
// where it has a winning line, then each card that can go somewhere useful,
// the turn of a face-down top card, and last a tap on a stock.
#pragma once

#include <vector>

#include "screens/solver_link.h"

class Board;

// Empty when the table offers no useful move at all. `solverFirst`, when
// given, comes first and is not repeated.
std::vector<HintAction> hintMoves(const Board& board, const HintAction* solverFirst);
