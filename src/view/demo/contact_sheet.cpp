// SPDX-License-Identifier: GPL-3.0-or-later
// contact_sheet: every game of a stretch of the catalogue dealt at one window
// size, shrunk onto sheets, to look over the whole catalogue's tables.
//
//   contact_sheet --size WxH --out PREFIX [--from A] [--to B] [--seed N]
//                 [--columns C] [--per-sheet N] [--cell-width W]
//
// Writes PREFIX-AAA-BBB.png for each sheet (the catalogue indexes it holds,
// row by row) and prints one line per game: index, sheet, name.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/game_type.h"
#include "platform/picture_sheet.h"
#include "view/table_scene.h"

namespace {

const char* const USAGE =
    "usage: contact_sheet --size WxH --out PREFIX [--from A] [--to B] [--seed N]\n"
    "                     [--columns C] [--per-sheet N] [--cell-width W] [--assets DIR]\n";

int usage(const std::string& why) {
  std::fprintf(stderr, "contact_sheet: %s\n%s", why.c_str(), USAGE);
  return 2;
}

bool number(const char* s, long& v) {
  char* end = nullptr;
  v = std::strtol(s, &end, 10);
  return end && *end == 0 && end != s;
}

}  // namespace

int main(int argc, char** argv) {
  TableSceneOptions options;
#ifdef TABLORUM_ASSETS_DIR
  options.assetsDir = TABLORUM_ASSETS_DIR;
#endif
  options.pixelExact = false;  // the atlas's pictures scaled: much faster, and shrunk anyway
  std::string out;
  long w = 1920, h = 1080, from = 0, to = 1023, seed = 1, columns = 5, perSheet = 30, cellW = 384;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage(a + " wants a value");
    const char* v = argv[++i];
    bool ok = true;
    if (a == "--size") {
      ok = std::sscanf(v, "%ldx%ld", &w, &h) == 2 && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
    } else if (a == "--out") {
      out = v;
    } else if (a == "--assets") {
      options.assetsDir = v;
    } else {
      long* target = a == "--from"         ? &from
                     : a == "--to"         ? &to
                     : a == "--seed"       ? &seed
                     : a == "--columns"    ? &columns
                     : a == "--per-sheet"  ? &perSheet
                     : a == "--cell-width" ? &cellW
                                           : nullptr;
      if (!target) return usage("unknown argument '" + a + "'");
      ok = number(v, *target) && *target >= 0;
    }
    if (!ok) return usage("bad value for " + a);
  }
  if (out.empty()) return usage("missing --out PREFIX");
  if (columns < 1 || perSheet < 1 || cellW < 16) return usage("columns, per-sheet, cell-width");
  options.width = int(w);
  options.height = int(h);
  const long cellH = cellW * h / w;

  TableScene scene(options);
  if (!scene.ok()) {
    std::fprintf(stderr, "contact_sheet: %s\n", scene.error().c_str());
    return 1;
  }
  const std::filesystem::path shots =
      std::filesystem::temp_directory_path() / ("contact-sheet-" + std::to_string(::getpid()));
  std::filesystem::create_directories(shots);
  std::vector<std::string> files;
  std::vector<int> games;
  auto flush = [&] {
    if (files.empty()) return true;
    char name[64];
    std::snprintf(name, sizeof name, "-%03d-%03d.png", games.front(), games.back());
    const std::string sheet = out + name;
    const bool ok = platform::writePictureSheet(files, int(columns), int(cellW), int(cellH), sheet);
    for (int g : games) std::printf("%d %s %s\n", g, sheet.c_str(), BGameType[g].name);
    files.clear();
    games.clear();
    return ok;
  };
  int status = 0;
  for (long g = from; g <= to && g < 1024; ++g) {
    if (BGameType[g].groupCount < 1 || BGameType[g].cardCount <= 0) continue;
    if (!scene.deal(int(g), uint32_t(seed))) continue;
    scene.settle(20000);
    const std::string file = (shots / (std::to_string(g) + ".png")).string();
    if (!scene.screenshot(file)) continue;
    files.push_back(file);
    games.push_back(int(g));
    if (long(files.size()) == perSheet && !flush()) status = 1;
  }
  if (!flush()) status = 1;
  std::error_code ec;
  std::filesystem::remove_all(shots, ec);
  return status;
}
