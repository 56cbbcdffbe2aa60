// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the builders with a waste and its search.
//
// The model keeps the piles in the board's order (columns, cells, the
// foundations each with its suit and height) and the cards of waste and
// stock as one row, the waste's cards first; a card is its rank and suit
// (copies of a card in a game of several decks are alike). Which moves are
// legal is read from the piles' rule words once, into tables of card pairs
// and the room each kind of empty pile makes for cards in transit, as the
// engine's own test reads them. Automatic play is carried out as the engine
// carries it out: foundation by foundation, source by source, the longest
// stack first, one move at a time until none is left.
//
// The search is depth-first over keys: every action from every table is
// tried (the best-looking first), and a table reached before is not looked
// at again, so a search that runs out of tables with no bound cutting it
// short proves the deal lost.

#include "solver/fast_thieves.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <queue>

#include "engine/board.h"

namespace {

constexpr int MAX_COLS = 20;  // columns and reserves
constexpr int MAX_LEN = 128;
constexpr int MAX_CELLS = 8;
constexpr int MAX_FOUND = 16;
constexpr int MAX_TALON = 224;
constexpr int VALUES = 64;  // a card's rank and suit: bits 0-5 of the engine's card
constexpr uint8_t UNLIMITED = 255;
constexpr int MAX_DEPTH = 1500;
constexpr int MAX_LINE_TRIES = 20;  // wins tried through the engine before giving up
constexpr uint32_t CHECK_EVERY = 256;
// The share of the time the model takes: the general search, whose tastes
// win other deals of these games, has the rest.
constexpr double MODEL_SHARE = 0.5;
// Less where whole runs go home: the general search's tastes, which value
// the runs of one suit, win most of those deals.
constexpr double RUNS_SHARE = 0.25;

// Pile ids of the model: columns, then cells, then foundations, then the
// waste.
constexpr int CELL0 = MAX_COLS;
constexpr int FOUND0 = CELL0 + MAX_CELLS;
constexpr int WASTE = FOUND0 + MAX_FOUND;
constexpr int TAP = WASTE + 1;  // a step that taps the stock

constexpr int rankOf(int v) {
  return v & 15;
}
constexpr int suitOf(int v) {
  return (v >> 4) & 3;
}

// Room an empty pile makes for a stack in transit toward a destination of a
// kind, as Board::freecell counts it.
enum Room : uint8_t { NO_ROOM, ROOM_ADDS, ROOM_DOUBLES };
enum Dest { TO_COLUMN, TO_CELL, TO_FOUNDATION, DESTS };

constexpr int32_t BUILD_BITS = 0x1FF000;  // suit, sequence and wrap

Room roomOf(const Tcell& pile, int32_t destRule) {
  const int32_t r = pile.rule, o = pile.outRule, s = pile.sameKindRule;
  if (pile.linkRule != 0 || !rulePlain(r) || !rulePlain(o) || !rulePlain(s)) return NO_ROOM;
  for (int32_t w : {r, o, s})
    if (ruleGroup(w) == GROUP_NOT_ALL_CARDS || ruleGroup(w) == GROUP_ALL_13) return NO_ROOM;
  const bool takesSequence =
      ((r & BUILD_BITS) == (destRule & BUILD_BITS) || (r & BUILD_BITS) == 0) &&
      ((s & BUILD_BITS) == (destRule & BUILD_BITS) || (s & BUILD_BITS) == 0);
  return takesSequence ? ROOM_DOUBLES : ROOM_ADDS;
}

// What the rule words of the piles allow, read once.
struct Rules {
  int cols = 0, res = 0, cells = 0, founds = 0;
  // The engine's pile of each column, then of each reserve (model piles
  // cols .. cols+res-1, which give their top card only).
  int col[MAX_COLS] = {};
  int cell[MAX_CELLS] = {};
  int found[MAX_FOUND] = {};
  int stock = -1, waste = -1;
  int deal = 1;            // cards a tap turns, or its code when it deals to the columns
  bool toColumns = false;  // the stock deals onto the columns, not a waste
  bool single = true;      // a stack moves to a column only as far as the room allows
  bool autoOn = false;     // the engine plays to the foundations by itself
  // The piles automatic play takes from, in the board's order (model ids).
  int sources[MAX_COLS + MAX_CELLS + 1] = {};
  int sourceCount = 0;
  bool build[VALUES][VALUES] = {};  // [under][upper]: upper may lie on under
  bool onEmpty[VALUES] = {};        // may go into an empty column
  bool cellTakes[VALUES] = {};
  Room colRoom[DESTS] = {}, cellRoom[DESTS] = {};
  bool entire = false;  // any stack moves as room allows, a whole column always
  // The columns' rule for what leaves them: a stack whose cards do not all
  // lie on each other by it moves only to a column whose rule moves
  // sequences, and as far as the room allows.
  bool lift[VALUES][VALUES] = {};
  bool seqGroup = false;  // the column rule moves sequences
  bool runs13 = false;    // the foundations take whole runs of thirteen
  // The foundations: what starts one and what goes on a card there.
  bool sameBase = false;  // each starts with the rank of the first one started
  bool foundStarts[VALUES] = {};
  bool foundBuild[VALUES][VALUES] = {};
  int foundFull = 13;
  bool resTo[DESTS] = {};  // where a reserve's top card may go
  // The piles that fill empty columns (and start empty foundations) with
  // their top card, highest board pile first, as the engine fills them.
  int fills[MAX_COLS + 1] = {};
  int fillCount = 0;
  bool fillsFoundations = false;
};

struct State {
  uint8_t len[MAX_COLS];
  uint64_t hidden[MAX_COLS];  // a bit a face-down card
  uint8_t card[MAX_COLS][MAX_LEN];
  uint8_t cell[MAX_CELLS];   // 0: empty
  uint8_t ftop[MAX_FOUND];   // its top card
  uint8_t fh[MAX_FOUND];     // cards on it, 0: empty
  uint8_t base;              // the rank every foundation starts from, 0 while none has
  uint8_t talonLen;          // cards of waste and stock
  uint8_t cursor;            // of them, on the waste
  uint8_t passes;            // redeals left
  bool overflow;             // a column would outgrow the model: the table is not held
  uint8_t talon[MAX_TALON];  // waste bottom to top, then stock top to bottom
};

// Whether card i of column c lies face down (only the first 64 may).
bool hiddenAt(const State& s, int c, int i) {
  return i < 64 && ((s.hidden[c] >> i) & 1);
}

// The lowest card of column c that may move: above its last face-down one.
int lowestUp(const State& s, int c) {
  const uint64_t h = s.hidden[c];
  return h == 0 ? 0 : 64 - __builtin_clzll(h);
}

// Board::freecell for a destination of `dest`, the model pile `dst` not
// counted.
int room(const Rules& r, const State& s, Dest dest, int dst) {
  int f = 1, e = 0;
  for (int c = 0; c < r.cols; ++c) {
    if (c == dst || s.len[c] != 0) continue;
    if (r.colRoom[dest] == ROOM_ADDS) ++f;
    if (r.colRoom[dest] == ROOM_DOUBLES) ++e;
  }
  for (int i = 0; i < r.cells; ++i) {
    if (CELL0 + i == dst || s.cell[i] != 0) continue;
    if (r.cellRoom[dest] == ROOM_ADDS) ++f;
    if (r.cellRoom[dest] == ROOM_DOUBLES) ++e;
  }
  return f << std::min(e, 20);
}

// Whether an empty foundation takes card v: an Ace, or the base rank (any
// rank while no foundation has one).
bool starts(const Rules& r, const State& s, int v) {
  return r.sameBase ? s.base == 0 || rankOf(v) == s.base : r.foundStarts[v];
}

// Whether foundation f takes card v.
bool takes(const Rules& r, const State& s, int f, int v) {
  return s.fh[f] == 0 ? starts(r, s, v) : s.fh[f] < r.foundFull && r.foundBuild[s.ftop[f]][v];
}

// The cards of a source pile: where a stack of it starts, its first card,
// and its length.
int topOf(const State& s, int pile) {
  if (pile < CELL0) return s.card[pile][s.len[pile] - 1];
  if (pile < FOUND0) return s.cell[pile - CELL0];
  return s.talon[s.cursor - 1];
}
bool emptyPile(const State& s, int pile) {
  if (pile < CELL0) return s.len[pile] == 0;
  if (pile < FOUND0) return s.cell[pile - CELL0] == 0;
  return s.cursor == 0;
}

// Whether the cards of column c from `from` up may go to foundation f as
// the engine allows: the first fits, each next is the next of its suit, and
// a stack has room.
// Whether the cards of column c from `from` up all lie on each other by the
// columns' rule for what leaves them.
bool lifted(const Rules& r, const State& s, int c, int from) {
  for (int i = from + 1; i < s.len[c]; ++i)
    if (!r.lift[s.card[c][i - 1]][s.card[c][i]]) return false;
  return true;
}

bool stackHome(const Rules& r, const State& s, int c, int from, int f) {
  if (from < lowestUp(s, c)) return false;
  const int n = s.len[c] - from;
  if (!takes(r, s, f, s.card[c][from]) || (r.runs13 && n != 13)) return false;
  for (int i = from + 1; i < s.len[c]; ++i)
    if (!r.foundBuild[s.card[c][i - 1]][s.card[c][i]]) return false;
  if (!lifted(r, s, c, from)) return false;
  return n == 1 || r.runs13 || n <= room(r, s, TO_FOUNDATION, FOUND0 + f);
}

// Takes the top n cards off a source pile (n is 1 but for columns).
void take(State& s, int pile, int n) {
  if (pile < CELL0) {
    s.len[pile] = static_cast<uint8_t>(s.len[pile] - n);
    const int top = s.len[pile] - 1;
    if (top >= 0 && top < 64) s.hidden[pile] &= ~(uint64_t(1) << top);  // the card under turns up
  } else if (pile < FOUND0) {
    s.cell[pile - CELL0] = 0;
  } else {
    const int at = s.cursor - 1;
    std::memmove(s.talon + at, s.talon + at + 1, static_cast<size_t>(s.talonLen - at - 1));
    --s.talonLen;
    --s.cursor;
  }
}

// The n cards from v up go home to foundation f; `last` is the top one.
void putHome(State& s, int f, int v, int n, int last) {
  if (s.fh[f] == 0 && s.base == 0) s.base = static_cast<uint8_t>(rankOf(v));
  s.ftop[f] = static_cast<uint8_t>(last);
  s.fh[f] = static_cast<uint8_t>(s.fh[f] + n);
}

const uint8_t* cardsOf(const Rules&, const State& s, int pile, int from, uint8_t& one) {
  if (pile < CELL0) return &s.card[pile][from];
  one = static_cast<uint8_t>(topOf(s, pile));
  return &one;
}

// One move of automatic play, as the engine makes it: the first foundation
// that takes a stack of the first source that has one, the longest stack
// first. False when none goes.
bool autoStep(const Rules& r, State& s) {
  // Only a stack whose cards follow each other as on a foundation may go:
  // where such a run on top of each column starts.
  int run[MAX_COLS];
  for (int c = 0; c < r.cols; ++c) {
    const int low = lowestUp(s, c);
    int j = s.len[c] - 1;
    while (j > low && r.foundBuild[s.card[c][j - 1]][s.card[c][j]]) --j;
    run[c] = std::max(j, low);
  }
  for (int f = 0; f < r.founds; ++f) {
    for (int k = 0; k < r.sourceCount; ++k) {
      const int p = r.sources[k];
      if (emptyPile(s, p)) continue;
      if (p < r.cols) {
        // Whole runs go as thirteen cards or not at all.
        const int first = r.runs13 ? std::max(run[p], s.len[p] - 13) : run[p];
        for (int from = first; from < s.len[p]; ++from) {
          if (!takes(r, s, f, s.card[p][from]) || !stackHome(r, s, p, from, f)) continue;
          const int n = s.len[p] - from;
          putHome(s, f, s.card[p][from], n, s.card[p][s.len[p] - 1]);
          take(s, p, n);
          return true;
        }
      } else if (!r.runs13 && takes(r, s, f, topOf(s, p))) {
        // A reserve, a cell or the waste gives its top card alone.
        putHome(s, f, topOf(s, p), 1, topOf(s, p));
        take(s, p, 1);
        return true;
      }
    }
  }
  return false;
}

// One filling of a space, as the engine makes it before any move to the
// foundations: the highest filling pile first, into the lowest empty pile it
// fills (a column, whatever its rule, or a foundation its card starts).
bool fillStep(const Rules& r, State& s) {
  for (int k = 0; k < r.fillCount; ++k) {
    const int p = r.fills[k];
    if (emptyPile(s, p)) continue;
    const int v = topOf(s, p);
    int best = -1, bestBoard = INT32_MAX;
    for (int c = 0; c < r.cols; ++c)
      if (s.len[c] == 0 && r.col[c] < bestBoard) {
        best = c;
        bestBoard = r.col[c];
      }
    if (r.fillsFoundations)
      for (int f = 0; f < r.founds; ++f)
        if (s.fh[f] == 0 && starts(r, s, v) && r.found[f] < bestBoard) {
          best = FOUND0 + f;
          bestBoard = r.found[f];
        }
    if (best < 0) continue;
    take(s, p, 1);
    if (best < CELL0)
      s.card[best][s.len[best]++] = static_cast<uint8_t>(v);
    else
      putHome(s, best - FOUND0, v, 1, v);
    return true;
  }
  return false;
}

void settle(const Rules& r, State& s) {
  for (;;) {
    if (fillStep(r, s)) continue;
    if (r.autoOn && autoStep(r, s)) continue;
    break;
  }
}

// The stock's top card dealt face up onto column c.
void dealOnto(State& s, int c) {
  if (s.len[c] == MAX_LEN) {
    s.overflow = true;
    return;
  }
  s.card[c][s.len[c]++] = s.talon[0];
  std::memmove(s.talon, s.talon + 1, static_cast<size_t>(s.talonLen - 1));
  --s.talonLen;
}

// One tap on the stock: false when it does nothing.
bool tap(const Rules& r, State& s) {
  if (r.toColumns) {
    if (s.talonLen == 0) return false;
    if (r.deal == STOCK_ONE_EACH || r.deal == STOCK_ONE_EACH_NONEMPTY) {
      // One card a column, in the board's order; the first code deals
      // nothing while a column is empty, the second passes empty ones by.
      if (r.deal == STOCK_ONE_EACH)
        for (int c = 0; c < r.cols; ++c)
          if (s.len[c] == 0) return false;
      for (int c = 0; c < r.cols && s.talonLen > 0; ++c)
        if (s.len[c] > 0) dealOnto(s, c);
      return true;
    }
    // So many cards, round the columns in the board's order.
    for (int i = 0; i < r.deal && s.talonLen > 0; ++i) dealOnto(s, i % r.cols);
    return true;
  }
  if (s.cursor < s.talonLen) {
    s.cursor = static_cast<uint8_t>(std::min<int>(s.cursor + r.deal, s.talonLen));
    return true;
  }
  if (s.talonLen == 0 || s.passes == 0) return false;
  if (s.passes != UNLIMITED) --s.passes;
  s.cursor = static_cast<uint8_t>(std::min<int>(r.deal, s.talonLen));
  return true;
}

struct Step {
  uint8_t src = 0, dst = 0, from = 0;  // src TAP: a tap on the stock
  int16_t score = 0;
};

// Carries the step out, then automatic play.
void play(const Rules& r, State& s, const Step& m) {
  if (m.src == TAP) {
    tap(r, s);
  } else {
    const int n = m.src < CELL0 ? s.len[m.src] - m.from : 1;
    uint8_t one;
    uint8_t moving[MAX_LEN];
    std::memcpy(moving, cardsOf(r, s, m.src, m.from, one), static_cast<size_t>(n));
    take(s, m.src, n);
    if (m.dst < CELL0) {
      if (s.len[m.dst] + n > MAX_LEN) {
        s.overflow = true;
        return;
      }
      std::memcpy(&s.card[m.dst][s.len[m.dst]], moving, static_cast<size_t>(n));
      s.len[m.dst] = static_cast<uint8_t>(s.len[m.dst] + n);
    } else if (m.dst < FOUND0) {
      s.cell[m.dst - CELL0] = moving[0];
    } else {
      putHome(s, m.dst - FOUND0, moving[0], n, moving[n - 1]);
    }
  }
  settle(r, s);
}

bool won(const Rules& r, const State& s) {
  if (s.talonLen != 0) return false;
  for (int c = 0; c < r.cols + r.res; ++c)
    if (s.len[c] != 0) return false;
  for (int i = 0; i < r.cells; ++i)
    if (s.cell[i] != 0) return false;
  return true;
}

// Every step from the table: of steps that reach the same table (into one
// empty column or another, a whole column into an empty one, cell to cell,
// onto foundations of the same suit and height) one.
void generate(const Rules& r, const State& s, std::vector<Step>& out) {
  out.clear();
  int emptyCol = -1, emptyCell = -1;
  for (int c = 0; c < r.cols && emptyCol < 0; ++c)
    if (s.len[c] == 0) emptyCol = c;
  for (int i = 0; i < r.cells && emptyCell < 0; ++i)
    if (s.cell[i] == 0) emptyCell = i;
  auto add = [&](int src, int dst, int from, int score) {
    Step m;
    m.src = static_cast<uint8_t>(src);
    m.dst = static_cast<uint8_t>(dst);
    m.from = static_cast<uint8_t>(from);
    m.score = static_cast<int16_t>(score);
    out.push_back(m);
  };
  // The foundations that take card v, one of each suit and height.
  auto homes = [&](int v, auto&& each) {
    int done[MAX_FOUND];
    int count = 0;
    for (int f = 0; f < r.founds; ++f) {
      if (!takes(r, s, f, v)) continue;
      const int tag = s.fh[f] == 0 ? -1 : s.ftop[f] * 256 + s.fh[f];
      bool again = false;
      for (int k = 0; k < count; ++k) again = again || done[k] == tag;
      if (again) continue;
      done[count++] = tag;
      each(f);
    }
  };
  for (int p = 0; p < r.cols; ++p) {
    const int n = s.len[p];
    if (n == 0) continue;
    const int low = lowestUp(s, p);
    // Home: a stack going up in suit from a card a foundation takes.
    int run = n - 1;
    while (run > low && r.foundBuild[s.card[p][run - 1]][s.card[p][run]]) --run;
    for (int from = run; from < n; ++from)
      homes(s.card[p][from], [&](int f) {
        if (stackHome(r, s, p, from, f)) add(p, FOUND0 + f, from, 100 + (from == low ? 10 : 0));
      });
    // The run on top built by the column rule (any stack of face-up cards
    // where a whole column moves).
    int start = n - 1;
    while (start > low && (r.entire || r.build[s.card[p][start - 1]][s.card[p][start]])) --start;
    for (int from = start; from < n; ++from) {
      const int x = s.card[p][from];
      const int k = n - from;
      const bool uncovers = from > 0 && from == low && hiddenAt(s, p, from - 1);
      const int score = from == 0 ? 40 : uncovers ? 80 : from == start ? 30 : 10;
      const bool lifts = lifted(r, s, p, from);
      // What room the engine asks of the stack toward column q.
      auto fits = [&](int q) {
        if (k < 2) return true;
        if ((r.single || (r.entire && from > 0)) && k > room(r, s, TO_COLUMN, q)) return false;
        return lifts || (r.seqGroup && k <= room(r, s, TO_COLUMN, q));
      };
      for (int q = 0; q < r.cols; ++q) {
        if (q == p || s.len[q] == 0 || !r.build[s.card[q][s.len[q] - 1]][x]) continue;
        if (fits(q)) add(p, q, from, score);
      }
      if (emptyCol >= 0 && from > 0 && r.onEmpty[x] && fits(emptyCol))
        add(p, emptyCol, from, score - 35);
    }
    if (emptyCell >= 0 && r.cellTakes[s.card[p][n - 1]])
      add(p, CELL0 + emptyCell, n - 1, n - 1 == low && low > 0 ? 20 : -20);
  }
  // The single cards of cells, reserves and the waste.
  auto singles = [&](int src, int scoreBase, bool home = true, bool columns = true, int from = 0) {
    const int v = topOf(s, src);
    if (home && !r.runs13) homes(v, [&](int f) { add(src, FOUND0 + f, from, 100); });
    if (!columns) return;
    for (int q = 0; q < r.cols; ++q)
      if (s.len[q] != 0 && r.build[s.card[q][s.len[q] - 1]][v]) add(src, q, from, scoreBase);
    if (emptyCol >= 0 && r.onEmpty[v]) add(src, emptyCol, from, scoreBase - 30);
  };
  for (int i = 0; i < r.res; ++i) {
    const int p = r.cols + i;
    if (s.len[p] == 0) continue;
    singles(p, 65, r.resTo[TO_FOUNDATION], r.resTo[TO_COLUMN], s.len[p] - 1);
    if (r.resTo[TO_CELL] && emptyCell >= 0 && r.cellTakes[topOf(s, p)])
      add(p, CELL0 + emptyCell, s.len[p] - 1, -25);
  }
  for (int i = 0; i < r.cells; ++i)
    if (s.cell[i] != 0) singles(CELL0 + i, 55);
  if (r.waste >= 0 && s.cursor > 0) {
    singles(WASTE, 60);
    if (emptyCell >= 0 && r.cellTakes[topOf(s, WASTE)]) add(WASTE, CELL0 + emptyCell, 0, -25);
  }
  if (r.stock >= 0) {
    State t = s;
    if (tap(r, t)) add(TAP, 0, 0, -40);
  }
}

// The key of a table: the columns as a set (each by its cards, faces and
// heights), the cells and the foundations as sets, and the row of waste and
// stock with the waste's size and the redeals left.
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

TableKey keyOf(const Rules& r, const State& s) {
  TableKey k;
  for (int c = 0; c < r.cols; ++c) {
    uint64_t h = 0x9e3779b97f4a7c15ULL * (s.len[c] + 1);
    for (int i = 0; i < s.len[c]; ++i)
      h = mix(h ^ (uint64_t(s.card[c][i]) | (uint64_t{hiddenAt(s, c, i)} << 6)) ^
              (uint64_t(i) << 8));
    k.lo += mix(h);
    k.hi += mix(h ^ 0x7f4a7c159e3779b9ULL);
  }
  for (int c = r.cols; c < r.cols + r.res; ++c) {
    uint64_t h = 0x51ed270b27e3f7c1ULL * (c + 1) + s.len[c];
    for (int i = 0; i < s.len[c]; ++i) h = mix(h ^ s.card[c][i] ^ (uint64_t(i) << 8));
    k.lo ^= mix(h);
    k.hi ^= mix(h + 0x3c6ef372fe94f82bULL);
  }
  for (int i = 0; i < r.cells; ++i) {
    k.lo += mix(0x1000u + s.cell[i]);
    k.hi += mix(0x2000u + s.cell[i]);
  }
  for (int f = 0; f < r.founds; ++f) {
    const uint64_t w = s.fh[f] == 0 ? 0x3000u : 0x3100u + s.ftop[f] * 256u + s.fh[f];
    k.lo += mix(w);
    k.hi += mix(w ^ 0x5555u);
  }
  uint64_t t = mix(0x4000u + s.cursor * 256u + s.passes);
  for (int i = 0; i < s.talonLen; ++i) t = mix(t ^ s.talon[i]);
  k.lo ^= t;
  k.hi ^= mix(t + 0x6a09e667f3bcc908ULL);
  return k;
}

// ---------------------------------------------------------------------
// Reading the rules and the table.

// A word for what leaves a pile that lets one card go anywhere.
bool plainSingleOut(int32_t w) {
  return w == 0 || w == (GROUP_SINGLE << RULE_GROUP_SHIFT);
}

bool readRules(const Board& b, Rules& r) {
  const BGAMETYPE* gt = b.gameType;
  // The model wins with every card home: a game won otherwise is not held.
  if (!gt || gt->pairCode != 0 || b.finishMode != 0 || (gt->rankMask & 0x1FFF) != 0x1FFF ||
      (b.extras & EXTRA_OTHER_WINS))
    return false;
  int32_t colRule = -1, colOut = 0, cellRule = -1, foundRule = -1, resOut = -1;
  int autoFrom = -1;  // of every pile automatic play may take from
  int sourceBoard[MAX_COLS + MAX_CELLS + 1], fillBoard[MAX_COLS + 1];
  int sources = 0, fills = 0, reserves[MAX_COLS];
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& p = b.cell(i);
    if (p.cover1 != 0 || p.cover2 != 0 || p.linkRule != 0 || p.startLock != 0 ||
        p.sameKindRule != 0 || p.autoFrom == AUTO_WHEN_SAFE)
      return false;
    // Only a waste or a reserve fills spaces, a card at a time.
    if (p.autoFill != 0) {
      if ((p.kind != KIND_WASTE && p.kind != KIND_RESERVE) || p.autoFill != 1 ||
          fills == MAX_COLS + 1)
        return false;
      fillBoard[fills++] = i;
    }
    const bool source = p.kind == KIND_TABLEAU || p.kind == KIND_CELL || p.kind == KIND_WASTE ||
                        p.kind == KIND_RESERVE;
    if (source) {
      if (autoFrom >= 0 && p.autoFrom != autoFrom) return false;
      autoFrom = p.autoFrom;
      sourceBoard[sources++] = i;
    }
    switch (p.kind) {
      case KIND_FOUNDATION: {
        // Up in suit from the Ace or a base rank, one card at a time, or
        // whole runs of one suit from King to Ace; none given back.
        const int32_t w = p.rule;
        const bool runs = ruleRank(w) == RANK_K && ruleSeq(w) == SEQ_DESCENDING &&
                          ruleGroup(w) == GROUP_ALL_13 && !ruleWrap(w);
        const bool up = (ruleRank(w) == RANK_A || ruleRank(w) == RANK_SAME_BASE ||
                         ruleRank(w) == RANK_RANDOM_BASE) &&
                        ruleSeq(w) == SEQ_ASCENDING && ruleGroup(w) == GROUP_SINGLE;
        if (r.founds == MAX_FOUND || (foundRule >= 0 && w != foundRule) || (!runs && !up) ||
            ruleSuit(w) != SUIT_SAME || ruleColor(w) != 0 || ruleDoubling(w) || ruleKinds(w) != 0 ||
            (w & 0xFF000000) != 0 || ruleRank(p.outRule) != RANK_NO || p.fullSize < 13 ||
            p.stockDeal != 0)
          return false;
        foundRule = w;
        r.foundFull = std::min(p.fullSize, 255);
        if (r.founds > 0) r.foundFull = std::min(r.foundFull, b.cell(r.found[0]).fullSize);
        r.found[r.founds++] = i;
        break;
      }
      case KIND_TABLEAU: {
        const int32_t w = p.rule;
        const int g = ruleGroup(w);
        const int32_t o = p.outRule;
        if (r.cols == MAX_COLS || (colRule >= 0 && (w != colRule || o != colOut)) ||
            (o != 0 && (ruleGroup(o) != GROUP_SEQUENCES || ruleRank(o) != 0 || ruleColor(o) != 0 ||
                        ruleWrap(o) || ruleDoubling(o) || ruleKinds(o) != 0 ||
                        (o & 0xFF000000) != 0 || ruleSuit(o) > SUIT_ALTERNATING ||
                        (ruleSeq(o) != SEQ_ANY && ruleSeq(o) != SEQ_DESCENDING))) ||
            p.hiddenTop != TOP_TURNS_UP || ruleSeq(w) != SEQ_DESCENDING || ruleDoubling(w) ||
            ruleColor(w) != 0 || ruleSuit(w) > SUIT_ALTERNATING ||
            (g != GROUP_SINGLE && g != GROUP_SEQUENCES && g != GROUP_ENTIRE_PILE) ||
            (w & 0xFF000000) != 0 || p.fullSize < MAX_LEN || ruleRank(w) == RANK_KINGS_FIRST ||
            ruleRank(w) == RANK_SAME_BASE || p.stockDeal != 0)
          return false;
        colRule = w;
        colOut = o;
        r.col[r.cols++] = i;
        break;
      }
      case KIND_RESERVE: {
        // Takes nothing; gives its top card where its word lets it.
        const int32_t o = p.outRule;
        if (r.res == MAX_COLS || ruleRank(p.rule) != RANK_NO || p.hiddenTop != TOP_TURNS_UP ||
            (resOut >= 0 && o != resOut) || ruleRank(o) != 0 || ruleColor(o) != 0 ||
            (ruleGroup(o) != GROUP_SINGLE && o != 0) || (o & 0x1FF000) != 0 || ruleDoubling(o) ||
            p.stockDeal != 0)
          return false;
        resOut = o;
        reserves[r.res++] = i;
        break;
      }
      case KIND_CELL: {
        const int32_t w = p.rule;
        // One card at most: a cell of one, or one that takes nothing on a card.
        if (r.cells == MAX_CELLS || (cellRule >= 0 && w != cellRule) ||
            (p.fullSize != 1 && ruleSeq(w) != SEQ_NO) || !plainSingleOut(p.outRule) ||
            ruleKinds(w) != 0 || (w & 0xFF000000) != 0 || ruleColor(w) != 0 || p.stockDeal != 0)
          return false;
        cellRule = w;
        r.cell[r.cells++] = i;
        break;
      }
      case KIND_STOCK: {
        const bool toColumns = b.chooseDest(i) == (1 << KIND_TABLEAU);
        const bool dealCode = (p.stockDeal >= 1 && p.stockDeal <= 52) ||
                              (toColumns && (p.stockDeal == STOCK_ONE_EACH ||
                                             p.stockDeal == STOCK_ONE_EACH_NONEMPTY));
        if (r.stock >= 0 || !dealCode || p.redealMode != 0 || p.hiddenTop != TOP_STAYS_DOWN ||
            p.hiddenRule != HIDE_ALL || ruleRank(p.rule) != RANK_NO ||
            (!toColumns && b.chooseDest(i) != (1 << KIND_WASTE)) || (toColumns && p.redeals != 0))
          return false;
        r.stock = i;
        r.deal = p.stockDeal;
        r.toColumns = toColumns;
        break;
      }
      case KIND_WASTE:
        if (r.waste >= 0 || ruleKinds(p.rule) != (1 << KIND_STOCK) || !plainSingleOut(p.outRule) ||
            p.stockDeal != 0)
          return false;
        r.waste = i;
        break;
      default:
        return false;
    }
  }
  if (r.founds == 0 || r.cols == 0 || r.cols + r.res > MAX_COLS ||
      (r.toColumns ? r.waste >= 0 : (r.stock >= 0) != (r.waste >= 0)) ||
      (r.waste >= 0 && b.wasteCell != r.waste))
    return false;
  for (int i = 0; i < r.res; ++i) r.col[r.cols + i] = reserves[i];
  // Board piles as model piles.
  auto modelPile = [&](int board) {
    for (int c = 0; c < r.cols + r.res; ++c)
      if (r.col[c] == board) return c;
    for (int c = 0; c < r.cells; ++c)
      if (r.cell[c] == board) return CELL0 + c;
    return WASTE;
  };
  r.autoOn = gt->autoPlay != 0 && b.gameData->autoPlayOff == 0 && globalAutoplay != 0 &&
             autoFrom == AUTO_ALWAYS;
  for (int k = 0; k < sources; ++k) r.sources[r.sourceCount++] = modelPile(sourceBoard[k]);
  for (int k = fills - 1; k >= 0; --k) {
    const int mask = b.chooseDest(fillBoard[k]);
    if ((mask & ~((1 << KIND_TABLEAU) | (1 << KIND_FOUNDATION))) != 0) return false;
    if (mask & (1 << KIND_FOUNDATION)) r.fillsFoundations = true;
    if (!(mask & (1 << KIND_TABLEAU))) return false;
    r.fills[r.fillCount++] = modelPile(fillBoard[k]);
  }
  if (r.fillCount > 1 && r.fillsFoundations) return false;
  const int resKinds = resOut > 0 ? ruleKinds(resOut) : 0;
  r.resTo[TO_COLUMN] = resKinds == 0 || (resKinds & (1 << KIND_TABLEAU));
  r.resTo[TO_CELL] = resKinds == 0 || (resKinds & (1 << KIND_CELL));
  r.resTo[TO_FOUNDATION] = resKinds == 0 || (resKinds & (1 << KIND_FOUNDATION));
  r.single = ruleGroup(colRule) == GROUP_SINGLE;
  r.entire = ruleGroup(colRule) == GROUP_ENTIRE_PILE;
  r.sameBase = ruleRank(foundRule) == RANK_SAME_BASE;
  r.runs13 = ruleGroup(foundRule) == GROUP_ALL_13;
  r.seqGroup = ruleGroup(colRule) == GROUP_SEQUENCES;
  const int32_t destRules[DESTS] = {colRule, cellRule >= 0 ? cellRule : 0, foundRule};
  for (int d = 0; d < DESTS; ++d) {
    r.colRoom[d] = roomOf(b.cell(r.col[0]), destRules[d]);
    r.cellRoom[d] = r.cells > 0 ? roomOf(b.cell(r.cell[0]), destRules[d]) : NO_ROOM;
  }
  for (int v = 0; v < VALUES; ++v) {
    if (rankOf(v) < RANK_A || rankOf(v) > RANK_K) continue;
    const Card c = static_cast<Card>(v);
    r.onEmpty[v] = b.takesOnEmpty(colRule, c);
    r.cellTakes[v] = r.cells > 0 && b.takesOnEmpty(cellRule, c);
    r.foundStarts[v] = !r.sameBase && b.takesOnEmpty(foundRule, c);
    for (int u = 0; u < VALUES; ++u) {
      if (rankOf(u) < RANK_A || rankOf(u) > RANK_K) continue;
      r.build[u][v] = b.builds(colRule, static_cast<Card>(u), c);
      r.foundBuild[u][v] = b.builds(foundRule, static_cast<Card>(u), c);
      r.lift[u][v] = colOut == 0 || b.builds(colOut, static_cast<Card>(u), c);
    }
  }
  return true;
}

