// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the table goes through one primitive: take the cards of a
// pile from a position to its top onto another pile, or turn, hide or shuffle
// the top of one pile. The primitive keeps the score counters, turns up the
// card a move uncovers and appends the move to the log unless it is being
// undone.

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/board.h"
#include "engine/layout.h"

const int SCORE_UNHIDE = 10;
const int SCORE_FOUNDATION = 100;
const int SCORE_REDEAL = 20;
const int SCORE_UNDO = 100;
const int SCORE_WRONG_MOVE = 10;

int calcScore(int unhidden, int done, int passes, int undos, int wrongTaps, int, bool,
              int totalCards) {
  // 32-bit arithmetic that wraps instead of overflowing: counters read from a
  // damaged file may be huge.
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  uint32_t gained = u(unhidden) * u(SCORE_UNHIDE) + u(done) * u(SCORE_FOUNDATION);
  uint32_t lost =
      u(passes) * u(SCORE_REDEAL) + u(undos) * u(SCORE_UNDO) + u(wrongTaps) * u(SCORE_WRONG_MOVE);
  int32_t raw = static_cast<int32_t>(gained - lost);
  if (totalCards == 0) return raw;
  int32_t scaled = static_cast<int32_t>(static_cast<uint32_t>(raw) * 52u);
  return scaled / totalCards;
}

void Board::playEffect(const char* name) {
  if (host) host->playEffect(name);
}

// A move needing one more record than the log holds is refused, so that the
// table always equals the replay of the stored log (a resumed game never
// shows another table). The player can still undo.
bool Board::logFull() const {
  return gameData->safeLogPos() >= MOVE_LOG_SIZE;
}

bool Board::transfer(int dst, int src, int from, bool pairRecord) {
  if (dst < 0 || dst >= cells.len || src < 0 || src >= cells.len) return false;
  if (undoing == 0 && logFull()) return false;
  Tcell& s = cells[src];
  Tcell& d = cells[dst];
  const int srcLen = s.len;
  const int dstLen = d.len;
  int back = dstLen;
  int facedDown = 0;

  if (dst != src) {
    const int count = srcLen - from;
    if (count < 1 || from < 0 || dstLen + count > MAX_PILE_CARDS) return false;
    if (undoing == 0 && dstLen == 0 && d.redeals != 0) ++d.passCount;
    if (undoing != 0 && from == 0 && s.redeals != 0) --s.passCount;
    while (facedDown < count && facedDown < 255 && s.hidden[from + facedDown]) ++facedDown;
    // Cards arrive face up; a reversal lays down again those that lay face
    // down before the move it takes back (the record being undone).
    int layDown = 0;
    if (undoing != 0) {
      const MoveRecord& r =
          gameData->moveLog[gameData->safeLogPos() < MOVE_LOG_SIZE ? gameData->safeLogPos() : 0];
      if (r.src == dst && r.dst == src && r.back == from) layDown = r.facedDown;
    }
    for (int i = 0; i < count; ++i) {
      d.card[dstLen + i] = s.card[from + i];
      d.hidden[dstLen + i] = i < layDown;
    }
    d.len += count;
    s.len -= count;
  } else {
    Tcell& c = d;
    const int n = c.len;
    back = 0;
    if (from == FROM_TURN_UP) {
      if (n >= 1) {
        c.hidden[n - 1] = false;
        if (c.kind != KIND_STOCK) ++unhideCount;
        back = FROM_TURN_DOWN;
      }
    } else if (from == FROM_TURN_DOWN) {
      if (n >= 1) {
        c.hidden[n - 1] = true;
        if (c.kind != KIND_STOCK) --unhideCount;
        back = FROM_TURN_UP;
      }
    } else if (from == FROM_SHUFFLE) {
      if (n < 1) return false;
      if (undoing == 0) {
        for (int i = 0; i < n; ++i) std::swap(c.card[i], c.card[Rand(static_cast<uint32_t>(n))]);
      } else {
        for (int i = 0; i < n; ++i) {
          int j = static_cast<int>(randUndo(static_cast<uint32_t>(n)));
          std::swap(c.card[n - 1 - i], c.card[j]);
        }
      }
      back = FROM_SHUFFLE;
    }
  }

  MoveRecord* record = nullptr;
  if (undoing == 0) {
    AppGameData& g = *gameData;
    const int at = g.safeLogPos();
    const int logLen = g.safeLogLen();
    const int redoEnd = g.safeRedoEnd();
    g.logLen = logLen;
    g.redoEnd = redoEnd;
    if (at == logLen) g.logLen = at + 1;
    if (at >= redoEnd) {
      g.redoEnd = 0;
      g.logLen = at + 1;
    } else {
      const MoveRecord& old = g.moveLog[at];
      if (old.src != src || old.dst != dst || old.from != from) {
        g.redoEnd = 0;
        countUp(g.undoCount);
        g.logLen = at + 1;
      } else if (old.moveNo != moves) {
        // The same cards moved as part of another move than recorded (an
        // automatic filling repeated by the player's own drag, or the other
        // way round): the moves the redo tail holds follow this one.
        renumberMoves(at + 1, g.safeRedoEnd(), int64_t(moves) - old.moveNo);
      }
    }
    record = &g.moveLog[at];
    record->src = src;
    record->dst = dst;
    record->from = from;
    record->back = back;
    record->moveNo = moves;
    record->unhid = 0;
    record->facedDown = static_cast<uint8_t>(facedDown);
    if (pairRecord) record->pair = 1;
    g.logPos = at + 1;
  }

  if (dst != src) {
    // A move that uncovers a face-down card turns it up, unless the pile keeps
    // such cards down until the player taps them.
    if (from >= 1 && s.hiddenTop == 0 && s.hidden[from - 1]) {
      s.hidden[from - 1] = false;
      if (undoing == 0) {
        record->unhid = 1;
        if (s.kind != KIND_STOCK) ++unhideCount;
      }
    }
    // Cards put back on a face-down stock lie face down; so do those the
    // waste gives back to a stock that does not keep its cards face up.
    // Here, not in the redeal, so that a replay of the log lays them down too.
    const bool faceDown = d.hiddenRule == HIDE_ALL || (undoing == 0 && s.kind == KIND_WASTE &&
                                                       d.hiddenRule != HIDE_KEEPS_FACE_UP);
    if (d.kind == KIND_STOCK && faceDown)
      for (int i = dstLen; i < d.len; ++i) d.hidden[i] = true;
  }
  return true;
}

