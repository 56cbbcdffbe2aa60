// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// A chunk: length, type, data, and the CRC of type and data.
bool writeChunk(std::FILE* f, const char type[4], const uint8_t* data, size_t size) {
  std::vector<uint8_t> head;
  put32(head, uint32_t(size));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (size > 0) crc = crc32(crc, data, uInt(size));
  std::vector<uint8_t> tail;
  put32(tail, uint32_t(crc));
  return std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
         (size == 0 || std::fwrite(data, 1, size, f) == size) &&
         std::fwrite(tail.data(), 1, tail.size(), f) == tail.size();
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, bool alpha) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;
  // Bytes in memory order R, G, B, A whatever the machine's byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  const int w = rgba->w, h = rgba->h, channels = alpha ? 4 : 3;
  const size_t rowBytes = size_t(w) * size_t(channels);
  // Each row: the filter byte (1, "sub": the difference from the pixel to its
  // left, which flat areas of a screen turn into runs of zeros), then the row.
  std::vector<uint8_t> raw((rowBytes + 1) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const uint8_t* src =
        static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    uint8_t* row = raw.data() + size_t(y) * (rowBytes + 1);
    row[0] = 1;
    uint8_t prev[4] = {0, 0, 0, 0};
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) {
        const uint8_t v = src[x * 4 + c];
        row[1 + size_t(x) * size_t(channels) + size_t(c)] = uint8_t(v - prev[c]);
        prev[c] = v;
      }
  }
  SDL_FreeSurface(rgba);

  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK)
    return false;

  std::vector<uint8_t> header;
  put32(header, uint32_t(w));
  put32(header, uint32_t(h));
  header.push_back(8);              // bits per channel
  header.push_back(alpha ? 6 : 2);  // RGBA or RGB
  header.push_back(0);              // deflate
  header.push_back(0);              // the five row filters
  header.push_back(0);              // not interlaced
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(signature, 1, 8, f) == 8 &&
            writeChunk(f, "IHDR", header.data(), header.size()) &&
            writeChunk(f, "IDAT", packed.data(), packedSize) && writeChunk(f, "IEND", nullptr, 0);
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace platform
