// SPDX-License-Identifier: GPL-3.0-or-later
// Stock, waste and redeal. A tap on a stock starts an action; the frame
// update then advances it by at most one queued card move per frame, once the
// animation queue is empty, so that every card is seen to travel and every
// record of the action carries the moveNo of the move before it.

#include "engine/board.h"

namespace {

constexpr int STOCK_SPEED = 4;
// The most cards one refilling action deals.
constexpr int REFILL_MOST_CARDS = 259;

void resetChain(Board& b) {
  b.chainSpeed = 1;
  b.chainCount = 0;
}

void chainStep(Board& b) {
  ++b.chainCount;
  b.chainSpeed = b.chainCount / 20 + 1;
}

bool isTarget(const Board& b, int mask, int cell) {
  if (cell < 0 || cell >= b.cellCount() || cell == b.stockCell) return false;
  int kind = b.cell(cell).kind;
  return kind >= 0 && kind < 6 && (mask & (1 << kind)) != 0;
}

bool dealsToWaste(const Board& b, int mask) {
  return (mask & (1 << KIND_WASTE)) != 0 && b.wasteCell >= 0 && b.wasteCell < b.cellCount();
}

bool passesLeft(const Tcell& stock) {
  return stock.redeals == REDEALS_UNLIMITED || stock.passCount < stock.redeals;
}

// A pile of the re-basing redeal keeps its cards when its bottom card is the
// rank its rule asks for, or follows the top card of the pile it is linked to.
bool correctlyBased(const Board& b, const Tcell& pile) {
  const Card bottom = pile.card[0];
  const int wanted = ruleRank(pile.rule);
  if (wanted >= RANK_A && wanted <= RANK_K && cardRank(bottom) == wanted) return true;
  if (pile.linkRule == 0 || pile.link < 0 || pile.link >= b.cellCount()) return false;
  const Tcell& linked = b.cell(pile.link);
  if (linked.len == 0) return false;
  return b.follows(pile.linkRule, linked.top(), bottom, &linked) &&
         Board::suitTest(pile.linkRule, linked.top(), bottom);
}

}  // namespace

// A move the action needs cannot be made: the log is full, or the moves it
// queued last were refused when they landed. The action ends here, with the
// error sound, and what it did stays logged, so the table is still the replay
// of the log; it counts as a move when anything was logged (as the action
// itself would have), so that undo takes it whole.
void Board::stockRefused() {
  const bool logged = gameData->safeLogPos() > stockLogStart;
  const bool counts =
      stockCell < 0 || stockCell >= cells.len || cells[stockCell].stockDeal != STOCK_BOTTOM_TO_TOP;
  stockBusy = stockDealing = stockRedealing = false;
  stockIssuedAt = -1;
  resetChain(*this);
  if (logged && counts)
    countUp(moves);
  else
    joinPreviousMove(stockLogStart);
  playEffect("sound_error");
}

// Before the action queues a move: false (and the action ended) when the log
// has no room for it.
bool Board::stockIssue() {
  if (logFull()) {
    stockRefused();
    return false;
  }
  stockIssuedAt = gameData->safeLogPos();
  return true;
}

// At the start of a step: whether the moves queued by the last step were
// carried out. A refused move would otherwise be queued again every frame.
bool Board::stockLanded() {
  const int issued = stockIssuedAt;
  stockIssuedAt = -1;
  return issued < 0 || gameData->safeLogPos() > issued;
}

void Board::stockClickSet(int cell) {
  if (eventsPending() || stockBusy) return;
  if (cell < 0 || cell >= cells.len || cells[cell].kind != KIND_STOCK) return;
  if (logFull()) {
    playEffect("sound_error");  // no card could be recorded
    return;
  }

  stockCell = cell;
  stockLogStart = gameData->safeLogPos();
  stockIssuedAt = -1;
  stockCursor = 0;
  stockDealt = 0;
  stockTargets = 0;
  stockTargetEmpty = false;
  // The rebasing mode ends a deal after a pass that dealt nothing, so every action
  // starts with a clean pass flag.
  stockAgain = false;
  resetChain(*this);
  const int mask = chooseDest(cell);
  Tcell& stock = cells[cell];
  const int mode = stock.stockDeal;

  if (stock.len == 0) {
    stockDealing = false;
    stockRedealing = passesLeft(stock);
    if (!stockRedealing) return;  // no passes left: the tap does nothing
    stockBusy = true;
    if (mode == STOCK_BOTTOM_TO_TOP)
      stockDealt = 1;
    else if (mode == STOCK_REFILL)
      stockCursor = cells.len - 1;
    return;
  }

  stockDealing = true;
  stockRedealing = false;
  stockBusy = true;
  switch (mode) {
    case STOCK_NOTHING:
      stockBusy = stockDealing = false;
      break;
    case STOCK_REBASE:
    case STOCK_BOTTOM_TO_TOP:
      break;
    case STOCK_ONE_EACH:
    case STOCK_ONE_EACH_NONEMPTY:
      stockCursor = -1;
      for (int i = 0; i < cells.len; ++i) {
        if (!isTarget(*this, mask, i)) continue;
        ++stockTargets;
        if (cells[i].len == 0 && mode == STOCK_ONE_EACH) stockTargetEmpty = true;
      }
      if (stockTargetEmpty) {
        // No deal while a column is empty: say so on the stock itself.
        stockBusy = stockDealing = stockRedealing = false;
        playEffect("sound_error");
        if (host) host->queueShakeEvent(cell, stock.len - 1);
      }
      break;
    case STOCK_REFILL:
      stockCursor = -1;
      break;
    default:
      if (!dealsToWaste(*this, mask)) stockCursor = -1;
      break;
  }
}

