// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contact sheets: many screenshots shrunk into one picture, for looking at
// the whole catalogue at a glance.

#include <string>
#include <vector>

namespace platform {

// Pastes the PNG files `pictures`, each shrunk to cellW x cellH, row by row
// `columns` to a row, into one PNG written to `out`. A file that cannot be
// read leaves its cell black. False when the sheet cannot be made or written.
bool writePictureSheet(const std::vector<std::string>& pictures, int columns, int cellW, int cellH,
                       const std::string& out);

}  // namespace platform