bool Board::move2(int dst, int src, int from) {
  return transfer(dst, src, from, false);
}
bool Board::move2Pair(int dst, int src, int from) {
  return transfer(dst, src, from, true);
}

void Board::arrivalEffects(int dst, int src, int dstLen) {
  BoardEffects* effects = drawing();
  if (!host || dst == src) return;
  const Tcell& d = cells[dst];
  const Tcell& s = cells[src];
  if (d.len <= dstLen) return;  // nothing arrived
  const Card card = d.card[dstLen];
  const bool pairGame = gameType && gameType->pairCode != 0;
  const bool arrival = d.kind == KIND_FOUNDATION && s.kind != KIND_FOUNDATION &&
                       (pairGame || s.kind != KIND_STOCK) && effectsOn;
  const bool decorate = autoReplay && d.kind != KIND_STOCK && s.kind != KIND_STOCK;
  if (!arrival && !decorate) return;
  // The centre of the slot where the lowest moved card landed.
  float x, y;
  getColumnCoord(x, y, dst, dstLen);
  x += tableLayout.cardW / 2;
  y += tableLayout.cardH / 2;
  if (arrival) {
    if (scoreCombo <= 9) ++scoreCombo;
    char name[32];
    std::snprintf(name, sizeof name, "sound_score%d", scoreCombo);
    playEffect(name);
    if (effects) effects->addExplosion(x, y, cardSuit(card), EXPLOSION_LARGE);
  }
  if (decorate && effects) {
    const int rank = cardRank(card);
    const bool court = rank >= 11;
    effects->addBoardBack(x, y, court, court ? (rank - 11) + 3 * cardSuit(card) : cardSuit(card));
    effects->addExplosion(x, y, cardSuit(card), EXPLOSION_SMALL);
  }
}

// The removal that follows a move in a pair game is wider than the move rule:
// a lone Ace (aces or 15) or a lone card above the sum (a sum code) pairs with any.
bool Board::removesPair(int code, Card moved, Card under) {
  const int m = cardRank(moved), u = cardRank(under);
  switch (code) {
    case PAIR_SAME_SUIT:
      return cardSuit(moved) == cardSuit(under);
    case PAIR_SAME_RANK:
      return m == u;
    case PAIR_SAME_OR_13:
      return m == u || m + u == 13;
    case PAIR_ACES_OR_15:
      return m == 1 || u == 1 || m + u == 15;
    case PAIR_NEIGHBOURS:
      return m == u || m == u + 1 || m == u - 1;
    case PAIR_SAME_RANK_COLOR:
      return m == u && cardBlack(moved) == cardBlack(under);
    case PAIR_TENS_OR_SAME_COURT:
      return m + u == 10 || (m == u && m > 10);
    default:
      return m + u == code || m > code || u > code;
  }
}

