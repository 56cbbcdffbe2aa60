// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games of open tables (the Freecell, Baker's Game, Beleaguered Castle,
// Fan and Forty Thieves families) are variants of a few shapes: foundations
// at the top, free cells, reserves, a stock and its waste at the top right,
// and rows of tableau piles below. A game is written as a Table: its groups
// in deal order plus a few words for its description. From it come both the
// record and the description, with the layout worked out from the groups and
// the rules text drafted from the finished record, so that what the rules
// popup says and what the engine does cannot drift apart.

#include <cstdint>

#include "catalogue/description_form.h"
#include "catalogue/games/common_rules.h"

namespace games::open {

// ---------------------------------------------------------------------------
// Rule words the five families share.

// Down in alternating colours; a run moves as far as free cells and spaces
// allow (the engine's "one at a time" unit with the free-cell allowance).
inline constexpr Rule downAlternating = Suit::alternating | Seq::descending;
inline constexpr Rule downInSuit = Suit::same | Seq::descending;
inline constexpr Rule downAnySuit = Seq::descending;
inline constexpr Rule upOrDownInSuit = Suit::same | Seq::upOrDown;

// A free cell: one card, any card.
inline constexpr Rule oneCard = Seq::no | Move::single;

// A foundation that takes one card at a time and gives none back.
inline constexpr Rule noPlayBack = Rank::no | Move::single;

// A foundation down in suit from the King.
inline constexpr Rule downInSuitFromKing = Rank::K | Suit::same | Seq::descending | Move::single;

// The kinds a card lying in a reserve or a cell may be played to.
inline constexpr Rule toFoundationOrTableau = Only::foundation | Only::tableau | Move::single;

// ---------------------------------------------------------------------------
// The cards a group of n piles deals to pile j, by the deal's own arithmetic.

constexpr int dealtTo(int n, int mode, int cards, int j) {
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
    case DEAL_STAIRCASE_FALLING: {
      int u = mode == DEAL_STAIRCASE_RISING ? j : n - j - 1;
      int e = cards - n * (n - 1) / 2;
      if (e <= 0) return u;
      int a = (e - 1) / n;
      return u != 0 ? u + a + 1 : e - (a + 1) * n + a + 1;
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

// ---------------------------------------------------------------------------
// A rules text under construction, written into a fixed buffer at compile
// time. Running past the field stops the build.

struct Text {
  char s[1500]{};
  int n = 0;
  constexpr Text& add(const char* t) {
    for (int i = 0; t[i] != '\0'; ++i) {
      if (n >= 1499) throw "rules text longer than its field";
      s[n++] = t[i];
    }
    return *this;
  }
  constexpr Text& num(int v) {
    char d[12]{};
    int k = 0;
    if (v < 0) {
      add("-");
      v = -v;
    }
    do {
      d[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    char r[12]{};
    for (int i = 0; i < k; ++i) r[i] = d[k - 1 - i];
    return add(r);
  }
};

constexpr const char* rankName(int r) {
  constexpr const char* names[] = {"any card", "Ace", "2", "3",  "4",    "5",     "6",
                                   "7",        "8",   "9", "10", "Jack", "Queen", "King"};
  return r >= 0 && r <= 13 ? names[r] : "card";
}
constexpr const char* rankNames(int r) {
  constexpr const char* names[] = {"cards", "Aces", "2s", "3s",  "4s",    "5s",     "6s",
                                   "7s",    "8s",   "9s", "10s", "Jacks", "Queens", "Kings"};
  return r >= 0 && r <= 13 ? names[r] : "cards";
}
constexpr const char* suitName(int colorCode) {
  constexpr const char* names[] = {"", "Hearts", "Diamonds", "Clubs", "Spades", "red", "black"};
  return colorCode >= 0 && colorCode <= 6 ? names[colorCode] : "";
}
constexpr const char* suitPhrase(int suitCode) {
  switch (suitCode) {
    case 1:
      return "in suit";
    case 2:
      return "in any suit but its own";
    case 3:
      return "in the same color";
    case 4:
      return "in alternating colors";
    default:
      return "regardless of suit";
  }
}
constexpr const char* kindWord(int kind, bool plural) {
  switch (kind) {
    case KIND_CELL:
      return plural ? "Free cells" : "Free cell";
    case KIND_FOUNDATION:
      return plural ? "Foundations" : "Foundation";
    case KIND_TABLEAU:
      return "Tableau";
    case KIND_RESERVE:
      return plural ? "Reserve piles" : "Reserve";
    case KIND_STOCK:
      return "Stock";
    default:
      return plural ? "Waste piles" : "Waste";
  }
}

// ---------------------------------------------------------------------------
// A game: its groups in deal order and the words of its description.

constexpr int MAX_PARTS = 24;
constexpr int MAX_NOTES = 8;

struct Note {
  int kind = -1;
  const char* text = nullptr;
};

struct Table {
  Game game;
  Group part[MAX_PARTS] = {Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0),
                           Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0),
                           Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0),
                           Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0),
                           Group(0, 0), Group(0, 0), Group(0, 0), Group(0, 0)};
  int parts = 0;
  int tableauRows = 0;      // 0: as many as the piles need
  bool cellsApart = false;  // free cells in a row of their own
  const char* typeWord = "Freecell";
  int skill = 4, level = 2, odds = 4;
  const char* goal = "To move all the cards to the Foundations.";
  const char* shownName = nullptr;  // the description's spelling, where it differs
  Note notes[MAX_NOTES]{};
  int noteCount = 0;

  constexpr explicit Table(const char* name) : game(name) {}

  constexpr Table& decks(int n) {
    game.decks(n);
    return *this;
  }
  constexpr Table& ranks(int mask) {
    game.ranks(mask);
    return *this;
  }
  constexpr Table& add(const Group& g) {
    if (parts >= MAX_PARTS) throw "too many groups";
    part[parts++] = g;
    return *this;
  }
  template <typename... Gs>
  constexpr Table& groups(const Gs&... gs) {
    (add(gs), ...);
    return *this;
  }
  constexpr Table& rows(int r) {
    tableauRows = r;
    return *this;
  }
  constexpr Table& cellRow() {
    cellsApart = true;
    return *this;
  }
  constexpr Table& type(const char* w) {
    typeWord = w;
    return *this;
  }
  constexpr Table& rate(int s, int l, int o) {
    skill = s;
    level = l;
    odds = o;
    return *this;
  }
  constexpr Table& objective(const char* o) {
    goal = o;
    return *this;
  }
  constexpr Table& shownAs(const char* n) {
    shownName = n;
    return *this;
  }
  // A line of the rules text the record alone does not tell, added to the
  // paragraph of the first group of that kind.
  constexpr Table& note(int kind, const char* text) {
    if (noteCount >= MAX_NOTES) throw "too many notes";
    notes[noteCount++] = {kind, text};
    return *this;
  }

  // The index of the first group of a kind, or -1.
  constexpr int first(int kind) const {
    for (int i = 0; i < parts; ++i)
      if (part[i].g.kind == kind) return i;
    return -1;
  }
  constexpr int count(int kind) const {
    int n = 0;
    for (int i = 0; i < parts; ++i)
      if (part[i].g.kind == kind) n += part[i].g.count;
    return n;
  }
};

constexpr Table table(const char* name) {
  return Table(name);
}

// ---------------------------------------------------------------------------
// Layout: bands of piles from the top of the table down. The top band holds
// the foundations on the left and the cells, reserves, waste and stock on the
// right; rows of reserves and the tableau rows follow. Every band spreads its
// piles over the width; the card scale comes from the fullest band.

struct Layout {
  float scale = 0.45f, cardW = 0, cardH = 0, dy = 32, height = 320;
  int cols = 8;
  int band[MAX_PARTS]{};      // band of each part (its first band)
  int col[MAX_PARTS]{};       // first column of each part within its band's grid
  int bandCols[MAX_PARTS]{};  // columns of the grid the part is placed on
  int perRow[MAX_PARTS]{};    // piles per row of the part
  int rowsOf[MAX_PARTS]{};    // rows of the part
  int bands = 0;
  float depthHidden[16]{}, depthShown[16]{};  // fanned steps below a band's first card
  float bandY[16]{};
};

constexpr int ceilDiv(int a, int b) {
  return (a + b - 1) / b;
}

constexpr Layout layOut(const Table& t) {
  Layout L;
  constexpr int WIDEST = 11;
  // The top band's left part: foundations; right part: cells, small
  // reserves, waste piles, the stock.
  int found = t.count(KIND_FOUNDATION);
  int foundRows = found > 10 ? 2 : 1;
  int foundPerRow = ceilDiv(found, foundRows);
  int right = 0, cells = t.count(KIND_CELL);
  bool cellsTop = !t.cellsApart;
  int reservesTop = 0, reserveBandPiles = 0;
  for (int i = 0; i < t.parts; ++i) {
    const BGAMEGROUP& g = t.part[i].g;
    if (g.kind == KIND_STOCK || g.kind == KIND_WASTE) right += g.count;
    if (g.kind == KIND_RESERVE) {
      if (g.count <= 2 && g.fan == FAN_SQUARED)
        reservesTop += g.count;
      else
        reserveBandPiles += g.count;
    }
  }
  if (foundPerRow + right + reservesTop + (cellsTop ? cells : 0) > WIDEST) cellsTop = false;
  if (foundPerRow + right + reservesTop > WIDEST) {
    reserveBandPiles += reservesTop;
    reservesTop = 0;
  }
  int top = foundPerRow + right + reservesTop + (cellsTop ? cells : 0);

  int tab = t.count(KIND_TABLEAU);
  // Eleven piles or more take two rows (three past twenty), so that cards
  // stay large enough to read.
  int tabRows = t.tableauRows > 0 ? t.tableauRows : (tab <= 10 ? 1 : (tab <= 20 ? 2 : 3));
  int tabPerRow = ceilDiv(tab, tabRows);
  int tabGroups = 0;
  for (int i = 0; i < t.parts; ++i) tabGroups += t.part[i].g.kind == KIND_TABLEAU ? 1 : 0;
  // Several tableau groups over several rows: each group keeps to one row,
  // a group that does not fit in what is left of a row starts the next.
  int tabRowOf[MAX_PARTS]{}, tabColOf[MAX_PARTS]{};
  if (tabGroups > 1 && tabRows > 1) {
    int row = 0, c = 0;
    for (int i = 0; i < t.parts; ++i) {
      if (t.part[i].g.kind != KIND_TABLEAU) continue;
      if (c > 0 && c + t.part[i].g.count > tabPerRow) ++row, c = 0;
      if (t.part[i].g.count > tabPerRow) throw "a tableau group wider than its row";
      tabRowOf[i] = row, tabColOf[i] = c;
      c += t.part[i].g.count;
    }
    tabRows = row + 1;
  }
  int cellBandPiles = cellsTop ? 0 : cells;
  int cellRows = cellBandPiles > 10 ? 2 : 1;
  int cellPerRow = ceilDiv(cellBandPiles, cellRows);
  int reserveRows = reserveBandPiles > 9 ? 2 : 1;
  int reservePerRow = ceilDiv(reserveBandPiles, reserveRows);

  L.cols = top;
  if (tabPerRow > L.cols) L.cols = tabPerRow;
  if (cellPerRow > L.cols) L.cols = cellPerRow;
  if (reservePerRow > L.cols) L.cols = reservePerRow;
  if (L.cols < 4) L.cols = 4;
  float s = (318.0f - 3.0f * static_cast<float>(L.cols - 1)) / (82.0f * static_cast<float>(L.cols));
  if (s > 0.55f) s = 0.55f;
  if (s < 0.3f) s = 0.3f;
  L.scale = static_cast<float>(static_cast<int>(s * 100.0f)) / 100.0f;  // two places
  L.cardW = 82 * L.scale;
  L.cardH = 112 * L.scale;

  // Bands: 0 top (foundation row 2 is band 1), then cells, reserves, tableau.
  int b = foundRows;
  int cellBand = b;
  b += cellBandPiles > 0 ? cellRows : 0;
  int reserveBand = reserveBandPiles > 0 ? b : 0;
  b += reserveBandPiles > 0 ? reserveRows : 0;
  int tabBand = b;
  L.bands = b + tabRows;

  // Place the parts.
  int foundCol = 0, rightCol = L.cols - 1, cellCol = 0, reserveCol = 0, tabCol = 0;
  // Right-hand items from the far right: stock, waste, then cells and reserves.
  for (int i = t.parts - 1; i >= 0; --i) {
    const BGAMEGROUP& g = t.part[i].g;
    if (g.kind == KIND_STOCK || g.kind == KIND_WASTE) {
      rightCol -= g.count - 1;
      L.band[i] = 0, L.col[i] = rightCol, L.bandCols[i] = L.cols, L.perRow[i] = g.count;
      L.rowsOf[i] = 1;
      rightCol -= 1;
    }
  }
  for (int i = t.parts - 1; i >= 0; --i) {
    const BGAMEGROUP& g = t.part[i].g;
    bool here = (g.kind == KIND_CELL && cellsTop) ||
                (g.kind == KIND_RESERVE && reservesTop > 0 && g.count <= 2 && g.fan == FAN_SQUARED);
    if (!here) continue;
    rightCol -= g.count - 1;
    L.band[i] = 0, L.col[i] = rightCol, L.bandCols[i] = L.cols, L.perRow[i] = g.count;
    L.rowsOf[i] = 1;
    rightCol -= 1;
  }
  for (int i = 0; i < t.parts; ++i) {
    const BGAMEGROUP& g = t.part[i].g;
    if (g.kind == KIND_FOUNDATION) {
      L.band[i] = 0, L.col[i] = foundCol, L.bandCols[i] = L.cols;
      L.rowsOf[i] = foundRows > 1 && g.count > 1 ? 2 : 1;
      L.perRow[i] = ceilDiv(g.count, L.rowsOf[i]);
      foundCol += L.perRow[i];
    } else if (g.kind == KIND_CELL && !cellsTop) {
      L.band[i] = cellBand, L.col[i] = cellCol, L.bandCols[i] = cellPerRow;
      L.rowsOf[i] = cellRows > 1 && g.count > 1 ? cellRows : 1;
      L.perRow[i] = ceilDiv(g.count, L.rowsOf[i]);
      cellCol += L.perRow[i];
    } else if (g.kind == KIND_RESERVE &&
               !(reservesTop > 0 && g.count <= 2 && g.fan == FAN_SQUARED)) {
      L.band[i] = reserveBand, L.col[i] = reserveCol, L.bandCols[i] = reservePerRow;
      L.rowsOf[i] = reserveRows > 1 && g.count > 1 ? reserveRows : 1;
      L.perRow[i] = ceilDiv(g.count, L.rowsOf[i]);
      reserveCol += L.perRow[i];
    } else if (g.kind == KIND_TABLEAU && tabGroups > 1 && tabRows > 1) {
      L.band[i] = tabBand + tabRowOf[i], L.col[i] = tabColOf[i], L.bandCols[i] = tabPerRow;
      L.rowsOf[i] = 1, L.perRow[i] = g.count;
    } else if (g.kind == KIND_TABLEAU) {
      L.band[i] = tabBand, L.col[i] = tabCol, L.bandCols[i] = tabPerRow;
      L.rowsOf[i] = tabRows > 1 && g.count > 1 ? tabRows : 1;
      L.perRow[i] = ceilDiv(g.count, L.rowsOf[i]);
      tabCol += L.perRow[i];
    }
  }

  // How far each band's piles fan down: the cards they are dealt, and for
  // cells and reserves that stack, the cards they may hold.
  int remaining =
      t.game.t.decks * bitCount(t.game.t.suitMask & 15) * bitCount(t.game.t.rankMask & 0x1FFF);
  for (int i = 0; i < t.parts; ++i) {
    const BGAMEGROUP& g = t.part[i].g;
    int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
    for (int j = 0; j < g.count; ++j) {
      int c = dealtTo(g.count, g.dealMode, cards, j);
      remaining -= c;
      if (g.fan != FAN_DOWN) continue;
      if ((g.kind == KIND_CELL || g.kind == KIND_RESERVE) && g.fullSize < 255 && g.fullSize > c)
        c = g.fullSize;
      int hidden = 0;
      for (int k = 0; k + 1 < c; ++k) {
        int hr = g.hiddenRule;
        bool h = hr == HIDE_ALL           ? true
                 : hr == HIDE_ODD_PLACES  ? k % 2 == 0
                 : hr == HIDE_EVEN_PLACES ? k % 2 == 1
                                          : k < hr + (hr < 0 ? c : 0);
        if (h) ++hidden;
      }
      int shown = c > 0 ? c - 1 - hidden : 0;
      int row = L.rowsOf[i] > 1 ? j / L.perRow[i] : 0;
      int bb = L.band[i] + row;
      if (static_cast<float>(hidden) + static_cast<float>(shown) * 2.7f >
          L.depthHidden[bb] + L.depthShown[bb] * 2.7f) {
        L.depthHidden[bb] = static_cast<float>(hidden);
        L.depthShown[bb] = static_cast<float>(shown);
      }
    }
  }
  // Rows of one multi-row group stand equally apart: give them the deepest.
  for (int i = 0; i < t.parts; ++i) {
    if (L.rowsOf[i] < 2) continue;
    float h = 0, s2 = 0;
    for (int r = 0; r < L.rowsOf[i]; ++r) {
      int bb = L.band[i] + r;
      if (L.depthHidden[bb] + L.depthShown[bb] * 2.7f > h + s2 * 2.7f)
        h = L.depthHidden[bb], s2 = L.depthShown[bb];
    }
    for (int r = 0; r < L.rowsOf[i] - 1; ++r)
      L.depthHidden[L.band[i] + r] = h, L.depthShown[L.band[i] + r] = s2;
  }
  // The step after a face-up card: as roomy as the rows allow within a
  // table of at most 400 units.
  for (float dy = 32; dy >= 12; dy -= 2) {
    L.dy = dy;
    float y = 0;
    for (int k = 0; k < L.bands; ++k) {
      L.bandY[k] = y;
      y += L.cardH + L.depthHidden[k] * 12 * L.cardH / 112 + L.depthShown[k] * dy * L.cardH / 112 +
           4;
    }
    if (L.bandY[L.bands - 1] + L.cardH <= 400) break;
  }
  float h = L.bandY[L.bands - 1] + L.cardH;
  L.height = h < 200 ? 200 : (h > 400 ? 400 : static_cast<float>(static_cast<int>(h) + 1));
  return L;
}

constexpr int perMilleY(const Layout& L, float y) {
  return static_cast<int>(1000.0f * y / (L.height - L.cardH) + 0.999f);
}
constexpr int perMilleX(int col, int cols) {
  return cols <= 1 ? 0 : 1000 * col / (cols - 1);
}

// ---------------------------------------------------------------------------
// The record.

constexpr BGAMETYPE record(const Table& t) {
  Layout L = layOut(t);
  Game g = t.game;
  bool stock = t.first(KIND_STOCK) >= 0;
  g.unread(stock ? 1 : 0, 2, 4, t.count(KIND_CELL) > 0 ? 1 : 0);
  for (int i = 0; i < t.parts; ++i) {
    Group p = t.part[i];
    int y0 = perMilleY(L, L.bandY[L.band[i]]);
    int y1 = perMilleY(L, L.bandY[L.band[i] + L.rowsOf[i] - 1]);
    int x0 = perMilleX(L.col[i], L.bandCols[i]);
    int x1 = perMilleX(L.col[i] + L.perRow[i] - 1, L.bandCols[i]);
    p.rows(L.rowsOf[i]).at(x0, y0).span(x1 - x0, y1 - y0);
    g.add(p);
  }
  return g.record();
}

// ---------------------------------------------------------------------------
// The rules text, drafted from the record.

constexpr bool isPlain(int32_t w) {
  return ruleRank(w) == 0 && ruleColor(w) == 0 && (w & static_cast<int32_t>(0xFF000000)) == 0;
}

// Whether empty piles of a kind count as room for a run in transit.
constexpr bool emptyCounts(const BGAMETYPE& r, int kind) {
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& g = r.group[i];
    if (g.kind == kind && g.linkRule == 0 && isPlain(g.rule) && isPlain(g.outRule) &&
        isPlain(g.sameKindRule))
      return true;
  }
  return false;
}

