// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/game_data.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Literal sizes and offsets pin the file format: a field or padding change that moves the saved
// bytes makes these tests fail even when saving and loading still agree with each other.
constexpr size_t HISC_SIZE = 137364;
constexpr size_t RECORD_SIZE = 96;

using Bytes = std::vector<uint8_t>;

// Gives an empty vector for a file that cannot be opened, so an empty result alone does not tell a
// missing file from one of zero length.
Bytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The stream buffer iterator takes every byte, whitespace included, and the empty braces make
  // the end-of-stream iterator.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Copies through memcpy because the offset need not be aligned for an int32_t. The value is read
// in the machine's own byte order, as in the raw block image. The caller keeps offset + 4 within
// the vector; nothing here checks it.
int32_t int32At(const Bytes& b, size_t offset) {
  int32_t v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

void putInt32(Bytes& b, size_t offset, int32_t v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}

Bytes blockBytes(const void* block, size_t size) {
  const auto* p = static_cast<const uint8_t*>(block);
  return Bytes(p, p + size);
}

// The image a first start writes, built from a store that never touched disk.
Bytes initialHisc() {
  // The store is over 137 KB, so it lives on the heap.
  auto fresh = std::make_unique<AppGameData>();
  fresh->initialise();
  // The cast moves the pointer to the GameDataBlock1 part before it becomes a const void*. Without
  // it the copy would start at the address of the whole object, which need not be where that base
  // begins.
  return blockBytes(static_cast<GameDataBlock1*>(fresh.get()), HISC_SIZE);
}

// Sets or unsets an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied at once, because the pointer from
  // getenv may not survive the setenv that follows.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  // Empty when the variable was not set at all, which the destructor must tell apart from a
  // variable set to an empty string.
  std::optional<std::string> old_;
};

// Each test starts with no store and its own empty writable directory, so no
// test reads or writes the player's real data.
class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppGameData::Release();
    std::string pattern = (fs::temp_directory_path() / "tablorum-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and afterwards pattern holds the real directory name. On failure the test body is skipped
    // and root_ stays empty.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    AppGameData::setWritableDirectory(root_.string());
  }
  void TearDown() override {
    AppGameData::Release();
    AppGameData::setWritableDirectory("");
    std::error_code ec;
    // A test that ends while root_ is read-only would leave a directory that remove_all cannot
    // empty, so the owner's rights are added back first. The error code overloads keep a failed
    // cleanup from throwing.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  // On POSIX a backslash is an ordinary character, so it is part of the file's name and the file
  // sits directly in root_.
  fs::path hisc() const { return root_ / "\\hisc.scr"; }
  fs::path record() const { return root_ / "\\record.scr"; }

  // Permissions do not bind root: run as root (as CI is), `body` runs in a
  // child process that has become the unprivileged user nobody, owner of the
  // test's directory, so the system refuses it what it refuses a player.
  void asAPlayer(const std::function<void()>& body) {
    if (geteuid() != 0) return body();
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      constexpr uid_t NOBODY = 65534;
      bool ok = ::chown(root_.c_str(), NOBODY, NOBODY) == 0;
      for (const auto& e : fs::recursive_directory_iterator(root_))
        ok = ok && ::lchown(e.path().c_str(), NOBODY, NOBODY) == 0;
      ok = ok && ::setgroups(0, nullptr) == 0 && ::setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
           ::setresuid(NOBODY, NOBODY, NOBODY) == 0;
      if (!ok) {
        std::fprintf(stderr, "cannot become the user nobody: %s\n", std::strerror(errno));
        std::_Exit(3);
      }
      body();
      std::fflush(stdout);
      std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks run as the user nobody failed (wait status " << status << ")";
  }

  fs::path root_;
};

