// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sound_output.h"

#include "platform/audio.h"
#include "platform/log.h"
#include "runtime/sound_manager.h"

using platform::AudioPlayer;

// Passes the sound manager's effect calls straight on to the audio player, which is looked up
// again on each call, so the output object holds no state of its own.
void PlatformAudioOutput::preload(const char* file) {
  AudioPlayer::Get().preloadEffect(file);
}

uint32_t PlatformAudioOutput::play(const char* file, bool loop, float pitch, float pan,
                                   float gain) {
  return AudioPlayer::Get().playEffect(file, loop, pitch, pan, gain);
}

void PlatformAudioOutput::setEffectsVolume(float volume) {
  AudioPlayer::Get().setEffectsVolume(volume);
}

void PlatformAudioOutput::stopAll() {
  AudioPlayer::Get().stopAllEffects();
}

void PlatformAudioOutput::pauseAll() {
  AudioPlayer::Get().pauseAllEffects();
}

void PlatformAudioOutput::resumeAll() {
  AudioPlayer::Get().resumeAllEffects();
}

void connectSoundManager() {
  // Static, so that the address handed to the manager below stays valid after this function
  // returns, and a repeated call hands over the same object.
  static PlatformAudioOutput output;
  static bool toldSilent = false;
  AppSoundManager* sounds = AppSoundManager::Get();
  sounds->setOutput(&output);
  if (!toldSilent && dynamic_cast<platform::SilentAudioPlayer*>(&AudioPlayer::Get())) {
    toldSilent = true;
    platform::log("AppSoundManager: no audio device, sound effects play silently");
  }
}
