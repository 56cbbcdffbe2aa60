// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a game type record into a dealt table. The whole deal is a pure
// function of the record and the generator state, so the same seed always
// gives the same table: a saved game is resumed by dealing its seed again.

#include <algorithm>
#include <cstring>

#include "catalogue/deal_counts.h"
#include "catalogue/extra_rules.h"
#include "engine/arrangement.h"
#include "engine/board.h"

namespace {

constexpr int MAX_DECK_POSITIONS = 1024;

int half(int v) {
  return v / 2;
}

// The per-pile colour codes pick a suit by the pile's place in its group.
int32_t placeColor(int32_t word, int j) {
  static const int table[3][4] = {
      {COLOR_HEARTS, COLOR_DIAMONDS, COLOR_CLUBS, COLOR_SPADES},
      {COLOR_HEARTS, COLOR_SPADES, COLOR_DIAMONDS, COLOR_CLUBS},
      {COLOR_CLUBS, COLOR_DIAMONDS, COLOR_HEARTS, COLOR_SPADES},
  };
  // Words with any other colour pass through unchanged; otherwise just the colour bits are
  // replaced. With the second row of the table and j = 5, the place is 5 % 4 = 1, so the pile gets
  // spades.
  int c = ruleColor(word);
  if (c < COLOR_BY_PLACE_HDCS || c > COLOR_BY_PLACE_CDHS) return word;
  return (word & ~(0xF << RULE_COLOR_SHIFT)) |
         (table[c - COLOR_BY_PLACE_HDCS][j % 4] << RULE_COLOR_SHIFT);
}

// Covers are offsets from a pile's own index. In a group of n = 7, the pile at j = 2 reaches the
// first pile of the next group at 7 - 2 = 5.
int32_t groupCover(int32_t cover, int n, int j) {
  if (cover == COVER_NEXT_GROUP_FIRST) cover = n - j;
  if (cover == COVER_NEXT_GROUP_SECOND) cover = n - j + 1;
  return cover;
}

// Covers of the three-peaks arrangement, by position.
void threePeakCovers(int j, int o, int32_t& c1, int32_t& c2) {
  switch (j) {
    case 21:
      c1 = 3;
      c2 = 4;
      break;
    case 24:
      c1 = 4;
      c2 = 5;
      break;
    case 27:
      c1 = 5;
      c2 = 6;
      break;
    case 28:
    case 29:
      c1 = 6;
      c2 = 7;
      break;
    case 31:
    case 32:
      c1 = 7;
      c2 = 8;
      break;
    case 34:
    case 35:
      c1 = 8;
      c2 = 9;
      break;
    default:
      c1 = o;
      c2 = o + 1;
      break;
  }
}

}  // namespace

// Tells whether deck position p may become card number index of the pile. Above the first card
// both the suit and the sequence part of the deal rule must hold against the card below.
bool Board::testStart(const Tcell* pile, int p, int index) const {
  Card c = cardOfPosition(p);
  if (index > 0) {
    Card t = pile->card[index - 1];
    int32_t w = pile->dealRule;
    return suitTest(w, t, c) && follows(w, t, c);
  }
  // Without a deal rule the foundation's own build rule also decides, so it is not dealt a first
  // card it could not start with.
  if (pile->kind == KIND_FOUNDATION && pile->dealRule == 0) {
    if (!takesOnEmpty(pile->rule, c)) return false;
  }
  return takesOnEmpty(pile->dealRule, c);
}

// Draws one unused card that fits the pile, in a single pass over the deck. The k-th fitting card
// replaces the choice when seed * k stays below 2^32, a chance of 1 in k, so each candidate ends
// up about equally likely; the first one is always taken. Returns 0 when the pile has its deal
// count or nothing fits.
int Board::deal(Tcell* pile, bool* used, int n) {
  if (pile->len == pile->dealCount || n <= 0 || pile->len >= MAX_PILE_CARDS) return 0;
  int k = 0;
  int choice = -1;
  for (int p = 0; p < n; ++p) {
    if (used[p] || !testStart(pile, p, pile->len)) continue;
    // The generator steps once per fitting card, chosen or not. Changing the scan order or the fit
    // test therefore changes every later draw and the table a saved seed gives.
    seed = seed * 367413989u + 174680251u;
    ++k;
    if (((static_cast<uint64_t>(seed) * static_cast<uint32_t>(k)) >> 32) == 0) choice = p;
  }
  if (choice < 0) return 0;
  used[choice] = true;
  int l = pile->len;
  pile->card[l] = cardOfPosition(choice);
  pile->len = l + 1;
  pile->hidden[l] = dealtFaceDown(pile->hiddenRule, l, pile->dealCount);
  return 1;
}

