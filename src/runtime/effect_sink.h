#pragma once
// What the game logic hands on to the drawing layer: the board's drawing side
// (visual effects, status labels, painting hooks). The view implements it; a
// run without pictures leaves it null or records the calls.

#include "engine/board_host.h"

using EffectSink = BoardEffects;
