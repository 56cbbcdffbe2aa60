// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many cards the deal gives each pile of a group: the integer arithmetic
// of every deal mode, in one place for the deal itself, the rules texts and
// the layouts.

#include <vector>

#include "catalogue/codes.h"
#include "catalogue/game_type.h"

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
    case DEAL_EVERY_THIRD_TAKES_REST: {
      // The pile's place in the order 1st, 4th, 7th ..., 2nd, 5th ..., 3rd, 6th ...
      const int first = (n + 2) / 3, second = (n + 1) / 3;
      const int place = j % 3 == 0 ? j / 3 : j % 3 == 1 ? first + j / 3 : first + second + j / 3;
      return place < rem ? q + 1 : q;
    }
    default:
      return j < rem ? q + 1 : q;
  }
}

// The places of the three-peaks arrangement that hold no pile: the top six
// rows of its ten-row triangle and the gaps between the peaks.
constexpr bool threePeaksHole(int j) {
  return j <= 20 || j == 22 || j == 23 || j == 25 || j == 26 || j == 30 || j == 33;
}

// The cards the deal gives each pile of group `g`, in the order its piles
// are made (the holes of the three peaks make none), when `remaining` cards
// are left for it and the groups after it. `remaining` is reduced by each
// pile's count as the deal reckons it: a staircase pile counted below one
// still gets a card, and is reckoned at its count.
inline std::vector<int> groupDealCounts(const BGAMEGROUP& g, int& remaining) {
  std::vector<int> out;
  const int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
  for (int j = 0; j < g.count; ++j) {
    if (g.dealMode == DEAL_THREE_PEAKS && threePeaksHole(j)) continue;
    const int c = dealtPileCount(g.count, g.dealMode, cards, j);
    remaining -= c;
    out.push_back(c);
  }
  return out;
}
