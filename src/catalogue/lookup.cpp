#include "catalogue/lookup.h"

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
