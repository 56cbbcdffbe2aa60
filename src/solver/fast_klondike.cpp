// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fast_klondike.h"

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "solver/position_key.h"

namespace {

constexpr int MAX_COLUMNS = 10;
constexpr int MAX_LEN = 32;
constexpr int CARDS = 52;
constexpr int BASE = 52;                    // "under" of a column's bottom card
constexpr uint8_t UNLIMITED = 255;          // redeals left without a limit
constexpr int MAX_REPLAYED_RECORDS = 2000;  // as the general search: play's victory replay
constexpr int MAX_DEPTH = 3000;
constexpr int MAX_LINE_TRIES = 20;    // wins tried through the engine before giving up
constexpr uint64_t FIRST_RUN = 2000;  // tables of the first search's first run
constexpr uint64_t NOISE = 61;        // at most this less one added to a reordered score

// A card of the model: suit * 13 + rank - 1.
constexpr int rankOf(int m) {
  return m % 13 + 1;
}
constexpr int suitOf(int m) {
  return m / 13;
}
int modelCard(Card c) {
  return cardSuit(c) * 13 + cardRank(c) - 1;
}

// What the rule words of the piles allow, read once.
struct Rules {
  int columns = 0;
  int column[MAX_COLUMNS] = {};  // the engine's pile of each column
  int foundation[4] = {};        // the engine's foundation piles
  int stock = -1;
  int waste = -1;
  bool build[CARDS][CARDS] = {};  // [under][card]: card may lie on under
  bool space[CARDS] = {};         // may go into an empty column
  bool back[CARDS] = {};          // may come back from its foundation to a column
  bool fromWaste = false;         // the waste's top card may go to the columns
  bool wasteUp = false;           // ... and to the foundations
  int deal = 1;                   // cards a tap turns
  bool autoColumns = false;       // automatic play takes column cards up
  bool autoWaste = false;         // ... and the waste's top card
  uint8_t takes[CARDS][CARDS];    // the cards that may lie on each card
  uint8_t takesCount[CARDS] = {};
  uint64_t takesMask[CARDS] = {};  // the same, a bit a card
  uint64_t onto[CARDS] = {};       // the cards each card may lie on
  uint64_t lower[CARDS] = {};      // the lower cards of its suit
  uint64_t higher[CARDS] = {};     // the higher cards of its suit
  uint64_t spaceMask = 0;          // a bit a card of space
  uint64_t backMask = 0;           // a bit a card of back
};

// Random words for the keys, the same in every run.
struct Keys {
  PositionKey at[CARDS][BASE + 1][2];
  PositionKey found[4][14];
  PositionKey cursor[CARDS + 2];  // the last for any size (anyWasteSize)
  PositionKey passes[256];
  PositionKey suppressed;
  Keys() {
    uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&x] {
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    auto word = [&] { return PositionKey{next(), next()}; };
    for (auto& a : at)
      for (auto& b : a)
        for (auto& c : b) c = word();
    for (auto& f : found)
      for (auto& k : f) k = word();
    for (auto& k : cursor) k = word();
    for (auto& k : passes) k = word();
    suppressed = word();
  }
};

const Keys& keys() {
  static const Keys k;
  return k;
}

void mix(PositionKey& k, const PositionKey& w) {
  k.lo ^= w.lo;
  k.hi ^= w.hi;
}

struct State {
  PositionKey ck;  // the columns' part of the key, kept as the cards move
  uint8_t len[MAX_COLUMNS];
  uint32_t hidden[MAX_COLUMNS];  // a bit a face-down card
  uint8_t card[MAX_COLUMNS][MAX_LEN];
  uint8_t found[4];      // cards on the foundation of each suit
  uint8_t talonLen;      // cards in waste and stock
  uint8_t cursor;        // of them, on the waste
  uint8_t passes;        // redeals left
  bool suppressed;       // the last action took a card from a foundation
  uint8_t talon[CARDS];  // waste bottom to top, then stock top to bottom
};

bool fits(const State& s, int m) {
  return s.found[suitOf(m)] == rankOf(m) - 1;
}

// Lowest card of column c that may move (above its last face-down card).
int lowestUp(const State& s, int c) {
  const uint32_t h = s.hidden[c];
  return h == 0 ? 0 : 32 - __builtin_clz(h);
}

// The card under card i of column c (BASE for none).
int underOf(const State& s, int c, int i) {
  return i > 0 ? s.card[c][i - 1] : BASE;
}

// The key word of face-up card m put on top of column c, or taken off it.
void keyTop(State& s, int c, int m) {
  mix(s.ck, keys().at[m][underOf(s, c, s.len[c])][0]);
}

void uncover(State& s, int c) {
  if (s.len[c] == 0) return;
  const int i = s.len[c] - 1;
  const uint32_t bit = uint32_t(1) << i;
  if ((s.hidden[c] & bit) == 0) return;
  const int m = s.card[c][i];
  const int under = underOf(s, c, i);
  mix(s.ck, keys().at[m][under][1]);
  mix(s.ck, keys().at[m][under][0]);
  s.hidden[c] &= ~bit;
}

void removeTalon(State& s, int pos) {
  std::memmove(s.talon + pos, s.talon + pos + 1, static_cast<size_t>(s.talonLen - pos - 1));
  --s.talonLen;
  if (s.cursor > pos) --s.cursor;
}

// Automatic play to the foundations until nothing more goes up. Its result
// does not depend on the order the engine takes the cards in.
bool closure(const Rules& r, State& s, bool withWaste) {
  bool any = false;
  for (bool changed = true; changed;) {
    changed = false;
    if (r.autoColumns) {
      for (int c = 0; c < r.columns; ++c) {
        while (s.len[c] > 0 && lowestUp(s, c) < s.len[c] && fits(s, s.card[c][s.len[c] - 1])) {
          ++s.found[suitOf(s.card[c][s.len[c] - 1])];
          --s.len[c];
          keyTop(s, c, s.card[c][s.len[c]]);
          uncover(s, c);
          changed = any = true;
        }
      }
    }
    if (withWaste && r.autoWaste) {
      while (s.cursor > 0 && fits(s, s.talon[s.cursor - 1])) {
        ++s.found[suitOf(s.talon[s.cursor - 1])];
        removeTalon(s, s.cursor - 1);
        changed = any = true;
      }
    }
  }
  return any;
}

// One tap on the stock: false when it does nothing.
bool tapCursor(const Rules& r, State& s, bool& redealt) {
  redealt = false;
  if (s.cursor < s.talonLen) {
    s.cursor = static_cast<uint8_t>(std::min<int>(s.cursor + r.deal, s.talonLen));
    return true;
  }
  if (s.talonLen == 0 || s.passes == 0) return false;
  if (s.passes != UNLIMITED) --s.passes;
  redealt = true;
  s.cursor = static_cast<uint8_t>(std::min<int>(r.deal, s.talonLen));
  return true;
}

enum Kind : uint8_t {
  ColumnToColumn,
  ColumnUp,       // a column's top card to its foundation
  WasteToColumn,  // the waste card at `from` of the talon, reached by taps
  WasteUp,
  Down,  // a foundation's top card to a column
  Taps,  // `from` taps, whose automatic play changed the table
};

struct Step {
  Kind kind = ColumnToColumn;
  int8_t src = 0;    // column, or suit for Down
  int8_t dst = 0;    // column
  uint8_t from = 0;  // card index in the column; talon position; tap count
  uint8_t card = 0;  // the lowest card that moves
  uint8_t redeals = 0;
  int8_t score = 0;
  // Taps first, where they change nothing but the waste's top card: the
  // waste then holds `at` cards of the talon, `atCard` on top, after
  // `atRedeals` redeals.
  uint8_t at = 0;
  uint8_t atRedeals = 0;
  uint8_t atCard = 0;
};

// Carries the step out, then automatic play (of the columns alone unless
// `waste`: the waste's top card too, as the engine plays).
void play(const Rules& r, State& s, const Step& m, bool waste = true) {
  if (m.at) {
    if (s.passes != UNLIMITED) s.passes = static_cast<uint8_t>(s.passes - m.atRedeals);
    s.cursor = m.at;
  }
  switch (m.kind) {
    case ColumnToColumn: {
      const int n = s.len[m.src] - m.from;
      const int x = s.card[m.src][m.from];
      mix(s.ck, keys().at[x][underOf(s, m.src, m.from)][0]);
      keyTop(s, m.dst, x);
      std::memcpy(&s.card[m.dst][s.len[m.dst]], &s.card[m.src][m.from], static_cast<size_t>(n));
      s.len[m.dst] = static_cast<uint8_t>(s.len[m.dst] + n);
      s.len[m.src] = m.from;
      uncover(s, m.src);
      break;
    }
    case ColumnUp:
      ++s.found[suitOf(s.card[m.src][s.len[m.src] - 1])];
      --s.len[m.src];
      keyTop(s, m.src, s.card[m.src][s.len[m.src]]);
      uncover(s, m.src);
      break;
    case WasteToColumn:
    case WasteUp: {
      if (s.passes != UNLIMITED) s.passes = static_cast<uint8_t>(s.passes - m.redeals);
      s.cursor = static_cast<uint8_t>(m.from + 1);
      const int x = s.talon[m.from];
      removeTalon(s, m.from);
      if (m.kind == WasteUp)
        ++s.found[suitOf(x)];
      else {
        keyTop(s, m.dst, x);
        s.card[m.dst][s.len[m.dst]++] = static_cast<uint8_t>(x);
      }
      break;
    }
    case Down: {
      const int x = m.src * 13 + s.found[m.src] - 1;
      --s.found[m.src];
      keyTop(s, m.dst, x);
      s.card[m.dst][s.len[m.dst]++] = static_cast<uint8_t>(x);
      s.suppressed = true;
      return;  // automatic play leaves the table alone after it
    }
    case Taps: {
      bool redealt;
      for (int i = 0; i < m.from; ++i) {
        tapCursor(r, s, redealt);
        s.suppressed = false;
        if (waste) closure(r, s, true);
      }
      return;
    }
  }
  s.suppressed = false;
  closure(r, s, waste);
}

// Won: every card on the foundations (a table set up by hand may hold
// fewer than the whole deck).
bool won(const Rules& r, const State& s) {
  if (s.talonLen != 0) return false;
  for (int c = 0; c < r.columns; ++c)
    if (s.len[c] != 0) return false;
  return true;
}

// A locked table: a set S of cards, none on a foundation, none of which can
// be the first of S to leave its place. A column card's place is the card it
// lies on (the bottom of a column for its lowest card): carried with a run,
// it stays in place. A card of stock or waste is in place while it is there.
// To win, every card goes home, so each card of S leaves its place some time;
// the first to do so would find every other card of S where it lies now:
//  - a face-down card waits for the card on it to leave;
//  - a face-up card moves to a column with the cards above it only when they
//    lie in a run on it, so while every card from the one on it to the first
//    that breaks the run stays, it cannot move (the run breaks at a face-down
//    card or one that does not build on the card below);
//  - home, it needs nothing on it and every lower card of its suit home: each
//    of those out of S and with nothing of S on it (a card may leave its
//    place carrying a run, and go home only without it);
//  - onto a card Z it builds on, Z must be bare: Z in stock or waste must
//    have left it (so Z is not in S), Z in a column must have lost the card on
//    it, and Z on a foundation must be allowed back;
//  - into an empty column (a card that may go there, not already a column's
//    lowest): a column must be empty, or become empty, which first needs the
//    lowest card of a column to leave its place.
// Every test asks only whether some card of S has left, so the set is found
// by starting with every card out of the foundations and dropping the cards
// that might leave first until none may: what is left is locked.
bool locked(const Rules& r, const State& s) {
  // Set for every card of the columns and the talon, the only ones read.
  uint64_t runBreak[CARDS];  // to move to a column: at least one must leave first
  uint64_t below[CARDS];     // the cards under it in its column
  uint8_t beneath[CARDS];    // the card it lies on
  uint64_t S = 0, bottoms = 0, talon = 0, columns = 0;
  uint64_t covered = 0;  // the column cards whose card on them is in S
  bool emptyColumn = false;
  for (int c = 0; c < r.columns; ++c) {
    const int n = s.len[c];
    if (n == 0) {
      emptyColumn = true;
      continue;
    }
    const uint32_t hidden = s.hidden[c];
    bottoms |= uint64_t(1) << s.card[c][0];
    // The run that reaches the top: from `top` up, face up, each card on the
    // one below it.
    int top = n - 1;
    while (top > 0 && !((hidden >> (top - 1)) & 1) && r.build[s.card[c][top - 1]][s.card[c][top]])
      --top;
    uint64_t under = 0;
    for (int i = 0; i < n; ++i) {
      const int m = s.card[c][i];
      below[m] = under;
      beneath[m] = i > 0 ? s.card[c][i - 1] : 0xFF;
      if (i + 1 < n) covered |= uint64_t(1) << m;
      under |= uint64_t(1) << m;
    }
    columns |= under;
    uint64_t pending = 0;  // the cards from just above down to a break in the run
    for (int i = n - 1; i >= 0; --i) {
      const int m = s.card[c][i];
      const bool down = (hidden >> i) & 1;
      if (down)
        runBreak[m] = i + 1 < n ? uint64_t(1) << s.card[c][i + 1] : 0;
      else
        runBreak[m] = i < top ? pending : 0;
      // For the card below: the cards up to the first break above it.
      if (i > top)
        pending = 0;
      else if (down || i == 0 || ((hidden >> (i - 1)) & 1) || !r.build[s.card[c][i - 1]][m])
        pending = uint64_t(1) << m;
      else
        pending |= uint64_t(1) << m;
    }
  }
  for (int i = 0; i < s.talonLen; ++i) {
    const int m = s.talon[i];
    talon |= uint64_t(1) << m;
    below[m] = 0;
    beneath[m] = 0xFF;
  }
  S = columns | talon;
  uint64_t home = 0;
  for (int f = 0; f < 4; ++f) home |= ((uint64_t(1) << s.found[f]) - 1) << (f * 13);
  // A foundation's card is open when it may come back.
  const uint64_t elsewhere = home & r.backMask;
  uint64_t spaceCards = r.spaceMask & S & ~bottoms;
  // Every card is tested once, and again when a card it waits for leaves.
  for (uint64_t todo = S; todo;) {
    const int m = __builtin_ctzll(todo);
    todo &= todo - 1;
    const uint64_t bit = uint64_t(1) << m;
    // Home: every lower card of its suit home first, which needs it out of
    // S with nothing of S on it, and nothing of S on this card.
    bool open = (r.lower[m] & S) == 0 && ((r.lower[m] | bit) & covered) == 0;
    if (!open && (!(columns & bit) || runBreak[m] == 0 || (runBreak[m] & ~S) != 0)) {
      // Onto a bare card: one out of the talon, a column card with nothing
      // of S on it, a foundation's card that may come back.
      const uint64_t bare = (talon & ~S) | (columns & ~covered) | elsewhere;
      open =
          (r.onto[m] & bare) != 0 || ((spaceCards & bit) && (emptyColumn || (bottoms & ~S) != 0));
    }
    if (!open) continue;
    S &= ~bit;
    // The cards that may wait for it: those under it in its column, the higher
    // cards of its suit, the cards that go onto it (in the talon) or onto the
    // card it lies on (and the higher cards of that one's suit), and, for a
    // column's lowest card, the cards that go into an empty column.
    uint64_t wake = below[m] | r.higher[m];
    if (talon & bit) wake |= r.takesMask[m];
    if (beneath[m] < CARDS) {
      covered &= ~(uint64_t(1) << beneath[m]);
      wake |= r.takesMask[beneath[m]] | r.higher[beneath[m]];
    }
    if (bottoms & bit) wake |= spaceCards;
    todo |= wake & S;
  }
  return S != 0;
}

// The key of a table: each column card by the card under it (so columns
// that trade places share a key), the foundations, the waste's size and
// the redeals left. The cards of stock and waste follow from the rest.
PositionKey columnsKey(const Rules& r, const State& s) {
  const Keys& z = keys();
  PositionKey k{0, 0};
  for (int c = 0; c < r.columns; ++c) {
    int under = BASE;
    for (int i = 0; i < s.len[c]; ++i) {
      const int m = s.card[c][i];
      mix(k, z.at[m][under][(s.hidden[c] >> i) & 1]);
      under = m;
    }
  }
  return k;
}

// Where one card is turned at a time and the redeals never run out, taps
// that take no card up lead from any waste card to any other: while no card
// of stock or waste fits its foundation (or automatic play leaves the waste
// alone), the tables that differ only in the waste's size (an empty waste
// aside) have the same moves to the same tables, and share a key. Not so
// where a tap sets automatic play going for a column card: just after a card
// came down from its foundation, or on a table not yet settled.
bool anyWasteSize(const Rules& r, const State& s) {
  if (r.deal != 1 || s.passes != UNLIMITED || s.cursor == 0 || s.suppressed) return false;
  for (int c = 0; c < r.columns && r.autoColumns; ++c)
    if (s.len[c] > 0 && fits(s, s.card[c][s.len[c] - 1])) return false;
  for (int i = 0; i < s.talonLen && r.autoWaste; ++i)
    if (fits(s, s.talon[i])) return false;
  return true;
}

PositionKey keyOf(const Rules& r, const State& s) {
  const Keys& z = keys();
  PositionKey k = s.ck;
  for (int f = 0; f < 4; ++f) mix(k, z.found[f][s.found[f]]);
  mix(k, z.cursor[anyWasteSize(r, s) ? CARDS + 1 : s.cursor]);
  mix(k, z.passes[s.passes]);
  if (s.suppressed) mix(k, z.suppressed);
  return k;
}

// ---------------------------------------------------------------------
// Reading the rules and the table.

bool kindIn(int mask, int kind) {
  return mask == 0 || (mask & (1 << kind)) != 0;
}

bool plainSingle(int32_t w) {
  return ruleGroup(w) == GROUP_SINGLE && ruleRank(w) == RANK_ANY && ruleColor(w) == COLOR_ANY;
}

bool readRules(const Board& b, Rules& r) {
  const BGAMETYPE* gt = b.gameType;
  // The model wins with every card home: a game won otherwise is not held.
  if (!gt || gt->pairCode != 0 || gt->decks != 1 || b.finishMode != 0 ||
      (b.extras & EXTRA_OTHER_WINS))
    return false;
  // The model counts ranks one apart: a deck that lacks ranks between others
  // (the 7 following the Ace) is not held.
  const int32_t ranks = gt->rankMask & 0x1FFF;
  if (ranks == 0 || ((ranks + (ranks & -ranks)) & ranks) != 0) return false;
  int foundations = 0;
  int32_t columnRule = 0;
  int columnAuto = -1;
  int wasteAuto = AUTO_NEVER;
  int32_t foundationOut = 0;
  for (int i = 0; i < b.cellCount(); ++i) {
    const Tcell& p = b.cell(i);
    if (p.autoFill != 0 || p.cover1 != 0 || p.cover2 != 0 || p.linkRule != 0 || p.startLock != 0 ||
        p.sameKindRule != 0)
      return false;
    switch (p.kind) {
      case KIND_FOUNDATION: {
        const int32_t w = p.rule;
        if (foundations == 4 || ruleRank(w) != RANK_A || ruleSuit(w) != SUIT_SAME ||
            ruleSeq(w) != SEQ_ASCENDING || ruleColor(w) != COLOR_ANY || ruleWrap(w) ||
            ruleDoubling(w) || ruleGroup(w) != GROUP_SINGLE ||
            !kindIn(ruleKinds(w), KIND_TABLEAU) || !kindIn(ruleKinds(w), KIND_WASTE) ||
            p.stockDeal != 0 || p.fullSize < 13)
          return false;
        if (foundations > 0 && p.outRule != foundationOut) return false;
        // A dealt base never leaves its foundation: not held where cards
        // come back.
        if (p.dealCount > 0 && ruleRank(p.outRule) != RANK_NO) return false;
        foundationOut = p.outRule;
        r.foundation[foundations++] = i;
        break;
      }
      case KIND_TABLEAU: {
        const int32_t w = p.rule;
        if (r.columns == MAX_COLUMNS || (r.columns > 0 && w != columnRule) || p.outRule != 0 ||
            p.hiddenTop != TOP_TURNS_UP || ruleSeq(w) != SEQ_DESCENDING || ruleWrap(w) ||
            ruleDoubling(w) || ruleGroup(w) != GROUP_SEQUENCES || ruleKinds(w) != 0 ||
            p.fullSize < MAX_LEN || ruleRank(w) > RANK_K || p.stockDeal != 0 ||
            p.autoFrom == AUTO_WHEN_SAFE || (columnAuto >= 0 && p.autoFrom != columnAuto))
          return false;
        columnRule = w;
        columnAuto = p.autoFrom;
        r.column[r.columns++] = i;
        break;
      }
      case KIND_STOCK:
        if (r.stock >= 0 || p.stockDeal < 1 || p.stockDeal > CARDS || p.redealMode != 0 ||
            p.hiddenTop != TOP_STAYS_DOWN || p.hiddenRule != HIDE_ALL ||
            b.chooseDest(i) != (1 << KIND_WASTE) || ruleRank(p.rule) != RANK_NO ||
            ruleSeq(p.rule) != SEQ_NO)
          return false;
        r.stock = i;
        r.deal = p.stockDeal;
        break;
      case KIND_WASTE:
        if (r.waste >= 0 || ruleKinds(p.rule) != (1 << KIND_STOCK) || !plainSingle(p.outRule) ||
            p.autoFrom == AUTO_WHEN_SAFE || p.stockDeal != 0)
          return false;
        r.waste = i;
        wasteAuto = p.autoFrom;
        r.fromWaste = kindIn(ruleKinds(p.outRule), KIND_TABLEAU);
        r.wasteUp = kindIn(ruleKinds(p.outRule), KIND_FOUNDATION);
        break;
      default:
        return false;
    }
  }
  if (foundations != 4 || r.columns == 0 || r.stock < 0 || r.waste < 0 || b.wasteCell != r.waste)
    return false;
  // An empty column that takes any card counts as a free place for cards in
  // transit: stacks of single-card rules (the waste's, the foundations') may
  // then move as far as such columns allow, which the model does not hold.
  if (rulePlain(columnRule)) return false;
  const bool autoOn = gt->autoPlay != 0 && globalAutoplay != 0;
  r.autoColumns = autoOn && columnAuto == AUTO_ALWAYS;
  r.autoWaste = autoOn && wasteAuto == AUTO_ALWAYS;
  // A foundation's card may come back to a column when the foundation's rule
  // for what leaves it lets it go there.
  const bool backKinds = foundationOut == 0 || (ruleGroup(foundationOut) == GROUP_SINGLE &&
                                                kindIn(ruleKinds(foundationOut), KIND_TABLEAU));
  for (int m = 0; m < CARDS; ++m) {
    const Card c = makeCard(rankOf(m), suitOf(m));
    r.space[m] = b.takesOnEmpty(columnRule, c);
    r.lower[m] = ((uint64_t(1) << (rankOf(m) - 1)) - 1) << (suitOf(m) * 13);
    r.higher[m] = ((uint64_t(1) << (13 - rankOf(m))) - 1) << (m + 1);
    if (r.space[m]) r.spaceMask |= uint64_t(1) << m;
    r.back[m] = backKinds && (foundationOut == 0 || b.takesOnEmpty(foundationOut, c));
    if (r.back[m]) r.backMask |= uint64_t(1) << m;
    for (int u = 0; u < CARDS; ++u) {
      const Card under = makeCard(rankOf(u), suitOf(u));
      r.build[u][m] = b.builds(columnRule, under, c);
      if (!r.build[u][m]) continue;
      r.takes[u][r.takesCount[u]++] = static_cast<uint8_t>(m);
      r.takesMask[u] |= uint64_t(1) << m;
      r.onto[m] |= uint64_t(1) << u;
    }
  }
  return true;
}

bool lastTookFromFoundation(const Board& b) {
  const AppGameData& g = *b.gameData;
  const int pos = g.safeLogPos();
  if (pos < 1) return false;
  const MoveRecord& last = g.moveLog[pos - 1];
  return last.src >= 0 && last.src < b.cellCount() && last.dst >= 0 && last.dst < b.cellCount() &&
         b.cell(last.src).kind == KIND_FOUNDATION && b.cell(last.dst).kind != KIND_FOUNDATION;
}

bool readState(const Board& b, const Rules& r, State& s) {
  s = State{};
  bool seen[CARDS] = {};
  auto note = [&](Card c) {
    if (cardRank(c) < 1 || cardRank(c) > 13) return false;
    const int m = modelCard(c);
    if (seen[m]) return false;
    seen[m] = true;
    return true;
  };
  for (int c = 0; c < r.columns; ++c) {
    const Tcell& p = b.cell(r.column[c]);
    if (p.len + 13 > MAX_LEN) return false;
    if (p.len > 0 && p.hidden[p.len - 1]) return false;  // a face-down top waits for a tap
    s.len[c] = static_cast<uint8_t>(p.len);
    for (int i = 0; i < p.len; ++i) {
      if (!note(p.card[i])) return false;
      s.card[c][i] = static_cast<uint8_t>(modelCard(p.card[i]));
      if (p.hidden[i]) s.hidden[c] |= uint32_t(1) << i;
    }
  }
  for (int f : r.foundation) {
    const Tcell& p = b.cell(f);
    for (int i = 0; i < p.len; ++i) {
      if (!note(p.card[i]) || cardRank(p.card[i]) != i + 1 ||
          cardSuit(p.card[i]) != cardSuit(p.card[0]))
        return false;
    }
    if (p.len > 0) s.found[cardSuit(p.card[0])] = static_cast<uint8_t>(p.len);
  }
  const Tcell& waste = b.cell(r.waste);
  const Tcell& stock = b.cell(r.stock);
  for (int i = 0; i < waste.len; ++i) {
    if (waste.hidden[i] || !note(waste.card[i])) return false;
    s.talon[s.talonLen++] = static_cast<uint8_t>(modelCard(waste.card[i]));
  }
  s.cursor = s.talonLen;
  for (int i = stock.len - 1; i >= 0; --i) {
    if (!stock.hidden[i] || !note(stock.card[i])) return false;
    s.talon[s.talonLen++] = static_cast<uint8_t>(modelCard(stock.card[i]));
  }
  if (stock.redeals == REDEALS_UNLIMITED)
    s.passes = UNLIMITED;
  else
    s.passes = static_cast<uint8_t>(std::clamp(stock.redeals - stock.passCount, 0, 254));
  s.suppressed = lastTookFromFoundation(b);
  s.ck = columnsKey(r, s);
  return true;
}

// ---------------------------------------------------------------------
// The moves of a table.

// A talon position that pure taps reach, and the redeals they use.
struct Reach {
  uint8_t pos;
  uint8_t redeals;
};

struct Generator {
  Generator(const Rules& rules, bool prunes, bool all = false, uint64_t shuffle = 0)
      : r(rules), prune(prunes), every(all), noise_(shuffle * 0x9E3779B97F4A7C15ull) {}