constexpr bool sameRules(const BGAMEGROUP& a, const BGAMEGROUP& b) {
  return a.kind == b.kind && a.rule == b.rule && a.outRule == b.outRule &&
         a.sameKindRule == b.sameKindRule && a.linkRule == b.linkRule && a.fan == b.fan &&
         a.hiddenRule == b.hiddenRule && a.stockDeal == b.stockDeal && a.redeals == b.redeals &&
         a.fullSize == b.fullSize && a.autoFill == b.autoFill && a.hiddenTop == b.hiddenTop;
}

constexpr void facesLine(Text& x, const BGAMEGROUP& g, int cards) {
  int h = g.hiddenRule;
  if (cards <= 0) return;
  if (h == HIDE_NONE) {
    x.add(cards == 1 ? ", face up" : ", all face up");
  } else if (h == HIDE_ALL) {
    x.add(cards == 1 ? ", face down" : ", all face down");
  } else if (h == -1) {
    x.add(", only the top card face up");
  } else if (h < 0) {
    x.add(", only the top ").num(-h).add(" face up");
  } else if (h == HIDE_ODD_PLACES) {
    x.add(", alternately face down and face up from the bottom card up");
  } else if (h == HIDE_EVEN_PLACES) {
    x.add(", alternately face up and face down from the bottom card up");
  } else if (h == 1) {
    x.add(", the bottom card face down");
  } else {
    x.add(", the bottom ").num(h).add(" face down");
  }
}

