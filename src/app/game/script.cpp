// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/script.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "platform/director.h"
#include "platform/event.h"

using platform::Director;
using platform::EventDispatcher;
using platform::Vec2;

namespace game {
namespace {

// Turns a text script into a list of commands and plays that list into the running game as input.
// parseScript checks the whole text and stops at the first bad line; runScript then goes through
// the commands in order, sending events to EventDispatcher at points converted by Director, and
// using the ScriptHost callbacks for frames, screenshots and resizes. The two must agree on the
// fields of ScriptCommand, some of which serve several kinds: a wheel's lines travel in x2, a
// key's code in count, a new window size in x1 and y1.
bool number(const std::string& word, float& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(word.c_str(), &end);
  // The whole word has to be a number: "12px" leaves end on the 'p'. errno catches values out of
  // double's range, and the finite test catches "inf" and "nan", which strtod accepts. Negative
  // numbers and fractions pass.
  if (*end != '\0' || errno != 0 || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
  out = float(v);
  return true;
}

// Accepts digits only, so no sign; nine of them at most fit an int. There is no lower bound, so a
// caller that needs one tests it itself.
bool count(const std::string& word, int& out, int max) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 9)
    return false;
  out = std::atoi(word.c_str());
  return out <= max;
}

// The keys a script names: back, the arrows, enter, space, tab, f1, f5, or
// one letter or digit, after any of "ctrl+", "shift+" and "alt+".
bool keyCode(std::string name, int& code, int& modifiers) {
  using namespace platform::keys;
  modifiers = 0;
  const std::pair<const char*, int> held[] = {{"ctrl+", kCtrl}, {"shift+", kShift}, {"alt+", kAlt}};
  // Passes repeat until one strips nothing, so the prefixes may come in any order. "shift+ctrl+a"
  // loses "shift+" in the first pass and "ctrl+" in the second, and the third ends the loop with
  // "a" left.
  for (bool more = true; more;) {
    more = false;
    for (auto [prefix, bit] : held)
      if (name.size() > std::strlen(prefix) && name.compare(0, std::strlen(prefix), prefix) == 0) {
        modifiers |= bit;
        name.erase(0, std::strlen(prefix));
        more = true;
      }
  }
  const std::pair<const char*, int> named[] = {
      {"back", kBack}, {"escape", kBack}, {"left", kLeft},   {"right", kRight},
      {"up", kUp},     {"down", kDown},   {"enter", kEnter}, {"space", kSpace},
      {"tab", kTab},   {"f1", kF1},       {"f5", kF5}};
  for (auto [n, c] : named)
    if (name == n) {
      code = c;
      return true;
    }
  // The cast matters because isalnum is undefined for a negative char, which a non-ASCII byte can
  // be.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    code = letter(name[0]);
    return true;
  }
  return false;
}

}  // namespace

// Commands are appended as their lines pass, so after a false return out holds those before the
// bad line.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  out.clear();
  while (std::getline(in, raw)) {
    ++lineNo;
    // Drops the carriage return of a CRLF file. Splitting into words would skip it anyway, but
    // type takes its text from the raw line.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // The empty test must come first, as w[0] doesn't exist on a blank line. Such lines are still
    // counted, so reported numbers match the file.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    const std::string& verb = w[0];
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    // Requires exactly n numbers after the verb and stores them in x1, y1, x2, y2 in that order,
    // so n must not exceed 4. On failure c may be half filled, but it is then never added to out.
    auto points = [&](int n) {
      if (int(w.size()) != 1 + n) return false;
      float* dst[4] = {&c.x1, &c.y1, &c.x2, &c.y2};
      for (int i = 0; i < n; ++i)
        if (!number(w[1 + i], *dst[i])) return false;
      return true;
    };
    if (verb == "wait") {
      c.kind = ScriptCommand::Wait;
      if (w.size() != 2 || !count(w[1], c.count, 1000000))
        return fail("wait takes a number of frames (0 to 1000000)");
    } else if (verb == "sleep") {
      c.kind = ScriptCommand::Sleep;
      if (w.size() != 2 || !count(w[1], c.count, 600000))
        return fail("sleep takes a number of milliseconds (0 to 600000)");
    } else if (verb == "doubletap") {
      c.kind = ScriptCommand::DoubleTap;
      if (!points(2)) return fail("doubletap takes a point: X Y");
    } else if (verb == "tap" || verb == "press" || verb == "move" || verb == "release") {
      c.kind = verb == "tap"     ? ScriptCommand::Tap
               : verb == "press" ? ScriptCommand::Press
               : verb == "move"  ? ScriptCommand::Move
                                 : ScriptCommand::Release;
      if (!points(2)) return fail(verb + " takes a point: X Y");
    } else if (verb == "drag") {
      c.kind = ScriptCommand::Drag;
      if (!points(4)) return fail("drag takes two points: X1 Y1 X2 Y2");
    } else if (verb == "key") {
      c.kind = ScriptCommand::KeyBack;
      if (w.size() != 2 || !keyCode(w[1], c.count, c.modifiers))
        return fail(
            "key takes back, left, right, up, down, enter, space, tab, f1, f5 or a letter, "
            "after any of ctrl+, shift+ and alt+");
    } else if (verb == "type") {
      // The rest of the line after one space, as typed; "\\b" is Backspace.
      c.kind = ScriptCommand::Type;
      // The first word is exactly "type" and only blanks can precede it, so find hits the verb
      // itself. at is the index just behind it, and at + 1 skips one blank: further blanks belong
      // to the text.
      const size_t at = raw.find("type") + 4;
      c.file = at < raw.size() ? raw.substr(at + 1) : std::string();
      // Each two-character \b becomes one backspace character, so "type ab\b" yields three
      // characters: a, b and the backspace.
      for (size_t p; (p = c.file.find("\\b")) != std::string::npos;) c.file.replace(p, 2, 1, '\b');
      if (c.file.empty()) return fail("type takes the text to type");
    } else if (verb == "hover") {
      c.kind = ScriptCommand::Hover;
      if (!points(2)) return fail("hover takes a point: X Y");
    } else if (verb == "wheel") {
      c.kind = ScriptCommand::Wheel;
      // The third number lands in x2, where runScript reads the lines turned.
      if (!points(3)) return fail("wheel takes a point and the lines turned: X Y N");
    } else if (verb == "screenshot") {
      c.kind = ScriptCommand::Screenshot;
      if (w.size() != 2) return fail("screenshot takes one file name (no spaces)");
      c.file = w[1];
    } else if (verb == "resize") {
      c.kind = ScriptCommand::Resize;
      int width = 0, height = 0;
      // count has no minimum, so the lower limit of 64 is tested here, after both words are known
      // to be numbers.
      if (w.size() != 3 || !count(w[1], width, 8192) || !count(w[2], height, 8192) || width < 64 ||
          height < 64)
        return fail("resize takes a width and a height in pixels (64 to 8192)");
      c.x1 = float(width);
      c.y1 = float(height);
    } else if (verb == "quit") {
      c.kind = ScriptCommand::Quit;
      if (w.size() != 1) return fail("quit takes nothing");
    } else {
      return fail("unknown command '" + verb + "'");
    }
    out.push_back(c);
  }
  return true;
}

