// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include <algorithm>

#include "catalogue/lookup.h"
#include "catalogue/record_form.h"
#include "engine/layout.h"

// Sets up a board and answers the questions about piles and cards that the move rules ask. Both
// constructors choose the store first and then call Reset, which reads the current game from it.
// newSeed steps the shared 64-bit seedGlobal and gives its low half to the board's own seed, which
// Rand and randUndo step forward and back. rankTest and colorTest judge a card on an empty pile,
// seqTest and suitTest one laid on another. Tests that depend on the table, such as locksOut and
// startsPile, scan the piles at each call, so no cached result can go stale.
uint64_t seedGlobal = 0;

Board::Board(BGameApp* owner) : app(owner) {
  gameData = AppGameData::Get();
  Reset();
}

// writesLayout is cleared in the initialiser list because Reset, called in the body, already tests
// it before loading the layout.
Board::Board(BGameApp* owner, AppGameData* ownStore) : app(owner), writesLayout(false) {
  gameData = ownStore;
  Reset();
}

// Needs gameData set. The piles, gameType, seed and move counters are left as they are, so this
// alone does not empty the table.
void Board::Reset() {
  autoReplay = false;
  replayPending = false;
  redoTarget = 0;
  redoCarried = false;
  undoing = 0;
  finishMode = 0;
  dragMoved = false;
  dragging = false;
  pressTurnedCard = false;
  autoPending = false;
  undoRun = false;
  redoRun = false;
  effectsOn = false;
  stockCell = 0;
  stockCursor = 0;
  stockDealt = 0;
  stockAgain = false;
  stockTargets = 0;
  stockTargetEmpty = false;
  stockBusy = false;
  stockDealing = false;
  stockRedealing = false;
  stockLogStart = 0;
  stockIssuedAt = -1;
  chainSpeed = 1;
  chainCount = 0;
  scoreCombo = 0;

  boardType = &BoardType[gameData->safeCurGame()];
  if (writesLayout) loadLayout(*boardType);
}

void Board::newSeed() {
  seedGlobal = seedGlobal * 1386674153ULL + 265620371ULL;
  seed = static_cast<uint32_t>(seedGlobal);
}

// Steps the seed modulo 2^32, then scales it to 0 .. n-1 by keeping the high half of the product:
// a new seed of 2^31 with n = 52 gives 26. With n = 0 the result is 0, but the seed still moves
// on.
uint32_t Board::Rand(uint32_t n) {
  seed = seed * 367413989u + 174680251u;
  return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
}

// Reads the value before stepping back, so it returns what the latest Rand(n) returned. To unwind
// several draws, call it in reverse order with the same n for each.
uint32_t Board::randUndo(uint32_t n) {
  uint32_t value = static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  // 4253901549 is the inverse of 367413989 modulo 2^32.
  seed = seed * 4253901549u + 2220061921u;
  return value;
}

int Board::Nrank() const {
  return gameType ? bitCount(gameType->rankMask & 0x1FFF) : 0;
}
int Board::Nsuit() const {
  return gameType ? bitCount(gameType->suitMask & 15) : 0;
}

// The first pile of this rule that holds a card decides; 0, which is no rank, means that none has
// been started.
int Board::baseRank() const {
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& c = cells[i];
    if (ruleRank(c.rule) == RANK_SAME_BASE && c.len > 0) return cardRank(c.card[0]);
  }
  return 0;
}

int Board::kingsFirstCount() const {
  int count = 0;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& c = cells[i];
    if (ruleRank(c.rule) == RANK_KINGS_FIRST && c.len > 0 && cardRank(c.card[0]) == RANK_K) ++count;
  }
  return count;
}

bool Board::anyFoundationHoldsCard() const {
  for (int i = 0; i < cells.len; ++i)
    if (cells[i].kind == KIND_FOUNDATION && cells[i].len > 0) return true;
  return false;
}

bool Board::stockOut() const {
  for (int i = 0; i < cells.len; ++i)
    if ((cells[i].kind == KIND_STOCK || cells[i].kind == KIND_WASTE) && cells[i].len > 0)
      return false;
  return true;
}

// START_LOCK holds until some foundation has a card, the other code until stock and waste are
// empty. A pile with neither code is never locked here.
bool Board::locksOut(const Tcell& pile) const {
  if (pile.startLock == START_LOCK) return !anyFoundationHoldsCard();
  return pile.startLock == START_GIVES_WHEN_STOCK_OUT && !stockOut();
}