// "At the start of the game 7, 7, 6 and 6 cards are dealt to the piles".
constexpr void dealLine(Text& x, const int* counts, int n, const BGAMEGROUP& g, const char* whom) {
  bool same = true;
  int total = 0;
  for (int j = 0; j < n; ++j) {
    total += counts[j] < 0 ? 1 : counts[j];
    if (counts[j] != counts[0]) same = false;
  }
  if (total == 0) return;
  bool rising = n > 2;
  for (int j = 0; j < n; ++j)
    if (counts[j] != j + 1) rising = false;
  x.add(" -At the start of the game ");
  if (same && n == 1) {
    x.num(counts[0]).add(counts[0] == 1 ? " card is" : " cards are").add(" dealt to it");
  } else if (same) {
    x.num(counts[0])
        .add(counts[0] == 1 ? " card is" : " cards are")
        .add(" dealt to each ")
        .add(whom);
  } else if (rising) {
    x.add("1 to ").num(n).add(" cards are dealt to the ").add(whom).add("s");
  } else {
    bool zero = false;
    for (int j = 0; j < n; ++j) zero = zero || counts[j] == 0;
    if (zero && n > 2) {
      int withCards = 0;
      for (int j = 0; j < n; ++j) withCards += counts[j] > 0 ? 1 : 0;
      bool ones = true;
      for (int j = 0; j < n; ++j) ones = ones && counts[j] <= 1;
      if (ones) {
        x.add("a card is dealt to ").num(withCards).add(" of them");
        facesLine(x, g, 1);
        x.add(".\n");
        return;
      }
    }
    for (int j = 0; j < n; ++j) {
      if (j > 0) x.add(j == n - 1 ? " and " : ", ");
      x.num(counts[j] < 0 ? 1 : counts[j]);
    }
    x.add(" cards are dealt to the ").add(whom).add("s");
  }
  int most = 0;
  for (int j = 0; j < n; ++j) most = counts[j] > most ? counts[j] : most;
  facesLine(x, g, most);
  x.add(".\n");
}

