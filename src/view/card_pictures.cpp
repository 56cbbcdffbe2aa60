// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/render_view.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "store/file_read.h"
#include "store/game_data.h"

using platform::Animation;
using platform::AnimationCache;
using platform::FileUtils;
using platform::Rect;
using platform::SpriteFrame;
using platform::Texture;
using platform::TextureCache;

namespace {

// Tells a directory set to "" (keep no copies) apart from one never set (use the default).
bool cacheDirSet = false;
std::string cacheDir;

// The copies kept: the five pictures (faces, back, markers, highlight,
// table) of the last four window sizes; older ones are removed.
constexpr size_t KEEP_FILES = 20;
// A copy is made only while the disk keeps this much room besides it: the
// player's saves come first.
constexpr uint64_t FREE_SPACE_FLOOR = uint64_t{64} << 20;
// What a copy ends with, after the picture: this mark and a digest of its
// pixels, so that a picture of the right size but other content is not used.
constexpr char DIGEST_MARK[8] = {'T', 'B', 'L', 'R', 'P', 'I', 'X', '1'};
constexpr size_t TRAILER = sizeof DIGEST_MARK + 8;

std::string currentCacheDir() {
  if (cacheDirSet) return cacheDir;
  return AppGameData::cacheDirectory();
}

// FNV-1a over the pixels, row by row (ARGB8888).
uint64_t pixelDigest(const SDL_Surface* s) {
  uint64_t h = 1469598103934665603ULL;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    for (size_t i = 0; i < size_t(s->w) * 4; ++i) h = (h ^ row[i]) * 1099511628211ULL;
  }
  return h;
}

uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Writes the copy beside its name under a fresh, unguessable temporary
// (never through a link planted there), checks every step and renames it in
// place; on any failure nothing is left.
bool saveCached(SDL_Surface* made, const std::string& dir, const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  struct statvfs vfs;
  const uint64_t need = uint64_t(made->w) * uint64_t(made->h) * 4 + FREE_SPACE_FLOOR;
  if (::statvfs(dir.c_str(), &vfs) != 0 || uint64_t(vfs.f_bavail) * vfs.f_frsize < need)
    return false;
  static std::random_device device;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + name + ".part-";
    for (int i = 0; i < 10; ++i) temp += "abcdefghijklmnopqrstuvwxyz"[device() % 26];
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  SDL_RWops* rw = SDL_RWFromFP(f, SDL_FALSE);
  bool ok = rw && IMG_SavePNG_RW(made, rw, 0) == 0;
  if (rw) SDL_RWclose(rw);  // the stream stays open
  uint8_t trailer[TRAILER];
  std::memcpy(trailer, DIGEST_MARK, sizeof DIGEST_MARK);
  const uint64_t digest = pixelDigest(made);
  std::memcpy(trailer + sizeof DIGEST_MARK, &digest, 8);
  ok = ok && std::fwrite(trailer, 1, TRAILER, f) == TRAILER && std::fflush(f) == 0 &&
       !std::ferror(f) && ::fsync(::fileno(f)) == 0;
  ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), (dir + name).c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Keeps the most recently used copies (a copy read is touched) and removes
// the rest, and temporaries a killed write left over ten minutes ago. Only
// regular files under the names the cache makes.
void pruneCache(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const std::string n = it->path().filename().string();
    const auto time = it->last_write_time(ec);
    if (ec) continue;
    if (n.find("@") == std::string::npos) continue;
    if (n.find(".png.part-") != std::string::npos) {
      if (now - time > std::chrono::minutes(10)) ::unlink(it->path().c_str());
    } else if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0) {
      copies.emplace_back(time, it->path());
    }
  }
  if (copies.size() <= KEEP_FILES) return;
  std::sort(copies.begin(), copies.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = KEEP_FILES; i < copies.size(); ++i) ::unlink(copies[i].second.c_str());
}

