// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "asset_set.h"

namespace assetgen {

// The table: baize with a fine nap, slow cloudy variation and a soft
// light in the middle falling off to the edges.
Picture makeFelt(const std::string& name, int width, int height, int felt) {
  Canvas canvas(width, height);
  cairo_surface_t* surface = cairo_get_target(canvas.cr());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint32_t bases[] = {0x1C6B3A, 0x1D4E7E, 0x6A2232};
  const Rgba base = hex(bases[felt >= 0 && felt < 3 ? felt : 0]);
  const double cx = width * 0.5, cy = height * 0.42;
  const double reach = std::hypot(width * 0.62, height * 0.62);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      double cloud =
          valueNoise(x / 90.0, y / 90.0, 11) * 0.6 + valueNoise(x / 31.0, y / 31.0, 12) * 0.4;
      // The nap: short fibres, stretched a little along one diagonal.
      double fibre = valueNoise((x + y) / 2.2, (x - y) / 6.0, 13);
      double grain = latticeNoise(x, y, 14);
      double d = std::hypot(x - cx, y - cy) / reach;
      double light = 1.18 - 0.55 * d * d;
      double v = light * (0.93 + 0.07 * cloud) * (0.95 + 0.07 * fibre) * (0.965 + 0.07 * grain);
      auto channel = [v](double c) {
        double out = std::clamp(c * v, 0.0, 1.0);
        return static_cast<uint32_t>(std::lround(out * 255));
      };
      row[x] = 0xFF000000u | channel(base.r) << 16 | channel(base.g) << 8 | channel(base.b);
    }
  }
  cairo_surface_mark_dirty(surface);
  return Picture{name, canvas.take(), width, height, 1, 1};
}

}  // namespace assetgen
