// SPDX-License-Identifier: GPL-3.0-or-later
// Done cards, percentage, score and the win test, recomputed at the end of
// every frame of the player's game; the statistics of a win are written on
// its first frame. The view shows the counters as they stand.

#include <algorithm>

#include "engine/board.h"

void Board::updateStatus() {
  calcDone();
  AppGameData& g = *gameData;
  // A board that holds no game (its lookup failed) has nothing to win.
  if (gameType && checkFinish() && !g.finished) {
    g.finished = 1;
    GameStats& s = g.stats[g.safeCurGame()];
    if (g.winPending) {
      g.winPending = 0;
      countUp(s.won);
      // A streak runs over counted deals only; a deal left unwon ends it
      // (BGameLogic::Reset).
      countUp(s.streak);
      if (s.bestStreak < s.streak) s.bestStreak = s.streak;
    }
    if (!g.solutionShown) {
      s.lastMoves = moves;
      s.lastScore = score;
      if (s.bestMoves == 0 || s.bestMoves > moves) s.bestMoves = moves;
      if (s.bestScore < score) s.bestScore = score;
    }
    if (BoardEffects* e = drawing()) e->addWinBanner();
    if (!autoReplay) replayPending = true;
  }
}

void Board::calcDone() {
  if (!gameType) return;
  redealCount = 0;
  int done = 0;
  int total = 0;
  bool counted = false;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& c = cells[i];
    redealCount += c.passCount;
    total += c.len;
    // Every card on a counted foundation is done, the one a deal puts there
    // too: a won one-deck game shows 52 (100%) and scores 5200 either way.
    if (c.kind == KIND_FOUNDATION && ruleSeq(c.rule) != SEQ_SAME_RANK) {
      counted = true;
      done += c.len;
    }
  }
  if (!counted) {
    done = 0;
    for (int i = 0; i < cells.len; ++i)
      if (cellFinished(i)) done += cells[i].len;
  }
  donePercent = total != 0 ? done * 100 / total : -1;
  doneCards = done;
  // The score follows the table, after a win too (undone moves take their
  // points back), but holds while the victory replay takes the table apart.
  if (!gameData->finished || (!autoReplay && !replayPending))
    score = calcScore(unhideCount, doneCards, redealCount, gameData->undoCount,
                      gameData->wrongMoves, 0, false, total);
}

bool Board::finishFoundation() const {
  for (int i = 0; i < cells.len; ++i)
    if (cells[i].kind != KIND_FOUNDATION && cells[i].len != 0) return false;
  return true;
}

bool Board::finishFullFoundation() const {
  for (int i = 0; i < cells.len; ++i)
    if (cells[i].kind == KIND_FOUNDATION && cells[i].len != cells[i].fullSize) return false;
  return true;
}

bool Board::finishFan() const {
  for (int i = 0; i < cells.len; ++i)
    if (cells[i].len != 0 && !cellFinished(i)) return false;
  return true;
}

bool Board::checkFinish() const {
  // A game won by clearing its layout, the piles that lie over one another:
  // the other piles may keep their cards.
  if (extras & EXTRA_WIN_LAYOUT_CLEARED) {
    for (int i = 0; i < cells.len; ++i)
      for (int32_t cover : {cells[i].cover1, cells[i].cover2}) {
        if (cover == 0) continue;
        const unsigned over = static_cast<unsigned>(i + cover);
        if (cells[i].len != 0 || (over < static_cast<unsigned>(cells.len) && cells[over].len != 0))
          return false;
      }
    return true;
  }
  // A game won by clearing its tableau: the cells count as the tableau's,
  // the stock and the waste may keep their cards.
  if (extras & EXTRA_WIN_TABLEAU_CLEARED) {
    for (int i = 0; i < cells.len; ++i)
      if ((cells[i].kind == KIND_TABLEAU || cells[i].kind == KIND_CELL) && cells[i].len != 0)
        return false;
    return true;
  }
  switch (finishMode) {
    case 0:
      return finishFoundation();
    case 1:
      return finishFullFoundation();
    case 2:
      return finishFan();
    default:
      return false;
  }
}

bool Board::cellFinished(int index) const {
  if (index < 0 || index >= cells.len) return false;
  const Tcell& c = cells[index];
  const int q = ruleSeq(c.rule);
  int needed = (q == SEQ_SAME_RANK || q == SEQ_UP_DOWN_OR_SAME) ? 4 : q == SEQ_NO ? 1 : Nrank();
  needed = std::min(c.fullSize, needed);
  if (c.len != needed) return false;
  // Piles built both ways are judged as plain runs.
  int32_t seqRule = q == SEQ_UP_DOWN_OR_SAME ? SEQ_SAME_RANK << RULE_SEQ_SHIFT
                    : q == SEQ_UP_OR_DOWN    ? SEQ_ASCENDING << RULE_SEQ_SHIFT
                                             : c.rule;
  int suitCode = ruleSuit(c.rule);
  if (suitCode == SUIT_ANY && ruleSuit(c.outRule) == SUIT_SAME) suitCode = SUIT_SAME;
  for (int k = 1; k < c.len; ++k) {
    if (!follows(seqRule, c.card[k - 1], c.card[k])) return false;
    if (!suitTest(suitCode << RULE_SUIT_SHIFT, c.card[k - 1], c.card[k])) return false;
  }
  if (c.linkRule != 0 && c.link != 0 && c.link > 0 && c.link < cells.len) {
    const Tcell& linked = cells[c.link];
    if (linked.len != 1 || c.len < 1) return false;
    if (!follows(c.linkRule, linked.card[0], c.card[0])) return false;
    if (!suitTest(c.linkRule, linked.card[0], c.card[0])) return false;
  }
  return true;
}

void Board::saveAtExit() {
  gameData->savedMove = moves;
}
