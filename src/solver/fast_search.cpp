// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_search.h"

#include "solver/fast_golf.h"
#include "solver/fast_klondike.h"
#include "solver/fast_open.h"
#include "solver/fast_pyramid.h"
#include "solver/fast_spider.h"

const std::vector<FastSearch>& fastSearches() {
  static const std::vector<FastSearch> searches = {fastGolf, fastKlondike, fastOpenSearch,
                                                   fastPyramid, fastSpider};
  return searches;
}

bool lineWins(SolverTable& table, const std::vector<SolverAction>& line) {
  const TableMark start = table.mark();
  std::vector<uint8_t> faces(table.faceBytes());
  table.saveFaces(faces.data());
  bool ok = true;
  for (const SolverAction& action : line) {
    if (table.apply(action) != SolverTable::Played::Done) {
      ok = false;
      break;
    }
  }
  ok = ok && table.won();
  table.undoTo(start, faces.data());
  return ok;
}
