// SPDX-License-Identifier: GPL-3.0-or-later
// The search of the games of gaps. See fast_gaps.h.

#include "solver/fast_gaps.h"

#include <algorithm>
#include <array>

#include "engine/board.h"

namespace {

constexpr int MAX_PLACES = 64;
// At most four gaps, each taking at most every card: room for the moves.
constexpr int MAX_GAPS = 4;
constexpr int MAX_MOVES = MAX_GAPS * 64;
constexpr uint8_t GAP = 0;  // no card has value 0 (ranks run from 1)

bool realCard(int v) {
  return cardRank(static_cast<Card>(v)) >= 1 && cardRank(static_cast<Card>(v)) <= 13;
}

// Keys of the arrangements: a random pair of words for each card in each
// place, the same on every run.
struct Zobrist {
  std::array<std::array<TableKey, 64>, MAX_PLACES> at{};
  Zobrist() {
    uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&x] {
      uint64_t z = (x += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    for (auto& place : at)
      for (TableKey& k : place) k = {next(), next()};
  }
};
const Zobrist& zobrist() {
  static const Zobrist z;
  return z;
}

// A move of the card in place `from` into the gap `to` (model places).
struct Move {
  uint8_t from, to;
};

class Model {
 public:
  explicit Model(const Board& b) { held_ = read(b); }
  bool held() const { return held_; }
  int redealsLeft() const { return redealsLeft_; }
  int stock() const { return stock_; }
  int boardOf(int place) const { return board_[place]; }
  int placeOf(int pile) const {
    for (int p = 0; p < places_; ++p)
      if (board_[p] == pile) return p;
    return -1;
  }
  uint8_t at(int p) const { return at_[p]; }
  TableKey key() const { return key_; }

  // The moves as the table stands, those that lengthen a row's sequence
  // first and those that break one last; returns how many (room for
  // MAX_MOVES).
  int moves(Move* out) const {
    bool inRow[MAX_PLACES];
    sequenced(inRow);
    int score[MAX_MOVES];
    int count = 0;
    for (int g = 0; g < places_; ++g) {
      if (at_[g] != GAP) continue;
      uint64_t mask = takes_[g];
      const int l = link_[g];
      if (l >= 0) mask &= at_[l] != GAP ? follows_[at_[l]] : afterGap_[g];
      const bool extends = l < 0 || (at_[l] != GAP && inRow[l]);
      while (mask) {
        const int c = __builtin_ctzll(mask);
        mask &= mask - 1;
        const int from = pos_[c];
        if (from < 0 || from == g || !(leaves_[from] >> c & 1)) continue;
        const int s = (extends ? 2 : 0) - (inRow[from] ? 3 : 0);
        int i = count++;
        while (i > 0 && score[i - 1] < s) {
          score[i] = score[i - 1];
          out[i] = out[i - 1];
          --i;
        }
        score[i] = s;
        out[i] = {static_cast<uint8_t>(from), static_cast<uint8_t>(g)};
      }
    }
    return count;
  }
  void play(const Move& m) {
    const uint8_t c = at_[m.from];
    toggle(m.from, c);
    toggle(m.to, c);
    at_[m.to] = c;
    at_[m.from] = GAP;
    pos_[c] = static_cast<int8_t>(m.to);
  }
  void undo(const Move& m) { play({m.to, m.from}); }

  // Which places hold a card in sequence from their row's start; returns
  // how many.
  int sequenced(bool* inRow) const {
    int n = 0;
    for (int p = 0; p < places_; ++p) {
      const int l = link_[p];
      const uint8_t c = at_[p];
      inRow[p] = c != GAP &&
                 (l < 0 ? (based_[p] >> c & 1) != 0 : inRow[l] && (follows_[at_[l]] >> c & 1) != 0);
      n += inRow[p];
    }
    return n;
  }
  int cards() const { return cards_; }
  bool won() const {
    bool inRow[MAX_PLACES];
    return sequenced(inRow) == cards_;
  }
  std::string text() const {
    static const char RANKS[] = "?A23456789TJQK";
    static const char SUITS[] = "HDCS";
    std::string t;
    for (int p = 0; p < places_; ++p) {
      t += std::to_string(board_[p]) + ":";
      if (at_[p] != GAP) {
        t += RANKS[cardRank(static_cast<Card>(at_[p]))];
        t += SUITS[cardSuit(static_cast<Card>(at_[p]))];
      }
      t += ' ';
    }
    return t + "redeals " + std::to_string(redealsLeft_);
  }

 private:
  void toggle(int p, uint8_t c) {
    const TableKey& z = zobrist().at[static_cast<size_t>(p)][c];
    key_.lo ^= z.lo;
    key_.hi ^= z.hi;
  }
  bool read(const Board& b);

