// SPDX-License-Identifier: GPL-3.0-or-later
#include "asset_files.h"

#include <fstream>
#include <sstream>

namespace assettest {

// Cairo returns a surface object even when reading fails, so failure shows in its status and not
// as a null pointer. That surface still has to be destroyed here; a good one passes to Image,
// which destroys it later.
Image loadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return Image(s);
}

int width(const Image& image) {
  return cairo_image_surface_get_width(image.get());
}
int height(const Image& image) {
  return cairo_image_surface_get_height(image.get());
}

// The stride counts bytes and may exceed four times the width, so the row offset is added to the
// byte pointer before the cast to 32-bit pixels. Nothing checks the range: x and y must lie inside
// a loaded image.
uint32_t pixel(const Image& image, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

namespace {

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& rest) {
  // For ` id=0 file="a b.png"` the map gets id as 0 and file as a b.png. Text without a '=' ends
  // the scan, and a repeated key keeps its last value.
  std::map<std::string, std::string> out;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    size_t eq = rest.find('=', i);
    if (eq == std::string::npos) break;
    std::string key = rest.substr(i, eq - i);
    size_t v = eq + 1;
    std::string value;
    if (v < rest.size() && rest[v] == '"') {
      size_t close = rest.find('"', v + 1);
      // An unclosed quote takes the rest of the line; i then lands past the end, which stops the
      // loop.
      if (close == std::string::npos) close = rest.size();
      value = rest.substr(v + 1, close - v - 1);
      i = close + 1;
    } else {
      size_t end = rest.find(' ', v);
      if (end == std::string::npos) end = rest.size();
      value = rest.substr(v, end - v);
      i = end;
    }
    out[key] = value;
  }
  return out;
}

bool number(const std::map<std::string, std::string>& f, const char* key, int& out) {
  auto it = f.find(key);
  if (it == f.end()) return false;
  try {
    size_t used = 0;
    // stoi accepts leading digits, so "12px" gives 12 with used at 2 of 4 characters and is
    // refused. By then out has already been overwritten.
    out = std::stoi(it->second, &used);
    return used == it->second.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool parseFnt(const std::string& path, Fnt& font, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // A line without a space is all tag, and a blank line gives an empty tag, which is accepted
    // below.
    std::string tag = line.substr(0, line.find(' '));
    auto f = fields(line.substr(tag.size()));
    auto bad = [&](const char* what) {
      error = path + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    if (tag == "common") {
      if (!number(f, "lineHeight", font.lineHeight) || !number(f, "base", font.base) ||
          !number(f, "scaleW", font.scaleW) || !number(f, "scaleH", font.scaleH) ||
          !number(f, "pages", font.pages)) {
        return bad("incomplete common line");
      }
    } else if (tag == "page") {
      int id = -1;
      if (!number(f, "id", id) || id != 0 || f.count("file") == 0) return bad("bad page line");
      font.pageFile = f["file"];
    } else if (tag == "char") {
      int id = 0;
      FntGlyph g;
      if (!number(f, "id", id) || !number(f, "x", g.x) || !number(f, "y", g.y) ||
          !number(f, "width", g.width) || !number(f, "height", g.height) ||
          !number(f, "xoffset", g.xoffset) || !number(f, "yoffset", g.yoffset) ||
          !number(f, "xadvance", g.xadvance) || !number(f, "page", g.page)) {
        return bad("incomplete char line");
      }
      // A second glyph for an id is an error, while a repeated kerning pair replaces the earlier
      // amount.
      if (font.glyphs.count(id)) return bad("glyph given twice");
      font.glyphs[id] = g;
    } else if (tag == "kerning") {
      int first = 0, second = 0, amount = 0;
      if (!number(f, "first", first) || !number(f, "second", second) ||
          !number(f, "amount", amount)) {
        return bad("incomplete kerning line");
      }
      font.kernings[{first, second}] = amount;
    } else if (tag != "info" && tag != "chars" && tag != "kernings" && !tag.empty()) {
      return bad("unknown line");
    }
  }
  return true;
}

// Each byte counts as one character code. Advances of 10 and 12 with a kerning of -2 between them
// give 20; a character without a glyph adds nothing.
int textWidth(const Fnt& font, const std::string& text) {
  int x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    auto it = font.glyphs.find(static_cast<unsigned char>(text[i]));
    if (it == font.glyphs.end()) continue;
    x += it->second.xadvance;
    if (i + 1 < text.size()) {
      auto k = font.kernings.find(
          {static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1])});
      if (k != font.kernings.end()) x += k->second;
    }
  }
  return x;
}

}  // namespace assettest
