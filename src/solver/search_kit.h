// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every search of the solver shares, so that a model keeps only its
// state, its move generator and its tastes: a stopwatch that reads the clock,
// the cancel flag and the table budget; a set of keys of the tables reached;
// a plan of searches taken in turn, each with its share of what is left; and
// the last word on a line, which is believed only once the engine has played
// it to a win. A model shows itself to the tests through one face (holds,
// actions, the table it sees, the table an action leads to), so that one
// suite holds every model to the engine.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/solver.h"

// The clock, the cancel flag and the tables a search may still reach.
class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Stopwatch(const SolveLimits& limits)
      : start_(Clock::now()), seconds_(limits.maxSeconds), cancel_(limits.cancel) {}
  // A stopwatch started at the same moment as `outer` with its own end.
  Stopwatch(const Stopwatch& outer, double seconds)
      : start_(outer.start_), seconds_(seconds), cancel_(outer.cancel_) {}

  // Starts again from now, with `seconds` on the clock.
  void restart(double seconds) {
    start_ = Clock::now();
    seconds_ = seconds;
    ticks_ = 0;
    stopped_ = false;
  }

  double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  double left() const { return seconds_ - seconds(); }
  bool cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }
  // The clock has run out or the flag is raised; the clock is read at once.
  bool over() const { return cancelled() || seconds() >= seconds_; }
  // The same, reading the clock only every `every`-th call (a power of two):
  // cheap enough to call for every table.
  bool overEvery(uint32_t every) {
    if ((++ticks_ & (every - 1)) != 0) return stopped_;
    stopped_ = stopped_ || over();
    return stopped_;
  }
  // overEvery once gave true, or stop() was called.
  bool stopped() const { return stopped_; }
  void stop() { stopped_ = true; }

 private:
  Clock::time_point start_;
  double seconds_;
  const std::atomic<bool>* cancel_;
  uint32_t ticks_ = 0;
  bool stopped_ = false;
};

// The memory one search may hold, whatever its table bound: a best-first
// search that stores its tables stops (its outcome unknown) before its
// arrays would pass it, so that a whole solve stays within 64 MiB.
constexpr size_t SEARCH_BYTES = size_t{58} << 20;

// A 128-bit key of a table (a 64-bit key has hi 0).
struct TableKey {
  uint64_t lo = 0;
  uint64_t hi = 0;
  bool operator==(const TableKey& o) const { return lo == o.lo && hi == o.hi; }
};

// The keys of the tables reached: open addressing in a power-of-two table at
// most three quarters full, a key of all zero bits standing for a free slot
// (a key that is zero is stored as one). Emptied, it keeps its slots for the
// next search. Its memory is 16 bytes a slot (8 with 64-bit keys): a million
// keys take 32 MiB (16), and while it doubles it holds the old slots too.
template <typename Key>
class KeySetOf {
 public:
  KeySetOf() = default;
  ~KeySetOf() { std::free(slots_); }
  KeySetOf(const KeySetOf&) = delete;
  KeySetOf& operator=(const KeySetOf&) = delete;

  // Adds the key; false when it was there already.
  bool insert(Key key) {
    if (empty(key)) {
      if (zero_) return false;
      zero_ = true;
      ++size_;
      return true;
    }
    if ((size_ + 1) * 4 > capacity_ * 3) grow();
    const size_t mask = capacity_ - 1;
    for (size_t i = slotOf(key) & mask;; i = (i + 1) & mask) {
      Key& s = slots_[i];
      if (empty(s)) {
        s = key;
        ++size_;
        return true;
      }
      if (s == key) return false;
    }
  }
  bool contains(Key key) const {
    if (empty(key)) return zero_;
    if (capacity_ == 0) return false;
    const size_t mask = capacity_ - 1;
    for (size_t i = slotOf(key) & mask;; i = (i + 1) & mask) {
      if (empty(slots_[i])) return false;
      if (slots_[i] == key) return true;
    }
  }
  // Brings the key's slot towards the cache while the caller works on.
  void prefetch(Key key) const {
    if (capacity_ != 0) __builtin_prefetch(&slots_[slotOf(key) & (capacity_ - 1)]);
  }
  size_t size() const { return size_; }
  size_t bytes() const { return capacity_ * sizeof(Key); }
  // It doubles within a tenth of its room.
  bool nearlyFull() const { return (size_ + 1) * 40 > capacity_ * 27; }
  // Empties the set, making room at once for `expected` keys.
  void clear(size_t expected = 0) {
    size_t wanted = 1024;
    while (wanted * 3 < expected * 4) wanted <<= 1;
    if (capacity_ < wanted) {
      std::free(slots_);
      capacity_ = wanted;
      slots_ = static_cast<Key*>(std::calloc(capacity_, sizeof(Key)));
      if (!slots_) std::abort();
    } else {
      for (size_t i = 0; i < capacity_; ++i) slots_[i] = Key{};
    }
    size_ = 0;
    zero_ = false;
  }

