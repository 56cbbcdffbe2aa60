// SPDX-License-Identifier: GPL-3.0-or-later
// The store's loader, the resume, a few moves and the save, on files held in
// memory. An input is either the raw bytes of "\hisc.scr" or a patch of one
// of the real saves this target makes at start-up; the bytes after it are
// the player's actions. Each run checks that the program's own save resumes
// to the very table it left, with every card of the deal still on it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reliability/saved_games.h"

namespace {

std::vector<saved::SavedGame>& bases() {
  static std::vector<saved::SavedGame> games;
  return games;
}

// A broken promise: say which, then stop as a crash does.
#define check(ok)                                                  \
  do {                                                             \
    if (!(ok)) {                                                   \
      std::fprintf(stderr, "store_fuzz: %s does not hold\n", #ok); \
      std::abort();                                                \
    }                                                              \
  } while (0)

// Every card, by value and count, sorted: what no move may change.
std::vector<int> cardsOf(const Board& b) {
  std::vector<int> cards;
  for (int i = 0; i < b.cellCount(); ++i)
    for (int k = 0; k < b.cell(i).len; ++k) cards.push_back(b.cell(i).card[k]);
  std::sort(cards.begin(), cards.end());
  return cards;
}

std::vector<int> freshDeal(const Board& played);

// The cards of the deal, kept for the last deal asked for: most inputs patch
// the same save.
std::vector<int> dealtCards(const Board& played) {
  static const BGAMETYPE* lastType = nullptr;
  static int32_t lastGame = -1, lastSeed = 0;
  static std::vector<int> last;
  const AppGameData& g = *played.gameData;
  if (played.gameType == lastType && g.curGame == lastGame && g.dealSeed == lastSeed) return last;
  lastType = played.gameType, lastGame = g.curGame, lastSeed = g.dealSeed;
  last = freshDeal(played);
  return last;
}

std::vector<int> freshDeal(const Board& played) {
  static AppGameData* store = [] {
    auto* s = new AppGameData();
    s->initialise();
    return s;
  }();
  static Board b(nullptr, store);
  store->curGame = played.gameData->curGame;
  b.Reset();
  b.seed = static_cast<uint32_t>(played.gameData->dealSeed);
  b.newGame(played.gameType);
  return cardsOf(b);
}

struct Reader {
  const uint8_t* p;
  size_t left;
  uint32_t take(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
      v |= static_cast<uint32_t>(left ? *p : 0) << (8 * i);
      if (left) ++p, --left;
    }
    return v;
  }
};

void act(BGameLogic& logic, uint8_t a) {
  Board& b = *logic.board;
  const int n = b.cellCount();
  if (n == 0) return;
  const int arg = a >> 3;
  switch (a & 7) {
    case 0:
    case 1:
    case 2: {
      // The top card of a pile, dropped on the first pile that takes it.
      const int s = arg % n;
      const int from = b.cell(s).len - 1;
      if (from < 0 || runtimeBusy(logic) || b.gameData->finished) return;
      for (int d = 0; d < n; ++d)
        if (d != s && b.testMove(d, s, from, 0)) {
          b.moveup(d, s, from);
          return;
        }
      return;
    }
    case 3:
    case 4: {
      int pile = arg % n;
      if ((a & 7) == 4)
        for (int i = 0; i < n; ++i)
          if (b.cell(i).kind == KIND_STOCK) pile = i;
      const int len = b.cell(pile).len;
      float x, y;
      if (runtimeBusy(logic) || b.gameData->finished ||
          !cardTouchPoint(b, pile, len ? len - 1 : 0, x, y))
        return;
      b.lbuttondown(x, y);
      b.lbuttonup(x, y);
      return;
    }
    case 5:
      toolbarUndo(logic);
      return;
    case 6:
      toolbarRedo(logic);
      return;
    default:
      (arg & 1) ? toolbarRedoAll(logic) : toolbarUndoAll(logic);
  }
}

void writeSeed(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> bytesOf(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// A patch seed: base `k`, single-byte patches (offset, value), then actions.
std::vector<uint8_t> patchSeed(int k, const std::vector<std::pair<uint32_t, uint8_t>>& patches,
                               const std::vector<uint8_t>& actions) {
  std::vector<uint8_t> s = {1, static_cast<uint8_t>(k), static_cast<uint8_t>(patches.size())};
  for (auto [at, value] : patches) {
    s.push_back(at & 0xFF), s.push_back((at >> 8) & 0xFF), s.push_back(at >> 16);
    s.push_back(value);
  }
  s.insert(s.end(), actions.begin(), actions.end());
  return s;
}

// The seed corpora of the three targets, from the real saves: raw files and
// patches for this one (among them the damaged fields the resume once got
// wrong), scripts for play, and dealt and played tables for the loader.
void writeSeeds(const std::string& root) {
  const std::vector<uint8_t> actions = {0, 8, 3, 4, 5, 6, 1, 7, 15, 2, 12, 4};
  const uint32_t MOVE_LOG = 6260, STATS = 104564, LOG_LEN = 137332, UNDO_COUNT = 137344;
  for (size_t k = 0; k < bases().size(); ++k) {
    const saved::SavedGame& b = bases()[k];
    std::vector<uint8_t> raw = {0};
    raw.insert(raw.end(), b.files.hisc->begin(), b.files.hisc->end());
    const std::string id = std::to_string(b.game) + "-" + std::to_string(k);
    writeSeed(root + "/store", "raw-" + id, raw);
    writeSeed(root + "/store", "play-" + id, patchSeed(static_cast<int>(k), {}, actions));
    writeSeed(root + "/store", "damaged-" + id,
              patchSeed(static_cast<int>(k),
                        {{MOVE_LOG + 24 * 4 + 16, 255},
                         {MOVE_LOG + 16, 254},
                         {LOG_LEN, 0xFF},
                         {LOG_LEN + 1, 0x0F},
                         {UNDO_COUNT, 0xFF},
                         {UNDO_COUNT + 1, 0xFF},
                         {UNDO_COUNT + 2, 0xFF},
                         {UNDO_COUNT + 3, 0x7F},
                         {STATS + 32 * 47 + 3, 0x7F},
                         {MOVE_LOG + 24 * 2, 200}},
                        actions));
    const auto& games = saved::playableGames();
    const auto index = std::find(games.begin(), games.end(), b.game) - games.begin();
    const std::string gameByte(1, static_cast<char>(index));
    writeSeed(root + "/table_text", "played-" + id, bytesOf(gameByte + b.table));
    writeSeed(root + "/play_actions", "script-" + id,
              bytesOf(gameByte + "\x03move 1 2 0\ntap 3 0\nstock " +
                      std::to_string(b.game == 291 ? 11 : 0) +
                      "\nundo\nredo\nundoall\nredoall\nframes 5\nmoves\n# note\n"
                      "result solved\ntap 999 0\nmove -1 x 2\n"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int game : saved::playableGames()) bases().push_back(saved::makeSavedGame(game, 3, 40));
  bases().push_back(saved::makeSavedGame(47, 11, 150));
  saved::noHints() = true;
  if (const char* dir = std::getenv("TABLORUM_FUZZ_SEEDS")) {
    writeSeeds(dir);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Reader in{data + 1, size - 1};
  // Kept from run to run so that its buffers are reused.
  static MemoryFiles files;
  files.damaged.reset();
  if ((data[0] & 1) == 0) {
    // The raw file, and no actions.
    if (!files.hisc) files.hisc.emplace();
    files.hisc->assign(in.p, in.p + in.left);
    files.record.reset();
    in.left = 0;
  } else {
    const saved::SavedGame& base = bases()[in.take(1) % bases().size()];
    if (!files.hisc) files.hisc.emplace();
    if (!files.record) files.record.emplace();
    *files.hisc = *base.files.hisc;
    *files.record = *base.files.record;
    std::vector<uint8_t>& hisc = *files.hisc;
    std::vector<uint8_t>& record = *files.record;
    const int patches = static_cast<int>(in.take(1) % 32);
    for (int i = 0; i < patches; ++i) {
      const uint32_t at = in.take(3) % (hisc.size() + record.size());
      const uint8_t value = static_cast<uint8_t>(in.take(1));
      (at < hisc.size() ? hisc[at] : record[at - hisc.size()]) = value;
    }
    if (data[0] & 2) hisc.resize(in.take(3) % (hisc.size() + 1));
    if (data[0] & 4) files.record.reset();
  }

  saved::Resume first;
  BGameLogic& logic = saved::resume(files, first, true);
  AppGameData& g = *AppGameData::Get();
  for (int a = 0; a < 16 && in.left; ++a) {
    const uint8_t action = static_cast<uint8_t>(in.take(1));
    act(logic, action);
    stepUntilIdle(logic, 3000);
    if (std::getenv("TABLORUM_FUZZ_DEBUG_STEPS")) {
      std::fprintf(stderr, "after action %d (logLen %d logPos %d redoEnd %d):\n%s", action,
                   int(g.logLen), int(g.logPos), int(g.redoEnd), tableText(*logic.board).c_str());
      for (int i = 0; i < g.safeLogLen(); ++i) {
        const MoveRecord& r = g.moveLog[i];
        std::fprintf(stderr, "  record %d: src %d dst %d from %d back %d move %d unhid %d\n", i,
                     r.src, r.dst, r.from, r.back, r.moveNo, r.unhid);
      }
    }
  }
  stepUntilIdle(logic, 3000);
  const bool busy = runtimeBusy(logic);
  const bool inProgress = g.dealt && !g.finished && logic.board->gameType;
  const std::string left = tableText(*logic.board);
  const int logLen = g.logLen, logPos = g.logPos;
  const std::vector<MoveRecord> leftLog(g.moveLog, g.moveLog + g.safeLogLen());
  if (logic.board->gameType) check(cardsOf(*logic.board) == dealtCards(*logic.board));
  logic.saveAtExit();
  g.SaveData();
  g.RecordSave();

  if (inProgress && !busy) {
    saved::Resume again;
    saved::resume(files, again, true);
    if (std::getenv("TABLORUM_FUZZ_DEBUG")) {
      std::fprintf(stderr, "first resume:\n%s", first.table.c_str());
      for (auto& t : first.traces) std::fprintf(stderr, "  trace %s\n", t.c_str());
      std::fprintf(stderr, "left (logLen %d logPos %d):\n%s", logLen, logPos, left.c_str());
      for (int i = 0; i < logLen && i < MOVE_LOG_SIZE; ++i) {
        const MoveRecord& r = leftLog[size_t(i)];
        std::fprintf(stderr,
                     "  record %d: src %d dst %d from %d back %d move %d unhid %d pair %d "
                     "facedDown %d\n",
                     i, r.src, r.dst, r.from, r.back, r.moveNo, r.unhid, r.pair, r.facedDown);
      }
      std::fprintf(stderr, "again (logLen %d logPos %d):\n%s", again.logLen, again.logPos,
                   again.table.c_str());
      for (auto& t : again.traces) std::fprintf(stderr, "  trace %s\n", t.c_str());
    }
    check(again.table == left);
    check(again.logLen == logLen && again.logPos == logPos);
    check(again.traces.empty());
  }
  return 0;
}
