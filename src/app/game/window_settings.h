// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's place, size and full-screen state, kept between runs in
// a small text file of their own beside the game's files ("window.txt"):
//   x 120
//   y 80
//   width 1152
//   height 648
//   fullscreen 0
// A missing, damaged or partial file gives what it can and defaults for the
// rest; nothing in it can open a window larger than the screen.
#pragma once

#include <string>

namespace game {

struct WindowSettings {
  bool placed = false;  // x and y were read
  int x = 0, y = 0;
  int width = 0, height = 0;  // 0: none kept
  bool fullscreen = false;
};

WindowSettings parseWindowSettings(const std::string& text);
std::string formatWindowSettings(const WindowSettings& s);

// The size a first window opens at on a usable screen area of w x h pixels:
// 16:9, as large as 1152 x 648 and at most nine tenths of the area either
// way (so that a 1366 x 768 screen with its panels shows it whole).
void defaultWindowSize(int usableW, int usableH, int& w, int& h);

// A kept size brought within the usable area (and no smaller than 320 x 240).
void fitWindowSize(int usableW, int usableH, int& w, int& h);

}  // namespace game
