// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/sound_manager.h"

#include <cstdio>
#include <cstring>

#include "runtime/audio_output.h"
#include "store/game_data.h"

// Builds a file name from an effect's name, drops it if that file was already requested in this
// frame, and otherwise hands it to the output. BGameLogic::Update empties the list of requested
// files through Reset before each board frame; without that call a file could be requested only
// once.
AppSoundManager* AppSoundManager::g_AppSoundManager = nullptr;

const char* const AppSoundManager::effectFiles[15] = {
    "sound_cardthrow.ogg", "sound_victory.ogg", "sound_joy.ogg",     "sound_star_effect.ogg",
    "sound_error.ogg",     "sound_score1.ogg",  "sound_score2.ogg",  "sound_score3.ogg",
    "sound_score4.ogg",    "sound_score5.ogg",  "sound_score6.ogg",  "sound_score7.ogg",
    "sound_score8.ogg",    "sound_score9.ogg",  "sound_score10.ogg",
};

AppSoundManager* AppSoundManager::Get() {
  if (!g_AppSoundManager) {
    g_AppSoundManager = new AppSoundManager();
    // A burst of distinct effects in one frame never reallocates.
    g_AppSoundManager->playedThisFrame_.reserve(16);
  }
  return g_AppSoundManager;
}

void AppSoundManager::Init() {
  if (!output_) return;
  for (const char* file : effectFiles) output_->preload(file);
}

void AppSoundManager::Reset() {
  playedThisFrame_.clear();
}

void AppSoundManager::Clear() {
  Reset();
}

uint32_t AppSoundManager::PlayEffect(const char* name, bool loop) {
  if (!name) return SOUND_NOT_PLAYED;
  FileName file{};
  // snprintf returns the full length wanted, so a name of 27 characters gives 31 and just fits
  // with its terminator, while 28 gives 32 and is refused.
  int n = std::snprintf(file.data(), file.size(), "%s%s", name, ".ogg");
  // A name too long for the buffer would play a truncated, wrong file.
  if (n < 0 || n >= static_cast<int>(file.size())) return SOUND_NOT_PLAYED;
  for (const FileName& played : playedThisFrame_) {
    if (std::strcmp(played.data(), file.data()) == 0) {
      setEffectsVolume(AppGameData::Get()->soundOn ? 1.0f : 0.0f);
      return SOUND_NOT_PLAYED;
    }
  }
  // Recorded before the output is checked: with no output the first request returns 0, and a
  // repeat in the same frame still returns SOUND_NOT_PLAYED.
  playedThisFrame_.push_back(file);
  if (!output_) return 0;
  return output_->play(file.data(), loop, 1.0f, 0.0f, 1.0f);
}

void AppSoundManager::setEffectsVolume(float volume) {
  if (output_) output_->setEffectsVolume(volume);
}

void AppSoundManager::stopallEffect() {
  if (output_) output_->stopAll();
}
