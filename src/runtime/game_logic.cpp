// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/game_logic.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "catalogue/board_type.h"
#include "catalogue/lookup.h"
#include "engine/board.h"
#include "engine/board_host.h"
#include "engine/frame.h"
#include "runtime/game_event.h"
#include "runtime/sound_manager.h"

BGameApp* BGameApp::instance_ = nullptr;

BGameApp* BGameApp::Get() {
  if (!instance_) {
    instance_ = new BGameApp();
    instance_->logic = new BGameLogic();
    instance_->logic->Set(instance_);
    instance_->logic->Init();
  }
  return instance_;
}

void BGameApp::Release() {
  delete instance_;
  instance_ = nullptr;
}

BGameApp::~BGameApp() {
  delete logic;
}

uint64_t systemClockSeconds() {
  return static_cast<uint64_t>(std::time(nullptr));
}

void BGameLogic::defaultTrace(const char* line) {
  std::fprintf(stderr, "%s\n", line);
}

BGameLogic::BGameLogic() {
  // The queue is bounded by the pools, so it never reallocates while playing.
  events.reserve(MAX_QUEUED_EVENTS);
}

BGameLogic::~BGameLogic() {
  if (board) board->host = nullptr;
  delete board;
}

void BGameLogic::Set(BGameApp* app) {
  app_ = app;
  board = new Board(app);
  board->host = this;
}

void BGameLogic::Init() {}

void BGameLogic::saveAtExit() {
  board->saveAtExit();
}

void BGameLogic::clearQueue() {
  events.clear();
}

bool BGameLogic::lookUpGame() {
  // The description's name may fill its 32 bytes without a terminator.
  static_assert(sizeof gameName > sizeof BOARDTYPE::name);
  std::memset(gameName, 0, sizeof gameName);
  std::memcpy(gameName, board->boardType->name, sizeof BOARDTYPE::name);
  const BGAMETYPE* record = findGameType(gameName);
  // An undescribed entry finds the first empty slot; a record without piles
  // or cards would deal an empty table that counts as won at once.
  gameFound_ = record && record->groupCount >= 1 && record->cardCount > 0;
  board->gameType = gameFound_ ? record : nullptr;
  return gameFound_;
}

void BGameLogic::countedNewDeal() {
  AppGameData& g = *board->gameData;
  g.finished = 0;
  g.dealt = 1;
  g.winPending = 1;
  g.playPending = 1;
  seedGlobal = clock();
  if (!gameFound_) {
    dealFeaturedInstead();
    return;
  }
  board->newSeed();
  dealAndShow();
}

void BGameLogic::dealAndShow() {
  AppGameData& g = *board->gameData;
  board->newGame(board->gameType);
  if (board->totalCards() == 0) {
    gameFound_ = false;
    dealFeaturedInstead();
    return;
  }
  g.logLen = 0;
  std::memset(g.moveLog, 0, sizeof g.moveLog);
  g.logPos = g.redoEnd = g.undoCount = g.wrongMoves = 0;
  g.gameSeconds = 0;
  if (effects) effects->startDealIn();
}

void BGameLogic::dealFeaturedInstead() {
  AppGameData& g = *board->gameData;
  char line[160];
  if (board->boardType == &BoardType[FEATURED_GAME]) {
    // Even the featured game cannot be dealt: an empty table that nothing
    // can win or replay.
    if (trace) trace("BGameLogic::Reset(): the featured game cannot be dealt");
    board->gameType = nullptr;
    board->cells.setLen(0);
    return;
  }
  std::snprintf(line, sizeof line,
                "BGameLogic::Reset(): entry %d has no game to deal; dealing the featured game %d",
                static_cast<int>(g.curGame), FEATURED_GAME);
  if (trace) trace(line);
  g.curGame = g.selGame = FEATURED_GAME;
  board->Reset();
  lookUpGame();
  countedNewDeal();
}

