// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/solver_link.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#endif

#include "engine/board.h"
#include "solver/solver.h"

// Runs the solver on background threads and hands its answers to a caller that polls.
// WinnableCheck::start() copies the board into a table of the search's own, and poll() joins the
// finished thread and turns its result into an answer and hints; cancelled searches wait in
// retiring_ until their threads end. WinnableDealSearch tries one seed after another until a deal
// is won or the time is spent. In both, the thread writes its plain result fields first and sets
// the atomic `done` last, so they may be read only after `done` is seen.
struct WinnableCheck::Search {
  std::unique_ptr<SolverTable> table;
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  SolveResult result;
  std::thread thread;
};

namespace {

// Nice rather than Idle by default: on a machine whose cores are all busy the
// idle class gets no time at all, and the searches' budgets run out unanswered.
std::atomic<SearchPriority> gPriority{SearchPriority::Nice};

// Called first on a search's own thread.
void lowerThisThread(SearchPriority p) {
#if defined(__linux__)
  // On Linux both calls act on the calling thread alone.
  if (p == SearchPriority::Idle) {
    // SCHED_IDLE takes only priority 0, which the empty braces give. If the system refuses the
    // class, the thread falls back to nice level 19 below.
    sched_param none{};
    if (sched_setscheduler(0, SCHED_IDLE, &none) == 0) return;
  }
  if (p != SearchPriority::Normal) setpriority(PRIO_PROCESS, 0, 19);
#else
  (void)p;
#endif
}

HintAction hintOf(const SolverAction& a) {
  HintAction h;
  h.kind = a.kind == SolverAction::Move  ? HintAction::Move
           : a.kind == SolverAction::Tap ? HintAction::Tap
                                         : HintAction::Stock;
  h.a = a.a;
  h.b = a.b;
  h.c = a.c;
  return h;
}

// The solver's table made the same as the game's: the piles with their
// cards, faces and pass counts, and the counters the rules read.
void copyTable(const Board& from, Board& to) {
  const int n = std::min(from.cellCount(), to.cellCount());
  // A byte copy: Tcell has to stay trivially copyable, and anything a pointer in it refers to
  // would be shared with the search's thread.
  for (int i = 0; i < n; ++i) std::memcpy(&to.cell(i), &from.cell(i), sizeof(Tcell));
  to.seed = from.seed;  // where the generator stands, for piles it shuffles later
  to.randomBase = from.randomBase;
  to.unhideCount = from.unhideCount;
  to.redealCount = from.redealCount;
  to.moves = from.moves;
  to.doneCards = from.doneCards;
}

}  // namespace

SearchPriority searchPriority() {
  return gPriority;
}

void setSearchPriority(SearchPriority priority) {
  gPriority = priority;
}

WinnableCheck::WinnableCheck() = default;

WinnableCheck::~WinnableCheck() {
  cancel();
  // The threads hold raw pointers to their Search, and destroying a joinable std::thread ends the
  // program, so each one is joined before its Search goes.
  for (auto& s : retiring_)
    if (s->thread.joinable()) s->thread.join();
}

void WinnableCheck::start(const Board& table, const Limits& limits) {
  cancel();
  if (!table.gameType) return;
  const int game = int(table.gameType - BGameType);
  auto s = std::make_shared<Search>();
  s->table =
      std::make_unique<SolverTable>(game, uint32_t(table.gameData ? table.gameData->dealSeed : 0));
  // Copied before the thread starts, so the search does not read the live board while the game
  // changes it.
  copyTable(table, s->table->board());
  SolveLimits l;
  l.maxStates = limits.maxStates;
  l.maxSeconds = limits.maxSeconds;
  l.cancel = &s->cancel;
  Search* raw = s.get();
  // `raw` stays valid because current_ or retiring_ keeps the Search until its thread has been
  // joined.
  s->thread = std::thread([raw, l, p = searchPriority()] {
    lowerThisThread(p);
    raw->result = solve(*raw->table, l);
    raw->done = true;
  });
  current_ = std::move(s);
}

