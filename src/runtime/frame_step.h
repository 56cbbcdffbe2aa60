// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the game frame by frame without pictures: what the game screen and
// the drawing layer do each frame, minus the painting.

class BGameLogic;

// One frame: the logic's update (its last step decides the status and the win).
void stepFrame(BGameLogic& logic);

// Something is still in motion (Board::inMotion: a queued animation, an
// animated undo or redo, the victory replay or a win about to start it, or a
// stock action).
bool runtimeBusy(const BGameLogic& logic);

// Steps frames until nothing is in motion and automatic play has had a frame
// to look for a move after the last change, at most `maxFrames`. Returns the
// number of frames stepped.
int stepUntilIdle(BGameLogic& logic, int maxFrames);
