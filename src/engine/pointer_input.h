// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a finger must touch the table to reach a given card: used by the
// tools and tests that play the game through the pointer handlers.

class Board;

// A table point at which the hit test finds card `index` of `pile` (index 0
// of an empty pile stands for the pile itself): the card's centre when it
// shows there, else the first point of the card's visible part. False when
// the pile or card does not exist or other cards cover it entirely.
bool cardTouchPoint(Board& board, int pile, int index, float& x, float& y);