void Board::stockClickRedeal() {
  if (eventsPending() || !stockBusy || !stockRedealing) return;
  if (stockCell < 0 || stockCell >= cells.len) {
    stockBusy = stockRedealing = false;
    return;
  }
  if (!stockLanded()) {
    stockRefused();
    return;
  }
  const int n = cells.len;
  const int mask = chooseDest(stockCell);
  const int mode = cells[stockCell].stockDeal;
  const bool pairs = gameType && gameType->pairCode != 0;

  // False when the shuffle was refused and the action ended.
  auto finish = [&](bool shuffle, bool chainToo = true) {
    stockDealing = true;
    stockRedealing = false;
    if (chainToo) resetChain(*this);
    if (shuffle && cells[stockCell].redealMode == 1 && cells[stockCell].len > 0 &&
        !move1(stockCell, stockCell, FROM_SHUFFLE)) {
      stockRefused();
      return false;
    }
    return true;
  };
  // False when the move could not be queued and the action ended.
  auto gather = [&](int c, bool chain, bool pairForm) {
    if (!stockIssue()) return false;
    const int top = cells[c].len - 1;
    if (pairForm)
      animMove1RedealPair(stockCell, c, top, STOCK_SPEED, false);
    else
      animMove1(stockCell, c, top, STOCK_SPEED, false);
    if (chain) chainStep(*this);
    return true;
  };

  int c = stockCursor;
  // Cell 0 upward, the top card of each target until it is empty; past the
  // last cell the redeal finishes with the shuffle.
  auto gatherUpward = [&](bool chain, bool pairForm, bool chainReset) {
    if (c >= n) {
      stockCursor = -1;
      finish(true, chainReset);
      return;
    }
    if (c < 0) c = 0;
    if (isTarget(*this, mask, c) && cells[c].len > 0) {
      if (gather(c, chain, pairForm)) stockCursor = c;
    } else {
      stockCursor = c + 1;
    }
  };
  switch (mode) {
    case STOCK_REBASE:
      if (c >= n) {
        if (!finish(true)) return;
        // The deal refills the emptied piles whose linked pile is empty too.
        for (int i = 0; i < n; ++i) {
          Tcell& p = cells[i];
          const bool linkedEmpty =
              p.linkRule != 0 && p.link > 0 && p.link < n && cells[p.link].len == 0;
          p.stockMark = (p.len == 0 && linkedEmpty) ? 1 : 0;
        }
        stockCursor = 0;
        return;
      }
      if (c < 0) c = 0;
      if (c != stockCell && cells[c].len > 0 && cells[c].kind != KIND_STOCK &&
          ruleSeq(cells[c].rule) != SEQ_SAME_RANK && !correctlyBased(*this, cells[c])) {
        // Emptied card by card over the next frames.
        if (gather(c, true, false)) stockCursor = c;
      } else {
        stockCursor = c + 1;
      }
      return;

    case STOCK_BOTTOM_TO_TOP:
      if (c >= n) {
        stockCursor = n - 1;
        finish(false);
        return;
      }
      if (c < 0) c = 0;
      cells[c].stockMark = 0;
      if (cells[c].kind == KIND_TABLEAU && c != stockCell) {
        const int len = cells[c].len;
        cells[c].stockMark = len;
        if (len != 0) {
          if (!stockIssue()) return;
          // All but the bottom card first, then the bottom card, so the
          // bottom card lies on top of the stock.
          animMove1(stockCell, c, 1, STOCK_SPEED, false);
          animMove1(stockCell, c, 0, STOCK_SPEED, false);
          chainStep(*this);
        }
      }
      stockCursor = c + 1;
      return;

    case STOCK_REFILL:
      if (c >= n) c = n - 1;
      if (c < 1) {
        stockCursor = 0;
        finish(true);  // cell 0 is never gathered
        return;
      }
      if (isTarget(*this, mask, c) && cells[c].len > 0) {
        if (gather(c, true, false)) stockCursor = c;
      } else {
        stockCursor = c - 1;
      }
      return;

    case STOCK_ONE_EACH:
    case STOCK_ONE_EACH_NONEMPTY:
      gatherUpward(false, false, mode == STOCK_ONE_EACH);
      return;

    default:
      break;
  }

  if (dealsToWaste(*this, mask)) {
    // The whole waste goes back at once, its top card first, so the card the
    // waste received first lies on top of the stock again (face down unless
    // the stock keeps its cards face up: the move primitive sees to it). A
    // refused card ends the action, or the waste would never empty.
    stockDealt = cells[wasteCell].len;
    while (cells[wasteCell].len > 0) {
      const int top = cells[wasteCell].len - 1;
      const bool moved =
          pairs ? move1redealpair(stockCell, wasteCell, top) : move1(stockCell, wasteCell, top);
      if (!moved) {
        stockRefused();
        return;
      }
    }
    finish(false);
    return;
  }

  gatherUpward(true, pairs, true);
}

