// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/curves.h"

#include <algorithm>

void CurvedValHermite::addPoint(float x, float y, float slope) {
  if (pointCount >= MAX_POINTS) return;
  points[pointCount++] = {x, y, slope};
  built = false;
}

// Newton form on the doubled nodes x0, x0, x1, x1: the cubic through both
// points with the given slopes.
void CurvedValHermite::createPiece(int i) {
  const Point& p0 = points[i];
  const Point& p1 = points[i + 1];
  const float h = p1.x - p0.x;
  const float l = (p1.y - p0.y) / h;
  const float c = (l - p0.slope) / h;
  const float d = ((p1.slope - l) / h - c) / h;
  pieces[i] = {p0.y, p0.slope, c, d};
}

bool CurvedValHermite::build() {
  if (pointCount < 2) return false;
  for (int i = 0; i + 1 < pointCount; ++i) createPiece(i);
  built = true;
  return true;
}

float CurvedValHermite::evaluate(float x) {
  if (!built && !build()) return 0;
  for (int i = 0; i + 1 < pointCount; ++i) {
    if (points[i + 1].x > x) {
      // Left of the first point this extrapolates span 0's cubic.
      const Piece& p = pieces[i];
      const float u = x - points[i].x;
      return p.a + p.b * u + p.c * u * u + p.d * u * u * (x - points[i + 1].x);
    }
  }
  return points[pointCount - 1].y;
}

float CurvedValHermite::getOutValue(float t) {
  if (inMax - inMin == 0) return 0;
  const float u = std::min((t - inMin) / (inMax - inMin), 1.0f);
  return outMin + evaluate(u) * (outMax - outMin);
}

CurvedVals* CurvedVals::instance_ = nullptr;

CurvedVals* CurvedVals::Get() {
  if (!instance_) instance_ = new CurvedVals();
  return instance_;
}

void CurvedVals::Release() {
  delete instance_;
  instance_ = nullptr;
}

CurvedVals::CurvedVals() {
  struct P {
    float x, y;
  };
  auto make = [this](int n, std::initializer_list<P> pts, float outMin, float outMax) {
    CurvedValHermite& c = slot[n];
    for (const P& p : pts) c.addPoint(p.x, p.y, 0);
    c.setInRange(0, 1);
    c.setOutRange(outMin, outMax);
    c.build();
  };
  // Every slope is 0: each span eases in and out between its two values.
  // The other slots are kept empty (they evaluate to 0).
  make(4, {{0, 0.33f}, {1, 1.2f}}, 0.33f, 1.2f);
  make(5, {{0, 1}, {1, 0}}, 0, 1);
  make(9, {{0, 0}, {0.2f, 1}, {0.78f, 1}, {1, 0}}, 0, 1);
  make(11, {{0, 0}, {1, 1}}, 0, 1);
  make(12, {{0, 7}, {0.3f, 1}, {1, 1}}, 0, 1);
}
