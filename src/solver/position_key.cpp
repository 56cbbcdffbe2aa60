// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/position_key.h"

#include "catalogue/record_form.h"
#include "engine/board.h"
#include "solver/solver_table.h"

namespace {

uint64_t mix(uint64_t x) {
  // The splitmix64 finaliser: every input bit reaches every output bit.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// The fields that decide what a pile does in play. The deal's own fields
// (dealCount, dealRule, position) no longer matter once the table is dealt.
bool sameRules(const Tcell& p, const Tcell& q) {
  return p.kind == q.kind && p.autoFill == q.autoFill && p.hiddenRule == q.hiddenRule &&
         p.stockDeal == q.stockDeal && p.redeals == q.redeals && p.redealMode == q.redealMode &&
         p.fullSize == q.fullSize && p.startLock == q.startLock && p.autoFrom == q.autoFrom &&
         p.hiddenTop == q.hiddenTop && p.rule == q.rule && p.outRule == q.outRule &&
         p.sameKindRule == q.sameKindRule && p.linkRule == q.linkRule;
}

bool namesFirstBase(int32_t w) {
  return ruleRank(w) == 17;  // "same base": the first such pile in order counts
}

// Whether pile `d` can never take a card from foundation `f`: its building
// rule takes nothing or only from other kinds, or what leaves `f` may only go
// to other kinds.
bool neverTakesFrom(const Tcell& d, const Tcell& f) {
  const bool sameKind = d.kind == f.kind && d.sameKindRule != 0;
  const int32_t w = sameKind ? d.sameKindRule : d.rule;
  const int fromKinds = ruleKinds(w);
  if (fromKinds != 0 && (fromKinds & (1 << KIND_FOUNDATION)) == 0) return true;
  const int toKinds = ruleKinds(f.outRule);
  if (!sameKind && toKinds != 0 && (toKinds & (1 << d.kind)) == 0) return true;
  // Rank "no" refuses every card on the empty pile, sequence "no" on a card;
  // only a face-down top card that takes anything would let one in.
  return ruleRank(w) == 14 && ruleSeq(w) == 1 && d.hiddenTop != 2 && d.hiddenTop != 3;
}

constexpr int ALL_RANKS = 0x3FFE;  // bits 1 (Ace) .. 13 (King)

bool takesNothing(int32_t w) {
  return ruleRank(w) == RANK_NO && ruleSeq(w) == SEQ_NO;
}

// The ranks that may ever lie on foundation `f`: any, if its rules take a
// card; else only those a pair game removes there (pairs go to the first
// foundation), if it is the first.
int ranksOn(const Board& board, int f) {
  const Tcell& fd = board.cell(f);
  if (!takesNothing(fd.rule) || (fd.sameKindRule != 0 && !takesNothing(fd.sameKindRule)))
    return ALL_RANKS;
  const int code = board.gameType ? board.gameType->pairCode : 0;
  if (code == 0) return 0;
  for (int i = 0; i < f; ++i)
    if (board.cell(i).kind == KIND_FOUNDATION) return 0;
  int ranks = 0;
  for (int m = RANK_A; m <= RANK_K; ++m)
    for (int su = 0; su < 4; ++su)
      for (int u = RANK_A; u <= RANK_K; ++u)
        for (int sv = 0; sv < 4; ++sv)
          if (Board::removesPair(code, makeCard(m, su), makeCard(u, sv)))
            ranks |= (1 << m) | (1 << u);
  return ranks;
}

// The ranks pile `d` may take from foundation `f`: those of one named rank
// only, where its rule takes a card on its like or on nothing, else any.
int ranksTaken(const Tcell& d, const Tcell& f) {
  if (d.hiddenTop == 2 || d.hiddenTop == 3) return ALL_RANKS;
  const int32_t w = d.kind == f.kind && d.sameKindRule != 0 ? d.sameKindRule : d.rule;
  const int rank = ruleRank(w), seq = ruleSeq(w);
  if (rank >= RANK_A && rank <= RANK_K && (seq == SEQ_NO || seq == SEQ_SAME_RANK)) return 1 << rank;
  return ALL_RANKS;
}

// Whether the building rule `w` of a pile ever looks at the card on top: a
// pile that takes no card on a card (sequence "no") does not, nor one that
// takes only cards of one named rank on their like, whatever the suit.
bool topUnread(int32_t w) {
  if (w == 0) return true;
  const int seq = ruleSeq(w), rank = ruleRank(w);
  if (seq == SEQ_NO) return true;
  return seq == SEQ_SAME_RANK && rank >= RANK_A && rank <= RANK_K && ruleSuit(w) == 0 &&
         ruleColor(w) == COLOR_ANY;
}

// Of a sink foundation, whether only its size counts: its own rules never
// read its top card, and no rule reads its bottom card (a base that others
// follow, or a count of Kings laid first).
bool sizeOnly(const Tcell& f) {
  for (int32_t w : {f.rule, f.sameKindRule}) {
    if (!topUnread(w)) return false;
    const int rank = ruleRank(w);
    if (rank == RANK_SAME_BASE || rank == RANK_KINGS_FIRST || rank == RANK_RANDOM_BASE ||
        rank == RANK_RANDOM_BASE_PLUS_1)
      return false;
  }
  return true;
}

}  // namespace

PositionHasher::PositionHasher(const Board& board) {
  const int n = board.cellCount();
  class_.resize(n);
  keysPasses_.resize(n);
  sink_.assign(n, false);
  sizeOnly_.assign(n, false);
  // A game won by finished piles looks at every card of every pile.
  if (board.finishMode != 2) {
    bool gathersAll = false;
    int gatheredKinds = 0;
    for (int i = 0; i < n; ++i) {
      const Tcell& p = board.cell(i);
      if (p.kind != KIND_STOCK) continue;
      if (p.stockDeal == STOCK_REBASE || p.stockDeal == STOCK_BOTTOM_TO_TOP) gathersAll = true;
      if (p.redeals != 0) gatheredKinds |= board.chooseDest(i);  // a redeal gathers its targets
    }
    for (int f = 0; f < n && !gathersAll; ++f) {
      const Tcell& fd = board.cell(f);
      if (fd.kind != KIND_FOUNDATION || fd.autoFill > 0 ||
          (gatheredKinds & (1 << KIND_FOUNDATION)) != 0)
        continue;
      bool sink = true;
      const int onF = ranksOn(board, f);
      for (int d = 0; d < n && sink; ++d) {
        const Tcell& p = board.cell(d);
        if (p.linkRule != 0 && p.link == f) sink = false;  // its cards are looked at
        // (A pile of Kings never takes from a discard pile no King reaches.)
        if (d != f && !neverTakesFrom(p, fd) && (ranksTaken(p, fd) & onF) != 0) sink = false;
      }
      sink_[f] = sink;
      if (sink) sizeOnly_[f] = sizeOnly(fd);
    }
  }
  for (int i = 0; i < n; ++i) {
    class_[i] = i;
    const Tcell& p = board.cell(i);
    keysPasses_[i] = p.redeals != 0 && p.redeals != REDEALS_UNLIMITED;
  }

  // Which piles something singles out: a pile covered by another or covering
  // one, the linked pile of a rule, and the kinds a stock or an automatic
  // filling deals to (they go through their targets in index order).
  std::vector<bool> singled(n, false);
  int dealtKinds = 0;
  bool ordersAll = false;
  for (int i = 0; i < n; ++i) {
    const Tcell& p = board.cell(i);
    for (int32_t cover : {p.cover1, p.cover2}) {
      if (cover == 0) continue;
      singled[i] = true;
      const int covered = i + cover;
      if (covered >= 0 && covered < n) singled[covered] = true;
    }
    if (p.linkRule != 0) {
      singled[i] = true;
      if (p.link >= 0 && p.link < n) singled[p.link] = true;
    }
    if (namesFirstBase(p.rule) || namesFirstBase(p.outRule) || namesFirstBase(p.sameKindRule))
      singled[i] = true;
    if (p.kind == KIND_STOCK || p.kind == KIND_WASTE || i == board.wasteCell) singled[i] = true;
    if (p.kind == KIND_STOCK || p.autoFill > 0) dealtKinds |= board.chooseDest(i);
    // These redeals visit every pile in index order.
    if (p.kind == KIND_STOCK && (p.stockDeal == STOCK_REBASE || p.stockDeal == STOCK_BOTTOM_TO_TOP))
      ordersAll = true;
  }
  if (ordersAll) return;
  // Pairs that pair off go to the first foundation, whichever its like.
  if (board.gameType && board.gameType->pairCode != 0) {
    for (int i = 0; i < n; ++i) {
      if (board.cell(i).kind != KIND_FOUNDATION) continue;
      singled[i] = true;
      break;
    }
  }

  for (int i = 0; i < n; ++i) {
    const Tcell& p = board.cell(i);
    if (singled[i] || (dealtKinds & (1 << p.kind)) != 0) continue;
    for (int j = 0; j < i; ++j) {
      if (class_[j] != j || singled[j]) continue;
      if (sameRules(p, board.cell(j))) {
        class_[i] = j;
        break;
      }
    }
  }
}

PositionKey PositionHasher::key(const SolverTable& table) const {
  const Board& b = table.board();
  uint64_t lo = 0, hi = 0;
  const int n = b.cellCount();
  for (int i = 0; i < n; ++i) {
    const Tcell& p = b.cell(i);
    uint64_t h1 = 0xcbf29ce484222325ULL ^ static_cast<uint64_t>(p.len);
    uint64_t h2 = 0x84222325cbf29ce4ULL + static_cast<uint64_t>(p.len);
    auto add = [&](int k) {
      const uint64_t v = static_cast<uint8_t>(p.card[k]) | (p.hidden[k] ? 0x80u : 0u);
      h1 = (h1 ^ v) * 0x100000001b3ULL;
      h2 = (h2 + v) * 0x9e3779b97f4a7c15ULL;
    };
    if (sizeOnly_[i]) {
      // Its size alone: p.len is in the hash already.
    } else if (sink_[i] && p.len > 2) {
      add(0);
      add(p.len - 1);
    } else {
      for (int k = 0; k < p.len; ++k) add(k);
    }
    if (keysPasses_[i]) {
      h1 ^= static_cast<uint64_t>(p.passCount) << 40;
      h2 += static_cast<uint64_t>(p.passCount) << 48;
    }
    // A sum over the piles, salted by class: the order within a class drops out.
    const uint64_t salt = static_cast<uint64_t>(class_[i] + 1) * 0xd6e8feb86659fd93ULL;
    lo += mix(h1 ^ salt);
    hi += mix(h2 + salt * 3);
  }
  const uint64_t flags = (b.autoPending ? 1u : 0u) | (table.playBackSuppressed() ? 2u : 0u);
  lo += mix(0x51ed27a1ULL ^ (static_cast<uint64_t>(b.seed) << 8) ^ flags);
  hi += mix(0x2545f491ULL + (static_cast<uint64_t>(b.seed) << 4) + flags * 7);
  return {lo, hi};
}
