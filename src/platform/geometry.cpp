// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/geometry.h"

#include <algorithm>

namespace platform {

// Composes and inverts transforms and finds the bounds of transformed rectangles. In a product the
// inner offset passes through the outer matrix: scaling by 2 after moving by 3 gives tx 6.
AffineTransform AffineTransform::operator*(const AffineTransform& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, 0, 0};  // a zero scale collapses everything; nothing maps back
  float id = 1 / det;
  // The offset is undone too: scale 2 with tx 6 yields scale 0.5 with tx -3.
  return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
  // All four corners are needed, since a rotation can make any of them the outermost.
  Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
               apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
