// SPDX-License-Identifier: GPL-3.0-or-later
// A best-first search over tables. Each table reached is kept as a node:
// its parent, the action that led to it, the log position after it and the
// records its action logged, so that any node can be brought back by taking
// the log back to the common ancestor and carrying the records of the path
// out again. A transposition table of table keys makes sure each table is
// expanded once, so running out of nodes proves the deal lost.
//
// How promising a table looks is a matter of taste, and a taste that suits
// one deal leads another astray for a long time. So the solver first runs
// short searches with one taste each, which find most wins soonest, and then
// a depth-first search that keeps only the keys of the tables it reached, so
// it can exhaust spaces a hundred times larger and prove a deal lost. (A
// search can also value every node by all the tastes, a queue for each, the
// next node coming from each queue in turn.)

#include "solver/solver.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <utility>

#include "catalogue/record_form.h"
#include "solver/fast_search.h"
#include "solver/move_generator.h"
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

// What a table shows that a taste may weigh.
struct Features {
  int done = 0;      // cards done
  int hidden = 0;    // face-down cards outside the stock
  int breaks = 0;    // cards that do not build on the one below them
  int blockers = 0;  // cards lying on a lower card
  int emptyCells = 0;
  int emptyPiles = 0;  // empty piles, other than free cells, that take cards
  int nextDepth = 0;   // cards above the next card of each foundation
  // Cards still in a stock that deals onto the tableau: dealt, each lands on
  // a card it does not build on, so each counts as a break to come, and the
  // deal itself is no loss.
  int undealt = 0;
};

struct Taste {
  int done, hidden, breaks, blocker, emptyCell, emptyPile, next;
  int value(const Features& f) const {
    return f.done * done - f.hidden * hidden - (f.breaks + f.undealt) * breaks -
           f.blockers * blocker + f.emptyCells * emptyCell + f.emptyPiles * emptyPile -
           f.nextDepth * next;
  }
};

// Found by surveys of Freecell and Klondike deals: each wins deals the
// others are slow at.
constexpr Taste TASTES[] = {
    {30, 12, 4, 8, 20, 40, 10},  // spaces and the next cards
    {20, 12, 0, 4, 20, 40, 10},  // the same, caring less for order
    {60, 12, 6, 4, 8, 16, 5},    // done cards first
    {30, 12, 10, 0, 20, 40, 0},  // tidy piles
    {30, 12, 4, 8, 20, 40, 0},   // spaces, wherever the next cards are
};
constexpr int TASTE_COUNT = sizeof TASTES / sizeof TASTES[0];

// The short searches: tables each search may reach in the first round, and
// rounds, each with twice the tables of the one before.
constexpr uint64_t QUICK_ROUND_STATES = 4000;
constexpr int QUICK_ROUNDS = 2;

// Ties between equally valued tables go to the action of the kind a player
// tries first: to a foundation, then one that turns a card.
constexpr int ACTION_STEPS = 16;
// Some moves are rarely wanted: taking a card back from a foundation, and
// splitting a run to put its upper part where it does not build (it gives up
// a link for nothing, unless what it uncovers is needed). A node holds them
// back until it comes up a second time, this much lower.
constexpr int HELD_BACK_PENALTY = 1000;
// A won game replays itself, a record every four frames or so, and
// tablorum-cli play gives the last action 10000 frames to come to rest: a
// longer win would not be seen to the end.
constexpr int MAX_REPLAYED_RECORDS = 2000;
// The next card of a foundation that is nowhere in sight counts as this deep.
constexpr int NOT_IN_SIGHT = 20;

// Whether `upper` lies on `lower` as a pile's own rules would have it: it
// builds on it, and the two may be lifted together.
bool linked(const Tcell& pile, Card lower, Card upper) {
  return Board::buildsOn(pile.rule, lower, upper) && Board::buildsOn(pile.outRule, lower, upper);
}

// A move that would take the last action straight back (it moved cards from
// `dst` to `src` from `from`, logged one record and set nothing else going):
// making it gives the table before, which the search has seen.
struct Reversal {
  bool known = false;
  int dst = 0, src = 0, from = 0;
};

struct Candidate {
  SolverAction action;
  int bonus;
};

