// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio output that plays nothing and remembers every request, for tests
// and tools that run the game without a sound device.

#include <string>
#include <vector>

#include "runtime/audio_output.h"

class RecordingAudio : public AudioOutput {
 public:
  std::vector<std::string> preloaded;
  std::vector<std::string> played;  // file names, in order
  std::vector<float> volumes;       // every setEffectsVolume, in order
  int stops = 0;
  int pauses = 0;
  int resumes = 0;
  bool lastLoop = false;
  float lastPitch = 0, lastPan = 0, lastGain = 0;

  void preload(const char* file) override { preloaded.emplace_back(file); }
  uint32_t play(const char* file, bool loop, float pitch, float pan, float gain) override {
    played.emplace_back(file);
    lastLoop = loop;
    lastPitch = pitch;
    lastPan = pan;
    lastGain = gain;
    return static_cast<uint32_t>(played.size());
  }
  void setEffectsVolume(float volume) override { volumes.push_back(volume); }
  void stopAll() override { ++stops; }
  void pauseAll() override { ++pauses; }
  void resumeAll() override { ++resumes; }

  void clear() { *this = RecordingAudio(); }
};
