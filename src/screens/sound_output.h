// SPDX-License-Identifier: GPL-3.0-or-later
// The sound manager's output on the platform's audio player. A machine
// without an audio device gets the silent player: effects "play" without a
// sound, and the trace says so once.
#pragma once

#include "runtime/audio_output.h"

class PlatformAudioOutput : public AudioOutput {
 public:
  void preload(const char* file) override;
  uint32_t play(const char* file, bool loop, float pitch, float pan, float gain) override;
  void setEffectsVolume(float volume) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
};

// Hands the sound manager the platform's player (once per process) and
// writes the trace line when that player is the silent one.
void connectSoundManager();