struct Drafter {
  const BGAMETYPE& r;
  const Table& t;
  Text x;
  int dealt[MAX_GROUPS][64]{};

  constexpr Drafter(const BGAMETYPE& rec, const Table& tab) : r(rec), t(tab) {
    int remaining = r.cardCount;
    for (int i = 0; i < r.groupCount; ++i) {
      const BGAMEGROUP& g = r.group[i];
      int cards = g.dealCards == DEAL_ALL ? remaining : g.dealCards;
      for (int j = 0; j < g.count && j < 64; ++j) {
        dealt[i][j] = dealtTo(g.count, g.dealMode, cards, j);
        remaining -= dealt[i][j] < 0 ? 1 : dealt[i][j];
      }
    }
  }

  constexpr int dealtBy(int i) const {
    int n = 0;
    for (int j = 0; j < r.group[i].count && j < 64; ++j) n += dealt[i][j] < 0 ? 1 : dealt[i][j];
    return n;
  }
  constexpr int foundationBase() const {
    for (int i = 0; i < r.groupCount; ++i)
      if (r.group[i].kind == KIND_FOUNDATION) return ruleRank(r.group[i].rule);
    return 0;
  }
  constexpr bool foundationsDealt() const {
    for (int i = 0; i < r.groupCount; ++i)
      if (r.group[i].kind == KIND_FOUNDATION && dealtBy(i) > 0) return true;
    return false;
  }
  // The pile that fills spaces of a kind by itself, or -1.
  constexpr int filler(int kind) const {
    for (int i = 0; i < r.groupCount; ++i) {
      const BGAMEGROUP& g = r.group[i];
      if (g.autoFill == 0) continue;
      int mask = ruleKinds(g.outRule);
      if (mask == 0) mask = g.kind == KIND_WASTE ? (1 << KIND_TABLEAU) : 0;
      if (mask & (1 << kind)) return i;
    }
    return -1;
  }
  constexpr bool has(int kind) const {
    for (int i = 0; i < r.groupCount; ++i)
      if (r.group[i].kind == kind) return true;
    return false;
  }
  constexpr int countOf(int kind) const {
    int n = 0;
    for (int i = 0; i < r.groupCount; ++i)
      if (r.group[i].kind == kind) n += r.group[i].count;
    return n;
  }

