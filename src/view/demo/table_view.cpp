// SPDX-License-Identifier: GPL-3.0-or-later
// table_view: headless screenshots of a dealt table, for contact sheets of
// the catalogue and for looking at what a change did to the picture.
//
//   table_view --game G --seed N [--size WxH] [--out FILE.png] [--script FILE]
//
// The deal is shown as the game screen shows a replayed deal: the cards fly
// in, and the screenshot is taken once everything has landed. A script plays
// on from there, one action a line (# starts a comment):
//   move DST SRC FROM | tap PILE INDEX | stock PILE | undo | redo
//                      as tablorum-cli play reads them (solve's output plays as it stands)
//   frames N           N frames (wait N is the same)
//   drag SRC INDEX DST [hold]   the finger carries a stack onto DST; hold: no release
//   press X Y | moveto X Y | release X Y   the finger, at table coordinates
//   screenshot FILE.png
// Each action but frames, screenshot and a held drag runs until the table is
// still again, or until the frame that finds the game won.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/layout.h"
#include "engine/pointer_input.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "runtime/toolbar.h"
#include "view/game_layer.h"
#include "view/table_scene.h"

namespace {

constexpr int SETTLE_FRAMES = 20000;

const char* const USAGE =
    "usage: table_view --game NAME|INDEX --seed N [--size WxH] [--out FILE.png]\n"
    "                  [--script FILE] [--assets DIR] [--plain]\n"
    "  --size WxH     the frame in pixels (default 450x800)\n"
    "  --out FILE     a screenshot at the end: after the deal, or after the script\n"
    "  --script FILE  actions to play; see the head of table_view.cpp\n"
    "  --assets DIR   the generated pictures and fonts (default: the build's)\n"
    "  --plain        cards scaled from the atlas on every draw, not made at pixel size\n";

int usage(const std::string& why) {
  std::fprintf(stderr, "table_view: %s\n%s", why.c_str(), USAGE);
  return 2;
}

bool parseInt(const std::string& s, long& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtol(s.c_str(), &end, 10);
  return end && *end == 0;
}

bool parseFloat(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return end && *end == 0;
}

struct Runner {
  TableScene& scene;
  Board& board;

  // Empty when done, else why nothing was done.
  std::string tap(long pile, long index) {
    if (pile < 0 || pile >= board.cellCount()) return "no pile " + std::to_string(pile);
    float x, y;
    if (!cardTouchPoint(board, int(pile), int(index), x, y))
      return "no card " + std::to_string(index) + " of pile " + std::to_string(pile) + " to touch";
    board.lbuttondown(x, y);
    board.lbuttonup(x, y);
    return {};
  }

  std::string drag(long src, long index, long dst, bool hold) {
    const int n = board.cellCount();
    if (src < 0 || src >= n || dst < 0 || dst >= n) return "no such pile";
    float x, y;
    if (!cardTouchPoint(board, int(src), int(index), x, y))
      return "no card " + std::to_string(index) + " of pile " + std::to_string(src) + " to touch";
    float cx, cy, tx, ty;
    board.getColumnCoord(cx, cy, int(src), int(index));
    board.getColumnCoord(tx, ty, int(dst), board.cell(int(dst)).len);
    board.lbuttondown(x, y);
    // The finger keeps its hold on the card: the card's corner goes where
    // the next card of the destination would lie.
    const float ex = x + (tx - cx), ey = y + (ty - cy);
    for (int i = 1; i <= 8; ++i) {
      board.mousemove(x + (ex - x) * float(i) / 8, y + (ey - y) * float(i) / 8);
      scene.frame();
    }
    if (!hold) board.lbuttonup(ex, ey);
    return {};
  }

