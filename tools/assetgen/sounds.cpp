// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects, synthesised sample by sample and encoded as Ogg Vorbis.
// Each is short, starts and ends at silence and peaks well below full scale,
// so the encoder's small overshoots never clip.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "asset_set.h"
#include "paint.h"

namespace assetgen {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * M_PI;

using Samples = std::vector<float>;

Samples silence(double seconds) {
  return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

double noteHz(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Adds a voice to the sound from start for the given seconds: voice(t) gives
// the sample at t seconds into the voice and is called in time order, so it
// may keep state.
template <typename Voice>
void render(Samples& out, double start, double seconds, Voice voice) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    out[first + i] += static_cast<float>(voice(double(i) / kRate));
  }
}

// A struck tone: a few partials, each decaying at its own pace, with a short
// attack so it does not click.
void addBell(Samples& out, double start, double hz, double seconds, double gain,
             double decay = 0.22, double brightness = 1.0) {
  struct Partial {
    double ratio, amp, decayScale;
  };
  static const Partial partials[] = {
      {1, 1.0, 1.0}, {2, 0.32, 0.6}, {3, 0.12, 0.4}, {4.2, 0.08, 0.18}};
  render(out, start, seconds, [=](double t) {
    double attack = std::min(1.0, t / 0.004);
    double tail = std::min(1.0, (seconds - t) / 0.03);
    double v = 0;
    for (const Partial& p : partials) {
      double amp = p.amp * (p.ratio > 1 ? brightness : 1.0);
      v += amp * std::exp(-t / (decay * p.decayScale)) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    return gain * attack * tail * v;
  });
}

// A brass-like note: harmonics falling off with order, a soft swell and a
// little vibrato.
void addHorn(Samples& out, double start, double hz, double seconds, double gain) {
  double phase = 0;
  render(out, start, seconds, [=](double t) mutable {
    double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.12);
    env *= 0.75 + 0.25 * std::exp(-t / 0.15);
    double f = hz * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3));
    phase += kTwoPi * f / kRate;
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += std::sin(phase * h) / (h * h * 0.6 + 0.4);
    return gain * env * v;
  });
}

// Band-passed noise sweeping from one centre frequency to another: the rush
// of a card through the air.
void addSwish(Samples& out, double start, double seconds, double fromHz, double toHz, double gain,
              uint64_t seed) {
  Rng rng(seed);
  double low = 0, band = 0;
  render(out, start, seconds, [=](double t) mutable {
    double u = t / seconds;
    double hz = fromHz * std::pow(toHz / fromHz, u);
    double f = 2 * std::sin(M_PI * hz / kRate);
    const double q = 0.9;
    low += f * band;
    double high = rng.signedUnit() - low - q * band;
    band += f * high;
    double env = std::sin(M_PI * std::pow(u, 0.6));
    return gain * env * env * band;
  });
}

// A soft, low "no": a rounded square wave through a gentle low-pass.
void addBuzz(Samples& out, double start, double hz, double seconds, double gain) {
  double smooth = 0;
  render(out, start, seconds, [=](double t) mutable {
    double env = std::min(1.0, t / 0.006) * std::exp(-t / (seconds * 0.55)) *
                 std::min(1.0, (seconds - t) / 0.02);
    double wave = std::tanh(2.2 * std::sin(kTwoPi * hz * t));
    smooth += (wave - smooth) * 0.18;
    return gain * env * smooth;
  });
}

// Scales the sound so its loudest sample is at peak, and fades its last
// milliseconds to exact silence.
void finish(Samples& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top > 0) {
    for (float& v : s) v = static_cast<float>(v * peak / top);
  }
  const size_t fade = std::min(s.size(), size_t(kRate * 0.005));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / fade;
}

Samples cardThrow() {
  Samples s = silence(0.2);
  addSwish(s, 0.0, 0.17, 5200, 1500, 1.0, 21);
  addSwish(s, 0.02, 0.1, 2400, 900, 0.5, 22);
  finish(s, 0.5);
  return s;
}