  const Rules& r;
  // Leave out partial moves that free nothing at once, and cards brought
  // down from a foundation only for the card under it: rarely needed.
  bool prune;
  // List moves into every empty column, not only the first, and whole
  // columns into empty ones (the same table): the engine's every drop.
  bool every;
  mutable std::vector<Reach> pure_;  // positions the taps reach, changing nothing else
  mutable Step downs_[4 * MAX_COLUMNS];
  mutable uint16_t wanted_[CARDS];  // the columns whose top card takes each card
  mutable uint32_t empties_ = 0;    // the empty columns
  // Where not zero, the state of the numbers that reorder moves of near
  // scores.
  mutable uint64_t noise_;

  // The talon positions after whose taps bringing card x down from its
  // foundation may lead elsewhere than bringing it down before them: where
  // the waste's top card may go onto it, where a move onto it might take a
  // card up (every position), and so on for a card brought down onto it or
  // the card under it on its foundation brought down next.
  uint64_t tapsFor(const State& s, int x, int depth) const {
    constexpr uint64_t EVERY = ~uint64_t(0);
    uint64_t at = 0;
    for (int p = 0; p < s.talonLen; ++p)
      if (r.build[x][s.talon[p]]) at |= uint64_t(1) << p;
    for (int c = 0; c < r.columns; ++c)
      for (int k = std::max(lowestUp(s, c), 1); k < s.len[c]; ++k)
        if (r.build[x][s.card[c][k]] && fits(s, s.card[c][k - 1])) return EVERY;
    const int f = suitOf(x);
    for (int g = 0; g < 4; ++g) {
      if (s.found[g] == 0) continue;
      // The top card of another foundation, or the card under x on its own.
      const int y = g == f ? x - 1 : g * 13 + s.found[g] - 1;
      if (g == f ? (prune || rankOf(x) < 2 || !r.back[y]) : (!r.back[y] || !r.build[x][y]))
        continue;
      if (depth >= 2) return EVERY;
      at |= tapsFor(s, y, depth + 1);
    }
    return at;
  }

