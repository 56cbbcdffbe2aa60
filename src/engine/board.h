// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of one solitaire game: its piles, the record that gives them their
// rules, the deal generator, and the counters and flags the engine shares.

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/board_type.h"
#include "catalogue/game_type.h"
#include "engine/board_host.h"
#include "engine/cell.h"
#include "store/game_data.h"

class BGameApp;
class BoardHost;

// What rebuilding a saved game found: `logCut` when part of the log could
// not be replayed and was dropped; `note` says what was wrong or read
// otherwise than stored, empty if the log and its counters were whole.
struct ReplayReport {
  bool logCut = false;
  std::string note;
};

// Seed source for new deals.
extern uint64_t seedGlobal;
// While non-zero, queued moves are carried out at once and nothing is animated.
// Per thread, so that tools may play boards of their own on other threads.
extern thread_local int notdraw;
// Raises notdraw for as long as it lives, so that no early return (or failed
// test assertion) can leave it raised: `NoDrawing quiet;`.
class NoDrawing {
 public:
  NoDrawing() { ++notdraw; }
  ~NoDrawing() { --notdraw; }
  NoDrawing(const NoDrawing&) = delete;
  NoDrawing& operator=(const NoDrawing&) = delete;
};
// Automatic play to the foundations runs only while this is non-zero.
extern thread_local int globalAutoplay;

// Score constants.
extern const int SCORE_UNHIDE;
extern const int SCORE_FOUNDATION;
extern const int SCORE_REDEAL;
extern const int SCORE_UNDO;
extern const int SCORE_WRONG_MOVE;

// Whether the deal gives the card at `place` (0 = bottom) of a pile of
// `dealCount` cards face down under the pile's hiddenRule.
bool dealtFaceDown(int hiddenRule, int place, int dealCount);

// The score formula: turned-up cards, done cards, passes, abandoned undos and
// wrong taps, scaled to one 52-card deck by the total card count. The sixth
// and seventh parameters are not part of the formula.
int calcScore(int unhidden, int done, int passes, int undos, int wrongTaps, int unused,
              bool unusedFlag, int totalCards);

// Animation speeds: (duration, enabled) by speed number.
struct AnimationSpeed {
  int32_t duration;
  int32_t enabled;
};
extern const AnimationSpeed animation[5];

// Class of a destination for tap to move and hints (0 best .. 7).
struct Tcell;
int evalMove(const Tcell& dst, const Tcell& src);

// Table geometry: the pile origin (top-left of its first card) and fan steps.
float scaleX(const Tcell& pile);
float scaleY(const Tcell& pile);
void getDxDy(float& dx, float& dy, float& hdx, float& hdy, const Tcell& pile);

// Pointer hit results pack the pile in the high 16 bits, the card in the low.
// The rank mask of a whole deck, Ace to King.
constexpr int32_t FULL_DECK_RANKS = 0x1FFF;

constexpr int hitPile(int hit) {
  return hit >> 16;
}
constexpr int hitCard(int hit) {
  return hit & 0xFFFF;
}

class Board {
 public:
  explicit Board(BGameApp* app);
  // A board that keeps its log and counters in a store of its own (a solver's
  // or a tool's) and leaves the process's layout globals alone, so that it
  // never changes the running game and may live on another thread.
  Board(BGameApp* app, AppGameData* ownStore);
  ~Board() = default;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Clears the run-time flags and reloads the layout of the current game.
  void Reset();

  // Deal generator.
  void newSeed();
  uint32_t Rand(uint32_t n);
  uint32_t randUndo(uint32_t n);

  int Nrank() const;
  int Nsuit() const;
  int baseRank() const;

