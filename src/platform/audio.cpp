// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/file_utils.h"
#include "platform/log.h"

namespace platform {
namespace {

// Keeps one process-wide player behind AudioPlayer::Get and implements the two players that can
// fill the slot. The silent one records requests in vectors and counters, while the mixer one
// caches loaded chunks by file name and tracks which effect id owns each of its 32 SDL_mixer
// channels. playEffect fills that channel table, and the stop calls look it up and clear it. A
// mixer player comes from open, which starts SDL audio and the mixer; its destructor shuts both
// down again.
std::unique_ptr<AudioPlayer>& installed() {
  static std::unique_ptr<AudioPlayer> player;
  return player;
}

}  // namespace

AudioPlayer& AudioPlayer::Get() {
  if (!installed()) installed() = std::make_unique<SilentAudioPlayer>();
  return *installed();
}

// The player held before is destroyed by the assignment. Installing null leaves the slot empty, so
// the next Get makes a silent player.
void AudioPlayer::install(std::unique_ptr<AudioPlayer> player) {
  installed() = std::move(player);
}

void AudioPlayer::end() {
  installed().reset();
}

unsigned AudioPlayer::nextId() {
  // Wraps before the reserved value: after 0xFFFFFFFE the next id is 1, so neither 0 nor
  // 0xFFFFFFFF is handed out.
  if (++lastId_ == 0xFFFFFFFFu) lastId_ = 1;
  return lastId_;
}

unsigned SilentAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                       float gain) {
  unsigned id = nextId();
  played.push_back({file, loop, pitch, pan, gain, volume_, id});
  return id;
}

void SilentAudioPlayer::setEffectsVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

struct MixerAudioPlayer::Impl {
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  // The inverse of channelOwner, so both must change together. An entry outlives a sound that ends
  // by itself, until its channel is reused or stopped.
  std::unordered_map<unsigned, int> channels;  // effect id -> mixer channel
  std::vector<unsigned> channelOwner;          // mixer channel -> effect id
  std::vector<float> channelGain;

  Mix_Chunk* chunk(const std::string& file) {
    if (auto it = chunks.find(file); it != chunks.end()) return it->second;
    std::string path = FileUtils::Get().fullPathForFilename(file);
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) log("Audio: cannot load \"%s\": %s", path.c_str(), Mix_GetError());
    chunks[file] = c;  // a missing file is not tried again every frame
    return c;
  }
};

std::unique_ptr<MixerAudioPlayer> MixerAudioPlayer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("Audio: no audio subsystem: %s", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("Audio: no audio device: %s", Mix_GetError());
    // No player object exists yet whose destructor could undo the steps above, so they are undone
    // here.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(32);
  std::unique_ptr<MixerAudioPlayer> p(new MixerAudioPlayer);
  p->impl_ = std::make_unique<Impl>();
  p->impl_->channelOwner.assign(32, 0);
  p->impl_->channelGain.assign(32, 1);
  return p;
}

MixerAudioPlayer::~MixerAudioPlayer() {
  // Channels must stop before their chunks are freed, and the chunks must go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : impl_->chunks)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioPlayer::preloadEffect(const std::string& file) {
  impl_->chunk(file);
}

unsigned MixerAudioPlayer::playEffect(const std::string& file, bool loop, float, float pan,
                                      float gain) {
  Mix_Chunk* c = impl_->chunk(file);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= int(impl_->channelOwner.size())) return 0;
  unsigned id = nextId();
  // The channel may still name an effect that ended by itself. Without this erase, stopEffect with
  // the old id would halt the new sound.
  if (unsigned old = impl_->channelOwner[ch]) impl_->channels.erase(old);
  impl_->channelOwner[ch] = id;
  impl_->channels[id] = ch;
  impl_->channelGain[ch] = std::clamp(gain, 0.0f, 1.0f);
  // Gain and master volume multiply: 0.5 and 0.5 give a quarter of MIX_MAX_VOLUME.
  Mix_Volume(ch, int(std::lround(impl_->channelGain[ch] * volume_ * MIX_MAX_VOLUME)));
  float p = std::clamp(pan, -1.0f, 1.0f);
  // Panning lowers the far side and leaves the near one full: pan 0.5 gives left 128 and right
  // 255, pan 0 gives 255 on both.
  Mix_SetPanning(ch, Uint8(std::lround(255 * std::min(1.0f, 1 - p))),
                 Uint8(std::lround(255 * std::min(1.0f, 1 + p))));
  return id;
}

void MixerAudioPlayer::stopEffect(unsigned id) {
  auto it = impl_->channels.find(id);
  if (it == impl_->channels.end()) return;
  Mix_HaltChannel(it->second);
  impl_->channelOwner[it->second] = 0;
  impl_->channels.erase(it);
}

void MixerAudioPlayer::stopAllEffects() {
  Mix_HaltChannel(-1);
  impl_->channels.clear();
  std::fill(impl_->channelOwner.begin(), impl_->channelOwner.end(), 0u);
}

void MixerAudioPlayer::pauseAllEffects() {
  Mix_Pause(-1);
}
void MixerAudioPlayer::resumeAllEffects() {
  Mix_Resume(-1);
}

void MixerAudioPlayer::unloadEffect(const std::string& file) {
  auto it = impl_->chunks.find(file);
  if (it == impl_->chunks.end()) return;
  if (it->second) {
    stopAllEffects();  // a chunk must not be freed while a channel plays it
    Mix_FreeChunk(it->second);
  }
  // This also drops the null entry of a failed load, so the next request tries the file again.
  impl_->chunks.erase(it);
}

void MixerAudioPlayer::setEffectsVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // Recomputed from the stored gains, so repeated volume changes do not build up rounding errors.
  for (size_t ch = 0; ch < impl_->channelGain.size(); ++ch)
    Mix_Volume(int(ch), int(std::lround(impl_->channelGain[ch] * volume_ * MIX_MAX_VOLUME)));
}

}  // namespace platform
