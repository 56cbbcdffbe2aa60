// SPDX-License-Identifier: GPL-3.0-or-later
// A small picture of a game's table as dealt, painted by the game's own
// drawing layer and kept for the rest of the run. Only while no game screen
// is shown: the game's board and drawing layer paint it, and the store's game
// in progress is put back exactly as it was.
#pragma once

#include "platform/texture.h"

// The picture of catalogue entry `game` (a choosable one) dealt from a fixed
// seed, the table below the toolbar scaled to w x h pixels; null when it
// cannot be made.
platform::Texture* tablePicture(int game, int w, int h);
// Pictures made so far (for tests and the chooser's benchmark).
int tablePicturesMade();
void forgetTablePictures();
