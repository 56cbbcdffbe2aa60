// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/extra_rules.h"

const ExtraRulesEntry extraRulesTable[] = {
    {14, EXTRA_WIN_LAYOUT_CLEARED},   // Akhens Temple: the pyramid cleared
    {67, EXTRA_KINGS_TO_BOTTOM},      // Big Dozen
    {91, EXTRA_KINGS_TO_BOTTOM},      // Bristol
    {146, EXTRA_KINGS_TO_BOTTOM},     // Dealer's Dozen
    {258, EXTRA_KINGS_TO_BOTTOM},     // Good Measure
    {286, EXTRA_WIN_LAYOUT_CLEARED},  // King Tut: the pyramid cleared
    {356, EXTRA_WIN_LAYOUT_CLEARED},  // Oasis: the pyramid cleared
    {357, EXTRA_WIN_LAYOUT_CLEARED},  // Obelisk: the layout cleared
    {394, EXTRA_WIN_LAYOUT_CLEARED},  // Pyramid Seven: the pyramid cleared
    {469, EXTRA_KINGS_TO_BOTTOM},     // Spanish Patience
    {561, EXTRA_KINGS_TO_BOTTOM},     // Welsh Patience
};
const int extraRulesCount = sizeof extraRulesTable / sizeof extraRulesTable[0];

uint32_t extraRulesOf(int game) {
  for (const ExtraRulesEntry& e : extraRulesTable)
    if (e.game == game) return e.rules;
  return 0;
}

uint32_t extraRulesOf(const BGAMETYPE* record) {
  // Compared as addresses, so that a record outside the table is never
  // taken for one of its entries.
  const auto at = reinterpret_cast<uintptr_t>(record);
  const auto first = reinterpret_cast<uintptr_t>(&BGameType[0]);
  const auto end = reinterpret_cast<uintptr_t>(&BGameType[CATALOGUE_SLOTS]);
  if (!record || at < first || at >= end) return 0;
  return extraRulesOf(static_cast<int>((at - first) / sizeof(BGAMETYPE)));
}