bool validCard(Card c) {
  return cardRank(c) >= RANK_A && cardRank(c) <= RANK_K;
}

bool readState(const Board& b, const Rules& r, State& s) {
  std::memset(&s, 0, sizeof s);
  for (int c = 0; c < r.cols + r.res; ++c) {
    const Tcell& p = b.cell(r.col[c]);
    if (p.len + 13 > MAX_LEN) return false;
    if (p.len > 0 && p.hidden[p.len - 1]) return false;  // a face-down top waits for a tap
    s.len[c] = static_cast<uint8_t>(p.len);
    for (int i = 0; i < p.len; ++i) {
      if (!validCard(p.card[i])) return false;
      s.card[c][i] = static_cast<uint8_t>(p.card[i] & 0x3F);
      if (p.hidden[i] && i >= 64) return false;
      if (p.hidden[i]) s.hidden[c] |= uint64_t(1) << i;
    }
  }
  for (int i = 0; i < r.cells; ++i) {
    const Tcell& p = b.cell(r.cell[i]);
    if (p.len > 1 || (p.len == 1 && (p.hidden[0] || !validCard(p.card[0])))) return false;
    s.cell[i] = p.len ? static_cast<uint8_t>(p.card[0] & 0x3F) : 0;
  }
  for (int f = 0; f < r.founds; ++f) {
    const Tcell& p = b.cell(r.found[f]);
    for (int i = 0; i < p.len; ++i)
      if (!validCard(p.card[i]) || p.hidden[i] ||
          (i > 0 && !r.foundBuild[p.card[i - 1] & 0x3F][p.card[i] & 0x3F]))
        return false;
    if (p.len > r.foundFull) return false;
    s.fh[f] = static_cast<uint8_t>(p.len);
    s.ftop[f] = p.len ? static_cast<uint8_t>(p.card[p.len - 1] & 0x3F) : 0;
  }
  if (r.sameBase) s.base = static_cast<uint8_t>(b.baseRank());
  if (r.toColumns) {
    const Tcell& stock = b.cell(r.stock);
    if (stock.len > MAX_TALON) return false;
    for (int i = stock.len - 1; i >= 0; --i) {
      if (!stock.hidden[i] || !validCard(stock.card[i])) return false;
      s.talon[s.talonLen++] = static_cast<uint8_t>(stock.card[i] & 0x3F);
    }
  } else if (r.waste >= 0) {
    const Tcell& waste = b.cell(r.waste);
    const Tcell& stock = b.cell(r.stock);
    if (waste.len + stock.len > MAX_TALON) return false;
    for (int i = 0; i < waste.len; ++i) {
      if (waste.hidden[i] || !validCard(waste.card[i])) return false;
      s.talon[s.talonLen++] = static_cast<uint8_t>(waste.card[i] & 0x3F);
    }
    s.cursor = s.talonLen;
    for (int i = stock.len - 1; i >= 0; --i) {
      if (!stock.hidden[i] || !validCard(stock.card[i])) return false;
      s.talon[s.talonLen++] = static_cast<uint8_t>(stock.card[i] & 0x3F);
    }
    if (stock.redeals == REDEALS_UNLIMITED)
      s.passes = UNLIMITED;
    else
      s.passes = static_cast<uint8_t>(std::clamp(stock.redeals - stock.passCount, 0, 254));
  }
  return true;
}