TEST_F(GameDataTest, FirstStartCreatesBothFilesWithTheInitialContents) {
  AppGameData* data = AppGameData::Get();
  EXPECT_EQ(data, AppGameData::Get());
  EXPECT_NE(data->lastLoadNote.find("record.scr: missing; created"), std::string::npos);
  EXPECT_NE(data->lastLoadNote.find("hisc.scr: missing; created"), std::string::npos);

  Bytes rec = readFile(record());
  ASSERT_EQ(rec.size(), RECORD_SIZE);
  Bytes expectedRec(RECORD_SIZE, 0);
  expectedRec[0] = 1;  // musicOn
  expectedRec[1] = 1;  // soundOn
  EXPECT_EQ(rec, expectedRec);

  Bytes h = readFile(hisc());
  ASSERT_EQ(h.size(), HISC_SIZE);
  Bytes expected(HISC_SIZE, 0);
  putInt32(expected, 0, 1);  // dataMode
  expected[72] = 1;
  for (int i = 73; i <= 81; ++i) expected[i] = 2;
  // Ten blocks of 100 bytes, with only the first 50 of each set. Block 1 starts at 182: bytes 182
  // to 184 are 1, 185 to 231 are 2, and 232 to 281 stay 0.
  for (int block = 0; block < 10; ++block) {
    size_t start = 82 + 100 * block;
    for (int i = 0; i < 3; ++i) expected[start + i] = 1;
    for (int i = 3; i < 50; ++i) expected[start + i] = 2;
  }
  const float minusOne = -1.0f;
  // The 42 floats take bytes 6084 to 6251 and end right before curGame at 6252.
  for (int i = 0; i < 42; ++i) std::memcpy(&expected[6084 + 4 * i], &minusOne, 4);
  expected[137353] = 1;  // finished
  // Comparing the whole image also demands that every byte not set above is zero, padding
  // included.
  EXPECT_EQ(h, expected);

  EXPECT_EQ(data->designHeight, 0.0f);
  EXPECT_EQ(data->replayDeal, 0);
  EXPECT_EQ(data->interstitialReady.load(), 0);
  EXPECT_EQ(fs::directory_entry(root_ / "\\hisc.scr.tmp").exists(), false);
}

TEST_F(GameDataTest, AStoreOnMemoryFilesReadsAndWritesNoFileOfTheDirectory) {
  AppGameData::Get()->stats[5].played = 7;
  AppGameData::Get()->SaveData();
  AppGameData::Release();
  const Bytes saved = readFile(hisc());

  MemoryFiles none;
  AppGameData::useMemoryFiles(&none);
  AppGameData* data = AppGameData::Get();
  EXPECT_EQ(data->stats[5].played, 0) << "the file was read";
  data->stats[5].played = 9;
  data->SaveData();
  data->RecordSave();
  AppGameData::Release();
  AppGameData::useMemoryFiles(nullptr);
  EXPECT_EQ(readFile(hisc()), saved);

  fs::remove(hisc());
  fs::remove(record());
  MemoryFiles again;
  AppGameData::useMemoryFiles(&again);
  AppGameData::Get()->SaveData();
  AppGameData::Release();
  AppGameData::useMemoryFiles(nullptr);
  // The lock of the first, disk-bound store stays; nothing else.
  for (const auto& entry : fs::directory_iterator(root_))
    EXPECT_EQ(entry.path().filename(), AppGameData::LOCK_FILE) << "a file was created";
}

TEST_F(GameDataTest, ExistingFilesWholeLoadWithoutNote) {
  // The first Get() creates both files at full length, so the second has nothing to report.
  AppGameData::Get();
  AppGameData::Release();
  EXPECT_EQ(AppGameData::Get()->lastLoadNote, "");
}

// A short file fills the bytes it holds; every later byte keeps its initial
// value. The sizes cut through a field, the progress area, the floats and the
// last byte.
TEST_F(GameDataTest, ShortHiscLoadsItsBytesAndKeepsTheRest) {
  const Bytes initial = initialHisc();
  for (size_t size : {size_t{0}, size_t{2}, size_t{100}, size_t{6100}, HISC_SIZE - 1}) {
    SCOPED_TRACE(size);
    AppGameData::Release();
    Bytes file(size);
    // The pattern runs from 0x40 to 0x46, values that occur nowhere in the initial image, so each
    // byte shows where it came from. With size 2, dataMode gets 0x40 and 0x41 in its first two
    // bytes and keeps its initial zeros in the other two.
    for (size_t i = 0; i < size; ++i) file[i] = static_cast<uint8_t>(0x40 + i % 7);
    writeFile(hisc(), file);
    AppGameData* data = AppGameData::Get();
    Bytes loaded = blockBytes(static_cast<GameDataBlock1*>(data), HISC_SIZE);
    Bytes expected = initial;
    std::copy(file.begin(), file.end(), expected.begin());
    EXPECT_EQ(loaded, expected);
    EXPECT_NE(data->lastLoadNote.find("hisc.scr: short file of " + std::to_string(size)),
              std::string::npos)
        << data->lastLoadNote;
  }
}