  constexpr void notesFor(int kind, bool& done) {
    if (done) return;
    done = true;
    for (int k = 0; k < t.noteCount; ++k)
      if (t.notes[k].kind == kind) x.add(" -").add(t.notes[k].text).add("\n");
  }

  constexpr void wrapWords(int seq) {
    if (seq == 2) x.add(" Kings may be placed on Aces.");
    if (seq == 3) x.add(" Aces may be placed on Kings.");
    if (seq == 4) x.add(" Kings and Aces are neighbours.");
  }

  constexpr void buildWords(int32_t w) {
    int seq = ruleSeq(w), suit = ruleSuit(w);
    switch (seq) {
      case 1:
        x.add(" -Nothing may be built on them.\n");
        return;
      case 2:
        x.add(" -Build down ");
        break;
      case 3:
        x.add(" -Build up ");
        break;
      case 4:
        x.add(" -Build up or down ");
        break;
      case 8:
        x.add(" -Build with cards of the same rank, ");
        break;
      case 15:
        x.add(" -Build down or on a card of the same rank, ");
        break;
      default:
        x.add(" -Build ");
        break;
    }
    x.add(suitPhrase(suit)).add(".");
    if (ruleWrap(w)) wrapWords(seq);
    x.add("\n");
  }

  constexpr void foundationParagraph(int i, int n, int dealtCards) {
    const BGAMEGROUP& g = r.group[i];
    int rk = ruleRank(g.rule), seq = ruleSeq(g.rule), suit = ruleSuit(g.rule);
    int color = ruleColor(g.rule);
    if (ruleGroup(g.rule) == 4) {
      x.add(" -Only a complete run of 13 cards from King down to Ace, ")
          .add(suitPhrase(suit))
          .add(", may be moved onto a Foundation.\n");
    } else if (seq == 8) {
      x.add(" -Takes the ").add(rankNames(rk)).add(" of any suit");
      if (g.fullSize < 255) x.add(", up to ").num(g.fullSize).add(" of them");
      x.add(".\n");
    } else if (seq == 0) {
      x.add(" -Build ").add(suitPhrase(suit)).add(", in any order of rank.");
      if (rk == 17)
        x.add(
            " The first pile starts with the card dealt to it; every other pile must start "
            "with a card of the same rank.");
      x.add("\n");
    } else {
      x.add(seq == 3 ? " -Build up " : " -Build down ").add(suitPhrase(suit));
      if (rk >= 1 && rk <= 13) {
        x.add(" from ").add(rankName(rk));
        if (color >= 1 && color <= 4) x.add(" of ").add(suitName(color));
        if (!ruleWrap(g.rule)) {
          int end = seq == 3 ? rk + (g.fullSize < 13 ? g.fullSize : 13) - 1 : 1;
          if (seq == 3 && end > 13) end = 13;
          x.add(" to ").add(rankName(end));
        }
        x.add(".");
        if (color == 7 || color == 8 || color == 9)
          x.add(" Each pile takes the ").add(rankName(rk)).add(" of its own suit first.");
      } else if (rk == 15 || rk == 16) {
        x.add(" from the base rank");
        if (dealtCards > 0)
          x.add(", the rank of the cards dealt to them.");
        else
          x.add(", the rank of the bottom card of the first Tableau pile.");
      } else if (rk == 17) {
        x.add(
            ". The first card played to a Foundation sets the base rank; every other "
            "Foundation must start with a card of that rank.");
      } else if (dealtCards > 0) {
        x.add(", each from the card dealt to it.");
      } else {
        x.add(".");
      }
      if (ruleWrap(g.rule)) x.add(" Aces follow Kings.");
      x.add("\n");
    }
    if (ruleSeq(g.linkRule) == 10)
      x.add(
          " -A card may be placed on a Foundation only when a card of its rank lies on the "
          "Foundation to its left.\n");
    if (dealtCards > 0 && rk >= 1 && rk <= 13 && seq != 8) {
      x.add(" -At the start of the game ");
      if (dealtCards == n) {
        x.add("the ").add(rankNames(rk));
      } else {
        x.num(dealtCards).add(" ").add(dealtCards == 1 ? rankName(rk) : rankNames(rk));
      }
      x.add(" are dealt to them.\n");
    } else if (dealtCards > 0 && rk == 17) {
      x.add(" -At the start of the game a card is dealt to the first Foundation.\n");
    }
    bool wrapLong = ruleWrap(g.rule) && r.decks > 1;
    if (wrapLong && g.fullSize < 255) x.add(" -Each holds ").num(g.fullSize).add(" cards.\n");
    if (ruleRank(g.outRule) == 14) x.add(" -Cards may not be moved off the Foundations.\n");
    if (g.stockDeal == PULL_ALL)
      x.add(" -As the game is dealt, every card that fits is played to them at once.\n");
    if (g.stockDeal == PULL_FIRST)
      x.add(" -As the game is dealt, an Ace is taken out of the Tableau for each of them.\n");
  }

