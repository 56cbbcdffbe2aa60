// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the games built like Spider: columns built down
// regardless of suit (or as their rule words say), runs moved as their rules
// allow, a full King-to-Ace run of one suit leaving for a foundation, and a
// stock that deals one card onto every column when none is empty. The model
// is a few arrays of bytes; the search plays whole stages between deals as
// one step: a bounded best-first search of column moves from each dealt
// table, whose best tables after the next deal become the next stages.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/fast_search.h"

// `limits.maxStates` bounds the tables the search holds at once, not the
// tables it reaches: it forgets the tables of each stage, so it goes on until
// the clock, the cancel flag or its own schedule ends it. The answer's
// `states` counts the tables reached, once in each stage search that reaches
// them.
FastAnswer fastSpider(SolverTable& table, const SolveLimits& limits);

// What the model makes of a table, for the tests that hold it to the engine.
namespace fast_spider {

// fastSpider, telling also the most tables the search held at once.
FastAnswer search(SolverTable& table, const SolveLimits& limits, uint64_t* peakHeld);

// Whether the model holds the game on this table, as it stands.
bool holds(const Board& board);

// Every action the model allows on the table: column moves (to every pile
// that may take them), full runs to the first empty foundation, the deal.
std::vector<SolverAction> actions(const Board& board);

// The table as the model sees it after `action` (or as it stands, when
// null): a line a column ("cards", face-down ones with '#'), then the cards
// left in the stock and the runs done. "" when the model does not hold it.
std::string tableAfter(const Board& board, const SolverAction* action);

}  // namespace fast_spider
