// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four history buttons of the game screen's toolbar. Each returns whether
// it started anything: all four are ignored while anything is in motion
// (Board::inMotion) and when there is nothing to undo or redo.

class BGameLogic;

// Whether the buttons are ignored right now.
bool toolbarLocked(const BGameLogic& logic);
bool canUndo(const BGameLogic& logic);
bool canRedo(const BGameLogic& logic);

// Animated, one user move over the next frames.
bool toolbarUndo(BGameLogic& logic);
bool toolbarRedo(BGameLogic& logic);
// At once, every move.
bool toolbarUndoAll(BGameLogic& logic);
bool toolbarRedoAll(BGameLogic& logic);