void Board::stockClickDeal() {
  if (eventsPending() || !stockBusy || !stockDealing) return;
  if (stockCell < 0 || stockCell >= cells.len) {
    stockBusy = stockDealing = false;
    return;
  }
  if (!stockLanded()) {
    stockRefused();
    return;
  }
  const int n = cells.len;
  const int mask = chooseDest(stockCell);
  const int mode = cells[stockCell].stockDeal;
  const bool stockEmpty = cells[stockCell].len == 0;

  auto end = [&](bool countIt = true, bool chainToo = true) {
    stockBusy = stockDealing = false;
    if (chainToo) resetChain(*this);
    if (countIt && stockDealt != 0)
      countUp(moves);
    else
      joinPreviousMove(stockLogStart);
  };
  // False when the move could not be queued and the action ended.
  auto deal = [&](int target, bool chain) {
    if (!stockIssue()) return false;
    animMove1(target, stockCell, cells[stockCell].len - 1, STOCK_SPEED, false);
    if (chain) chainStep(*this);
    return true;
  };

  int c = stockCursor;
  // Moves the cursor to the next cell, starting a new pass after the last
  // one if the pass dealt something; false when the action is to end.
  auto nextCell = [&]() {
    c = c < -1 ? 0 : c + 1;
    if (c >= n) {
      if (!stockAgain) return false;
      c = 0;
      stockAgain = false;
    }
    stockCursor = c;
    return true;
  };
  switch (mode) {
    case STOCK_NOTHING:
      // Such a stock deals nothing; ending here keeps a redeal from leaving
      // the stock busy for good.
      end();
      return;

    case STOCK_REBASE:
      if (stockEmpty || c < 0 || c >= n) {
        end();
        return;
      }
      if (isTarget(*this, mask, c) && cells[c].stockMark != 0) {
        if (!deal(c, true)) return;
        ++stockDealt;
        stockAgain = true;
      }
      if (c + 1 < n) {
        stockCursor = c + 1;
      } else if (stockAgain) {
        stockCursor = 0;
        stockAgain = false;
      } else {
        end();  // a whole pass over the piles found no marked pile
      }
      return;

    case STOCK_BOTTOM_TO_TOP: {
      if (stockDealt == 0 || c < 0 || stockEmpty) {
        end(false);
        return;
      }
      if (c >= n) c = n - 1;
      const int m = cells[c].stockMark;
      const int stockLen = cells[stockCell].len;
      if (m > 0 && c != stockCell) {
        const int count = m < stockLen ? m : stockLen;
        if (!stockIssue()) return;
        animMove1(c, stockCell, stockLen - count, STOCK_SPEED, false);
        chainStep(*this);
        stockDealt += count;
      }
      stockCursor = c - 1;
      return;
    }

    case STOCK_REFILL:
      if (stockDealt >= REFILL_MOST_CARDS || stockEmpty) {
        end();
        return;
      }
      if (c >= n) {
        if (!stockAgain) {
          end();
          return;
        }
        stockCursor = 0;
        stockAgain = false;
        return;
      }
      if (c >= 0 && isTarget(*this, mask, c) && cells[c].len < cells[c].dealCount) {
        if (!deal(c, true)) return;
        stockAgain = true;
        ++stockDealt;  // the same pile is filled up before the next
      } else {
        stockCursor = c + 1;
      }
      return;

    case STOCK_ONE_EACH:
    case STOCK_ONE_EACH_NONEMPTY: {
      const bool skipEmpty = mode == STOCK_ONE_EACH_NONEMPTY;
      if (stockDealt >= stockTargets || stockTargetEmpty || stockEmpty) {
        end(true, !skipEmpty);
        return;
      }
      if (!nextCell()) {
        end(true, !skipEmpty);
        return;
      }
      if (isTarget(*this, mask, c)) {
        if ((!skipEmpty || cells[c].len > 0) && !deal(c, false)) return;
        stockAgain = true;
        ++stockDealt;
      }
      return;
    }

    default:
      break;
  }

  if (dealsToWaste(*this, mask)) {
    // One card per frame: each lands before the next leaves, and the action
    // is counted only once its last card is down.
    if (stockCursor < mode && !stockEmpty) {
      if (!deal(wasteCell, true)) return;
      ++stockCursor;
      ++stockDealt;
    } else {
      end();
    }
    return;
  }

  if (stockDealt >= mode || stockEmpty) {
    end();
    return;
  }
  if (!nextCell()) {
    end();
    return;
  }
  if (isTarget(*this, mask, c) && (mode != STOCK_SKIP_FULL || cells[c].len < cells[c].fullSize)) {
    if (!deal(c, true)) return;
    stockAgain = true;
    ++stockDealt;
  }
}