  static Step after(Step m, const State& s, const Reach& p) {
    m.at = static_cast<uint8_t>(p.pos + 1);
    m.atRedeals = p.redeals;
    m.atCard = s.talon[p.pos];
    m.score = 5;
    return m;
  }

  void add(std::vector<Step>& out, Step m) const { out.push_back(m); }

  // The waste plays of card at talon position p, reached with `redeals`.
  void wastePlays(const State& s, int p, int redeals, int taps, std::vector<Step>& out) const {
    const int x = s.talon[p];
    Step m;
    m.from = static_cast<uint8_t>(p);
    m.card = static_cast<uint8_t>(x);
    m.redeals = static_cast<uint8_t>(redeals);
    if (r.wasteUp && fits(s, x)) {
      m.kind = WasteUp;
      m.score = static_cast<int8_t>(100 - std::min(taps, 30));
      add(out, m);
    }
    if (!r.fromWaste) return;
    uint32_t targets = wanted_[x];
    if (r.space[x] && empties_ != 0)  // every empty column is the same
      targets |= every ? empties_ : empties_ & (~empties_ + 1);
    for (; targets != 0; targets &= targets - 1) {
      const int c = __builtin_ctz(targets);
      m.kind = WasteToColumn;
      m.dst = static_cast<int8_t>(c);
      m.score = static_cast<int8_t>(60 - std::min(taps, 30));
      add(out, m);
    }
  }