  constexpr void tableauParagraph(int i, int last, int n) {
    const BGAMEGROUP& g = r.group[i];
    buildWords(g.rule);
    if (ruleSeq(g.rule) != 1) {
      int unit = ruleGroup(g.rule);
      bool cellsRoom = emptyCounts(r, KIND_CELL), spaceRoom = emptyCounts(r, KIND_TABLEAU);
      int outSeq = ruleSeq(g.outRule), outSuit = ruleSuit(g.outRule);
      if (outSeq != 0 && unit == 3) {
        x.add(" -Sequences ")
            .add(suitPhrase(outSuit))
            .add(
                " may be moved as a unit; any group "
                "of face-up cards may be placed here if its bottom card fits.\n");
      } else if (unit == 1) {
        x.add(" -Only one card at a time may be moved");
        if (cellsRoom || spaceRoom)
          x.add(", but a sequence may be moved as a unit when enough ")
              .add(cellsRoom && spaceRoom ? "Free cells and spaces"
                                          : (cellsRoom ? "Free cells" : "spaces"))
              .add(" are empty");
        x.add(".\n");
      } else if (unit == 3) {
        x.add(" -Any group of face-up cards may be moved as a unit, in sequence or not.\n");
      } else if (unit == 5) {
        x.add(
            " -Only one card at a time may be moved onto a card, but a sequence may be moved "
            "as a unit into a space.\n");
      } else if (outSuit == 1 && ruleSuit(g.rule) != 1) {
        x.add(" -Only sequences of one suit may be moved as a unit.\n");
      } else {
        x.add(" -Sequences may be moved as a unit.\n");
      }
    }
    if (g.hiddenTop == TOP_TAKES_ANY)
      x.add(
          " -Any card may be placed on a face-down card. A face-down top card stays down until "
          "it is tapped.\n");
    if (g.fullSize < 255) x.add(" -A pile may hold at most ").num(g.fullSize).add(" cards.\n");
    int fill = filler(KIND_TABLEAU);
    int rk = ruleRank(g.rule);
    if (fill >= 0) {
      const BGAMEGROUP& f = r.group[fill];
      x.add(" -Spaces are filled at once");
      if (f.autoFill > 1) x.add(" with ").num(f.autoFill).add(" cards");
      x.add(" from the ").add(kindWord(f.kind, false));
      if (f.kind == KIND_WASTE) x.add("; while the Waste is empty, turn the Stock");
      if (rk == 0) x.add(". Once it is used up, any card may fill a space");
      x.add(".\n");
    } else if (rk == 0) {
      x.add(" -Spaces may be filled by any card.\n");
    } else if (rk == 13) {
      x.add(" -Spaces may be filled only by Kings.\n");
    } else if (rk == 14) {
      x.add(" -Spaces are not filled.\n");
    } else if (rk == 19) {
      x.add(" -Spaces may be filled only by Aces or Kings.\n");
    } else if (rk == 15 || rk == 16) {
      int base = foundationBase();
      x.add(" -Spaces may be filled only by a card of the rank just ")
          .add((base == 16 && rk == 15) ? "below" : "above")
          .add(" the Foundation base.\n");
    } else if (rk >= 1 && rk <= 13) {
      x.add(" -Spaces may be filled only by ").add(rankNames(rk)).add(".\n");
    }
    // The deal, over the groups merged into this paragraph.
    int counts[64]{};
    int k = 0;
    for (int gi = i; gi <= last; ++gi)
      for (int j = 0; j < r.group[gi].count && k < 64; ++j) counts[k++] = dealt[gi][j];
    dealLine(x, counts, k, g, "pile");
    int before = 0;
    for (int gi = i; gi <= last; ++gi) {
      const BGAMEGROUP& h = r.group[gi];
      int dr = ruleRank(h.dealRule);
      if (dr != 0 || ruleColor(h.dealRule) != 0) {
        if (dr == 15 || dr == 16) {
          x.add(" -The bottom card of ")
              .add(before == 0 && h.count == 1 ? "the first pile" : "these piles")
              .add(" is of the Foundation base rank.\n");
        } else if (ruleColor(h.dealRule) >= 7 && ruleSuit(h.dealRule) == 1) {
          x.add(" -Each of the first ")
              .num(h.count)
              .add(" piles is dealt the cards of one suit.\n");
        } else if (dr >= 1 && dr <= 13) {
          x.add(" -A")
              .add(dr == 1 || dr == 8 ? "n " : " ")
              .add(rankName(dr))
              .add(" lies at the bottom of ");
          if (before == 0 && h.count == n)
            x.add("each pile.\n");
          else if (before == 0)
            x.add("each of the first ").num(h.count).add(" piles.\n");
          else
            x.add("piles ").num(before + 1).add(" to ").num(before + h.count).add(".\n");
        }
      }
      before += h.count;
    }
    if (g.fan == FAN_SQUARED) x.add(" -The piles are squared: only their top cards show.\n");
  }

