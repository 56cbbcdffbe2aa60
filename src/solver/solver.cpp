// A best-first search over tables. Each table reached is kept as a node:
// its parent, the action that led to it and the log position after it, so
// that any node can be brought back by taking the log back to the common
// ancestor and playing the path down again. The node whose table looks most
// promising is expanded next; a transposition table of table keys makes sure
// each table is expanded once, so an exhausted queue proves the deal lost.

#include "solver/solver.h"

#include <chrono>
#include <queue>
#include <utility>

#include "catalogue/record_form.h"
#include "solver/position_key.h"

const char* outcomeWord(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Solved:
      return "solved";
    case SolveOutcome::Unsolved:
      return "unsolved";
    case SolveOutcome::Unknown:
      return "unknown";
  }
  return "unknown";
}

namespace {

// How a table is valued: done cards most, then what stands in their way.
constexpr int W_DONE = 60;
constexpr int W_HIDDEN = 12;  // a face-down card outside the stock
constexpr int W_BREAK = 6;    // a card that does not build on the one below it
constexpr int W_BLOCKER = 4;  // a card lying on a lower card
constexpr int W_EMPTY_CELL = 8;
constexpr int W_EMPTY_PILE = 16;

// Ties between equally valued tables go to the action of the kind a player
// tries first: to a foundation, then one that turns a card.
constexpr int ACTION_STEPS = 16;

using Clock = std::chrono::steady_clock;

class Search {
 public:
  Search(SolverTable& table, const SolveLimits& limits)
      : table_(table), limits_(limits), hasher_(table.board()), start_(Clock::now()) {}

  SolveResult run();

 private:
  struct Node {
    int32_t parent;
    int32_t depth;
    SolverAction via;
    TableMark after;
    bool suppressed;  // automatic play was held back after this node's last record
  };
  struct Candidate {
    SolverAction action;
    int bonus;
  };

  bool goTo(int node);
  // Expands the current node; true when a child wins.
  bool expand(int node);
  void generate(int node, std::vector<Candidate>& out);
  int evaluate();
  int actionBonus(const SolverAction& a) const;
  bool reversesLastMove(int node, int dst, int src, int from) const;
  bool outOfBounds();
  std::vector<SolverAction> pathTo(int node) const;
  void push(int node, int value, int bonus);

  SolverTable& table_;
  const SolveLimits& limits_;
  PositionHasher hasher_;
  Clock::time_point start_;
  KeySet seen_;
  std::vector<Node> nodes_;
  std::priority_queue<std::pair<int64_t, int32_t>> open_;
  uint32_t pushed_ = 0;
  int current_ = 0;
  // A bound of the game (the move log's size, the frames an action may take)
  // cut the search somewhere: an exhausted queue then proves nothing.
  bool incomplete_ = false;
  bool stopped_ = false;
  std::vector<SolverAction> line_;
  std::vector<Candidate> candidates_;
  std::vector<int> path_;
};

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

SolveResult Search::run() {
  SolveResult result;
  const TableMark rootMark = table_.mark();
  nodes_.push_back({-1, 0, {}, rootMark, table_.playBackSuppressed()});
  seen_.insert(hasher_.key(table_));
  if (table_.won()) {
    result.outcome = SolveOutcome::Solved;
  } else {
    push(0, evaluate(), 0);
    bool solved = false;
    while (!open_.empty() && !solved) {
      if (outOfBounds()) break;
      const int node = open_.top().second;
      open_.pop();
      if (!goTo(node)) {
        incomplete_ = true;
        break;
      }
      solved = expand(node);
    }
    if (solved)
      result.outcome = SolveOutcome::Solved;
    else if (open_.empty() && !incomplete_ && !stopped_)
      result.outcome = SolveOutcome::Unsolved;
    else
      result.outcome = SolveOutcome::Unknown;
  }
  result.line = std::move(line_);
  result.states = seen_.size();
  table_.undoTo(rootMark);
  result.seconds = secondsSince(start_);
  return result;
}

bool Search::outOfBounds() {
  if (seen_.size() >= limits_.maxStates) stopped_ = true;
  if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) stopped_ = true;
  if (secondsSince(start_) >= limits_.maxSeconds) stopped_ = true;
  return stopped_;
}

