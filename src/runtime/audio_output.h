// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio player of the layer below the game: the platform implements it,
// tests record what was asked of it.

#include <cstdint>

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void preload(const char* file) = 0;
  // Starts an effect; returns the player's id for it.
  virtual uint32_t play(const char* file, bool loop, float pitch, float pan, float gain) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
};
