// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens ask of the solver, in one place: whether the table can
// still be won, and the first deal of a run of seeds that can be. Both search
// on threads of their own, on tables of their own, and are polled once a
// frame, so a frame never waits for them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Board;

// How the searches' threads share the processors with the frame loop. Idle:
// the scheduler's idle class, they run only on time no other thread wants (so
// on a busy machine perhaps never); Nice, the default: the lowest nice level,
// which holds a frame up no more than the idle class does and still gives a
// search its share; Normal: as they were started. Read when a search starts.
enum class SearchPriority { Idle, Nice, Normal };
SearchPriority searchPriority();
void setSearchPriority(SearchPriority priority);

// The first action of a winning line, as the solver gives it: a drop of the
// cards of `b` from `c` onto `a`, a tap on card `b` of pile `a`, or a tap on
// the stock `a`.
struct HintAction {
  enum Kind { Move, Tap, Stock } kind = Move;
  int a = 0, b = 0, c = 0;
};

// Whether the game can still be won from the table as it stands.
class WinnableCheck {
 public:
  enum class Answer { Unknown, Winnable, Lost };
  struct Limits {
    uint64_t maxStates = 300000;
    double maxSeconds = 4;
  };
  WinnableCheck();
  ~WinnableCheck();  // cancels and waits for the searches still running
  WinnableCheck(const WinnableCheck&) = delete;
  WinnableCheck& operator=(const WinnableCheck&) = delete;

  // Cancels any search under way and starts one on a copy of `table`, which
  // must be at rest.
  void start(const Board& table, const Limits& limits);
  // Cancels the search under way; the answer becomes Unknown.
  void cancel();
  // Takes the answer of a search that has finished and lets cancelled ones go.
  void poll();
  bool searching() const;
  // A search runs or a cancelled one has still to be let go (by poll).
  bool busy() const { return current_ || !retiring_.empty(); }
  Answer answer() const { return answer_; }
  // The first action of the winning line found, when the answer is Winnable.
  bool firstAction(HintAction& out) const;
  // The whole line, from the table the search started on to the win (empty
  // unless the answer is Winnable).
  const std::vector<HintAction>& line() const { return line_; }

 private:
  struct Search;
  std::shared_ptr<Search> current_;
  std::vector<std::shared_ptr<Search>> retiring_;
  Answer answer_ = Answer::Unknown;
  bool hasAction_ = false;
  HintAction action_;
  std::vector<HintAction> line_;
};

// The first seed, from `source` on in the order new deals draw them, of a
// deal the solver wins within a budget.
class WinnableDealSearch {
 public:
  struct Limits {
    uint64_t statesPerDeal = 150000;
    double secondsPerDeal = 1.0;
    double totalSeconds = 3.0;
  };
  WinnableDealSearch();
  ~WinnableDealSearch();
  WinnableDealSearch(const WinnableDealSearch&) = delete;
  WinnableDealSearch& operator=(const WinnableDealSearch&) = delete;

  // `source` is the seed source after the draw of the first seed to try
  // (that seed is its low 32 bits).
  void start(int game, uint64_t source, const Limits& limits);
  bool running() const;
  // Polled: true once the search has ended (then the answers below hold).
  bool done() const;
  bool found() const;
  uint32_t seed() const;
  uint64_t source() const;  // the seed source that draws seed()
  int dealsTried() const;
  // Cancels and waits for the search's thread.
  void cancel();
  // Asks the search to end without waiting for it: done() follows soon.
  void stop();

 private:
  struct Search;
  std::shared_ptr<Search> search_;
};

// The next seed source of new deals after `source` (as Board::newSeed draws).
uint64_t nextSeedSource(uint64_t source);