 private:
  static bool empty(const Key& k) { return k == Key{}; }
  static size_t slotOf(const Key& k);

  void grow() {
    const size_t old = capacity_;
    Key* from = slots_;
    capacity_ = old == 0 ? 1024 : old * 2;
    slots_ = static_cast<Key*>(std::calloc(capacity_, sizeof(Key)));
    if (!slots_) std::abort();
    const size_t mask = capacity_ - 1;
    for (size_t j = 0; j < old; ++j) {
      const Key& k = from[j];
      if (empty(k)) continue;
      size_t i = slotOf(k) & mask;
      while (!empty(slots_[i])) i = (i + 1) & mask;
      slots_[i] = k;
    }
    std::free(from);
  }

  Key* slots_ = nullptr;
  size_t capacity_ = 0;
  size_t size_ = 0;
  bool zero_ = false;  // the key of all zero bits, which marks a free slot
};

template <>
inline size_t KeySetOf<uint64_t>::slotOf(const uint64_t& k) {
  return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 17);
}
template <>
inline size_t KeySetOf<TableKey>::slotOf(const TableKey& k) {
  return static_cast<size_t>(k.lo ^ (k.hi * 0x9E3779B97F4A7C15ull));
}

using KeySet64 = KeySetOf<uint64_t>;
using KeySet = KeySetOf<TableKey>;

// The bytes of growing arrays: what they hold room for, and the twice as
// large array that one nearly full moves to next (both held while it moves).
class RoomCount {
 public:
  template <typename Vector>
  RoomCount& add(const Vector& v) {
    return bytes(v.capacity() * sizeof(typename Vector::value_type),
                 v.size() * 10 >= v.capacity() * 9);
  }
  template <typename Key>
  RoomCount& add(const KeySetOf<Key>& keys) {
    return bytes(keys.bytes(), keys.nearlyFull());
  }
  RoomCount& bytes(size_t b, bool growsSoon = false) {
    sum_ += b;
    if (growsSoon) moving_ = std::max(moving_, 2 * b);
    return *this;
  }
  size_t total() const { return sum_ + moving_; }

 private:
  size_t sum_ = 0, moving_ = 0;
};

// A model's answer. `Unknown` with `held` false: the model cannot hold this
// game; with `held` true: it can, but its bounds ran out first.
struct FastAnswer {
  bool held = false;
  SolveResult result;
};

using FastSearch = FastAnswer (*)(SolverTable& table, const SolveLimits& limits);

// A set of 64-bit keys that may forget: it grows like KeySet64 up to
// `capacity` slots, then a new key takes the place of an old one of its
// bucket of four. A depth-first search over tables that never come back
// (each step takes a card out of play for good) may use it as its record of
// the tables it has run out of: a table it forgot is searched again, never
// missed, so running out of tables still proves the deal lost, in memory the
// capacity bounds (8 bytes a slot).
class KeyCache {
 public:
  explicit KeyCache(size_t capacity) {
    capacity_ = BUCKET;
    while (capacity_ < capacity) capacity_ <<= 1;
    slots_.assign(std::min<size_t>(capacity_, 1024), 0);
  }

  // Adds the key; false when it is held already.
  bool insert(uint64_t key) {
    if (key == 0) {
      if (zero_) return false;
      zero_ = true;
      ++held_;
      return true;
    }
    if (held_ * 4 >= slots_.size() * 3 && slots_.size() < capacity_) grow();
    uint64_t* b = bucket(key);
    for (int i = 0; i < BUCKET; ++i) {
      if (b[i] == key) return false;
      if (b[i] == 0) {
        b[i] = key;
        ++held_;
        return true;
      }
    }
    b[(key >> 7) % BUCKET] = key;  // forgets one of the bucket
    ++forgotten_;
    return true;
  }
  // Keys held now, and keys forgotten so far.
  size_t size() const { return held_; }
  uint64_t forgotten() const { return forgotten_; }
  void prefetch(uint64_t key) const { __builtin_prefetch(bucket(key)); }

