// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many cards the deal gives each pile of a group: the integer arithmetic
// of every deal mode, in one place for the rules texts and the layouts.

#include "catalogue/codes.h"

// The cards pile j of a group of n piles is dealt when the group is dealt
// `cards` cards in deal mode `mode` (the even, take-rest, staircase and
// shortfall modes). A staircase pile may come out negative; it still gets one
// card.
constexpr int dealtPileCount(int n, int mode, int cards, int j) {
  if (n < 2) return cards;
  const int q = cards / n, rem = cards - q * n;
  switch (mode) {
    case DEAL_LAST_TAKE_REST:
      return j >= n - rem ? q + 1 : q;
    case DEAL_MIDDLE_TAKE_REST: {
      const int m = (n - rem) / 2;
      return (j >= m && j < m + rem) ? q + 1 : q;
    }
    case DEAL_STAIRCASE_RISING:
    case DEAL_STAIRCASE_FALLING:
    case DEAL_STAIRCASE_RISING_2:
    case DEAL_STAIRCASE_FALLING_2: {
      const bool two = mode == DEAL_STAIRCASE_RISING_2 || mode == DEAL_STAIRCASE_FALLING_2;
      const bool rising = mode == DEAL_STAIRCASE_RISING || mode == DEAL_STAIRCASE_RISING_2;
      const int u = rising ? j : n - j - 1;
      const int t = two ? n * (n - 1) : n * (n - 1) / 2;
      const int e = cards - t, v = two ? 2 * u : u;
      if (e <= 0) return v;
      const int a = (e - 1) / n;
      return v != 0 ? v + a + 1 : e - (a + 1) * n + a + 1;
    }
    case DEAL_FIRST_TAKES_SHORTFALL:
    case DEAL_LAST_TAKES_SHORTFALL: {
      const int c = (cards - 1) / n + 1;
      const int odd = mode == DEAL_FIRST_TAKES_SHORTFALL ? 0 : n - 1;
      return j == odd ? c + cards - c * n : c;
    }
    case DEAL_BOTH_ENDS_TAKE_REST:
      return (j < rem / 2 || j >= n - rem + rem / 2) ? q + 1 : q;
    default:
      return j < rem ? q + 1 : q;
  }
}
