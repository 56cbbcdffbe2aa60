// SPDX-License-Identifier: GPL-3.0-or-later
// The script of a scripted run of the game: one command a line, points in
// design units from the top-left corner.
//   wait N                 N frames
//   sleep MS               MS milliseconds of the wall clock, no frame (a
//                          player's pause, for tests of what runs meanwhile)
//   tap X Y                press and release at a point
//   doubletap X Y          two taps there as the desktop counts a double-click
//   drag X1 Y1 X2 Y2       press, move there over several frames, release
//   press X Y | move X Y | release X Y
//   key NAME               a key: back, left, right, up, down, enter, space, tab,
//                          f1, f5, a letter; ctrl+, shift+, alt+ before it hold those
//   type TEXT              text typed into a search field (\b: Backspace)
//   hover X Y              the pointer over a point, no button down
//   wheel X Y N            the mouse wheel turned N lines at a point
//   screenshot FILE.png    the current frame as a PNG
//   resize W H             the window's new size in pixels (window runs only)
//   quit                   end the run
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

struct ScriptCommand {
  enum Kind {
    Wait,
    Sleep,  // milliseconds in `count`
    Tap,
    DoubleTap,
    Drag,
    Press,
    Move,
    Release,
    KeyBack,  // any key: its code in `count`
    Type,     // the text in `file`
    Hover,
    Wheel,
    Screenshot,
    Resize,
    Quit
  };
  Kind kind = Wait;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int count = 0;
  int modifiers = 0;  // of a key: platform::keys::kCtrl...
  std::string file;
  int line = 0;
};

// False with "line N: reason" for the first line that is not a command.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);

// What a run offers the script: one frame (false once the game has ended),
// a screenshot and a window resize (false with a reason when they fail).
struct ScriptHost {
  std::function<bool()> frame;
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  std::function<bool(int w, int h, std::string& error)> resize;
};

// Frames a drag spends between its press and its release.
inline constexpr int DRAG_STEPS = 8;

// Runs the commands in order. Returns 0 when they ran (or the game ended
// during them), 1 with a reason when a screenshot or a resize failed;
// `quit` is set when the script asked to end.
int runScript(const std::vector<ScriptCommand>& commands, const ScriptHost& host,
              std::string& error, bool& quit);

}  // namespace game