bool Board::locksIn(const Tcell& pile) const {
  return pile.startLock == START_TAKES_WHEN_STOCK_OUT && !stockOut();
}

// The share counts started piles by their bottom card. With 8 piles in the group it is 2, so a
// third pile of Hearts is refused; with 6 the division rounds down to 1.
bool Board::startsPile(const Tcell& pile, int32_t w, Card c) const {
  if (!takesOnEmpty(w, c)) return false;
  if (ruleColor(w) != COLOR_BY_ARRIVAL) return true;
  // The group: the piles of the same kind and rule. A suit's share is a
  // quarter of them (at least one).
  int piles = 0, started = 0;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& p = cells[i];
    if (p.kind != pile.kind || p.rule != pile.rule) continue;
    ++piles;
    if (p.len > 0 && cardSuit(p.card[0]) == cardSuit(c)) ++started;
  }
  return started < std::max(1, piles / 4);
}

int Board::totalCards() const {
  int total = 0;
  for (int i = 0; i < cells.len; ++i) total += cells[i].len;
  return total;
}

bool Board::rankTest(int32_t rule, Card card) const {
  int r = ruleRank(rule);
  int rank = cardRank(card);
  // The doubling order has no place for a King, on a card or on an empty pile.
  if (ruleDoubling(rule) && rank == RANK_K) return false;
  int wanted;
  switch (r) {
    case RANK_ANY:
      return true;
    case RANK_ACE_OR_KING:
      return rank == RANK_A || rank == RANK_K;
    case RANK_RANDOM_BASE:
      wanted = randomBase;
      break;
    case RANK_RANDOM_BASE_PLUS_1:
      // Wraps past the King: base 5 gives 6, base 13 gives 1.
      wanted = randomBase % 13 + 1;
      break;
    case RANK_RANDOM_BASE_MINUS_1:
      // Adding 11 rather than subtracting 2 keeps the remainder from going negative: base 5 gives
      // 4, base 1 gives 13.
      wanted = (randomBase + 11) % 13 + 1;
      break;
    case RANK_KINGS_FIRST: {
      int decks = gameType ? gameType->decks : 1;
      // With one deck, a King is required until four such piles have a King at the bottom; after
      // that any rank may start one.
      if (kingsFirstCount() == decks * 4) return true;
      wanted = RANK_K;
      break;
    }
    case RANK_SAME_BASE: {
      for (int i = 0; i < cells.len; ++i) {
        const Tcell& c = cells[i];
        if (ruleRank(c.rule) == RANK_SAME_BASE && c.len > 0) return rank == cardRank(c.card[0]);
      }
      return true;
    }
    default:
      // 1 .. 13 a rank; RANK_NO matches no card.
      if (r < RANK_A || r > RANK_NO) return false;
      wanted = r;
      break;
  }
  return rank == wanted;
}

bool Board::colorTest(int32_t rule, Card card) {
  int s = cardSuit(card);
  switch (ruleColor(rule)) {
    case COLOR_HEARTS:
      return s == 0;
    case COLOR_DIAMONDS:
      return s == 1;
    case COLOR_CLUBS:
      return s == 2;
    case COLOR_SPADES:
      return s == 3;
    case COLOR_RED:
      return !cardBlack(card);
    case COLOR_BLACK:
      return cardBlack(card);
    // COLOR_BY_ARRIVAL passes here too; its limit depends on the other piles and is kept by
    // startsPile.
    default:
      return true;
  }
}

bool Board::suitTest(int32_t rule, Card base, Card placed) {
  switch (ruleSuit(rule)) {
    case SUIT_SAME:
      return cardSuit(base) == cardSuit(placed);
    case SUIT_DIFFERENT:
      return cardSuit(base) != cardSuit(placed);
    case SUIT_SAME_COLOR:
      return cardBlack(base) == cardBlack(placed);
    case SUIT_ALTERNATING:
      return cardBlack(base) != cardBlack(placed);
    default:
      return true;
  }
}

