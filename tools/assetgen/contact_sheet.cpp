// SPDX-License-Identifier: GPL-3.0-or-later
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

// Only the width is fixed. Less two margins, a row has 1552 px to fill, and the mock screens rely
// on that: three of 480 px with gaps of 20 take 1480.
constexpr int kSheetW = 1600;
constexpr int kMargin = 24;

// Items are measured first and drawn once the page height is known.
struct Block {
  // Vertical space the block reserves. The page advances by exactly this much after drawing and
  // nothing clips the block, so a height set too small lets the next block paint over it.
  double height;
  // Runs after the function that queued it has returned, so it must copy that function's locals;
  // pointers and references into the AssetSet stay good while the set is alive and unchanged.
  std::function<void(cairo_t*, double y)> draw;
};

// Gives a pointer into set.pictures, or null when no picture has that name, so callers can leave
// out a missing one. The first match wins.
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
    // Odd rows start one cell in, which makes the pattern alternate. At a width of 30, row 0 has
    // cells at 0 and 24; the second reaches 36 and the clip cuts it off.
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
  // Painting covers the whole clip region, so without this clip the neighbouring cells of a sheet
  // would appear around the wanted one.
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / sw, h / sh);
  // The offset is in source pixels because the scale is already in force: source point (sx, sy)
  // lands on (x, y). sw and sh must not be zero, as the scale divides by them.
  cairo_set_source_surface(cr, image, -sx, -sy);
  // The filter belongs to the pattern that the line above has just created, so it has to be set
  // after the source.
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
  // The text is captured by value, since the drawing happens long after this call has ended.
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
  // All five pictures are needed; if one is missing, no block is queued and the page closes up
  // under the heading.
  if (!faces || !back || !felt || !marks || !glow) return;
  // Every distance below is in card-box units times this factor. At a width of 55 it is about
  // 0.67, so a card is about 75 px high.
  const double s = cardWidth / kCardW;
  const double cardH = kCardH * s;
  const double stepDown = 44 * s, stepHidden = 12 * s, stepRight = 34 * s;
  // The tallest pile is number 11: 11 % 4 gives three hidden cards and 4 + 11 % 3 gives six open
  // ones, hence five open steps and one full card. Changing the pile loop means changing this too.
  const double piles = 3 * stepHidden + 5 * stepDown + cardH;
  // Four overlapping fan rows, then two rows of markers. At a width of 55 this comes to about 371
  // px against 247 for the piles, so the fans set the height.
  const double fans = 4 * cardH * 0.55 + cardH * 0.6 + 2 * (cardH + 5);
  const double height = 32 + std::max(piles, fans) + 16;
  blocks.push_back(
      {height + 16, [=](cairo_t* cr, double y) {
         const double w = kSheetW - 2 * kMargin;
         // The source strip is 640 px wide and just high enough to keep the proportions, so the
         // felt is enlarged evenly, by 1552 / 640.
         drawSurface(cr, felt->image.get(), 0, 0, 640, 640 * height / w, kMargin, y, w, height);
         // One number picks both sheet and cell: negative is the back, 0 to 51 a face, 100 and up
         // a marker.
         auto card = [&](int frame, double x, double cy) {
           const Picture* sheet = frame < 0 ? back : frame >= 100 ? marks : faces;
           int f = frame < 0 ? 0 : frame >= 100 ? frame - 100 : frame;
           // Cells are counted row by row. On a sheet of 13 columns, frame 15 is column 2 of row
           // 1, so its corner is at (164, 112).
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
           // Gives 0 to 3 hidden cards, so the piles show every case side by side.
           int faceDown = pile % 4;
           for (int i = 0; i < faceDown; ++i) {
             card(-1, x, cy);
             cy += stepHidden;
           }
           int suit = pile % 4;
           for (int i = 0; i < 4 + pile % 3; ++i) {
             // Steps of five mix the ranks: pile 0 shows 1, 6, 11, 3. The result stays within 1 to
             // 13.
             int rank = (pile + i * 5) % 13 + 1;
             // Faces are ordered by suit, then rank. For pile 1 and i = 2 the suit is 3 and the
             // rank 12, so the frame is 3 * 13 + 11 = 50.
             card((suit + i) % 4 * 13 + rank - 1, x, cy);
             // True only for the last open card of piles 0, 5 and 10. The glow is painted after
             // its card and, as that card ends the pile, nothing covers it.
             if (i == 3 + pile % 3 && pile % 5 == 0) {
               drawSurface(cr, glow->image.get(), 0, 0, kCardW, kCardH, x, cy, cardWidth, cardH);
             }
             cy += stepDown;
           }
         }
         // Each suit fanned across, Ace to King, and the empty-pile markers.
         double fanX = x0 + 13 * (cardWidth + 6) + 20;
         for (int suit = 0; suit < 4; ++suit) {
           // Rows are closer together than a card is high, so each suit covers the lower part of
           // the one before and only the last row is seen whole.
           double cy = y0 + suit * (cardH * 0.55);
           for (int rank = 1; rank <= 13; ++rank) {
             card(suit * 13 + rank - 1, fanX + (rank - 1) * stepRight, cy);
           }
         }
         // The last fan row ends 2.65 card heights below y0 and the markers begin at 2.8, which
         // leaves a gap of 0.15.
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
  // Cell size and grid are given only for real sheets; for a single image they would repeat the
  // size.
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
    // A sheet may fill the row's width and 460 px of height; a single image has to fit in 300 x
    // 300.
    double maxW = sheet ? rowW : 300, maxH = sheet ? 460 : 300;
    // The 1.0 keeps small pictures from being enlarged. A single 590 x 204 image gets min(1, 0.51,
    // 1.47), so it is shown about 300 x 104.
    double scale = std::min({1.0, maxW / iw, maxH / ih});
    // The advance leaves room for the caption, reckoned at 7 px a character: a 60 px picture with
    // a 20-character caption takes 140 px, so captions do not run into each other.
    Tile t{&p, iw * scale, ih * scale, std::max(iw * scale, 7.0 * captionText(p).size())};
    // A tile too wide for any row still goes into an empty one, so no blank row is made. Sheets
    // pass the same test and share a row when they fit.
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
    // The row is copied into the closure because rows is a local; the Picture pointers inside it
    // still refer to the set. The extra 44 px hold the caption and a gap.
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
  // Each byte is looked up as a glyph id of its own, with no UTF-8 decoding. The unsigned type
  // keeps bytes above 127 from turning negative and matching nothing.
  for (unsigned char ch : text) {
    auto it = std::find_if(font.glyphs.begin(), font.glyphs.end(),
                           [ch](const Glyph& g) { return g.id == ch; });
    // A character the font lacks is dropped without moving the pen, so it leaves no gap.
    if (it == font.glyphs.end()) continue;
    // Glyphs without a picture, as a space may be, only move the pen. The test also keeps zero
    // sizes away from the division in drawSurface.
    if (it->width > 0 && it->height > 0) {
      drawSurface(cr, font.page.get(), it->x, it->y, it->width, it->height, x + it->xoffset * scale,
                  y + it->yoffset * scale, it->width * scale, it->height * scale);
    }
    x += it->xadvance * scale;
  }
  // The pen position after the last glyph, which lets a caller continue on the same line.
  return x;
}

void fontsBlock(std::vector<Block>& blocks, const AssetSet& set) {
  for (const BitmapFont& font : set.fonts) {
    // The green strip takes 1.5 line heights plus 12 px; the other 28 px separate it from the next
    // font.
    double h = font.lineHeight * (1 + 0.5) + 40;
    blocks.push_back(
        {h, [&font](cairo_t* cr, double y) {
           setColor(cr, hex(0x1F5F37));
           cairo_rectangle(cr, kMargin, y, kSheetW - 2 * kMargin, font.lineHeight * 1.5 + 12);
           cairo_fill(cr);
           caption(cr, font.file, kMargin + 6, y + 16, 13);
           double end = drawBitmapText(cr, font, font.sample, kMargin + 120, y + 4, 1.0);
           // The half-size line starts half a line lower, so both texts end at the same line
           // bottom.
           drawBitmapText(cr, font, "Score: 5200  Move: 87  100%", end + 30,
                          y + 4 + font.lineHeight * 0.5, 0.5);
           caption(cr, "0.5x", end + 30, y + 20, 11);
         }});
  }
}

// The screens put together from their images and fonts at the places and
// scales the game uses, in a 320 x 568 design space drawn 1.5 times.
class Mock {
 public:
  // (left, top) is the screen's upper left corner on the page, h its height in design units and k
  // the page pixels per unit. The set is held by reference and must outlive the Mock.
  Mock(cairo_t* cr, const AssetSet& set, double left, double top, double h, double k)
      : cr_(cr), set_(set), left_(left), top_(top), h_(h), k_(k) {}

  // A sprite by its image file; (x, y) in engine units, y upwards.
  void sprite(const std::string& file, double x, double y, double scale, double ax = 0.5,
              double ay = 0.5) {
    const Picture* p = findPicture(set_, file);
    if (!p) return;
    // Sizes in design units: image pixels times the sprite's scale. Dividing by scale again below
    // gives back the full image as the source.
    double w = cairo_image_surface_get_width(p->image.get()) * scale;
    double hh = cairo_image_surface_get_height(p->image.get()) * scale;
    // ay counts from the bottom edge, so the top edge lies (1 - ay) * hh above y. With ay = 1 and
    // y = 468 on a 568 screen, the image starts 100 units down, which is 150 page pixels.
    drawSurface(cr_, p->image.get(), 0, 0, w / scale, hh / scale, px(x - ax * w),
                py(y + (1 - ay) * hh), w * k_, hh * k_);
  }
  // A card frame of a sheet with its top-left at (x, y).
  void frame(const std::string& file, int frame, double x, double y, double scale) {
    const Picture* p = findPicture(set_, file);
    if (!p) return;
    double sx = frame % p->columns * p->cellW, sy = frame / p->columns * p->cellH;
    drawSurface(cr_, p->image.get(), sx, sy, p->cellW, p->cellH, px(x), py(y),
                p->cellW * scale * k_, p->cellH * scale * k_);
  }
  void label(const std::string& fontFile, const std::string& text, double x, double y, double scale,
             double ax, double ay, double lineWidth = 0) {
    // The search does not stop at a match, so with fonts of the same name the last one is used.
    const BitmapFont* font = nullptr;
    for (const BitmapFont& f : set_.fonts) {
      if (f.file == fontFile) font = &f;
    }
    if (!font) return;
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits at line breaks and keeps empty lines, which still take up a line's height.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
      lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    // The limit is in unscaled font pixels: 2000 at a label scale of 0.15 gives lines up to 300
    // design units wide.
    if (lineWidth > 0) lines = wrap(*font, lines, lineWidth);
    double w = 0;
    for (const std::string& line : lines) w = std::max(w, advance(*font, line));
    double hh = font->lineHeight * lines.size();
    // Upper left corner of the whole text block, with the anchor applied to the widest line and
    // the total height.
    double x0 = x - ax * w * scale, y0 = y + (1 - ay) * hh * scale;
    for (size_t i = 0; i < lines.size(); ++i) {
      double lineX = x0;
      // Lines are set flush right only when ax is exactly 1, as for columns of values. With other
      // anchors they share the block's left edge, even when the block itself is centred.
      if (ax == 1) lineX = x0 + (w - advance(*font, lines[i])) * scale;
      drawBitmapText(cr_, *font, lines[i], px(lineX), py(y0 - i * font->lineHeight * scale),
                     scale * k_);
    }
  }
  // Darkens what has been painted so far, so it must come after the background and before the
  // popup.
  void dim() {
    cairo_rectangle(cr_, px(0), py(h_), 320 * k_, h_ * k_);
    setColor(cr_, hex(0x000000, 0.4));
    cairo_fill(cr_);
  }

 private:
  // Breaks lines at spaces so none is wider than width font pixels.
  static std::vector<std::string> wrap(const BitmapFont& font,
                                       const std::vector<std::string>& lines, double width) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      std::string current;
      size_t at = 0;
      // The <= lets an empty line through once, so it comes out as one empty line.
      while (at <= line.size()) {
        size_t space = line.find(' ', at);
        if (space == std::string::npos) space = line.size();
        std::string word = line.substr(at, space - at);
        std::string tryLine = current.empty() ? word : current + " " + word;
        // The first word on a line is accepted whatever its width. A word wider than the limit
        // therefore stands alone and sticks out, as words are not split.
        if (!current.empty() && advance(font, tryLine) > width) {
          out.push_back(current);
          current = word;
        } else {
          current = tryLine;
        }
        at = space + 1;
      }
      out.push_back(current);
    }
    return out;
  }
  // Width in unscaled font pixels. Characters missing from the font add nothing, in step with
  // drawBitmapText.
  static double advance(const BitmapFont& font, const std::string& text) {
    double w = 0;
    for (unsigned char ch : text) {
      for (const Glyph& g : font.glyphs) {
        if (g.id == ch) w += g.xadvance;
      }
    }
    return w;
  }
  double px(double x) const { return left_ + x * k_; }
  // Turns the upward design axis into the page's downward one: y = h_ is the top edge and y = 0
  // the bottom.
  double py(double y) const { return top_ + (h_ - y) * k_; }
  cairo_t* cr_;
  const AssetSet& set_;
  double left_, top_, h_, k_;
};

