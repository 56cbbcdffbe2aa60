// SPDX-License-Identifier: GPL-3.0-or-later
// The rules text drafted from a record: every line says what one field of a
// group does, in the words the rules popup uses.

#include "catalogue/rules_text.h"

#include <string>
#include <vector>

#include "catalogue/record_form.h"

namespace {

const char* const RANK_NAME[14] = {"",  "Ace", "2", "3",  "4",    "5",     "6",
                                   "7", "8",   "9", "10", "Jack", "Queen", "King"};
const char* const RANK_PLURAL[14] = {"",   "Aces", "2s", "3s",  "4s",    "5s",     "6s",
                                     "7s", "8s",   "9s", "10s", "Jacks", "Queens", "Kings"};

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The doubling order, said in full wherever a pile follows it.
const char* const DOUBLING_ORDER =
    "each card twice the rank of the one below, modulo 13: A 2 4 8 3 6 Q J 9 5 10 7, then the Ace "
    "again";

// "down", "up", "up or down" ...; empty when the word builds nothing.
std::string direction(int32_t w) {
  if (ruleDoubling(w)) return "by doubling the rank";
  switch (ruleSeq(w)) {
    case 2:
      return "down";
    case 3:
      return "up";
    case 4:
      return "up or down";
    case 5:
      return "down by two";
    case 6:
      return "up by two";
    case 7:
      return "up or down by two";
    case 8:
      return "in cards of the same rank";
    case 9:
      return "up or down, or in the same rank";
    case 12:
      return "with any higher card";
    case 13:
      return "with any lower card";
    case 14:
      return "up, or in the same rank";
    case 15:
      return "down, or in the same rank";
    default:
      return "";
  }
}

std::string suitPhrase(int32_t w) {
  switch (ruleSuit(w)) {
    case 1:
      return "in suit";
    case 2:
      return "in a different suit";
    case 3:
      return "in the same color";
    case 4:
      return "in alternating colors";
    default:
      return "regardless of suit";
  }
}

std::string colorPhrase(int code) {
  switch (code) {
    case 1:
      return "hearts";
    case 2:
      return "diamonds";
    case 3:
      return "clubs";
    case 4:
      return "spades";
    case 5:
      return "red cards";
    case 6:
      return "black cards";
    case 7:
    case 8:
    case 9:
      return "one suit for each pile";
    default:
      return "";
  }
}

// The rank a word asks of a first card, as "an Ace", "a King", "any card".
std::string firstCard(int32_t w, int decks) {
  int r = ruleRank(w);
  if (r >= 1 && r <= 13) return std::string(r == 1 || r == 8 ? "an " : "a ") + RANK_NAME[r];
  switch (r) {
    case 0:
      return "any card";
    case 14:
      return "no card";
    case 15:
      return "the base card dealt at the start";
    case 16:
      return "the rank above the base card";
    case 17:
      return "the rank of the first card placed";
    case 18:
      return "a King until " + std::to_string(4 * decks) + " piles start with Kings, then any card";
    case 19:
      return "an Ace or a King";
    default:
      return "any card";
  }
}

std::string rankLimit(int32_t w) {
  int r = ruleRank(w);
  if (r >= 1 && r <= 13) return std::string("only by ") + RANK_PLURAL[r];
  switch (r) {
    case 0:
      return ruleDoubling(w) ? "by any card but a King" : "by any card";
    case 15:
      return "only by cards of the base rank";
    case 16:
      return "only by cards one rank above the base";
    case 17:
      return "only by cards of the rank the first such pile started with";
    case 18:
      return "only by Kings, until every King starts a pile; then by any card";
    case 19:
      return "only by Aces or Kings";
    default:
      return "by any card";
  }
}

bool buildsNothing(int32_t w) {
  return ruleSeq(w) == 1 && (ruleRank(w) == 14);
}

// "Build down in alternating colors." and its companions.
std::string buildLine(int32_t w) {
  std::string dir = direction(w);
  if (dir.empty()) {
    if (ruleSeq(w) == 1) return "Cards may be placed only on an empty pile.";
    return "Any card may be placed on any other.";
  }
  std::string s = "Build ";
  s += dir;
  if (ruleSeq(w) != 8 || ruleSuit(w) != 0) {
    s += ' ';
    s += suitPhrase(w);
  }
  s += '.';
  return s;
}

std::string kindName(int kind, bool many) {
  switch (kind) {
    case KIND_CELL:
      return many ? "Free cells" : "Free cell";
    case KIND_FOUNDATION:
      return many ? "Foundations" : "Foundation";
    case KIND_TABLEAU:
      return "Tableau";
    case KIND_RESERVE:
      return many ? "Reserve piles" : "Reserve";
    case KIND_STOCK:
      return "Stock";
    case KIND_WASTE:
      return "Waste";
    default:
      return "";
  }
}

// "the Foundations or the Tableau" from a kind mask.
std::string kindsPhrase(int mask) {
  std::vector<std::string> names;
  const int order[] = {KIND_FOUNDATION, KIND_TABLEAU, KIND_RESERVE,
                       KIND_CELL,       KIND_WASTE,   KIND_STOCK};
  for (int k : order)
    if (mask & (1 << k)) names.push_back("the " + kindName(k, true));
  std::string s;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) s += i + 1 == names.size() ? " or " : ", ";
    s += names[i];
  }
  return s;
}

