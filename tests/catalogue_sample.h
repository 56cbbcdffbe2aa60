// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which catalogue records the checks whose cost grows with the catalogue
// visit. `make test` takes a fixed sample (below). `make check-catalogue`
// sets TABLORUM_FULL_CATALOGUE=1 and visits every record with groups.
// TABLORUM_CHECK_ONLY narrows either to some entries.

#include <cstdlib>
#include <thread>
#include <vector>

#include "catalogue/game_type.h"

inline bool fullCatalogue() {
  const char* e = std::getenv("TABLORUM_FULL_CATALOGUE");
  return e && e[0] == '1';
}

// The records written with the engine itself.
inline bool givenGame(int i) {
  for (int given : {7, 47, 243, 255, 291, 392, 471, 527})
    if (i == given) return true;
  return false;
}

// The torture test's sample: the given records and every 25th entry.
inline bool sampledGame(int i) {
  return givenGame(i) || i % 25 == 3;
}

// The solver check's sample, kept to games the solver wins at once (a game it
// cannot win costs the whole budget of every seed): the given records, and
// Yukon and Easthaven for the builders' families.
inline bool solverSampledGame(int i) {
  return givenGame(i) || i == 198 || i == 573;
}

// TABLORUM_CHECK_ONLY="A-B,C,..." narrows a run to those entries (to check
// one family's records while writing them).
inline bool chosenGame(int i) {
  const char* e = std::getenv("TABLORUM_CHECK_ONLY");
  if (!e || !*e) return true;
  for (const char* p = e; *p;) {
    char* end = nullptr;
    long a = std::strtol(p, &end, 10), b = a;
    if (end == p) return false;
    if (*end == '-') b = std::strtol(end + 1, &end, 10);
    if (i >= a && i <= b) return true;
    p = *end == ',' ? end + 1 : end;
    if (*end != ',') break;
  }
  return false;
}

// The records with groups that this run checks.
inline std::vector<int> checkedGames(bool (*sample)(int) = sampledGame) {
  std::vector<int> games;
  const bool all = fullCatalogue();
  for (int i = 0; i < CATALOGUE_SLOTS; ++i)
    if (BGameType[i].groupCount > 0 && (all || sample(i)) && chosenGame(i)) games.push_back(i);
  return games;
}

// Worker threads for a sweep: TABLORUM_THREADS, or one per core.
inline unsigned sweepThreads() {
  if (const char* e = std::getenv("TABLORUM_THREADS"); e && std::atoi(e) > 0)
    return static_cast<unsigned>(std::atoi(e));
  return std::max(1u, std::thread::hardware_concurrency());
}