void screensBlock(std::vector<Block>& blocks, const AssetSet& set) {
  const double H = 568, k = 1.5, gap = 20;
  blocks.push_back(
      {H * k + 30, [&set, H, k, gap](cairo_t* cr, double y) {
         const double W = 320 * k;
         // Opens screen i and leaves the cairo state saved, so each use has to end with
         // cairo_restore. Without it the next clip would be intersected with this one and come out
         // empty.
         auto clip = [&](int i) {
           cairo_save(cr);
           cairo_rectangle(cr, kMargin + i * (W + gap), y, W, H * k);
           cairo_clip(cr);
           return Mock(cr, set, kMargin + i * (W + gap), y, H, k);
         };
         {  // Main menu.
           Mock m = clip(0);
           m.sprite("background00.png", 160, H / 2, 0.5);
           m.label("font.fnt", "Thistlemoorby", 50, H - 46, 0.48, 0, 1);
           m.label("font1.fnt", "Solitaire", 170, H - 70, 0.48, 0, 1);
           m.sprite("applogo.png", 160, H - 100, 0.34, 0.5, 1);
           m.sprite("appmainmenunew.png", 160, H - 290, 0.6);
           m.sprite("appmainmenucontinue1.png", 160, H - 340, 0.4);
           m.sprite("apprbuttonurl.png", 230, H - 410, 0.5);
           m.sprite("apprbuttonbclose.png", 300, H - 22, 0.4);
           m.sprite("apprbuttonsound.png", 296, H - 290, 0.4);
           m.sprite("apprbuttonbackslash.png", 296, H - 290, 0.4);
           cairo_restore(cr);
         }
         // The game screen: toolbar, status row and a table of cards.
         auto gameScreen = [&](Mock& m) {
           m.sprite("background00.png", 160, H / 2, 0.5);
           const char* tools[6] = {"menuhelp.png", "menuundoall.png", "menuundo.png",
                                   "menuredo.png", "menuredoall.png", "menumenu.png"};
           m.sprite("menupannel.png", 160, H - 20, 0.5);
           // The positions are in half-size artwork pixels: 40 to 600 in steps of 112 become 20,
           // 76 and so on up to 300.
           for (int i = 0; i < 6; ++i)
             m.sprite(tools[i], (40 + 112 * i) * 0.5, H - 41 + 43 * 0.5, 0.5);
           // Shared centre line of the status row. The values are anchored on their right, so they
           // grow towards their names and not into the next field.
           const double row = H - 54;
           m.label("font1.fnt", "Move:", 5, row, 0.24, 0, 0.5);
           m.label("font.fnt", "12", 70, row, 0.24, 1, 0.5);
           m.label("font1.fnt", "Done:", 90, row, 0.24, 0, 0.5);
           m.label("font.fnt", "23%", 200, row, 0.24, 1, 0.5);
           m.label("font1.fnt", "Score:", 220, row, 0.24, 0, 0.5);
           m.label("font.fnt", "1200", 314, row, 0.24, 1, 0.5);
           const double s = 0.45, top = H - 60;
           for (int f = 0; f < 4; ++f)
             m.frame("simple2.png", f == 0 ? 0 : 13, 1 + f * 40, top - 4, s);
           m.frame("cardset00.png", 0, 1, top - 4, s);
           for (int pile = 0; pile < 13; ++pile) {
             // Seven piles to a row; piles 7 to 12 start again at the left, 120 units lower.
             double x = 1 + (pile % 7) * 45.5, y0 = top - 64 - (pile / 7) * 120;
             for (int i = 0; i < 4; ++i) {
               // 7 and 52 have no common factor, so the 52 places get 52 different cards. Pile 1
               // starts with 4 * 7 = 28.
               int card = (pile * 4 + i) * 7 % 52;
               m.frame("cardset00.png", card, x, y0 - i * 19.8, s);
             }
           }
           // Same position as the fourth card of pile 2, so it must move along with the pile
           // layout and be drawn after it.
           m.frame("glow2.png", 0, 1 + 2 * 45.5, top - 64 - 3 * 19.8, s);
         };
         {
           Mock m = clip(1);
           gameScreen(m);
           m.sprite("broadcast_achieved.png", 160, H - 60 - 120, 0.5);
           cairo_restore(cr);
         }
         {  // The pause menu over the table.
           Mock m = clip(2);
           gameScreen(m);
           m.dim();
           const Picture* framePic = findPicture(set, "appmaingamemenupopup.png");
           const double wf = cairo_image_surface_get_width(framePic->image.get());
           const double hf = cairo_image_surface_get_height(framePic->image.get());
           m.sprite("appmaingamemenupopup.png", 160, H / 2, 0.5);
           // Lower left corner of the popup. It is drawn at half size around the centre, so half
           // its extent is a quarter of its pixel size.
           const double fx = 160 - wf / 4, fy = H / 2 - hf / 4;
           // Converts the popup's own pixels, counted up from its lower left corner, to design
           // units. at(wf / 2, hf - 30) gives x = 160 and a point 15 units below the top edge.
           auto at = [&](double x, double yy) { return std::pair{fx + x * 0.5, fy + yy * 0.5}; };
           auto [tx, ty] = at(wf / 2, hf - 30);
           m.label("font.fnt", "Pause Menu", tx, ty, 0.43, 0.5, 1);
           auto [nx, ny] = at(20, 630);
           m.label("font.fnt", "Thistlemoorby", nx, ny, 0.23, 0, 1);
           auto [cx, cy] = at(30, 590);
           m.label("font1.fnt", "Played\nWinning Percent\nMoves\nScore", cx, cy, 0.23, 0, 1);
           auto [vx, vy] = at(320, 590);
           // The values pair with the names to their left by line number alone; both labels need
           // the same count of lines, and the rows stay level only if the two fonts have equal
           // line heights.
           m.label("font.fnt", "7\n28%\n87\n5200", vx, vy, 0.23, 1, 1);
           auto [hx, hy] = at(400, 590);
           m.label("font.fnt", "Auto Hint", hx, hy, 0.23, 0, 1);
           auto [px2, py2] = at(400, 510);
           m.label("font.fnt", "Auto Play", px2, py2, 0.23, 0, 1);
           // Each box is centred 14 popup pixels below the top of its label, 590 and 510. The tick
           // goes on after its background.
           for (double by : {576.0, 496.0}) {
             auto [bx, byy] = at(590, by);
             m.sprite("menucheckback.png", bx, byy, 0.5);
             m.sprite("menucheck.png", bx, byy, 0.5);
           }
           auto [sx, sy] = at(560, 276);
           m.sprite("apprbuttonsound.png", sx, sy, 0.4);
           const char* buttons[3] = {"appbuttonnewdeal.png", "appbuttonretrydeal.png",
                                     "appbuttonmenu.png"};
           const double ys[3] = {320, 220, 90};
           for (int i = 0; i < 3; ++i) {
             auto [bx, by] = at(wf / 2, ys[i]);
             m.sprite(buttons[i], bx, by, 0.45);
           }
           auto [rx, ry] = at(wf - 50, hf - 50);
           m.sprite("appbuttoresume.png", rx, ry, 0.45);
           cairo_restore(cr);
         }
       }});
}