  void generate(const State& s, std::vector<Step>& out, bool root = false) const {
    const size_t first = out.size();
    // Partial moves are left out only where the table has settled.
    const bool prunePartial = prune && !root && !s.suppressed;
    // Column to column.
    int emptyColumn = -1;
    uint32_t emptyColumns = 0;
    // The columns whose top card takes each card.
    uint16_t* wanted = wanted_;
    std::memset(wanted_, 0, sizeof wanted_);
    for (int c = 0; c < r.columns; ++c) {
      if (s.len[c] == 0) {
        emptyColumns |= 1u << c;
        if (emptyColumn < 0) emptyColumn = c;
        continue;
      }
      const int t = s.card[c][s.len[c] - 1];
      for (int k = 0; k < r.takesCount[t]; ++k) wanted[r.takes[t][k]] |= uint16_t(1u << c);
    }
    empties_ = emptyColumns;
    for (int src = 0; src < r.columns; ++src) {
      const int n = s.len[src];
      if (n == 0) continue;
      const int low = lowestUp(s, src);
      // The run on top: from `start` up every card lies on the one below.
      int start = n - 1;
      while (start > low && r.build[s.card[src][start - 1]][s.card[src][start]]) --start;
      for (int i = start; i < n; ++i) {
        const int x = s.card[src][i];
        const bool uncovers = i > 0 && i == low;
        const bool empties = i == 0;
        if (prunePartial && !uncovers && !empties && !fits(s, s.card[src][i - 1])) continue;
        uint32_t targets = wanted[x];
        if (r.space[x]) {
          if (every)
            targets |= emptyColumns;
          else if (emptyColumn >= 0 && !empties)
            targets |= 1u << emptyColumn;
        }
        targets &= ~(1u << src);
        for (; targets != 0; targets &= targets - 1) {
          const int dst = __builtin_ctz(targets);
          Step m;
          m.kind = ColumnToColumn;
          m.src = static_cast<int8_t>(src);
          m.dst = static_cast<int8_t>(dst);
          m.from = static_cast<uint8_t>(i);
          m.card = static_cast<uint8_t>(x);
          if (uncovers)
            m.score = static_cast<int8_t>(80 + std::min(low, 19));
          else if (empties)
            m.score = 40;
          else
            m.score = 20;
          add(out, m);
        }
      }
    }
    // A column's top to its foundation: automatic play has taken every such
    // card but after a card came down from a foundation.
    for (int c = 0; c < r.columns; ++c) {
      const int n = s.len[c];
      if (n == 0 || !fits(s, s.card[c][n - 1])) continue;
      Step m;
      m.kind = ColumnUp;
      m.src = static_cast<int8_t>(c);
      m.from = static_cast<uint8_t>(n - 1);
      m.card = s.card[c][n - 1];
      m.score = 110;
      add(out, m);
    }
    // The stock and waste.
    const size_t beforeStock = out.size();
    pure_.clear();
    stockPlays(s, out);
    // A move whose automatic play takes a card up, and a
    // card brought down from a foundation, may also be made after taps: the
    // waste's top card then differs, and automatic play may take it too.
    if (!s.suppressed && !pure_.empty()) {
      for (size_t i = first; i < beforeStock; ++i) {
        const Step m = out[i];
        const bool raises =
            m.kind == ColumnToColumn && m.from > 0 && fits(s, s.card[m.src][m.from - 1]);
        if (!raises) continue;
        // Only where some waste card then fits: else the move after the
        // taps is the move before them, the taps following.
        State t = s;
        play(r, t, m, false);  // the columns' automatic play alone
        int firstFit = s.talonLen;
        for (int k = 0; k < s.talonLen && firstFit == s.talonLen; ++k)
          if (fits(t, s.talon[k])) firstFit = k;
        const bool topFits = s.cursor > 0 && fits(t, s.talon[s.cursor - 1]);
        for (const Reach& p : pure_)
          if (topFits || p.pos >= firstFit) out.push_back(after(m, s, p));
      }
    }
    // Foundation cards back to the columns, where some card may then be
    // put on them: else automatic play takes them up again after the next
    // action, which could as well have been made without them. A card
    // brought down where nothing may go onto it at once is tried only after
    // taps that turn up a waste card for it (below).
    uint64_t free = 0;                // cards that might still be put somewhere
    uint64_t runs[MAX_COLUMNS] = {};  // the cards of each column's top run
    if (!every) {
      for (int c = 0; c < r.columns; ++c) {
        const int low = lowestUp(s, c);
        for (int i = low; i < s.len[c]; ++i) free |= uint64_t(1) << s.card[c][i];
        int k = s.len[c] - 1;
        if (k < 0) continue;
        runs[c] = uint64_t(1) << s.card[c][k];
        for (; k > low && r.build[s.card[c][k - 1]][s.card[c][k]]; --k)
          runs[c] |= uint64_t(1) << s.card[c][k - 1];
      }
      for (int i = 0; i < s.talonLen; ++i) free |= uint64_t(1) << s.talon[i];
      for (int f = 0; f < 4; ++f)
        if (s.found[f] > 1) free |= uint64_t(3) << (f * 13 + s.found[f] - 2);
    }
    Step* downs = downs_;
    int downCount = 0;
    for (int f = 0; f < 4; ++f) {
      if (s.found[f] == 0) continue;
      const int x = f * 13 + s.found[f] - 1;
      if (!r.back[x]) continue;
      if (!every) {
        bool useful = (r.takesMask[x] & free & ~(uint64_t(1) << x)) != 0;
        // Or a card under it on the foundation may come down after it, and
        // some card then go onto that one.
        const uint64_t otherSuits = ~(uint64_t(0x1FFF) << (f * 13));
        for (int k = x - 1; !prune && !useful && k >= f * 13 && r.back[k]; --k)
          useful = (r.takesMask[k] & free & otherSuits) != 0;
        if (!useful) continue;
      }
      bool spaceTried = false;
      for (int c = 0; c < r.columns; ++c) {
        const int n = s.len[c];
        if (n == 0) {
          if (!r.space[x] || spaceTried) continue;
          spaceTried = !every;
        } else if (!r.build[s.card[c][n - 1]][x]) {
          continue;
        }
        Step m;
        m.kind = Down;
        m.src = static_cast<int8_t>(f);
        m.dst = static_cast<int8_t>(c);
        m.card = static_cast<uint8_t>(x);
        m.score = 10;
        downs[downCount++] = m;
        // Made now, only where a card may go onto it next: a run's lowest
        // card, the waste's top card, another foundation's top card.
        bool now = every;
        if (!now) {
          uint64_t others = 0;
          for (int c2 = 0; c2 < r.columns; ++c2)
            if (c2 != c) others |= runs[c2];
          now = (r.takesMask[x] & others) != 0;
        }
        now = now || (r.fromWaste && s.cursor > 0 && r.build[x][s.talon[s.cursor - 1]]);
        for (int f2 = 0; f2 < 4 && !now; ++f2)
          now = f2 != f && s.found[f2] > 0 && r.back[f2 * 13 + s.found[f2] - 1] &&
                r.build[x][f2 * 13 + s.found[f2] - 1];
        // Or the card under it on the foundation may then come down too.
        if (!now && !prune && s.found[f] >= 2 && r.back[x - 1]) {
          const uint32_t others = ~(1u << c);
          now = (wanted[x - 1] & others) != 0 || r.build[x][x - 1] ||
                (r.space[x - 1] && (emptyColumns & others) != 0);
        }
        if (now) add(out, m);
      }
    }
    if (!s.suppressed && !pure_.empty()) {
      for (int i = 0; i < downCount; ++i) {
        const Step m = downs[i];
        const uint64_t at = tapsFor(s, m.card, 0);
        for (const Reach& p : pure_)
          if ((at >> p.pos) & 1) out.push_back(after(m, s, p));
      }
    }
    if (s.suppressed && !every && !root) {
      // A card just came down from its foundation: only a move onto it, or
      // another card down, is worth making now. After any other action
      // automatic play takes it up again, and that table follows from the
      // one before it came down.
      uint32_t onto = 0;
      for (int c = 0; c < r.columns; ++c)
        if (s.len[c] > 0 && fits(s, s.card[c][s.len[c] - 1])) onto |= 1u << c;
      auto useless = [&](const Step& m) {
        // Another card down (the one under it, say) is no action of
        // automatic play's: the first stays down through it.
        if (m.kind == Down && !prune) return false;
        const bool toColumn = m.kind == ColumnToColumn || m.kind == WasteToColumn;
        return !toColumn || !((onto >> m.dst) & 1);
      };
      out.erase(std::remove_if(out.begin() + static_cast<long>(first), out.end(), useless),
                out.end());
    }
    if (noise_ != 0) {
      for (size_t i = first; i < out.size(); ++i) {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 7;
        noise_ ^= noise_ << 17;
        out[i].score = static_cast<int8_t>(
            std::min<int>(INT8_MAX, out[i].score + static_cast<int>(noise_ % NOISE)));
      }
    }
    // Best first, in the order found among equals (an insertion sort: the
    // lists are short, and it allocates nothing).
    for (size_t i = first + 1; i < out.size(); ++i) {
      const Step m = out[i];
      size_t j = i;
      for (; j > first && out[j - 1].score < m.score; --j) out[j] = out[j - 1];
      out[j] = m;
    }
  }

