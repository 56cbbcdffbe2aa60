// SPDX-License-Identifier: GPL-3.0-or-later
// The game itself, headless, on a disk that fills up between two sessions:
// the first session saves its game; the disk is then filled to the last
// byte; the second session plays on. Its saves fail for want of space, the
// player is told once, the first session's save stays on disk byte for byte
// and resumes, and no temporary is left to take what little space there is.
//
// A small tmpfs is the full disk, mounted in a mount namespace of the test's
// own (so nothing outside the test sees it); that needs root, as CI runs.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli_run.h"
#include "store/game_data.h"

#ifdef TABLORUM_GAME

namespace {

namespace fs = std::filesystem;

constexpr int NO_NAMESPACE = 77;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Taps on the top card of each of the featured game's thirteen columns (two
// rows), at a player's pace: each move settles and its save is written
// before the next. The deal is a new random one, so every column is tapped:
// some top card of thirteen always has a place to go.
std::string taps(const std::string& end) {
  std::string s = "wait 120\n";
  for (int x : {76, 114, 151, 188, 226, 263, 300})
    for (int y : {150, 360})
      s += "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 30\nsleep 330\n";
  return s + "wait 60\n" + end;
}

// Runs the game headless on `data` with `script`, its standard error into
// `err`; returns its exit status.
int runGame(const fs::path& home, const fs::path& data, const fs::path& script,
            const fs::path& err) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    std::FILE* e = std::freopen(err.c_str(), "w", stderr);
    if (!e) ::_exit(126);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LANGUAGE", "", 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::execl(TABLORUM_GAME, TABLORUM_GAME, "--headless", "--game", "Thistlemoorby", "--script",
            script.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FullDisk, SavesThatFindNoSpaceKeepTheLastSaveAndTellThePlayerOnce) {
  const fs::path root =
      fs::temp_directory_path() / ("tablorum-full-disk-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path disk = root / "disk", data = disk / "data", out = root / "out";
  fs::create_directories(disk);
  fs::create_directories(out);
  fs::create_directories(root / "home");
  std::ofstream(out / "first.txt") << taps("");
  std::ofstream(out / "second.txt") << taps("screenshot " + (out / "full.png").string() + "\n");

  // The two sessions run in a child that has its own mount namespace with a
  // 1 MiB tmpfs on `disk`; what the parent checks is copied out of it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(NO_NAMESPACE);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(NO_NAMESPACE);
    if (::mount("tablorum-full-disk", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
      ::_exit(NO_NAMESPACE);
    fs::create_directories(data);
    int first = runGame(root / "home", data, out / "first.txt", out / "first.err");
    std::error_code ec;
    for (const char* f : {"\\hisc.scr", "\\record.scr"})
      fs::copy_file(data / f, out / (std::string("first") + f), ec);
    // Fill every byte that is left.
    {
      std::FILE* fill = std::fopen((disk / "filler").c_str(), "wb");
      static char block[4096];
      while (fill && std::fwrite(block, 1, sizeof block, fill) == sizeof block) {
      }
      while (fill && std::fputc(0, fill) != EOF && std::fflush(fill) == 0) {
      }
      if (fill) std::fclose(fill);
    }
    int second = runGame(root / "home", data, out / "second.txt", out / "second.err");
    for (const char* f : {"\\hisc.scr", "\\record.scr"})
      fs::copy_file(data / f, out / (std::string("second") + f), ec);
    std::ofstream left(out / "left.txt");
    for (const auto& e : fs::directory_iterator(data, ec))
      left << e.path().filename().string() << "\n";
    left.close();
    ::umount(disk.c_str());
    ::_exit(first == 0 && second == 0 ? 0 : 10 + (first != 0) + 2 * (second != 0));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == NO_NAMESPACE) {
    fs::remove_all(root);
    GTEST_SKIP() << "a tmpfs of the test's own needs root (CI runs as root)";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a session ended badly:\n"
                                    << readAll(out / "first.err") << readAll(out / "second.err");

  const std::string first = readAll(out / "first\\hisc.scr");
  ASSERT_EQ(first.size(), sizeof(GameDataBlock1)) << readAll(out / "first.err");
  int32_t logLen;
  std::memcpy(&logLen, first.data() + offsetof(GameDataBlock1, logLen), 4);
  EXPECT_GT(logLen, 0) << "the first session played and saved its moves";

  // The second session could save nothing, and said so once (the lines at
  // exit, one a file, come after).
  const std::string err = readAll(out / "second.err");
  const std::string told = "\\hisc.scr not saved: cannot write it (No space left on device)";
  const size_t at = err.find(told);
  EXPECT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.find(told, at + 1), std::string::npos) << "told more than once:\n" << err;

  // The first session's save is on disk as it was, whole, and resumes.
  for (const char* f : {"\\hisc.scr", "\\record.scr"})
    EXPECT_EQ(readAll(out / (std::string("second") + f)), readAll(out / (std::string("first") + f)))
        << f << ": the last good save was not kept";
  const std::string left = readAll(out / "left.txt");
  EXPECT_EQ(left.find(".tmp-"), std::string::npos) << "a temporary stayed behind:\n" << left;
  fs::create_directories(root / "resume");
  for (const char* f : {"\\hisc.scr", "\\record.scr"})
    fs::copy_file(out / (std::string("second") + f), root / "resume" / f);
  const CliRun shown = runCli("show --data-dir '" + (root / "resume").string() + "'", "");
  EXPECT_EQ(shown.out.find("note "), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("Thistlemoorby"), std::string::npos) << shown.out;
  fs::remove_all(root);
}

}  // namespace

#endif