void Search::push(int node, int value, int bonus) {
  const int64_t priority = static_cast<int64_t>(value) * ACTION_STEPS + bonus;
  // Among equals the newest node first: the search keeps going down a line.
  open_.push({priority * (int64_t{1} << 32) + pushed_++, node});
}

// Brings the table to `node`: back along the log to the common ancestor of
// the current node and `node`, then down the path to it.
bool Search::goTo(int node) {
  int a = current_;
  int t = node;
  path_.clear();
  while (nodes_[t].depth > nodes_[a].depth) {
    path_.push_back(t);
    t = nodes_[t].parent;
  }
  while (nodes_[a].depth > nodes_[t].depth) a = nodes_[a].parent;
  while (a != t) {
    path_.push_back(t);
    t = nodes_[t].parent;
    a = nodes_[a].parent;
  }
  table_.undoTo(nodes_[a].after);
  current_ = a;
  for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
    const Node& n = nodes_[*it];
    if (table_.apply(n.via) != SolverTable::Played::Done || table_.mark().logPos != n.after.logPos)
      return false;  // the table did not play as it did before
    current_ = *it;
  }
  return true;
}

bool Search::expand(int node) {
  if (table_.logFull()) {
    incomplete_ = true;
    return false;
  }
  generate(node, candidates_);
  const TableMark here = nodes_[node].after;
  for (const Candidate& c : candidates_) {
    const SolverTable::Played played = table_.apply(c.action);
    if (played == SolverTable::Played::Unsettled) incomplete_ = true;
    if (played != SolverTable::Played::Done) continue;
    if (table_.won()) {
      line_ = pathTo(node);
      line_.push_back(c.action);
      seen_.insert(hasher_.key(table_));
      return true;
    }
    if (seen_.insert(hasher_.key(table_))) {
      nodes_.push_back(
          {node, nodes_[node].depth + 1, c.action, table_.mark(), table_.playBackSuppressed()});
      push(static_cast<int>(nodes_.size()) - 1, evaluate(), c.bonus);
    }
    table_.undoTo(here);
    if (seen_.size() >= limits_.maxStates) break;
  }
  return false;
}

std::vector<SolverAction> Search::pathTo(int node) const {
  std::vector<SolverAction> line;
  for (int n = node; n > 0; n = nodes_[n].parent) line.push_back(nodes_[n].via);
  return {line.rbegin(), line.rend()};
}

// The move just made put cards from `src` onto `dst`, logged one record and
// set nothing else going: moving them straight back gives the table before.
bool Search::reversesLastMove(int node, int dst, int src, int from) const {
  const Node& n = nodes_[node];
  if (node == 0 || n.via.kind != SolverAction::Move || n.via.a != src || n.via.b != dst)
    return false;
  const Node& parent = nodes_[n.parent];
  if (n.after.logPos - parent.after.logPos != 1 || !parent.after.autoPending || parent.suppressed)
    return false;
  const Board& b = table_.board();
  if (b.cell(src).kind == KIND_FOUNDATION || b.cell(dst).kind == KIND_FOUNDATION) return false;
  const MoveRecord& r = table_.board().gameData->moveLog[n.after.logPos - 1];
  return !r.unhid && r.back == from;
}

int Search::actionBonus(const SolverAction& a) const {
  const Board& b = table_.board();
  switch (a.kind) {
    case SolverAction::Tap:
      return 3;
    case SolverAction::Stock:
      return -1;
    case SolverAction::Move:
      break;
  }
  const Tcell& dst = b.cell(a.a);
  const Tcell& src = b.cell(a.b);
  if (src.kind == KIND_FOUNDATION) return -4;
  if (dst.kind == KIND_FOUNDATION) return 4;
  if (a.c >= 1 && src.hidden[a.c - 1] && src.hiddenTop == 0) return 3;
  if (a.c == 0 && src.kind != KIND_STOCK && src.kind != KIND_WASTE) return 2;
  if (dst.len == 0) return -2;
  return 0;
}

