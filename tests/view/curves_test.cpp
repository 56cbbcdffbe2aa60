// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "view/curves.h"

// Checks Hermite curves, both those read by slot number from the shared CurvedVals table and small
// ones put together by hand. An input is placed within the in range, the cubic between the points
// gives a value there, and the out range scales the result. The hand-made curves cover too few
// points, an empty range and slopes other than zero.
TEST(CurvesTest, TheSlotsTheGameReads) {
  CurvedVals* v = CurvedVals::Get();
  CurvedValHermite& flight = v->slot[11];
  EXPECT_FLOAT_EQ(flight.getOutValue(0), 0);
  EXPECT_FLOAT_EQ(flight.getOutValue(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(flight.getOutValue(1), 1);
  EXPECT_NEAR(flight.getOutValue(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6) << "smoothstep";
  EXPECT_FLOAT_EQ(flight.getOutValue(3), 1) << "inputs above the range take the last value";
  // Below the range the first span's cubic goes on: 3t^2 - 2t^3 at -0.5 is 1.
  EXPECT_NEAR(flight.getOutValue(-0.5f), 1.0f, 1e-6);

  CurvedValHermite& banner = v->slot[9];
  // The samples cover a plateau: the curve has reached 1 by 0.2 and still holds it at 0.78.
  for (float t : {0.2f, 0.3f, 0.5f, 0.7f, 0.78f}) EXPECT_NEAR(banner.getOutValue(t), 1, 1e-6) << t;
  EXPECT_FLOAT_EQ(banner.getOutValue(0), 0);
  EXPECT_FLOAT_EQ(banner.getOutValue(1), 0);
  EXPECT_GT(banner.getOutValue(0.1f), 0.4f);
  EXPECT_LT(banner.getOutValue(0.1f), 0.6f);

  // The explosion's scale is mapped through its range twice: 0.617 to 1.374.
  EXPECT_NEAR(v->slot[4].getOutValue(0), 0.33f + 0.33f * 0.87f, 1e-5);
  EXPECT_NEAR(v->slot[4].getOutValue(1), 0.33f + 1.2f * 0.87f, 1e-5);
  EXPECT_FLOAT_EQ(v->slot[5].getOutValue(0), 1);
  EXPECT_FLOAT_EQ(v->slot[5].getOutValue(1), 0);
  EXPECT_FLOAT_EQ(v->slot[12].getOutValue(0), 7);
  EXPECT_FLOAT_EQ(v->slot[12].getOutValue(0.3f), 1);
}

TEST(CurvesTest, DegenerateCurves) {
  CurvedValHermite none;
  EXPECT_FALSE(none.build());
  EXPECT_FLOAT_EQ(none.getOutValue(0.5f), 0) << "fewer than two points";
  none.addPoint(0, 5, 0);
  // One point spans no segment, so the answer stays 0 and not the 5 just added.
  EXPECT_FLOAT_EQ(none.evaluate(0.5f), 0);

  CurvedValHermite flat;
  flat.addPoint(0, 0, 0);
  flat.addPoint(1, 1, 0);
  flat.setInRange(2, 2);
  EXPECT_FLOAT_EQ(flat.getOutValue(2), 0) << "an empty input range";
  flat.setInRange(10, 20);
  flat.setOutRange(100, 200);
  // 15 is halfway from 10 to 20, the cubic gives 0.5 there, and halfway from 100 to 200 is 150.
  EXPECT_FLOAT_EQ(flat.getOutValue(15), 150);
  // A slope is honoured: a straight line through both points.
  CurvedValHermite line;
  line.addPoint(0, 0, 1);
  line.addPoint(1, 1, 1);
  EXPECT_FLOAT_EQ(line.evaluate(0.3f), 0.3f);
}
