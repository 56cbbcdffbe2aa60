// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one text form of a table, shared by the command-line tool, the tests
// and bug reports: one line a pile,
//   pile <index> <kind> : <cards>
// cards bottom first, a card as rank A23456789TJQK and suit HDCS, a face-down
// card prefixed by '#'.

#include <string>

#include "engine/board.h"

std::string cardText(Card c);
// Parses one card ("TH", "#KS"); returns false on a malformed card.
bool parseCard(const std::string& text, Card& card, bool& faceDown);

// The piles of the board, one line each.
std::string tableText(const Board& board);

// Replaces the cards of the board's piles by those of `text` (lines that do
// not start with "pile" are ignored). The piles must exist already: deal the
// game first, and each line must name its pile's kind (its cellWord). Returns
// false with a reason, leaving the board unchanged, on malformed text, a pile
// that does not exist, another kind, or cards that do not fit.
bool loadTableText(Board& board, const std::string& text, std::string* error);