  constexpr void cellParagraph(int i, int last, int n) {
    const BGAMEGROUP& g = r.group[i];
    if (g.fullSize > 1 && g.fullSize < 255)
      x.add(n == 1 ? " -It holds up to " : " -Each cell holds up to ")
          .num(g.fullSize)
          .add(" cards; only the top one may be moved.\n");
    else
      x.add(n == 1 ? " -It holds one card.\n" : " -Each cell holds one card.\n");
    if (ruleColor(g.rule) >= 7)
      x.add(" -Each takes cards of one suit only: Hearts, Diamonds, Clubs and Spades in turn.\n");
    int counts[64]{};
    int k = 0;
    for (int gi = i; gi <= last; ++gi)
      for (int j = 0; j < r.group[gi].count && k < 64; ++j) counts[k++] = dealt[gi][j];
    int total = 0;
    for (int j = 0; j < k; ++j) total += counts[j];
    if (total == k && k > 0) {
      x.add(" -At the start of the game a card is dealt to ")
          .add(k == 1 ? "it" : "each")
          .add(".\n");
    } else if (total > 0) {
      x.add(" -At the start of the game a card is dealt to ").num(total).add(" of them.\n");
    }
    if (ruleKinds(g.outRule) != 0)
      x.add(" -Their cards may be played only to the Foundations and the Tableau.\n");
  }

  constexpr void reserveParagraph(int i, int last, int n) {
    const BGAMEGROUP& g = r.group[i];
    int counts[64]{};
    int k = 0;
    for (int gi = i; gi <= last; ++gi)
      for (int j = 0; j < r.group[gi].count && k < 64; ++j) counts[k++] = dealt[gi][j];
    dealLine(x, counts, k, g, "pile");
    int kinds = ruleKinds(g.outRule);
    if (g.autoFill > 0) {
      x.add(" -")
          .add(g.autoFill == 1 ? "Its top card fills" : "Its top cards fill")
          .add(" any space in the Tableau at once");
      if (g.autoFill > 1) x.add(", ").num(g.autoFill).add(" at a time");
      x.add(".\n");
    } else if (kinds == ((1 << KIND_FOUNDATION) | (1 << KIND_TABLEAU)) || kinds == 0) {
      x.add(n == 1 ? " -Its top card may be played to the Foundations or the Tableau.\n"
                   : " -Their top cards may be played to the Foundations or the Tableau.\n");
    } else if (kinds == (1 << KIND_FOUNDATION)) {
      x.add(" -Their top cards may be played only to the Foundations.\n");
    } else if ((kinds & (1 << KIND_TABLEAU)) == 0) {
      x.add(
          " -Their cards may be played to the Foundations and to one another, but never to the "
          "Tableau.\n");
    }
    int32_t w = g.rule;
    if (ruleRank(w) == 14) {
      x.add(" -Nothing may be placed on them.\n");
    } else if (ruleKinds(w) == (1 << KIND_STOCK)) {
      x.add(" -They take cards only from the Stock.\n");
    } else if (ruleSeq(w) == 0 && g.fullSize < 255) {
      x.add(" -Any single card may be placed on ")
          .add(n == 1 ? "it" : "one")
          .add(" while it holds fewer than ")
          .num(g.fullSize)
          .add(" cards.\n");
    } else if (ruleSeq(w) != 1) {
      buildWords(w);
    }
    if (g.fan == FAN_SQUARED && counts[0] > 1) x.add(" -Only the top card shows.\n");
  }

