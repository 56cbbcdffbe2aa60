// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place through which the game plays its sound effects. Each effect
// sounds at most once per frame, however many cards ask for it; the player's
// sound setting acts through the effects volume, never by skipping playback.

#include <array>
#include <cstdint>
#include <vector>

class AudioOutput;

constexpr uint32_t SOUND_NOT_PLAYED = 0xFFFFFFFF;

class AppSoundManager {
 public:
  // The single instance, created on first use and never destroyed.
  static AppSoundManager* g_AppSoundManager;
  static AppSoundManager* Get();

  // Where effects are played; null plays nothing (ids are then 0). Not owned.
  void setOutput(AudioOutput* output) { output_ = output; }
  AudioOutput* output() const { return output_; }

  // Preloads the fifteen effect files.
  void Init();
  // A new frame begins: every effect may sound again.
  void Reset();
  void Clear();
  // Plays "<name>.ogg" unless it already sounded in this frame; then it
  // returns SOUND_NOT_PLAYED and only reapplies the volume setting.
  uint32_t PlayEffect(const char* name, bool loop);
  void setEffectsVolume(float volume);
  void stopallEffect();

  // The effect files, in preload order.
  static const char* const effectFiles[15];

 private:
  using FileName = std::array<char, 32>;
  std::vector<FileName> playedThisFrame_;
  AudioOutput* output_ = nullptr;
};
