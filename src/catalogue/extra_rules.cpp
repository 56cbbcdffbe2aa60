// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/extra_rules.h"

const ExtraRulesEntry extraRulesTable[] = {
    {1, EXTRA_WIN_TABLEAU_CLEARED},    // Ace in the Hole: the columns and the cell cleared
    {14, EXTRA_WIN_LAYOUT_CLEARED},    // Akhens Temple: the pyramid cleared
    {42, EXTRA_WIN_TABLEAU_CLEARED},   // Avanti: the columns and the cell cleared
    {67, EXTRA_KINGS_TO_BOTTOM},       // Big Dozen
    {91, EXTRA_KINGS_TO_BOTTOM},       // Bristol
    {146, EXTRA_KINGS_TO_BOTTOM},      // Dealer's Dozen
    {171, EXTRA_WIN_TABLEAU_CLEARED},  // Double Golf: the columns cleared
    {206, EXTRA_WIN_TABLEAU_CLEARED},  // Fairway: the columns cleared
    {256, EXTRA_WIN_TABLEAU_CLEARED},  // Golf Relaxed: the columns cleared
    {257, EXTRA_WIN_TABLEAU_CLEARED},  // Golf In The Trees: the trees cleared
    {258, EXTRA_KINGS_TO_BOTTOM},      // Good Measure
    {286, EXTRA_WIN_LAYOUT_CLEARED},   // King Tut: the pyramid cleared
    {305, EXTRA_WIN_TABLEAU_CLEARED},  // Links: the columns and the cell cleared
    {356, EXTRA_WIN_LAYOUT_CLEARED},   // Oasis: the pyramid cleared
    {357, EXTRA_WIN_LAYOUT_CLEARED},   // Obelisk: the layout cleared
    {394, EXTRA_WIN_LAYOUT_CLEARED},   // Pyramid Seven: the pyramid cleared
    {446, EXTRA_WIN_TABLEAU_CLEARED},  // Short Impatience: the columns cleared
    {469, EXTRA_KINGS_TO_BOTTOM},      // Spanish Patience
    {527, EXTRA_WIN_TABLEAU_CLEARED},  // Tri Peaks: the peaks cleared
    {561, EXTRA_KINGS_TO_BOTTOM},      // Welsh Patience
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