TEST_F(GameDataTest, ShortRecordLoadsItsBytes) {
  // The two leading zeros differ from the initial 1 of musicOn and soundOn, which proves that they
  // were read. gameStarts lies past the third byte and keeps its initial 0.
  writeFile(record(), {0, 0, 1});
  AppGameData* data = AppGameData::Get();
  EXPECT_EQ(data->musicOn, 0);
  EXPECT_EQ(data->soundOn, 0);
  EXPECT_EQ(data->hintOff, 1);
  EXPECT_EQ(data->gameStarts, 0);
  EXPECT_NE(data->lastLoadNote.find("record.scr: short file of 3"), std::string::npos);
}

TEST_F(GameDataTest, LongerFileLoadsTheBlockSize) {
  Bytes file = initialHisc();
  putInt32(file, 6252, 291);
  // Adds 50 bytes of filler after the block. Loading must stop at the block's end, and the save
  // below brings the file back from 137414 to 137364 bytes.
  file.resize(HISC_SIZE + 50, 0xEE);
  writeFile(hisc(), file);
  AppGameData* data = AppGameData::Get();
  EXPECT_EQ(data->curGame, 291);
  EXPECT_EQ(data->savedMove, 0);
  EXPECT_NE(data->lastLoadNote.find("longer than 137364 bytes"), std::string::npos);
  data->SaveData();
  EXPECT_EQ(readFile(hisc()).size(), HISC_SIZE);
}

TEST_F(GameDataTest, SaveAndLoadRoundTrip) {
  AppGameData* data = AppGameData::Get();
  data->curGame = 291;
  data->selGame = 5000;  // out of range: kept as it is
  // The last slots of moveLog and stats are used so that a block cut short or shifted at its far
  // end is noticed.
  data->moveLog[4095] = MoveRecord{3, 7, 12, 4, 88, 1, 1, 2, 0};
  data->stats[1023].won = 9;
  data->logLen = 4096;
  data->dealSeed = -123456789;
  data->savedMove = 88;
  data->finished = 0;
  data->soundOn = 0;
  data->gameStarts = 12;
  data->designHeight = 480;  // the tail is never written
  data->SaveData();
  data->RecordSave();
  // Taken from memory after both saves, these images serve twice: against the files now and
  // against the reloaded store later.
  const Bytes savedHisc = blockBytes(static_cast<GameDataBlock1*>(data), HISC_SIZE);
  const Bytes savedRecord = blockBytes(static_cast<GameDataBlock2*>(data), RECORD_SIZE);
  EXPECT_EQ(readFile(hisc()), savedHisc);
  EXPECT_EQ(readFile(record()), savedRecord);

  AppGameData::Release();
  data = AppGameData::Get();
  EXPECT_EQ(blockBytes(static_cast<GameDataBlock1*>(data), HISC_SIZE), savedHisc);
  EXPECT_EQ(blockBytes(static_cast<GameDataBlock2*>(data), RECORD_SIZE), savedRecord);
  EXPECT_EQ(data->moveLog[4095].moveNo, 88);
  EXPECT_EQ(data->selGame, 5000);
  // The stored value survives unchanged, while the accessor answers 47 in place of a game number
  // out of range.
  EXPECT_EQ(data->safeSelGame(), 47);
  EXPECT_EQ(data->designHeight, 0.0f);

  // A settings toggle writes record.scr alone; hisc.scr keeps the last full save.
  data->hintOff = 1;
  // Changed only in memory: if RecordSave() wrote hisc.scr too, the file would hold 7 and no
  // longer match the saved image with 291.
  data->curGame = 7;
  data->RecordSave();
  EXPECT_EQ(readFile(record())[2], 1);
  EXPECT_EQ(readFile(hisc()), savedHisc);
}

TEST_F(GameDataTest, StatisticsOfEntry47AreBytes106068To106099) {
  AppGameData* data = AppGameData::Get();
  // An entry is eight int32 values, 32 bytes. Entry 47 at 106068 puts entry 0 at 106068 - 47 * 32
  // = 104564, and entry 1023 ends at 137332, where logLen begins.
  data->stats[47] = GameStats{11, 12, 13, 14, 15, 16, 17, 18};
  data->SaveData();
  Bytes h = readFile(hisc());
  ASSERT_EQ(h.size(), HISC_SIZE);
  // The last two are the current and the longest winning streak.
  const int32_t expected[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(int32At(h, 106068 + 4 * i), expected[i]) << i;
  // The neighbours must stay zero; a wrong start or entry size would spill into one of them.
  for (size_t i = 106068 - 32; i < 106068; ++i) EXPECT_EQ(h[i], 0) << i;  // entry 46
  for (size_t i = 106100; i < 106100 + 32; ++i) EXPECT_EQ(h[i], 0) << i;  // entry 48
}

TEST_F(GameDataTest, SaveLeavesNoTemporaryAndReplacesAStaleOne) {
  writeFile(root_ / "\\hisc.scr.tmp", Bytes(10, 0xAB));  // left by a crashed save
  AppGameData* data = AppGameData::Get();
  data->curGame = 392;
  data->SaveData();
  data->RecordSave();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"\\hisc.scr", "\\record.scr", "tablorum.lock"}));
  EXPECT_EQ(int32At(readFile(hisc()), 6252), 392);
}

