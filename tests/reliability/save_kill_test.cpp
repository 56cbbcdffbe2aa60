// SPDX-License-Identifier: GPL-3.0-or-later
// A saving process killed at random moments: each file on disk is always a
// whole image the process meant to write, the old one or the new one, never
// a torn mixture; and what a killed save leaves behind does not trouble the
// next start.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "reliability_run.h"
#include "store/game_data.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Stamps the number `n` all over both blocks, so that a file holding parts
// of two saves shows two numbers.
void stamp(AppGameData& d, int32_t n) {
  for (MoveRecord& r : d.moveLog) r.moveNo = n;
  for (GameStats& s : d.stats) s.played = n;
  d.savedMove = n;
  d.gameStarts = n;
  d.background = n;
}

// The one number a whole file carries, or -1 when it is torn or the wrong size.
int32_t stampOfHisc(const Bytes& b) {
  if (b.size() != sizeof(GameDataBlock1)) return -1;
  GameDataBlock1 block;
  std::memcpy(&block, b.data(), sizeof block);
  const int32_t n = block.savedMove;
  for (const MoveRecord& r : block.moveLog)
    if (r.moveNo != n) return -1;
  for (const GameStats& s : block.stats)
    if (s.played != n) return -1;
  return n;
}

int32_t stampOfRecord(const Bytes& b) {
  if (b.size() != sizeof(GameDataBlock2)) return -1;
  GameDataBlock2 block;
  std::memcpy(&block, b.data(), sizeof block);
  return block.gameStarts == block.background ? block.gameStarts : -1;
}

TEST(SaveKill, AKilledSaveLeavesTheOldFileOrTheNewOneAndTheNextStartIsClean) {
  reliability::Family f{"saves killed at random moments"};
  const int kills = reliability::fullRun() ? 3000 : 25;
  std::string pattern = (fs::temp_directory_path() / "tablorum-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path hisc = dir / "\\hisc.scr", record = dir / "\\record.scr";
  std::mt19937 rng(17);
  int32_t next = 1;  // the first stamp the next child writes
  {
    AppGameData::Release();
    AppGameData::setWritableDirectory(dir.string());
    AppGameData* d = AppGameData::Get();
    stamp(*d, 0);
    ASSERT_TRUE(d->SaveData());
    ASSERT_TRUE(d->RecordSave());
    AppGameData::Release();
  }
  int32_t lastSeen = 0;
  long leftovers = 0;  // kills that caught a save with its temporary written
  for (int k = 0; k < kills; ++k) {
    ++f.cases;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as fast as it can, each pair of files with a larger number.
      AppGameData* d = AppGameData::Get();
      for (int32_t n = next;; ++n) {
        stamp(*d, n);
        d->SaveData();
        d->RecordSave();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const int32_t h = stampOfHisc(readFile(hisc));
    const int32_t r = stampOfRecord(readFile(record));
    const bool whole = h >= 0 && r >= 0;
    EXPECT_TRUE(whole) << "kill " << k << ": a torn or missing file (hisc " << h << ", record " << r
                       << ")";
    EXPECT_GE(h, lastSeen) << "kill " << k << ": an older image came back";
    if (!whole || h < lastSeen) ++f.failures;
    if (h > lastSeen) lastSeen = h;
    next = std::max(h, r) + 1;

    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++leftovers;

    // The next start reads both whole, with nothing to say, and clears the
    // temporary a killed save may have left.
    AppGameData* d = AppGameData::Get();
    EXPECT_EQ(d->lastLoadNote, "") << "kill " << k;
    EXPECT_EQ(d->savedMove, h);
    AppGameData::Release();
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename();
      EXPECT_TRUE(name == "\\hisc.scr" || name == "\\record.scr" || name == AppGameData::LOCK_FILE)
          << "kill " << k << ": " << name;
    }
    if (::testing::Test::HasFailure()) break;
  }
  std::printf("reliability: kills that left a temporary behind: %ld of %d; last save %d\n",
              leftovers, kills, lastSeen);
  AppGameData::setWritableDirectory("");
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