// The actions the searches try on a table, with the bonus that breaks ties
// between them.
class ActionMaker {
 public:
  ActionMaker(SolverTable& table, const PositionHasher& hasher) : table_(table), hasher_(hasher) {}

  // The actions of the table as it stands: with `heldBack`, only the moves
  // rarely wanted (see holdsBack), else all the others; `reversal` is left out.
  void generate(const Reversal& reversal, bool heldBack, std::vector<Candidate>& out);
  int actionBonus(const SolverAction& a) const;

 private:
  bool holdsBack(const Tcell& src, int from, int lowest, const Tcell& dst) const;

  SolverTable& table_;
  const PositionHasher& hasher_;
  std::vector<PileMove> moves_;
  std::vector<bool> redundantEmpty_;
};

// A move record in half the room: the piles and the card indices fit a
// byte each in every game held (at most 208 cards a pile).
struct PackedRecord {
  int32_t moveNo;
  uint8_t src, dst, from, back, unhid, pair, facedDown, reserved;

  static bool fits(const MoveRecord& r) {
    auto byte = [](int32_t v) { return v >= 0 && v <= 255; };
    return byte(r.src) && byte(r.dst) && byte(r.from) && byte(r.back);
  }
  static PackedRecord of(const MoveRecord& r) {
    return {r.moveNo,
            static_cast<uint8_t>(r.src),
            static_cast<uint8_t>(r.dst),
            static_cast<uint8_t>(r.from),
            static_cast<uint8_t>(r.back),
            r.unhid,
            r.pair,
            r.facedDown,
            r.reserved};
  }
  MoveRecord record() const {
    MoveRecord r;
    r.src = src;
    r.dst = dst;
    r.from = from;
    r.back = back;
    r.moveNo = moveNo;
    r.unhid = unhid;
    r.pair = pair;
    r.facedDown = facedDown;
    r.reserved = reserved;
    return r;
  }
};

class Search {
 public:
  // Values nodes by the tastes from `firstTaste` on, `tasteCount` of them,
  // and stops after `maxStates` tables.
  Search(SolverTable& table, const PositionHasher& hasher, const SolveLimits& limits,
         int firstTaste, int tasteCount, uint64_t maxStates)
      : table_(table),
        watch_(limits),
        hasher_(hasher),
        firstTaste_(firstTaste),
        tasteCount_(tasteCount),
        maxStates_(maxStates),
        maker_(table, hasher) {}

  SolveResult run();

 private:
  struct Node {
    int32_t parent;
    int32_t depth;
    SolverAction via;
    TableMark after;
    uint32_t records;  // where the records of `via` start in records_
    bool suppressed;   // automatic play was held back after this node's last record
    bool expanded;
    bool heldBackTried;
  };
  struct Open {
    int64_t priority;
    int32_t node;
    bool heldBack;  // the node's held-back moves are to be tried
    bool operator<(const Open& o) const { return priority < o.priority; }
  };
  bool goTo(int node);
  // Keeps the table reached from `node` by `via` as a new node, unless seen;
  // true when it is won.
  bool adopt(int node, const SolverAction& via, int bonus);

  // Expands the current node; true when a child wins.
  bool expand(int node, bool heldBack);
  Features features();
  Reversal reversalOf(int node) const;
  bool outOfBounds();
  // The memory the search holds, with room for the next growth.
  size_t bytesHeld() const;
  bool openEmpty() const;
  std::vector<SolverAction> pathTo(int node) const;
  void push(int node, const Features& f, int bonus, bool heldBack);

  SolverTable& table_;
  Stopwatch watch_;
  const PositionHasher& hasher_;
  int firstTaste_;
  int tasteCount_;
  uint64_t maxStates_;
  KeySet seen_;
  std::vector<Node> nodes_;
  std::vector<Features> features_;
  // The records each node's action logged, node after node.
  // In blocks, so that no copy is held beside them as they grow.
  std::deque<PackedRecord> records_;
  std::vector<MoveRecord> unpacked_;
  // The faces of the cards at each node, faceBytes_ a node.
  std::vector<uint8_t> faces_;
  size_t faceBytes_ = 0;
  const uint8_t* facesOf(int node) const { return faces_.data() + faceBytes_ * node; }
  // A queue that tells the array it keeps.
  struct Queue : std::priority_queue<Open> {
    const std::vector<Open>& array() const { return c; }
  };
  Queue open_[TASTE_COUNT];
  uint32_t pushed_ = 0;
  int current_ = 0;
  // A bound of the game (the move log's size, the frames an action may take)
  // cut the search somewhere: running out of nodes then proves nothing.
  bool incomplete_ = false;
  std::vector<SolverAction> line_;
  ActionMaker maker_;
  std::vector<Candidate> candidates_;