  constexpr void stockParagraph(int i) {
    const BGAMEGROUP& g = r.group[i];
    int code = g.stockDeal;
    int wastes = countOf(KIND_WASTE);
    int targets = ruleKinds(g.outRule);
    bool none = dealtBy(i) == 0;
    if (g.autoFill > 0) {
      x.add(" -Its top ").num(g.autoFill).add(" cards fill any space in the Tableau at once.\n");
    } else if (code == STOCK_REFILL) {
      x.add(" -Tap it to gather the Tableau")
          .add(g.redealMode == 1 ? ", shuffle it" : " in order")
          .add(" and deal it again, filling each pile back to the cards it was first dealt.\n");
    } else if (code == STOCK_BOTTOM_TO_TOP) {
      x.add(" -Tap it to move the bottom card of every Tableau pile to the top of that pile.\n");
    } else if (code > 0 && code < 256 && wastes == 1 && targets == 0) {
      if (code == 1)
        x.add(" -Turns one card at a time onto the Waste.\n");
      else
        x.add(" -Turns ").num(code).add(" cards at a time onto the Waste.\n");
    } else if (code > 0 && code < 256 && wastes > 1 && targets == 0) {
      x.add(" -Deals ")
          .num(code)
          .add(" cards at a time, one by one in turn onto the ")
          .num(wastes)
          .add(" Waste piles.\n");
    } else if (code > 0 && code < 256) {
      int kind = (targets & (1 << KIND_RESERVE)) ? KIND_RESERVE : KIND_TABLEAU;
      if (none)
        x.add(" -No cards are left in it after the deal. Tap it to gather the ")
            .add(kindWord(kind, true))
            .add(" and deal the cards again, one to each pile in turn.\n");
      else
        x.add(" -Deals one card to each ")
            .add(kind == KIND_RESERVE ? "Reserve pile" : "Tableau pile")
            .add(" at a time.\n");
    }
    int n = g.redeals;
    if (g.autoFill > 0) {
    } else if (n == 0) {
      x.add(" -No redeals.\n");
    } else if (n == REDEALS_UNLIMITED) {
      x.add(" -Unlimited redeals.\n");
    } else {
      x.add(code == STOCK_REFILL || code == STOCK_BOTTOM_TO_TOP || none ? " -It may be used "
                                                                        : " -")
          .num(n)
          .add(code == STOCK_REFILL || code == STOCK_BOTTOM_TO_TOP || none
                   ? (n == 1 ? " time.\n" : " times.\n")
                   : (n == 1 ? " redeal.\n" : " redeals.\n"));
    }
  }

  constexpr void wasteParagraph(int i, int n) {
    const BGAMEGROUP& g = r.group[i];
    x.add(n == 1 ? " -The top card may be played to the Foundations or the Tableau.\n"
                 : " -Their top cards may be played to the Foundations or the Tableau.\n");
    if (g.autoFill > 0) x.add(" -Its top card fills any space in the Tableau at once.\n");
    if (dealtBy(i) > 0) x.add(" -At the start of the game one card is turned onto it.\n");
  }

  constexpr void heading(int kind, int n) {
    x.num(n).add(" ");
    switch (kind) {
      case KIND_FOUNDATION:
        x.add(n == 1 ? "Foundation pile" : "Foundation piles");
        break;
      case KIND_TABLEAU:
        x.add(n == 1 ? "Tableau pile" : "Tableau piles");
        break;
      case KIND_CELL:
        x.add(n == 1 ? "Free cell pile" : "Free cells");
        break;
      case KIND_RESERVE:
        x.add(n == 1 ? "Reserve pile" : "Reserve piles");
        break;
      case KIND_STOCK:
        x.add("Stock pile");
        break;
      default:
        x.add(n == 1 ? "Waste pile" : "Waste piles");
        break;
    }
    x.add("\n \n");
  }

  constexpr Text draft() {
    bool noted[6]{};
    for (int i = 0; i < r.groupCount;) {
      const BGAMEGROUP& g = r.group[i];
      // Neighbouring groups of one kind under the same rules are one paragraph.
      int last = i, n = g.count, dealtCards = dealtBy(i);
      while (last + 1 < r.groupCount && sameRules(g, r.group[last + 1]) &&
             (g.kind == KIND_TABLEAU || g.kind == KIND_CELL || g.kind == KIND_RESERVE ||
              (g.kind == KIND_FOUNDATION && g.dealRule == r.group[last + 1].dealRule))) {
        ++last;
        n += r.group[last].count;
        dealtCards += dealtBy(last);
      }
      if (x.n > 0) x.add(" \n");
      heading(g.kind, n);
      switch (g.kind) {
        case KIND_FOUNDATION:
          foundationParagraph(i, n, dealtCards);
          break;
        case KIND_TABLEAU:
          tableauParagraph(i, last, n);
          break;
        case KIND_CELL:
          cellParagraph(i, last, n);
          break;
        case KIND_RESERVE:
          reserveParagraph(i, last, n);
          break;
        case KIND_STOCK:
          stockParagraph(i);
          break;
        default:
          wasteParagraph(i, n);
          break;
      }
      notesFor(g.kind, noted[g.kind]);
      i = last + 1;
    }
    // Drop the last line break.
    if (x.n > 0 && x.s[x.n - 1] == '\n') x.s[--x.n] = '\0';
    return x;
  }
};

constexpr int openRedealRating(const BGAMETYPE& r) {
  for (int i = 0; i < r.groupCount; ++i) {
    const BGAMEGROUP& g = r.group[i];
    if (g.kind != KIND_STOCK || g.autoFill > 0) continue;
    if (g.redeals == REDEALS_UNLIMITED) return 9;
    return g.redeals > 8 ? 9 : g.redeals;
  }
  return 0;
}

constexpr BOARDTYPE description(const Table& t, const BGAMETYPE& r) {
  Layout L = layOut(t);
  Drafter d(r, t);
  Text text = d.draft();
  Description D(t.shownName ? t.shownName : t.game.t.name);
  D.cards(L.scale).steps(L.dy, 18).hiddenSteps(12, 6).height(L.height);
  if (t.count(KIND_CELL) > 0 || t.count(KIND_RESERVE) > 0) D.hintMainOnly();
  D.type(t.typeWord)
      .ratings(t.skill, t.level, t.odds, r.decks, openRedealRating(r))
      .objective(t.goal)
      .rules(text.s);
  return D.record();
}

// A game's record and description as one pair of constants.
struct Written {
  BGAMETYPE type;
  BOARDTYPE text;
};
constexpr Written write(const Table& t) {
  BGAMETYPE r = record(t);
  return {r, description(t, r)};
}

}  // namespace games::open