// How much of each source pixel falls into each destination pixel along one
// axis, for n source pixels shown as m.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// The weights of one Span add up to 1, so brightness is kept. Shrinking 3 pixels to 2 gives step
// 1.5: output 0 takes 2/3 of pixel 0 and 1/3 of pixel 1, output 1 takes 1/3 of pixel 1 and 2/3 of
// pixel 2. At n == m the step is 1 and each output takes exactly one source pixel.
std::vector<Span> spans(int n, int m) {
  std::vector<Span> out(static_cast<size_t>(m));
  const double step = double(n) / m;
  for (int i = 0; i < m; ++i) {
    double a = i * step, b = (i + 1) * step;
    if (step < 1) {
      // Enlarging: a tent over the two nearest source pixels.
      const double c = (a + b) / 2 - 0.5;
      // For 2 pixels shown as 4, output 0 has c = -0.25, clamped to pixel 0 alone; output 1 has c
      // = 0.25 and mixes 0.75 of pixel 0 with 0.25 of pixel 1.
      const int i0 = std::clamp(int(std::floor(c)), 0, n - 1);
      const int i1 = std::min(i0 + 1, n - 1);
      const float t = float(std::clamp(c - i0, 0.0, 1.0));
      out[size_t(i)].first = i0;
      // At the last source pixel there is no second one to read.
      if (i1 == i0)
        out[size_t(i)].weights = {1};
      else
        out[size_t(i)].weights = {1 - t, t};
      continue;
    }
    // Shrinking: the average of the source pixels the destination covers.
    const int first = int(std::floor(a));
    // Capped at n because rounding in (i + 1) * step may push the ceiling one past the cell, into
    // its neighbour.
    const int last = std::min(int(std::ceil(b)), n);
    Span& s = out[size_t(i)];
    s.first = first;
    for (int k = first; k < last; ++k) {
      // The length of source pixel k that lies inside [a, b); dividing by step turns it into a
      // share of the whole.
      double w = std::min(b, k + 1.0) - std::max(a, double(k));
      s.weights.push_back(float(w / step));
    }
  }
  return out;
}

// One cell of an ARGB8888 surface resampled into a cell of another, with
// alpha premultiplied while averaging so clear pixels lend no colour.
void resampleCell(const SDL_Surface* src, int sx, int sy, int sw, int sh, SDL_Surface* dst, int dx,
                  int dy, int dw, int dh) {
  // The two axes are independent, so the work is done in two passes: across each source row into
  // rows, then down the columns of rows.
  const std::vector<Span> hs = spans(sw, dw), vs = spans(sh, dh);
  // Holds sh rows of dw pixels, each as alpha from 0 to 1 followed by red, green and blue already
  // multiplied by it.
  std::vector<float> rows(size_t(sh) * size_t(dw) * 4);
  for (int y = 0; y < sh; ++y) {
    // pitch counts bytes and may include padding, so the row is found on a byte pointer before the
    // cast to 32-bit pixels.
    const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                         size_t(sy + y) * size_t(src->pitch));
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      const Span& s = hs[size_t(x)];
      for (size_t k = 0; k < s.weights.size(); ++k) {
        const uint32_t p = line[sx + s.first + int(k)];
        const float a = float(p >> 24) / 255.0f, w = s.weights[k];
        acc[0] += w * a;
        acc[1] += w * a * float((p >> 16) & 255);
        acc[2] += w * a * float((p >> 8) & 255);
        acc[3] += w * a * float(p & 255);
      }
      std::copy(acc, acc + 4, &rows[(size_t(y) * size_t(dw) + size_t(x)) * 4]);
    }
  }
  for (int y = 0; y < dh; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                            size_t(dy + y) * size_t(dst->pitch));
    const Span& s = vs[size_t(y)];
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < s.weights.size(); ++k) {
        const float* p = &rows[(size_t(s.first + int(k)) * size_t(dw) + size_t(x)) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += s.weights[k] * p[c];
      }
      auto byte = [](float v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
      const float a = acc[0];
      const uint32_t alpha = byte(a * 255);
      uint32_t px = alpha << 24;
      // Divides the alpha back out. Half opaque red and half clear gives a = 0.5 and a red sum of
      // 127.5, hence alpha 128 and full red 255, not a darkened red. An alpha that rounds to 0
      // leaves the pixel all zero, which also avoids dividing by zero.
      if (alpha > 0) px |= byte(acc[1] / a) << 16 | byte(acc[2] / a) << 8 | byte(acc[3] / a);
      out[dx + x] = px;
    }
  }
}

std::string cacheName(const std::string& sourceFile, int w, int h) {
  // The name carries the source's size and time, so new assets make new copies.
  std::error_code ec;
  const std::string path = FileUtils::Get().fullPathForFilename(sourceFile);
  const auto bytes = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
  const std::string stem = sourceFile.substr(0, sourceFile.rfind('.'));
  return stem + "-" + std::to_string(ec ? 0 : bytes) + "-" + std::to_string(ec ? 0 : time) + "@" +
         std::to_string(w) + "x" + std::to_string(h) + ".png";
}