void BGameLogic::Reset() {
  clearQueue();
  GameShakeEventPool::Get()->Reset();
  GameMoveEventPool::Get()->Reset();
  GameMovePairEventPool::Get()->Reset();
  GameMoveRedealPairEventPool::Get()->Reset();
  if (effects) effects->resetEffectPools();

  paused = false;
  running = true;
  resultPending = false;
  resultRaised = false;

  AppGameData& g = *board->gameData;
  // Any fresh deal leaves the game in progress behind: a counted deal that
  // was played and not won ends its game's winning streak.
  const bool continuing = g.curGame == g.selGame && g.dealt && !g.finished;
  if (!continuing && !g.finished && g.winPending && !g.playPending)
    g.stats[g.safeCurGame()].streak = 0;
  if (!continuing) g.solutionShown = 0;
  if (g.curGame != g.selGame) {
    g.curGame = g.selGame;
    board->Reset();
    lookUpGame();
    countedNewDeal();
    return;
  }

  board->Reset();
  if (!g.dealt) {
    lookUpGame();
    g.finished = 0;
    g.dealt = 1;
    if (!gameFound_) {
      dealFeaturedInstead();
      return;
    }
    if (g.replayDeal) {
      // The same deal again: not counted as played or won.
      board->seed = static_cast<uint32_t>(g.dealSeed);
    } else {
      g.winPending = 1;
      g.playPending = 1;
      if (g.numberedDeal >= 0 && g.numberedDeal <= int64_t(UINT32_MAX)) {
        // A deal asked for by its number: the table of that board seed.
        board->seed = static_cast<uint32_t>(g.numberedDeal);
      } else {
        seedGlobal = clock();
        board->newSeed();
      }
    }
    g.numberedDeal = -1;
    dealAndShow();
    return;
  }

  if (g.finished) {
    lookUpGame();
    countedNewDeal();
    return;
  }

  // A game in progress: the same deal, then the logged moves up to the saved
  // count without drawing. Moves undone before saving stay redoable. One that
  // names no game to deal is damage like any other: the featured game is
  // dealt in its place, and the file as read goes aside at the next save.
  if (!lookUpGame()) {
    g.keepDamagedCopy();
    dealFeaturedInstead();
    return;
  }
  board->seed = static_cast<uint32_t>(g.dealSeed);
  board->newGame(board->gameType);
  if (board->totalCards() == 0) {
    g.keepDamagedCopy();
    dealFeaturedInstead();
    return;
  }
  const ReplayReport report = board->replaySavedMoves();
  if (!report.note.empty() && trace) {
    const std::string line = "BGameLogic::Reset(): the saved move log: " + report.note;
    trace(line.c_str());
  }
  // The table shown is that of the part of the log kept, where the counters
  // were read as they could be: the file as read goes aside at the next
  // save, so nothing the player had is lost.
  if (!report.note.empty()) g.keepDamagedCopy();
}

void BGameLogic::redealCounted(uint32_t seed) {
  clearQueue();
  GameShakeEventPool::Get()->Reset();
  GameMoveEventPool::Get()->Reset();
  GameMovePairEventPool::Get()->Reset();
  GameMoveRedealPairEventPool::Get()->Reset();
  if (effects) effects->resetEffectPools();
  board->Reset();
  if (!lookUpGame()) return;
  board->seed = seed;
  dealAndShow();
}

void BGameLogic::Update() {
  AppSoundManager::Get()->Reset();
  board->playFrame(true);
  // The result request, raised once a deal, after its victory replay (which
  // the frame that finds the win only asks for).
  if (board->gameData->finished && !board->autoReplay && !board->replayPending && !resultRaised) {
    resultPending = true;
    resultRaised = true;
  }
}

void BGameLogic::advanceEvents() {
  if (events.empty()) return;
  GameEvent* e = events.front();
  e->Update(1.0f);
  if (e->IsDone()) {
    e->Recycle();
    events.erase(events.begin());
  }
}

bool BGameLogic::queueMoveEvent(const MoveEventRequest& r) {
  const int n = board->cellCount();
  // A move naming no pile cannot slide; the board carries it out (as nothing)
  // with its bookkeeping.
  if (r.dst < 0 || r.dst >= n || r.src < 0 || r.src >= n) return false;
  GameMoveEvent* e = nullptr;
  switch (r.kind) {
    case MoveEventKind::Move:
      e = GameMoveEventPool::Get()->GetGameMoveEvent();
      break;
    case MoveEventKind::Pair:
      e = GameMovePairEventPool::Get()->GetGameMovePairEvent();
      break;
    case MoveEventKind::RedealPair:
      e = GameMoveRedealPairEventPool::Get()->GetGameMoveRedealPairEvent();
      break;
  }
  if (!e) return false;  // all 150 in use: the board carries the move out at once
  e->Set(app_, board, r, events.empty());
  events.push_back(e);
  return true;
}

void BGameLogic::queueShakeEvent(int pile, int from) {
  GameShakeEvent* e = GameShakeEventPool::Get()->GetGameShakeEvent();
  if (!e) return;  // all 150 in use: this shake is not shown
  e->Set(app_, board, pile, from);
  events.push_back(e);
}

void BGameLogic::playEffect(const char* name) {
  AppSoundManager::Get()->PlayEffect(name, false);
}
