// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search_kit.h"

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
  // An empty line passes only on a table already won.
  ok = ok && table.won();
  // The loop breaks rather than returns so that a failed line is taken back here too.
  table.undoTo(start, faces.data());
  return ok;
}