bool readBoard(const Board& b, Rules& r, State& s) {
  return readRules(b, r) && readState(b, r, s);
}

// The engine's action for step m from state s, on board b (whose table is
// the model's): a foundation of the model's suit and height.
bool engineAction(const Board& b, const Rules& r, const State& s, const Step& m, SolverAction& a) {
  if (m.src == TAP) {
    a = {SolverAction::Stock, static_cast<int16_t>(r.stock), 0, 0};
    return true;
  }
  a.kind = SolverAction::Move;
  if (m.src < CELL0) {
    a.b = static_cast<int16_t>(r.col[m.src]);
    a.c = m.from;
  } else if (m.src < FOUND0) {
    a.b = static_cast<int16_t>(r.cell[m.src - CELL0]);
    a.c = 0;
  } else {
    a.b = static_cast<int16_t>(r.waste);
    a.c = static_cast<int16_t>(b.cell(r.waste).len - 1);
  }
  if (m.dst < CELL0) {
    a.a = static_cast<int16_t>(r.col[m.dst]);
  } else if (m.dst < FOUND0) {
    a.a = static_cast<int16_t>(r.cell[m.dst - CELL0]);
  } else {
    const int f = m.dst - FOUND0;
    a.a = -1;
    for (int k = 0; k < r.founds && a.a < 0; ++k) {
      const Tcell& p = b.cell(r.found[k]);
      if (p.len == s.fh[f] && (p.len == 0 || (p.card[p.len - 1] & 0x3F) == s.ftop[f]))
        a.a = static_cast<int16_t>(r.found[k]);
    }
    if (a.a < 0) return false;
  }
  return true;
}