Samples errorSound() {
  Samples s = silence(0.34);
  addBuzz(s, 0.0, 196, 0.14, 1.0);
  addBuzz(s, 0.15, 147, 0.19, 1.0);
  finish(s, 0.5);
  return s;
}

// The foundation ladder climbs a major pentatonic scale from C5, so every
// step sounds pleasant after the one before it.
Samples scoreSound(int step) {
  static const int offsets[10] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  const double hz = noteHz(3 + offsets[step - 1]);  // C5 = A4 + 3 semitones
  Samples s = silence(0.45);
  addBell(s, 0.0, hz, 0.45, 1.0, 0.2, 0.8);
  addBell(s, 0.0, hz * 2, 0.12, 0.12, 0.05);
  finish(s, 0.55);
  return s;
}

Samples victory() {
  // A rising fanfare on C major and a held chord.
  Samples s = silence(1.7);
  const int melody[4] = {-9, -5, -2, 3};  // C4 E4 G4 C5, as offsets from A4
  for (int i = 0; i < 4; ++i) addHorn(s, i * 0.13, noteHz(melody[i]), 0.24, 0.5);
  for (int n : {-9, -5, -2, 3}) addHorn(s, 0.55, noteHz(n), 1.1, 0.3);
  for (int i = 0; i < 6; ++i)
    addBell(s, 0.55 + i * 0.09, noteHz(15 + (i % 3) * 4), 0.5, 0.12, 0.15);
  finish(s, 0.7);
  return s;
}

Samples joy() {
  // Two bright chimes, then a little arpeggio.
  Samples s = silence(0.9);
  addBell(s, 0.0, noteHz(10), 0.5, 0.8, 0.18);
  addBell(s, 0.12, noteHz(15), 0.7, 1.0, 0.22);
  const int run[4] = {19, 22, 24, 27};
  for (int i = 0; i < 4; ++i) addBell(s, 0.3 + i * 0.06, noteHz(run[i]), 0.45, 0.35, 0.12);
  finish(s, 0.62);
  return s;
}

Samples starEffect() {
  // A shower of tiny high pings climbing as the star bursts.
  Samples s = silence(0.75);
  Rng rng(31);
  for (int i = 0; i < 14; ++i) {
    double start = i * 0.035 + rng.range(0, 0.01);
    double hz = 1400 * std::pow(2.0, i / 9.0) * rng.range(0.97, 1.03);
    addBell(s, start, hz, 0.3, 0.5 + 0.3 * rng.uniform(), 0.07, 0.4);
  }
  finish(s, 0.5);
  return s;
}

// Encodes mono float samples as Ogg Vorbis. The stream serial number is
// fixed and the encoder is deterministic, so the bytes depend on the
// samples alone.
std::string encodeVorbis(const Samples& samples, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kRate, 0.5f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Tablorum sound effect");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::string out;
  auto append = [&out](const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  auto drain = [&]() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  const size_t chunk = 4096;
  for (size_t at = 0; at < samples.size(); at += chunk) {
    size_t n = std::min(chunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    std::copy(samples.begin() + at, samples.begin() + at + n, buffer[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace

void addSounds(AssetSet& set) {
  std::vector<std::pair<std::string, Samples>> sounds;
  sounds.emplace_back("sound_cardthrow", cardThrow());
  sounds.emplace_back("sound_error", errorSound());
  sounds.emplace_back("sound_victory", victory());
  sounds.emplace_back("sound_joy", joy());
  sounds.emplace_back("sound_star_effect", starEffect());
  for (int step = 1; step <= 10; ++step) {
    sounds.emplace_back("sound_score" + std::to_string(step), scoreSound(step));
  }
  int serial = 0x7AB1;
  for (auto& [name, samples] : sounds) {
    Sound sound;
    sound.file = name + ".ogg";
    sound.rate = kRate;
    sound.ogg = encodeVorbis(samples, serial++);
    sound.samples = std::move(samples);
    set.sounds.push_back(std::move(sound));
  }
}

}  // namespace assetgen