int groupCardCount(const std::vector<int>& counts) {
  int n = 0;
  for (int c : counts) n += c < 1 && !counts.empty() ? (c < 0 ? 1 : 0) : c;
  return n;
}

// "At the start of the game ..." for a group that is dealt cards.
std::string dealLine(const BGAMEGROUP& g, const std::vector<int>& counts) {
  int total = groupCardCount(counts);
  if (total == 0) return "";
  bool even = true, rising = true, falling = true;
  for (size_t j = 0; j < counts.size(); ++j) {
    if (counts[j] != counts[0]) even = false;
    if (j > 0 && counts[j] != counts[j - 1] + 1) rising = false;
    if (j > 0 && counts[j] != counts[j - 1] - 1) falling = false;
  }
  std::string s = "At the start of the game ";
  if (counts.size() == 1) {
    s += plural(total, "card is dealt", "cards are dealt");
  } else if (even) {
    s += plural(counts[0], "card is", "cards are") + " dealt to each pile";
  } else if (counts.size() > 2 && counts.front() > counts.back() &&
             counts.front() - counts.back() == 1 && [&] {
               size_t k = 0;
               while (k < counts.size() && counts[k] == counts.front()) ++k;
               for (size_t m = k; m < counts.size(); ++m)
                 if (counts[m] != counts.back()) return false;
               s += std::to_string(counts.front()) + " cards each are dealt to the first " +
                    std::to_string(k) + " piles and " + std::to_string(counts.back()) +
                    " to the others";
               return true;
             }()) {
  } else if (rising && counts.size() > 2) {
    s += std::to_string(counts.front()) + " to " + std::to_string(counts.back()) +
         " cards are dealt to the piles";
  } else if (falling && counts.size() > 2) {
    s += std::to_string(counts.front()) + " down to " + std::to_string(counts.back()) +
         " cards are dealt to the piles";
  } else {
    s += std::to_string(total) + " cards are dealt, ";
    for (size_t j = 0; j < counts.size(); ++j) {
      if (j > 0) s += ", ";
      s += std::to_string(counts[j] < 0 ? 1 : counts[j]);
    }
    s += " to the piles in turn";
  }
  int h = g.hiddenRule;
  if (h == HIDE_NONE)
    s += ", face up";
  else if (h == HIDE_ALL)
    s += ", face down";
  else if (h == HIDE_ODD_PLACES || h == HIDE_EVEN_PLACES)
    s += ", alternately face down and face up";
  else if (h == -1)
    s += counts.size() == 1 ? ", only the top card face up" : ", only the top card of each face up";
  else if (h < 0)
    s += ", only the top " + std::to_string(-h) + " cards" +
         (counts.size() == 1 ? "" : " of each") + " face up";
  else
    s += ", the first " + plural(h, "card", "cards") + (counts.size() == 1 ? "" : " of each") +
         " face down";
  return s + ".";
}

void line(std::string& text, const std::string& s) {
  if (s.empty()) return;
  text += "\n -" + s;
}