void popupsBlock(std::vector<Block>& blocks, const AssetSet& set) {
  const double H = 568, k = 1.5, gap = 20;
  const Picture* framePic = findPicture(set, "appmaingamemenupopup.png");
  // The layout is worked out from the frame's size, so without the picture there is nothing to
  // place.
  if (!framePic) return;
  blocks.push_back(
      {H * k + 30, [&set, H, k, gap, framePic](cairo_t* cr, double y) {
         const double W = 320 * k;
         const double wf = cairo_image_surface_get_width(framePic->image.get());
         const double hf = cairo_image_surface_get_height(framePic->image.get());
         const double fx = 160 - wf / 4, fy = H / 2 - hf / 4;
         auto at = [&](double x, double yy) { return std::pair{fx + x * 0.5, fy + yy * 0.5}; };
         // Paints the base of a popup screen from back to front and hands back its Mock. The saved
         // cairo state stays open until the caller restores it.
         auto open = [&](int i) {
           cairo_save(cr);
           cairo_rectangle(cr, kMargin + i * (W + gap), y, W, H * k);
           cairo_clip(cr);
           Mock m(cr, set, kMargin + i * (W + gap), y, H, k);
           m.sprite("background00.png", 160, H / 2, 0.5);
           m.dim();
           m.sprite("appmaingamemenupopup.png", 160, H / 2, 0.5);
           return m;
         };
         {  // The win popup at the end of its pop.
           Mock m = open(0);
           auto put = [&](const char* file, double x, double yy, double scale) {
             auto [px, py] = at(x, yy);
             // Scales are given relative to the popup, which is itself drawn at half size: 0.9
             // here equals the 0.45 used in the pause menu.
             m.sprite(file, px, py, scale * 0.5);
           };
           auto text = [&](const char* font, const char* t, double x, double yy, double scale,
                           double ax, double ay) {
             auto [px, py] = at(x, yy);
             m.label(font, t, px, py, scale * 0.5, ax, ay);
           };
           put("resultback.png", wf / 2, 540, 1);
           put("lightback.png", wf / 2, 580, 0.5);
           text("Aller.fnt", "Winnig\nPercent", wf / 2 - 230, 580, 0.7, 0, 0.5);
           text("AllerGrey.fnt", "100%", wf / 2, 586, 1.6, 0.5, 0.5);
           text("Aller.fnt", "Score:", wf / 2 - 120, 520, 0.7, 0, 0.5);
           text("Aller.fnt", "5200", wf / 2 + 120, 520, 0.7, 1, 0.5);
           text("Aller.fnt", "NEW", wf / 2 + 130, 520, 0.5, 0, 0.5);
           text("Aller.fnt", "Moves:", wf / 2 - 120, 480, 0.7, 0, 0.5);
           text("Aller.fnt", "87", wf / 2 + 120, 480, 0.7, 1, 0.5);
           text("font.fnt", "Congrats", wf / 2, hf - 30, 0.86, 0.5, 1);
           put("appbuttonnewdeal.png", wf / 2, 320, 1);
           put("appbuttonretrydeal.png", wf / 2, 220, 1);
           put("appbuttonmenu.png", wf / 2, 90, 0.9);
           put("appbuttoresume.png", wf - 50, hf - 50, 0.9);
           cairo_restore(cr);
         }
         {  // The rules popup, scrolled to the top: container y 610 .. 1200 shows.
           Mock m = open(1);
           auto text = [&](const char* t, double x, double cy, double scale, double ax,
                           double lineWidth = 0) {
             // Shifts container heights into popup pixels: 610 becomes 40 and 1200 becomes 630.
             // Each text hangs down from its y, as the label is anchored at its top.
             auto [px, py] = at(x, 40 + cy - 610);
             m.label("font.fnt", t, px, py, scale * 0.5, ax, 1, lineWidth);
           };
           auto [tx, ty] = at(wf / 2, hf - 30);
           m.label("font.fnt", "How To Play", tx, ty, 0.43, 0.5, 1);
           auto [ox, oy] = at(wf - 50, hf - 50);
           m.sprite("appbuttonok.png", ox, oy, 0.5);
           text("Thistlemoorby", 40, 1200, 0.5, 0);
           text("Easy\nSkill: Mostly Skill\nDeck: 1\nRedeal: None", 60, 1154, 0.3, 0);
           text("Thistlemoorby Type", 580, 1150, 0.45, 1);
           text("Goal", 40, 1054, 0.45, 0);
           text(
               "Move all cards to the four foundations, building each up in suit from Ace to "
               "King.",
               16, 1010, 0.3, 0, 2000);
           text("Details", 40, 950, 0.45, 0);
           text(
               "Thirteen piles of four cards are dealt face up; the first four start with a King. "
               "A card may go onto a pile whose top card is one rank higher, of any suit. Only one "
               "card moves at a time and an empty pile stays empty. Cards that can go to the "
               "foundations go there by themselves.",
               16, 910, 0.3, 0, 2000);
           cairo_restore(cr);
         }
       }});
}

