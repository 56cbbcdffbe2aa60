// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/options.h"

#include <getopt.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace game {
namespace {

// Reads the game program's command line and finds the directory that holds its pictures.
// parseOptions walks the arguments with getopt_long, fills an Options and stops at the first
// argument it can't accept, with the reason in error; wholeNumber checks its numeric values.
// findAssets works apart from it: it takes a directory and the program's own location and tests
// candidate directories on disk. usage holds the help text, which isn't generated from the option
// table, so an option added to one has to be added to the other.
bool wholeNumber(const std::string& s, int& out, int min, int max) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // Nine digits at most stay below the limit of a 32-bit int, so atoi can't overflow. out is
  // written even when the range check then fails.
  out = std::atoi(s.c_str());
  return out >= min && out <= max;
}

}  // namespace

// Returns a string literal: it lives as long as the program and must not be freed.
const char* usage() {
  return "Usage: tablorum [OPTIONS]\n"
         "Tablorum: 579 patience card games, in a window or headless.\n\n"
         "Options:\n"
         "  --headless          run without a window (frames drawn off screen)\n"
         "  --frames N          run N frames (after the script), then end\n"
         "  --script FILE       run the commands of FILE, one a line:\n"
         "                        wait N, tap X Y, doubletap X Y, drag X1 Y1 X2 Y2,\n"
         "                        press X Y, move X Y, release X Y,\n"
         "                        key NAME (back, left, right, up, down,\n"
         "                        enter, space, tab, f1, f5, a letter; ctrl+, shift+,\n"
         "                        alt+ before it), type TEXT, hover X Y,\n"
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
         "  --version           the version and the licence\n"
         "Options take their value as --opt VALUE or --opt=VALUE; -- ends them.\n\n"
         "A headless run ends after its script and frames; a window stays open until it is\n"
         "closed, the script says quit, or --frames has run out.\n\n"
         "Keys on the table: arrows move the focus ring over the piles, Enter or Space\n"
         "picks cards up and puts them down (as a drag would), U undo, R redo, H hint,\n"
         "N new deal, Escape back. In the game chooser: type to search, Up and Down\n"
         "choose, Enter deals, Escape clears the search or goes back. F11 or Alt+Enter:\n"
         "full screen and back.\n";
}