// The special codes must be tested before the number is used as a count. A positive rule hides
// that many cards from the bottom; a negative one leaves that many open on top: -1 with 5 cards
// hides places 0 to 3.
bool dealtFaceDown(int hiddenRule, int place, int dealCount) {
  const int b = hiddenRule;
  if (b == HIDE_ALL) return true;
  if (b == HIDE_ODD_PLACES) return place % 2 == 0;
  if (b == HIDE_EVEN_PLACES) return place % 2 == 1;
  return place < b + (b < 0 ? dealCount : 0);
}

// Appends the group's piles to cells and gives each at most its first card; newGame deals the rest
// once all groups stand. Here j is the place with holes counted, h the column in the row and o the
// row, from 1.
void Board::buildGroup(const BGAMEGROUP& g, bool* used, int& remaining) {
  const int n = g.count;
  const int rows = g.rows;
  const int mode = g.dealMode;
  const int perRow = rows > 0 ? (n - 1) / rows : 0;
  const bool peaks = mode == DEAL_PYRAMID || mode == DEAL_THREE_PEAKS;
  // The widest row sets the column count. A pyramid of 28 piles in 7 rows gives 4 + 3 = 7; 10
  // piles in 2 plain rows give 1 + 4 = 5.
  const int columns = peaks ? (rows + 1) / 2 + perRow : 1 + perRow;
  const std::vector<int> counts = groupDealCounts(g, remaining);
  size_t made = 0;  // piles made so far, the holes left out
  const int deckPositions = gameType->decks * 52;
  int h = 0;
  int o = 1;

  for (int j = 0; j < n; ++j) {
    // A hole moves the column and row on but makes no pile, so from here on place and index
    // differ.
    if (mode == DEAL_THREE_PEAKS && threePeaksHole(j)) {
      ++h;
      if (h == o && rows >= 2) {
        ++o;
        h = 0;
      }
      continue;
    }
    int index = cells.len;
    cells.setLen(index + 1);
    // Take the reference only after setLen, which may move the storage. New elements are not
    // initialised, hence the memset.
    Tcell& c = cells[index];
    std::memset(&c, 0, sizeof(Tcell));
    c.kind = g.kind;
    c.x = g.x;
    c.y = g.y;
    c.fan = g.fan;
    c.fanPercent = g.fanPercent;
    c.autoFill = g.autoFill;
    c.hiddenRule = g.hiddenRule;
    c.stockDeal = g.stockDeal;
    c.redeals = g.redeals;
    c.redealMode = g.redealMode;
    c.passCount = 0;
    c.dealMode = g.dealMode;
    c.fullSize = g.fullSize;
    c.startLock = g.startLock;
    c.linkSel = g.linkSel;
    c.autoFrom = g.autoFrom;
    c.hiddenTop = g.hiddenTop;
    c.rule = placeColor(g.rule, j);
    c.outRule = g.outRule;
    c.sameKindRule = g.sameKindRule;
    c.linkRule = g.linkRule;
    c.dealRule = placeColor(g.dealRule, j);
    c.len = 0;
    c.link = -1;
    c.cover1 = groupCover(g.cover1, n, j);
    c.cover2 = groupCover(g.cover2, n, j);

    // Stays -1 without a waste, holds the index of a single one, and becomes -2 for good once
    // there are several.
    if (c.kind == KIND_WASTE) wasteCell = wasteCell == -1 ? index : -2;

    if (mode == DEAL_BRAID) {
      int denominator = 2 * columns - 1;
      // Even rows sit half a step to the right, and the step is sized so that they end at the
      // span: 4 columns over 700 give a step of 200, and the last pile of an even row lies at 600
      // + 100.
      int step = denominator != 0 ? (2 * g.xSpan) / denominator : 0;
      c.x = g.x + step * h + (o % 2 == 0 ? half(step) : 0);
      if (o < rows) {
        int b = o % 2;
        // An odd row's first pile has no left neighbour below, and an even row's last pile has no
        // right one. The bottom row gets no covers here.
        if (h > 0 || b == 0) c.cover1 = columns - b;
        if (!(h >= columns - 1 && b == 0)) c.cover2 = columns + 1 - b;
      }
    } else if (columns > 1) {
      c.x = g.x + (g.xSpan * h) / (columns - 1);
      if (mode == DEAL_PYRAMID) {
        c.x += half(((rows - o) * g.xSpan) / (columns - 1));
        if (o < rows) {
          c.cover1 = o;
          c.cover2 = o + 1;
        }
      } else if (mode == DEAL_THREE_PEAKS) {
        c.x += half(((rows - o) * g.xSpan) / (columns - 1));
        if (o < rows) threePeakCovers(j, o, c.cover1, c.cover2);
      } else if (mode == DEAL_ALTERNATING_ROWS) {
        if (o % 2 == 1) c.x += half(g.xSpan / (columns - 1));
        if (o < rows) {
          // Odd rows hold one pile fewer than even ones, so their piles always have two below; the
          // end piles of an even row have one.
          if (h > 0 || o % 2 == 1) c.cover1 = columns - 1;
          if (h < columns - 1 || o % 2 == 1) c.cover2 = columns;
        }
      }
    }

    ++h;
    if (rows >= 2) {
      // The height must be set before the row counter advances below; rows >= 2 also keeps the
      // divisor above zero.
      c.y = g.y + (g.ySpan * (o - 1)) / (rows - 1);
      int rowLength = peaks                                           ? o
                      : (mode == DEAL_ALTERNATING_ROWS && o % 2 == 1) ? columns - 1
                                                                      : columns;
      if (h >= rowLength) {
        ++o;
        h = 0;
      }
    }

    c.dealCount = counts[made++];

    // Foundations in groups of four start with their base rank in suit order.
    int r = ruleRank(c.rule);
    bool placed = false;
    // The base card is taken directly, without stepping the generator: rank 1 at j = 2 is position
    // 26, the ace of clubs, from the first deck that still has it. If no copy is free, the
    // ordinary draw follows.
    if (n % 4 == 0 && c.kind == KIND_FOUNDATION && c.dealCount >= 1 && r >= 1 && r <= 13 &&
        testStart(&c, (r - 1) + (j % 4) * 13, 0)) {
      for (int d = 0; d < gameType->decks; ++d) {
        int p = d * 52 + (j % 4) * 13 + r - 1;
        if (p < deckPositions && !used[p]) {
          used[p] = true;
          c.card[0] = makeCard(r, j % 4);
          c.hidden[0] = false;
          c.len = 1;
          placed = true;
          break;
        }
      }
    }
    if (!placed) deal(&c, used, deckPositions);
  }
}