 private:
  static constexpr int BUCKET = 4;
  size_t start(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 17) & (slots_.size() - BUCKET);
  }
  uint64_t* bucket(uint64_t key) { return slots_.data() + start(key); }
  const uint64_t* bucket(uint64_t key) const { return slots_.data() + start(key); }
  void grow() {
    std::vector<uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    held_ = zero_ ? 1 : 0;
    for (uint64_t k : old) {
      if (k == 0) continue;
      uint64_t* b = bucket(k);
      int i = 0;
      while (i < BUCKET && b[i] != 0) ++i;
      if (i == BUCKET) {
        ++forgotten_;
        continue;
      }
      b[i] = k;
      ++held_;
    }
  }

  std::vector<uint64_t> slots_;
  size_t capacity_ = 0;
  size_t held_ = 0;
  uint64_t forgotten_ = 0;
  bool zero_ = false;
};

// What a search of a plan reports.
enum class SearchEnd {
  Won,        // a line was found (and believed)
  Exhausted,  // every table was reached: no win, if the search left nothing out
  Stopped,    // a bound, the clock or the cancel flag came first
};

// Searches taken in turn. Each stage is given its share of the time and the
// tables left when it starts (the last stage usually all of them) and runs
// until it wins, runs out or spends its share; the plan ends at the first
// stage that decides the deal.
class SearchPlan {
 public:
  struct Share {
    double seconds;   // the end of the stage's clock, in seconds from the start
    uint64_t states;  // the tables the stage may reach
  };
  SearchPlan(const Stopwatch& watch, uint64_t maxStates) : watch_(watch), maxStates_(maxStates) {}

  // The share of a stage given `part` (0 to 1) of what is left; none when
  // the clock, the flag or the tables have run out.
  bool next(double part, Share& share) const {
    const double left = watch_.left();
    if (left <= 0 || used_ >= maxStates_ || watch_.cancelled()) return false;
    share.seconds = watch_.seconds() + left * part;
    share.states = std::max<uint64_t>(
        static_cast<uint64_t>(static_cast<double>(maxStates_ - used_) * part), 1);
    return true;
  }
  // Counts the tables a stage reached.
  void spent(uint64_t states) { used_ += states; }
  uint64_t used() const { return used_; }
  uint64_t left() const { return used_ >= maxStates_ ? 0 : maxStates_ - used_; }

 private:
  const Stopwatch& watch_;
  uint64_t maxStates_;
  uint64_t used_ = 0;
};

// Plays `line` on the table from where it stands through the engine and says
// whether it ends in a win. The table is left as it stood.
bool lineWins(SolverTable& table, const std::vector<SolverAction>& line);

// A line a model found, made into the player's actions by `convert` (false
// when it cannot be): believed and given to `result` as solved only when it
// converts and the engine plays it to a win.
template <typename Convert>
bool acceptLine(SolverTable& table, SolveResult& result, Convert&& convert) {
  std::vector<SolverAction> line;
  if (!convert(line) || !lineWins(table, line)) return false;
  result.outcome = SolveOutcome::Solved;
  result.line = std::move(line);
  return true;
}

// A model as the tests see it: which tables it holds, the steps it allows
// (each the player's actions for one step of the model, usually one), the
// table as it sees it (text equal for tables it cannot tell apart), and the
// table it reaches by a step. Engine actions it leaves out on purpose are
// named by `leavesOut`, with the reason in the model's header; every other
// action the engine allows must reach a table the model reaches by a step
// (or the one it stands on).
struct ModelFace {
  const char* name;
  FastSearch search;
  bool (*holds)(SolverTable& table);
  std::vector<std::vector<SolverAction>> (*steps)(SolverTable& table);
  std::string (*seen)(SolverTable& table);
  std::string (*after)(SolverTable& table, const std::vector<SolverAction>& step);
  bool (*leavesOut)(const Board& board, const SolverAction& action);
};
