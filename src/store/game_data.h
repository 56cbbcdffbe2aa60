// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one persistent record: settings, per-game statistics and the game in
// progress. Block 1 is the raw image of the file "\hisc.scr", block 2 of
// "\record.scr"; the tail lives only in memory.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr int MOVE_LOG_SIZE = 4096;
constexpr int STATS_SLOTS = 1024;
constexpr int RECENT_GAMES = 16;
// The card faces ("cardset00"), backs ("cardback00") and felts
// ("background00") the game ships; a face or back setting naming any other is
// read as the first (the game screen shows the first felt for an unknown one).
constexpr int CARD_SETS = 2;
constexpr int CARD_BACKS = 3;
constexpr int FELTS = 3;

// Adds one to a counter, staying at the largest value: counters read from a
// damaged file may already stand there, and must not wrap round.
inline void countUp(int32_t& counter) {
  if (counter < INT32_MAX) ++counter;
}
inline int32_t plusOne(int32_t value) {
  return value < INT32_MAX ? value + 1 : value;
}

// What a save did: `ok`, or why the file on disk was left as it was.
struct SaveResult {
  bool ok = true;
  std::string reason;
  explicit operator bool() const { return ok; }
};

// The two files held in memory in place of the writable directory, for tools,
// tests and fuzzing: a load reads the bytes held here (an empty optional is a
// missing file), a save replaces them. Nothing touches the disk.
struct MemoryFiles {
  std::optional<std::vector<uint8_t>> hisc;
  std::optional<std::vector<uint8_t>> record;
  // Where keepDamagedCopy puts the damaged hisc.scr.
  std::optional<std::vector<uint8_t>> damaged;
};

struct MoveRecord {
  int32_t src;
  int32_t dst;
  int32_t from;
  int32_t back;
  int32_t moveNo;
  uint8_t unhid;
  uint8_t pair;
  // Cards at the bottom of the moved run that lay face down before the move,
  // so that undo lays them face down again (logs that predate it hold 0).
  uint8_t facedDown;
  uint8_t reserved;
};
static_assert(sizeof(MoveRecord) == 24);
static_assert(offsetof(MoveRecord, facedDown) == 22);

struct GameStats {
  int32_t played;
  int32_t won;
  int32_t bestMoves;
  int32_t bestScore;
  int32_t lastMoves;
  int32_t lastScore;
  // Bytes 24..31 of an entry: the winning streaks. Files from before they
  // were kept hold 0 there, which reads as no streak.
  int32_t streak;      // counted deals won in a row, up to the latest
  int32_t bestStreak;  // the longest such run
};
static_assert(sizeof(GameStats) == 32);

// The share of deals won, in whole percent, rounded to the nearest (2 of 3
// is 67%); 0 before the first deal.
// A clock's seconds as the game shows them: "4:07", "1:02:33" (a negative
// count, read from a damaged file, as 0).
std::string clockText(int32_t seconds);

inline int winPercent(int32_t won, int32_t played) {
  if (played <= 0 || won <= 0) return 0;
  return int((int64_t(won) * 200 + played) / (int64_t(played) * 2));
}
static_assert(offsetof(GameStats, streak) == 24);

#pragma pack(push, 4)
struct GameDataBlock1 {
  int32_t dataMode;
  uint8_t reserved4[4];
  int32_t inGameScene;
  int32_t suspendedInGame;
  // The game clock of the deal in progress, in seconds (0 in files from
  // before it was kept).
  int32_t gameSeconds;
  uint8_t reserved20[52];
  uint8_t progress[1010];
  // The game chooser's area (bytes 1082..1243; 0 in files from before it):
  // the game the player chose last, as catalogue index + 1 (0: none yet, the
  // featured game); the recent games, latest first, as index + 1 (0: empty
  // slot); the favourites, one bit a catalogue index.
  int16_t chosenGame;
  int16_t recentGames[RECENT_GAMES];
  uint8_t favouriteGames[STATS_SLOTS / 8];
  // The fastest win of each game timed by the clock, in seconds (0: none;
  // files from before it was kept hold 0 there).
  int32_t bestSeconds[STATS_SLOTS];
  uint8_t reserved5340[744];
  float reservedFloats[42];
  int32_t curGame;
  int32_t selGame;
  MoveRecord moveLog[MOVE_LOG_SIZE];
  GameStats stats[STATS_SLOTS];
  int32_t logLen;
  int32_t logPos;
  int32_t redoEnd;
  int32_t undoCount;
  int32_t wrongMoves;
  uint8_t dealt;
  uint8_t finished;
  uint8_t winPending;
  uint8_t playPending;
  int32_t dealSeed;
  int32_t savedMove;
};