// Fields are written as the options are read, so a later repeat of an option wins, and after a
// false return o may be partly filled.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
  // getopt_long: --opt value or --opt=value, unique abbreviations, -- ends
  // the options (the game takes no operands). "-": an operand comes back as
  // code 1 rather than being moved; ":": a missing value is told apart.
  enum { HEADLESS = 0x100, VERSION, FRAMES, SCRIPT, DATA_DIR, ASSETS, GAME, SIZE };
  // The long-only options have codes from 0x100 up, out of reach of any option letter and of the
  // codes 1, ':' and '?' that getopt_long returns itself. The all-zero entry marks the end of the
  // table and is required.
  const option longOptions[] = {
      {"headless", no_argument, nullptr, HEADLESS},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, VERSION},
      {"frames", required_argument, nullptr, FRAMES},
      {"script", required_argument, nullptr, SCRIPT},
      {"data-dir", required_argument, nullptr, DATA_DIR},
      {"assets", required_argument, nullptr, ASSETS},
      {"game", required_argument, nullptr, GAME},
      {"size", required_argument, nullptr, SIZE},
      {nullptr, 0, nullptr, 0},
  };
  // Turns a code back into what the user typed, roughly: 'h' is found in the table and gives
  // "--help", while a letter that isn't there, such as x, gives "-x". The test of l.name skips the
  // end entry.
  auto nameOf = [&](int code) {
    for (const option& l : longOptions)
      if (l.name && l.val == code) return std::string("--") + l.name;
    return std::string{'-', char(code)};
  };
  // getopt keeps its position in globals. Zero makes glibc start afresh, so the function can be
  // called more than once; opterr at zero stops getopt from printing, as the messages go into
  // error.
  optind = 0;
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv, "-:h", longOptions, nullptr)) != -1;) {
    // optarg is null for an option without a value, and a std::string must not be built from null.
    const std::string v = optarg ? optarg : "";
    switch (c) {
      case 1:
        error = "stray argument '" + v + "'";
        return false;
      case ':':
        error = nameOf(optopt) + " needs a value";
        return false;
      case '?':
        // optopt tells the cases apart. A code from HEADLESS up is a known option given a value it
        // doesn't take, as in --headless=1. Zero means a long name that matched nothing or
        // several, as --s does with script and size; getopt has already stepped past that word,
        // hence optind - 1.
        if (optopt != 0)
          error = optopt >= HEADLESS ? nameOf(optopt) + " takes no value"
                                     : "unknown argument '" + nameOf(optopt) + "'";
        else
          error = "unknown or ambiguous argument '" + std::string(argv[optind - 1]) + "'";
        return false;
      case HEADLESS:
        o.headless = true;
        break;
      case 'h':
        // Only a flag is set and parsing goes on, so a bad argument after --help is still
        // reported.
        o.help = true;
        break;
      case VERSION:
        o.version = true;
        break;
      case FRAMES:
        // The lower bound of 0 keeps -1 free to mean that no count was given.
        if (!wholeNumber(v, o.frames, 0, 100000000)) {
          error = "--frames takes a whole number of frames, not '" + v + "'";
          return false;
        }
        break;
      case SCRIPT:
        o.script = v;
        break;
      case DATA_DIR:
        o.dataDir = v;
        // "--data-dir=" passes getopt with an empty value, which would look the same as the option
        // being absent.
        if (o.dataDir.empty()) {
          error = "--data-dir needs a directory";
          return false;
        }
        break;
      case ASSETS:
        o.assets = v;
        break;
      case GAME:
        o.game = v;
        if (o.game.empty()) {
          error = "--game needs a game's name or catalogue index";
          return false;
        }
        break;
      case SIZE: {
        // Splits at the first 'x': "450x800" gives "450" and "800". "450x" leaves an empty height
        // and "450x800x2" leaves "800x2", and wholeNumber refuses both.
        size_t x = v.find('x');
        if (x == std::string::npos || !wholeNumber(v.substr(0, x), o.width, 64, 8192) ||
            !wholeNumber(v.substr(x + 1), o.height, 64, 8192)) {
          error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192 each), not '" + v + "'";
          return false;
        }
        // Set only after both numbers have passed, so the flag never stands beside a half-read
        // size.
        o.sizeGiven = true;
        break;
      }
    }
  }
  // Words after "--" aren't returned by getopt_long; optind is left on the first of them.
  if (optind < argc) {
    error = "stray argument '" + std::string(argv[optind]) + "'";
    return false;
  }
  return true;
}

std::string findAssets(const std::string& given, const std::string& programDir) {
  namespace fs = std::filesystem;
  // A directory counts only if both files are in it. The error code overloads turn a missing or
  // unreadable path into false instead of an exception.
  auto holds = [](const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "font.fnt", ec) &&
           fs::is_regular_file(dir / "applogo.png", ec);
  };
  // A directory that was asked for is final: if it lacks the files the result is empty, and no
  // other place is tried.
  if (!given.empty()) return holds(given) ? given : std::string();
  const fs::path bin(programDir.empty() ? "." : programDir);
  // build/<preset>/src/app/tablorum: the build tree's own assets, and only
  // when the program runs from a build tree, so that an installed game never
  // picks up a stray assets folder near its prefix.
  const fs::path build = bin / ".." / "..";
  std::error_code ec;
  const bool inBuildTree = fs::is_regular_file(build / "CMakeCache.txt", ec);
  std::vector<fs::path> candidates;
  if (inBuildTree) {
    candidates.push_back(build / "assets");
  } else {
    candidates.push_back(bin / ".." / "share" / "tablorum" / "assets");  // <prefix>/games or bin
#ifdef TABLORUM_INSTALLED_ASSETS
    candidates.push_back(fs::path(TABLORUM_INSTALLED_ASSETS));
#endif
  }
  for (const fs::path& c : candidates) {
    if (holds(c)) {
      // Resolves the ".." parts of the candidate; if that fails, the path is returned as it was
      // built.
      fs::path canonical = fs::weakly_canonical(c, ec);
      return (ec ? c : canonical).string();
    }
  }
  return {};
}

}  // namespace game
