// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the cell kinds, shared by the table text and its readers.

#include "catalogue/game_type.h"

const char* const cellWord[6] = {"cell", "foundation", "tableau", "reserve", "stock", "waste"};