std::string seenText(const Rules& r, const State& s) {
  static const char RANKS[] = "?A23456789TJQK???";
  static const char SUITS[] = "HDCS";
  auto name = [](int v) { return std::string{RANKS[rankOf(v)], SUITS[suitOf(v)]}; };
  std::vector<std::string> cols, cells, founds;
  for (int c = 0; c < r.cols; ++c) {
    std::string t;
    for (int i = 0; i < s.len[c]; ++i) {
      if (hiddenAt(s, c, i)) t += '#';
      t += name(s.card[c][i]);
      t += ' ';
    }
    cols.push_back(t);
  }
  for (int i = 0; i < r.cells; ++i) cells.push_back(s.cell[i] ? name(s.cell[i]) : "-");
  for (int f = 0; f < r.founds; ++f)
    founds.push_back(s.fh[f] ? name(s.ftop[f]) + "/" + std::to_string(s.fh[f]) : "-");
  std::sort(cols.begin(), cols.end());
  for (int c = r.cols; c < r.cols + r.res; ++c) {
    std::string t = "reserve";
    for (int i = 0; i < s.len[c]; ++i) t += (hiddenAt(s, c, i) ? " #" : " ") + name(s.card[c][i]);
    cols.push_back(t);
  }
  std::sort(cells.begin(), cells.end());
  std::sort(founds.begin(), founds.end());
  std::string t;
  for (const std::string& c : cols) t += (c.rfind("reserve", 0) == 0 ? "" : "column ") + c + "\n";
  t += "cells";
  for (const std::string& c : cells) t += " " + c;
  t += "\nfoundations";
  for (const std::string& f : founds) t += " " + f;
  t += "\nwaste";
  for (int i = 0; i < s.talonLen; ++i) t += (i == s.cursor ? " | " : " ") + name(s.talon[i]);
  return t + "\npasses " + std::to_string(s.passes) + "\n";
}

