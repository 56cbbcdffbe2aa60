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

#include "catalogue/deal_counts.h"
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
// A game: its groups in deal order and the words of its description.

constexpr int MAX_PARTS = 24;
constexpr int MAX_NOTES = 8;

// A note whose kind has no group in the table is not printed, because Drafter::notesFor() is
// called only while a paragraph of that kind is being written.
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
  const char* goal = N_("To move all the cards to the Foundations.");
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
  // Cards may come back from the foundations (see Game::playBack).
  constexpr Table& playBack() {
    game.playBack();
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
  // Counts piles, not groups: two tableau groups of four piles give 8.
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
  // Counted in steps, not in table units. layOut() turns them into distances once it tries values
  // for dy. Both arrays and bandY hold 16 bands, so the rows of all kinds together must stay
  // within that.
  float depthHidden[16]{}, depthShown[16]{};  // fanned steps below a band's first card
  float bandY[16]{};
};

// Division rounded up, for a not below 0 and b above 0: 18 piles in 2 rows make 9 to a row, and 0
// piles make 0, so an empty band asks for no columns.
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
      int c = dealtPileCount(g.count, g.dealMode, cards, j);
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

// Position of a card's top edge as thousandths of the room left once one card is taken off the
// height. Adding 0.999 rounds up, while 0 stays 0. With height 200 and cards 50.4 high, a band at
// 54.4 gives 363.6, which becomes 364.
constexpr int perMilleY(const Layout& L, float y) {
  return static_cast<int>(1000.0f * y / (L.height - L.cardH) + 0.999f);
}
// The first column is 0 and the last 1000, so column 3 of 8 is 3000 / 7 = 428. A grid of one
// column returns early, since it would divide by zero.
constexpr int perMilleX(int col, int cols) {
  return cols <= 1 ? 0 : 1000 * col / (cols - 1);
}

// ---------------------------------------------------------------------------
// The record.

constexpr BGAMETYPE record(const Table& t) {
  // Works on copies of the game and of each group, so the Table stays as it was for description()
  // to lay out again.
  Layout L = layOut(t);
  Game g = t.game;
  bool stock = t.first(KIND_STOCK) >= 0;
  g.unread(stock ? 1 : 0, 2, 4, t.count(KIND_CELL) > 0 ? 1 : 0);
  for (int i = 0; i < t.parts; ++i) {
    Group p = t.part[i];
    // The groups go into the record in the order of the parts, which keeps the deal order and lets
    // index i stand for the same group in both.
    int y0 = perMilleY(L, L.bandY[L.band[i]]);
    // Equal to y0 for a group with one row, which makes its vertical span 0.
    int y1 = perMilleY(L, L.bandY[L.band[i] + L.rowsOf[i] - 1]);
    int x0 = perMilleX(L.col[i], L.bandCols[i]);
    int x1 = perMilleX(L.col[i] + L.perRow[i] - 1, L.bandCols[i]);
    // at() takes the first pile and span() the distance from there to the last column and the last
    // row, all in thousandths.
    p.rows(L.rowsOf[i]).at(x0, y0).span(x1 - x0, y1 - y0);
    g.add(p);
  }
  return g.record();
}

// ---------------------------------------------------------------------------
// The description: layout, ratings and the game's own rules notes (the rules
// text itself is drafted from the record when it is shown).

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
  RuleNotes notes;
  for (int k = 0; k < t.noteCount; ++k) notes.on(t.first(t.notes[k].kind), t.notes[k].text);
  Description D(t.shownName ? t.shownName : t.game.t.name);
  D.cards(L.scale).steps(L.dy, 18).hiddenSteps(12, 6).height(L.height);
  if (t.count(KIND_CELL) > 0 || t.count(KIND_RESERVE) > 0) D.hintMainOnly();
  D.type(t.typeWord)
      .ratings(t.skill, t.level, t.odds, r.decks, openRedealRating(r))
      .objective(t.goal)
      .notes(notes);
  return D.record();
}

// A game's record and description as one pair of constants.
struct Written {
  BGAMETYPE type;
  BOARDTYPE text;
};
constexpr Written write(const Table& t) {
  // The record comes first, as the description is drafted from it.
  BGAMETYPE r = record(t);
  return {r, description(t, r)};
}

}  // namespace games::open
