// SPDX-License-Identifier: GPL-3.0-or-later
#include "typeface.h"

#include <cairo-ft.h>

#include <array>

namespace assetgen {
namespace {

// Opens the DejaVu faces through FreeType, wraps each in a cairo face and hands out either form by
// Typeface value. The handles live in file-wide state that openTypefaces fills and closeTypefaces
// empties, so the accessors give usable faces only between those two calls. cairo holds the job of
// freeing each FreeType face, which fixes the order of teardown.
struct FaceFile {
  const char* file;
  const char* name;
};

// Indexed by the Typeface value, so the rows must keep the enum's order: Typeface::serif is 2 and
// picks DejaVuSerif.ttf.
constexpr std::array<FaceFile, kTypefaceCount> kFiles = {{
    {"DejaVuSans.ttf", "DejaVu Sans"},
    {"DejaVuSans-Bold.ttf", "DejaVu Sans Bold"},
    {"DejaVuSerif.ttf", "DejaVu Serif"},
    {"DejaVuSerif-Bold.ttf", "DejaVu Serif Bold"},
    {"DejaVuSansMono.ttf", "DejaVu Sans Mono"},
    {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono Bold"},
}};

FT_Library library = nullptr;
std::array<FT_Face, kTypefaceCount> ftFaces{};
std::array<cairo_font_face_t*, kTypefaceCount> cairoFaces{};
// cairo identifies user data by the key's address; its contents are never used.
const cairo_user_data_key_t faceKey{};

// cairo may keep a face alive in its caches after we drop our reference, so
// the FreeType face is released by cairo itself when its last user goes.
void releaseFtFace(void* data) {
  FT_Done_Face(static_cast<FT_Face>(data));
}

}  // namespace

bool openTypefaces(const std::string& fontDir, std::string& error) {
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType could not be initialised";
    return false;
  }
  for (int i = 0; i < kTypefaceCount; ++i) {
    std::string path = fontDir + "/" + kFiles[i].file;
    if (FT_New_Face(library, path.c_str(), 0, &ftFaces[i]) != 0) {
      error = "cannot open font " + path + " (Debian package fonts-dejavu-core)";
      return false;
    }
    cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(ftFaces[i], 0);
    // Once this succeeds, cairo calls releaseFtFace itself, so nothing else here may free the
    // face.
    if (cairo_font_face_set_user_data(cairoFaces[i], &faceKey, ftFaces[i], releaseFtFace) !=
        CAIRO_STATUS_SUCCESS) {
      error = "cairo could not take the font " + path;
      return false;
    }
  }
  return true;
}

void closeTypefaces() {
  for (auto& face : cairoFaces) {
    // Null entries are faces that openTypefaces did not reach before failing.
    if (face) cairo_font_face_destroy(face);
    face = nullptr;
  }
  // Empties cairo's font caches, which releases the FreeType faces.
  cairo_debug_reset_static_data();
  ftFaces = {};
  // Must come last: FT_Done_FreeType also frees faces still open, and a later releaseFtFace would
  // then touch freed memory.
  if (library) FT_Done_FreeType(library);
  library = nullptr;
}

cairo_font_face_t* cairoFace(Typeface face) {
  return cairoFaces[static_cast<int>(face)];
}
FT_Face freetypeFace(Typeface face) {
  return ftFaces[static_cast<int>(face)];
}
const char* typefaceName(Typeface face) {
  return kFiles[static_cast<int>(face)].name;
}

void applyFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace assetgen