// A table packed for the best-first search: the columns' lengths and cards
// (bit 6 a face-down card), the cells, the foundations, then waste and stock.
constexpr int HIDDEN_BIT = 0x40;

size_t packedSize(const Rules& r, const State& s) {
  size_t n = static_cast<size_t>(r.cols + r.res + r.cells + 2 * r.founds + 4 + s.talonLen);
  for (int c = 0; c < r.cols + r.res; ++c) n += s.len[c];
  return n;
}

void pack(const Rules& r, const State& s, uint8_t* out) {
  for (int c = 0; c < r.cols + r.res; ++c) {
    *out++ = s.len[c];
    for (int i = 0; i < s.len[c]; ++i)
      *out++ = static_cast<uint8_t>(s.card[c][i] | (hiddenAt(s, c, i) ? HIDDEN_BIT : 0));
  }
  for (int i = 0; i < r.cells; ++i) *out++ = s.cell[i];
  for (int f = 0; f < r.founds; ++f) {
    *out++ = s.ftop[f];
    *out++ = s.fh[f];
  }
  *out++ = s.base;
  *out++ = s.talonLen;
  *out++ = s.cursor;
  *out++ = s.passes;
  std::memcpy(out, s.talon, s.talonLen);
}

void unpack(const Rules& r, const uint8_t* in, State& s) {
  for (int c = 0; c < r.cols + r.res; ++c) {
    s.len[c] = *in++;
    s.hidden[c] = 0;
    for (int i = 0; i < s.len[c]; ++i) {
      const uint8_t b = *in++;
      s.card[c][i] = b & 0x3F;
      if (b & HIDDEN_BIT) s.hidden[c] |= uint64_t(1) << i;
    }
  }
  for (int i = 0; i < r.cells; ++i) s.cell[i] = *in++;
  for (int f = 0; f < r.founds; ++f) {
    s.ftop[f] = *in++;
    s.fh[f] = *in++;
  }
  s.overflow = false;
  s.base = *in++;
  s.talonLen = *in++;
  s.cursor = *in++;
  s.passes = *in++;
  std::memcpy(s.talon, in, s.talonLen);
}

