// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/glyph_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace platform {
namespace {

// Bakes a bitmap font's glyphs into one texture for an exact scale and tint, and keeps the results
// in a process-wide list ordered by use. find() looks a key up there, calls make() on a miss and
// brings a hit to the front, so the front entry is its answer either way. make() sizes the cells
// and places them on shelves, resample() fills in their pixels, and the finished table is sorted
// for the binary search in cell(). The cache owns what find() returns: a later find() may evict
// it, and clear() drops everything.
struct Key {
  const BitmapFont* font;
  float sx, sy;
  uint32_t colour;
  bool operator==(const Key& o) const {
    return font == o.font && sx == o.sx && sy == o.sy && colour == o.colour;
  }
};

// The held reference also keeps the address in `key.font` from being reused by another font while
// the entry lives, so an equal key means the same font.
struct Entry {
  Key key;
  Ref<BitmapFont> font;               // kept while its atlas is: the cells point into its glyphs
  std::unique_ptr<GlyphAtlas> atlas;  // null: too large
};

constexpr size_t MAX_ENTRIES = 48;
// 4194304 pixels, which at the fixed width of 1024 allows 4096 rows.
constexpr int MAX_ATLAS_PIXELS = 4 << 20;

std::list<Entry>& entries() {  // most recently used first
  static std::list<Entry> list;
  return list;
}

// One glyph of a page resampled into `out` at (ox, oy), `w` x `h` pixels:
// each pixel the average of the page pixels its area covers (alpha-weighted,
// so edges keep their colour), tinted by `colour`.
void resample(SDL_Surface* page, const Rect& src, SDL_Surface* out, int ox, int oy, int w, int h,
              Color3B colour) {
  const int x0 = int(src.origin.x), y0 = int(src.origin.y);
  const int sw = int(src.size.width), sh = int(src.size.height);
  for (int y = 0; y < h; ++y) {
    // Page rows ya up to but not including yb feed output row y. With sh = 10 and h = 4, row 1
    // averages rows 2, 3 and 4. The max keeps at least one row when enlarging: with sh = 2 and h =
    // 4, row 1 would otherwise cover nothing.
    const int ya = y0 + y * sh / h, yb = y0 + std::max(y * sh / h + 1, (y + 1) * sh / h);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (oy + y) * out->pitch);
    for (int x = 0; x < w; ++x) {
      const int xa = x0 + x * sw / w, xb = x0 + std::max(x * sw / w + 1, (x + 1) * sw / w);
      uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
      for (int yy = ya; yy < yb && yy < page->h; ++yy) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(page->pixels) +
                                                        yy * page->pitch);
        for (int xx = xa; xx < xb && xx < page->w; ++xx) {
          const Uint32 v = p[xx];
          const uint64_t pa = v >> 24;
          a += pa;
          r += ((v >> 16) & 0xFF) * pa;
          g += ((v >> 8) & 0xFF) * pa;
          b += (v & 0xFF) * pa;
          ++n;
        }
      }
      Uint32 px = 0;
      // A wholly transparent area stays 0. The test also keeps the divisions below from dividing
      // by zero, as n is 0 too when the area lies outside the page.
      if (a > 0) {
        // Half of n is added to round to the nearest: alphas 255, 255, 0 and 0 give (510 + 2) / 4
        // = 128.
        const uint64_t ca = (a + n / 2) / n;
        const uint64_t cr = r / a * colour.r / 255, cg = g / a * colour.g / 255,
                       cb = b / a * colour.b / 255;
        px = Uint32(ca << 24 | cr << 16 | cg << 8 | cb);
      }
      row[ox + x] = px;
    }
  }
}

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::make(BitmapFont* font, float sx, float sy, Color3B colour) {
  // Shelves of cells, one pixel apart, in an atlas 1024 pixels wide.
  struct Placed {
    const Glyph* glyph;
    Cell cell;
  };
  std::vector<Placed> placed;
  for (const auto& [id, g] : font->description().glyphs) {
    (void)id;
    Cell c;
    if (g.rect.size.width > 0 && g.rect.size.height > 0 && font->page(g.page)) {
      // A glyph that has pixels keeps at least one at tiny scales; a width of 0 is reserved for
      // glyphs that draw nothing.
      c.w = std::max(1, int(std::lround(g.rect.size.width * sx)));
      c.h = std::max(1, int(std::lround(g.rect.size.height * sy)));
    }
    placed.push_back({&g, c});
  }
  // Tallest first, so cells on one shelf have similar heights and little space is lost below them.
  std::sort(placed.begin(), placed.end(),
            [](const Placed& a, const Placed& b) { return a.cell.h > b.cell.h; });
  constexpr int WIDTH = 1024;
  int x = 0, y = 0, shelf = 0;
  for (Placed& p : placed) {
    if (p.cell.w == 0) continue;
    if (p.cell.w > WIDTH) return nullptr;
    // A cell that would cross the right edge opens a new shelf: at x = 1000 a cell 30 wide would
    // reach 1030, so after a shelf 20 high at y = 0 it goes to x = 0, y = 21.
    if (x + p.cell.w > WIDTH) x = 0, y += shelf + 1, shelf = 0;
    p.cell.x = x, p.cell.y = y;
    x += p.cell.w + 1;
    shelf = std::max(shelf, p.cell.h);
  }
  // A font with nothing to draw still gets a surface one row high.
  const int height = std::max(1, y + shelf);
  if (WIDTH * height > MAX_ATLAS_PIXELS) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  for (const Placed& p : placed)
    if (p.cell.w > 0)
      resample(font->page(p.glyph->page)->surface(), p.glyph->rect, s, p.cell.x, p.cell.y, p.cell.w,
               p.cell.h, colour);
  std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas);
  atlas->texture_ = Texture::createWithSurface(s);
  if (!atlas->texture_) return nullptr;
  for (const Placed& p : placed) atlas->cells_.push_back({p.glyph, p.cell});
  // cell() searches by address with lower_bound, which needs this order.
  std::sort(atlas->cells_.begin(), atlas->cells_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return atlas;
}

GlyphAtlas* GlyphAtlas::find(BitmapFont* font, float sx, float sy, Color3B colour) {
  // Written as !(s > 0) so that NaN is refused too; as a key it would never equal itself and would
  // add an entry at each call.
  if (!font || !(sx > 0) || !(sy > 0)) return nullptr;
  const Key key{font, sx, sy, uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b};
  auto& list = entries();
  auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == key; });
  if (it == list.end()) {
    // A null result is stored as well, so an atlas that is too large is not attempted again at
    // every draw.
    list.push_front({key, Ref<BitmapFont>(font), make(font, sx, sy, colour)});
    if (list.size() > MAX_ENTRIES) list.pop_back();
  } else if (it != list.begin()) {
    // splice relinks the node without moving the entry, so atlas pointers already handed out stay
    // valid.
    list.splice(list.begin(), list, it);
  }
  return list.front().atlas.get();
}

void GlyphAtlas::clear() {
  entries().clear();
}

const GlyphAtlas::Cell* GlyphAtlas::cell(const Glyph* glyph) const {
  auto it = std::lower_bound(cells_.begin(), cells_.end(), glyph,
                             [](const auto& c, const Glyph* g) { return c.first < g; });
  return it != cells_.end() && it->first == glyph ? &it->second : nullptr;
}

}  // namespace platform