std::string pairPhrase(int code) {
  switch (code) {
    case PAIR_SAME_SUIT:
      return "of the same suit";
    case PAIR_SAME_RANK:
      return "of the same rank";
    case PAIR_SAME_OR_13:
      return "of the same rank, or whose ranks add up to 13";
    case PAIR_ACES_OR_15:
      return "that are both Aces, or whose ranks add up to 15";
    case PAIR_NEIGHBOURS:
      return "of the same rank or one rank apart";
    case PAIR_SAME_RANK_COLOR:
      return "of the same rank and color";
    default:
      if (code >= 13) return "whose ranks add up to " + std::to_string(code);
      return "whose ranks add up to " + std::to_string(code) + ", or both above " +
             std::to_string(code);
  }
}

bool hasKind(const BGAMETYPE& t, int kind) {
  for (int i = 0; i < t.groupCount; ++i)
    if (t.group[i].kind == kind && t.group[i].count > 0) return true;
  return false;
}

// How cards leave a pile of a building group: runs, single cards, groups.
std::string moveLine(const BGAMETYPE& t, const BGAMEGROUP& g) {
  int in = ruleGroup(g.rule), out = ruleGroup(g.outRule);
  bool outSuit = ruleSuit(g.outRule) == 1;
  bool room = hasKind(t, KIND_CELL) || ruleRank(g.rule) != 14;
  if (in == 3 || out == 3)
    return "Any group of face-up cards may be moved as a unit, in sequence or not.";
  if (in == 7 || out == 7) return "The top card may be moved, or a whole pile as a unit.";
  if (in == 6 || out == 6)
    return "Any sequence may be moved as a unit while enough Free cells and spaces are empty.";
  if (in == 1 || out == 1) {
    if (room)
      return "Only one card at a time may be moved, but a sequence may be moved as a unit when "
             "enough Free cells and spaces are empty.";
    return "Only one card at a time may be moved.";
  }
  if (in == 2 || out == 2) return "Sequences may be moved as a unit, but never a whole pile.";
  if (in == 5 || out == 5)
    return "Sequences may be moved as a unit onto an empty pile; onto a card only as far as Free "
           "cells and spaces allow.";
  if (outSuit) return "A sequence of one suit may be moved as a unit.";
  if (ruleSuit(g.outRule) == 4) return "A sequence in alternating colors may be moved as a unit.";
  return "Sequences may be moved as a unit.";
}

std::string foundationLines(const BGAMETYPE& t, const BGAMEGROUP& g,
                            const std::vector<int>& counts) {
  std::string s;
  int32_t w = g.rule;
  if (t.pairCode != 0 && buildsNothing(w)) {
    line(s, "Receives the removed pairs.");
    return s;
  }
  if (ruleGroup(w) == 4) {
    std::string first = ruleRank(w) == 1 ? "Ace up to King" : "King down to Ace";
    line(s, "Receive complete sequences of " +
                std::string(ruleSuit(w) == 1 ? "one suit" : "thirteen cards " + suitPhrase(w)) +
                " from " + first + ".");
    return s;
  }
  int r = ruleRank(w), q = ruleSeq(w);
  std::string build;
  if (q == 8) {
    build = "Receive cards of the same rank";
    if (r >= 1 && r <= 13) build = std::string("Receive the ") + RANK_PLURAL[r];
    line(s, build + ".");
  } else {
    std::string dir = direction(w);
    if (dir.empty()) dir = "in any order";
    build = "Build " + dir + " " + suitPhrase(w);
    if (r >= 1 && r <= 13) {
      int last =
          q == 3 ? (ruleWrap(w) && r != 1 ? r - 1 : 13) : (ruleWrap(w) && r != 13 ? r + 1 : 1);
      if (q == 3 || q == 2)
        build += std::string(" from ") + RANK_NAME[r] + " to " + RANK_NAME[last];
      else
        build += std::string(" from ") + (r == 1 || r == 8 ? "an " : "a ") + RANK_NAME[r];
    } else if (r == 15 || r == 16 || r == 17) {
      build += ", starting with " + firstCard(w, t.decks);
    }
    line(s, build + ".");
    if (ruleDoubling(w)) {
      line(s, std::string("The order: ") + DOUBLING_ORDER + ".");
      line(s, "A King may never be placed here.");
    }
    int color = ruleColor(w);
    if (color != 0 && r >= 1 && r <= 13 && color <= 4)
      line(s, std::string("The first card must be the ") + RANK_NAME[r] + " of " +
                  colorPhrase(color) + ".");
    else if (color != 0)
      line(s, "Each pile starts with " + colorPhrase(color) + ".");
    if (ruleWrap(w)) line(s, "Building turns the corner: King and Ace are neighbours.");
  }
  int dealt = groupCardCount(counts);
  if (dealt > 0) {
    if (r >= 1 && r <= 13 && dealt % 4 == 0 && static_cast<int>(counts.size()) % 4 == 0)
      line(s, std::string("The ") + RANK_PLURAL[r] + " are dealt to the piles at the start.");
    else if (dealt == 1)
      line(s, "One card is dealt to the first pile at the start; it sets the base rank.");
    else
      line(s, dealLine(g, counts));
  }
  if (buildsNothing(g.outRule) || ruleRank(g.outRule) == 14) line(s, "Cards may not be moved off.");
  if (g.stockDeal == PULL_FIRST)
    line(s, "As the game starts, each pile takes the first card it accepts from the table.");
  else if (g.stockDeal == PULL_ALL || g.stockDeal == PULL_COLUMN)
    line(s, "As the game starts, every card that fits is played here from the table.");
  return s;
}