// What a best-first search values, higher being better: cards home,
// face-down cards, cards that do not build on the card below, cards on a
// lower card, empty cells and columns, and how deep the next card of each
// foundation lies (a card out of the columns as NOT_IN_SIGHT deep).
struct Taste {
  int done, hidden, breaks, blocker, emptyCell, emptyCol, next;
};
// Each wins deals the others are slow at.
constexpr Taste TASTES[] = {
    {30, 12, 4, 8, 20, 40, 10},  // spaces and the next cards
    {20, 12, 0, 4, 20, 40, 10},  // the same, caring less for order
    {60, 12, 6, 4, 8, 16, 5},    // done cards first
    {30, 12, 10, 0, 20, 40, 0},  // tidy columns
    {30, 12, 4, 8, 20, 40, 0},   // spaces, wherever the next cards are
};
constexpr int NOT_IN_SIGHT = 20;

int value(const Rules& r, const State& s, const Taste& t) {
  int done = 0, breaks = 0, blockers = 0, hidden = 0, emptyCols = 0, emptyCells = 0, next = 0;
  // The depth of the shallowest copy of each card in the columns.
  uint8_t depth[VALUES];
  std::memset(depth, NOT_IN_SIGHT, sizeof depth);
  for (int c = 0; c < r.cols; ++c) {
    const int L = s.len[c];
    if (L == 0) ++emptyCols;
    hidden += __builtin_popcountll(s.hidden[c]);
    for (int i = 0; i < L; ++i) {
      const int v = s.card[c][i];
      depth[v] = static_cast<uint8_t>(std::min(L - 1 - i, static_cast<int>(depth[v])));
      if (i == 0) continue;
      const int u = s.card[c][i - 1];
      if (!r.build[u][v] || !r.lift[u][v]) ++breaks;
      if (rankOf(u) < rankOf(v)) ++blockers;
    }
  }
  // A reserve's cards wait like face-down ones.
  for (int c = r.cols; c < r.cols + r.res; ++c) hidden += s.len[c];
  for (int f = 0; f < r.founds; ++f) {
    done += s.fh[f];
    if (s.fh[f] > 0 && s.fh[f] < r.foundFull && rankOf(s.ftop[f]) < RANK_K)
      next += depth[s.ftop[f] + 1];
  }
  for (int i = 0; i < r.cells; ++i) emptyCells += s.cell[i] == 0;
  return done * t.done - hidden * t.hidden - breaks * t.breaks - blockers * t.blocker +
         emptyCells * t.emptyCell + emptyCols * t.emptyCol - next * t.next;
}