void Board::pairRemoval(int dst, int src, int from, int srcLen, int dstLen) {
  if (stockBusy || dstLen < 1 || srcLen - from != 1 || !gameType || gameType->pairCode == 0 ||
      undoing != 0)
    return;
  if (dst == src || cells[dst].kind == KIND_FOUNDATION || cells[src].kind == KIND_STOCK) return;
  const Tcell& d = cells[dst];
  if (d.len != dstLen + 1) return;  // the move did not happen
  const Card moved = d.card[dstLen];
  const Card under = d.card[dstLen - 1];
  if (!removesPair(gameType->pairCode, moved, under)) return;
  int foundation = -1;
  for (int i = 0; i < cells.len && foundation < 0; ++i)
    if (cells[i].kind == KIND_FOUNDATION) foundation = i;
  if (foundation < 0) return;
  move2(foundation, dst, dstLen - 1);
  if (effectsOn && host) {
    if (scoreCombo <= 9) ++scoreCombo;
    char name[32];
    std::snprintf(name, sizeof name, "sound_score%d", scoreCombo);
    playEffect(name);
    if (BoardEffects* effects = drawing()) {
      float x, y;
      getColumnCoord(x, y, dst, cells[dst].len);
      effects->addExplosion(x + tableLayout.cardW / 2, y + tableLayout.cardH / 2, cardSuit(moved),
                            EXPLOSION_LARGE);
    }
  }
}

bool Board::move1(int dst, int src, int from) {
  if (dst < 0 || dst >= cells.len || src < 0 || src >= cells.len) return false;
  const int srcLen = cells[src].len;
  const int dstLen = cells[dst].len;
  if (!move2(dst, src, from)) return false;
  arrivalEffects(dst, src, dstLen);
  pairRemoval(dst, src, from, srcLen, dstLen);
  return true;
}

bool Board::move1pair(int dst, int src, int from) {
  if (dst < 0 || dst >= cells.len || src < 0 || src >= cells.len) return false;
  const int dstLen = cells[dst].len;
  if (!move2(dst, src, from)) return false;
  arrivalEffects(dst, src, dstLen);
  return true;
}

bool Board::move1redealpair(int dst, int src, int from) {
  if (dst < 0 || dst >= cells.len || src < 0 || src >= cells.len) return false;
  const int srcLen = cells[src].len;
  const int dstLen = cells[dst].len;
  if (!move2Pair(dst, src, from)) return false;
  arrivalEffects(dst, src, dstLen);
  pairRemoval(dst, src, from, srcLen, dstLen);
  return true;
}

bool Board::move(int dst, int src, int from) {
  if (!testMove(dst, src, from, 0)) return false;
  move1(dst, src, from);
  return true;
}

bool Board::moveup(int dst, int src, int from) {
  if (!testMove(dst, src, from, 0)) return false;
  if (logFull()) {
    playEffect("sound_error");
    return false;
  }
  autoPending = true;
  effectsOn = true;
  playEffect("sound_cardthrow");
  scoreCombo = 0;
  chainSpeed = 1;
  chainCount = 0;
  move1(dst, src, from);
  countUp(moves);
  return true;
}

bool Board::unhide(int cellIndex, int index) {
  if (cellIndex < 0 || cellIndex >= cells.len) return false;
  const Tcell& c = cells[cellIndex];
  if (index < 0 || index != c.len - 1 || !c.hidden[index] || c.hiddenTop == 1) return false;
  if (!testMove(cellIndex, cellIndex, FROM_TURN_UP, 0)) return false;
  const int start = gameData->safeLogPos();
  if (!move1(cellIndex, cellIndex, FROM_TURN_UP)) return false;
  joinPreviousMove(start);
  return true;
}

void Board::joinPreviousMove(int start) {
  AppGameData& g = *gameData;
  const int end = g.safeLogPos();
  if (start < 0 || start >= end) return;
  if (moves < 1) {
    countUp(moves);
    return;
  }
  // The action was logged under the number the next move takes; a redo tail
  // it kept begins with that next move.
  renumberMoves(start, end, -1);
  const int redoEnd = g.safeRedoEnd();
  if (redoEnd > end) renumberMoves(end, redoEnd, int64_t(moves) - g.moveLog[end].moveNo);
}

void Board::renumberMoves(int from, int to, int64_t by) {
  AppGameData& g = *gameData;
  for (int i = std::max(from, 0); i < to && i < MOVE_LOG_SIZE; ++i) {
    const int64_t n = int64_t(g.moveLog[i].moveNo) + by;
    g.moveLog[i].moveNo = n < 0 ? 0 : n > INT32_MAX ? INT32_MAX : int32_t(n);
  }
}