  // Every card of the waste and stock the taps reach, each by the fewest
  // redeals. The scan stops at a tap whose automatic
  // play changes the table: that table is a child of its own.
  void stockPlays(const State& s, std::vector<Step>& out) const {
    if (s.talonLen == 0) return;
    if (s.cursor > 0) wastePlays(s, s.cursor - 1, 0, 0, out);
    bool reached[CARDS + 1] = {};
    if (s.cursor > 0) reached[s.cursor - 1] = true;
    State t;
    t.talonLen = s.talonLen;
    t.cursor = s.cursor;
    t.passes = s.passes;
    int redeals = 0;
    const int most = 2 * (s.talonLen / r.deal + 2);
    // A column card that fits its foundation (after one came down, or on a
    // table not yet settled) goes up after the first tap.
    bool columnFits = false;
    for (int c = 0; c < r.columns && r.autoColumns; ++c)
      columnFits = columnFits || (s.len[c] > 0 && fits(s, s.card[c][s.len[c] - 1]));
    for (int taps = 1; taps <= most; ++taps) {
      bool redealt;
      if (!tapCursor(r, t, redealt)) break;
      if (redealt) {
        if (redeals == 1) break;  // a second redeal reaches nothing new
        ++redeals;
      }
      const int p = t.cursor - 1;
      const bool pure = !(taps == 1 && columnFits) && !(r.autoWaste && fits(s, s.talon[p]));
      if (!pure) {
        Step m;
        m.kind = Taps;
        m.from = static_cast<uint8_t>(taps);
        m.score = 50;
        add(out, m);
        return;
      }
      if (reached[p]) continue;
      reached[p] = true;
      pure_.push_back({static_cast<uint8_t>(p), static_cast<uint8_t>(redeals)});
      wastePlays(s, p, redeals, taps, out);
    }
  }
};

// ---------------------------------------------------------------------
// The search.

struct Frame {
  State s;
  uint32_t begin, end, next;
  Step via;
};

class Search {
 public:
  Search(const Rules& r, const State& root, bool prune, bool lockTest, uint64_t shuffle,
         const Stopwatch& watch, uint64_t states)
      : lockTest_(lockTest),
        r_(r),
        root_(root),
        gen_(r, prune, false, shuffle),
        watch_(watch),
        states_(states) {}

