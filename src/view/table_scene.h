// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table on screen without the game's screens: a headless window, the
// atlas, a scene with the game screen's background and table area, the game
// logic and the drawing layer, run frame by frame as the game screen runs
// them. Tools use it for screenshots of dealt and played tables, tests and
// benchmarks for what a player would see. One at a time per process.

#include <cstdint>
#include <string>

#include "platform/node.h"

class BGameLogic;
class BGameLayer;
class Board;

struct TableSceneOptions {
  int width = 450, height = 800;  // pixels of the off-screen frame
  std::string assetsDir;          // where the pictures and fonts are
  // The store's and the picture cache's directory; empty: a scratch
  // directory removed at the end, so no player's files are touched.
  std::string dataDir;
  bool pixelExact = true;  // cards at the window's pixel size (see BGameLayer)
  bool background = true;  // the game screen's table background below the cards
  // The piles arranged for the window as the game screen arranges them;
  // off: where the record puts them on a 320-unit table.
  bool arrange = true;
};

class TableScene {
 public:
  explicit TableScene(const TableSceneOptions& options);
  ~TableScene();
  TableScene(const TableScene&) = delete;
  TableScene& operator=(const TableScene&) = delete;

  // The window and the atlas are there.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // Deals catalogue entry `game` from `seed`, as the game screen's replay of
  // a deal does (not counted in the statistics), and starts its deal-in.
  // False, with error() saying why, when the entry has no playable record.
  bool deal(int game, uint32_t seed);

  // One frame: the logic's update, the layer's update and draw, the
  // engine's actions and schedules. Nothing is drawn into the frame.
  void frame();
  // Frames until nothing moves: no animation, no stock action, no replay,
  // every effect finished and automatic play idle; at most `maxFrames`. With
  // `stopAtWin` it stops at the frame that finds the game won. Returns the
  // number of frames run.
  int settle(int maxFrames, bool stopAtWin = false);
  // Draws the current state and writes it as a PNG.
  bool screenshot(const std::string& path);

  BGameLogic& logic() const;
  Board& board() const;
  BGameLayer& layer() const;
  platform::Node* tableArea() const { return table_; }
  float designHeight() const { return designHeight_; }

 private:
  bool ok_ = false;
  std::string error_;
  std::string scratch_;
  float designHeight_ = 480;
  platform::Ref<platform::Node> scene_;
  platform::Node* table_ = nullptr;
};

// The catalogue index named by `text`, a number or a game name (any case);
// -1 when there is none.
int tableGameIndex(const std::string& text);