TEST_F(GameDataTest, FailedSaveLeavesTheOldFileWholeAndSaysWhy) {
  AppGameData* data = AppGameData::Get();
  data->curGame = 243;
  ASSERT_TRUE(data->SaveData());
  std::vector<std::string> traced;
  // The hook is a plain function pointer, so the lambda may not capture anything. It reaches the
  // local vector through this static pointer, which is set anew on each run.
  static std::vector<std::string>* sink;
  sink = &traced;
  auto* oldTrace = AppGameData::trace;
  AppGameData::trace = [](const char* line) { sink->emplace_back(line); };

  // The temporary is written but cannot replace the file: the rename fails
  // because a non-empty directory stands where the file is, and the
  // temporary is removed again.
  fs::create_directories(root_ / "sub" / "\\record.scr" / "keep");
  // Redirects the store while it is alive: the save goes to the directory in force when it is
  // called, not the one it loaded from.
  AppGameData::setWritableDirectory((root_ / "sub").string());
  const SaveResult r = data->RecordSave();
  // Put back before the checks, since a failing ASSERT returns at once and would leave the hook
  // pointing at a vector that no longer exists.
  AppGameData::trace = oldTrace;
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("cannot put it in place"), std::string::npos) << r.reason;
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_EQ(traced[0], "AppGameData::RecordSave(): \\record.scr not saved: " + r.reason);
  EXPECT_TRUE(fs::is_directory(root_ / "sub" / "\\record.scr" / "keep"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_ / "sub"))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"\\record.scr"}) << "no temporary is left";
}

TEST_F(GameDataTest, ReadOnlyDirectoryLeavesTheOldFileWhole) {
  asAPlayer([&] {
    AppGameData* data = AppGameData::Get();
    const Bytes before = readFile(hisc());
    ASSERT_EQ(before.size(), HISC_SIZE);
    fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
    data->curGame = 255;
    data->SaveData();
    fs::permissions(root_, fs::perms::owner_all);
    EXPECT_EQ(readFile(hisc()), before);
    EXPECT_FALSE(fs::exists(root_ / "\\hisc.scr.tmp"));
  });
}

TEST_F(GameDataTest, UnreadableFileIsNotOverwritten) {
  Bytes file = initialHisc();
  putInt32(file, 6252, 291);
  writeFile(hisc(), file);
  asAPlayer([&] {
    fs::permissions(hisc(), fs::perms::none);
    AppGameData* data = AppGameData::Get();
    data->stats[3].played = 1;
    EXPECT_FALSE(data->SaveData()) << "the player's statistics may be in it";
    fs::permissions(hisc(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(data->lastLoadNote.find("hisc.scr: cannot be read"), std::string::npos);
    EXPECT_EQ(readFile(hisc()), file);
  });
}

// A file that cannot be read (a link that loops, a directory in its place,
// or one the player may not read) may hold the player's statistics: it is
// never saved over, and the game goes on in memory. Once it is gone from the
// directory, or the player starts afresh, saves go through again.
TEST_F(GameDataTest, AFileThatCannotBeReadIsNeverSavedOver) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"a link that loops",
       [](const fs::path& file) {
         fs::create_symlink(file.filename().string() + ".b", file);
         fs::create_symlink(file.filename(), file.string() + ".b");
       }},
      {"a directory", [](const fs::path& file) { fs::create_directories(file / "keep"); }},
      // Opened without blocking: a pipe nobody writes to once hung the start.
      {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppGameData::Release();
    for (const auto& entry : fs::directory_iterator(root_)) fs::remove_all(entry.path());
    c.make(hisc());
    const auto kind = fs::symlink_status(hisc()).type();
    AppGameData* data = AppGameData::Get();
    EXPECT_NE(data->lastLoadNote.find("hisc.scr: cannot be read"), std::string::npos)
        << data->lastLoadNote;
    EXPECT_TRUE(data->saveHeld(AppGameData::HISC_FILE));
    EXPECT_EQ(data->curGame, 0);
    EXPECT_EQ(data->finished, 1);
    data->curGame = 291;
    const SaveResult r = data->SaveData();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("could not be read at start"), std::string::npos) << r.reason;
    EXPECT_EQ(fs::symlink_status(hisc()).type(), kind) << "left as it was";
    EXPECT_TRUE(data->RecordSave()) << "the other file saves as usual";

    fs::remove_all(hisc());
    EXPECT_TRUE(data->SaveData()) << "gone: nothing of the player's can be lost";
    EXPECT_EQ(int32At(readFile(hisc()), 6252), 291);
  }
  AppGameData::Release();
  fs::remove(hisc());
  fs::create_directory(hisc());
  AppGameData* data = AppGameData::Get();
  EXPECT_FALSE(data->SaveData());
  data->startAfresh();
  EXPECT_FALSE(data->saveHeld(AppGameData::HISC_FILE));
}