// Values below the pile count are an index, or when negative a step back: -3 on pile 10 links to
// 7. Larger values are direction codes that pick the nearest pile in the same column or row, the
// lower index on a tie. The link stays -1 when nothing matches.
void Board::resolveLink(int i) {
  Tcell& c = cells[i];
  int v = c.linkSel;
  c.link = -1;
  if (v < cells.len) {
    if (v >= 0)
      c.link = v;
    else if (v + i >= 0)
      c.link = v + i;
    return;
  }
  int best = -1;
  int bestValue = -1;
  for (int k = 0; k < cells.len; ++k) {
    const Tcell& o = cells[k];
    switch (v) {
      case LINK_BELOW:
        if (o.x == c.x && o.y > c.y && (best < 0 || o.y < bestValue)) best = k, bestValue = o.y;
        break;
      case LINK_RIGHT:
        if (o.y == c.y && o.x > c.x && (best < 0 || o.x < bestValue)) best = k, bestValue = o.x;
        break;
      case LINK_ABOVE:
        if (o.x == c.x && o.y < c.y && o.y > bestValue) best = k, bestValue = o.y;
        break;
      case LINK_LEFT:
        if (o.y == c.y && o.x < c.x && o.x > bestValue) best = k, bestValue = o.x;
        break;
      default:
        return;
    }
  }
  c.link = best;
}

// Piles with a pull code take fitting cards out of the other piles, from any depth. Piles sharing
// the code are skipped, which also keeps a pile from pulling from itself.
void Board::dealTimePulls() {
  for (int a = 0; a < cells.len; ++a) {
    const int code = cells[a].stockDeal;
    if (code < PULL_ALL || code > PULL_FIRST) continue;
    for (int b = 0; b < cells.len; ++b) {
      Tcell& B = cells[b];
      if (B.stockDeal == code || B.dealMode == DEAL_ALTERNATING_ROWS) continue;
      if (code == PULL_COLUMN && B.x != cells[a].x) continue;
      int index = 0;
      while (index < B.len) {
        Tcell& A = cells[a];
        Card c = B.card[index];
        bool pull;
        if (A.len == 0) {
          pull = takesOnEmpty(A.rule, c);
        } else {
          // With PULL_FIRST a pile that holds a card takes no more.
          if (A.len >= A.fullSize || code == PULL_FIRST || A.len >= MAX_PILE_CARDS) break;
          pull = builds(A.rule, A.top(), c);
        }
        if (!pull) {
          ++index;
          continue;
        }
        A.card[A.len] = c;
        A.hidden[A.len] = false;
        ++A.len;
        // Face flags move down with their cards. The index stays put, because the next card now
        // lies there.
        for (int k = index; k + 1 < B.len; ++k) {
          B.card[k] = B.card[k + 1];
          B.hidden[k] = B.hidden[k + 1];
        }
        --B.len;
      }
    }
  }
}