// A false from host.frame ends the run at once with 0 and quit still false, so the caller can tell
// an ended game from a script that asked to quit.
int runScript(const std::vector<ScriptCommand>& commands, const ScriptHost& host,
              std::string& error, bool& quit) {
  quit = false;
  EventDispatcher& events = EventDispatcher::Get();
  auto at = [](float x, float y) { return Director::Get().convertToGL({x, y}); };
  for (const ScriptCommand& c : commands) {
    switch (c.kind) {
      case ScriptCommand::Wait:
        for (int i = 0; i < c.count; ++i)
          if (!host.frame()) return 0;
        break;
      case ScriptCommand::Sleep:
        std::this_thread::sleep_for(std::chrono::milliseconds(c.count));
        break;
      case ScriptCommand::Tap:
        events.touchBegan(at(c.x1, c.y1));
        // A frame runs between press and release, so the game gets to update while the finger is
        // down.
        if (!host.frame()) return 0;
        events.touchEnded(at(c.x1, c.y1));
        if (!host.frame()) return 0;
        break;
      case ScriptCommand::DoubleTap:
        for (int clicks = 1; clicks <= 2; ++clicks) {
          // The click number, 1 and then 2, is passed with the press; the release carries none.
          events.touchBegan(at(c.x1, c.y1), clicks);
          if (!host.frame()) return 0;
          events.touchEnded(at(c.x1, c.y1));
          if (!host.frame()) return 0;
        }
        break;
      case ScriptCommand::Drag: {
        events.touchBegan(at(c.x1, c.y1));
        if (!host.frame()) return 0;
        // Moves in eight equal steps with a frame after each: from x 100 to 180 the points are
        // 110, 120 and so on up to 180. With the frames after press and release, a drag takes ten
        // frames.
        for (int i = 1; i <= DRAG_STEPS; ++i) {
          float t = float(i) / DRAG_STEPS;
          events.touchMoved(at(c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t));
          if (!host.frame()) return 0;
        }
        events.touchEnded(at(c.x2, c.y2));
        if (!host.frame()) return 0;
        break;
      }
      case ScriptCommand::Press:
        // From here on, single events are sent without running a frame, so a script that wants the
        // game to advance between them puts a wait there.
        events.touchBegan(at(c.x1, c.y1));
        break;
      case ScriptCommand::Move:
        events.touchMoved(at(c.x1, c.y1));
        break;
      case ScriptCommand::Release:
        events.touchEnded(at(c.x1, c.y1));
        break;
      case ScriptCommand::KeyBack:
        // Press and release follow each other directly, with no frame in which the key is held.
        events.keyPressed(c.count, c.modifiers);
        events.keyReleased(c.count, c.modifiers);
        break;
      case ScriptCommand::Type:
        events.textInput(c.file);
        break;
      case ScriptCommand::Hover:
        events.pointerHovered(at(c.x1, c.y1));
        break;
      case ScriptCommand::Wheel:
        events.wheel(at(c.x1, c.y1), c.x2);
        break;
      case ScriptCommand::Screenshot:
        if (!host.screenshot(c.file, error)) {
          // The host's reason is kept and the script line is put in front of it.
          error = "line " + std::to_string(c.line) + ": " + error;
          return 1;
        }
        break;
      case ScriptCommand::Resize:
        if (!host.resize(int(c.x1), int(c.y1), error)) {
          error = "line " + std::to_string(c.line) + ": " + error;
          return 1;
        }
        break;
      case ScriptCommand::Quit:
        quit = true;
        return 0;
    }
    // An event sent without a frame may have ended the game, which no host.frame result would have
    // shown; the remaining commands are then dropped.
    if (Director::Get().isEnded()) return 0;
  }
  return 0;
}

}  // namespace game
