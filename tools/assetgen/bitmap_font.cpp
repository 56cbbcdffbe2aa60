// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts in the AngelCode text format: every printable glyph of ASCII,
// Latin-1, Latin Extended-A and the usual punctuation of a DejaVu face (the letters of German,
// French, Spanish and the other languages written with them), drawn once with its colour, outline
// and shadow onto one page, with the metrics a label needs to set text from it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "asset_set.h"
#include "paint.h"

namespace assetgen {
namespace {

// Sizes, widths and offsets are in page pixels, and a positive shadowDy moves the shadow down.
struct FontStyle {
  const char* name;  // file name without extension
  Typeface face;
  double size;
  Rgba top, bottom;  // fill from cap height down to the baseline
  Rgba outline;
  double outlineWidth;
  Rgba shadow;
  double shadowDx, shadowDy;
  const char* sample;
};

// The code points drawn: printable ASCII, then U+00A0 .. U+017F, then the
// dashes, quotation marks and ellipsis the texts are written with.
constexpr int kRanges[][2] = {
    {32, 126}, {0xA0, 0x17F}, {0x2013, 0x2014}, {0x2018, 0x201E}, {0x2026, 0x2026}};
constexpr int kPageW = 1024;
// Empty pixels between cells, which keep a scaled label from picking up the edge of a neighbouring
// glyph.
constexpr int kSpacing = 2;

struct Placed {
  Glyph glyph;
  unsigned long index = 0;    // glyph index in the face
  double inkX = 0, inkY = 0;  // where the glyph origin falls in its cell
};

BitmapFont buildFont(const FontStyle& style) {
  // Measure every glyph with the face at the font's size.
  Canvas probe(8, 8);
  cairo_t* pcr = probe.cr();
  cairo_set_font_face(pcr, cairoFace(style.face));
  cairo_set_font_size(pcr, style.size);
  cairo_font_extents_t fe;
  cairo_font_extents(pcr, &fe);
  const int base = static_cast<int>(std::ceil(fe.ascent));
  const int lineHeight = static_cast<int>(std::ceil(fe.height));
  const double pad = std::ceil(style.outlineWidth +
                               std::max(std::fabs(style.shadowDx), std::fabs(style.shadowDy)) + 1);
  FT_Face ft = freetypeFace(style.face);

  std::vector<Placed> placed;
  int x = kSpacing, y = kSpacing, rowH = 0;
  std::vector<int> codes;
  for (const auto& r : kRanges)
    for (int code = r[0]; code <= r[1]; ++code) codes.push_back(code);
  for (int code : codes) {
    Placed p;
    p.glyph.id = code;
    p.index = FT_Get_Char_Index(ft, code);
    cairo_glyph_t g{p.index, 0, 0};
    cairo_text_extents_t e;
    cairo_glyph_extents(pcr, &g, 1, &e);
    p.glyph.xadvance = static_cast<int>(std::lround(e.x_advance));
    if (e.width <= 0 || e.height <= 0) {
      placed.push_back(p);
      continue;
    }
    const int left = static_cast<int>(std::floor(e.x_bearing - pad));
    const int top = static_cast<int>(std::floor(e.y_bearing - pad));
    const int right = static_cast<int>(std::ceil(e.x_bearing + e.width + pad));
    const int bottom = static_cast<int>(std::ceil(e.y_bearing + e.height + pad));
    p.glyph.width = right - left;
    p.glyph.height = bottom - top;
    p.glyph.xoffset = left;
    p.glyph.yoffset = base + top;
    if (x + p.glyph.width + kSpacing > kPageW) {
      x = kSpacing;
      y += rowH + kSpacing;
      rowH = 0;
    }
    p.glyph.x = x;
    p.glyph.y = y;
    p.inkX = x - left;
    p.inkY = y - top;
    x += p.glyph.width + kSpacing;
    rowH = std::max(rowH, p.glyph.height);
    placed.push_back(p);
  }
  int pageH = 64;
  while (pageH < y + rowH + kSpacing) pageH *= 2;

  // Draw them: shadow, then outline, then the fill.
  Canvas page(kPageW, pageH);
  cairo_t* cr = page.cr();
  cairo_set_font_face(cr, cairoFace(style.face));
  cairo_set_font_size(cr, style.size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_text_extents_t capE;
  cairo_text_extents(cr, "H", &capE);
  const double cap = -capE.y_bearing;
  for (const Placed& p : placed) {
    if (p.glyph.width == 0) continue;
    cairo_glyph_t g{p.index, p.inkX, p.inkY};
    if (style.shadow.a > 0) {
      cairo_glyph_t s{p.index, p.inkX + style.shadowDx, p.inkY + style.shadowDy};
      cairo_new_path(cr);
      cairo_glyph_path(cr, &s, 1);
      setColor(cr, style.shadow);
      if (style.outlineWidth > 0) {
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
      }
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_glyph_path(cr, &g, 1);
    if (style.outlineWidth > 0) {
      setColor(cr, style.outline);
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, p.inkY - cap, 0, p.inkY);
    addStop(fill, 0, style.top);
    addStop(fill, 1, style.bottom);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
  }

  BitmapFont font;
  font.file = std::string(style.name) + ".fnt";
  font.pageFile = std::string(style.name) + "_0.png";
  font.lineHeight = lineHeight;
  font.sample = style.sample;
  std::string& t = font.text;
  char line[256];
  std::snprintf(line, sizeof line,
                "info face=\"%s\" size=%d bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
                "smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d\n",
                typefaceName(style.face), static_cast<int>(style.size), kSpacing, kSpacing);
  t += line;
  std::snprintf(line, sizeof line,
                "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight,
                base, kPageW, pageH);
  t += line;
  t += "page id=0 file=\"" + font.pageFile + "\"\n";
  t += "chars count=" + std::to_string(placed.size()) + "\n";
  for (const Placed& p : placed) {
    const Glyph& g = p.glyph;
    std::snprintf(line, sizeof line,
                  "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                  "page=0 chnl=15\n",
                  g.id, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
    t += line;
    font.glyphs.push_back(g);
  }
  // Kerning pairs of the face, in whole pixels at this size.
  std::string pairs;
  int pairCount = 0;
  if (FT_HAS_KERNING(ft)) {
    for (const Placed& a : placed) {
      for (const Placed& b : placed) {
        FT_Vector delta;
        if (FT_Get_Kerning(ft, a.index, b.index, FT_KERNING_UNSCALED, &delta) != 0) continue;
        int amount = static_cast<int>(std::lround(delta.x * style.size / ft->units_per_EM));
        if (amount == 0) continue;
        std::snprintf(line, sizeof line, "kerning first=%d second=%d amount=%d\n", a.glyph.id,
                      b.glyph.id, amount);
        pairs += line;
        ++pairCount;
      }
    }
  }
  if (pairCount > 0) t += "kernings count=" + std::to_string(pairCount) + "\n" + pairs;
  font.page = page.take();
  return font;
}

}  // namespace

void addBitmapFonts(AssetSet& set) {
  // Sized for labels drawn at 0.24 to 0.86 of their size: a 44 pixel face
  // stays sharp at the title scales and keeps a 12 unit status line legible.
  const FontStyle styles[] = {
      {"font", Typeface::sansBold, 44, hex(0xFFFFFF), hex(0xE4ECF0), hex(0x0E2218), 2.5,
       hex(0x000000, 0.45), 0, 3, "Thistlemoorby  Pause Menu  How To Play  0123456789"},
      {"font1", Typeface::serifBold, 44, hex(0xFFF2A8), hex(0xE29A1C), hex(0x3A2200), 2.5,
       hex(0x000000, 0.45), 0, 3, "Solitaire  Move: Done: Score:  Played"},
      {"Aller", Typeface::sans, 44, hex(0xFFFFFF), hex(0xFFFFFF), hex(0x000000, 0.55), 1.2,
       hex(0x000000, 0.5), 2, 3, "Winnig Percent  Score: Moves: NEW {};?!"},
      {"AllerGrey", Typeface::serif, 44, hex(0xFFFFFF), hex(0x98A2AC), hex(0x161B20), 2.5,
       hex(0x000000, 0.4), 0, 3, "Loading.....  100%  28%  quick fox"},
  };
  for (const FontStyle& style : styles) set.fonts.push_back(buildFont(style));
}

}  // namespace assetgen
