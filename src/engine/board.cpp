#include "engine/board.h"

#include "catalogue/lookup.h"
#include "catalogue/record_form.h"
#include "engine/layout.h"

uint64_t seedGlobal = 0;

Board::Board(BGameApp* owner) : app(owner) {
  gameData = AppGameData::Get();
  Reset();
}

Board::Board(BGameApp* owner, AppGameData* ownStore) : app(owner), writesLayout(false) {
  gameData = ownStore;
  Reset();
}

void Board::Reset() {
  autoReplay = false;
  replayPending = false;
  redoTarget = 0;
  redoCarried = false;
  undoing = 0;
  finishMode = 0;
  dragMoved = false;
  dragging = false;
  pressTurnedCard = false;
  autoPending = false;
  undoRun = false;
  redoRun = false;
  effectsOn = false;
  stockCell = 0;
  stockCursor = 0;
  stockDealt = 0;
  stockAgain = false;
  stockTargets = 0;
  stockTargetEmpty = false;
  stockBusy = false;
  stockDealing = false;
  stockRedealing = false;
  stockLogStart = 0;
  stockIssuedAt = -1;
  chainSpeed = 1;
  chainCount = 0;
  scoreCombo = 0;

  boardType = &BoardType[gameData->safeCurGame()];
  if (writesLayout) loadLayout(*boardType);
}

void Board::newSeed() {
  seedGlobal = seedGlobal * 1386674153ULL + 265620371ULL;
  seed = static_cast<uint32_t>(seedGlobal);
}

uint32_t Board::Rand(uint32_t n) {
  seed = seed * 367413989u + 174680251u;
  return static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
}

uint32_t Board::randUndo(uint32_t n) {
  uint32_t value = static_cast<uint32_t>((static_cast<uint64_t>(seed) * n) >> 32);
  // 4253901549 is the inverse of 367413989 modulo 2^32.
  seed = seed * 4253901549u + 2220061921u;
  return value;
}

int Board::Nrank() const {
  return gameType ? bitCount(gameType->rankMask & 0x1FFF) : 0;
}
int Board::Nsuit() const {
  return gameType ? bitCount(gameType->suitMask & 15) : 0;
}

int Board::baseRank() const {
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& c = cells[i];
    if (ruleRank(c.rule) == 17 && c.len > 0) return cardRank(c.card[0]);
  }
  return 0;
}

int Board::kingsFirstCount() const {
  int count = 0;
  for (int i = 0; i < cells.len; ++i) {
    const Tcell& c = cells[i];
    if (ruleRank(c.rule) == 18 && c.len > 0 && cardRank(c.card[0]) == 13) ++count;
  }
  return count;
}

bool Board::anyFoundationHoldsCard() const {
  for (int i = 0; i < cells.len; ++i)
    if (cells[i].kind == KIND_FOUNDATION && cells[i].len > 0) return true;
  return false;
}

int Board::totalCards() const {
  int total = 0;
  for (int i = 0; i < cells.len; ++i) total += cells[i].len;
  return total;
}

bool Board::rankTest(int32_t rule, Card card) const {
  int r = ruleRank(rule);
  int rank = cardRank(card);
  int wanted;
  switch (r) {
    case 0:
      return true;
    case 19:
      return rank == 1 || rank == 13;
    case 15:
      wanted = randomBase;
      break;
    case 16:
      wanted = randomBase % 13 + 1;
      break;
    case 18: {
      int decks = gameType ? gameType->decks : 1;
      if (kingsFirstCount() == decks * 4) return true;
      wanted = 13;
      break;
    }
    case 17: {
      for (int i = 0; i < cells.len; ++i) {
        const Tcell& c = cells[i];
        if (ruleRank(c.rule) == 17 && c.len > 0) return rank == cardRank(c.card[0]);
      }
      return true;
    }
    default:
      if (r < 1 || r > 14) return false;
      wanted = r;
      break;
  }
  return rank == wanted;
}

bool Board::colorTest(int32_t rule, Card card) {
  int s = cardSuit(card);
  switch (ruleColor(rule)) {
    case 1:
      return s == 0;
    case 2:
      return s == 1;
    case 3:
      return s == 2;
    case 4:
      return s == 3;
    case 5:
      return !cardBlack(card);
    case 6:
      return cardBlack(card);
    default:
      return true;
  }
}

bool Board::suitTest(int32_t rule, Card base, Card placed) {
  switch (ruleSuit(rule)) {
    case 1:
      return cardSuit(base) == cardSuit(placed);
    case 2:
      return cardSuit(base) != cardSuit(placed);
    case 3:
      return cardBlack(base) == cardBlack(placed);
    case 4:
      return cardBlack(base) != cardBlack(placed);
    default:
      return true;
  }
}

bool Board::seqTest(int32_t rule, Card base, Card placed, const Tcell* linked) {
  int b = cardRank(base);
  int p = cardRank(placed);
  bool wrap = ruleWrap(rule);
  switch (ruleSeq(rule)) {
    case 0:
      return true;
    case 1:
      return false;
    case 2:
      return p == b - 1 || (wrap && p == b + 12);
    case 3:
      return p == b + 1 || (wrap && p == b - 12);
    case 4:
      return p == b + 1 || p == b - 1 || (wrap && (p == b + 12 || p == b - 12));
    case 5:
      return p == b - 2 || (wrap && p == b + 11);
    case 6:
      return p == b + 2 || (wrap && p == b - 11);
    case 7:
      return p == b + 2 || p == b - 2 || (wrap && (p == b + 11 || p == b - 11));
    case 8:
      return p == b;
    case 9:
      return p == b - 1 || p == b || p == b + 1 || (wrap && (p == b + 12 || p == b - 12));
    case 10:
      if (!linked) return true;
      for (int i = 0; i < linked->len; ++i)
        if (cardRank(linked->card[i]) == p) return true;
      return false;
    case 11: {
      if (!linked) return true;
      int full = linked->fullSize == 255 ? 13 : linked->fullSize;
      return linked->len == full;
    }
    case 12:
      return p > b;
    case 13:
      return p < b;
    case 14:
      return p == b || p == b + 1 || (wrap && p == b - 12);
    case 15:
      return p == b || p == b - 1 || (wrap && p == b + 12);
  }
  return false;
}

const BGAMETYPE* Board::findGame(const char* name) {
  return findGameType(name);
}