  // Card tests of the rule words.
  bool rankTest(int32_t rule, Card card) const;
  static bool colorTest(int32_t rule, Card card);
  static bool suitTest(int32_t rule, Card base, Card placed);
  // `ranks` is the deck's rank mask: a sequence runs through the ranks the
  // deck holds, in order, so that without the 2s to 6s the 7 follows the Ace,
  // and a wrap joins the deck's highest rank to its lowest.
  static bool seqTest(int32_t rule, Card base, Card placed, const Tcell* linked,
                      int32_t ranks = FULL_DECK_RANKS);
  // Both tests of a card on an empty pile (rank and colour), and of a card
  // placed on another (sequence and suit).
  bool takesOnEmpty(int32_t rule, Card card) const {
    return rankTest(rule, card) && colorTest(rule, card);
  }
  static bool buildsOn(int32_t rule, Card base, Card placed, const Tcell* linked = nullptr,
                       int32_t ranks = FULL_DECK_RANKS) {
    return seqTest(rule, base, placed, linked, ranks) && suitTest(rule, base, placed);
  }
  // The same tests in this game's deck.
  bool follows(int32_t rule, Card base, Card placed, const Tcell* linked = nullptr) const {
    return seqTest(rule, base, placed, linked, deckRanks());
  }
  bool builds(int32_t rule, Card base, Card placed, const Tcell* linked = nullptr) const {
    return buildsOn(rule, base, placed, linked, deckRanks());
  }
  // The ranks of this game's deck (every rank where no game is set).
  int32_t deckRanks() const { return gameType ? gameType->rankMask : FULL_DECK_RANKS; }
  // The doubling order: whether `placed` is twice the rank of `base`, modulo 13.
  static bool doublesRank(Card base, Card placed);
  // Whether an empty pile that fills itself refuses `card` by its own rule
  // (a pile of the doubling order never takes a King).
  bool fillRefuses(const Tcell& target, Card card) const;

  static const BGAMETYPE* findGame(const char* name);

  // Dealing.
  void newGame(const BGAMETYPE* record);
  int deal(Tcell* pile, bool* used, int n);
  bool testStart(const Tcell* pile, int p, int index) const;

  // Move rules.
  int testMove(int dst, int src, int from, int skip) const;
  // A quick first look: false only where testMove(dst, src, from, 0) is 0
  // (the stack is face up, the destination has room and its rule takes the
  // first card). Loops over many moves ask it before testMove.
  bool mayMove(int dst, int src, int from) const;
  // Whether card `c` may go first onto the `baseLen` cards of `base` under
  // rule word `w` (an empty base tests rank and colour, a face-down top its
  // hidden-top rule, a card the sequence and suit).
  bool firstCardFits(int32_t w, const Tcell& base, int baseLen, Card c, const Tcell* linked) const;
  // A pile that covers `pile` holds cards: nothing leaves or lands on it.
  bool covered(int pile) const;
  // In a pair game, the top card of `s` (at `from`) pairs off with the top
  // card of `d`, whatever the piles' building rules.
  bool pairsOff(const Tcell& s, int from, const Tcell& d) const;
  int freecell(int dst) const;
  int chooseDest(int pile) const;
  bool pairTest(Card moved, Card top) const;
  // Whether a pair game of `code` removes `moved` with `under` once it lies
  // there: wider than pairTest (a lone card may pair with any).
  static bool removesPair(int code, Card moved, Card under);

  // Executing moves. With dst == src, `from` is FROM_TURN_UP, FROM_TURN_DOWN
  // or FROM_SHUFFLE (catalogue/codes.h). The move functions return false when
  // the move was refused (a full log, no such cards, a pile over capacity) and
  // changed nothing; loops that carry out moves stop on it.
  // move2: the primitive: moves the cards (or turns, shuffles), keeps the counters, logs the move.
  bool move2(int dst, int src, int from);
  bool move2Pair(int dst, int src, int from);
  // move1: move2 plus what follows a move: a foundation's sound and explosion, a pair's removal.
  bool move1(int dst, int src, int from);
  bool move1pair(int dst, int src, int from);
  bool move1redealpair(int dst, int src, int from);
  bool move(int dst, int src, int from);
  bool moveup(int dst, int src, int from);
  // A tap's turn-up of a face-down top card: no move of its own, it belongs
  // to the move before it (joinPreviousMove).
  bool unhide(int cell, int index);
  // The records logged since log position `start` by an action that is no
  // move of its own take the number of the player's previous move, so that
  // undo takes them back with it and redo counts that move once. Before the
  // first move there is none to join: the action then counts as a move.
  void joinPreviousMove(int start);
  // Adds `by` to the move numbers of the records from `from` up to `to`.
  void renumberMoves(int from, int to, int64_t by);
  // The move log is full: a move needing one more record is refused.
  bool logFull() const;

