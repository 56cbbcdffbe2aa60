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

}  // namespace

PositionHasher::PositionHasher(const Board& board) {
  const int n = board.cellCount();
  class_.resize(n);
  keysPasses_.resize(n);
  sink_.assign(n, false);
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
      for (int d = 0; d < n && sink; ++d) {
        const Tcell& p = board.cell(d);
        if (p.linkRule != 0 && p.link == f) sink = false;  // its cards are looked at
        if (d != f && !neverTakesFrom(p, fd)) sink = false;
      }
      sink_[f] = sink;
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
    if (sink_[i] && p.len > 2) {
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

KeySet::KeySet() : slots_(1u << 12) {}

bool KeySet::insert(PositionKey key) {
  if (key.lo == 0 && key.hi == 0) key.lo = 1;  // the empty slot's value
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const size_t m = slots_.size() - 1;
  for (size_t i = key.lo & m;; i = (i + 1) & m) {
    PositionKey& s = slots_[i];
    if (s.lo == 0 && s.hi == 0) {
      s = key;
      ++size_;
      return true;
    }
    if (s == key) return false;
  }
}

void KeySet::grow() {
  std::vector<PositionKey> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t m = slots_.size() - 1;
  for (const PositionKey& key : old) {
    if (key.lo == 0 && key.hi == 0) continue;
    size_t i = key.lo & m;
    while (slots_[i].lo != 0 || slots_[i].hi != 0) i = (i + 1) & m;
    slots_[i] = key;
  }
}