// The order is A 2 4 8 3 6 Q J 9 5 10 7 and then the Ace again; a 3 goes on an 8 because 16 % 13 =
// 3.
bool Board::doublesRank(Card base, Card placed) {
  const int b = cardRank(base);
  // 2 generates every rank but the King modulo 13, so the order runs through
  // all twelve before it comes back to the Ace; twice a King (0) is nothing.
  return b >= RANK_A && b < RANK_K && cardRank(placed) == (2 * b) % 13;
}

// False for every card outside the doubling order, so an automatic filling there is not held to
// the pile's rank and colour by this test.
bool Board::fillRefuses(const Tcell& target, Card card) const {
  return ruleDoubling(target.rule) && !takesOnEmpty(target.rule, card);
}

bool Board::seqTest(int32_t rule, Card base, Card placed, const Tcell* linked, int32_t ranks) {
  if (ruleDoubling(rule)) return doublesRank(base, placed);
  int b = cardRank(base);
  int p = cardRank(placed);
  bool wrap = ruleWrap(rule);
  // In a deck that lacks some ranks, the cards are compared by their places
  // in the deck's own order; `n` is the length of that order.
  int n = 13;
  ranks &= FULL_DECK_RANKS;
  // An empty mask counts as a whole deck. SEQ_PREVIOUS_HAS_RANK keeps the true rank because it is
  // compared with the ranks of the linked pile's cards.
  if (ranks != FULL_DECK_RANKS && ranks != 0 && ruleSeq(rule) != SEQ_PREVIOUS_HAS_RANK) {
    auto place = [ranks](int rank) {
      if (rank < RANK_A || rank > RANK_K || !(ranks & (1 << (rank - 1)))) return -100;
      // Counts the deck's ranks up to and including this one. Without the 2s to 6s the Ace is 1,
      // the 7 is 2 and the King is 8.
      return bitCount(ranks & ((1 << rank) - 1));
    };
    b = place(b);
    p = place(p);
    // A rank the deck lacks fails under every remaining sequence code, SEQ_ANY included.
    if (b < 0 || p < 0) return false;
    n = bitCount(ranks);
  }
  switch (ruleSeq(rule)) {
    case SEQ_ANY:
      return true;
    case SEQ_NO:
      return false;
    case SEQ_DESCENDING:
      // With a whole deck the wrap lets a King (1 + 12) go on an Ace; in an eight-rank deck the
      // top place is 1 + 7 = 8.
      return p == b - 1 || (wrap && p == b + (n - 1));
    case SEQ_ASCENDING:
      return p == b + 1 || (wrap && p == b - (n - 1));
    case SEQ_UP_OR_DOWN:
      return p == b + 1 || p == b - 1 || (wrap && (p == b + (n - 1) || p == b - (n - 1)));
    case SEQ_DESCENDING_BY_TWO:
      // The by-two wrap keeps the step across the end: a Queen goes on an Ace (1 + 11) and a King
      // on a 2.
      return p == b - 2 || (wrap && p == b + (n - 2));
    case SEQ_ASCENDING_BY_TWO:
      return p == b + 2 || (wrap && p == b - (n - 2));
    case SEQ_UP_OR_DOWN_BY_TWO:
      return p == b + 2 || p == b - 2 || (wrap && (p == b + (n - 2) || p == b - (n - 2)));
    case SEQ_SAME_RANK:
      return p == b;
    case SEQ_UP_DOWN_OR_SAME:
      return p == b - 1 || p == b || p == b + 1 || (wrap && (p == b + (n - 1) || p == b - (n - 1)));
    case SEQ_PREVIOUS_HAS_RANK:
      if (!linked) return true;
      for (int i = 0; i < linked->len; ++i)
        if (cardRank(linked->card[i]) == p) return true;
      return false;
    case SEQ_PREVIOUS_COMPLETED: {
      if (!linked) return true;
      // An open size is taken as 13 cards, and the linked pile must hold exactly the full number.
      int full = linked->fullSize == FULL_SIZE_OPEN ? 13 : linked->fullSize;
      return linked->len == full;
    }
    case SEQ_HIGHER:
      return p > b;
    case SEQ_LOWER:
      return p < b;
    case SEQ_UP_OR_SAME:
      return p == b || p == b + 1 || (wrap && p == b - (n - 1));
    case SEQ_DOWN_OR_SAME:
      return p == b || p == b - 1 || (wrap && p == b + (n - 1));
  }
  return false;
}

const BGAMETYPE* Board::findGame(const char* name) {
  return findGameType(name);
}