  std::vector<int> path_;
};

SolveResult Search::run() {
  SolveResult result;
  const TableMark rootMark = table_.mark();
  nodes_.push_back({-1, 0, {}, rootMark, 0, table_.playBackSuppressed(), false, false});
  faceBytes_ = static_cast<size_t>(table_.faceBytes());
  faces_.resize(faceBytes_);
  table_.saveFaces(faces_.data());
  seen_.insert(hasher_.key(table_));
  if (table_.won()) {
    result.outcome = SolveOutcome::Solved;
  } else {
    features_.push_back(features());
    push(0, features_[0], 0, false);
    bool solved = false;
    for (int turn = 0; !openEmpty() && !solved; turn = (turn + 1) % tasteCount_) {
      Queue& queue = open_[turn];
      // The next node of this queue that no other queue has expanded yet.
      while (!queue.empty()) {
        const Open& top = queue.top();
        const Node& n = nodes_[top.node];
        if (!(top.heldBack ? n.heldBackTried : n.expanded)) break;
        queue.pop();
      }
      if (queue.empty()) continue;
      if (outOfBounds()) break;
      const Open next = queue.top();
      queue.pop();
      if (!goTo(next.node)) {
        incomplete_ = true;
        break;
      }
      solved = expand(next.node, next.heldBack);
    }
    if (solved)
      result.outcome = SolveOutcome::Solved;
    else if (openEmpty() && !incomplete_ && !watch_.stopped())
      result.outcome = SolveOutcome::Unsolved;
    else
      result.outcome = SolveOutcome::Unknown;
  }
  result.line = std::move(line_);
  result.states = seen_.size();
  table_.undoTo(rootMark, facesOf(0));
  result.seconds = watch_.seconds();
  return result;
}

bool Search::openEmpty() const {
  for (const auto& queue : open_)
    if (!queue.empty()) return false;
  return true;
}

bool Search::outOfBounds() {
  if (seen_.size() >= maxStates_ || bytesHeld() > SEARCH_BYTES) watch_.stop();
  return watch_.overEvery(1);
}

size_t Search::bytesHeld() const {
  RoomCount room;
  room.add(nodes_).add(features_).add(faces_).add(seen_);
  room.bytes(records_.size() * sizeof(PackedRecord));
  for (const Queue& queue : open_) room.add(queue.array());
  return room.total();
}

void Search::push(int node, const Features& f, int bonus, bool heldBack) {
  // Among equals the newest node first: the search keeps going down a line.
  const int64_t order = pushed_++;
  for (int t = 0; t < tasteCount_; ++t) {
    int value = TASTES[firstTaste_ + t].value(f);
    if (heldBack) value -= HELD_BACK_PENALTY;
    const int64_t priority = static_cast<int64_t>(value) * ACTION_STEPS + bonus;
    open_[t].push({priority * (int64_t{1} << 32) + order, node, heldBack});
  }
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
  table_.undoTo(nodes_[a].after, facesOf(a));
  current_ = a;
  for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
    const Node& n = nodes_[*it];
    const int count = n.after.logPos - nodes_[n.parent].after.logPos;
    unpacked_.clear();
    for (int k = 0; k < count; ++k) unpacked_.push_back(records_[n.records + k].record());
    table_.redoRecords(unpacked_.data(), count, n.after);
    if (table_.mark().logPos != n.after.logPos) return false;  // the log would not take them
    current_ = *it;
  }
  return true;
}