  enum class Outcome { Won, Exhausted, Stopped };

  Outcome run() {
    frames_.clear();
    frames_.reserve(MAX_DEPTH + 1);
    pool_.clear();
    if (won(r_, root_)) return Outcome::Won;
    seen_.insert(keyOf(r_, root_));
    if (lockTest_ && locked(r_, root_)) return Outcome::Exhausted;
    push(root_, Step{});
    return resume();
  }

  // Goes on after a win whose line did not replay.
  Outcome resume() {
    line_.clear();
    while (!frames_.empty()) {
      if ((++tick_ & 255) == 0 && stop()) return Outcome::Stopped;
      Frame& f = frames_.back();
      if (f.next == f.end) {
        pool_.resize(f.begin);
        frames_.pop_back();
        continue;
      }
      const Step m = pool_[f.next++];
      child_ = f.s;
      play(r_, child_, m);
      if (won(r_, child_)) {
        for (size_t i = 1; i < frames_.size(); ++i) line_.push_back(frames_[i].via);
        line_.push_back(m);
        return Outcome::Won;
      }
      if (!seen_.insert(keyOf(r_, child_))) continue;
      if (seen_.size() >= states_) return Outcome::Stopped;
      if (lockTest_ && locked(r_, child_)) continue;  // lost, whatever follows
      if (frames_.size() >= MAX_DEPTH) {
        deep_ = true;
        continue;
      }
      push(child_, m);
    }
    return Outcome::Exhausted;
  }

  const std::vector<Step>& line() const { return line_; }
  size_t states() const { return seen_.size(); }
  bool cutDeep() const { return deep_; }