// A link planted under the temporary's old fixed name is neither written
// through nor put in place of the file: the save makes a file of its own.
TEST_F(GameDataTest, APlantedLinkIsNotWrittenThrough) {
  const fs::path victim = root_ / "victim";
  writeFile(victim, Bytes{1, 2, 3});
  AppGameData* data = AppGameData::Get();
  fs::create_symlink(victim, root_ / "\\hisc.scr.tmp");
  fs::create_symlink(victim, root_ / "\\record.scr.tmp-aaaaaaaaaa");
  data->curGame = 392;
  ASSERT_TRUE(data->SaveData());
  ASSERT_TRUE(data->RecordSave());
  EXPECT_EQ(readFile(victim), (Bytes{1, 2, 3}));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(hisc())));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record())));
  EXPECT_EQ(int32At(readFile(hisc()), 6252), 392);
  // The next start clears what a save cut short left under the temporaries' names.
  AppGameData::Release();
  AppGameData::Get();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"\\hisc.scr", "\\record.scr", "tablorum.lock", "victim"}));
}

TEST_F(GameDataTest, MemoryFilesKeepTheDiskUntouched) {
  MemoryFiles files;
  // The store works on this local object from here on, so the pointer is taken away again before
  // the test ends.
  AppGameData::useMemoryFiles(&files);
  AppGameData* data = AppGameData::Get();
  EXPECT_NE(data->lastLoadNote.find("hisc.scr: missing; created"), std::string::npos);
  // Each member is empty until its file is created, and the lines below dereference them, hence a
  // check that stops the test.
  ASSERT_TRUE(files.hisc && files.record);
  EXPECT_EQ(*files.hisc, initialHisc());
  data->curGame = 527;
  EXPECT_TRUE(data->SaveData());
  AppGameData::Release();
  // Shortened while no store exists, so the next Get() meets it as it would a short file on disk.
  files.record->resize(3);
  data = AppGameData::Get();
  EXPECT_EQ(data->curGame, 527);
  EXPECT_NE(data->lastLoadNote.find("record.scr: short file of 3"), std::string::npos);
  // A game rebuilt from part of its log keeps the file as read aside.
  const Bytes asRead = *files.hisc;
  // Asks for the copy ahead of the save that replaces the file. The copy must hold the bytes with
  // curGame 527, not the 7 set next.
  data->keepDamagedCopy();
  data->curGame = 7;
  EXPECT_TRUE(data->SaveData());
  ASSERT_TRUE(files.damaged);
  EXPECT_EQ(*files.damaged, asRead);
  AppGameData::useMemoryFiles(nullptr);
  AppGameData::Release();
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(GameDataTest, TheDamagedFileIsKeptAsideBeforeItIsReplaced) {
  Bytes file = initialHisc();
  putInt32(file, 6252, 291);
  file.resize(1000);  // short as well
  writeFile(hisc(), file);
  AppGameData* data = AppGameData::Get();
  data->keepDamagedCopy();
  ASSERT_TRUE(data->SaveData());
  // The copy is the 1000 bytes as found, not the image filled up with initial values that the
  // store holds after loading.
  EXPECT_EQ(readFile(root_ / "\\hisc.scr.damaged"), file);
  EXPECT_EQ(readFile(hisc()).size(), HISC_SIZE);
  // Once only: a later save leaves the copy alone.
  fs::remove(root_ / "\\hisc.scr.damaged");
  // The copy was just deleted, so a second one made by this save would be seen.
  ASSERT_TRUE(data->SaveData());
  EXPECT_FALSE(fs::exists(root_ / "\\hisc.scr.damaged"));
}

// Each damaged value is kept as read (so the file round-trips), noted by the
// loader and made safe by its accessor.
TEST_F(GameDataTest, OutOfRangeValuesAreNotedAndMadeSafe) {
  struct Case {
    int32_t curGame, selGame, logLen, logPos, redoEnd;
    int safeCur, safeSel, safeLen, safePos, safeRedo;
    const char* note;  // expected in lastLoadNote, or "" for none
  };
  // A bad game number becomes 47, while log values are clamped: logLen to 0..4096, then logPos and
  // redoEnd to 0..safe logLen. With logLen 10, a logPos of 12 is within 4096 but past the log, so
  // it is noted as beyond logLen and read as 10. With logLen INT_MIN the safe length is 0, which
  // pulls both positions down to 0 as well. The second row holds upper limits that must pass
  // without a note.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
      {1023, 576, 4096, 4096, 4096, 1023, 576, 4096, 4096, 4096, ""},
      {-1, 0, 0, 0, 0, 47, 0, 0, 0, 0, "curGame -1 outside 0..1023"},
      {1024, 0, 0, 0, 0, 47, 0, 0, 0, 0, "curGame 1024 outside 0..1023"},
      {INT_MIN, 0, 0, 0, 0, 47, 0, 0, 0, 0, "curGame -2147483648"},
      {0, 1024, 0, 0, 0, 0, 47, 0, 0, 0, "selGame 1024 outside 0..1023"},
      {0, INT_MAX, 0, 0, 0, 0, 47, 0, 0, 0, "selGame 2147483647"},
      {0, 0, -5, 0, 0, 0, 0, 0, 0, 0, "logLen -5 outside 0..4096"},
      {0, 0, 4097, 4097, 4097, 0, 0, 4096, 4096, 4096, "logLen 4097 outside 0..4096"},
      {0, 0, 10, -1, 0, 0, 0, 10, 0, 0, "logPos -1 outside 0..4096"},
      {0, 0, 10, 5000, 3, 0, 0, 10, 10, 3, "logPos 5000 outside 0..4096"},
      {0, 0, 10, 5, -7, 0, 0, 10, 5, 0, "redoEnd -7 outside 0..4096"},
      {0, 0, 10, 5, INT_MAX, 0, 0, 10, 5, 10, "redoEnd 2147483647"},
      {0, 0, 10, 12, 11, 0, 0, 10, 10, 10,
       "logPos 12 beyond logLen 10, redoEnd 11 beyond logLen 10"},
      {0, 0, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0, 0, "logLen -2147483648"},
  };
  const Bytes initial = initialHisc();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.curGame << " " << c.selGame << " " << c.logLen << " "
                                      << c.logPos << " " << c.redoEnd);
    AppGameData::Release();
    Bytes file = initial;
    putInt32(file, 6252, c.curGame);
    putInt32(file, 6256, c.selGame);
    putInt32(file, 137332, c.logLen);
    putInt32(file, 137336, c.logPos);
    putInt32(file, 137340, c.redoEnd);
    writeFile(hisc(), file);
    // A missing record.scr would add its own note and break the rows that expect none.
    writeFile(record(), Bytes(RECORD_SIZE, 0));
    AppGameData* data = AppGameData::Get();
    EXPECT_EQ(data->curGame, c.curGame);
    EXPECT_EQ(data->safeCurGame(), c.safeCur);
    EXPECT_EQ(data->safeSelGame(), c.safeSel);
    EXPECT_EQ(data->safeLogLen(), c.safeLen);
    EXPECT_EQ(data->safeLogPos(), c.safePos);
    EXPECT_EQ(data->safeRedoEnd(), c.safeRedo);
    if (c.note[0])
      EXPECT_NE(data->lastLoadNote.find(c.note), std::string::npos) << data->lastLoadNote;
    else
      EXPECT_EQ(data->lastLoadNote, "");
    // Saving the untouched store must give the same bytes back: the accessors correct what callers
    // see, not what is stored.
    data->SaveData();
    EXPECT_EQ(readFile(hisc()), file);
  }
}

