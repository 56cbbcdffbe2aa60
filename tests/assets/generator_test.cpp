// SPDX-License-Identifier: GPL-3.0-or-later
// The generator makes the same bytes from the same sources, and refuses bad
// arguments and a missing font directory with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asset_files.h"

namespace assettest {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged for comparison. A file that can't be opened reads as an
// empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives the exit code, or -1 when the process did not exit normally. Both output streams go to the
// log, which each run overwrites, so read it before the next call.
int run(const std::string& arguments, const fs::path& log) {
  std::string command =
      std::string("'") + TABLORUM_ASSETGEN + "' " + arguments + " > '" + log.string() + "' 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Generator : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tablorum-assetgen-test-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(std::rand()));
    fs::create_directories(dir_);
  }
  // Runs after a failed assertion too, so logs and generated files don't outlive their test.
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Generator, SameSourcesGiveTheSameBytes) {
  // The log stays beside this directory, not in it, so it doesn't upset the file count at the end.
  const fs::path out = dir_ / "assets";
  ASSERT_EQ(run("--fonts '" TABLORUM_FONT_DIR "' --out '" + out.string() + "'", dir_ / "log"), 0)
      << readFile(dir_ / "log");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kAssetDir)) {
    const fs::path again = out / entry.path().filename();
    ASSERT_TRUE(fs::exists(again)) << again << " was not made again";
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(readFile(entry.path()) == readFile(again)) << entry.path().filename() << " differs";
    ++files;
  }
  // The loop finds files that were not made again; equal counts also rule out extra ones in the
  // new directory.
  EXPECT_EQ(files, std::distance(fs::directory_iterator(out), fs::directory_iterator()));
}

TEST_F(Generator, RefusesBadArgumentsAndMissingFonts) {
  EXPECT_EQ(run("--colour red", dir_ / "log"), 2);
  EXPECT_NE(readFile(dir_ / "log").find("unknown or incomplete argument '--colour'"),
            std::string::npos);
  EXPECT_EQ(run("", dir_ / "log"), 2);
  EXPECT_NE(
      run("--fonts '" + (dir_ / "nowhere").string() + "' --out '" + (dir_ / "x").string() + "'",
          dir_ / "log"),
      0);
  EXPECT_NE(readFile(dir_ / "log").find("cannot open font"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "x" / "cardset00.png"));
}

}  // namespace
}  // namespace assettest