// ---------------------------------------------------------------------
// The search.

class ThievesSearch {
 public:
  ThievesSearch(SolverTable& table, const Rules& r, const State& start, const SolveLimits& limits)
      : table_(table),
        r_(r),
        start_(start),
        watch_(Stopwatch(limits), limits.maxSeconds * (r.runs13 ? RUNS_SHARE : MODEL_SHARE)),
        maxStates_(limits.maxStates) {}

  FastAnswer run() {
    FastAnswer answer;
    answer.held = true;
    Outcome o = Outcome::Stopped;
    // Short best-first searches, one taste each, then longer ones, then the
    // depth-first search that may prove the deal lost.
    const double total = watch_.left();
    for (uint64_t budget : {uint64_t{4000}, uint64_t{8000}}) {
      for (const Taste& t : TASTES) {
        if (o != Outcome::Stopped || watch_.over()) break;
        o = bestFirst(answer.result, t, budget, watch_.seconds() + total * 0.2);
      }
    }
    if (o == Outcome::Stopped && !watch_.over())
      o = bestFirst(answer.result, TASTES[0], 400000, watch_.seconds() + total * 0.4);
    if (o == Outcome::Stopped && !watch_.over()) o = depthFirst(answer.result);
    answer.result.states = states_;
    if (o == Outcome::Lost) answer.result.outcome = SolveOutcome::Unsolved;
    answer.result.seconds = watch_.seconds();
    return answer;
  }

 private:
  enum class Outcome { Won, Lost, Stopped };

  struct Frame {
    State s;
    uint32_t first, count, next;
  };

  // Plays the path's steps through the engine, as the player's actions.
  bool convert(const std::vector<Step>& path, std::vector<SolverAction>& line) {
    const TableMark mark = table_.mark();
    std::vector<uint8_t> faces(static_cast<size_t>(table_.faceBytes()));
    table_.saveFaces(faces.data());
    line.clear();
    State s = start_;
    bool ok = true;
    for (const Step& m : path) {
      SolverAction a;
      if (!engineAction(table_.board(), r_, s, m, a) ||
          table_.apply(a) != SolverTable::Played::Done) {
        ok = false;
        break;
      }
      line.push_back(a);
      play(r_, s, m);
    }
    table_.undoTo(mark, faces.data());
    return ok;
  }

