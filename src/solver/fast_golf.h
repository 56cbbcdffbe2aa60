// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search of its own for the games played onto one building pile: piles
// that take nothing, whose free cards go to the one foundation when its rule
// takes them, and a stock that deals one card at a time onto the foundation
// (Golf, Tri Peaks and the records of their shape). Which games it holds is
// read from the rule words and the piles, never from the game's name.
//
// A table of such a game is tiny: how many cards each pile still holds, how
// many the stock holds, and the foundation's top card. So the whole space is
// searched with a transposition table of 64-bit keys, millions of tables a
// second, and a search that runs out of tables proves the deal lost.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "solver/fast_search.h"

class Board;

// The compact table, read from a board. Steps are named by board pile: a
// pile's index plays its top card to the foundation (after a tap, when it
// lies face down); the stock's index deals the stock's top card.
class GolfModel {
 public:
  // The most piles the model plays from.
  static constexpr int MAX_PILES = 64;
  static constexpr int EMPTY = 64;  // the top of an empty foundation

  // Reads the board as it stands; held() says whether the model can hold it.
  explicit GolfModel(const Board& board);

  bool held() const { return held_; }
  int foundation() const { return foundation_; }
  int stock() const { return stock_; }

  // The steps the table allows as it stands, the likeliest first; returns
  // how many were written to `out` (room for MAX_PILES + 1).
  int steps(int* out) const;
  // Carries out a step steps() listed; undo() takes the last one back.
  void play(int step);
  void undo();
  // No card is left outside the foundation.
  bool won() const { return cardsLeft_ == 0 && stockLeft_ == 0; }
  // Every pile's cards are played: the rest of the stock then wins.
  bool cleared() const { return cardsLeft_ == 0; }
  int stockLeft() const { return stockLeft_; }
  int cardsLeft() const { return cardsLeft_; }  // in the piles
  // The table cannot be won: a card of the piles may never leave them, or
  // cards are left with nothing to go onto (see fast_golf.cpp).
  bool hopeless() const;
  // The same without the trail test, which is the dearest of them.
  bool countsHopeless() const;
  // Whether the cards left in the piles could still follow the top one by
  // one, counting ranks alone (see fast_golf.cpp).
  bool trailPossible() const;
  // The table as a key: equal keys, tables that allow the same future.
  uint64_t key() const;
  // The same number of cards in each pile as on `board`, and the same top
  // card on the foundation.
  bool matches(const Board& board) const;
  // What matches() compares, as text: each pile's height by board pile, the
  // stock's, the foundation's and its top card.
  std::string seen() const;

 private:
  struct Pile {
    int board = 0;       // index on the board
    int covers[4] = {};  // model piles this one covers
    int coverCount = 0;
    Card cards[MAX_PILE_CARDS];  // bottom first
    bool movable[MAX_PILE_CARDS];
  };

  bool read(const Board& board);
  bool fits(int top, int card) const { return fits_[top * 65 + card] != 0; }
  bool isFree(int p) const;
  // Counts a card of value `v` leaving a pile (or the stock, `fromStock`)
  // for the foundation, by `by` -1, or coming back, by +1.
  void count(int v, bool fromStock, int by);
  void judge(int v);    // whether cards of value v are stranded
  void rate(int need);  // how short the need is
  // Counts and judges again after a card of value v left (by -1) or came
  // back (by +1).
  void leave(int v, bool fromStock, int by);
  // The rank ring or line of the trail test, read from the foundation's
  // rule; false when the foundation takes by more than rank alone.
  bool readTrail();
  // The steps between neighbours of a walk whose ranks are left and
  // entered b[r] times in all (see fast_golf.cpp).
  void solveTrail(const int* b, int* e, int& rest) const;

  bool held_ = false;
  int foundation_ = -1;
  int stock_ = -1;
  int pileCount_ = 0;
  std::vector<Pile> piles_;
  std::vector<int> modelOf_;      // board pile to model pile, -1 if none
  std::vector<Card> stockCards_;  // bottom first
  // fits_[t * 65 + c]: card c (rank and suit, 0..63) may go onto top t.
  std::vector<uint8_t> fits_;
  uint64_t takes_[65] = {};        // the same by top, a bit a card
  std::vector<uint8_t> topClass_;  // tops that take the same cards share a class
  int capacity_ = 0;               // the foundation's room
  uint64_t stockStep_ = 0, topStep_ = 0;
  uint64_t heightStep_[MAX_PILES] = {};

  // The state.
  uint8_t height_[MAX_PILES] = {};
  uint8_t blockers_[MAX_PILES] = {};  // covering piles still holding cards
  int stockLeft_ = 0;
  int top_ = EMPTY;
  int foundationLen_ = 0;
  int cardsLeft_ = 0;  // in the piles the model plays from
  uint64_t heightKey_ = 0;
  // For the hopeless tests, by card value: the values a card of it takes,
  // and the cards left in the piles and the stock that would take one of it
  // (another of the same value only from the stock).
  std::vector<uint8_t> takenBy_;  // those of value v from takenStart_[v]
  uint16_t takenStart_[65] = {};
  int16_t takers_[64] = {};
  int unplayable_ = 0;  // cards that may never leave their piles
  // Each card of the piles with the takers that lie under it (below it in
  // its pile, or in the piles it covers): they stay while it does, so it
  // cannot go onto them. A card whose takers all lie under it is stranded.
  struct Copy {
    uint8_t pile, index;
    int16_t under;
  };
  std::vector<Copy> copies_;  // those of value v from copyStart_[v]
  uint16_t copyStart_[65] = {};
  uint8_t stranded_[64] = {};  // stranded cards of each value
  int strandedCount_ = 0;
  // Values taken by the same cards share a need. Each card of a need left in
  // the piles wants a taker of its own, so there must be as many takers left
  // as cards, or one fewer and the foundation's top a taker. A need is short
  // by one (tight) or by more (over).
  static constexpr uint8_t NO_NEED = 255;
  uint8_t needOf_[64] = {};
  uint8_t needCard_[64] = {};  // a value of each need
  int16_t needLeft_[64] = {};  // its cards left in the piles
  uint8_t shortBy_[64] = {};   // 0, 1 or 2 for more
  int tightCount_ = 0, overCount_ = 0;
  std::vector<uint8_t> needsTaken_;  // the needs value v takes, from needsTakenStart_[v]
  uint16_t needsTakenStart_[65] = {};
  struct Undo {
    int16_t pile;  // model pile, -1 for a stock deal
    int16_t top;
  };
  std::vector<Undo> history_;
  // The trail test: ranks 0..trailRanks_-1 in a ring (or a line), a card
  // going onto its neighbours alone; the cards left in the piles by rank.
  bool trail_ = false, trailRing_ = false;
  int trailRanks_ = 0;
  int8_t trailRank_[65] = {};  // the place on the ring of each value, -1 if none
  int rankLeft_[16] = {};
  int trailEnd_[16][16] = {};  // the steps an end at each rank takes away
  int trailRest_[16] = {};
  uint32_t trailDown_[16] =
      {};  // on the ring: the pairs an end at each rank takes a half step from
};

FastAnswer fastGolf(SolverTable& table, const SolveLimits& limits);
