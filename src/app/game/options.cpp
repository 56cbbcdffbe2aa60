// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/options.h"

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

bool wholeNumber(const std::string& s, int& out, int min, int max) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::atoi(s.c_str());
  return out >= min && out <= max;
}

}  // namespace

const char* usage() {
  return "usage: tablorum [OPTIONS]\n"
         "  --headless          run without a window (frames drawn off screen)\n"
         "  --frames N          run N frames (after the script), then end\n"
         "  --script FILE       run the commands of FILE, one a line:\n"
         "                        wait N, tap X Y, drag X1 Y1 X2 Y2, press X Y, move X Y,\n"
         "                        release X Y, key NAME (back, left, right, up, down,\n"
         "                        enter, space, a letter), type TEXT, hover X Y,\n"
         "                        wheel X Y N, screenshot FILE.png, resize W H, quit\n"
         "                        (points in design units, 320 wide, from the top-left)\n"
         "  --data-dir DIR      where the saved game and the settings live\n"
         "  --assets DIR        where the pictures, fonts and sounds are\n"
         "  --size WxH          window (or off-screen frame) size in pixels; default: the\n"
         "                      window as it was left, or one that fits the screen; 450x800\n"
         "                      headless\n"
         "  --game NAME|INDEX   start straight into that game: its saved game when it is\n"
         "                        the one in progress, else a new deal\n"
         "  --help              this text\n"
         "  --version           the version\n"
         "A headless run ends after its script and frames; a window stays open until it is\n"
         "closed, the script says quit, or --frames has run out.\n"
         "Keys on the table: arrows move the focus ring over the piles, Enter or Space\n"
         "picks cards up and puts them down (as a drag would), U undo, R redo, H hint,\n"
         "N new deal, Escape back. In the game chooser: type to search, Up and Down\n"
         "choose, Enter deals, Escape clears the search or goes back. F11 or Alt+Enter:\n"
         "full screen and back.\n";
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!wholeNumber(v, o.frames, 0, 100000000)) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return false;
      }
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
      if (o.dataDir.empty()) {
        error = "--data-dir needs a directory";
        return false;
      }
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--game") {
      if (!value(o.game)) return false;
      if (o.game.empty()) {
        error = "--game needs a game's name or catalogue index";
        return false;
      }
    } else if (a == "--size") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      if (x == std::string::npos || !wholeNumber(v.substr(0, x), o.width, 64, 8192) ||
          !wholeNumber(v.substr(x + 1), o.height, 64, 8192)) {
        error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192 each), not '" + v + "'";
        return false;
      }
      o.sizeGiven = true;
    } else {
      error = "unknown argument '" + a + "'";
      return false;
    }
  }
  return true;
}

std::string findAssets(const std::string& given, const std::string& programDir) {
  namespace fs = std::filesystem;
  auto holds = [](const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "font.fnt", ec) &&
           fs::is_regular_file(dir / "applogo.png", ec);
  };
  if (!given.empty()) return holds(given) ? given : std::string();
  fs::path bin(programDir.empty() ? "." : programDir);
  const fs::path candidates[] = {
      bin / "assets",
      bin / ".." / ".." / "assets",  // build/<preset>/src/app -> build/<preset>/assets
      bin / ".." / "share" / "tablorum" / "assets",  // <prefix>/bin -> <prefix>/share/tablorum
#ifdef TABLORUM_INSTALLED_ASSETS
      fs::path(TABLORUM_INSTALLED_ASSETS),
#endif
  };
  for (const fs::path& c : candidates) {
    if (holds(c)) {
      std::error_code ec;
      fs::path canonical = fs::weakly_canonical(c, ec);
      return (ec ? c : canonical).string();
    }
  }
  return {};
}

}  // namespace game
