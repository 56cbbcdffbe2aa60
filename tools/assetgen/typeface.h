// SPDX-License-Identifier: GPL-3.0-or-later
// The DejaVu faces every picture and bitmap font is drawn with. They are
// opened from their TTF files through FreeType and handed to cairo as FT
// faces, so no font lookup can pick a different face on another machine.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace assetgen {

enum class Typeface { sans, sansBold, serif, serifBold, mono, monoBold };
inline constexpr int kTypefaceCount = 6;

// Opens all faces from fontDir; on failure says which file is missing.
bool openTypefaces(const std::string& fontDir, std::string& error);
// Releases the faces and cairo's caches that still refer to them.
void closeTypefaces();

cairo_font_face_t* cairoFace(Typeface face);
FT_Face freetypeFace(Typeface face);
const char* typefaceName(Typeface face);

// The glyph options used everywhere: grey antialiasing, no hinting, exact
// metrics. Hinting would tie glyph shapes to the rasteriser's version.
void applyFontOptions(cairo_t* cr);

}  // namespace assetgen
