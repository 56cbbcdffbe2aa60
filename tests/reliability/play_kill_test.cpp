// SPDX-License-Identifier: GPL-3.0-or-later
// The game itself, headless, killed outright at random moments while it is
// played: after each kill both files are whole (the old image or a newer
// one, never torn), the saved game resumes with nothing to note, and it is
// no older than the last move that settled a save interval (and the time a
// write takes) before the kill.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "reliability_run.h"
#include "store/game_data.h"

#ifdef TABLORUM_GAME

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What identifies a saved game in progress: seed, log position and length,
// move count.
using State = std::array<int, 4>;

struct Settled {
  Clock::time_point at;
  State state;
};

// The script: a new game of the featured game, then taps on every column's
// top card at a player's pace: each move settles (30 frames), then a third
// of a second passes on the clock before the next.
std::string playScript() {
  std::string s = "wait 170\ntap 160 278\nwait 120\n";
  for (int round = 0; round < 3; ++round)
    for (int x : {76, 114, 151, 188, 226, 263, 300})
      for (int y : {150, 360})
        s += "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 30\nsleep 330\n";
  return s + "wait 1000000\n";
}

State stateOf(const std::vector<uint8_t>& b) {
  auto at = [&](size_t offset) {
    int32_t v;
    std::memcpy(&v, b.data() + offset, 4);
    return int(v);
  };
  return {at(offsetof(GameDataBlock1, dealSeed)), at(offsetof(GameDataBlock1, logPos)),
          at(offsetof(GameDataBlock1, logLen)), at(offsetof(GameDataBlock1, savedMove))};
}

std::vector<uint8_t> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(PlayKill, AGameKilledWhilePlayedLosesAtMostItsLatestMoves) {
  reliability::Family f{"game killed while played"};
  const int kills = reliability::fullRun() ? 100 : 3;
  const fs::path root =
      fs::temp_directory_path() / ("tablorum-play-kill-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path script = root / "play.txt";
  std::ofstream(script) << playScript();
  // A save is written at most this long after its move settled: the
  // interval between writes, and a generous time for the write itself (a
  // few milliseconds here; the disk is shared).
  const auto allowance = AppGameData::SAVE_INTERVAL + std::chrono::milliseconds(500);
  std::mt19937 rng(20270105);
  std::map<int, int> behind;  // log records played but not on disk at the kill -> kills
  long afterPlay = 0;
  for (int k = 0; k < kills; ++k) {
    const fs::path data = root / ("data" + std::to_string(k));
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(out[1], 2);
      ::close(out[0]);
      ::setenv("TABLORUM_TRACE", "1", 1);
      ::setenv("HOME", root.c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // killed: no leak report to make
      ::execl(TABLORUM_GAME, TABLORUM_GAME, "--headless", "--script", script.c_str(), "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    const auto start = Clock::now();
    const auto killAt =
        start + std::chrono::milliseconds(300 + rng() % (reliability::fullRun() ? 12000 : 5000));
    std::vector<Settled> settled;
    std::string pending;
    // The trace, read as it comes, each save request stamped with its time.
    auto readTrace = [&](int timeoutMs) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return false;
      char buf[4096];
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) return false;
      pending.append(buf, size_t(n));
      for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
        State s;
        if (std::sscanf(pending.c_str(), "AppGameScene: saving seed %d log %d/%d move %d", &s[0],
                        &s[1], &s[2], &s[3]) == 4)
          settled.push_back({Clock::now(), s});
      }
      return true;
    };
    while (Clock::now() < killAt) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
      if (!readTrace(int(std::max<long>(1, left.count()))) && Clock::now() < killAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    const auto killed = Clock::now();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    ++f.cases;

    const std::vector<uint8_t> hisc = readBytes(data / "\\hisc.scr");
    const std::vector<uint8_t> record = readBytes(data / "\\record.scr");
    bool ok = true;
    if (fs::exists(data / "\\hisc.scr")) {
      // Whole: the full size, and read by a resume with nothing to say.
      EXPECT_EQ(hisc.size(), sizeof(GameDataBlock1)) << "kill " << k;
      EXPECT_EQ(record.size(), sizeof(GameDataBlock2)) << "kill " << k;
      const CliRun shown = runCli("show --data-dir '" + data.string() + "'", "");
      EXPECT_EQ(shown.out.find("note "), std::string::npos) << "kill " << k << "\n" << shown.out;
      ok = hisc.size() == sizeof(GameDataBlock1) && record.size() == sizeof(GameDataBlock2) &&
           shown.out.find("note ") == std::string::npos;
    }
    // The newest request that had time to reach the disk, and the one on disk.
    int due = -1, onDisk = -1;
    for (size_t i = 0; i < settled.size(); ++i)
      if (settled[i].at + allowance <= killed) due = int(i);
    if (hisc.size() == sizeof(GameDataBlock1)) {
      const State s = stateOf(hisc);
      for (size_t i = 0; i < settled.size(); ++i)
        if (settled[i].state == s) onDisk = int(i);
    }
    if (due >= 0) {
      ++afterPlay;
      EXPECT_GE(onDisk, due) << "kill " << k << ": the save of a move settled "
                             << std::chrono::duration_cast<std::chrono::milliseconds>(
                                    killed - settled[size_t(due)].at)
                                    .count()
                             << " ms before the kill is not on disk";
      ok = ok && onDisk >= due;
    }
    if (!settled.empty())
      ++behind[settled.back().state[1] - (onDisk >= 0 ? settled[size_t(onDisk)].state[1] : 0)];
    if (!ok) ++f.failures;
    fs::remove_all(data);
    if (::testing::Test::HasFailure()) break;
  }
  std::printf(
      "reliability: play kills after a first save was due: %ld of %ld; log records not on "
      "disk at the kill (records: kills):",
      afterPlay, f.cases);
  for (auto [records, n] : behind) std::printf(" %d: %d", records, n);
  std::printf("\n");
  fs::remove_all(root);
}

}  // namespace

#endif
