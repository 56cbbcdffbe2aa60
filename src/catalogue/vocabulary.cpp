// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of the rule words: one string per code, shown wherever a
// rule is put into words and used by the record form's names.

#include "catalogue/game_type.h"

const char* const rankWord[21] = {
    "any",
    "A",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "J",
    "Q",
    "K",
    "no",
    "random base",
    "random base + 1",
    "same base",
    "at first all kings and then any card",
    "A or K",
    "random base - 1",
};

// Codes 7, 8 and 9 have no word: the deal turns them into a suit by the
// pile's place in its group.
const char* const colorWord[7] = {"any", "hearts", "diamonds", "clubs", "spades", "red", "black"};

// Code 10 keeps its place in the word: the pile's suit comes with its first card.
const char* const colorByArrivalWord = "suit of its first card";

// startLock codes 257, 258 and 259.
const char* const lockWord[3] = {"until a foundation holds a card", "gives once the stock is out",
                                 "takes once the stock is out"};

// The extra rules of the companion table, a word a bit.
const char* const extraRuleWord[EXTRA_RULE_COUNT] = {"won when the layout is cleared",
                                                     "kings to the bottom of their piles",
                                                     "won when the tableau is cleared"};

const char* const suitWord[5] = {"any", "same", "different", "same color", "alternating color"};

const char* const seqWord[16] = {
    "any",
    "no",
    "descending",
    "ascending",
    "up or down",
    "descending odd/even",
    "ascending odd/even",
    "up or down odd/even",
    "same rank",
    "up or down or same",
    "previous pile has a card of the same rank as the moved card",
    "previous pile is fully completed",
    "higher",
    "lower",
    "up or same",
    "down or same",
};

const char* const groupWord[8] = {
    "yes",
    "no",
    "not all cards",
    "any sequence",
    "all 13 cards",
    "to empty cell",
    "any sequence when free cells",
    "entire pile regardless of sequence",
};

const char* const cellWord[6] = {"cell", "foundation", "tableau", "reserve", "stock", "waste"};

// The last three slots carry no word; they are empty strings, never null.
const char* const pairWord[6] = {"same suit", "same rank", "same color and rank", "", "", ""};