struct GameDataBlock2 {
  uint8_t musicOn;
  uint8_t soundOn;
  uint8_t hintOff;
  uint8_t autoPlayOff;
  // Byte 4: 1 = a new deal is one the solver wins; byte 5: 1 = the game
  // screen shows whether the game can still be won. 0 in older files.
  uint8_t winnableOnly;
  uint8_t winnableLight;
  // Byte 6: 1 = the game clock shows in the status line (off by default).
  uint8_t clockOn;
  uint8_t reserved7;
  int32_t cardSet;
  uint8_t reserved12[8];
  int32_t cardBack;
  uint8_t reserved24[8];
  int32_t background;
  uint8_t reserved36[6];
  uint8_t reserved42;
  uint8_t reserved43[29];
  int32_t gameStarts;
  uint8_t reserved76[20];
};
#pragma pack(pop)

static_assert(sizeof(GameDataBlock1) == 137364);
static_assert(offsetof(GameDataBlock1, chosenGame) == 1082);
static_assert(offsetof(GameDataBlock1, recentGames) == 1084);
static_assert(offsetof(GameDataBlock1, favouriteGames) == 1116);
static_assert(offsetof(GameDataBlock1, gameSeconds) == 16);
static_assert(offsetof(GameDataBlock1, bestSeconds) == 1244);
static_assert(offsetof(GameDataBlock1, reserved5340) == 5340);
static_assert(offsetof(GameDataBlock1, reservedFloats) == 6084);
static_assert(offsetof(GameDataBlock1, curGame) == 6252);
static_assert(offsetof(GameDataBlock1, moveLog) == 6260);
static_assert(offsetof(GameDataBlock1, stats) == 104564);
static_assert(offsetof(GameDataBlock1, logLen) == 137332);
static_assert(offsetof(GameDataBlock1, dealt) == 137352);
static_assert(offsetof(GameDataBlock1, finished) == 137353);
static_assert(offsetof(GameDataBlock1, dealSeed) == 137356);
static_assert(offsetof(GameDataBlock1, savedMove) == 137360);
static_assert(sizeof(GameDataBlock2) == 96);
static_assert(offsetof(GameDataBlock2, winnableOnly) == 4);
static_assert(offsetof(GameDataBlock2, winnableLight) == 5);
static_assert(offsetof(GameDataBlock2, clockOn) == 6);
static_assert(offsetof(GameDataBlock2, cardSet) == 8);
static_assert(offsetof(GameDataBlock2, cardBack) == 20);
static_assert(offsetof(GameDataBlock2, background) == 32);
static_assert(offsetof(GameDataBlock2, gameStarts) == 72);

static_assert(std::atomic<uint8_t>::is_always_lock_free);

class BackgroundSaver;
static_assert(sizeof(std::atomic<uint8_t>) == 1);

struct AppGameData : GameDataBlock1, GameDataBlock2 {
  // Run-time tail, never written.
  float designHeight = 0;
  uint8_t replayDeal = 0;
  // The board seed the next counted deal of the current game is made from
  // (a deal the player asked for by its number), or -1 for a fresh one.
  int64_t numberedDeal = -1;
  // The deal's winning line was played for the player: its end is no win of
  // theirs, and sets no best.
  uint8_t solutionShown = 0;
  // Written by the host's advertising callbacks, which may run on another
  // thread; the main thread reads and clears it (see screens/).
  std::atomic<uint8_t> interstitialReady{0};

  // The singleton. The first Get sets the initial contents, takes the
  // directory's lock (see lockDirectory), then reads "\record.scr" and
  // "\hisc.scr" from the writable directory.
  static AppGameData* Get();
  // Writes what the worker still holds, then forgets the instance and gives
  // up the directory's lock.
  static void Release();
  AppGameData();
  ~AppGameData();
  AppGameData(const AppGameData&) = delete;
  AppGameData& operator=(const AppGameData&) = delete;

  // One game per data directory: takes an exclusive lock on the writable
  // directory's "tablorum.lock" for as long as the process runs (or until
  // Release). False with the reason when another process holds it; a store
  // that starts without the lock reads its files, removes no temporary and
  // refuses every save. True when the lock file cannot be made (a read-only
  // directory, where no save can succeed anyway).
  static bool lockDirectory(std::string& error);
  static constexpr const char* LOCK_FILE = "tablorum.lock";

