// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table drawn from the board's state, and the deal-in of a fresh table.
// Both read the board and change only what the layer keeps of it.

class Board;
class BGameLayer;

// Once a frame: every sprite of the table is hidden, and exactly those the
// board's state needs are shown again where it says.
void paintBoard(const Board& board, BGameLayer& layer);

// A fresh deal: every card flies from off the table to its place and is
// not drawn in its pile until it lands.
void InitCard(const Board& board, BGameLayer& layer);