void soundsBlock(std::vector<Block>& blocks, const AssetSet& set) {
  for (const Sound& sound : set.sounds) {
    // The closure refers to the element in set.sounds and not to a loop copy, so it is still valid
    // when the page is drawn.
    blocks.push_back({64, [&sound](cairo_t* cr, double y) {
                        const double x = kMargin + 250, w = kSheetW - 2 * kMargin - 250, h = 56;
                        setColor(cr, hex(0x24272D));
                        cairo_rectangle(cr, x, y, w, h);
                        cairo_fill(cr);
                        double seconds = double(sound.samples.size()) / sound.rate;
                        char text[96];
                        // The output is limited to the buffer, so a long file name is cut short.
                        std::snprintf(text, sizeof text, "%s  %.2f s", sound.file.c_str(), seconds);
                        caption(cr, text, kMargin, y + 34, 14);
                        // 2.5 s across the strip, the peak of each column drawn.
                        double perPx = 2.5 * sound.rate / w;
                        setColor(cr, hex(0x7FD4FF));
                        for (int px = 0; px < w; ++px) {
                          // The end of one column is worked out just as the start of the next, so
                          // no sample is skipped or counted twice.
                          size_t a = size_t(px * perPx), b = size_t((px + 1) * perPx);
                          if (a >= sound.samples.size()) break;
                          // Starting from zero makes each bar touch the centre line, even where
                          // all its samples have one sign.
                          float lo = 0, hi = 0;
                          for (size_t i = a; i < std::min(b, sound.samples.size()); ++i) {
                            lo = std::min(lo, sound.samples[i]);
                            hi = std::max(hi, sound.samples[i]);
                          }
                          // A sample of 1 reaches the strip's edge. With hi = 0.5 and lo = -0.25
                          // the bar starts 14 px above the centre and is 21 px high; silence still
                          // gets a line of 1 px.
                          cairo_rectangle(cr, x + px, y + h / 2 - hi * h / 2, 1,
                                          std::max(1.0, double(hi - lo) * h / 2));
                        }
                        cairo_fill(cr);
                      }});
  }
}

}  // namespace

