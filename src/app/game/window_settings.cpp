// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/window_settings.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace game {

namespace {

// Turns window settings into lines of a key and a number and back, and works out window sizes in
// pixels. The parser passes each value through readInt, which leaves its result untouched on
// failure, so a bad line changes nothing and a later valid line replaces an earlier one. The two
// size functions keep no state and write through w and h.
bool readInt(const std::string& s, int lo, int hi, int& out) {
  // Six characters are enough for -32768 and too few to overflow a long.
  if (s.empty() || s.size() > 6) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end != 0 || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

}  // namespace

WindowSettings parseWindowSettings(const std::string& text) {
  WindowSettings s;
  std::istringstream in(text);
  bool hasX = false, hasY = false;
  int w = 0, h = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, value, extra;
    if (!(words >> key >> value) || (words >> extra)) continue;
    int v = 0;
    if (key == "x" && readInt(value, -32768, 32767, v)) {
      s.x = v;
      hasX = true;
    } else if (key == "y" && readInt(value, -32768, 32767, v)) {
      s.y = v;
      hasY = true;
    } else if (key == "width" && readInt(value, 64, 16384, v)) {
      w = v;
    } else if (key == "height" && readInt(value, 64, 16384, v)) {
      h = v;
    } else if (key == "fullscreen" && readInt(value, 0, 1, v)) {
      s.fullscreen = v == 1;
    }
  }
  s.placed = hasX && hasY;
  // A width without a valid height is dropped, so both stay 0 together.
  if (w > 0 && h > 0) {
    s.width = w;
    s.height = h;
  }
  return s;
}

std::string formatWindowSettings(const WindowSettings& s) {
  std::ostringstream out;
  if (s.placed) out << "x " << s.x << "\ny " << s.y << "\n";
  if (s.width > 0 && s.height > 0) out << "width " << s.width << "\nheight " << s.height << "\n";
  out << "fullscreen " << (s.fullscreen ? 1 : 0) << "\n";
  return out.str();
}

void defaultWindowSize(int usableW, int usableH, int& w, int& h) {
  w = 1152;
  h = 648;
  if (usableW <= 0 || usableH <= 0) return;
  // The tighter side sets one factor for both: 1024 x 600 gives min(1, 0.8, 0.83) = 0.8, hence 921
  // x 518.
  const double f = std::min({1.0, 0.9 * usableW / w, 0.9 * usableH / h});
  w = std::max(320, int(w * f));
  h = std::max(180, int(h * f));
}

void fitWindowSize(int usableW, int usableH, int& w, int& h) {
  if (usableW > 0) w = std::min(w, usableW);
  if (usableH > 0) h = std::min(h, usableH);
  // Applied last, so the minimum wins over a smaller screen: a usable width of 300 still gives
  // 320.
  w = std::max(w, 320);
  h = std::max(h, 240);
}

}  // namespace game
