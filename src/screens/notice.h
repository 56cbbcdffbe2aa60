// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short notices over whatever screen is showing: what the player must know
// but need not answer (a game that could not be saved, a file that could not
// be read at start). Each fades away by itself.

#include <string>

namespace platform {
class Node;
}

// Shows `text` near the top of the running scene for a few seconds; a newer
// notice replaces one still showing. Null when no scene runs.
platform::Node* showNotice(const std::string& text);

// Each frame: tells the player, once per cause, what the store could not do
// (on the screen and as a line on stderr). True while a notice is showing:
// its frames count down.
bool noticeStoreProblems();

// The tag of the notice node in its scene.
constexpr int NOTICE_TAG = 9100;
