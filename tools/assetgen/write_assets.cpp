// SPDX-License-Identifier: GPL-3.0-or-later
#include <cairo-svg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "asset_set.h"

namespace assetgen {
namespace {

// Writes the generated assets to disk. writeAssets saves a finished AssetSet's pictures, fonts and
// sounds into one directory, while writeIcons draws the app icon afresh for each size into a
// hicolor theme tree. Both stop at the first failure, describe it in error and return false,
// leaving the files already written in place.
bool writePng(cairo_surface_t* image, const std::filesystem::path& path, std::string& error) {
  if (cairo_surface_write_to_png(image, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool writeBytes(const std::string& bytes, const std::filesystem::path& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only now. The stream keeps its failed
  // state, so the one check below covers open, write and close.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool writeAssets(const AssetSet& set, const std::string& dir, std::string& error) {
  std::error_code ec;
  // A directory that already exists is no error, so repeated runs write into the same place.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  const std::filesystem::path base(dir);
  for (const Picture& picture : set.pictures) {
    if (!writePng(picture.image.get(), base / picture.file, error)) return false;
  }
  for (const BitmapFont& font : set.fonts) {
    if (!writeBytes(font.text, base / font.file, error)) return false;
    if (!writePng(font.page.get(), base / font.pageFile, error)) return false;
  }
  for (const Sound& sound : set.sounds) {
    if (!writeBytes(sound.ogg, base / sound.file, error)) return false;
  }
  return true;
}

bool writeIcons(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path hicolor = fs::path(dir) / "hicolor";
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    // Size 48 gives hicolor/48x48/apps under dir.
    const fs::path apps = hicolor / square / "apps";
    std::error_code ec;
    fs::create_directories(apps, ec);
    Canvas canvas(size, size);
    drawAppIcon(canvas.cr(), size);
    Surface image = canvas.take();
    // ec is tested first, so no PNG is attempted when the directory could not be made.
    if (ec || !writePng(image.get(), apps / "tablorum.png", error)) {
      // writePng sets its own message, so an empty error means the directory step failed.
      if (error.empty()) error = "cannot create " + apps.string();
      return false;
    }
  }
  const fs::path scalable = hicolor / "scalable" / "apps";
  std::error_code ec;
  fs::create_directories(scalable, ec);
  const std::string svg = (scalable / "tablorum.svg").string();
  cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), 256, 256);
  // Pixels, as icon themes measure, not cairo's default points.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  drawAppIcon(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  // Finishing writes out the rest of the SVG, so the status is read after it, but before the
  // surface is destroyed.
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (ec || !ok) {
    error = "cannot write " + svg;
    return false;
  }
  return true;
}

}  // namespace assetgen