void Search::generate(int node, std::vector<Candidate>& out) {
  out.clear();
  const Board& b = table_.board();
  const int n = b.cellCount();
  for (int src = 0; src < n; ++src) {
    const Tcell& s = b.cell(src);
    if (s.len == 0) continue;
    // A moving stack never carries a face-down card.
    int lowest = s.len;
    while (lowest > 0 && !s.hidden[lowest - 1]) --lowest;
    for (int from = lowest; from < s.len; ++from) {
      for (int dst = 0; dst < n; ++dst) {
        if (dst == src) continue;
        if (b.cell(dst).len == 0 && hasher_.classOf(dst) != dst) {
          // Empty piles of one class are alike: only the first of them is tried.
          bool earlier = false;
          for (int k = hasher_.classOf(dst); k < dst && !earlier; ++k)
            earlier = hasher_.classOf(k) == hasher_.classOf(dst) && b.cell(k).len == 0;
          if (earlier) continue;
        }
        // A whole pile moved to an empty pile of its own class changes nothing.
        if (from == 0 && b.cell(dst).len == 0 && hasher_.interchangeable(src, dst)) continue;
        if (!b.testMove(dst, src, from, 0)) continue;
        if (reversesLastMove(node, dst, src, from)) continue;
        SolverAction a;
        a.kind = SolverAction::Move;
        a.a = static_cast<int16_t>(dst);
        a.b = static_cast<int16_t>(src);
        a.c = static_cast<int16_t>(from);
        out.push_back({a, actionBonus(a)});
      }
    }
  }
  for (int p = 0; p < n; ++p) {
    const Tcell& c = b.cell(p);
    SolverAction a;
    a.a = static_cast<int16_t>(p);
    if (c.kind == KIND_STOCK) {
      const bool passesLeft = c.redeals == REDEALS_UNLIMITED || c.passCount < c.redeals;
      if (c.len == 0 ? !passesLeft : c.stockDeal == STOCK_NOTHING) continue;
      a.kind = SolverAction::Stock;
    } else if (c.len > 0 && c.hidden[c.len - 1] && c.hiddenTop != 1) {
      a.kind = SolverAction::Tap;
      a.b = static_cast<int16_t>(c.len - 1);
    } else {
      continue;
    }
    out.push_back({a, actionBonus(a)});
  }
}

int Search::evaluate() {
  Board& b = table_.board();
  b.calcDone();
  int value = b.doneCards * W_DONE;
  const int n = b.cellCount();
  for (int i = 0; i < n; ++i) {
    const Tcell& p = b.cell(i);
    if (p.kind == KIND_FOUNDATION || p.kind == KIND_STOCK) continue;
    if (p.len == 0) {
      if (ruleRank(p.rule) != 14 && p.kind != KIND_WASTE)
        value += p.kind == KIND_CELL ? W_EMPTY_CELL : W_EMPTY_PILE;
      continue;
    }
    int lowest = 14;
    for (int k = 0; k < p.len; ++k) {
      const Card c = p.card[k];
      if (p.hidden[k]) value -= W_HIDDEN;
      if (k > 0) {
        const Card below = p.card[k - 1];
        if (p.hidden[k - 1] || !Board::seqTest(p.rule, below, c, nullptr) ||
            !Board::suitTest(p.rule, below, c))
          value -= W_BREAK;
      }
      if (cardRank(c) > lowest) value -= W_BLOCKER;
      if (cardRank(c) < lowest) lowest = cardRank(c);
    }
  }
  return value;
}

}  // namespace

SolveResult solve(SolverTable& table, const SolveLimits& limits) {
  Search search(table, limits);
  return search.run();
}

SolveResult solveDeal(int game, uint32_t seed, const SolveLimits& limits) {
  SolverTable table(game, seed);
  return solve(table, limits);
}