  // One best-first search of `budget` tables at most, ending by `until`
  // seconds from the start.
  Outcome bestFirst(SolveResult& result, const Taste& taste, uint64_t budget, double until) {
    struct Node {
      int32_t parent;
      uint32_t at;  // its packed table in the arena
      Step step;
    };
    KeySet seen;
    seen.clear(budget);
    std::vector<Node> nodes;
    std::vector<uint8_t> arena;
    std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<uint64_t>> open;
    std::vector<Step> steps;
    Stopwatch stage(watch_, until);
    auto add = [&](const State& s, int32_t parent, const Step& m) {
      const size_t size = packedSize(r_, s);
      Node n{parent, static_cast<uint32_t>(arena.size()), m};
      arena.resize(arena.size() + size);
      pack(r_, s, arena.data() + n.at);
      nodes.push_back(n);
      const int64_t c = (int64_t{1} << 30) - value(r_, s, taste);
      open.push(static_cast<uint64_t>(c) << 32 |
                (UINT32_MAX - static_cast<uint32_t>(nodes.size() - 1)));
    };
    seen.insert(keyOf(r_, start_));
    add(start_, -1, Step{});
    int tries = 0;
    bool cut = false;  // a table the model cannot hold was left out
    State s{}, child{};
    while (!open.empty()) {
      if (stage.overEvery(CHECK_EVERY)) return Outcome::Stopped;
      const int32_t at = static_cast<int32_t>(UINT32_MAX - static_cast<uint32_t>(open.top()));
      open.pop();
      unpack(r_, arena.data() + nodes[static_cast<size_t>(at)].at, s);
      generate(r_, s, steps);
      for (const Step& m : steps) {
        child = s;
        play(r_, child, m);
        if (child.overflow) {
          cut = true;
          continue;
        }
        if (!seen.insert(keyOf(r_, child))) continue;
        ++states_;
        if (won(r_, child)) {
          std::vector<Step> path{m};
          for (int32_t n = at; n > 0; n = nodes[static_cast<size_t>(n)].parent)
            path.push_back(nodes[static_cast<size_t>(n)].step);
          std::reverse(path.begin(), path.end());
          auto line = [&](std::vector<SolverAction>& out) { return convert(path, out); };
          if (acceptLine(table_, result, line)) return Outcome::Won;
          if (++tries >= MAX_LINE_TRIES) return Outcome::Stopped;
          continue;
        }
        if (seen.size() >= budget || arena.size() + seen.bytes() > SEARCH_BYTES)
          return Outcome::Stopped;
        add(child, at, m);
      }
    }
    // Every table reached: lost, unless a won line was refused.
    return tries == 0 && !cut ? Outcome::Lost : Outcome::Stopped;
  }

  Outcome depthFirst(SolveResult& result) {
    KeySet seen;
    seen.clear(1 << 16);
    std::vector<Frame> frames;
    std::vector<Step> pool, steps;
    bool complete = true;
    int tries = 0;
    frames.reserve(256);
    auto push = [&](const State& s) {
      generate(r_, s, steps);
      std::stable_sort(steps.begin(), steps.end(),
                       [](const Step& a, const Step& b) { return a.score > b.score; });
      Frame f;
      f.s = s;
      f.first = static_cast<uint32_t>(pool.size());
      f.count = static_cast<uint32_t>(steps.size());
      f.next = 0;
      pool.insert(pool.end(), steps.begin(), steps.end());
      frames.push_back(f);
    };
    seen.insert(keyOf(r_, start_));
    ++states_;
    if (won(r_, start_)) return Outcome::Stopped;  // nothing to play: left to the general search
    push(start_);
    while (!frames.empty()) {
      if (watch_.overEvery(CHECK_EVERY)) return Outcome::Stopped;
      Frame& top = frames.back();
      if (top.next == top.count) {
        pool.resize(top.first);
        frames.pop_back();
        continue;
      }
      const Step m = pool[top.first + top.next++];
      State child = top.s;
      play(r_, child, m);
      if (child.overflow) {
        complete = false;
        continue;
      }
      const TableKey key = keyOf(r_, child);
      if (!seen.insert(key)) continue;
      ++states_;
      if (seen.size() >= maxStates_ || seen.bytes() > SEARCH_BYTES) return Outcome::Stopped;
      if (won(r_, child)) {
        std::vector<Step> path;
        for (const Frame& f : frames) path.push_back(pool[f.first + f.next - 1]);
        auto line = [&](std::vector<SolverAction>& out) { return convert(path, out); };
        if (acceptLine(table_, result, line)) return Outcome::Won;
        complete = false;
        if (++tries >= MAX_LINE_TRIES) return Outcome::Stopped;
        continue;
      }
      if (frames.size() >= MAX_DEPTH) {
        complete = false;
        continue;
      }
      push(child);
    }
    return complete ? Outcome::Lost : Outcome::Stopped;
  }

  SolverTable& table_;
  const Rules& r_;
  const State& start_;
  Stopwatch watch_;
  uint64_t maxStates_;
  uint64_t states_ = 0;
};

}  // namespace

FastAnswer fastThieves(SolverTable& table, const SolveLimits& limits) {
  // Games of one deck that other models hold keep them.
  auto r = std::make_unique<Rules>();
  State s;
  if (!readBoard(table.board(), *r, s)) return {};
  ThievesSearch search(table, *r, s, limits);
  return search.run();
}

namespace thieves_model {

bool holds(const Board& board) {
  auto r = std::make_unique<Rules>();
  State s;
  return readBoard(board, *r, s);
}

std::vector<SolverAction> actions(const Board& board) {
  std::vector<SolverAction> out;
  auto r = std::make_unique<Rules>();
  State s;
  if (!readBoard(board, *r, s)) return out;
  std::vector<Step> steps;
  generate(*r, s, steps);
  for (const Step& m : steps) {
    SolverAction a;
    if (engineAction(board, *r, s, m, a)) out.push_back(a);
  }
  return out;
}

std::string seen(const Board& board) {
  auto r = std::make_unique<Rules>();
  State s;
  return readBoard(board, *r, s) ? seenText(*r, s) : std::string();
}

std::string after(const Board& board, const SolverAction& action) {
  auto r = std::make_unique<Rules>();
  State s;
  if (!readBoard(board, *r, s)) return "";
  std::vector<Step> steps;
  generate(*r, s, steps);
  for (const Step& m : steps) {
    SolverAction a;
    if (!engineAction(board, *r, s, m, a) || a.kind != action.kind || a.a != action.a ||
        (a.kind == SolverAction::Move && (a.b != action.b || a.c != action.c)))
      continue;
    play(*r, s, m);
    return seenText(*r, s);
  }
  return "";
}

}  // namespace thieves_model
