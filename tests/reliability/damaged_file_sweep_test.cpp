// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a damaged disk may hand the game its files back: every
// truncation of both, a table of out-of-range fields (the damage that once
// crashed or misled the resume among them), random byte changes at a sample
// of offsets, and oversized files. For each: no crash and no sanitizer
// report; the resume shows exactly the table of the part of the log that
// replays, keeping every record before the damage; the file as read is kept
// aside when part of its log is dropped; the program's own save resumes to
// the very table it left; and play goes on from there.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "reliability_run.h"
#include "saved_games.h"

namespace {

using Bytes = std::vector<uint8_t>;
using reliability::Family;

constexpr size_t HISC_SIZE = sizeof(GameDataBlock1);
constexpr size_t RECORD_SIZE = sizeof(GameDataBlock2);
constexpr size_t MOVE_LOG = offsetof(GameDataBlock1, moveLog);

// A real save and the table its game shows at every position of its log.
struct Base {
  saved::SavedGame save;
  GameDataBlock1 block{};
  std::vector<std::string> tableAt;  // by log position
};

std::vector<int> cardsOf(const Board& b) {
  std::vector<int> cards;
  for (int i = 0; i < b.cellCount(); ++i)
    for (int k = 0; k < b.cell(i).len; ++k) cards.push_back(b.cell(i).card[k]);
  std::sort(cards.begin(), cards.end());
  return cards;
}

// The cards the deal of the resumed game holds.
std::vector<int> dealtCards(const Board& played) {
  auto store = std::make_unique<AppGameData>();
  store->initialise();
  store->curGame = played.gameData->curGame;
  Board b(nullptr, store.get());
  b.seed = static_cast<uint32_t>(played.gameData->dealSeed);
  b.newGame(played.gameType);
  return cardsOf(b);
}

// The block as the loader reads these bytes: the initial contents under them.
GameDataBlock1 asLoaded(const Bytes& hisc) {
  auto store = std::make_unique<AppGameData>();
  store->initialise();
  GameDataBlock1 b = *store;
  if (!hisc.empty()) std::memcpy(&b, hisc.data(), std::min(hisc.size(), HISC_SIZE));
  return b;
}

bool sameRecipe(const MoveRecord& a, const MoveRecord& b) {
  return a.src == b.src && a.dst == b.dst && a.from == b.from && a.back == b.back &&
         a.unhid == b.unhid && a.pair == b.pair;
}

const std::vector<Base>& bases() {
  static const std::vector<Base> all = [] {
    std::vector<Base> v;
    std::vector<std::pair<int, int>> games;  // game, actions
    for (int g : saved::playableGames()) games.push_back({g, 60});
    games.push_back({47, 300});
    for (auto [game, actions] : games) {
      Base b;
      b.save = saved::makeSavedGame(game, 5, actions);
      std::memcpy(&b.block, b.save.files.hisc->data(), HISC_SIZE);
      // The table at each position, from the save with its position moved there.
      for (int p = 0; p <= b.block.logLen; ++p) {
        MemoryFiles files = b.save.files;
        std::memcpy(files.hisc->data() + offsetof(GameDataBlock1, logPos), &p, 4);
        saved::Resume r;
        saved::resume(files, r);
        b.tableAt.push_back(r.table);
      }
      saved::stop();
      v.push_back(std::move(b));
    }
    return v;
  }();
  return all;
}

// Checks one damaged pair of files against the save it was made from.
// Returns an empty string, or what went wrong.
std::string checkCase(const Base& base, const Bytes* hisc, const Bytes* record, Family& family,
                      unsigned actionSeed, int actions = 6) {
  ++family.cases;
  MemoryFiles files;
  if (hisc) files.hisc = *hisc;
  if (record) files.record = *record;
  const GameDataBlock1 loaded = asLoaded(hisc ? *hisc : Bytes{});

  saved::Resume r;
  BGameLogic* logic = &saved::resume(files, r);
  AppGameData* g = AppGameData::Get();
  Board* b = logic->board;
  std::string why;
  auto fail = [&](const std::string& what) {
    if (why.empty()) why = what;
  };
  if (b->gameType && cardsOf(*b) != dealtCards(*b)) fail("the resumed table lost or gained cards");

  const bool sameGame = r.inProgress && base.block.dealt && !base.block.finished &&
                        loaded.curGame == base.block.curGame &&
                        loaded.dealSeed == base.block.dealSeed && g->curGame == base.block.curGame;
  if (sameGame) {
    // Every record before the first damaged one is kept.
    int firstDamaged = base.block.logLen;
    for (int i = 0; i < base.block.logLen; ++i)
      if (!sameRecipe(loaded.moveLog[i], base.block.moveLog[i]) || loaded.moveLog[i].moveNo < 0) {
        firstDamaged = i;
        break;
      }
    const int loadedLen = std::clamp<int32_t>(loaded.logLen, 0, MOVE_LOG_SIZE);
    const int mustKeep = std::min(firstDamaged, loadedLen);
    if (r.logLen < mustKeep)
      fail("kept " + std::to_string(r.logLen) + " records of " + std::to_string(mustKeep) +
           " undamaged ones");
    bool keptIsBase = r.logLen <= base.block.logLen;
    for (int i = 0; i < r.logLen && keptIsBase; ++i)
      keptIsBase = sameRecipe(g->moveLog[i], base.block.moveLog[i]);
    if (keptIsBase && r.table != base.tableAt[r.logPos])
      fail("the resume at position " + std::to_string(r.logPos) +
           " is not the table the log gives there");
    if (keptIsBase && r.logLen < base.block.logLen) ++family.cutLogs;
  }
  // Whatever the resume read otherwise than stored, the file as read is kept
  // aside by the next save.
  const bool logNoted = std::any_of(r.traces.begin(), r.traces.end(), [](const std::string& t) {
    return t.find("the saved move log") != std::string::npos;
  });
  if (hisc && logNoted) {
    {
      logic->saveAtExit();
      g->SaveData();
      const Bytes asRead(hisc->begin(), hisc->begin() + std::min(hisc->size(), HISC_SIZE));
      if (!files.damaged || *files.damaged != asRead)
        fail("the file as read was not kept aside when part of its log was dropped");
    }
  }

  // The program's own save resumes to the table it left, after some play.
  std::mt19937 rng(actionSeed);
  for (int a = 0; a < actions; ++a) {
    saved::randomAction(*logic, rng);
    stepUntilIdle(*logic, saved::IDLE_FRAMES);
  }
  if (!runtimeBusy(*logic) && g->dealt && !g->finished && b->gameType) {
    const std::string left = tableText(*b);
    const int len = g->logLen, pos = g->logPos;
    logic->saveAtExit();
    g->SaveData();
    g->RecordSave();
    saved::Resume again;
    logic = &saved::resume(files, again);
    if (again.table != left || again.logLen != len || again.logPos != pos)
      fail("the program's own save resumed to another table");
    if (!again.traces.empty()) fail("the program's own save was noted as damaged");
    // The history leads back to the deal and forward again: to the table it
    // left when nothing was undone before the save.
    const std::string here = tableText(*logic->board);
    logic->board->undoAll();
    logic->board->redoAll();
    if (cardsOf(*logic->board) != dealtCards(*logic->board)) fail("undo and redo lost cards");
    if (pos == len && tableText(*logic->board) != here)
      fail("undo all and redo all came back to another table");
  }
  saved::stop();
  if (!why.empty()) ++family.failures;
  return why;
}

void putInt32(Bytes& b, size_t at, int32_t v) {
  if (at + 4 <= b.size()) std::memcpy(b.data() + at, &v, 4);
}

// Reports the first failures of a family in full; the count says the rest.
void report(Family& f, const std::string& why, const std::string& what) {
  if (!why.empty() && f.failures <= 10) ADD_FAILURE() << f.name << ": " << what << ": " << why;
}

// Every save in a full run, else (or always, with `sampleOnly`) the long
// featured game, Tri Peaks and Add Up Tens.
std::vector<const Base*> chosenBases(bool sampleOnly = false) {
  std::vector<const Base*> v;
  for (const Base& b : bases()) v.push_back(&b);
  if (!reliability::fullRun() || sampleOnly) {
    const Base* longest = nullptr;
    std::vector<const Base*> s;
    for (const Base* b : v) {
      if (b->save.game == 47 && (!longest || b->block.logLen > longest->block.logLen)) longest = b;
      if (b->save.game == 527 || b->save.game == 7) s.push_back(b);
    }
    s.push_back(longest);
    return s;
  }
  return v;
}

TEST(DamagedFiles, EveryTruncationOfBothFiles) {
  Family f{"truncated hisc.scr / record.scr"};
  // Every length of three saves: most lengths leave no game to continue, and
  // the three cover the featured game, a stock game and a pair game.
  for (const Base* base : chosenBases(true)) {
    const Bytes& hisc = *base->save.files.hisc;
    const Bytes& record = *base->save.files.record;
    // Every length, or a sample that cuts every field of the tail and the
    // records of the log.
    std::vector<size_t> lengths;
    if (reliability::fullRun()) {
      for (size_t n = 0; n <= HISC_SIZE; ++n) lengths.push_back(n);
    } else {
      for (size_t n = 0; n <= HISC_SIZE; n += 4099) lengths.push_back(n);
      for (size_t n = HISC_SIZE - 40; n <= HISC_SIZE; ++n) lengths.push_back(n);
      for (int k = 0; k <= base->block.logLen + 1; k += 3) lengths.push_back(MOVE_LOG + 24 * k + 7);
    }
    for (size_t n : lengths) {
      const Bytes cut(hisc.begin(), hisc.begin() + static_cast<std::ptrdiff_t>(n));
      report(f, checkCase(*base, &cut, &record, f, static_cast<unsigned>(n), 2),
             "hisc.scr cut to " + std::to_string(n) + " bytes, game " +
                 std::to_string(base->save.game));
    }
    for (size_t n = 0; n <= RECORD_SIZE; ++n) {
      const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(n));
      report(f, checkCase(*base, &hisc, &cut, f, static_cast<unsigned>(n)),
             "record.scr cut to " + std::to_string(n) + " bytes");
    }
  }
}

