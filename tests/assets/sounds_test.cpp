// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound decodes as Ogg Vorbis, lasts as long as its moment needs,
// starts and ends in silence without clipping, and the foundation sounds
// climb step by step.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "asset_files.h"

namespace assettest {
namespace {

struct Decoded {
  int rate = 0, channels = 0;
  std::vector<float> samples;  // first channel
};

bool decode(const std::string& path, Decoded& out, std::string& error) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    error = "not an Ogg Vorbis file: " + path;
    return false;
  }
  vorbis_info* info = ov_info(&file, -1);
  out.rate = static_cast<int>(info->rate);
  out.channels = info->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      error = "damaged stream in " + path;
      ov_clear(&file);
      return false;
    }
    out.samples.insert(out.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&file);
  return true;
}

struct SoundCase {
  const char* name;
  double minSeconds, maxSeconds;
};

const SoundCase kSounds[] = {
    {"sound_cardthrow", 0.08, 0.35}, {"sound_error", 0.15, 0.6},      {"sound_victory", 1.0, 3.0},
    {"sound_joy", 0.4, 1.5},         {"sound_star_effect", 0.3, 1.2}, {"sound_score1", 0.2, 0.8},
    {"sound_score2", 0.2, 0.8},      {"sound_score3", 0.2, 0.8},      {"sound_score4", 0.2, 0.8},
    {"sound_score5", 0.2, 0.8},      {"sound_score6", 0.2, 0.8},      {"sound_score7", 0.2, 0.8},
    {"sound_score8", 0.2, 0.8},      {"sound_score9", 0.2, 0.8},      {"sound_score10", 0.2, 0.8},
};

class SoundFile : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, DecodesShortCleanAndUnclipped) {
  const SoundCase& c = GetParam();
  Decoded d;
  std::string error;
  ASSERT_TRUE(decode(kAssetDir + "/" + c.name + ".ogg", d, error)) << error;
  ASSERT_GT(d.rate, 0);
  EXPECT_EQ(d.channels, 1);
  double seconds = double(d.samples.size()) / d.rate;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);
  float peak = 0;
  for (float v : d.samples) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.1f) << "too quiet to hear";
  EXPECT_LT(peak, 0.95f) << "too close to clipping";
  // No click at either end: it starts from silence and has died away, not
  // been cut off, by its last 10 ms.
  EXPECT_LT(std::fabs(d.samples.front()), 0.02f);
  EXPECT_LT(std::fabs(d.samples.back()), 0.02f);
  const size_t tail = std::min(d.samples.size(), size_t(d.rate / 100));
  double energy = 0;
  for (size_t i = d.samples.size() - tail; i < d.samples.size(); ++i) {
    energy += d.samples[i] * d.samples[i];
  }
  EXPECT_LT(std::sqrt(energy / tail), 0.06 * peak) << "the sound ends abruptly";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The strongest pitch among the semitones from C4 to C8 in the first tenth
// of a second after the attack, by the Goertzel filter.
double dominantPitch(const Decoded& d) {
  const size_t start = d.rate / 100, length = d.rate / 10;
  double best = 0, bestHz = 0;
  for (int semitone = -9; semitone <= 39; ++semitone) {
    double hz = 440.0 * std::pow(2.0, semitone / 12.0);
    double coeff = 2 * std::cos(2 * M_PI * hz / d.rate);
    double s1 = 0, s2 = 0;
    for (size_t i = start; i < start + length && i < d.samples.size(); ++i) {
      double s0 = d.samples[i] + coeff * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    if (power > best) best = power, bestHz = hz;
  }
  return bestHz;
}

TEST(ScoreSounds, ClimbFromTheFirstToTheTenth) {
  double previous = 0;
  for (int step = 1; step <= 10; ++step) {
    Decoded d;
    std::string error;
    ASSERT_TRUE(decode(kAssetDir + "/sound_score" + std::to_string(step) + ".ogg", d, error))
        << error;
    double pitch = dominantPitch(d);
    EXPECT_GT(pitch, previous * 1.05) << "sound_score" << step << " does not rise";
    previous = pitch;
  }
}

}  // namespace
}  // namespace assettest
