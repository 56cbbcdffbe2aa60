// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules text of a description drafted from its game's record, at compile
// time, so that the text a player reads and the rules the engine applies come
// from the same numbers: one paragraph per group of piles, a heading such as
// "4 Foundation piles" and then lines beginning " -". A game adds what the
// record cannot say (a note on a group) through `Notes`.

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games {
namespace draft {

// A fixed character buffer that text is appended to, usable in constant evaluation. The array
// starts zeroed and n stays at 1499 or less, so s always ends in a zero and can be read as a C
// string. The appending methods return the object, so calls can be chained.
struct Text {
  char s[1500]{};
  int n = 0;
  constexpr Text& add(const char* t) {
    for (int i = 0; t[i]; ++i) {
      // The last byte is kept for the closing zero, so 1499 characters fit and one more throws.
      // While a constexpr description is being evaluated, the throw makes the build fail rather
      // than cutting the text short.
      if (n >= 1499) throw "rules text longer than its field";
      s[n++] = t[i];
    }
    return *this;
  }
  // Writes v in decimal. The digits come out lowest first, so 120 is collected as 0, 2, 1 and then
  // written from the end of d. The do-while runs once even for zero, so 0 is written as "0" and
  // not as nothing.
  constexpr Text& num(int v) {
    if (v < 0) {
      add("-");
      v = -v;
    }
    char d[12]{};
    int k = 0;
    do {
      d[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    while (k) {
      char c[2] = {d[--k], 0};
      add(c);
    }
    return *this;
  }
  // Takes back the last k characters written.
  constexpr Text& drop(int k) {
    // Each character taken back is overwritten with zero, which keeps s terminated at the new
    // length. Asking for more than was written stops at the empty text.
    for (; k > 0 && n > 0; --k) s[--n] = 0;
    return *this;
  }
  // Starts a new rule line: the newline and the " -" marker come first, then the text directly
  // after them. Callers go on with add or num to finish the sentence and write its full stop
  // themselves.
  constexpr Text& line(const char* t) {
    add("\n -");
    return add(t);
  }
};

// Index 0 stands for no fixed rank and 1 to 13 for Ace to King. Rule words also use ranks above 13
// with special meanings, so those fall back to a neutral word instead of reading past the table.
constexpr const char* rankName(int r) {
  constexpr const char* names[] = {"any card", "Ace", "2", "3",  "4",    "5",     "6",
                                   "7",        "8",   "9", "10", "Jack", "Queen", "King"};
  return r >= 0 && r <= 13 ? names[r] : "card";
}
constexpr const char* rankPlural(int r) {
  constexpr const char* names[] = {"any cards", "Aces", "2s", "3s",  "4s",    "5s",     "6s",
                                   "7s",        "8s",   "9s", "10s", "Jacks", "Queens", "Kings"};
  return r >= 0 && r <= 13 ? names[r] : "cards";
}
// Entries 1 to 4 are single suits in the singular, to which callers add an "s"; 5 and 6 are
// colors, which need the word "cards" after them. Values of 7 and up mean a suit per pile and are
// worded by the callers.
constexpr const char* suitName(int c) {
  constexpr const char* names[] = {"", "Heart", "Diamond", "Club", "Spade", "red", "black"};
  return c >= 1 && c <= 6 ? names[c] : "";
}

// "the Foundations", "the Tableau or the Waste", from a kind mask.
constexpr void kinds(Text& t, int mask, const char* joiner = " or ") {
  // The order of the names is the bit order of the mask: bit 0 is the Free cells and bit 5 the
  // Waste. It has to agree with the KIND_ values, because callers build masks as 1 << kind.
  constexpr const char* names[] = {"the Free cells", "the Foundations", "the Tableau",
                                   "the Reserves",   "the Stock",       "the Waste"};
  // The total is counted first so that the loop knows when it reaches the last name. With bits 1,
  // 2 and 5 set, the joiner goes before the third name and a comma before the second: "the
  // Foundations, the Tableau or the Waste". An empty mask writes nothing.
  int seen = 0, total = 0;
  for (int k = 0; k < 6; ++k) total += (mask >> k) & 1;
  for (int k = 0; k < 6; ++k) {
    if (!((mask >> k) & 1)) continue;
    if (seen) t.add(seen + 1 == total ? joiner : ", ");
    t.add(names[k]);
    ++seen;
  }
}

// How a rule word builds: "down in alternating colors", "up or down regardless of suit".
constexpr void wrapPhrase(Text& t, int32_t w) {
  // The direction decides the wording: upward sequences (3, 6, 14) let an Ace follow a King,
  // downward ones (2, 5, 15) let a King follow an Ace, and the rest wrap both ways.
  const int seq = ruleSeq(w);
  if (!ruleWrap(w)) return;
  if (seq == 3 || seq == 6 || seq == 14)
    t.add("; an Ace may follow a King");
  else if (seq == 2 || seq == 5 || seq == 15)
    t.add("; a King may follow an Ace");
  else
    t.add("; King and Ace are neighbours");
}

// Returns false, with nothing written, for a sequence code that has no building direction; callers
// then supply other words. Pass withWrap as false when something must stand between the direction
// and the wrap clause, and call wrapPhrase afterwards.
constexpr bool buildPhrase(Text& t, int32_t w, bool withWrap = true) {
  const int seq = ruleSeq(w), suit = ruleSuit(w);
  const char* dir = nullptr;
  switch (seq) {
    case 2:
      dir = "down";
      break;
    case 3:
      dir = "up";
      break;
    case 4:
      dir = "up or down";
      break;
    case 5:
      dir = "down by two ranks";
      break;
    case 6:
      dir = "up by two ranks";
      break;
    case 7:
      dir = "up or down by two ranks";
      break;
    case 8:
      dir = "with cards of the same rank";
      break;
    case 9:
      dir = "up, down or with the same rank";
      break;
    case 12:
      dir = "with any higher card";
      break;
    case 13:
      dir = "with any lower card";
      break;
    case 14:
      dir = "up or with the same rank";
      break;
    case 15:
      dir = "down or with the same rank";
      break;
    default:
      return false;
  }
  t.add(dir);
  switch (suit) {
    case 1:
      t.add(" in suit");
      break;
    case 2:
      t.add(" in any other suit");
      break;
    case 3:
      t.add(" in the same color");
      break;
    case 4:
      t.add(" in alternating colors");
      break;
    default:
      t.add(" regardless of suit");
      break;
  }
  if (withWrap) wrapPhrase(t, w);
  return true;
}

// Counts the real piles among the first n positions of a three-peaks layout, where some positions
// are gaps. Of 55 positions, 0 to 20 and six later ones are gaps, which leaves 28 piles. The loop
// in dealLine skips the same positions, so the two lists must be changed together.
constexpr int threePeaksPiles(int n) {
  int c = 0;
  for (int j = 0; j < n; ++j)
    if (!(j <= 20 || j == 22 || j == 23 || j == 25 || j == 26 || j == 30 || j == 33)) ++c;
  return c;
}

// The number of piles to show a player. Use it for headings and totals; g.count also includes the
// gaps of a three-peaks group and is the right bound for looping over positions.
constexpr int pilesOf(const BGAMEGROUP& g) {
  return g.dealMode == DEAL_THREE_PEAKS ? threePeaksPiles(g.count) : g.count;
}

// The cards each pile of a group is dealt, as the deal counts them.
constexpr int dealtTo(const BGAMEGROUP& g, int cards, int j) {
  const int n = g.count;
  if (n < 2) return cards;
  // Every pile gets q cards and r piles get one more; the mode picks which. Ten cards on four
  // piles give q = 2 and r = 2: the default deals 3, 3, 2, 2, the last-piles mode 2, 2, 3, 3, the
  // middle mode 2, 3, 3, 2 and the both-ends mode 3, 2, 2, 3.
  const int q = cards / n, r = cards - q * n;
  switch (g.dealMode) {
    case DEAL_LAST_TAKE_REST:
      return j >= n - r ? q + 1 : q;
    case DEAL_MIDDLE_TAKE_REST: {
      const int m = (n - r) / 2;
      return j >= m && j < m + r ? q + 1 : q;
    }
    case DEAL_STAIRCASE_RISING:
    case DEAL_STAIRCASE_FALLING: {
      // u is the step of the staircase, counted from the low end whichever way it runs. The bare
      // stairs 0, 1, 2 and so on use n * (n - 1) / 2 cards and e is what is left. Seven piles and
      // 28 cards leave e = 7 and a = 0, so each step rises by one and the piles hold 1 to 7. Step
      // 0 takes the remainder that makes the sum come out right.
      const int u = g.dealMode == DEAL_STAIRCASE_RISING ? j : n - j - 1;
      const int e = cards - n * (n - 1) / 2;
      if (e <= 0) return u;
      const int a = (e - 1) / n;
      return u != 0 ? u + a + 1 : e - (a + 1) * n + a + 1;
    }
    case DEAL_BOTH_ENDS_TAKE_REST:
      return (j < r / 2 || j >= n - r + r / 2) ? q + 1 : q;
    default:
      return j < r ? q + 1 : q;
  }
}

// Each singular form ends in " pile", including the one for a Free cell, because pileLines cuts
// those five characters off to name the kind alone. The Stock has one form for any number.
constexpr const char* kindWord(int kind, bool plural) {
  switch (kind) {
    case KIND_FOUNDATION:
      return plural ? "Foundation piles" : "Foundation pile";
    case KIND_TABLEAU:
      return plural ? "Tableau piles" : "Tableau pile";
    case KIND_RESERVE:
      return plural ? "Reserve piles" : "Reserve pile";
    case KIND_STOCK:
      return "Stock pile";
    case KIND_WASTE:
      return plural ? "Waste piles" : "Waste pile";
    default:
      return plural ? "Free cells" : "Free cell pile";
  }
}

// The named codes are tried first; any other code is itself the sum the two ranks must reach, so
// 13 is written as "add up to 13". A sum below 13 adds a clause for the cards ranked above it.
constexpr void pairPhrase(Text& t, int code) {
  switch (code) {
    case PAIR_SAME_SUIT:
      t.add("two cards of the same suit");
      break;
    case PAIR_SAME_RANK:
      t.add("two cards of the same rank");
      break;
    case PAIR_SAME_OR_13:
      t.add("two cards of the same rank, or two whose ranks add up to 13");
      break;
    case PAIR_ACES_OR_15:
      t.add("two cards whose ranks add up to 15, or two Aces");
      break;
    case PAIR_NEIGHBOURS:
      t.add("two cards of the same rank or of neighbouring ranks (no wrap)");
      break;
    case PAIR_SAME_RANK_COLOR:
      t.add("two cards of the same rank and color");
      break;
    default:
      t.add("two cards whose ranks add up to ").num(code);
      if (code < 13) t.add(", or any two cards above ").num(code);
      break;
  }
}

// A game's own words: up to four lines for any group, by group index.
struct Notes {
  int group[8]{-1, -1, -1, -1, -1, -1, -1, -1};
  const char* text[8]{};
  int n = 0;
  uint32_t quiet = 0;  // groups whose deal and size lines the notes say instead
  // Marks groups from to to, both included, one bit each, so group numbers must stay below 32. The
  // mark is passed on for Foundation groups only; other kinds write their deal lines regardless.
  constexpr Notes& quietOn(int from, int to) {
    for (int g = from; g <= to; ++g) quiet |= 1u << g;
    return *this;
  }
  // Keeps the pointer and not the text, so the line must outlive the notes, as a string literal
  // does. Once eight lines are stored, further ones are ignored.
  constexpr Notes& on(int g, const char* line) {
    if (n < 8) {
      group[n] = g;
      text[n++] = line;
    }
    return *this;
  }
};

constexpr bool anyGroupOfKind(const BGAMETYPE& r, int kind) {
  for (int i = 0; i < r.groupCount; ++i)
    if (r.group[i].kind == kind && r.group[i].count > 0) return true;
  return false;
}

// The kinds a pile deals to, as the engine's choice of destination finds them.
constexpr int destKinds(const BGAMETYPE& r, const BGAMEGROUP& g) {
  // Kinds named in the out rule win. Otherwise the first kind present is taken, in the order
  // Waste, Tableau, Free cells, Reserves, leaving out the pile's own kind. The result is a mask,
  // and 0 means there is nowhere to go.
  const int m = ruleKinds(g.outRule);
  if (m) return m;
  if (g.kind != KIND_WASTE && anyGroupOfKind(r, KIND_WASTE)) return 1 << KIND_WASTE;
  if (g.kind != KIND_TABLEAU && anyGroupOfKind(r, KIND_TABLEAU)) return 1 << KIND_TABLEAU;
  if (anyGroupOfKind(r, KIND_CELL) && g.kind != KIND_CELL) return 1 << KIND_CELL;
  if (g.kind != KIND_RESERVE && anyGroupOfKind(r, KIND_RESERVE)) return 1 << KIND_RESERVE;
  return 0;
}

// Which group, if any, fills emptied piles of this kind by itself.
constexpr int filler(const BGAMETYPE& r, int kind) {
  // The first group in record order wins when several could fill the kind. A group with no piles
  // is passed over, and -1 means that emptied piles are not filled by themselves.
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& f = r.group[i];
    if (f.autoFill > 0 && f.count > 0 && (destKinds(r, f) >> kind) & 1) return i;
  }
  return -1;
}

constexpr void dealLine(Text& t, const BGAMETYPE& r, const BGAMEGROUP& g, int cards) {
  const int piles = pilesOf(g);
  if (cards <= 0) return;
  // A pile of one rank takes whatever cards of that rank the deal leaves.
  if (g.dealRule && g.kind != KIND_STOCK && ruleSeq(g.dealRule) == SEQ_SAME_RANK &&
      ruleRank(g.dealRule) >= 1 && ruleRank(g.dealRule) <= 13) {
    t.line("Each pile is given one rank, Ace to King, and is dealt every card of that rank ");
    t.add("left when the other piles are dealt, face up.");
    return;
  }
  // Collects the smallest and largest pile and the total, which choose the wording below. Ten
  // cards on four piles give lo = 2, hi = 3 and given = 10: "10 cards are dealt, 2 to 3 a pile".
  int lo = 1 << 30, hi = -1, given = 0;
  for (int j = 0; j < g.count; ++j) {
    if (g.dealMode == DEAL_THREE_PEAKS &&
        (j <= 20 || j == 22 || j == 23 || j == 25 || j == 26 || j == 30 || j == 33))
      continue;
    int c = dealtTo(g, cards, j);
    if (c < 0) c = 1;
    given += c;
    if (c < lo) lo = c;
    if (c > hi) hi = c;
  }
  if (given == 0) return;
  t.line("At the start of the game ");
  if (g.kind == KIND_STOCK) {
    t.add("it holds the ").num(given).add(" remaining cards");
  } else if (piles == 1 && !(given == 1 && (g.kind == KIND_RESERVE || g.kind == KIND_TABLEAU))) {
    // A lone Reserve or Tableau pile dealt one card does not come here but takes the "to each
    // pile" wording below. Its text can then equal that of a wider group with one card a pile,
    // which lets rulesOf join them in one paragraph.
    t.num(given).add(given == 1 ? " card is" : " cards are").add(" dealt here");
  } else if (lo == hi) {
    t.num(lo).add(lo == 1 ? " card is" : " cards are").add(" dealt to each pile");
  } else if (lo == 0 && hi == 1) {
    t.num(given).add(given == 1 ? " pile is" : " of the piles are").add(" dealt one card");
  } else {
    t.num(given).add(" cards are dealt, ").num(lo).add(" to ").num(hi).add(" a pile");
  }
  // One field holds both named patterns and counts, so the names are compared before the sign is
  // looked at. Among the rest, -1 leaves the top card face up, a positive h turns the first h
  // cards down and 0 leaves all face up.
  const int h = g.hiddenRule;
  if (h == HIDE_ALL)
    t.add(g.kind == KIND_STOCK ? ", face down" : ", all face down");
  else if (h == HIDE_ODD_PLACES)
    t.add(", alternately face down and face up from the bottom");
  else if (h == HIDE_EVEN_PLACES)
    t.add(", alternately face up and face down from the bottom");
  else if (h < 0)
    t.add(h == -1 ? ", only the top card face up" : ", all but the top cards face down");
  else if (h > 0)
    t.add(", the first ").num(h).add(" face down");
  else if (given > piles)
    t.add(", face up");
  else
    t.add(", face up");
  if (g.dealMode == DEAL_PYRAMID)
    t.add(", in a pyramid of ").num(g.rows).add(" rows");
  else if (g.dealMode == DEAL_ALTERNATING_ROWS)
    t.add(", in rows of one and two cards");
  else if (g.dealMode == DEAL_THREE_PEAKS)
    t.add(", in three peaks");
  t.add(".");
  // A deal rule fixes the first card. Rank and suit together name one card, a rank alone gives the
  // first card of each pile, and a color code of 7 or more gives each pile its own suit. The
  // same-rank rule was dealt with at the top and has already returned.
  const int dr = g.dealRule;
  if (dr && g.kind != KIND_STOCK && ruleSeq(dr) != SEQ_SAME_RANK) {
    const int rk = ruleRank(dr), cl = ruleColor(dr);
    if (rk >= 1 && rk <= 13 && cl >= 1 && cl <= 4) {
      t.line("It starts with the ").add(rankName(rk)).add(" of ").add(suitName(cl)).add("s.");
    } else if (rk >= 1 && rk <= 13) {
      t.line("The first card of each pile is ").add(rk == 1 || rk == 8 ? "an " : "a ");
      t.add(rankName(rk)).add(".");
    } else if (cl >= 7) {
      t.line("Each pile starts with a card of its own suit.");
    }
  }
  (void)r;
}

constexpr void foundationLines(Text& t, const BGAMETYPE& r, const BGAMEGROUP& g, bool pairPile,
                               int cards, bool quiet = false) {
  const int w = g.rule;
  if (pairPile) {
    t.line("Receives the removed pairs: ");
    pairPhrase(t, r.pairCode);
    t.add(", both free, one dropped on the other.");
    return;
  }
  const int rk = ruleRank(w), cl = ruleColor(w);
  // In a pairing game, a same-rank Foundation with a fixed rank is where cards go that leave
  // without a partner, such as the Kings in the Pyramid family.
  if (ruleSeq(w) == 8 && rk >= 1 && rk <= 13 && r.pairCode) {
    t.line("Receives the ").add(rankPlural(rk)).add(", which are removed alone.");
    return;
  }
  t.line("Build ");
  if (!buildPhrase(t, w, false)) {
    // Six is the length of "Build ", so the line marker stays and the sentence starts again as
    // "Take cards in any order". Changing the word above means changing this count.
    t.drop(6);  // no sequence: not "Build "
    t.add("Take");
    const int sc = ruleSuit(w);
    t.add(sc == 1 ? " cards of one suit in any order" : " cards in any order");
  }
  // The starting rank is left out when the deal already lays it on every pile, for instance four
  // cards on four piles with no deal rule. The line saying that those cards are placed at the
  // start then covers it.
  if (rk >= 1 && rk <= 13 && !(cards >= g.count && g.count % 4 == 0 && g.dealRule == 0))
    t.add(", from ").add(rk == 1 ? "the Ace" : rk == 13 ? "the King" : rankName(rk));
  else if (rk == 15)
    t.add(", from the base rank");
  else if (rk == 16)
    t.add(", from the rank above the base");
  else if (rk == 17)
    t.add(ruleSeq(w) == 0 ? ", each starting with a card of the base rank"
                          : ", from the base rank");
  else if (rk == 0 && cards == 0)
    t.add(", from any card");
  // Written here and not by buildPhrase, so that the wrap follows the starting rank: "up in suit,
  // from the Ace; an Ace may follow a King".
  wrapPhrase(t, w);
  t.add(".");
  if (cl >= 7) t.line("Each pile takes only its own suit.");
  if (cl >= 1 && cl <= 6) t.line("Takes only ").add(suitName(cl)).add(cl >= 5 ? " cards." : "s.");
  if (rk == 17 && cards > 0)
    t.line("The base rank is the rank of the card dealt to the first pile at the start.");
  else if (rk == 17)
    t.line("The first card played to any of them sets the base rank of all.");
  if (ruleSeq(g.linkRule) == 10)
    t.line("A card may be placed only when the pile before it holds a card of the same rank.");
  if (rk == 15 && cards > 0)
    t.line("The base rank is the rank of the card dealt here at the start.");
  else if (rk == 15)
    t.line("The base rank is drawn at random at the start of the game.");
  // A size of 255 counts as no limit and gets no line. A quiet group skips its size here and its
  // deal below, since the game's notes word both.
  if (g.fullSize == 1 && !quiet)
    t.line("Each pile holds one card.");
  else if (g.fullSize < 255 && !quiet)
    t.line("Each pile holds ").num(g.fullSize).add(" cards.");
  if (quiet) {
  } else if (rk >= 1 && rk <= 13 && cards >= g.count && g.count % 4 == 0 && g.dealRule == 0)
    t.line("The ").add(rankPlural(rk)).add(" are placed here at the start of the game.");
  else
    dealLine(t, r, g, cards);
  if (g.stockDeal == PULL_ALL)
    t.line("Every dealt card that fits is moved here at the start of the game.");
  if (g.stockDeal == PULL_FIRST) t.line("Starts with the bottom card of the Stock.");
  const int kindsIn = ruleKinds(w);
  if (kindsIn) {
    t.line("Takes cards only from ");
    kinds(t, kindsIn >> 0);
    t.add(".");
  }
  if (g.startLock == START_LOCK) t.line("Nothing leaves it until a card reaches a Foundation.");
}

constexpr void pileLines(Text& t, const BGAMETYPE& r, const BGAMEGROUP& g, int cards) {
  const int w = g.rule, rk = ruleRank(w);
  // True when cards cannot be built on one another. Two cases are told apart below: with rank 14
  // the piles take nothing at all, while with sequence 1 and another rank an empty pile still
  // takes a card. The rank 14 test must therefore come before the general one.
  const bool noBuild = ruleSeq(w) == 1 || (ruleSeq(w) == 0 && rk == 14);
  dealLine(t, r, g, cards);
  if (g.kind == KIND_CELL && noBuild) {
    t.line("Each cell holds one card.");
  } else if (noBuild && rk == 14) {
    t.line("Nothing may be placed on these piles.");
  } else if (noBuild) {
    t.line("Nothing may be placed on a card; an empty pile takes any one card.");
  } else if (ruleSeq(w) == 0 && rk != 14) {
    if (g.fullSize == 1)
      t.line("Each pile holds one card.");
    else
      t.line("Any card may be placed on these piles.");
  } else if (!noBuild) {
    t.line("Build ");
    buildPhrase(t, w);
    t.add(".");
  }
  if (g.fullSize < 255 && g.fullSize > 1 && !noBuild)
    t.line("Each pile holds at most ").num(g.fullSize).add(" cards.");
  if (ruleKinds(w)) {
    t.line("Takes cards only from ");
    kinds(t, ruleKinds(w));
    t.add(".");
  }
  if (g.linkRule) {
    // A negative selector means the pile before this one in order; the LINK_ values name a side,
    // and whatever remains is read as below. When the link has no building direction, "with"
    // stands in so that the sentence still reads.
    const int ls = g.linkSel;
    t.line("A card placed here must go ");
    if (!buildPhrase(t, g.linkRule)) t.add("with");
    t.add(" on the top card of the pile ");
    t.add(ls < 0             ? "before it"
          : ls == LINK_LEFT  ? "to its left"
          : ls == LINK_RIGHT ? "to its right"
          : ls == LINK_ABOVE ? "above it"
                             : "below it");
    if (ruleRank(g.linkRule) == 14) t.add(", which must hold a card");
    t.add(".");
  }
  // Spaces.
  const int fill = filler(r, g.kind);
  if (fill >= 0) {
    t.line("An emptied pile is filled at once from the ");
    t.add(kindWord(r.group[fill].kind, false));
    t.drop(5);  // " pile"
    t.add(".");
  }
  if (g.kind == KIND_TABLEAU || g.kind == KIND_RESERVE || (g.kind == KIND_WASTE && !noBuild)) {
    if (rk == 14 && fill < 0 && !noBuild)
      t.line("Spaces are not filled.");
    else if (rk >= 1 && rk <= 13)
      t.line("Spaces may be filled only by ").add(rankPlural(rk)).add(".");
    else if (rk == 0 && !noBuild && g.fullSize != 1 && ruleSeq(w) != 0)
      t.line("Spaces may be filled by any card.");
  }
  if (!noBuild && ruleSeq(w) != 0) {
    // Group codes 0 and 3 move whole sequences, 6 limits them by the empty spaces and cells, and 1
    // allows single cards. Other codes get no line, and neither do piles without building.
    const int gm = ruleGroup(w);
    if (gm == 0 || gm == 3)
      t.line("Sequences may be moved as a unit.");
    else if (gm == 6)
      t.line("A sequence may be moved as a unit when enough spaces and Free cells are empty.");
    else if (gm == 1)
      t.line("Only one card at a time may be moved.");
  }
  const int out = ruleKinds(g.outRule);
  if (out && !(g.kind == KIND_RESERVE && noBuild && r.pairCode)) {
    t.line("The top card may be played only to ");
    kinds(t, out);
    t.add(".");
  }
  // Covering comes either from links between groups, shown by cover1, or from a deal mode whose
  // layout overlaps its own piles. Both have to be checked, because a pyramid made of row groups
  // does not use the pyramid deal mode.
  if (g.cover1 || g.dealMode == DEAL_PYRAMID || g.dealMode == DEAL_ALTERNATING_ROWS ||
      g.dealMode == DEAL_THREE_PEAKS)
    t.line("A card may be played only when no card covers it.");
  if (g.startLock == START_LOCK)
    t.line("Nothing leaves these piles until a card reaches a Foundation.");
  // The Stock is left out here because stockLines writes its own line for filling emptied piles.
  if (g.autoFill > 0 && g.kind != KIND_STOCK) {
    t.line("Its top card fills an emptied pile of ");
    kinds(t, destKinds(r, g));
    t.add(" at once.");
  }
}

constexpr void stockLines(Text& t, const BGAMETYPE& r, const BGAMEGROUP& g, int cards) {
  dealLine(t, r, g, cards);
  const int code = g.stockDeal;
  const int dest = destKinds(r, g);
  const bool toWaste = (dest >> KIND_WASTE) & 1;
  // Adds up the piles of the destination kinds over all groups, so that a deal of exactly one card
  // each can be worded that way. A deal of 3 onto three Tableau groups of one pile each gives
  // targets = 3 and "Deals one card to each pile of the Tableau".
  int targets = 0;
  for (int i = 0; i < r.groupCount; ++i)
    if ((dest >> r.group[i].kind) & 1) targets += pilesOf(r.group[i]);
  if (code == STOCK_NOTHING) {
    if (g.autoFill > 0) {
      t.line("Its top card fills an emptied pile of ");
      kinds(t, dest);
      t.add(" at once.");
    } else {
      t.line("A tap on the Stock deals nothing.");
    }
  } else if (code > 0 && code < 256 && toWaste) {
    t.line("Turns ");
    if (code == 1)
      t.add("one card");
    else
      t.num(code).add(" cards");
    t.add(" at a time onto the Waste.");
  } else if ((code > 0 && code < 256) || code == STOCK_SKIP_FULL) {
    if (code == targets && targets > 1) {
      t.line("Deals one card to each pile of ");
      kinds(t, dest, " and ");
      t.add(".");
    } else if (code == 1) {
      t.line("Deals one card at a time onto ");
      kinds(t, dest);
      t.add(".");
    } else {
      t.line("Deals ").num(code).add(" cards, one at a time to each pile of ");
      kinds(t, dest, " and ");
      t.add(" in turn.");
    }
    if (code == STOCK_SKIP_FULL) t.line("Full piles are skipped.");
  } else if (code == STOCK_ONE_EACH) {
    t.line("Deals one card to each pile of ");
    kinds(t, dest, " and ");
    t.add("; no deal is allowed while one of them is empty.");
  } else if (code == STOCK_ONE_EACH_NONEMPTY) {
    t.line("Deals one card to each pile of ");
    kinds(t, dest, " and ");
    t.add(" that holds cards.");
  } else if (code == STOCK_REFILL) {
    t.line("Fills each pile of ");
    kinds(t, dest, " and ");
    t.add(" back to the number of cards it was dealt.");
  } else if (code == STOCK_REBASE) {
    t.line("A tap on the empty Stock gathers every card not yet in sequence from its row's start");
    t.add(", shuffles them and deals them back into the gaps.");
  } else if (code == STOCK_BOTTOM_TO_TOP) {
    t.line("A tap on the Stock moves the bottom card of every pile of ");
    kinds(t, dest, " and ");
    t.add(" to its top");
    t.add(g.redeals == REDEALS_UNLIMITED ? ", as often as you like." : ".");
    if (g.redeals == 1)
      t.line("It may be used once.");
    else if (g.redeals > 1 && g.redeals != REDEALS_UNLIMITED)
      t.line("It may be used ").num(g.redeals).add(" times.");
    // For this code the redeal count limits how often the Stock may be tapped, which the lines
    // above have said, so the redeal lines at the end must not run.
    return;
  }
  // A Stock that deals nothing has already named its filling in the first branch; the test keeps
  // the line from appearing twice.
  if (g.autoFill > 0 && code != STOCK_NOTHING) {
    t.line("Its top card fills an emptied pile of ");
    kinds(t, dest);
    t.add(" at once.");
  }
  if (g.startLock == START_LOCK) t.line("The Stock deals only once a Foundation holds a card.");
  const int rd = g.redeals;
  // A Stock that never deals and has no redeals ends here, since "No redeal." would tell the
  // player nothing.
  if (code == STOCK_NOTHING && rd == 0) return;
  if (rd == 0)
    t.line("No redeal.");
  else if (rd == REDEALS_UNLIMITED)
    t.line("Unlimited redeals.");
  else if (rd == 1)
    t.line("One redeal.");
  else
    t.line("").num(rd).add(" redeals.");
  // How the cards come back depends on the destination: a Waste is turned over, while other piles
  // are gathered in order. The rebasing Stock is left out because its tap has been described in
  // full above.
  if (rd != 0 && code != STOCK_REBASE) {
    if (toWaste)
      t.line("A redeal turns the Waste over into a new Stock");
    else
      t.line("A redeal gathers the cards of the piles it deals to, in order, into a new Stock");
    t.add(g.redealMode == 1 ? ", shuffled." : ".");
  }
}

constexpr void wasteLines(Text& t, const BGAMETYPE& r, const BGAMEGROUP& g, int cards) {
  dealLine(t, r, g, cards);
  const int w = g.rule;
  if (ruleSeq(w) != 1 && ruleSeq(w) != 0) {
    t.line("Build ");
    buildPhrase(t, w);
    t.add(".");
  }
  // Taking cards from the Stock alone is the usual case for a Waste and gets no line; any other
  // set of sources is listed.
  if (ruleKinds(w) && ruleKinds(w) != (1 << KIND_STOCK)) {
    t.line("Takes cards from ");
    kinds(t, ruleKinds(w));
    t.add(".");
  }
  if (g.fullSize < 255)
    t.line("Holds at most ").num(g.fullSize).add(g.fullSize == 1 ? " card." : " cards.");
  const int out = ruleKinds(g.outRule);
  // The pairing wording comes first, so in a pairing game an out rule on the Waste is not listed.
  if (r.pairCode) {
    t.line("The top card may be paired with another free card.");
  } else if (out) {
    t.line("The top card may be played only to ");
    kinds(t, out);
    t.add(".");
  } else {
    t.line("The top card may be played to the Foundations or the Tableau.");
  }
  if (g.autoFill > 0) {
    t.line("Its top card fills an emptied pile of ");
    kinds(t, destKinds(r, g));
    t.add(" at once.");
  }
}

constexpr bool sameText(const Text& a, const Text& b) {
  if (a.n != b.n) return false;
  for (int i = 0; i < a.n; ++i)
    if (a.s[i] != b.s[i]) return false;
  return true;
}

// The whole rules text of a record. Groups of the same kind whose lines come
// out the same share one paragraph, whose heading counts all their piles.
constexpr Text rulesOf(const BGAMETYPE& r, const Notes& notes = Notes{}) {
  constexpr int MAX_PARAGRAPHS = 12;
  Text bodies[MAX_PARAGRAPHS];
  int kindOf[MAX_PARAGRAPHS]{}, pilesIn[MAX_PARAGRAPHS]{};
  int paragraphs = 0;
  // Remembers which paragraph each group went into, so that a game's notes find it later. Notes
  // are added after the joining, so they cannot keep groups apart, and a note on one joined group
  // stands for all of them.
  int paragraphOf[MAX_GROUPS]{};
  int remaining = r.cardCount;
  bool pairPileSeen = false;
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& g = r.group[i];
    if (g.count < 1) continue;
    // Groups are walked in record order and each takes its cards from what earlier ones left. With
    // 52 cards and 28 in a pyramid before it, a Stock dealt the rest gets 24; adding the Stock to
    // the record before the pyramid would change that number.
    const int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
    int given = 0;
    for (int j = 0; j < g.count; ++j) given += dealtTo(g, cards, j);
    Text body;
    if (g.kind == KIND_FOUNDATION) {
      // Only the first Foundation group of a pairing game is described as the discard for pairs. A
      // game must therefore add that pile to its record before any other Foundation, as the
      // Pyramid template does before the Kings.
      const bool pairPile = r.pairCode && !pairPileSeen;
      pairPileSeen = true;
      foundationLines(body, r, g, pairPile, cards, (notes.quiet >> i) & 1);
    } else if (g.kind == KIND_STOCK) {
      stockLines(body, r, g, cards);
    } else if (g.kind == KIND_WASTE) {
      wasteLines(body, r, g, cards);
    } else {
      pileLines(body, r, g, cards);
    }
    // A group whose fields give no line still needs a body, or its heading would stand over
    // nothing.
    if (body.n == 0) body.line("Holds cards as the other piles send them.");
    remaining -= given;
    int same = -1;
    for (int k = 0; k < paragraphs && same < 0; ++k)
      if (kindOf[k] == g.kind && sameText(bodies[k], body)) same = k;
    if (same >= 0) {
      pilesIn[same] += pilesOf(g);
      paragraphOf[i] = same;
      continue;
    }
    if (paragraphs == MAX_PARAGRAPHS) throw "too many paragraphs";
    paragraphOf[i] = paragraphs;
    bodies[paragraphs] = body;
    kindOf[paragraphs] = g.kind;
    pilesIn[paragraphs++] = pilesOf(g);
  }
  // A game's own lines go to the paragraph of their group.
  for (int k = 0; k < notes.n; ++k)
    if (notes.group[k] >= 0 && notes.group[k] < r.groupCount)
      bodies[paragraphOf[notes.group[k]]].line(notes.text[k]);
  Text t;
  for (int k = 0; k < paragraphs; ++k) {
    if (k) t.add("\n \n");
    // The heading count is the sum over all joined groups, so groups of 2 and 3 piles with equal
    // text read "5 Reserve piles". The singular is used for exactly one pile.
    t.num(pilesIn[k]).add(" ").add(kindWord(kindOf[k], pilesIn[k] != 1)).add("\n ");
    t.add(bodies[k].s);
  }
  return t;
}

}  // namespace draft
}  // namespace games

