// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_font.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/file_utils.h"
#include "platform/log.h"

namespace platform {
namespace {

// Turns a text .fnt file into a font and places strings with it. BitmapFont::load reads the file,
// parseFnt splits each line into fields and fills a FontDescription, and create joins that with
// the page textures. layout then decodes UTF-8, breaks the code points into lines, and positions
// the glyphs using the same advances and kernings it measured with. FontCache keeps loaded fonts
// by file name. After create a font's description does not change, so the glyph pointers in a
// layout stay valid while the font lives.
constexpr int kMaxPages = 64;  // a font with more pages than this is not ours

struct Field {
  std::string key, value;
};

// "tag key=value key="quoted value" ..." into the tag and its fields.
std::string splitLine(const std::string& line, std::vector<Field>& fields) {
  fields.clear();
  size_t i = 0, n = line.size();
  auto skipSpace = [&] {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipSpace();
  size_t start = i;
  while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
  std::string tag = line.substr(start, i - start);
  while (true) {
    skipSpace();
    if (i >= n) break;
    size_t k = i;
    while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    // A key without '=' is kept as a field with an empty value.
    Field f{line.substr(k, i - k), {}};
    if (i < n && line[i] == '=') {
      ++i;
      if (i < n && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        // An unclosed quote takes the rest of the line as its value.
        if (close == std::string::npos) close = n;
        f.value = line.substr(i + 1, close - i - 1);
        i = close < n ? close + 1 : n;
      } else {
        size_t v = i;
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        f.value = line.substr(v, i - v);
      }
    }
    fields.push_back(std::move(f));
  }
  return tag;
}

// The whole string must be one decimal int: "-3" passes, while "", "1.5" and "12px" fail and leave
// out untouched.
bool toNumber(const std::string& s, float& out) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = float(v);
  return true;
}

// Reads the named integer fields; false on a malformed number.
bool readNumbers(const std::vector<Field>& fields,
                 std::initializer_list<std::pair<const char*, float*>> wanted, std::string& bad) {
  // Fields nobody asked for are skipped, and a wanted one that is absent keeps the caller's
  // default. If a key appears twice, the later value wins.
  for (const Field& f : fields) {
    for (auto& [name, dst] : wanted) {
      if (f.key != name) continue;
      if (!toNumber(f.value, *dst)) {
        bad = f.key + "=" + f.value;
        return false;
      }
    }
  }
  return true;
}

// The casts to uint32_t keep a negative second code from spreading its sign bits over the first.
// The pair (65, 86) becomes 65 * 2^32 + 86, distinct from (86, 65).
uint64_t kernKey(int a, int b) {
  return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

}  // namespace

bool parseFnt(const std::string& text, FontDescription& out, std::string& error) {
  // Starts from an empty description, so nothing of an earlier parse survives. On failure out may
  // be partly filled.
  out = FontDescription();
  std::istringstream in(text);
  std::string line, bad;
  std::vector<Field> fields;
  bool haveCommon = false;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::string tag = splitLine(line, fields);
    if (tag == "common") {
      if (!readNumbers(fields, {{"lineHeight", &out.lineHeight}, {"base", &out.base}}, bad))
        return fail("bad number " + bad);
      haveCommon = true;
    } else if (tag == "page") {
      // The -1 stands for a missing id, which the range check below rejects.
      float id = -1;
      std::string file;
      if (!readNumbers(fields, {{"id", &id}}, bad)) return fail("bad number " + bad);
      for (auto& f : fields)
        if (f.key == "file") file = f.value;
      if (id < 0 || id >= kMaxPages || file.empty()) return fail("bad page");
      // Pages may come in any order. With ids 0 and 2 the list grows to three, and slot 1 stays
      // empty for the check after the loop to catch.
      if (out.pages.size() <= size_t(id)) out.pages.resize(size_t(id) + 1);
      out.pages[size_t(id)] = file;
    } else if (tag == "char") {
      Glyph g;
      float id = -1, x = 0, y = 0, w = 0, h = 0, page = 0;
      if (!readNumbers(fields,
                       {{"id", &id},
                        {"x", &x},
                        {"y", &y},
                        {"width", &w},
                        {"height", &h},
                        {"xoffset", &g.xOffset},
                        {"yoffset", &g.yOffset},
                        {"xadvance", &g.xAdvance},
                        {"page", &page}},
                       bad))
        return fail("bad number " + bad);
      if (id < 0 || w < 0 || h < 0 || x < 0 || y < 0 || page < 0) return fail("bad char");
      g.id = int(id);
      g.rect = {x, y, w, h};
      g.page = int(page);
      // A repeated id replaces the earlier glyph.
      out.glyphs[g.id] = g;
    } else if (tag == "kerning") {
      float first = 0, second = 0, amount = 0;
      if (!readNumbers(fields, {{"first", &first}, {"second", &second}, {"amount", &amount}}, bad))
        return fail("bad number " + bad);
      out.kernings[kernKey(int(first), int(second))] = amount;
    }
    // info, chars, kernings and unknown lines carry nothing we need.
  }
  if (!haveCommon || out.lineHeight <= 0) return fail("no common line with a line height");
  if (out.pages.empty()) return fail("no page");
  for (auto& p : out.pages)
    if (p.empty()) return fail("a page id is missing");
  // Checked only after the last line, because a char line may come before the page line it refers
  // to.
  for (auto& [id, g] : out.glyphs)
    if (g.page >= int(out.pages.size())) return fail("char " + std::to_string(id) + " on no page");
  return true;
}

std::vector<int> decodeUtf8(const std::string& s) {
  std::vector<int> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte's high bits give the sequence length. Continuation bytes (0x80 to 0xBF) and
    // 0xF8 upwards give 0, as they cannot start a character.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and the
    // loop makes (3 << 6) | 0x29 = 0xE9.
    int cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char d = s[i + k];
      if ((d >> 6) != 2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only one byte is skipped, so the next one gets its own chance: C3 41
    // yields U+FFFD and then 'A'.
    i += ok ? len : 1;
  }
  return out;
}

Ref<BitmapFont> BitmapFont::create(FontDescription description, std::vector<Ref<Texture>> pages) {
  // One non-null texture per described page, in the same order, lets Glyph::page index pages_
  // directly.
  if (pages.size() != description.pages.size()) return nullptr;
  for (auto& p : pages)
    if (!p) return nullptr;
  Ref<BitmapFont> f(new BitmapFont);
  f->desc_ = std::move(description);
  f->pages_ = std::move(pages);
  return f;
}

Ref<BitmapFont> BitmapFont::load(const std::string& file) {
  std::string text, error;
  if (!FileUtils::Get().readFile(FileUtils::Get().fullPathForFilename(file), text)) {
    log("BitmapFont: cannot read \"%s\"", file.c_str());
    return nullptr;
  }
  FontDescription d;
  if (!parseFnt(text, d, error)) {
    log("BitmapFont: \"%s\" %s", file.c_str(), error.c_str());
    return nullptr;
  }
  size_t slash = file.rfind('/');
  // Keeps the slash, since page names are relative to the .fnt file: "fonts/a.fnt" gives "fonts/",
  // and a bare name gives "".
  std::string dir = slash == std::string::npos ? "" : file.substr(0, slash + 1);
  std::vector<Ref<Texture>> pages;
  for (auto& p : d.pages) {
    Texture* t = TextureCache::Get().addImage(dir + p);
    if (!t) return nullptr;
    pages.emplace_back(t);
  }
  return create(std::move(d), std::move(pages));
}

Texture* BitmapFont::page(int index) const {
  return index >= 0 && index < int(pages_.size()) ? pages_[index].get() : nullptr;
}

// The pointer goes into the font's own table, and layout stores it in each PlacedGlyph, so a
// TextLayout must not be used after its font is gone.
const Glyph* BitmapFont::glyph(int cp) const {
  auto it = desc_.glyphs.find(cp);
  return it == desc_.glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(int a, int b) const {
  if (desc_.kernings.empty()) return 0;
  auto it = desc_.kernings.find(kernKey(a, b));
  return it == desc_.kernings.end() ? 0 : it->second;
}

TextLayout BitmapFont::layout(const std::string& text, float lineWidth, TextAlign align) const {
  std::vector<int> cps = decodeUtf8(text);
  // Makes "\r\n" act as a single break.
  std::erase(cps, '\r');
  auto advance = [&](const std::vector<int>& line) {
    float w = 0;
    int prev = -1;
    for (int cp : line) {
      const Glyph* g = glyph(cp);
      // A character the font lacks leaves prev alone, so its neighbours are kerned as if adjacent.
      // The placement loop below does the same, or measured widths would not match.
      if (!g) continue;
      if (prev >= 0) w += kerning(prev, cp);
      w += g->xAdvance;
      prev = cp;
    }
    return w;
  };
  auto trimmed = [](std::vector<int> line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  };

  // Break into lines.
  std::vector<std::vector<int>> lines;
  std::vector<int> para;
  auto flushParagraph = [&] {
    // Without a wrap width the paragraph is one line, its spaces included.
    if (lineWidth <= 0) {
      lines.push_back(para);
      para.clear();
      return;
    }
    std::vector<int> line;
    size_t i = 0;
    // Each round takes a run of spaces and the word after it, and adds both to the line if the
    // result still fits.
    while (i < para.size()) {
      size_t j = i;
      while (j < para.size() && para[j] == ' ') ++j;
      size_t k = j;
      while (k < para.size() && para[k] != ' ') ++k;
      std::vector<int> spaces(para.begin() + i, para.begin() + j);
      std::vector<int> word(para.begin() + j, para.begin() + k);
      i = k;
      if (word.empty()) break;  // trailing spaces
      std::vector<int> candidate = line;
      candidate.insert(candidate.end(), spaces.begin(), spaces.end());
      candidate.insert(candidate.end(), word.begin(), word.end());
      // The whole candidate is measured again, since kerning between the old end and the new part
      // also counts.
      if (advance(candidate) <= lineWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) {
        lines.push_back(line);  // the spaces at a break are dropped
        line.clear();
        if (advance(word) <= lineWidth) {
          line = std::move(word);
          continue;
        }
        // The finished line is already stored, so only the word is split, without the spaces
        // before it.
        candidate = word;
      }
      // A word wider than a line: split it where it overflows.
      for (int cp : candidate) {
        line.push_back(cp);
        // A line keeps at least one character even if that alone is too wide, so no empty lines
        // arise here. With advances of 10 and a width of 25, "ABCDE" becomes "AB", "CD" and "E".
        if (line.size() > 1 && advance(line) > lineWidth) {
          line.pop_back();
          lines.push_back(line);
          line = {cp};
        }
      }
    }
    // An empty paragraph still adds its empty line, which gives "\n\n" its height.
    lines.push_back(line);
    para.clear();
  };
  for (int cp : cps) {
    if (cp == '\n')
      flushParagraph();
    else
      para.push_back(cp);
  }
  // The last paragraph has no '\n' to end it. For the same reason "A\n" makes two lines.
  flushParagraph();
  // The flush above added one line even for empty text; dropping it gives a size of zero.
  if (cps.empty()) lines.clear();

  TextLayout out;
  float h = desc_.lineHeight;
  float width = 0;
  for (auto& l : lines) {
    // Trailing spaces are left out, so they do not shift centred or right-aligned lines.
    out.lineWidths.push_back(advance(trimmed(l)));
    width = std::max(width, out.lineWidths.back());
  }
  out.size = {width, h * float(lines.size())};
  for (size_t i = 0; i < lines.size(); ++i) {
    // y points up, so the first line has the highest top: two lines of height 20 start at 40 and
    // 20.
    float top = out.size.height - h * float(i);
    float lw = out.lineWidths[i];
    // Lines are aligned within the widest one, not within lineWidth. For widths 100 and 60, the
    // shorter line starts at 20 when centred and at 40 when right-aligned.
    float pen = align == TextAlign::Left     ? 0
                : align == TextAlign::Center ? (width - lw) / 2
                                             : width - lw;
    int prev = -1;
    for (int cp : lines[i]) {
      const Glyph* g = glyph(cp);
      if (!g) continue;
      if (prev >= 0) pen += kerning(prev, cp);
      // yOffset counts down from the line's top, while the result is a bottom edge: top 40, offset
      // 3 and height 12 give 25.
      out.glyphs.push_back({g, {pen + g->xOffset, top - g->yOffset - g->rect.size.height}});
      pen += g->xAdvance;
      prev = cp;
    }
  }
  return out;
}

FontCache& FontCache::Get() {
  static FontCache instance;
  return instance;
}

BitmapFont* FontCache::font(const std::string& file) {
  if (auto it = fonts_.find(file); it != fonts_.end()) return it->second;
  Ref<BitmapFont> f = BitmapFont::load(file);
  // A failed load is not stored, so the next call reads the file again.
  if (f) fonts_[file] = f;
  return f;
}

}  // namespace platform
