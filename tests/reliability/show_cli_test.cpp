// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-cli show: a player's saved game as a resume shows it, read-only.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_run.h"
#include "saved_games.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each test gets its own fresh directory to serve as the tool's data directory. Comparing
// contents() from before and after a run shows whether the tool wrote, removed or renamed
// anything.
class ShowCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tablorum-show-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the path is copied to dir_ only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void put(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the tool runs.
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Every file of the directory and its bytes.
  std::map<std::string, Bytes> contents() const {
    std::map<std::string, Bytes> all;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::ifstream in(e.path(), std::ios::binary);
      all[e.path().filename()] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  CliRun show() { return runCli("show --data-dir '" + dir_.string() + "'", ""); }

  fs::path dir_;
};

TEST_F(ShowCli, ASavedGameIsShownAsItsResumeAndNothingChanges) {
  const saved::SavedGame s = saved::makeSavedGame(291, 4, 40);
  put("\\hisc.scr", *s.files.hisc);
  put("\\record.scr", *s.files.record);
  const auto before = contents();
  const CliRun r = show();
  EXPECT_EQ(r.status, 0) << r.err;
  // rfind with position 0 can match only at the start, so 0 means the output begins with these
  // lines.
  EXPECT_EQ(r.out.rfind("state in-progress\ngame 291 Klondike\nseed 4\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(s.table), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nstatus moves "), std::string::npos);
  EXPECT_EQ(r.out.find("note "), std::string::npos) << "a whole save has nothing to note";
  EXPECT_EQ(contents(), before);
}

TEST_F(ShowCli, ADamagedSaveShowsTheLoadersNotesAndIsLeftAsItIs) {
  saved::SavedGame s = saved::makeSavedGame(47, 4, 40);
  Bytes hisc = *s.files.hisc;
  const int32_t bad = 999;
  // Records are 24 bytes, so 24 * 2 = 48 bytes into the log is the source pile of record 2. Pile
  // 999 does not exist, which leaves records 0 and 1 to replay.
  std::memcpy(hisc.data() + offsetof(GameDataBlock1, moveLog) + 24 * 2, &bad, 4);
  // Three extra bytes trigger the length note separately from the log damage. The record file is
  // left out on purpose, for the missing-file note.
  hisc.resize(hisc.size() + 3);
  put("\\hisc.scr", hisc);
  const auto before = contents();
  const CliRun r = show();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("note hisc.scr: longer than 137364 bytes"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("note record.scr: missing; a start would create it"), std::string::npos);
  EXPECT_NE(r.out.find("note BGameLogic::Reset(): the saved move log: record 2 names a pile that "
                       "is not on the table; kept the first 2 of "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(contents(), before) << "no file created, nothing kept aside";
}

TEST_F(ShowCli, AnEmptyDirectoryStaysEmptyAndMisuseIsRefused) {
  const CliRun r = show();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("state no-game", 0), 0u) << r.out;
  EXPECT_TRUE(fs::is_empty(dir_));
  for (const char* args : {"show --data-dir", "show --dir x", "show --data-dir a b"})
    EXPECT_EQ(runCli(args, "").status, 2) << args;
  EXPECT_EQ(runCli("show --data-dir /nonexistent/tablorum", "").status, 1);
}

// Without --data-dir, show reads the player's own directory, as the game
// would find it, and a player who never played gets a first start's view.
TEST_F(ShowCli, WithoutADirectoryItShowsThePlayersOwnSavedGame) {
  const fs::path mine = dir_ / "tablorum";
  fs::create_directories(mine);
  const saved::SavedGame s = saved::makeSavedGame(291, 4, 40);
  std::ofstream(mine / "\\hisc.scr", std::ios::binary)
      .write(reinterpret_cast<const char*>(s.files.hisc->data()),
             static_cast<std::streamsize>(s.files.hisc->size()));
  std::ofstream(mine / "\\record.scr", std::ios::binary)
      .write(reinterpret_cast<const char*>(s.files.record->data()),
             static_cast<std::streamsize>(s.files.record->size()));
  auto showFor = [&](const std::string& xdg) {
    const fs::path out = dir_ / "out";
    const std::string command =
        "XDG_DATA_HOME='" + xdg + "' '" TABLORUM_CLI "' show > '" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    fs::remove(out);
    return text;
  };
  const std::string shown = showFor(dir_.string());
  EXPECT_EQ(shown, runCli("show --data-dir '" + mine.string() + "'", "").out);
  EXPECT_EQ(shown.rfind("state in-progress\ngame 291 Klondike\n", 0), 0u) << shown;

  const std::string nobody = showFor((dir_ / "nobody").string());
  EXPECT_EQ(nobody.rfind("state no-game", 0), 0u) << nobody;
  EXPECT_FALSE(fs::exists(dir_ / "nobody")) << "show creates no directory";
}

// A stored game number is used only once it is known to name a catalogue
// entry: out of range (once a crash or a read past the catalogue) the start
// shows the featured game rebuilt from the log; an entry without a game is
// dealt as the featured game instead.
TEST_F(ShowCli, AGameNumberOutsideTheCatalogueReadsNothingOutsideIt) {
  const saved::SavedGame s = saved::makeSavedGame(47, 4, 20);
  struct Case {
    int32_t game;
    const char* shown;
  };
  for (const Case c :
       {Case{-1, "game 47 Thistlemoorby\n"}, Case{1024, "game 47 Thistlemoorby\n"},
        Case{INT32_MAX, "game 47 Thistlemoorby\n"}, Case{1000, "game 1000 cannot be dealt"}}) {
    SCOPED_TRACE(c.game);
    Bytes hisc = *s.files.hisc;
    std::memcpy(hisc.data() + offsetof(GameDataBlock1, curGame), &c.game, 4);
    put("\\hisc.scr", hisc);
    put("\\record.scr", *s.files.record);
    const CliRun r = show();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
    if (c.game < 0 || c.game > 1023) {
      EXPECT_NE(r.out.find("note hisc.scr: curGame " + std::to_string(c.game) + " outside 0..1023"),
                std::string::npos)
          << r.out;
    }
  }
}

// A file that is there but cannot be read is said to be so: a start keeps it
// (it is not created afresh, as for a missing one), and show does not wait on
// a pipe.
TEST_F(ShowCli, AFileThatCannotBeReadIsNamedAsSuch) {
  fs::create_directories(dir_ / "\\hisc.scr" / "keep");
  ASSERT_EQ(::mkfifo((dir_ / "\\record.scr").c_str(), 0644), 0);
  const CliRun r = show();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("note hisc.scr: cannot be read (it is a directory); a start plays from the "
                       "first-start contents and keeps the file as it is"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("note record.scr: cannot be read (it is not a regular file)"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("a start would create it"), std::string::npos) << r.out;
}

}  // namespace
