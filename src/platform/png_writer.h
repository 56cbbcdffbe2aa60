// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures as PNG files quickly: deflate at its fastest level over
// rows filtered by their left neighbour. Screenshots of tests and tools are
// written far more often than they are kept, so time matters more than size.
#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

// Writes `surface` (any format SDL converts from) to `path`; with `alpha`
// the alpha channel is kept, otherwise the picture is written opaque (RGB).
// False, with the file removed, when it cannot be written.
bool writePng(SDL_Surface* surface, const std::string& path, bool alpha);

}  // namespace platform