void Board::newGame(const BGAMETYPE* record) {
  if (!record) return;
  cells.setLen(0);
  gameType = record;
  // Stored before the generator is stepped, so that dealing this seed again repeats the same steps
  // and draws.
  gameData->dealSeed = static_cast<int32_t>(seed);

  for (int i = 0; i < 101; ++i) seed = seed * 367413989u + 174680251u;

  wasteCell = -1;
  extras = extraRulesOf(record);
  // Scales the seed to a rank from 1 to 13 without stepping the generator.
  randomBase = static_cast<int>((static_cast<uint64_t>(seed) * 13) >> 32) + 1;

  const int decks = std::clamp(record->decks, 0, MAX_DECK_POSITIONS / 52);
  const int positions = decks * 52;
  bool used[MAX_DECK_POSITIONS] = {};
  int remaining = positions;

  for (int s = 0; s < 4; ++s) {
    // Cards left out of the game are marked used, so no draw can find them.
    if (record->suitMask & (1 << s)) continue;
    for (int d = 0; d < decks; ++d)
      for (int k = 0; k < 13; ++k) used[d * 52 + s * 13 + k] = true;
    remaining -= 13 * decks;
  }
  for (int i = 0; i < 13; ++i) {
    if (record->rankMask & (1 << i)) continue;
    for (int k = 0; k < 4 * decks; ++k) {
      // Cards already removed with their suit must not be subtracted twice: one deck less one suit
      // and one rank leaves 52 - 13 - 3 = 36.
      if (!used[i + 13 * k]) {
        used[i + 13 * k] = true;
        --remaining;
      }
    }
  }

  const int groups = std::clamp(record->groupCount, 0, MAX_GROUPS);
  for (int g = 0; g < groups; ++g) {
    if (record->group[g].count < 1) continue;
    const int first = cells.len;
    buildGroup(record->group[g], used, remaining);
    for (int i = first; i < cells.len; ++i) cells[i].group = g;
  }

  int capacity = 0;
  for (int i = 0; i < cells.len; ++i) {
    Tcell& c = cells[i];
    if (c.cover1 == COVER_WASTE && wasteCell != 0) c.cover1 = wasteCell - i;
    if (c.cover2 == COVER_WASTE && wasteCell != 0) c.cover2 = wasteCell - i;
    if (c.kind == KIND_FOUNDATION) {
      if (ruleSeq(c.rule) == SEQ_SAME_RANK)
        c.fullSize = std::min(c.fullSize, Nsuit() * record->decks);
      if (ruleSuit(c.rule) == SUIT_SAME) c.fullSize = std::min(c.fullSize, Nrank() * record->decks);
      capacity += c.fullSize;
    }
    // Starts at 1 because buildGroup has already tried the first card.
    for (int extra = 1; extra < c.dealCount; ++extra)
      if (!deal(&c, used, positions)) break;
    resolveLink(i);
  }

  // Kings go to the bottom of their piles, in the order they lay; the faces
  // stay by place.
  if (extras & EXTRA_KINGS_TO_BOTTOM)
    for (int i = 0; i < cells.len; ++i)
      if (cells[i].kind == KIND_TABLEAU)
        std::stable_partition(cells[i].card, cells[i].card + cells[i].len,
                              [](Card c) { return cardRank(c) == RANK_K; });

  int missing = record->cardCount - capacity;
  // Mode 0 means the foundations can hold every card. With 52 cards and room for 48, 4 are missing
  // and mode 1 asks for full foundations; more than 8 missing, or no room at all, gives mode 2.
  finishMode = missing <= 0 ? 0 : (missing > 8 || capacity == 0) ? 2 : 1;

  dealTimePulls();

  score = 0;
  unhideCount = 0;
  redealCount = 0;
  moves = 0;
  doneCards = 0;
  donePercent = 0;
  if (writesLayout) arrangeTable(*this);
}