  std::string run(const std::string& word, const std::vector<std::string>& w, bool& settle) {
    std::vector<long> n(w.size());
    std::vector<float> f(w.size());
    auto ints = [&](size_t count) {
      if (w.size() < count) return false;
      for (size_t i = 0; i < count; ++i)
        if (!parseInt(w[i], n[i])) return false;
      return true;
    };
    auto floats = [&](size_t count) {
      if (w.size() != count) return false;
      for (size_t i = 0; i < count; ++i)
        if (!parseFloat(w[i], f[i])) return false;
      return true;
    };
    BGameLogic& logic = scene.logic();
    if (word == "result" || word == "states" || word == "seconds" || word == "solver") {
      settle = false;
      return {};  // the header lines of tablorum-cli solve
    }
    if (word == "move") {
      if (!ints(3)) return "move wants DST SRC FROM";
      if (n[0] < 0 || n[0] >= board.cellCount() || n[1] < 0 || n[1] >= board.cellCount())
        return "no such pile";
      if (!board.moveup(int(n[0]), int(n[1]), int(n[2]))) return "that move is not legal";
      return {};
    }
    if (word == "tap") return ints(2) ? tap(n[0], n[1]) : "tap wants PILE INDEX";
    if (word == "stock") {
      if (!ints(1) || n[0] < 0 || n[0] >= board.cellCount()) return "stock wants a PILE";
      const int len = board.cell(int(n[0])).len;
      return tap(n[0], len > 0 ? len - 1 : 0);
    }
    if (word == "undo" || word == "redo" || word == "undoall" || word == "redoall") {
      if (toolbarLocked(logic)) return "the toolbar is locked";
      if (word == "undo") toolbarUndo(logic);
      if (word == "redo") toolbarRedo(logic);
      if (word == "undoall") toolbarUndoAll(logic);
      if (word == "redoall") toolbarRedoAll(logic);
      return {};
    }
    if (word == "frames" || word == "wait") {
      settle = false;
      if (!ints(1) || n[0] < 0 || n[0] > 1000000) return word + " wants a count";
      for (long i = 0; i < n[0]; ++i) scene.frame();
      return {};
    }
    if (word == "drag") {
      const bool hold = w.size() == 4 && w[3] == "hold";
      if (!ints(3) || (w.size() != 3 && !hold)) return "drag wants SRC INDEX DST [hold]";
      settle = !hold;
      return drag(n[0], n[1], n[2], hold);
    }
    if (word == "press" || word == "moveto" || word == "release") {
      if (!floats(2)) return word + " wants X Y";
      settle = word == "release";
      if (word == "press") board.lbuttondown(f[0], f[1]);
      if (word == "moveto") board.mousemove(f[0], f[1]);
      if (word == "release") board.lbuttonup(f[0], f[1]);
      if (!settle) scene.frame();
      return {};
    }
    if (word == "screenshot") {
      settle = false;
      if (w.size() != 1) return "screenshot wants FILE.png";
      return scene.screenshot(w[0]) ? "" : "cannot write " + w[0];
    }
    return "unknown action '" + word + "'";
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string gameText, seedText, sizeText = "450x800", out, script;
  TableSceneOptions options;
  options.assetsDir = TABLORUM_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    }
    if (a == "--plain") {
      options.pixelExact = false;
      continue;
    }
    std::string* target = a == "--game"     ? &gameText
                          : a == "--seed"   ? &seedText
                          : a == "--size"   ? &sizeText
                          : a == "--out"    ? &out
                          : a == "--script" ? &script
                          : a == "--assets" ? &options.assetsDir
                                            : nullptr;
    if (!target) return usage("unknown argument '" + a + "'");
    if (i + 1 >= argc) return usage(a + " wants a value");
    *target = argv[++i];
  }
  if (gameText.empty()) return usage("missing --game NAME|INDEX");
  const int game = tableGameIndex(gameText);
  if (game < 0) return usage("unknown game '" + gameText + "'");
  long seed = 1;
  if (!seedText.empty() && (!parseInt(seedText, seed) || seed < 0 || seed > 0xFFFFFFFFL))
    return usage("--seed wants a number from 0 to 4294967295");
  long w = 0, h = 0;
  const size_t x = sizeText.find('x');
  if (x == std::string::npos || !parseInt(sizeText.substr(0, x), w) ||
      !parseInt(sizeText.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
    return usage("--size wants WxH, each from 16 to 8192 pixels");
  if (out.empty() && script.empty()) return usage("nothing to do: give --out or --script");
  std::vector<std::string> lines;
  if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "table_view: cannot read %s\n", script.c_str());
      return 1;
    }
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  options.width = int(w);
  options.height = int(h);

  TableScene scene(options);
  if (!scene.ok()) {
    std::fprintf(stderr, "table_view: %s\n", scene.error().c_str());
    return 1;
  }
  if (!scene.deal(game, uint32_t(seed))) {
    std::fprintf(stderr, "table_view: %s\n", scene.error().c_str());
    return 1;
  }
  scene.settle(SETTLE_FRAMES);
  Runner runner{scene, scene.board()};
  int failures = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream words(line.substr(start));
    std::string word;
    words >> word;
    std::vector<std::string> rest;
    for (std::string s; words >> s;) rest.push_back(s);
    bool settle = true;
    const std::string why = runner.run(word, rest, settle);
    if (!why.empty()) {
      std::fprintf(stderr, "table_view: %s line %zu: %s\n", script.c_str(), i + 1, why.c_str());
      ++failures;
    }
    if (settle) scene.settle(SETTLE_FRAMES, true);
  }
  if (!out.empty() && !scene.screenshot(out)) {
    std::fprintf(stderr, "table_view: cannot write %s\n", out.c_str());
    return 1;
  }
  return failures ? 1 : 0;
}
