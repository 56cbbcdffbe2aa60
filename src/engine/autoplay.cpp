// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the engine chooses instead of the player: automatic filling of empty
// piles, automatic play to the foundations, tap to move, and the hint marks.
// They only choose; the chosen move is queued as an animation and carried
// out when it lands.

#include "engine/board.h"

thread_local int globalAutoplay = 1;

namespace {

constexpr int TAP_SPEED = 1;
constexpr int AUTOPLAY_SPEED = 2;
constexpr int FILL_SPEED = 4;
constexpr int DESTINATION_CLASSES = 8;

bool kindIn(int mask, int kind) {
  return kind >= 0 && kind < 6 && (mask & (1 << kind)) != 0;
}

// Index of the lowest card of the face-up run on top of a pile: no card
// below it can move, since a moving stack never carries a face-down card.
int lowestMovable(const Tcell& p) {
  int i = p.len;
  while (i > 0 && !p.hidden[i - 1]) --i;
  return i;
}

}  // namespace

int evalMove(const Tcell& d, const Tcell& s) {
  const bool dFoundation = d.kind == KIND_FOUNDATION;
  if (d.len > 0 && !d.hidden[d.len - 1]) {
    if (ruleSeq(d.rule) == SEQ_ANY && !ruleDoubling(d.rule)) return 3;
    const bool sFoundation = s.kind == KIND_FOUNDATION;
    if (dFoundation != sFoundation) return 0;
    if (!dFoundation && d.kind == s.kind) return 1;
    return 2;
  }
  if (dFoundation) return ruleRank(d.rule) != RANK_ANY ? 4 : 7;
  return d.kind == KIND_CELL ? 6 : 5;
}

void Board::autoPlay0(int force) {
  if (!gameType || gameData->finished) return;
  if (force) globalAutoplay = 1;
  // With the move log full a queued move would land as nothing, again and again.
  if (logFull()) return;
  // The pile at index 0 never fills others.
  for (int b = cells.len - 1; b >= 1; --b) {
    const Tcell& source = cells[b];
    const int count = source.autoFill;
    if (count <= 0) continue;
    if (locksOut(source)) continue;
    const int mask = chooseDest(b);
    if (source.len == 0) continue;
    const int start = source.len > count ? source.len - count : 0;
    const Card card = source.card[start];
    for (int k = 0; k < cells.len; ++k) {
      const Tcell& target = cells[k];
      if (target.len != 0 || !kindIn(mask, target.kind) || locksIn(target)) continue;
      if (target.kind == KIND_FOUNDATION && !startsPile(target, target.rule, card)) continue;
      if (fillRefuses(target, card)) continue;
      // The filling belongs to the player's move that emptied the pile: it
      // takes that move's number, and its landing counts the move again.
      if (moves >= 1) --moves;
      animMove2(k, b, start, FILL_SPEED);
      return;
    }
  }
  chainSpeed = 0;
}