TEST_F(GameDataTest, WritableDirectoryFollowsXdgThenHome) {
  // An empty string drops the directory chosen in SetUp, so the environment decides from here on.
  AppGameData::setWritableDirectory("");
  const std::string base = root_.string();
  {
    ScopedEnv xdg("XDG_DATA_HOME", (base + "/xdg").c_str());
    // HOME is set as well, to show that XDG_DATA_HOME wins and that nothing is created under HOME.
    ScopedEnv home("HOME", (base + "/home").c_str());
    EXPECT_EQ(AppGameData::writableDirectory(), base + "/xdg/tablorum/");
    EXPECT_TRUE(fs::is_directory(base + "/xdg/tablorum"));
    AppGameData::Get();
    EXPECT_EQ(readFile(base + "/xdg/tablorum/\\hisc.scr").size(), HISC_SIZE);
    EXPECT_EQ(readFile(base + "/xdg/tablorum/\\record.scr").size(), RECORD_SIZE);
    EXPECT_FALSE(fs::exists(base + "/home"));
    AppGameData::Release();
  }
  {
    // The trailing slash must not be doubled in the result.
    ScopedEnv xdg("XDG_DATA_HOME", (base + "/xdg2/").c_str());
    EXPECT_EQ(AppGameData::writableDirectory(), base + "/xdg2/tablorum/");
  }
  // Unset, empty and relative values of XDG_DATA_HOME fall back to HOME.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    SCOPED_TRACE(value ? value : "(unset)");
    // Each value is one that has to be passed over, so all three rounds expect the same path under
    // HOME.
    ScopedEnv xdg("XDG_DATA_HOME", value);
    ScopedEnv home("HOME", (base + "/home").c_str());
    EXPECT_EQ(AppGameData::writableDirectory(), base + "/home/.local/share/tablorum/");
    EXPECT_TRUE(fs::is_directory(base + "/home/.local/share/tablorum"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // With neither variable set the answer is the current directory. Only the path is asked for,
    // so no file is written there.
    EXPECT_EQ(AppGameData::writableDirectory(), "./");
  }
}

TEST_F(GameDataTest, ChosenDirectoryGetsASeparatorAndIsCreated) {
  // Neither level exists yet, so both have to be created. The two spellings, with and without a
  // final slash, must give the same directory.
  const std::string dir = (root_ / "a" / "b").string();
  AppGameData::setWritableDirectory(dir);
  EXPECT_EQ(AppGameData::writableDirectory(), dir + "/");
  AppGameData::setWritableDirectory(dir + "/");
  EXPECT_EQ(AppGameData::writableDirectory(), dir + "/");
  EXPECT_TRUE(fs::is_directory(dir));
  AppGameData::Get()->SaveData();
  EXPECT_EQ(readFile(dir + "/\\hisc.scr").size(), HISC_SIZE);
}

}  // namespace