std::string stockLines(const BGAMETYPE& t, const BGAMEGROUP& g) {
  std::string s;
  bool waste = hasKind(t, KIND_WASTE);
  int mask = ruleKinds(g.outRule);
  std::string to = mask == (1 << KIND_TABLEAU) ? "the Tableau piles"
                   : mask                      ? kindsPhrase(mask)
                   : waste                     ? "the Waste"
                   : hasKind(t, KIND_TABLEAU)  ? "the Tableau piles"
                                               : "the Reserve piles";
  int code = g.stockDeal;
  if (code < 256 || code == STOCK_SKIP_FULL) {
    int n = code == STOCK_SKIP_FULL ? 1 : code;
    bool oneFoundation = mask == (1 << KIND_FOUNDATION) && !waste;
    for (int i = 0; i < t.groupCount && oneFoundation; ++i)
      if (t.group[i].kind == KIND_FOUNDATION && t.group[i].count != 1) oneFoundation = false;
    if (oneFoundation || (!mask && !waste && !hasKind(t, KIND_TABLEAU) &&
                          !hasKind(t, KIND_RESERVE) && hasKind(t, KIND_FOUNDATION)))
      line(s, n == 1 ? "Turns one card at a time onto the Foundation."
                     : "Turns " + std::to_string(n) + " cards at a time onto the Foundation.");
    else if (waste && !mask)
      line(s, n == 1 ? "Turns one card at a time onto the Waste."
                     : "Turns " + std::to_string(n) + " cards at a time onto the Waste.");
    else
      line(s, "Deals " + plural(n, "card", "cards") + " at a touch, one to each of " + to +
                  " in turn" + (code == STOCK_SKIP_FULL ? ", skipping full piles." : "."));
  } else if (code == STOCK_ONE_EACH) {
    line(s, "Deals one card face up to each of " + to + ".");
    line(s, "No deal is allowed while one of them is empty.");
  } else if (code == STOCK_ONE_EACH_NONEMPTY) {
    line(s, "Deals one card face up to each of " + to + " that is not empty.");
  } else if (code == STOCK_REFILL) {
    line(s, "Refills each of " + to + " to the number of cards it was dealt.");
  } else if (code == STOCK_REBASE) {
    line(s, "Deals its cards in turn to the empty piles.");
  } else if (code == STOCK_BOTTOM_TO_TOP) {
    line(s, "A touch moves the bottom card of every Tableau pile to its top.");
  } else if (code == STOCK_NOTHING) {
    if (g.autoFill == 0) line(s, "A touch deals nothing.");
  }
  if (g.autoFill > 0) line(s, "An emptied pile of " + to + " is filled at once from here.");
  if (code == STOCK_BOTTOM_TO_TOP || code == STOCK_NOTHING) return s;
  int r = g.redeals;
  if (r == REDEALS_UNLIMITED)
    line(s, "Unlimited redeals.");
  else if (r == 0)
    line(s, "No redeal.");
  else if (r == 1)
    line(s, "One redeal.");
  else
    line(s, std::to_string(r) + " redeals.");
  if (r != 0 && g.redealMode == 1) line(s, "The cards are shuffled at each redeal.");
  return s;
}

