// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the table is painted with. Cards, markers and the highlight
// come either as the atlas's 82 x 112 frames, scaled on every draw, or as
// copies made once at the exact pixel size the window shows a card at, which
// the renderer then copies pixel for pixel (sharper, and several times
// cheaper on a software renderer). The copies are made from the large
// masters of the faces and back ("cardset00_hd.png") when they exist, and
// kept in the writable directory for the next start.

#include <string>

namespace platform {
class Animation;
class Sprite;
}  // namespace platform

struct CardPictures {
  platform::Animation* faces = nullptr;    // 52 frames, suit * 13 + rank - 1
  platform::Animation* back = nullptr;     // frame 0: the back
  platform::Animation* markers = nullptr;  // the 16 empty-pile markers
  platform::Animation* glow = nullptr;     // frame 0: the highlight
  float scaleX = 1, scaleY = 1;            // sprite scale that shows a frame at card size
  float frameW = 82, frameH = 112;         // a frame's size in its own pixels
  bool pixelExact = false;                 // frames are the on-screen pixel size
  int cardSet = -1, cardBack = -1;         // what the pictures were made for
};

// The frame sequence `sheet` (cells of cellW x cellH, columns x rows) made
// at cells of w x h pixels, from `master` (the same grid, larger) when that
// image exists, else from the sheet itself; registered under
// "<sheet>@<w>x<h>". Null when the sheet cannot be read.
platform::Animation* pixelSizedSheet(const std::string& sheet, const std::string& master,
                                     int columns, int rows, int w, int h);

// Where made copies are kept ("" keeps none); by default the writable
// directory's "cards/".
void setPixelSheetCacheDir(const std::string& dir);

// Makes a sprite that shows frame 0 of the one-picture sheet `sheet` (the
// table background, "background00") show instead a copy made at the pixel
// size the window shows it at, so it too is copied 1:1. Call it once the
// sprite is placed and scaled in the running scene; false (and no change)
// when there is no window or the copy cannot be made.
bool showAtPixelSize(platform::Sprite* sprite, const std::string& sheet);
