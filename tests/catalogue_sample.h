#pragma once
// Which catalogue records the checks whose cost grows with the catalogue
// visit. `make test` takes a fixed sample: the records written with the
// engine itself and every tenth entry with groups. `make check-catalogue`
// sets TABLORUM_FULL_CATALOGUE=1 and visits every record with groups.

#include <cstdlib>
#include <thread>
#include <vector>

#include "catalogue/game_type.h"

inline bool fullCatalogue() {
  const char* e = std::getenv("TABLORUM_FULL_CATALOGUE");
  return e && e[0] == '1';
}

inline bool sampledGame(int i) {
  for (int given : {7, 47, 243, 255, 291, 392, 471, 527})
    if (i == given) return true;
  return i % 10 == 3;
}

// The records with groups that this run checks.
inline std::vector<int> checkedGames() {
  std::vector<int> games;
  const bool all = fullCatalogue();
  for (int i = 0; i < CATALOGUE_SLOTS; ++i)
    if (BGameType[i].groupCount > 0 && (all || sampledGame(i))) games.push_back(i);
  return games;
}

// Worker threads for a sweep: TABLORUM_THREADS, or one per core.
inline unsigned sweepThreads() {
  if (const char* e = std::getenv("TABLORUM_THREADS"); e && std::atoi(e) > 0)
    return static_cast<unsigned>(std::atoi(e));
  return std::max(1u, std::thread::hardware_concurrency());
}