bool Search::expand(int node, bool heldBack) {
  if (heldBack) {
    nodes_[node].heldBackTried = true;
  } else {
    nodes_[node].expanded = true;
    push(node, features_[node], 0, true);  // its held-back moves, later
  }
  if (table_.logFull()) {
    incomplete_ = true;
    return false;
  }
  maker_.generate(reversalOf(node), heldBack, candidates_);
  const TableMark here = nodes_[node].after;
  for (const Candidate& c : candidates_) {
    const SolverTable::Played played = table_.apply(c.action);
    if (played == SolverTable::Played::Unsettled) incomplete_ = true;
    if (played != SolverTable::Played::Done) continue;
    const bool won = adopt(node, c.action, c.bonus);
    if (won) return true;
    table_.undoTo(here, facesOf(node));
    if (seen_.size() >= maxStates_) return false;
  }
  return false;
}

bool Search::adopt(int node, const SolverAction& via, int bonus) {
  const TableMark here = nodes_[node].after;
  if (table_.won()) {
    if (table_.mark().logPos <= MAX_REPLAYED_RECORDS) {
      line_ = pathTo(node);
      line_.push_back(via);
      seen_.insert(hasher_.key(table_));
      return true;
    }
    incomplete_ = true;  // a win, but one tablorum-cli play would not see out
    return false;
  }
  const TableMark after = table_.mark();
  const MoveRecord* log = table_.store().moveLog;
  for (int k = here.logPos; k < after.logPos; ++k)
    if (!PackedRecord::fits(log[k])) {
      incomplete_ = true;  // a table the search cannot keep
      return false;
    }
  if (seen_.insert(hasher_.key(table_))) {
    nodes_.push_back({node, nodes_[node].depth + 1, via, after,
                      static_cast<uint32_t>(records_.size()), table_.playBackSuppressed(), false,
                      false});
    for (int k = here.logPos; k < after.logPos; ++k) records_.push_back(PackedRecord::of(log[k]));
    faces_.resize(faces_.size() + faceBytes_);
    table_.saveFaces(faces_.data() + faces_.size() - faceBytes_);
    features_.push_back(features());
    push(static_cast<int>(nodes_.size()) - 1, features_.back(), bonus, false);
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
Reversal Search::reversalOf(int node) const {
  Reversal r;
  const Node& n = nodes_[node];
  if (node == 0 || n.via.kind != SolverAction::Move) return r;
  const Node& parent = nodes_[n.parent];
  if (n.after.logPos - parent.after.logPos != 1 || !parent.after.autoPending || parent.suppressed)
    return r;
  const Board& b = table_.board();
  if (b.cell(n.via.a).kind == KIND_FOUNDATION || b.cell(n.via.b).kind == KIND_FOUNDATION) return r;
  const PackedRecord& rec = records_[n.records];
  if (rec.unhid) return r;
  r.known = true;
  r.dst = n.via.b;
  r.src = n.via.a;
  r.from = rec.back;
  return r;
}

int ActionMaker::actionBonus(const SolverAction& a) const {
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
  if (dst.kind == KIND_FOUNDATION) return 4;
  if (a.c >= 1 && src.hidden[a.c - 1] && src.hiddenTop == 0) return 3;
  if (a.c == 0 && src.kind != KIND_STOCK && src.kind != KIND_WASTE) return 2;
  if (dst.len == 0) return -2;
  return 0;
}

// A move from a foundation, or one that splits a run of `src` at `from` and
// puts the upper part where it does not build on the top card.
bool ActionMaker::holdsBack(const Tcell& src, int from, int lowest, const Tcell& dst) const {
  if (src.kind == KIND_FOUNDATION) return true;
  // A pile built regardless of sequence (a waste, a reserve) has no runs.
  if (from <= lowest || dst.kind == KIND_FOUNDATION ||
      (ruleSeq(src.rule) == 0 && !ruleDoubling(src.rule)))
    return false;
  const Card moving = src.card[from];
  return linked(src, src.card[from - 1], moving) &&
         (dst.len == 0 || dst.hidden[dst.len - 1] || !linked(src, dst.top(), moving));
}

void ActionMaker::generate(const Reversal& reversal, bool heldBack, std::vector<Candidate>& out) {
  out.clear();
  const Board& b = table_.board();
  const int n = b.cellCount();
  // Empty piles of one class are alike: only the first of them is tried.
  redundantEmpty_.assign(static_cast<size_t>(n), false);
  for (int dst = 0; dst < n; ++dst) {
    const int cls = hasher_.classOf(dst);
    if (b.cell(dst).len != 0 || cls == dst) continue;
    for (int k = cls; k < dst; ++k)
      if (hasher_.classOf(k) == cls && b.cell(k).len == 0) redundantEmpty_[dst] = true;
  }
  legalMoves(b, moves_, &hasher_.sinks());
  for (const PileMove& m : moves_) {
    const int dst = m.dst, src = m.src, from = m.from;
    if (redundantEmpty_[dst]) continue;
    const Tcell& s = b.cell(src);
    // A whole pile moved to an empty pile of its own class changes nothing.
    if (from == 0 && b.cell(dst).len == 0 && hasher_.interchangeable(src, dst)) continue;
    int lowest = s.len;
    while (lowest > 0 && !s.hidden[lowest - 1]) --lowest;
    if (holdsBack(s, from, lowest, b.cell(dst)) != heldBack) continue;
    if (reversal.known && reversal.dst == dst && reversal.src == src && reversal.from == from)
      continue;
    SolverAction a;
    a.kind = SolverAction::Move;
    a.a = m.dst;
    a.b = m.src;
    a.c = m.from;
    out.push_back({a, actionBonus(a)});
  }
  if (heldBack) return;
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

Features Search::features() {
  Features f;
  Board& b = table_.board();
  b.calcDone();
  f.done = b.doneCards;
  const int n = b.cellCount();
  for (int i = 0; i < n; ++i) {
    const Tcell& p = b.cell(i);
    if (p.kind == KIND_STOCK) {
      const int targets = b.chooseDest(i);
      if (targets & (1 << KIND_TABLEAU)) f.undealt += p.len;
      // A stock that deals onto a foundation is the player's reserve: each of
      // its cards is as good as done, and turning one over gains nothing.
      if (targets & (1 << KIND_FOUNDATION)) f.done += p.len;
    }
    if (p.kind == KIND_FOUNDATION || p.kind == KIND_STOCK) continue;
    if (p.len == 0) {
      if (ruleRank(p.rule) != 14 && p.kind != KIND_WASTE)
        ++(p.kind == KIND_CELL ? f.emptyCells : f.emptyPiles);
      continue;
    }
    int lowest = 14;
    for (int k = 0; k < p.len; ++k) {
      const Card c = p.card[k];
      if (p.hidden[k]) ++f.hidden;
      if (k > 0) {
        const Card below = p.card[k - 1];
        if (p.hidden[k - 1] || !linked(p, below, c)) ++f.breaks;
      }
      if (cardRank(c) > lowest) ++f.blockers;
      if (cardRank(c) < lowest) lowest = cardRank(c);
    }
  }
  // How deep the next card of each foundation lies.
  for (int i = 0; i < n; ++i) {
    const Tcell& fd = b.cell(i);
    if (fd.kind != KIND_FOUNDATION || fd.len >= fd.fullSize || fd.len >= 13) continue;
    int best = NOT_IN_SIGHT;
    for (int j = 0; j < n && best > 0; ++j) {
      const Tcell& p = b.cell(j);
      if (p.kind == KIND_FOUNDATION) continue;
      for (int k = p.len - 1; k >= 0 && p.len - 1 - k < best; --k) {
        const Card c = p.card[k];
        const bool takes =
            fd.len == 0 ? b.takesOnEmpty(fd.rule, c) : b.builds(fd.rule, fd.top(), c);
        if (takes) best = p.len - 1 - k;
      }
    }
    f.nextDepth += best;
  }
  return f;
}

// Whether a stock of the table deals onto the tableau (the Spider family).
bool dealsOntoTableau(const Board& b) {
  for (int p = 0; p < b.cellCount(); ++p)
    if (b.cell(p).kind == KIND_STOCK && b.cell(p).stockDeal != STOCK_NOTHING &&
        (b.chooseDest(p) & (1 << KIND_TABLEAU)) != 0)
      return true;
  return false;
}

// Depth-first over tables with their keys alone: the path is the stack, and
// each table reached is remembered by its key and nothing else, so the
// search holds a hundred times the tables the best-first search can. It
// tries every action, the held-back ones last, so running out of tables with
// no bound of the game in the way proves the deal lost.
class DepthSearch {
 public:
  DepthSearch(SolverTable& table, const PositionHasher& hasher, const SolveLimits& limits,
              uint64_t maxStates)
      : table_(table),
        hasher_(hasher),
        watch_(limits),
        maxStates_(maxStates),
        maker_(table, hasher) {}

  SolveResult run();

 private:
  struct Frame {
    TableMark mark;
    SolverAction via;           // the action that led here from the frame below
    uint32_t first, next, end;  // its actions in pool_
    bool suppressed;
  };

  void enter(const SolverAction& via, const Reversal& reversal);
  void leave();
  Reversal reversalOf(const Frame& parent, const SolverAction& via) const;
  const uint8_t* facesOf(size_t frame) const { return faces_.data() + faceBytes_ * frame; }
  bool outOfBounds();

  SolverTable& table_;
  const PositionHasher& hasher_;
  Stopwatch watch_;
  uint64_t maxStates_;
  ActionMaker maker_;
  KeySet seen_;
  std::vector<Frame> frames_;
  std::vector<Candidate> pool_;
  std::vector<Candidate> scratch_;
  std::vector<uint8_t> faces_;
  size_t faceBytes_ = 0;
  bool incomplete_ = false;
};

bool DepthSearch::outOfBounds() {
  if (seen_.size() >= maxStates_) watch_.stop();
  // The clock is read every few tables: a table takes microseconds.
  return watch_.overEvery(64);
}

Reversal DepthSearch::reversalOf(const Frame& parent, const SolverAction& via) const {
  Reversal r;
  const TableMark after = table_.mark();
  if (via.kind != SolverAction::Move || after.logPos - parent.mark.logPos != 1 ||
      !parent.mark.autoPending || parent.suppressed)
    return r;
  const Board& b = table_.board();
  if (b.cell(via.a).kind == KIND_FOUNDATION || b.cell(via.b).kind == KIND_FOUNDATION) return r;
  const MoveRecord& rec = table_.store().moveLog[parent.mark.logPos];
  if (rec.unhid) return r;
  r.known = true;
  r.dst = via.b;
  r.src = via.a;
  r.from = rec.back;
  return r;
}

// A frame for the table as it stands: its actions, the likeliest first.
void DepthSearch::enter(const SolverAction& via, const Reversal& reversal) {
  Frame f;
  f.mark = table_.mark();
  f.via = via;
  f.suppressed = table_.playBackSuppressed();
  f.first = f.next = static_cast<uint32_t>(pool_.size());
  maker_.generate(reversal, false, scratch_);
  std::stable_sort(scratch_.begin(), scratch_.end(),
                   [](const Candidate& x, const Candidate& y) { return x.bonus > y.bonus; });
  pool_.insert(pool_.end(), scratch_.begin(), scratch_.end());
  maker_.generate(reversal, true, scratch_);
  pool_.insert(pool_.end(), scratch_.begin(), scratch_.end());
  f.end = static_cast<uint32_t>(pool_.size());
  frames_.push_back(f);
  faces_.resize(faceBytes_ * frames_.size());
  table_.saveFaces(faces_.data() + faceBytes_ * (frames_.size() - 1));
}

void DepthSearch::leave() {
  pool_.resize(frames_.back().first);
  frames_.pop_back();
  faces_.resize(faceBytes_ * frames_.size());
  if (!frames_.empty()) table_.undoTo(frames_.back().mark, facesOf(frames_.size() - 1));
}

SolveResult DepthSearch::run() {
  SolveResult result;
  faceBytes_ = static_cast<size_t>(table_.faceBytes());
  const TableMark rootMark = table_.mark();
  std::vector<uint8_t> rootFaces(faceBytes_);
  table_.saveFaces(rootFaces.data());
  seen_.insert(hasher_.key(table_));
  bool solved = table_.won();
  if (!solved) enter({}, {});
  while (!solved && !frames_.empty() && !outOfBounds()) {
    Frame& f = frames_.back();
    if (f.next == f.end) {
      leave();
      continue;
    }
    const Candidate c = pool_[f.next++];
    const SolverTable::Played played = table_.apply(c.action);
    if (played == SolverTable::Played::Unsettled) incomplete_ = true;
    if (played != SolverTable::Played::Done) continue;
    const size_t here = frames_.size() - 1;
    if (table_.won()) {
      if (table_.mark().logPos <= MAX_REPLAYED_RECORDS) {
        for (size_t i = 1; i < frames_.size(); ++i) result.line.push_back(frames_[i].via);
        result.line.push_back(c.action);
        solved = true;
        break;
      }
      incomplete_ = true;  // a win, but one tablorum-cli play would not see out
    } else if (seen_.insert(hasher_.key(table_))) {
      if (!table_.logFull()) {
        enter(c.action, reversalOf(f, c.action));
        continue;
      }
      incomplete_ = true;  // the move log is full: what lies beyond is not searched
    }
    table_.undoTo(frames_[here].mark, facesOf(here));
  }
  if (solved)
    result.outcome = SolveOutcome::Solved;
  else if (frames_.empty() && !incomplete_ && !watch_.stopped())
    result.outcome = SolveOutcome::Unsolved;
  result.states = seen_.size();
  if (!frames_.empty() || solved) table_.undoTo(rootMark, rootFaces.data());
  result.seconds = watch_.seconds();
  return result;
}

}  // namespace

SolveResult solve(SolverTable& table, const SolveLimits& limits) {
  const Stopwatch watch(limits);
  const PositionHasher hasher(table.board());
  SolveResult result;
  // A model of its own decides most deals of the games it can hold far
  // sooner; what it leaves unknown goes to the general search.
  for (FastSearch fast : fastSearches()) {
    FastAnswer answer = fast(table, limits);
    if (!answer.held) continue;
    result.states += answer.result.states;
    if (answer.result.outcome != SolveOutcome::Unknown) {
      result.outcome = answer.result.outcome;
      result.line = std::move(answer.result.line);
      result.seconds = watch.seconds();
      return result;
    }
    break;
  }
  auto run = [&](int firstTaste, int tasteCount, uint64_t states) {
    SolveLimits left = limits;
    left.maxSeconds = watch.left();
    Search search(table, hasher, left, firstTaste, tasteCount, states);
    SolveResult r = search.run();
    result.states += r.states;
    result.outcome = r.outcome;
    result.line = std::move(r.line);
  };
  // Short searches with one taste each, which find most wins soonest; then
  // the depth-first search with keys alone for whatever the bounds leave: it
  // finds the wins of small spaces and proves the lost deals. (A best-first
  // search with all the tastes in its place won fewer deals in the same time.)
  uint64_t budget = QUICK_ROUND_STATES;
  for (int round = 0; round < QUICK_ROUNDS; ++round, budget *= 2) {
    for (int taste = 0; taste < TASTE_COUNT; ++taste) {
      if (result.states + budget >= limits.maxStates) break;
      run(taste, 1, budget);
      if (result.outcome != SolveOutcome::Unknown || watch.left() <= 0) break;
    }
    if (result.outcome != SolveOutcome::Unknown || watch.left() <= 0) break;
  }
  if (result.outcome == SolveOutcome::Unknown && watch.left() > 0 &&
      result.states < limits.maxStates) {
    SolveLimits left = limits;
    left.maxSeconds = watch.left();
    SolveResult r;
    if (dealsOntoTableau(table.board())) {
      // A stock dealt onto the tableau makes a space far too large to
      // exhaust: all the tastes at once find more of its wins.
      r = Search(table, hasher, left, 0, TASTE_COUNT, limits.maxStates - result.states).run();
    } else {
      r = DepthSearch(table, hasher, left, limits.maxStates - result.states).run();
    }
    result.states += r.states;
    result.outcome = r.outcome;
    result.line = std::move(r.line);
  }
  result.seconds = watch.seconds();
  return result;
}

SolveResult solveDeal(int game, uint32_t seed, const SolveLimits& limits) {
  SolverTable table(game, seed);
  return solve(table, limits);
}