  // History.
  // undo1: takes back one whole user move at once, without animation (undoAll repeats it).
  bool undo1();
  void undoAll();
  bool redo1();
  void redoAll();
  // undo2: one frame of the animated undo of the toolbar: one record a frame while undoRun.
  void undo2();
  void redoset2();
  void redo2();
  void redoauto();
  // Rebuilds a saved game on the freshly dealt table: every record of the log
  // is checked by carrying it out on the table its predecessors leave, the
  // log is cut before the first that cannot be, and the table is left where
  // the saved logPos says, with `moves` = savedMove; the rest stays
  // redoable. Drawing is suppressed throughout.
  ReplayReport replaySavedMoves();

  // Completion and status.
  // The done cards, percentage and score of the table as it stands; on the
  // first frame a game is won, its statistics, the banner and the victory
  // replay. The last step of the player's frame (playFrame).
  void updateStatus();
  void calcDone();
  bool checkFinish() const;
  bool finishFoundation() const;
  bool finishFullFoundation() const;
  bool finishFan() const;
  bool cellFinished(int cell) const;
  void saveAtExit();

  // Geometry.
  void getColumnCoord(float& x, float& y, int pile, int n) const;

  // Animated moves.
  bool animMove(int dst, int src, int from, int speed);
  void animMove1(int dst, int src, int from, int speed, bool undoStep);
  void animMove2(int dst, int src, int from, int speed);
  void animMove1Pair(int dst, int src, int from, int speed, bool undoStep);
  void animMove1RedealPair(int dst, int src, int from, int speed, bool undoStep);
  void animate(int dst, int src, int from, int speed);
  // Carries out a move event's end operation (also used when it cannot be queued).
  void finishMoveEvent(const MoveEventRequest& r);
  bool eventsPending() const { return host && host->eventsPending(); }

  // Stock.
  void stockClickSet(int cell);
  void stockClickRedeal();
  void stockClickDeal();

  // Automatic play, tap to move and hints.
  // autoPlay0: automatic filling: queues one move of cards into an empty pile that fills itself.
  void autoPlay0(int force);
  // autoPlay1: automatic play: queues one move of an obvious card to a foundation.
  void autoPlay1(int force);
  bool autoBase(const Tcell* pile) const;
  bool rightclkMove(int src, int from);
  void hint();

  // Pointer input, at table coordinates.
  int hitTest(float x, float y);
  void lbuttondown(float x, float y);
  void mousemove(float x, float y);
  void lbuttonup(float x, float y);

  // The hint marks: the cards hint() found a move for since the marks were
  // last cleared (once a frame, with `marks`). The view highlights them.
  bool hintMarked(int pile, int index) const;
  void clearHintMarks();

  // One frame of play, in the game's order: the host's animation queue
  // advances, the stock action, automatic filling and automatic play, the
  // victory replay, animated redo and undo; in the player's game the hint
  // marks cleared and made anew (for the view only: the table is the same
  // without them); the first move of a counted deal is counted; last, in the
  // player's game, the status and the win (updateStatus). A solver's table
  // plays its frames without either.
  void playFrame(bool playersGame);
  // Something is in motion: a queued animation, a stock action, an animated
  // undo or redo, or the victory replay (or a win about to start it). The
  // player's drags and taps, the toolbar and frame stepping all wait for it.
  bool inMotion() const;

