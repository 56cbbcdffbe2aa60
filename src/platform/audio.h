// SPDX-License-Identifier: GPL-3.0-or-later
// The audio player for sound effects. Two backends: SDL2_mixer for a real
// audio device, and a silent one for headless runs that records every call.
//
// Effect ids are never 0 (a failed play) and never 0xFFFFFFFF, which callers
// use to mean "not played".
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioPlayer {
 public:
  // The installed player; a silent one until another is installed.
  static AudioPlayer& Get();
  static void install(std::unique_ptr<AudioPlayer> player);
  // Shuts the player down; a silent one takes its place.
  static void end();

  virtual ~AudioPlayer() = default;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1,
                              float pan = 0, float gain = 1) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void unloadEffect(const std::string& file) = 0;
  // 0..1, applied to every effect, playing or to come.
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;

 protected:
  unsigned nextId();

 private:
  unsigned lastId_ = 0;
};

// Plays nothing; remembers what it was asked.
class SilentAudioPlayer : public AudioPlayer {
 public:
  struct Play {
    std::string file;
    bool loop;
    float pitch, pan, gain;
    float volume;  // the effects volume when it was played
    unsigned id;
  };
  void preloadEffect(const std::string& file) override { preloaded.push_back(file); }
  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override { stopped.push_back(id); }
  void stopAllEffects() override { ++stopAllCount; }
  void pauseAllEffects() override { ++pauseAllCount; }
  void resumeAllEffects() override { ++resumeAllCount; }
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float v) override;
  float getEffectsVolume() const override { return volume_; }

  std::vector<std::string> preloaded;
  std::vector<Play> played;
  std::vector<unsigned> stopped;
  int stopAllCount = 0, pauseAllCount = 0, resumeAllCount = 0;

 private:
  float volume_ = 1;
};

// SDL2_mixer; effects are found through the resource path. Pitch is not
// supported by the mixer and is ignored.
class MixerAudioPlayer : public AudioPlayer {
 public:
  // Null when no audio device can be opened.
  static std::unique_ptr<MixerAudioPlayer> open();
  ~MixerAudioPlayer() override;
  void preloadEffect(const std::string& file) override;
  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void unloadEffect(const std::string& file) override;
  void setEffectsVolume(float v) override;
  float getEffectsVolume() const override { return volume_; }

 private:
  MixerAudioPlayer() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  float volume_ = 1;
};

}  // namespace platform