TEST(DamagedFiles, OutOfRangeFields) {
  Family f{"out-of-range fields"};
  struct Field {
    const char* name;
    size_t offset;  // in hisc.scr; record.scr offsets are marked by `record`
    int width;      // 4 for int32, 1 for a byte
    bool record = false;
  };
  std::vector<Field> fields = {
      {"curGame", 6252, 4},        {"selGame", 6256, 4},       {"logLen", 137332, 4},
      {"logPos", 137336, 4},       {"redoEnd", 137340, 4},     {"undoCount", 137344, 4},
      {"wrongMoves", 137348, 4},   {"dealt", 137352, 1},       {"finished", 137353, 1},
      {"winPending", 137354, 1},   {"playPending", 137355, 1}, {"dealSeed", 137356, 4},
      {"savedMove", 137360, 4},    {"dataMode", 0, 4},         {"hintOff", 2, 1, true},
      {"autoPlayOff", 3, 1, true}, {"soundOn", 1, 1, true},    {"cardSet", 8, 4, true},
      {"gameStarts", 72, 4, true},
  };
  const int32_t values[] = {-1,   0,       1,           2,       253,    254,  255,
                            256,  576,     577,         1023,    1024,   4095, 4096,
                            4097, 1 << 20, INT_MAX - 1, INT_MAX, INT_MIN};
  for (const Base* base : chosenBases()) {
    std::vector<Field> all = fields;
    const int len = base->block.logLen;
    const size_t stats = offsetof(GameDataBlock1, stats) + 32 * base->block.curGame;
    for (auto [name, at] :
         {std::pair{"played", 0}, {"won", 4}, {"bestMoves", 8}, {"bestScore", 12}})
      all.push_back({name, stats + at, 4});
    const char* recordFields[] = {"src", "dst", "from", "back", "moveNo"};
    for (int rec : {0, 1, 4, len / 2, len - 1, len, len + 1}) {
      if (rec < 0) continue;
      for (int k = 0; k < 5; ++k) all.push_back({recordFields[k], MOVE_LOG + 24 * rec + 4 * k, 4});
      all.push_back({"unhid", MOVE_LOG + 24 * rec + 20, 1});
      all.push_back({"pair", MOVE_LOG + 24 * rec + 21, 1});
      all.push_back({"facedDown", MOVE_LOG + 24 * rec + 22, 1});
    }
    for (const Field& field : all) {
      for (int32_t v : values) {
        if (field.width == 1 && (v < 0 || v > 255)) continue;
        Bytes hisc = *base->save.files.hisc;
        Bytes record = *base->save.files.record;
        Bytes& target = field.record ? record : hisc;
        if (field.width == 4)
          putInt32(target, field.offset, v);
        else
          target[field.offset] = static_cast<uint8_t>(v);
        report(f, checkCase(*base, &hisc, &record, f, static_cast<unsigned>(v)),
               std::string(field.name) + " at " + std::to_string(field.offset) + " = " +
                   std::to_string(v) + ", game " + std::to_string(base->save.game));
      }
    }
    // Two counters at once: the log's end and its position, and the saved move.
    for (int32_t a : {-1, 0, len + 1, 4095, INT_MAX})
      for (int32_t c : {-1, len / 2, INT_MAX}) {
        Bytes hisc = *base->save.files.hisc;
        putInt32(hisc, 137332, a);
        putInt32(hisc, 137336, c);
        putInt32(hisc, 137360, c);
        report(f, checkCase(*base, &hisc, &*base->save.files.record, f, 7),
               "logLen " + std::to_string(a) + " logPos/savedMove " + std::to_string(c));
      }
  }
}