namespace games {

// How a table is laid out: card scale, fan steps and height.
struct Look {
  float scale = 0.48f;
  float height = 320;
  float dy = 36;
  float dx = 18;
  bool mainOnly = false;
};

// Unit positions turned into the per-mille positions of the record.
struct Geometry {
  float scale;
  float height;
  constexpr float cardW() const { return 82 * scale; }
  constexpr float cardH() const { return 112 * scale; }
  // Per mille of a first card's left edge at `units` from the table's left.
  constexpr int x(float units) const {
    // The travel of a card's left edge on a table 320 units wide with a margin of 1 on each side.
    // At scale 0.5 a card is 41 wide and the travel 277, so 139.5 units becomes 500. Results are
    // held within 0 to 1000.
    const float free = 320 - cardW() - 2;
    const float v = (units - 1) * 1000 / free;
    return v < 0 ? 0 : v > 1000 ? 1000 : static_cast<int>(v);
  }
  // Per mille of a first card's top edge at `units` from the table's top.
  constexpr int y(float units) const {
    // The travel is the height less one card, so the table must be taller than a card. Adding
    // 0.999 rounds fractions up: with a travel of 300, 10 units is 33.3 and becomes 34. Nothing
    // limits the result to 1000.
    const float v = units * 1000 / (height - cardH());
    return static_cast<int>(v + 0.999f);
  }
  // The span of a row of n piles from the left edge at `units` stepping `step` units.
  constexpr int xSpan(int n, float step) const {
    // The distance from the first pile to the last, not the step between neighbours, hence n - 1
    // steps. One pile has no span, and fractions are cut off.
    return n < 2 ? 0 : static_cast<int>((n - 1) * step * 1000 / (320 - cardW() - 2));
  }
  constexpr int ySpan(int rows, float step) const {
    return rows < 2 ? 0 : static_cast<int>((rows - 1) * step * 1000 / (height - cardH()) + 0.999f);
  }
};

// The largest card scale at which n columns stand side by side a little apart.
constexpr float scaleFor(int columns, float most = 0.55f) {
  // The 318 units inside the margins hold n cards with gaps of 6 percent of a card. Seven columns
  // give 318 / 7.36 = 43.2 units a card and a scale of about 0.527, while ten give about 0.37. Few
  // columns would give huge cards, so most caps the scale.
  const float w = 318.0f / (1 + 1.06f * (columns - 1));
  const float s = w / 82;
  return s < most ? s : most;
}

// The redeal rating of a record: the redeals of its stock.
constexpr int redealRating(const BGAMETYPE& r) {
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& g = r.group[i];
    // Only the first Stock group that has piles is rated. Unlimited redeals and any number above 8
    // both give 9, and a game without a Stock gives 0.
    if (g.kind != KIND_STOCK || g.count < 1) continue;
    if (g.redeals == REDEALS_UNLIMITED) return 9;
    return g.redeals > 8 ? 9 : g.redeals;
  }
  return 0;
}

// A description whose rules text is drafted from the record.
constexpr BOARDTYPE describeGame(const BGAMETYPE& r, const Look& look, const char* type, int skill,
                                 int level, int odds, const char* objective,
                                 const draft::Notes& notes = draft::Notes{}) {
  Description d(r.name);
  d.cards(look.scale).steps(look.dy, look.dx).hiddenSteps(12, 6).height(look.height);
  if (look.mainOnly) d.hintMainOnly();
  d.type(type).ratings(skill, level, odds, r.decks, redealRating(r)).objective(objective);
  // The text is a local of this function, so the returned record must not keep a pointer into it.
  const draft::Text text = draft::rulesOf(r, notes);
  d.rules(text.s);
  return d.record();
}

}  // namespace games