// Works in two passes, because the canvas needs its height before anything is drawn: the block
// functions queue measured items, then the items are drawn in the same order. Returns false and
// sets error only if the PNG cannot be written; a missing picture just leaves its place out.
bool writeContactSheet(const AssetSet& set, const std::string& file, std::string& error) {
  std::vector<Block> blocks;
  heading(blocks, "Tablorum assets");
  heading(blocks, "The table at play size");
  tableBlock(blocks, set, 55);
  tableBlock(blocks, set, 37);
  heading(blocks, "Screens at their places: main menu, game with the win banner, pause menu");
  screensBlock(blocks, set);
  heading(blocks, "Popups at their places: the win popup, the rules popup");
  popupsBlock(blocks, set);
  heading(blocks, "Pictures");
  picturesBlock(blocks, set);
  heading(blocks, "Bitmap fonts (drawn from their pages)");
  fontsBlock(blocks, set);
  heading(blocks, "Sounds (2.5 s across)");
  soundsBlock(blocks, set);
  // Starts with the top margin; the bottom one is added when the canvas is made.
  double height = kMargin;
  for (const Block& b : blocks) height += b.height;
  Canvas canvas(kSheetW, int(height + kMargin));
  cairo_t* cr = canvas.cr();
  setColor(cr, hex(0x33363C));
  cairo_paint(cr);
  double y = kMargin;
  for (const Block& b : blocks) {
    b.draw(cr, y);
    // Has to add the same heights as the sum above, or the last blocks would run off the page.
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