// A kept copy, used only when it is what it should be: a regular file (no
// link) no larger than its pixels could make it, a PNG whose header gives
// the expected size before anything is decoded, and whose pixels match the
// digest it ends with. Null otherwise (the copy is then made again).
SDL_Surface* loadCached(const std::string& file, int width, int height) {
  const size_t limit = size_t(width) * size_t(height) * 4 + (size_t{1} << 16);
  const FileRead r = readRegularFile(file, limit, false);
  const std::vector<uint8_t>& b = r.bytes;
  if (r.status != FileRead::ok || r.longer || b.size() < 33 + TRAILER) return nullptr;
  static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(b.data(), SIGNATURE, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return nullptr;
  if (bigEndian32(b.data() + 16) != uint32_t(width) ||
      bigEndian32(b.data() + 20) != uint32_t(height))
    return nullptr;
  const uint8_t* trailer = b.data() + b.size() - TRAILER;
  if (std::memcmp(trailer, DIGEST_MARK, sizeof DIGEST_MARK) != 0) return nullptr;
  uint64_t digest;
  std::memcpy(&digest, trailer + sizeof DIGEST_MARK, 8);
  SDL_Surface* png =
      IMG_LoadTyped_RW(SDL_RWFromConstMem(b.data(), int(b.size() - TRAILER)), 1, "PNG");
  if (!png) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  if (!s) return nullptr;
  if (s->w != width || s->h != height || pixelDigest(s) != digest) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  ::utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);  // used now
  return s;
}

}  // namespace

void setPixelSheetCacheDir(const std::string& dir) {
  cacheDirSet = true;
  // The directory is later joined to the name by plain concatenation, so it must end in a slash;
  // "" stays "" to keep its meaning.
  cacheDir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

Animation* pixelSizedSheet(const std::string& sheet, const std::string& master, int columns,
                           int rows, int w, int h) {
  const std::string key = sheet + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (Animation* a = AnimationCache::Get().getAnimation(key)) return a;
  if (w <= 0 || h <= 0 || columns <= 0 || rows <= 0) return nullptr;

  // The master is an asset like the sheet: looked up where the assets are,
  // whatever directory the game was started from.
  const bool fromMaster =
      !master.empty() && FileUtils::Get().isFileExist(FileUtils::Get().fullPathForFilename(master));
  const std::string sourceFile = fromMaster ? master : sheet + ".png";
  const int sheetW = w * columns, sheetH = h * rows;
  const std::string dir = currentCacheDir();
  const std::string cached = dir.empty() ? "" : dir + cacheName(sourceFile, w, h);

  SDL_Surface* made = cached.empty() ? nullptr : loadCached(cached, sheetW, sheetH);
  if (!made) {
    Texture* source = TextureCache::Get().addImage(sourceFile);
    if (!source || !source->surface()) return nullptr;
    SDL_Surface* src = source->surface();
    made = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!made) return nullptr;
    const int cellW = src->w / columns, cellH = src->h / rows;
    if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        resampleCell(src, c * cellW, r * cellH, cellW, cellH, made, c * w, r * h, w, h);
    if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
    if (!cached.empty() && saveCached(made, dir, cacheName(sourceFile, w, h))) pruneCache(dir);
  }
  Texture* texture = TextureCache::Get().addSurface(key, made);
  if (!texture) return nullptr;
  std::vector<platform::Ref<SpriteFrame>> keep;
  std::vector<SpriteFrame*> frames;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      keep.push_back(SpriteFrame::createWithTexture(
          texture, Rect(float(c * w), float(r * h), float(w), float(h))));
      frames.push_back(keep.back());
    }
  AnimationCache::Get().addAnimation(Animation::create(frames, 0, 1), key);
  return AnimationCache::Get().getAnimation(key);
}

bool showAtPixelSize(platform::Sprite* sprite, const std::string& sheet) {
  platform::RenderView* view = platform::Director::Get().getRenderView();
  if (!sprite || !view || !sprite->getSpriteFrame()) return false;
  const platform::AffineTransform world =
      view->designToPixels() * sprite->getNodeToWorldTransform();
  const platform::Size content = sprite->getContentSize();
  const int w = int(std::lround(content.width * std::fabs(world.a)));
  const int h = int(std::lround(content.height * std::fabs(world.d)));
  const platform::AffineTransform parent =
      sprite->getParent() ? view->designToPixels() * sprite->getParent()->getNodeToWorldTransform()
                          : view->designToPixels();
  if (w <= 0 || h <= 0 || parent.a == 0 || parent.d == 0) return false;
  Animation* copy = pixelSizedSheet(sheet, "", 1, 1, w, h);
  if (!copy || !copy->frame(0)) return false;
  sprite->setSpriteFrame(copy->frame(0));
  // One picture pixel to one window pixel.
  sprite->setScale(1 / std::fabs(parent.a), 1 / std::fabs(parent.d));
  return true;
}