TEST(DamagedFiles, RandomByteChanges) {
  Family f{"random byte changes"};
  const int perBase = reliability::fullRun() ? 1500 : 60;
  for (const Base* base : chosenBases()) {
    std::mt19937 rng(static_cast<unsigned>(base->save.game) * 977u + 5u);
    const size_t live = MOVE_LOG + 24 * static_cast<size_t>(base->block.logLen + 2);
    for (int i = 0; i < perBase; ++i) {
      Bytes hisc = *base->save.files.hisc;
      std::string what = "game " + std::to_string(base->save.game) + ":";
      const int changes = 1 + static_cast<int>(rng() % 4);
      for (int c = 0; c < changes; ++c) {
        // Mostly where a change matters: the log in use and the counters.
        const unsigned where = rng() % 10;
        size_t at = where < 5   ? MOVE_LOG + rng() % (live - MOVE_LOG)
                    : where < 7 ? 137332 + rng() % 32
                                : rng() % HISC_SIZE;
        hisc[at] = static_cast<uint8_t>(rng());
        what += " [" + std::to_string(at) + "]=" + std::to_string(hisc[at]);
      }
      report(f, checkCase(*base, &hisc, &*base->save.files.record, f, rng()), what);
    }
  }
}

TEST(DamagedFiles, OversizedFiles) {
  Family f{"oversized files"};
  for (const Base* base : chosenBases()) {
    for (size_t extra : {size_t{1}, size_t{4096}, size_t{1} << 20}) {
      Bytes hisc = *base->save.files.hisc;
      Bytes record = *base->save.files.record;
      hisc.resize(hisc.size() + extra, 0xA5);
      record.resize(record.size() + extra, 0x5A);
      report(f, checkCase(*base, &hisc, &record, f, 3), "+" + std::to_string(extra) + " bytes");
    }
  }
}

}  // namespace
