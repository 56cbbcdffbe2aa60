// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/image_manager.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/texture.h"
#include "store/game_data.h"

using platform::Animation;
using platform::AnimationCache;
using platform::Rect;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::TextureCache;

// Loads the picture sheets and cuts them into named frames, with one sequence for each sheet.
// init() names the sheets and their grids, and EntryCacheAll() handles one sheet at a time: the
// texture first, then its frames, then the sequence built from those frames. The results live in
// the platform's shared caches, so the single instance made here holds no data of its own.
AppImageManager* AppImageManager::Get() {
  static AppImageManager* instance = new AppImageManager();
  return instance;
}

int AppImageManager::init() {
  // The longest name, "background" with two digits, takes 13 bytes with its terminator.
  char name[16];
  for (int i = 0; i < CARD_BACKS; ++i) {
    std::snprintf(name, sizeof name, "cardback%02d", i);
    EntryCacheAll(name, "png", 82, 112, 1, 1, 1);
  }
  for (int i = 0; i < CARD_SETS; ++i) {
    std::snprintf(name, sizeof name, "cardset%02d", i);
    EntryCacheAll(name, "png", 82, 112, 13, 4, 52);
  }
  for (int i = 0; i < FELTS; ++i) {
    std::snprintf(name, sizeof name, "background%02d", i);
    EntryCacheAll(name, "png", 640, 1136, 1, 1, 1);
  }
  EntryCacheAll("simple2", "png", 82, 112, 8, 2, 16);
  EntryCacheAll("glow2", "png", 82, 112, 1, 1, 1);
  EntryCacheAll("cardsuit2", "png", 128, 128, 4, 1, 4);
  EntryCacheAll("cardsuit3", "png", 128, 128, 3, 4, 12);
  EntryCacheAll("suitflame2", "png", 128, 128, 4, 1, 4);
  EntryCacheAll("cardflame2", "png", 128, 128, 1, 1, 1);
  EntryCacheAll("flame2", "png", 590, 204, 1, 1, 1);
  EntryCacheAll("starexplode", "png", 128, 128, 4, 4, 16);
  return 1;
}

void AppImageManager::EntryCacheAll(const char* name, const char* extension, int cellW, int cellH,
                                    int columns, int rows, int count) {
  const std::string file = std::string(name) + "." + extension;
  TextureCache::Get().addImage(file);
  SpriteFrameCache& frames = SpriteFrameCache::Get();
  auto frameName = [&](int n) { return std::string(name) + "_" + std::to_string(n); };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 13 columns, frame 13 of a card set is row 1, column 0, cut from (0, 112).
      const int n = row * columns + column;
      // A count below columns times rows leaves the last cells without a frame.
      if (n >= count) continue;
      const Rect cell(float(column * cellW), float(row * cellH), float(cellW), float(cellH));
      if (platform::Ref<SpriteFrame> f = SpriteFrame::create(file, cell))
        frames.addSpriteFrame(f, frameName(n));
    }
  }
  // The sequence holds the frames as the cache has them (each retained by it).
  std::vector<SpriteFrame*> collected;
  for (int n = 0; n < rows * columns && n < count; ++n) {
    // A frame missing from the cache is skipped, not kept as a gap, so those after it move down
    // one place in the sequence.
    if (SpriteFrame* f = frames.getSpriteFrameByName(frameName(n))) collected.push_back(f);
  }
  AnimationCache::Get().addAnimation(Animation::create(collected, 0, 1), name);
}
