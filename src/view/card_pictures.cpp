// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/render_view.h"
#include "platform/sprite.h"
#include "platform/texture.h"

using platform::Animation;
using platform::AnimationCache;
using platform::FileUtils;
using platform::Rect;
using platform::SpriteFrame;
using platform::Texture;
using platform::TextureCache;

namespace {

bool cacheDirSet = false;
std::string cacheDir;

std::string currentCacheDir() {
  if (cacheDirSet) return cacheDir;
  return FileUtils::get().getWritablePath() + "cards/";
}

// How much of each source pixel falls into each destination pixel along one
// axis, for n source pixels shown as m.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> spans(int n, int m) {
  std::vector<Span> out(static_cast<size_t>(m));
  const double step = double(n) / m;
  for (int i = 0; i < m; ++i) {
    double a = i * step, b = (i + 1) * step;
    if (step < 1) {
      // Enlarging: a tent over the two nearest source pixels.
      const double c = (a + b) / 2 - 0.5;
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
    const int last = std::min(int(std::ceil(b)), n);
    Span& s = out[size_t(i)];
    s.first = first;
    for (int k = first; k < last; ++k) {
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
  const std::vector<Span> hs = spans(sw, dw), vs = spans(sh, dh);
  std::vector<float> rows(size_t(sh) * size_t(dw) * 4);
  for (int y = 0; y < sh; ++y) {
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
      if (alpha > 0) px |= byte(acc[1] / a) << 16 | byte(acc[2] / a) << 8 | byte(acc[3] / a);
      out[dx + x] = px;
    }
  }
}

std::string cacheName(const std::string& sourceFile, int w, int h) {
  // The name carries the source's size and time, so new assets make new copies.
  std::error_code ec;
  const std::string path = FileUtils::get().fullPathForFilename(sourceFile);
  const auto bytes = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
  const std::string stem = sourceFile.substr(0, sourceFile.rfind('.'));
  return stem + "-" + std::to_string(ec ? 0 : bytes) + "-" + std::to_string(ec ? 0 : time) + "@" +
         std::to_string(w) + "x" + std::to_string(h) + ".png";
}

SDL_Surface* loadCached(const std::string& file, int width, int height) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return nullptr;
  if (s->w != width || s->h != height) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace

void setPixelSheetCacheDir(const std::string& dir) {
  cacheDirSet = true;
  cacheDir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

Animation* pixelSizedSheet(const std::string& sheet, const std::string& master, int columns,
                           int rows, int w, int h) {
  const std::string key = sheet + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (Animation* a = AnimationCache::get().getAnimation(key)) return a;
  if (w <= 0 || h <= 0 || columns <= 0 || rows <= 0) return nullptr;

  const bool fromMaster = !master.empty() && FileUtils::get().isFileExist(master);
  const std::string sourceFile = fromMaster ? master : sheet + ".png";
  const int sheetW = w * columns, sheetH = h * rows;
  const std::string dir = currentCacheDir();
  const std::string cached = dir.empty() ? "" : dir + cacheName(sourceFile, w, h);

  SDL_Surface* made = cached.empty() ? nullptr : loadCached(cached, sheetW, sheetH);
  if (!made) {
    Texture* source = TextureCache::get().addImage(sourceFile);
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
    if (!cached.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      // Written beside and renamed, so a half-written copy is never read.
      const std::string part = cached + ".part";
      if (!ec && IMG_SavePNG(made, part.c_str()) == 0) std::filesystem::rename(part, cached, ec);
    }
  }
  Texture* texture = TextureCache::get().addSurface(key, made);
  if (!texture) return nullptr;
  std::vector<platform::Ref<SpriteFrame>> keep;
  std::vector<SpriteFrame*> frames;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      keep.push_back(SpriteFrame::createWithTexture(
          texture, Rect(float(c * w), float(r * h), float(w), float(h))));
      frames.push_back(keep.back());
    }
  AnimationCache::get().addAnimation(Animation::create(frames, 0, 1), key);
  return AnimationCache::get().getAnimation(key);
}

bool showAtPixelSize(platform::Sprite* sprite, const std::string& sheet) {
  platform::RenderView* view = platform::Director::get().getRenderView();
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