  // Helpers shared by the engine.
  int cellCount() const { return cells.len; }
  Tcell& cell(int i) { return cells[i]; }
  const Tcell& cell(int i) const { return cells[i]; }
  bool anyFoundationHoldsCard() const;
  // Every stock and waste pile is empty.
  bool stockOut() const;
  // Whether the startLock of `pile` keeps cards from leaving it, or from
  // landing on it, as the table stands.
  bool locksOut(const Tcell& pile) const;
  bool locksIn(const Tcell& pile) const;
  // Whether the empty pile `pile` may take `c` as its first card under its
  // word `w`: the rank and colour, and a pile whose suit comes with its first
  // card only while that suit has started fewer piles than its share.
  bool startsPile(const Tcell& pile, int32_t w, Card c) const;
  int kingsFirstCount() const;
  int totalCards() const;

  AppGameData* gameData = nullptr;
  const BOARDTYPE* boardType = nullptr;
  BGameApp* app = nullptr;
  Darray<Tcell> cells{-16};
  const BGAMETYPE* gameType = nullptr;
  int randomBase = 0;
  // The game's extra rules from the companion table (ExtraRule bits).
  uint32_t extras = 0;
  int wasteCell = -1;
  int undoing = 0;
  int score = 0;
  int unhideCount = 0;
  int redealCount = 0;
  int moves = 0;
  int doneCards = 0;
  int donePercent = 0;
  bool autoReplay = false;
  bool replayPending = false;
  uint32_t seed = 0;
  bool dragMoved = false;
  bool dragging = false;
  bool autoPending = false;
  bool undoRun = false;
  bool redoRun = false;
  bool effectsOn = false;
  int dragPile = 0;
  int dragIndex = 0;
  int dragCount = 0;
  int redoTarget = 0;
  // The animated redo under way has carried out at least one record.
  bool redoCarried = false;
  float dragX = 0;
  float dragY = 0;
  float grabDx = 0;
  float grabDy = 0;
  // The press point of the pointer, in table coordinates.
  float touchdownx = 0;
  float touchdowny = 0;
  // The press of this gesture turned a face-down card up: that was the whole
  // tap, so its release neither sends the card away nor charges a wrong tap.
  bool pressTurnedCard = false;
  int chainSpeed = 1;
  int chainCount = 0;
  int scoreCombo = 0;
  int stockCell = 0;
  int stockCursor = 0;
  int stockDealt = 0;
  bool stockAgain = false;
  int stockTargets = 0;
  bool stockTargetEmpty = false;
  bool stockBusy = false;
  bool stockDealing = false;
  bool stockRedealing = false;
  int stockLogStart = 0;   // log position when the stock action began
  int stockIssuedAt = -1;  // log position when its last step queued moves
  int finishMode = 0;

  // The layers above: sounds, effects and the animation queue. Null when the
  // board runs alone (tools, the solver): then nothing is animated.
  BoardHost* host = nullptr;
  // This board writes the layout globals at every reset (the game's board).
  bool writesLayout = true;

 private:
  // A bit a card slot of each pile; grown by hint() to the piles it marks.
  std::vector<std::bitset<MAX_PILE_CARDS>> hintMarks_;
  bool transfer(int dst, int src, int from, bool pairRecord);
  // Takes back the last applied record alone; returns it.
  MoveRecord undoRecord();
  void arrivalEffects(int dst, int src, int dstLen);
  void pairRemoval(int dst, int src, int from, int srcLen, int dstLen);
  void playEffect(const char* name);
  BoardEffects* drawing() const { return host ? host->drawing() : nullptr; }
  void queueMove(const MoveEventRequest& r);
  void buildGroup(const BGAMEGROUP& group, bool* used, int& remaining);
  void resolveLink(int i);
  void dealTimePulls();
  void stockRefused();
  bool stockIssue();
  bool stockLanded();
};