  bool held_ = false;
  int places_ = 0;
  int cards_ = 0;
  int stock_ = -1;
  int redealsLeft_ = 0;
  int board_[MAX_PLACES] = {};
  int link_[MAX_PLACES] = {};           // the model place a place follows, -1 at a row's start
  uint64_t takes_[MAX_PLACES] = {};     // the cards a gap takes by its own rule
  uint64_t afterGap_[MAX_PLACES] = {};  // and may take with a gap on its left
  uint64_t leaves_[MAX_PLACES] = {};    // the cards that may leave the place
  uint64_t based_[MAX_PLACES] = {};     // a row's start: the cards that begin its sequence
  uint64_t follows_[64] = {};           // the cards that may lie right of each card
  uint8_t at_[MAX_PLACES] = {};
  int8_t pos_[64] = {};
  TableKey key_;
};

// The cards (a bit each, by value) that `test` accepts.
template <typename Test>
uint64_t cardsWhere(Test&& test) {
  uint64_t m = 0;
  for (int c = 0; c < 64; ++c)
    if (realCard(c) && test(static_cast<Card>(c))) m |= uint64_t{1} << c;
  return m;
}

bool Model::read(const Board& b) {
  const BGAMETYPE* type = b.gameType;
  if (!type || type->pairCode != 0 || type->autoPlay != 0 || b.inMotion()) return false;
  if (b.stockBusy) return false;
  const int n = b.cellCount();
  int32_t linkRule = 0;
  int modelOf[256];
  if (n > 256) return false;
  for (int i = 0; i < n; ++i) {
    modelOf[i] = -1;
    const Tcell& c = b.cell(i);
    if (c.autoFill > 0 || c.cover1 != 0 || c.cover2 != 0 || c.startLock != 0 || c.sameKindRule != 0)
      return false;
    if (c.kind == KIND_STOCK) {
      // One stock, empty between redeals, whose tap gathers the cards out of
      // sequence and shuffles them back.
      if (stock_ >= 0 || c.len != 0 || c.stockDeal != STOCK_REBASE || c.redealMode != 1)
        return false;
      if (c.redeals == REDEALS_UNLIMITED) return false;
      stock_ = i;
      redealsLeft_ = std::max(0, c.redeals - c.passCount);
      continue;
    }
    if (c.kind != KIND_TABLEAU || c.fullSize != 1 || c.len > 1) return false;
    if (c.len == 1 && c.hidden[0]) return false;
    if (places_ == MAX_PLACES) return false;
    modelOf[i] = places_;
    board_[places_++] = i;
  }
  if (places_ == 0) return false;
  // The cards an empty pile takes under each rule word, asked once a word
  // (the places share a few).
  std::vector<std::pair<int32_t, uint64_t>> onEmpty;
  auto takesOnEmpty = [&](int32_t w) {
    if (w == 0) return ~uint64_t{0};
    for (const auto& [word, mask] : onEmpty)
      if (word == w) return mask;
    const uint64_t mask = cardsWhere([&](Card k) { return b.takesOnEmpty(w, k); });
    onEmpty.push_back({w, mask});
    return mask;
  };
  for (int p = 0; p < places_; ++p) {
    const Tcell& c = b.cell(board_[p]);
    if (ruleColor(c.rule) == COLOR_BY_ARRIVAL || ruleColor(c.outRule) == COLOR_BY_ARRIVAL)
      return false;
    takes_[p] = takesOnEmpty(c.rule);
    leaves_[p] = takesOnEmpty(c.outRule);
    link_[p] = -1;
    if (c.linkRule != 0 && c.link >= 0 && c.link < n) {
      // Every linked place follows the place before it by one rule, and that
      // place comes earlier (the redeal judges the places in order).
      if (linkRule != 0 && c.linkRule != linkRule) return false;
      linkRule = c.linkRule;
      const int l = modelOf[c.link];
      if (l < 0 || l >= p) return false;
      const int seq = ruleSeq(linkRule);
      if (seq == SEQ_PREVIOUS_HAS_RANK || seq == SEQ_PREVIOUS_COMPLETED ||
          ruleColor(linkRule) == COLOR_BY_ARRIVAL)
        return false;
      link_[p] = l;
      afterGap_[p] = takesOnEmpty(linkRule);
    } else {
      // A row's start keeps its card on a redeal when it is of the rank its
      // rule asks for.
      const int wanted = ruleRank(c.rule);
      if (wanted < RANK_A || wanted > RANK_K) return false;
      based_[p] = cardsWhere([&](Card k) { return cardRank(k) == wanted; });
    }
  }
  if (linkRule == 0 || stock_ < 0) return false;
  // The cards that follow each card: by rank and suit in this game's deck,
  // so asked once a thread for each link rule and deck.
  thread_local int32_t followsRule = 0, followsRanks = 0;
  thread_local std::array<uint64_t, 64> followsOf{};
  if (followsRule != linkRule || followsRanks != b.deckRanks()) {
    for (int t = 0; t < 64; ++t)
      followsOf[static_cast<size_t>(t)] = realCard(t) ? cardsWhere([&](Card k) {
        return b.builds(linkRule, static_cast<Card>(t), k, nullptr);
      })
                                                      : 0;
    followsRule = linkRule;
    followsRanks = b.deckRanks();
  }
  std::copy(followsOf.begin(), followsOf.end(), follows_);
  for (int8_t& q : pos_) q = -1;
  for (int p = 0; p < places_; ++p) {
    const Tcell& c = b.cell(board_[p]);
    if (c.len == 0) continue;
    const int v = c.card[0] & 0x3F;
    if (!realCard(v) || pos_[v] >= 0) return false;  // one deck, every card once
    at_[p] = static_cast<uint8_t>(v);
    pos_[v] = static_cast<int8_t>(p);
    toggle(p, at_[p]);
    ++cards_;
  }
  return places_ - cards_ <= MAX_GAPS;
}

// The search: the moves of one deal's cards depth first, then redeals from
// the likeliest tables found, each carried out on the table by the engine.
class Search {
 public:
  Search(SolverTable& table, Stopwatch& watch, uint64_t maxStates)
      : table_(table), watch_(watch), maxStates_(maxStates) {}