namespace {

// Saves made while playing: off the caller's thread, the newest copy wins,
// and a burst of moves makes few writes.
TEST_F(GameDataTest, SavesAsYouPlayWriteTheNewestCopyAndCoalesceABurst) {
  AppGameData::setSaveInterval(std::chrono::seconds(30));
  AppGameData* data = AppGameData::Get();
  EXPECT_TRUE(data->saveInBackground()) << "the first request always writes";
  data->finishBackgroundSaves();
  EXPECT_FALSE(data->saveInBackground()) << "nothing changed";
  for (int32_t game = 1; game <= 40; ++game) {
    data->curGame = game;
    data->cardBack = game;
    EXPECT_TRUE(data->saveInBackground());
  }
  // The first write was just made: the rest wait for the interval, and each
  // request replaces the one before. Finishing writes the newest at once.
  data->finishBackgroundSaves();
  AppGameData::setSaveInterval(AppGameData::SAVE_INTERVAL);
  EXPECT_LE(data->backgroundSavesDone(), 3u);
  EXPECT_EQ(int32At(readFile(hisc()), 6252), 40);
  EXPECT_EQ(int32At(readFile(record()), 20), 40);
  EXPECT_TRUE(data->takeProblems().empty());
  AppGameData::Release();
  EXPECT_EQ(AppGameData::Get()->curGame, 40);
}

// A save that fails while playing reaches the player once per cause (the
// worker wakes the frame loop for it), and the old file is kept.
TEST_F(GameDataTest, AFailedSaveIsToldOncePerCause) {
  static std::atomic<int> wakes{0};
  wakes = 0;
  AppGameData::wakeMainThread = [] { ++wakes; };
  AppGameData* data = AppGameData::Get();
  data->curGame = 4;
  data->saveInBackground();
  data->finishBackgroundSaves();
  EXPECT_TRUE(data->takeProblems().empty());
  EXPECT_EQ(wakes, 0) << "a save that worked is no news";
  // A directory in the file's place: the rename cannot put the save there.
  fs::remove(hisc());
  fs::create_directories(hisc() / "keep");
  for (int32_t game : {5, 6, 7}) {
    data->curGame = game;
    data->saveInBackground();
    data->finishBackgroundSaves();
  }
  EXPECT_EQ(wakes, 3);
  AppGameData::wakeMainThread = nullptr;
  const std::vector<std::string> told = data->takeProblems();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("\\hisc.scr not saved: cannot put it in place"), std::string::npos)
      << told[0];
  EXPECT_FALSE(data->SaveData());
  EXPECT_TRUE(data->takeProblems().empty()) << "the same cause again";
  EXPECT_TRUE(fs::is_directory(hisc() / "keep"));
  // A start that could not read a file says so the same way.
  AppGameData::Release();
  const std::vector<std::string> atStart = AppGameData::Get()->takeProblems();
  ASSERT_EQ(atStart.size(), 1u);
  EXPECT_NE(atStart[0].find("\\hisc.scr cannot be read"), std::string::npos) << atStart[0];
}