 private:
  void push(const State& s, const Step& via) {
    frames_.emplace_back();
    Frame& f = frames_.back();
    f.s = s;
    f.via = via;
    f.begin = static_cast<uint32_t>(pool_.size());
    gen_.generate(s, pool_, frames_.size() == 1);
    f.end = static_cast<uint32_t>(pool_.size());
    f.next = f.begin;
  }

  bool stop() const { return watch_.over(); }

  bool lockTest_;
  const Rules& r_;
  State root_;
  Generator gen_;
  const Stopwatch& watch_;
  uint64_t states_;
  std::vector<Frame> frames_;
  std::vector<Step> pool_;
  std::vector<Step> line_;
  KeySet seen_;
  State child_;
  bool deep_ = false;
  uint32_t tick_ = 0;
};

// ---------------------------------------------------------------------
// Lines through the engine.

// The engine's foundation pile that takes card m now, or holds it on top.
int foundationFor(const Board& b, const Rules& r, int m, bool holding) {
  int empty = -1;
  for (int f : r.foundation) {
    const Tcell& p = b.cell(f);
    if (p.len == 0) {
      if (empty < 0) empty = f;
      continue;
    }
    if (cardSuit(p.card[0]) != suitOf(m)) continue;
    if (holding) return p.len > 0 && modelCard(p.top()) == m ? f : -1;
    return p.len == rankOf(m) - 1 ? f : -1;
  }
  return holding || rankOf(m) != 1 ? -1 : empty;
}

bool onFoundation(const Board& b, const Rules& r, int m) {
  for (int f : r.foundation) {
    const Tcell& p = b.cell(f);
    if (p.len > 0 && cardSuit(p.card[0]) == suitOf(m) && p.len >= rankOf(m)) return true;
  }
  return false;
}

// Plays the model's line on the table through the engine, adapting it to
// what the engine's automatic play did on its own; the actions are appended
// to `out`. The table is left as it stood. False when the line does not win.
bool convert(SolverTable& table, const Rules& r, const std::vector<Step>& line,
             std::vector<SolverAction>& out) {
  const TableMark start = table.mark();
  std::vector<uint8_t> faces(static_cast<size_t>(table.faceBytes()));
  table.saveFaces(faces.data());
  const Board& b = table.board();
  bool ok = true;
  auto act = [&](SolverAction a) {
    if (table.apply(a) != SolverTable::Played::Done) return false;
    out.push_back(a);
    return true;
  };
  auto move = [&](int dst, int src, int from) {
    SolverAction a;
    a.kind = SolverAction::Move;
    a.a = static_cast<int16_t>(dst);
    a.b = static_cast<int16_t>(src);
    a.c = static_cast<int16_t>(from);
    return act(a);
  };
  auto indexIn = [&](int pile, int m) {
    const Tcell& p = b.cell(pile);
    for (int i = 0; i < p.len; ++i)
      if (modelCard(p.card[i]) == m) return i;
    return -1;
  };
  SolverAction tap;
  tap.kind = SolverAction::Stock;
  tap.a = static_cast<int16_t>(r.stock);
  const Tcell& w = b.cell(r.waste);
  // Taps until card x is on the waste's top (or automatic play took it up).
  auto tapTo = [&](int x) {
    for (int taps = 0;; ++taps) {
      if ((w.len > 0 && modelCard(w.top()) == x) || onFoundation(b, r, x)) return true;
      if (taps > 2 * CARDS + 4 || !act(tap)) return false;
    }
  };
  for (const Step& m : line) {
    if (!ok) break;
    if (m.at && !tapTo(m.atCard)) {
      ok = false;
      break;
    }
    switch (m.kind) {
      case ColumnToColumn: {
        const int src = r.column[m.src];
        const int i = indexIn(src, m.card);
        ok = i >= 0 && move(r.column[m.dst], src, i);
        break;
      }
      case ColumnUp: {
        if (onFoundation(b, r, m.card)) break;
        const int src = r.column[m.src];
        const int f = foundationFor(b, r, m.card, false);
        ok = f >= 0 && b.cell(src).len > 0 && modelCard(b.cell(src).top()) == m.card &&
             move(f, src, b.cell(src).len - 1);
        break;
      }
      case WasteToColumn:
      case WasteUp: {
        if (onFoundation(b, r, m.card)) {
          ok = m.kind == WasteUp;
          break;
        }
        ok = tapTo(m.card);
        if (!ok || onFoundation(b, r, m.card)) {
          ok = ok && m.kind == WasteUp;
          break;
        }
        const int dst = m.kind == WasteUp ? foundationFor(b, r, m.card, false) : r.column[m.dst];
        ok = dst >= 0 && move(dst, r.waste, w.len - 1);
        break;
      }
      case Down: {
        const int f = foundationFor(b, r, m.card, true);
        ok = f >= 0 && move(r.column[m.dst], f, b.cell(f).len - 1);
        break;
      }
      case Taps:
        for (int i = 0; ok && i < m.from; ++i) ok = act(tap);
        break;
    }
  }
  ok = ok && table.won() && table.mark().logPos <= MAX_REPLAYED_RECORDS;
  table.undoTo(start, faces.data());
  return ok;
}

// ---------------------------------------------------------------------
// The single actions of the model, for tests.

std::vector<Step> singleSteps(const Rules& r, const State& s) {
  Generator g(r, false, true);
  std::vector<Step> all;
  g.generate(s, all);
  std::vector<Step> out;
  for (const Step& m : all) {
    if (m.kind == Taps) continue;
    // Waste plays of the top card only; the others need taps first.
    if ((m.kind == WasteToColumn || m.kind == WasteUp) && m.from + 1 != s.cursor) continue;
    out.push_back(m);
  }
  return out;
}

}  // namespace

static FastAnswer searchKlondike(SolverTable& table, const SolveLimits& limits, bool lockTest) {
  const Stopwatch watch(limits);
  FastAnswer answer;
  Rules rules;
  State root;
  if (!readRules(table.board(), rules) || !readState(table.board(), rules, root)) return answer;
  answer.held = true;
  SolveResult& result = answer.result;
  // First without the partial moves that free nothing at once, which finds
  // most wins soonest; then with every move, so that running out of tables
  // proves the deal lost. (A partial move may be wanted later, to put the
  // other card of its rank and colour where it lay.) The first search starts
  // again and again, each time with twice the tables and its moves in
  // another order among near equals: a depth-first search that took a poor
  // first move can spend its whole bound under it, and another order often
  // wins in a few hundred tables.
  struct Phase {
    bool prune;
    double share;  // of the time and tables left
  };
  const Phase phases[] = {{true, 0.5}, {false, 1.0}};
  SearchPlan plan(watch, limits.maxStates);
  for (const Phase& phase : phases) {
    SearchPlan::Share share;
    if (!plan.next(phase.share, share)) break;
    const uint64_t phaseEnd = plan.used() + share.states;
    const Stopwatch phaseWatch(watch, share.seconds);
    uint64_t budget = phase.prune ? FIRST_RUN : ~uint64_t(0);
    for (uint64_t run = 0;; ++run, budget *= 2) {
      if (phaseWatch.over() || plan.used() >= phaseEnd) break;
      const uint64_t states = std::max<uint64_t>(std::min(budget, phaseEnd - plan.used()), 1);
      const uint64_t shuffle = phase.prune && run > 0 ? run : 0;
      Search search(rules, root, phase.prune, lockTest, shuffle, phaseWatch, states);
      Search::Outcome outcome = search.run();
      // A win that does not replay through the engine (the model is exact,
      // so it should not happen) spoils the proof: the search goes on for
      // other wins only.
      bool spoiled = false;
      for (int tries = 0; outcome == Search::Outcome::Won && tries < MAX_LINE_TRIES; ++tries) {
        if (acceptLine(table, result, [&](std::vector<SolverAction>& line) {
              return convert(table, rules, search.line(), line);
            }))
          break;
        spoiled = true;
        outcome = search.resume();
      }
      if (outcome == Search::Outcome::Won) outcome = Search::Outcome::Stopped;
      plan.spent(search.states());
      if (result.outcome == SolveOutcome::Solved) break;
      if (outcome == Search::Outcome::Exhausted && !phase.prune && !spoiled && !search.cutDeep()) {
        result.outcome = SolveOutcome::Unsolved;
        break;
      }
      // Every order runs out of the same tables.
      if (outcome == Search::Outcome::Exhausted || !phase.prune) break;
    }
    if (result.outcome != SolveOutcome::Unknown) break;
  }
  result.states = plan.used();
  result.seconds = watch.seconds();
  return answer;
}