std::string pileLines(const BGAMETYPE& t, const BGAMEGROUP& g, const std::vector<int>& counts) {
  std::string s;
  bool nothing = buildsNothing(g.rule);
  if (t.pairCode != 0) {
    line(s, "Two cards " + pairPhrase(t.pairCode) + " are removed as a pair.");
  }
  if (g.kind == KIND_CELL) {
    if (ruleSeq(g.rule) == 1 || g.fullSize == 1)
      line(s, counts.size() == 1 ? "Holds one card." : "Each cell holds one card.");
    else
      line(s, buildLine(g.rule));
  } else if (nothing) {
    if (t.pairCode == 0) line(s, "Cards may not be placed here.");
  } else if (ruleDoubling(g.rule) && g.fullSize == 1) {
    // A single card, so only the King the order leaves out matters.
    line(s, "A King may never be placed here.");
  } else if (t.pairCode == 0 || ruleSeq(g.rule) != 1) {
    line(s, buildLine(g.rule));
    if (ruleDoubling(g.rule)) {
      line(s, std::string("The order: ") + DOUBLING_ORDER + ".");
      line(s, "A King may never be placed here.");
    }
    if (ruleColor(g.rule) != 0)
      line(s, "An empty pile takes only " + colorPhrase(ruleColor(g.rule)) + ".");
    if (ruleWrap(g.rule)) line(s, "Building turns the corner: King and Ace are neighbours.");
    if (ruleSeq(g.rule) != 1) line(s, moveLine(t, g));
  }
  int kinds = ruleKinds(g.rule);
  if (kinds && !nothing) line(s, "Cards may come only from " + kindsPhrase(kinds) + ".");
  if (g.kind == KIND_TABLEAU || g.kind == KIND_RESERVE) {
    if (!nothing && ruleSeq(g.rule) != 1) {
      if (ruleRank(g.rule) == 14)
        line(s, "Spaces are not filled.");
      else if (g.linkRule == 0 && !(ruleRank(g.rule) == 0 && g.kind == KIND_RESERVE))
        line(s, "Spaces may be filled " + rankLimit(g.rule) + ".");
    }
  }
  if (g.fullSize != 255 && g.kind != KIND_CELL)
    line(s, "Each pile holds at most " + plural(g.fullSize, "card", "cards") + ".");
  if (g.hiddenTop == TOP_TAKES_ANY) line(s, "A card may be placed on a face-down card.");
  if (g.hiddenTop == TOP_TAKES_KING) line(s, "Only a King may be placed on a face-down card.");
  int outKinds = ruleKinds(g.outRule);
  if (outKinds) line(s, "Cards may be moved only to " + kindsPhrase(outKinds) + ".");
  if (g.startLock) line(s, "No card may leave until a Foundation holds a card.");
  line(s, dealLine(g, counts));
  if (g.dealRule != 0 && ruleRank(g.dealRule) >= 1 && ruleRank(g.dealRule) <= 13)
    line(s, std::string("Only ") + RANK_PLURAL[ruleRank(g.dealRule)] + " are dealt here.");
  if (g.autoFill > 0)
    line(s, (outKinds & (1 << KIND_TABLEAU))
                ? "An emptied Tableau pile is filled at once from here."
                : "An emptied pile is filled at once from here.");
  return s;
}

bool threePeaksHole(int j) {
  return j <= 20 || j == 22 || j == 23 || j == 25 || j == 26 || j == 30 || j == 33;
}

}  // namespace

