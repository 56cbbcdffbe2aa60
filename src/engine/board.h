#pragma once
// The table of one solitaire game: its piles, the record that gives them their
// rules, the deal generator, and the counters and flags the engine shares.

#include <cstdint>

#include "catalogue/board_type.h"
#include "catalogue/game_type.h"
#include "engine/cell.h"
#include "store/game_data.h"

class BGameApp;
class BoardHost;

// Seed source for new deals.
extern uint64_t seedGlobal;

constexpr int CELL_SPRITE_SLOTS = 215;  // a marker per pile; 209..214 the status labels

class Board {
 public:
  explicit Board(BGameApp* app);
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
  static bool seqTest(int32_t rule, Card base, Card placed, const Tcell* linked);

  static const BGAMETYPE* findGame(const char* name);

  // Dealing.
  void newGame(const BGAMETYPE* record);
  int deal(Tcell* pile, bool* used, int n);
  bool testStart(const Tcell* pile, int p, int index) const;

  // Move rules.
  int testMove(int dst, int src, int from, int skip) const;
  int freecell(int dst) const;
  int chooseDest(int pile) const;
  bool pairTest(Card moved, Card top) const;

  // Helpers shared by the engine.
  int cellCount() const { return cells.len; }
  Tcell& cell(int i) { return cells[i]; }
  const Tcell& cell(int i) const { return cells[i]; }
  bool anyFoundationHoldsCard() const;
  int kingsFirstCount() const;
  int totalCards() const;

  AppGameData* gameData = nullptr;
  const BOARDTYPE* boardType = nullptr;
  BGameApp* app = nullptr;
  Darray<Tcell> cells{-16};
  void* cellSprite[CELL_SPRITE_SLOTS] = {};
  const BGAMETYPE* gameType = nullptr;
  int randomBase = 0;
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
  float dragX = 0;
  float dragY = 0;
  float grabDx = 0;
  float grabDy = 0;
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
  int finishMode = 0;

  // The layers above: sounds, effects and the animation queue. Null when the
  // board runs alone (tools, the solver): then nothing is animated.
  BoardHost* host = nullptr;

 private:
  void buildGroup(const BGAMEGROUP& group, bool* used, int& remaining);
  void resolveLink(int i);
  void dealTimePulls();
};
