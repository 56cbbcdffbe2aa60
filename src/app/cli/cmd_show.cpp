// SPDX-License-Identifier: GPL-3.0-or-later
// show: the player's saved game as a resume would show it. The files are read
// once into memory and the store works on that copy, so nothing on disk
// changes, not even a missing file is created.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/common.h"
#include "runtime/game_logic.h"
#include "store/file_read.h"

namespace {

std::vector<std::string>& notes() {
  static std::vector<std::string> lines;
  return lines;
}
void noteLine(const char* line) {
  notes().emplace_back(line);
}

// What show found of one file.
struct ShownFile {
  std::optional<std::vector<uint8_t>> bytes;  // empty: missing or unreadable
  std::string unreadable;                     // why a file that is there was not read
};

// The bytes of a file, or nothing when it is missing or cannot be read (a
// regular file only, opened without blocking). The store reads no more than
// a block and notes a longer file; a little more than the larger block is
// all it needs to see.
ShownFile readFile(const std::string& path) {
  FileRead r = readRegularFile(path, sizeof(GameDataBlock1) + 1);
  ShownFile f;
  if (r.status == FileRead::ok) f.bytes = std::move(r.bytes);
  if (r.status == FileRead::failed) f.unreadable = r.reason;
  return f;
}

}  // namespace

int cmdShow(const Args& args) {
  if (!args.empty() && args[0] != "--data-dir")
    return usageError("stray argument '" + args[0] + "'");
  if (args.size() > 2) return usageError("--data-dir is given twice");
  // The player's own directory may not exist yet: that is a first start.
  const bool given = !args.empty();
  const std::string dir = given ? args[1] : AppGameData::defaultWritableDirectory();
  std::error_code ec;
  if (given && !std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "tablorum-cli: '%s' is not a directory\n", dir.c_str());
    return 1;
  }
  const std::string base = dir.back() == '/' ? dir : dir + "/";

  static MemoryFiles files;
  notes().clear();
  const ShownFile hisc = readFile(base + "\\hisc.scr");
  const ShownFile record = readFile(base + "\\record.scr");
  files.hisc = hisc.bytes;
  files.record = record.bytes;
  AppGameData::Release();
  AppGameData::useMemoryFiles(&files);
  AppGameData::trace = noteLine;
  AppGameData* data = AppGameData::Get();
  std::vector<std::string> loaderNotes;
  for (size_t start = 0; !data->lastLoadNote.empty() && start <= data->lastLoadNote.size();) {
    size_t end = data->lastLoadNote.find("; ", start);
    // A note's own parts are joined by "; " too; split only before a file name.
    while (end != std::string::npos && data->lastLoadNote.compare(end + 2, 4, "hisc") != 0 &&
           data->lastLoadNote.compare(end + 2, 6, "record") != 0)
      end = data->lastLoadNote.find("; ", end + 2);
    std::string part = data->lastLoadNote.substr(start, end - start);
    const std::string created = "missing; created";
    if (part.size() > created.size() &&
        part.compare(part.size() - created.size(), created.size(), created) == 0) {
      // Taken as missing because it could not be read: a start keeps it.
      const ShownFile& file = part.compare(0, 4, "hisc") == 0 ? hisc : record;
      part.replace(part.size() - created.size(), created.size(),
                   file.unreadable.empty()
                       ? "missing; a start would create it"
                       : file.unreadable +
                             "; a start plays from the first-start contents and keeps the "
                             "file as it is");
    }
    loaderNotes.push_back(part);
    if (end == std::string::npos) break;
    start = end + 2;
  }

  // The raw number may lie outside the catalogue: nothing is read by it.
  const int32_t storedGame = data->curGame;
  const bool inProgress = data->dealt && !data->finished;
  std::printf("state %s\n", inProgress       ? "in-progress"
                            : data->finished ? "no-game (the last deal was won or none was made)"
                                             : "no-game (a new deal is asked for)");
  if (inProgress) {
    // The main menu's Continue: the game in progress, rebuilt as at a start.
    data->selGame = data->curGame;
    BGameLogic& logic = *BGameApp::Get()->GetLogic();
    logic.trace = noteLine;
    logic.clock = [] { return uint64_t{0}; };
    logic.Reset();
    Board& board = *logic.board;
    if (board.gameType && data->curGame == storedGame) {
      board.calcDone();
      std::fputs(
          dealText(board, data->safeCurGame(), static_cast<uint32_t>(data->dealSeed)).c_str(),
          stdout);
      std::printf("status moves %d done %d percent %d score %d won %d\n", board.moves,
                  board.doneCards, board.donePercent, board.score, board.checkFinish() ? 1 : 0);
    } else {
      std::printf("game %d cannot be dealt; a start deals the featured game instead\n",
                  static_cast<int>(storedGame));
    }
    BGameApp::Release();
  } else {
    std::printf("game %d\n", static_cast<int>(storedGame));
  }
  for (const std::string& n : loaderNotes) std::printf("note %s\n", n.c_str());
  for (const std::string& n : notes()) std::printf("note %s\n", n.c_str());
  AppGameData::Release();
  AppGameData::useMemoryFiles(nullptr);
  return 0;
}
