// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing shapes of the effects: a curve maps a normalised time through a
// piecewise cubic Hermite spline, given by control points with values and
// slopes, and rescales the result into an output range.

class CurvedValHermite {
 public:
  static constexpr int MAX_POINTS = 16;
  struct Point {
    float x, y, slope;
  };
  struct Piece {
    float a, b, c, d;
  };

  void setInRange(float min, float max) {
    inMin = min;
    inMax = max;
  }
  void setOutRange(float min, float max) {
    outMin = min;
    outMax = max;
  }
  // Appends a control point (x strictly increasing); ignored when full.
  void addPoint(float x, float y, float slope);
  void createPiece(int i);
  bool build();
  void rebuild() { built = false; }
  float evaluate(float x);
  float getOutValue(float t);

  Point points[MAX_POINTS] = {};
  Piece pieces[MAX_POINTS] = {};
  bool built = false;
  int pointCount = 0;
  float inMin = 0, inMax = 1;
  float outMin = 0, outMax = 1;
};

// The thirteen curves of the game, built once. Slots 4 (explosion scale),
// 5 (explosion fade), 9 (banner fade), 11 (deal-in flight) and 12 (the win
// popup's overshoot) are filled; the others are empty and evaluate to 0.
class CurvedVals {
 public:
  static constexpr int SLOTS = 13;
  static CurvedVals* Get();
  static void Release();

  CurvedValHermite slot[SLOTS];

 private:
  CurvedVals();
  static CurvedVals* instance_;
};