FastAnswer fastKlondike(SolverTable& table, const SolveLimits& limits) {
  return searchKlondike(table, limits, true);
}

namespace klondike_model {

FastAnswer searchWithoutLockTest(SolverTable& table, const SolveLimits& limits) {
  return searchKlondike(table, limits, false);
}

bool holds(const Board& board) {
  Rules r;
  State s;
  return readRules(board, r) && readState(board, r, s);
}

bool locked(const Board& board) {
  Rules r;
  State s;
  return readRules(board, r) && readState(board, r, s) && ::locked(r, s);
}

namespace {

SolverAction engineAction(const Board& b, const Rules& r, const State& s, const Step& m) {
  SolverAction a;
  a.kind = SolverAction::Move;
  switch (m.kind) {
    case ColumnToColumn:
      a.a = static_cast<int16_t>(r.column[m.dst]);
      a.b = static_cast<int16_t>(r.column[m.src]);
      a.c = m.from;
      break;
    case ColumnUp:
    case WasteUp:
      a.a = static_cast<int16_t>(foundationFor(b, r, m.card, false));
      a.b = static_cast<int16_t>(m.kind == ColumnUp ? r.column[m.src] : r.waste);
      a.c = static_cast<int16_t>(m.kind == ColumnUp ? m.from : s.cursor - 1);
      break;
    case WasteToColumn:
      a.a = static_cast<int16_t>(r.column[m.dst]);
      a.b = static_cast<int16_t>(r.waste);
      a.c = static_cast<int16_t>(s.cursor - 1);
      break;
    case Down: {
      const int f = foundationFor(b, r, m.card, true);
      a.a = static_cast<int16_t>(r.column[m.dst]);
      a.b = static_cast<int16_t>(f);
      a.c = static_cast<int16_t>(f >= 0 ? b.cell(f).len - 1 : 0);
      break;
    }
    case Taps:
      a.kind = SolverAction::Stock;
      a.a = static_cast<int16_t>(r.stock);
      break;
  }
  return a;
}

}  // namespace

std::vector<SolverAction> actions(const Board& board) {
  Rules r;
  State s;
  std::vector<SolverAction> out;
  if (!readRules(board, r) || !readState(board, r, s)) return out;
  for (const Step& m : singleSteps(r, s)) {
    if ((m.kind == ColumnUp || m.kind == WasteUp) && rankOf(m.card) == 1) {
      // An Ace may go to any empty foundation.
      for (int f : r.foundation) {
        if (board.cell(f).len != 0) continue;
        SolverAction a = engineAction(board, r, s, m);
        a.a = static_cast<int16_t>(f);
        out.push_back(a);
      }
      continue;
    }
    out.push_back(engineAction(board, r, s, m));
  }
  State t = s;
  bool redealt;
  if (tapCursor(r, t, redealt)) {
    Step m;
    m.kind = Taps;
    out.push_back(engineAction(board, r, s, m));
  }
  return out;
}

namespace {

// The model's table as text: the columns (face-down cards marked), the
// foundations, the stock and waste, the passes, the flag of play back and
// the columns' part of the key, kept as the cards move (so that it is seen
// to equal the key of the table read afresh).
std::string stateText(const Rules& r, const State& s) {
  std::string t = "key " + std::to_string(s.ck.lo) + " " + std::to_string(s.ck.hi) + "\n";
  for (int c = 0; c < r.columns; ++c) {
    for (int i = 0; i < s.len[c]; ++i) {
      if ((s.hidden[c] >> i) & 1) t += '#';
      t += std::to_string(s.card[c][i]) + ' ';
    }
    t += '\n';
  }
  for (int f = 0; f < 4; ++f) t += std::to_string(s.found[f]) + ' ';
  t += "\ntalon";
  for (int i = 0; i < s.talonLen; ++i) t += ' ' + std::to_string(s.talon[i]);
  t += "\ncursor " + std::to_string(s.cursor) + " passes " + std::to_string(s.passes) +
       (s.suppressed ? " suppressed\n" : "\n");
  return t;
}

// The model's step for a single action of the player, played on `s`.
bool playAction(const Board& before, const Rules& r, State& s, const SolverAction& action) {
  Step m;
  int column = -1, target = -1;
  const bool move = action.kind == SolverAction::Move && action.b >= 0 &&
                    action.b < before.cellCount() && action.c >= 0 &&
                    action.c < before.cell(action.b).len;
  for (int c = 0; c < r.columns; ++c) {
    if (move && r.column[c] == action.b) column = c;
    if (r.column[c] == action.a) target = c;
  }
  const Tcell* src = move ? &before.cell(action.b) : nullptr;
  if (action.kind == SolverAction::Stock) {
    m.kind = Taps;
    m.from = 1;
  } else if (!move) {
    return false;
  } else if (src->kind == KIND_TABLEAU) {
    m.src = static_cast<int8_t>(column);
    m.from = static_cast<uint8_t>(action.c);
    m.card = static_cast<uint8_t>(modelCard(src->card[action.c]));
    m.kind = target >= 0 ? ColumnToColumn : ColumnUp;
    m.dst = static_cast<int8_t>(target);
  } else if (src->kind == KIND_WASTE && s.cursor > 0) {
    m.kind = target >= 0 ? WasteToColumn : WasteUp;
    m.from = static_cast<uint8_t>(s.cursor - 1);
    m.card = s.talon[s.cursor - 1];
    m.dst = static_cast<int8_t>(target);
  } else if (src->kind == KIND_FOUNDATION && target >= 0) {
    m.kind = Down;
    m.src = static_cast<int8_t>(cardSuit(src->top()));
    m.card = static_cast<uint8_t>(modelCard(src->top()));
    m.dst = static_cast<int8_t>(target);
  } else {
    return false;
  }
  play(r, s, m);
  return true;
}

}  // namespace

std::string seen(const Board& board) {
  Rules r;
  State s;
  if (!readRules(board, r) || !readState(board, r, s)) return "";
  return stateText(r, s);
}

std::string after(const Board& board, const SolverAction& action) {
  Rules r;
  State s;
  if (!readRules(board, r) || !readState(board, r, s) || !playAction(board, r, s, action))
    return "";
  return stateText(r, s);
}

}  // namespace klondike_model