void Board::autoPlay1(int force) {
  if (!gameType || gameData->finished) return;
  // A card the player has just taken from a foundation stays where it was put.
  bool suppressed = false;
  const int logPos = gameData->safeLogPos();
  if (logPos >= 1) {
    const MoveRecord& last = gameData->moveLog[logPos - 1];
    if (last.src >= 0 && last.src < cells.len && last.dst >= 0 && last.dst < cells.len &&
        cells[last.src].kind == KIND_FOUNDATION && cells[last.dst].kind != KIND_FOUNDATION)
      suppressed = true;
  }
  if (force) globalAutoplay = 1;
  if (logFull()) return;
  if (!suppressed && gameType->autoPlay != 0 && globalAutoplay != 0) {
    for (int f = 0; f < cells.len; ++f) {
      const Tcell& foundation = cells[f];
      if (foundation.kind != KIND_FOUNDATION) continue;
      const bool sameRankFoundation = ruleSeq(foundation.rule) == SEQ_SAME_RANK;
      for (int s = 0; s < cells.len; ++s) {
        const Tcell& source = cells[s];
        if (source.kind == KIND_FOUNDATION && !sameRankFoundation) continue;
        if (source.autoFrom == AUTO_NEVER) continue;
        if (source.autoFrom == AUTO_WHEN_SAFE && !autoBase(&source)) continue;
        if (foundation.len == 0) {
          const int wanted = ruleRank(foundation.rule);
          if (wanted == RANK_ANY) continue;  // an "any" foundation is the player's choice
          if (wanted == RANK_SAME_BASE) {
            int based = -1;
            for (int i = 0; i < cells.len && based < 0; ++i)
              if (ruleRank(cells[i].rule) == RANK_SAME_BASE && cells[i].len > 0) based = i;
            if (based < 0 || cardRank(cells[based].card[0]) == 0) continue;
          }
        }
        for (int l = lowestMovable(source); l < source.len; ++l) {
          if (mayMove(f, s, l) && animMove(f, s, l, AUTOPLAY_SPEED)) {
            ++chainCount;
            chainSpeed = chainCount / 20 + 1;
            return;
          }
        }
      }
    }
  }
  chainSpeed = 0;
}

bool Board::autoBase(const Tcell* pile) const {
  if (!pile || pile->len != 1) return true;
  const int r = cardRank(pile->card[0]);
  const int q = ruleSeq(pile->rule);
  if (q != SEQ_DESCENDING && q != SEQ_ASCENDING && q != SEQ_SAME_RANK) return true;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& other = cells[i];
    if (&other == pile || other.kind == KIND_FOUNDATION) continue;
    // The bottom card of a pile that takes nothing when empty never moves.
    const int first = ruleRank(other.rule) == RANK_NO ? 1 : 0;
    for (int j = first; j < other.len; ++j) {
      // The next card of the base's order, in the deck's own order of ranks.
      const Card x = other.card[j];
      if (q == SEQ_SAME_RANK ? cardRank(x) == r : follows(q << RULE_SEQ_SHIFT, pile->card[0], x))
        return false;
    }
  }
  return true;
}

bool Board::rightclkMove(int src, int from) {
  if (src < 0 || src >= cells.len || cells[src].len == 0) return false;
  if (logFull()) return false;  // nothing can move; not the player's mistake
  const int n = cells.len;
  for (int c = 0; c < DESTINATION_CLASSES; ++c) {
    // Circular order: the piles after the tapped one first.
    for (int d = (src + 1) % n; d != src; d = (d + 1) % n) {
      if (evalMove(cells[d], cells[src]) != c) continue;
      if (animMove(d, src, from, TAP_SPEED)) return true;
    }
  }
  countUp(gameData->wrongMoves);
  return false;
}

bool Board::hintMarked(int pile, int index) const {
  return pile >= 0 && size_t(pile) < hintMarks_.size() && index >= 0 && index < MAX_PILE_CARDS &&
         hintMarks_[size_t(pile)].test(size_t(index));
}

void Board::clearHintMarks() {
  for (auto& m : hintMarks_) m.reset();
}

void Board::hint() {
  if (!gameType || gameData->finished) return;
  const bool mainOnly = boardType && boardType->hintMainOnly != 0;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& pile = cells[i];
    if (pile.kind == KIND_STOCK || pile.len == 0) continue;
    for (int j = lowestMovable(pile); j < pile.len; ++j) {
      for (int n = 0; n < cells.len; ++n) {
        if (n == i) continue;
        const int kind = cells[n].kind;
        if (mainOnly && kind != KIND_FOUNDATION && kind != KIND_TABLEAU) continue;
        if (testMove(n, i, j, 0)) {
          if (hintMarks_.size() <= size_t(i)) hintMarks_.resize(size_t(i) + 1);
          hintMarks_[size_t(i)].set(size_t(j));
          break;
        }
      }
    }
  }
}
