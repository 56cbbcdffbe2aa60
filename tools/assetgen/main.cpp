// SPDX-License-Identifier: GPL-3.0-or-later
// tablorum-assetgen: draws every picture, rasterises every bitmap font and
// synthesises every sound of the game, and writes them into one directory.
// The same sources and fonts always give the same bytes.
#include <cstdio>
#include <cstring>
#include <string>

#include "asset_set.h"
#include "typeface.h"

namespace {

// Turns the command line into up to three outputs: an asset directory, a contact sheet and an icon
// tree. The typefaces are opened first, the add functions then fill one set in memory, and the
// requested writers run in turn until one fails. The exit status is 0 for success or help, 1 when
// the work fails and 2 for bad usage.
constexpr const char* kUsage =
    "usage: tablorum-assetgen [--fonts DIR] [--out DIR] [--icons DIR] [--preview FILE.png]\n"
    "  --fonts DIR        where the DejaVu TTF files are (default "
    "/usr/share/fonts/truetype/dejavu)\n"
    "  --out DIR          write every picture, font and sound into DIR\n"
    "  --icons DIR        write the program's icon in the desktop's sizes into DIR/hicolor\n"
    "  --preview FILE.png draw a contact sheet of all of them into FILE.png\n";

}  // namespace

int main(int argc, char** argv) {
  std::string fontDir = "/usr/share/fonts/truetype/dejavu";
  std::string outDir;
  std::string preview;
  std::string iconDir;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // An option given as the last argument has no value, so it misses this branch and ends in the
    // usage error below. A repeated option keeps its last value.
    if ((arg == "--fonts" || arg == "--out" || arg == "--preview" || arg == "--icons") &&
        i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--fonts") fontDir = value;
      if (arg == "--out") outDir = value;
      if (arg == "--preview") preview = value;
      if (arg == "--icons") iconDir = value;
      continue;
    }
    std::fprintf(stderr, "tablorum-assetgen: unknown or incomplete argument '%s'\n%s", arg.c_str(),
                 kUsage);
    return 2;
  }
  if (outDir.empty() && preview.empty() && iconDir.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  std::string error;
  if (!assetgen::openTypefaces(fontDir, error)) {
    std::fprintf(stderr, "tablorum-assetgen: %s\n", error.c_str());
    assetgen::closeTypefaces();
    return 1;
  }
  bool ok = true;
  {
    // The inner block destroys the set before closeTypefaces runs.
    assetgen::AssetSet set;
    assetgen::addCardArt(set);
    assetgen::addEffectArt(set);
    assetgen::addScreenArt(set);
    assetgen::addBitmapFonts(set);
    assetgen::addSounds(set);
    if (!outDir.empty()) ok = assetgen::writeAssets(set, outDir, error);
    if (ok && !preview.empty()) ok = assetgen::writeContactSheet(set, preview, error);
    // The icons are drawn without the set, yet asking for them alone still builds all of it first.
    if (ok && !iconDir.empty()) ok = assetgen::writeIcons(iconDir, error);
  }
  assetgen::closeTypefaces();
  if (!ok) {
    std::fprintf(stderr, "tablorum-assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
