// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built tablorum-cli (its path comes as TABLORUM_CLI) on arguments and
// standard input, with the player's data directory pointed at a scratch place
// that the tool must leave alone, and its scratch place (TMPDIR) watched: the
// tool keeps its store in memory and writes no file at all.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct CliRun {
  std::string out, err;
  int status = -1;
};

// `env`: assignments put before the command ("LANGUAGE=de"), after the defaults.
inline CliRun runCli(const std::string& args, const std::string& input,
                     const std::string& env = "") {
  namespace fs = std::filesystem;
  static int counter = 0;
  const fs::path dir =
      fs::temp_directory_path() /
      ("tablorum-play-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(dir / "tmp");
  std::ofstream(dir / "in") << input;
  // A player's data directory that the tool must leave alone.
  // In English whatever the tester's language, as the texts the tests hold.
  const std::string command =
      "LC_ALL=C LANGUAGE= " + env + " XDG_DATA_HOME='" + (dir / "home").string() + "' TMPDIR='" +
      (dir / "tmp").string() + "' '" TABLORUM_CLI "' " + args + " < '" + (dir / "in").string() +
      "' > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  CliRun r;
  int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  r.out = slurp(dir / "out");
  r.err = slurp(dir / "err");
  EXPECT_FALSE(fs::exists(dir / "home")) << "the player's data directory was touched";
  EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "a file was written for " << args;
  std::error_code ec;
  fs::remove_all(dir, ec);
  return r;
}