// One game per data directory: a second process that finds the directory
// taken reads the files but writes nothing and removes no temporary (they
// may be the first one's saves in progress).
TEST_F(GameDataTest, ASecondProcessOnTheDirectoryNeitherWritesNorTidies) {
  AppGameData* data = AppGameData::Get();
  data->curGame = 243;
  ASSERT_TRUE(data->SaveData());
  const Bytes saved = readFile(hisc());
  const fs::path inFlight = root_ / "\\hisc.scr.tmp-abcdefghij";
  writeFile(inFlight, Bytes(10, 1));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The inherited lock is given up first, as a process of its own would hold none.
    AppGameData::Release();
    std::string error;
    int failed = 0;
    if (AppGameData::lockDirectory(error)) failed |= 1;
    if (error.find("already running with the data directory") == std::string::npos) failed |= 2;
    AppGameData* second = AppGameData::Get();
    if (second->curGame != 243) failed |= 4;
    second->curGame = 7;
    if (second->SaveData() || second->RecordSave()) failed |= 8;
    second->saveInBackground();
    second->finishBackgroundSaves();
    const std::vector<std::string> told = second->takeProblems();
    if (told.empty() || told[0].find("already running") == std::string::npos) failed |= 16;
    ::_exit(failed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);
  EXPECT_EQ(readFile(hisc()), saved);
  EXPECT_TRUE(fs::exists(inFlight));
  // Once the first gives the directory up, the next start takes it and tidies.
  AppGameData::Release();
  AppGameData::Get();
  EXPECT_FALSE(fs::exists(inFlight));
}

// The card faces and backs the game ships are the only ones a setting may
// name: any other value is noted at load and read as the first set, which
// the next save writes back.
TEST_F(GameDataTest, ACardSetOrBackThatDoesNotExistFallsBackToTheFirst) {
  struct Case {
    size_t offset;
    int32_t value;
    const char* note;
  };
  const Case cases[] = {
      {8, CARD_SETS, "cardSet 2 outside 0..1; the first set is used"},
      {8, -1, "cardSet -1 outside"},
      {20, INT_MAX, "cardBack 2147483647 outside 0..2; the first back is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    AppGameData::Release();
    Bytes file(RECORD_SIZE, 0);
    putInt32(file, c.offset, c.value);
    writeFile(record(), file);
    AppGameData* data = AppGameData::Get();
    EXPECT_EQ(data->cardSet, 0);
    EXPECT_EQ(data->cardBack, 0);
    EXPECT_NE(data->lastLoadNote.find(c.note), std::string::npos) << data->lastLoadNote;
    ASSERT_TRUE(data->RecordSave());
    EXPECT_EQ(int32At(readFile(record()), c.offset), 0);
  }
}

}  // namespace

namespace {

// The card-picture cache follows the same rules as the data, under the
// cache's own variable; without either it keeps nothing rather than writing
// into the current directory.
TEST(CacheDirectory, FollowsXdgCacheHomeThenHomeAndIsNeverRelative) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/c", "/h", "/c/tablorum/"},
      {"/c/", "/h", "/c/tablorum/"},
      {"relative", "/h", "/h/.cache/tablorum/"},
      {"", "/h", "/h/.cache/tablorum/"},
      {nullptr, "/h", "/h/.cache/tablorum/"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)"));
    ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(AppGameData::cacheDirectory(), c.expected);
  }
}

}  // namespace
