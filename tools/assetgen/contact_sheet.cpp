// The review page: the cards as a player sees them on the table, every
// picture and sheet with its name and size, a line of each bitmap font drawn
// from its own page, and the waveform of every sound.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "asset_set.h"
#include "card_art.h"

namespace assetgen {
namespace {

constexpr int kSheetW = 1600;
constexpr int kMargin = 24;

// Items are measured first and drawn once the page height is known.
struct Block {
  double height;
  std::function<void(cairo_t*, double y)> draw;
};

const Picture* findPicture(const AssetSet& set, const std::string& file) {
  for (const Picture& p : set.pictures) {
    if (p.file == file) return &p;
  }
  return nullptr;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColor(cr, hex(0x5A5E66));
  cairo_paint(cr);
  setColor(cr, hex(0x6A6E76));
  for (int j = 0; j * 12 < h; ++j) {
    for (int i = (j % 2); i * 12 < w; i += 2) cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws part of a surface scaled into the rectangle (x, y, w, h).
void drawSurface(cairo_t* cr, cairo_surface_t* image, double sx, double sy, double sw, double sh,
                 double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / sw, h / sh);
  cairo_set_source_surface(cr, image, -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void caption(cairo_t* cr, const std::string& text, double x, double y, double size = 15,
             Rgba color = hex(0xE8E8E8)) {
  TextStyle style;
  style.face = Typeface::sans;
  style.size = size;
  style.fill = color;
  drawText(cr, style, text, x, y, Align::left);
}

void heading(std::vector<Block>& blocks, const std::string& text) {
  blocks.push_back({44, [text](cairo_t* cr, double y) {
                      TextStyle style;
                      style.face = Typeface::sansBold;
                      style.size = 24;
                      style.fill = hex(0xFFD866);
                      drawText(cr, style, text, kMargin, y + 32, Align::left);
                    }});
}

// A stretch of table: felt, piles fanned down and across, at a card width.
void tableBlock(std::vector<Block>& blocks, const AssetSet& set, double cardWidth) {
  const Picture* faces = findPicture(set, "cardset00.png");
  const Picture* back = findPicture(set, "cardback00.png");
  const Picture* felt = findPicture(set, "background00.png");
  const Picture* marks = findPicture(set, "simple2.png");
  const Picture* glow = findPicture(set, "glow2.png");
  if (!faces || !back || !felt || !marks || !glow) return;
  const double s = cardWidth / kCardW;
  const double cardH = kCardH * s;
  const double stepDown = 44 * s, stepHidden = 12 * s, stepRight = 34 * s;
  const double height = cardH + 12 * stepDown + 2 * cardH + 60;
  blocks.push_back(
      {height + 16, [=](cairo_t* cr, double y) {
         const double w = kSheetW - 2 * kMargin;
         drawSurface(cr, felt->image.get(), 0, 0, 640, 1136 * (height / (w * 1136 / 640)) * 1.0,
                     kMargin, y, w, height);
         auto card = [&](int frame, double x, double cy) {
           const Picture* sheet = frame < 0 ? back : frame >= 100 ? marks : faces;
           int f = frame < 0 ? 0 : frame >= 100 ? frame - 100 : frame;
           double sx = (f % sheet->columns) * kCardW, sy = (f / sheet->columns) * kCardH;
           drawSurface(cr, sheet->image.get(), sx, sy, kCardW, kCardH, x, cy, cardWidth, cardH);
         };
         std::string label = "cards at " + std::to_string(int(std::lround(cardWidth))) + " px wide";
         caption(cr, label, kMargin + 10, y + 20, 15, hex(0xFFFFFF));
         double x0 = kMargin + 16, y0 = y + 32;
         // Thirteen piles fanned down: one suit each, three face-down cards below
         // a run of face-up ones, as the featured game lays them out.
         for (int pile = 0; pile < 13; ++pile) {
           double x = x0 + pile * (cardWidth + 6);
           double cy = y0;
           int faceDown = pile % 4;
           for (int i = 0; i < faceDown; ++i) {
             card(-1, x, cy);
             cy += stepHidden;
           }
           int suit = pile % 4;
           for (int i = 0; i < 4 + pile % 3; ++i) {
             int rank = (pile + i * 5) % 13 + 1;
             card((suit + i) % 4 * 13 + rank - 1, x, cy);
             if (i == 3 + pile % 3 && pile % 5 == 0) {
               drawSurface(cr, glow->image.get(), 0, 0, kCardW, kCardH, x, cy, cardWidth, cardH);
             }
             cy += stepDown;
           }
         }
         // Each suit fanned across, Ace to King, and the empty-pile markers.
         double fanX = x0 + 13 * (cardWidth + 6) + 20;
         for (int suit = 0; suit < 4; ++suit) {
           double cy = y0 + suit * (cardH * 0.55);
           for (int rank = 1; rank <= 13; ++rank) {
             card(suit * 13 + rank - 1, fanX + (rank - 1) * stepRight, cy);
           }
         }
         double my = y0 + 4 * cardH * 0.55 + cardH * 0.6;
         for (int m = 0; m < 16; ++m) {
           card(100 + m, fanX + (m % 8) * (cardWidth + 5), my + (m / 8) * (cardH + 5));
         }
       }});
}

std::string captionText(const Picture& p) {
  int iw = cairo_image_surface_get_width(p.image.get());
  int ih = cairo_image_surface_get_height(p.image.get());
  std::string text = p.file + "  " + std::to_string(iw) + "x" + std::to_string(ih);
  if (p.columns * p.rows > 1) {
    text += "  cells " + std::to_string(p.cellW) + "x" + std::to_string(p.cellH) + " grid " +
            std::to_string(p.columns) + "x" + std::to_string(p.rows);
  }
  return text;
}

void picturesBlock(std::vector<Block>& blocks, const AssetSet& set) {
  // Pictures flow in rows; each is shown no larger than 300 x 340 unless it
  // is a sheet, which gets a whole row so its cells stay legible.
  const double rowW = kSheetW - 2 * kMargin;
  struct Tile {
    const Picture* p;
    double w, h, advance;
  };
  std::vector<std::vector<Tile>> rows(1);
  double used = 0;
  for (const Picture& p : set.pictures) {
    int iw = cairo_image_surface_get_width(p.image.get());
    int ih = cairo_image_surface_get_height(p.image.get());
    bool sheet = p.columns * p.rows > 1;
    double maxW = sheet ? rowW : 300, maxH = sheet ? 460 : 300;
    double scale = std::min({1.0, maxW / iw, maxH / ih});
    Tile t{&p, iw * scale, ih * scale, std::max(iw * scale, 7.0 * captionText(p).size())};
    if (used + t.advance > rowW && !rows.back().empty()) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(t);
    used += t.advance + 16;
  }
  for (const auto& row : rows) {
    double h = 0;
    for (const Tile& t : row) h = std::max(h, t.h);
    blocks.push_back({h + 44, [row](cairo_t* cr, double y) {
                        double x = kMargin;
                        for (const Tile& t : row) {
                          checkerboard(cr, x, y, t.w, t.h);
                          drawSurface(cr, t.p->image.get(), 0, 0,
                                      cairo_image_surface_get_width(t.p->image.get()),
                                      cairo_image_surface_get_height(t.p->image.get()), x, y, t.w,
                                      t.h);
                          std::string text = captionText(*t.p);
                          caption(cr, text, x, y + t.h + 20, 13);
                          x += t.advance + 16;
                        }
                      }});
  }
}

// Draws a text with a bitmap font the way a label does: glyph rectangles
// copied from the page at their offsets.
double drawBitmapText(cairo_t* cr, const BitmapFont& font, const std::string& text, double x,
                      double y, double scale) {
  for (unsigned char ch : text) {
    auto it = std::find_if(font.glyphs.begin(), font.glyphs.end(),
                           [ch](const Glyph& g) { return g.id == ch; });
    if (it == font.glyphs.end()) continue;
    if (it->width > 0 && it->height > 0) {
      drawSurface(cr, font.page.get(), it->x, it->y, it->width, it->height, x + it->xoffset * scale,
                  y + it->yoffset * scale, it->width * scale, it->height * scale);
    }
    x += it->xadvance * scale;
  }
  return x;
}

void fontsBlock(std::vector<Block>& blocks, const AssetSet& set) {
  for (const BitmapFont& font : set.fonts) {
    double h = font.lineHeight * (1 + 0.5) + 40;
    blocks.push_back(
        {h, [&font](cairo_t* cr, double y) {
           setColor(cr, hex(0x1F5F37));
           cairo_rectangle(cr, kMargin, y, kSheetW - 2 * kMargin, font.lineHeight * 1.5 + 12);
           cairo_fill(cr);
           caption(cr, font.file, kMargin + 6, y + 16, 13);
           double end = drawBitmapText(cr, font, font.sample, kMargin + 120, y + 4, 1.0);
           drawBitmapText(cr, font, "Score: 5200  Move: 87  100%", end + 30,
                          y + 4 + font.lineHeight * 0.5, 0.5);
           caption(cr, "0.5x", end + 30, y + 20, 11);
         }});
  }
}

void soundsBlock(std::vector<Block>& blocks, const AssetSet& set) {
  for (const Sound& sound : set.sounds) {
    blocks.push_back({64, [&sound](cairo_t* cr, double y) {
                        const double x = kMargin + 250, w = kSheetW - 2 * kMargin - 250, h = 56;
                        setColor(cr, hex(0x24272D));
                        cairo_rectangle(cr, x, y, w, h);
                        cairo_fill(cr);
                        double seconds = double(sound.samples.size()) / sound.rate;
                        char text[96];
                        std::snprintf(text, sizeof text, "%s  %.2f s", sound.file.c_str(), seconds);
                        caption(cr, text, kMargin, y + 34, 14);
                        // 2.5 s across the strip, the peak of each column drawn.
                        double perPx = 2.5 * sound.rate / w;
                        setColor(cr, hex(0x7FD4FF));
                        for (int px = 0; px < w; ++px) {
                          size_t a = size_t(px * perPx), b = size_t((px + 1) * perPx);
                          if (a >= sound.samples.size()) break;
                          float lo = 0, hi = 0;
                          for (size_t i = a; i < std::min(b, sound.samples.size()); ++i) {
                            lo = std::min(lo, sound.samples[i]);
                            hi = std::max(hi, sound.samples[i]);
                          }
                          cairo_rectangle(cr, x + px, y + h / 2 - hi * h / 2, 1,
                                          std::max(1.0, double(hi - lo) * h / 2));
                        }
                        cairo_fill(cr);
                      }});
  }
}

}  // namespace

bool writeContactSheet(const AssetSet& set, const std::string& file, std::string& error) {
  std::vector<Block> blocks;
  heading(blocks, "Tablorum assets");
  heading(blocks, "The table at play size");
  tableBlock(blocks, set, 55);
  tableBlock(blocks, set, 37);
  heading(blocks, "Pictures");
  picturesBlock(blocks, set);
  heading(blocks, "Bitmap fonts (drawn from their pages)");
  fontsBlock(blocks, set);
  heading(blocks, "Sounds (2.5 s across)");
  soundsBlock(blocks, set);
  double height = kMargin;
  for (const Block& b : blocks) height += b.height;
  Canvas canvas(kSheetW, int(height + kMargin));
  cairo_t* cr = canvas.cr();
  setColor(cr, hex(0x33363C));
  cairo_paint(cr);
  double y = kMargin;
  for (const Block& b : blocks) {
    b.draw(cr, y);
    y += b.height;
  }
  Surface image = canvas.take();
  if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace assetgen