int dealtPileCount(int n, int mode, int cards, int j) {
  if (n < 2) return cards;
  int q = cards / n, rem = cards - q * n;
  switch (mode) {
    case DEAL_LAST_TAKE_REST:
      return j >= n - rem ? q + 1 : q;
    case DEAL_MIDDLE_TAKE_REST: {
      int m = (n - rem) / 2;
      return (j >= m && j < m + rem) ? q + 1 : q;
    }
    case DEAL_STAIRCASE_RISING:
    case DEAL_STAIRCASE_FALLING:
    case DEAL_STAIRCASE_RISING_2:
    case DEAL_STAIRCASE_FALLING_2: {
      bool two = mode == DEAL_STAIRCASE_RISING_2 || mode == DEAL_STAIRCASE_FALLING_2;
      bool rising = mode == DEAL_STAIRCASE_RISING || mode == DEAL_STAIRCASE_RISING_2;
      int u = rising ? j : n - j - 1;
      int t = two ? n * (n - 1) : n * (n - 1) / 2;
      int e = cards - t, v = two ? 2 * u : u;
      if (e <= 0) return v;
      int a = (e - 1) / n;
      return v != 0 ? v + a + 1 : e - (a + 1) * n + a + 1;
    }
    case DEAL_FIRST_TAKES_SHORTFALL:
    case DEAL_LAST_TAKES_SHORTFALL: {
      int c = (cards - 1) / n + 1;
      int odd = mode == DEAL_FIRST_TAKES_SHORTFALL ? 0 : n - 1;
      return j == odd ? c + cards - c * n : c;
    }
    case DEAL_BOTH_ENDS_TAKE_REST:
      return (j < rem / 2 || j >= n - rem + rem / 2) ? q + 1 : q;
    default:
      return j < rem ? q + 1 : q;
  }
}

std::vector<std::vector<int>> dealtCounts(const BGAMETYPE& t) {
  std::vector<std::vector<int>> out(t.groupCount > 0 ? t.groupCount : 0);
  int remaining = t.cardCount;
  for (int gi = 0; gi < t.groupCount && gi < MAX_GROUPS; ++gi) {
    const BGAMEGROUP& g = t.group[gi];
    int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
    for (int j = 0; j < g.count; ++j) {
      if (g.dealMode == DEAL_THREE_PEAKS && threePeaksHole(j)) continue;
      int c = dealtPileCount(g.count, g.dealMode, cards, j);
      remaining -= c;
      out[gi].push_back(c);
    }
  }
  return out;
}

std::string groupHeading(const BGAMEGROUP& g) {
  int n = g.count;
  if (g.dealMode == DEAL_THREE_PEAKS)
    for (int j = 0; j < g.count; ++j) n -= threePeaksHole(j) ? 1 : 0;
  switch (g.kind) {
    case KIND_CELL:
      return plural(n, "Free cell", "Free cells");
    case KIND_FOUNDATION:
      return plural(n, "Foundation pile", "Foundation piles");
    case KIND_TABLEAU:
      return plural(n, "Tableau pile", "Tableau piles");
    case KIND_RESERVE:
      return plural(n, "Reserve pile", "Reserve piles");
    case KIND_STOCK:
      return plural(n, "Stock pile", "Stock piles");
    case KIND_WASTE:
      return plural(n, "Waste pile", "Waste piles");
    default:
      return plural(n, "pile", "piles");
  }
}

std::string draftRules(const BGAMETYPE& t) {
  std::vector<std::vector<int>> counts = dealtCounts(t);
  std::string text;
  for (int gi = 0; gi < t.groupCount && gi < MAX_GROUPS; ++gi) {
    const BGAMEGROUP& g = t.group[gi];
    if (g.count < 1) continue;
    std::string body;
    switch (g.kind) {
      case KIND_FOUNDATION:
        body = foundationLines(t, g, counts[gi]);
        break;
      case KIND_STOCK:
        body = stockLines(t, g);
        break;
      case KIND_WASTE: {
        int mask = ruleKinds(g.outRule);
        if (t.pairCode != 0 && !mask) {
          line(body, "The top card may be paired with another card.");
          break;
        }
        line(body, "The top card may be played to " +
                       (mask ? kindsPhrase(mask) : std::string("the Foundations or the Tableau")) +
                       ".");
        if (g.autoFill > 0)
          line(body, "Its top card goes at once into every space of the Tableau.");
        break;
      }
      default:
        body = pileLines(t, g, counts[gi]);
        break;
    }
    if (body.empty()) body = "\n -No special rules.";
    if (!text.empty()) text += "\n \n";
    text += groupHeading(g) + "\n \n" + body.substr(1);
  }
  return text;
}

std::string asLiteral(const std::string& text) {
  // One literal a line of the text; a paragraph break stays on the line it ends.
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
      if (text.compare(i + 1, 2, " \n") == 0) {
        out += " \\n";
        i += 2;
      }
      out += "\"\n\"";
    } else {
      out += c;
    }
  }
  return out + "\"\n";
}
