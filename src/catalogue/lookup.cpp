// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Case folding of the C locale: only A..Z change, whatever locale the
// process runs in, so a name finds the same game everywhere.
constexpr char foldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(const char (&stored)[sizeof(BGAMETYPE::name)], const char* name) {
  for (size_t i = 0; i < sizeof stored; ++i) {
    if (foldCase(stored[i]) != foldCase(name[i])) return false;
    if (stored[i] == '\0') return true;
  }
  return false;  // a stored name without its terminator matches nothing
}

}  // namespace

int findGameIndex(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < CATALOGUE_SLOTS; ++i)
    if (sameName(BGameType[i].name, name)) return i;
  return -1;
}

const BGAMETYPE* findGameType(const char* name) {
  int i = findGameIndex(name);
  return i < 0 ? nullptr : &BGameType[i];
}

namespace {

std::string folded(const char* s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n && s[i] != '\0'; ++i) out += foldCase(s[i]);
  return out;
}

// Levenshtein distance, two rows.
int editDistance(const std::string& a, const std::string& b) {
  std::vector<int> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      int substitute = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, substitute});
    }
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

}  // namespace

std::vector<int> closestGameNames(const char* name, int count) {
  std::vector<int> found;
  if (name == nullptr || count <= 0) return found;
  const std::string wanted = folded(name, std::strlen(name));
  std::vector<std::pair<int, int>> ranked;  // (distance, index)
  for (int i = 0; i < CATALOGUE_SLOTS; ++i) {
    if (BGameType[i].name[0] == '\0') continue;
    const std::string stored = folded(BGameType[i].name, sizeof BGameType[i].name);
    // A part of a name ("spider") should find its games before names that are
    // merely as short as it.
    int distance = !wanted.empty() && stored.find(wanted) != std::string::npos
                       ? -1000 + static_cast<int>(stored.size())
                       : editDistance(wanted, stored);
    ranked.emplace_back(distance, i);
  }
  const size_t keep = std::min(ranked.size(), static_cast<size_t>(count));
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(keep), ranked.end());
  for (size_t i = 0; i < keep; ++i) found.push_back(ranked[i].second);
  return found;
}