void WinnableCheck::cancel() {
  answer_ = Answer::Unknown;
  hasAction_ = false;
  line_.clear();
  if (!current_) return;
  current_->cancel = true;
  retiring_.push_back(std::move(current_));
  current_.reset();
}

void WinnableCheck::poll() {
  // erase() moves the next entry into slot i, so i advances only when nothing was removed.
  for (size_t i = 0; i < retiring_.size();) {
    if (retiring_[i]->done) {
      retiring_[i]->thread.join();
      retiring_.erase(retiring_.begin() + long(i));
    } else {
      ++i;
    }
  }
  if (!current_ || !current_->done) return;
  current_->thread.join();
  const SolveResult& r = current_->result;
  answer_ = r.outcome == SolveOutcome::Solved     ? Answer::Winnable
            : r.outcome == SolveOutcome::Unsolved ? Answer::Lost
                                                  : Answer::Unknown;
  // With an empty line the answer stays Winnable, but firstAction() returns false.
  hasAction_ = answer_ == Answer::Winnable && !r.line.empty();
  if (hasAction_) action_ = hintOf(r.line.front());
  line_.clear();
  if (hasAction_)
    for (const SolverAction& a : r.line) line_.push_back(hintOf(a));
  // `r` refers into current_, so this has to come after its last use.
  current_.reset();
}

bool WinnableCheck::searching() const {
  return current_ != nullptr;
}

bool WinnableCheck::firstAction(HintAction& out) const {
  if (!hasAction_) return false;
  out = action_;
  return true;
}

// ---- Winnable deals ------------------------------------------------------------

uint64_t nextSeedSource(uint64_t source) {
  // Unsigned arithmetic wraps modulo 2^64 by definition, so overflow is part of the sequence. From
  // 1 the next source is 1652294524.
  return source * 1386674153ULL + 265620371ULL;
}

struct WinnableDealSearch::Search {
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  bool found = false;
  uint64_t source = 0;
  int tried = 0;
  std::thread thread;
};

WinnableDealSearch::WinnableDealSearch() = default;

WinnableDealSearch::~WinnableDealSearch() {
  cancel();
}

void WinnableDealSearch::start(int game, uint64_t source, const Limits& limits) {
  cancel();
  auto s = std::make_shared<Search>();
  Search* raw = s.get();
  s->thread = std::thread([raw, game, source, limits, p = searchPriority()] {
    lowerThisThread(p);
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    uint64_t src = source;
    for (;;) {
      const double spent = std::chrono::duration<double>(Clock::now() - begin).count();
      const double left = limits.totalSeconds - spent;
      if (left <= 0 || raw->cancel) break;
      SolveLimits l;
      l.maxStates = limits.statesPerDeal;
      // A deal gets no more than what is left of the total: with 3.0 seconds in all, 1.0 per deal
      // and 2.4 spent, it gets 0.6.
      l.maxSeconds = std::min(limits.secondsPerDeal, left);
      l.cancel = &raw->cancel;
      ++raw->tried;
      if (solveDeal(game, uint32_t(src), l).outcome == SolveOutcome::Solved) {
        raw->found = true;
        raw->source = src;
        break;
      }
      src = nextSeedSource(src);
    }
    raw->done = true;
  });
  search_ = std::move(s);
}

bool WinnableDealSearch::running() const {
  return search_ && !search_->done;
}

bool WinnableDealSearch::done() const {
  return search_ && search_->done;
}

bool WinnableDealSearch::found() const {
  return done() && search_->found;
}

uint32_t WinnableDealSearch::seed() const {
  return uint32_t(source());
}

uint64_t WinnableDealSearch::source() const {
  // 0 comes back both while the search runs and when it found nothing, so found() has to be asked
  // first.
  return done() ? search_->source : 0;
}

int WinnableDealSearch::dealsTried() const {
  return done() ? search_->tried : 0;
}

void WinnableDealSearch::stop() {
  // search_ is kept, so done() turns true once the thread ends; cancel() instead waits and drops
  // the result.
  if (search_) search_->cancel = true;
}

void WinnableDealSearch::cancel() {
  if (!search_) return;
  search_->cancel = true;
  if (search_->thread.joinable()) search_->thread.join();
  search_.reset();
}