  // Where the two files live. Set before the first Get to override the
  // default ($XDG_DATA_HOME/tablorum/, else ~/.local/share/tablorum/, else
  // the current directory); an empty string restores the default. The
  // directory ends in a separator and is created if missing.
  static void setWritableDirectory(const std::string& dir);
  static std::string writableDirectory();
  // The default directory, as it would be chosen, neither created nor
  // checked.
  static std::string defaultWritableDirectory();
  // Where the game keeps what it can make again (the card pictures at the
  // window's size), by the same rules: $XDG_CACHE_HOME/tablorum/ when that is
  // absolute, else ~/.cache/tablorum/; empty (keep no cache) with neither,
  // rather than the current directory. Not created here.
  static std::string cacheDirectory();
  // Keeps the files in `files` instead of the directory; null goes back to
  // the directory. Not owned; set before the first Get. Empty files start the
  // store from its initial contents (tools that need no saved state, such as
  // tablorum-cli): no directory is read, written or locked.
  static void useMemoryFiles(MemoryFiles* files);
  // Trace lines of the store ("AppGameData::SaveData(): ..."); null is silent.
  static void (*trace)(const char* line);
  // Called on the saving worker's thread when a save made while playing has
  // failed, so that the frame loop wakes to tell the player; null for none.
  static inline void (*wakeMainThread)() = nullptr;

  void LoadData();
  // A failed save leaves the file on disk as it was, says why in the result
  // and writes the reason to the trace. Both wait for the background saves
  // first, so a file is never written by two hands at once.
  SaveResult SaveData();
  void RecordLoad();
  SaveResult RecordSave();

  // Saving as the game is played. Copies both blocks now and writes them on
  // a worker thread with the same atomic save, so the frame never waits for
  // the disk: a request made while an earlier one still waits replaces it
  // (the newest wins), and one write begins at most every saveInterval. With
  // the files in memory it saves at once. False (and nothing done) when
  // neither block differs from the last copy saved or asked for.
  bool saveInBackground();
  // Waits until every background save asked for is written (a waiting one
  // starts at once).
  void finishBackgroundSaves();
  static void setSaveInterval(std::chrono::milliseconds interval);
  static constexpr std::chrono::milliseconds SAVE_INTERVAL{250};
  // Background saves written so far (a pair of files counts one).
  uint64_t backgroundSavesDone() const;
  // What the player should be told, each cause once per run: a save that
  // failed ("\hisc.scr not saved: cannot write it (No space left on
  // device)") or a file that could not be read at start. Empty when there is
  // nothing new.
  std::vector<std::string> takeProblems();

  // The game in progress was rebuilt from part of its move log: the next
  // SaveData first keeps the file as it was read, whole, beside it as
  // "\hisc.scr.damaged", so that the rest of the player's log is never lost.
  void keepDamagedCopy();
  // A file that could not be read at load is never replaced by a save (the
  // player's statistics may be in it). It is written again once it has gone
  // from the directory, or after startAfresh, which takes the contents in
  // memory as the player's.
  bool saveHeld(int file) const { return held_[file]; }
  void startAfresh();

  // Values that a damaged file may hold, made safe where they are used. The
  // raw fields keep what was read, so the file round-trips unchanged.
  int safeCurGame() const;  // 0 .. 1023; anything else is the featured game 47
  int safeSelGame() const;
  int safeLogLen() const;   // clamped to 0 .. 4096
  int safeLogPos() const;   // clamped to 0 .. safeLogLen()
  int safeRedoEnd() const;  // clamped to 0 .. safeLogLen()

  // Sets the initial contents of a fresh store (blocks and tail).
  void initialise();
  // Why the latest load of each file repaired or rejected something, as
  // "<file>: <reason>" parts joined by "; "; empty if nothing was wrong.
  std::string lastLoadNote;

  // File numbers for saveHeld.
  static constexpr int RECORD_FILE = 0;
  static constexpr int HISC_FILE = 1;

 private:
  void noteLoad(int file, const std::string& note);
  SaveResult save(int file, const void* data, size_t size);
  // Whether `file` may be written now; the reason when not.
  SaveResult mayWrite(int file);
  void problem(const std::string& line);
  void collectBackgroundOutcomes();
  std::unique_ptr<BackgroundSaver> saver_;
  std::vector<uint8_t> lastImage_[2];  // the blocks as last saved or handed to the worker
  std::vector<std::string> problems_;  // not yet taken
  std::vector<std::string> told_;      // every problem taken so far
  bool readOnly_ = false;              // another process holds the directory
  std::string fileNotes_[2];
  bool held_[2] = {false, false};
  bool keepDamaged_ = false;
  std::vector<uint8_t> loadedHisc_;  // the bytes of the last hisc.scr read
};
