// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens use of the table's drawing side: the sprite atlas, the
// drawing layer that paints the table and runs its effects, and the value
// curves. One file, so the screens name the view's classes in one place.
#pragma once

namespace platform {
class Layer;
class Node;
class Sprite;
}  // namespace platform

// Cuts the sprite sheets into named frames and frame sequences (once).
void initSpriteAtlas();
// The drawing layer singleton: created at start, released at the end.
void createGameLayer();
void releaseGameLayer();

// The game screen's side of the drawing layer, in the order a screen uses it.
void gameLayerAttach(platform::Layer* screen, platform::Layer* tableLayer,
                     platform::Node* boardNode);
void gameLayerReset();
void gameLayerInit();
void gameLayerUpdate();
void gameLayerDraw();
// The table painted again as it stands, in the card pictures chosen now.
void gameLayerRepaint();
// No effect is running (explosions, banners, deal-in flights...).
bool gameLayerIdle();
void gameLayerExit();
// The table was arranged anew (another size of window): the status labels
// follow it.
void gameLayerRelayout();
// Cards at the window's pixel size (on) or the atlas's pictures scaled;
// returns the earlier setting.
bool gameLayerPixelExact(bool on);

// Makes `sprite` cover a screen of `width` x `height` units centred at
// (x, y), and show the one-picture sheet `sheet` ("background00") through a
// copy made at the window's pixel size, which the renderer copies 1:1
// instead of scaling the whole picture every frame. Without a window (or a
// copy) the sheet's own frame is scaled. False when there is no such sheet.
bool showScreenBackground(platform::Sprite* sprite, const char* sheet, float x, float y,
                          float width, float height);

// Value curve `slot` at t.
float curveValue(int slot, float t);