  // Each deal before the last searches `tables` tables and redeals from the
  // `width` likeliest.
  void widen(uint64_t tables, size_t width) {
    early_ = tables;
    width_ = width;
  }

  enum class End { Won, Lost, Unknown };

  // From the table as it stands; on a win, `line` holds the actions from
  // here. The table is left as it stood.
  End run(std::vector<SolverAction>& line) {
    Model model(table_.board());
    if (!model.held()) return End::Unknown;
    const bool last = model.redealsLeft() == 0;
    // The last deal is searched to the end where the bounds allow; before
    // it, a few thousand tables give the tables to redeal from.
    const uint64_t left = states_ >= maxStates_ ? 0 : maxStates_ - states_;
    const uint64_t cap = last ? left : std::min(left, early_);
    std::vector<Candidate> best;
    std::vector<Move> path;
    const End end = phase(model, cap, last ? 0 : width_, best, path);
    if (end == End::Won) {
      for (const Move& m : path) line.push_back(moveAction(model, m));
      return End::Won;
    }
    if (last) return end;
    std::sort(best.begin(), best.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (const Candidate& c : best) {
      if (watch_.over() || states_ >= maxStates_) break;
      const TableMark mark = table_.mark();
      std::vector<uint8_t> faces(static_cast<size_t>(table_.faceBytes()));
      table_.saveFaces(faces.data());
      std::vector<SolverAction> here;
      // The moves there, as the model found them, for the engine to carry out.
      Model walk(table_.board());
      bool ok = true;
      for (const Move& m : c.path) {
        here.push_back(moveAction(walk, m));
        walk.play(m);
        ok = ok && table_.apply(here.back()) == SolverTable::Played::Done;
        if (!ok) break;
      }
      const SolverAction redeal{SolverAction::Stock, static_cast<int16_t>(model.stock()), 0, 0};
      here.push_back(redeal);
      ok = ok && !table_.logFull() && table_.apply(redeal) == SolverTable::Played::Done;
      std::vector<SolverAction> rest;
      const End sub = ok ? run(rest) : End::Unknown;
      table_.undoTo(mark, faces.data());
      if (sub == End::Won) {
        line.insert(line.end(), here.begin(), here.end());
        line.insert(line.end(), rest.begin(), rest.end());
        return End::Won;
      }
    }
    return End::Unknown;
  }

  uint64_t states() const { return states_; }

 private:
  struct Candidate {
    int score;
    std::vector<Move> path;
  };

  SolverAction moveAction(const Model& m, const Move& mv) const {
    return {SolverAction::Move, static_cast<int16_t>(m.boardOf(mv.to)),
            static_cast<int16_t>(m.boardOf(mv.from)), 0};
  }

  // Depth first over the moves of the cards, each table once, at most `cap`
  // tables. Keeps the `keep` tables with the most cards in sequence (as the
  // moves that reach them) in `best`. On a win `path` holds its moves.
  End phase(Model& model, uint64_t cap, size_t keep, std::vector<Candidate>& best,
            std::vector<Move>& path) {
    keys_.clear(4096);
    keys_.insert(model.key());
    struct Frame {
      Move moves[MAX_MOVES];
      int count = 0, next = 0;
    };
    std::vector<Frame> frames(1);
    uint64_t reached = 1;
    bool inRow[MAX_PLACES];
    auto consider = [&] {
      if (keep == 0) return;
      const int score = model.sequenced(inRow);
      if (best.size() == keep) {
        auto low = std::min_element(
            best.begin(), best.end(),
            [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        if (low->score >= score) return;
        *low = {score, path};
      } else {
        best.push_back({score, path});
      }
    };
    if (model.won()) return End::Won;
    consider();
    frames[0].count = model.moves(frames[0].moves);
    bool stopped = false;
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.next == f.count) {
        frames.pop_back();
        if (!path.empty()) {
          model.undo(path.back());
          path.pop_back();
        }
        continue;
      }
      if (watch_.overEvery(1024) || reached >= cap) {
        stopped = true;
        break;
      }
      const Move m = f.moves[f.next++];
      model.play(m);
      if (!keys_.insert(model.key())) {
        model.undo(m);
        continue;
      }
      ++reached;
      path.push_back(m);
      if (model.won()) {
        states_ += reached;
        return End::Won;
      }
      consider();
      frames.emplace_back();
      frames.back().count = model.moves(frames.back().moves);
    }
    states_ += reached;
    // Unwind what the bound left standing.
    while (!path.empty()) {
      model.undo(path.back());
      path.pop_back();
    }
    return stopped ? End::Unknown : End::Lost;
  }

  SolverTable& table_;
  Stopwatch& watch_;
  uint64_t maxStates_;
  uint64_t states_ = 0;
  uint64_t early_ = 20000;
  size_t width_ = 8;
  KeySet keys_;
};

}  // namespace

FastAnswer fastGaps(SolverTable& table, const SolveLimits& limits) {
  // Three quarters of the clock: what the model leaves unknown (a deal
  // whose redeals lead to tables it does not hold) goes to the general
  // search with the rest.
  const Stopwatch outer(limits);
  Stopwatch watch(outer, limits.maxSeconds * 0.75);
  FastAnswer answer;
  {
    const Model probe(table.board());
    if (!probe.held()) return answer;
  }
  answer.held = true;
  SolveResult& result = answer.result;
  Search search(table, watch, limits.maxStates);
  std::vector<SolverAction> line;
  // Redeals from more tables, found by longer searches, each time the
  // likeliest ones fail while the bounds last.
  Search::End end = Search::End::Unknown;
  for (uint64_t tables = 20000, width = 8;; tables *= 2, width *= 2) {
    search.widen(tables, width);
    line.clear();
    end = search.run(line);
    if (end != Search::End::Unknown || watch.over() || search.states() >= limits.maxStates) break;
  }
  result.states = search.states();
  if (end == Search::End::Won) {
    acceptLine(table, result, [&](std::vector<SolverAction>& out) {
      out = line;
      return true;
    });
  } else if (end == Search::End::Lost) {
    result.outcome = SolveOutcome::Unsolved;
  }
  result.seconds = watch.seconds();
  return answer;
}

namespace fast_gaps {

bool holds(const Board& board) {
  return Model(board).held();
}

std::vector<SolverAction> actions(const Board& board) {
  std::vector<SolverAction> out;
  const Model m(board);
  if (!m.held()) return out;
  Move moves[MAX_MOVES];
  const int count = m.moves(moves);
  for (int i = 0; i < count; ++i)
    out.push_back({SolverAction::Move, static_cast<int16_t>(m.boardOf(moves[i].to)),
                   static_cast<int16_t>(m.boardOf(moves[i].from)), 0});
  return out;
}

int redealStock(const Board& board) {
  const Model m(board);
  return m.held() && m.redealsLeft() > 0 ? m.stock() : -1;
}

std::string seen(const Board& board) {
  const Model m(board);
  return m.held() ? m.text() : std::string();
}

std::string seenAfter(const Board& board, const SolverAction& move) {
  Model m(board);
  if (!m.held() || move.kind != SolverAction::Move || move.c != 0) return {};
  const int from = m.placeOf(move.b), to = m.placeOf(move.a);
  if (from < 0 || to < 0) return {};
  Move moves[MAX_MOVES];
  const int count = m.moves(moves);
  for (int i = 0; i < count; ++i)
    if (moves[i].from == from && moves[i].to == to) {
      m.play(moves[i]);
      return m.text();
    }
  return {};
}

}  // namespace fast_gaps
