// SPDX-License-Identifier: GPL-2.0-or-later
// Pixel-exact checks of the drawing operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/Console.h"
#include "console/Drawing.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "tests/PlayEnds.h"

namespace orvokki {
namespace {

using testing::errorOf;

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Screen& screen, std::uint8_t colour) {
  Pixels set;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      if (screen.at(x, y) == colour) set.emplace(x, y);
    }
  }
  return set;
}

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    console.setScreenMode();
    console.setColor(14);
  }
  Pixels lit() const { return pixelsOf(console.screen(), 14); }
  int count(std::uint8_t colour) const {
    return countColours(console.screen(), 0, 0, 639, 349)[colour];
  }

  HeadlessHost host;
  Console console{host};
};

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  Pixels expected;
};

class LineTest : public DrawingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, SetsExactlyTheTracedPixels) {
  const LineCase& c = GetParam();
  drawLine(console, c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(lit(), c.expected);
  EXPECT_EQ(console.drawState().drawPosition, (Point{c.x2, c.y2}));
}

Pixels run(int x1, int x2, int y) {
  Pixels p;
  for (int x = x1; x <= x2; ++x) p.emplace(x, y);
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        LineCase{"TieStepsMinor", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"ReversedGivesSamePixels", 4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"Rising", 0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        LineCase{"Steep", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        LineCase{
            "PotSide", 22, 185, 30, 210, {{22, 185}, {22, 186}, {23, 187}, {23, 188}, {23, 189},
                                          {24, 190}, {24, 191}, {24, 192}, {25, 193}, {25, 194},
                                          {25, 195}, {26, 196}, {26, 197}, {26, 198}, {26, 199},
                                          {27, 200}, {27, 201}, {27, 202}, {28, 203}, {28, 204},
                                          {28, 205}, {29, 206}, {29, 207}, {29, 208}, {30, 209},
                                          {30, 210}}},
        LineCase{"Horizontal", 30, 210, 50, 210, run(30, 50, 210)},
        LineCase{"SinglePoint", 7, 9, 7, 9, {{7, 9}}},
        LineCase{"ClippedAtLeftEdge", -10, 100, 10, 100, run(0, 10, 100)},
        LineCase{"ClippedAtRightEdge", 630, 5, 700, 5, run(630, 639, 5)},
        LineCase{"VerticalClippedTopAndBottom", 3, -50, 3, 400,
                 [] {
                   Pixels p;
                   for (int y = 0; y <= 349; ++y) p.emplace(3, y);
                   return p;
                 }()},
        LineCase{"WhollyOffScreen", -10, -10, -1, 500, {}},
        LineCase{"BothBelow", 5, 360, 600, 900, {}}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// A line that leaves the screen is cut to it in single precision, each
// operation rounded by itself, the cut points rounded to the nearest integer
// (halves to even), and then the line between the cut points is traced: its
// pixels are those of that shorter line, not the on-screen pixels of the
// whole one.
TEST_F(DrawingTest, ClippedLineIsTheTracedLineBetweenItsCutPoints) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    int cx1, cy1, cx2, cy2;  // the cut points
  };
  const Case cases[] = {
      {"diagonal from above left", -10, -10, 10, 10, 0, 0, 10, 10},
      // Uncut, the line would set (3, 9), (11, 10), (19, 11) instead.
      {"shallow from the left", -1, 8, 23, 11, 0, 8, 23, 11},
      {"cut at 2.5 rounds to 2", -2, 2, 2, 3, 0, 2, 2, 3},
      {"cut at 3.5 rounds to 4", -2, 3, 2, 4, 0, 4, 2, 4},
      // 432.50003 in single precision; a fused multiply-add would give 432.
      {"steep through two edges", 495, 534, -680, -2944, 433, 349, 315, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.clearScreen();
    traceLine(console.screen(), c.cx1, c.cy1, c.cx2, c.cy2, 9);
    const Pixels expected = pixelsOf(console.screen(), 9);
    console.clearScreen();
    drawLine(console, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(), expected);
  }
}

// Far beyond the screen a single-precision cut can keep bouncing between two
// edges; the line's part on the screen is still drawn.
TEST_F(DrawingTest, LineWithAFarEndStillDrawsItsPartOnTheScreen) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  const Case cases[] = {
      {1459203021, -532057468, 0, 0, {{0, 0}}},
      {-375, -496434788, 0, 336, {{0, 336}}},
      {-101266010, -331141911, 0, 349, {{0, 349}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << ", " << c.y1);
    console.clearScreen();
    drawLine(console, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(), c.expected);
  }
}

TEST_F(DrawingTest, BoxUsesItsOwnColourAndLeavesTheInside) {
  console.setColor(9);
  drawBox(console, 36, 184, 42, 155, 2);
  const Pixels green = pixelsOf(console.screen(), 2);
  EXPECT_EQ(green.size(), 70u);
  for (const auto& [x, y] : green) {
    EXPECT_TRUE(x == 36 || x == 42 || y == 155 || y == 184) << x << "," << y;
  }
  EXPECT_EQ(count(9), 0);
  EXPECT_EQ(console.drawState().drawPosition, (Point{42, 155}));
  drawBox(console, 10, 10, 20, 20, 18);  // colour AND 15
  EXPECT_EQ(count(2), 70 + 40);
}

TEST_F(DrawingTest, BoxColourIsTheLowFourBitsOfTheValue) {
  for (const auto& [given, drawn] : {std::pair{2, 2}, {10, 10}, {18, 2}, {31, 15}, {-6, 10}}) {
    console.clearScreen();
    drawBox(console, 10, 10, 20, 20, given);
    EXPECT_EQ(count(static_cast<std::uint8_t>(drawn)), 40) << given;
  }
}

TEST_F(DrawingTest, CircleOfRadiusTenMatchesItsQuadrant) {
  drawCircle(console, 100, 100, 10);
  const std::vector<std::pair<int, int>> quadrant = {{0, 7},  {1, 7},  {2, 7}, {3, 7}, {4, 6},
                                                     {5, 6},  {6, 6},  {7, 5}, {8, 4}, {9, 3},
                                                     {10, 2}, {10, 1}, {10, 0}};
  Pixels expected;
  for (const auto& [x, y] : quadrant) {
    for (const int sx : {-1, 1}) {
      for (const int sy : {-1, 1}) expected.emplace(100 + sx * x, 100 + sy * y);
    }
  }
  EXPECT_EQ(expected.size(), 48u);
  EXPECT_EQ(lit(), expected);
  EXPECT_EQ(console.drawState().drawPosition, (Point{100, 100}));
}

TEST_F(DrawingTest, CircleOfRadius36Has176Pixels) {
  drawCircle(console, 200, 246, 36);
  const Pixels p = lit();
  EXPECT_EQ(p.size(), 176u);
  EXPECT_EQ(p.begin()->first, 164);
  EXPECT_EQ(p.rbegin()->first, 236);
  EXPECT_TRUE(p.count({200, 220}) && p.count({200, 272}) && p.count({207, 272}));
}

TEST_F(DrawingTest, CircleOfRadiusZeroIsFourPixels) {
  drawCircle(console, 50, 60, 0);
  EXPECT_EQ(lit(), (Pixels{{49, 60}, {51, 60}, {50, 59}, {50, 61}}));
}

// The vertical radius is the radius times the aspect, rounded: 3 for radius
// 4 (2.92) and 4 for radius 5 (3.65), where cutting off would give 2 and 3.
TEST_F(DrawingTest, CircleHeightIsTheRoundedScaledRadius) {
  const std::pair<int, int> cases[] = {{4, 3}, {5, 4}, {10, 7}, {36, 26}};
  for (const auto& [r, ry] : cases) {
    SCOPED_TRACE("radius " + std::to_string(r));
    console.clearScreen();
    drawCircle(console, 100, 100, r);
    int top = kScreenHeightPx, bottom = -1, left = kScreenWidthPx, right = -1;
    for (const auto& [x, y] : lit()) {
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    EXPECT_EQ(top, 100 - ry);
    EXPECT_EQ(bottom, 100 + ry);
    EXPECT_EQ(left, 100 - r);
    EXPECT_EQ(right, 100 + r);
  }
}

TEST_F(DrawingTest, CirclesThatCannotBeScaledDrawNothing) {
  for (const int r : {-1, -1000, 6554, 100000, 2147483647}) {
    drawCircle(console, 5, 6 + r % 7, r);
    EXPECT_EQ(count(14), 0) << r;
    EXPECT_EQ(console.drawState().drawPosition, (Point{5, 6 + r % 7})) << r;
  }
  // For 607400100, 100 r^2 overflows even 64 bits and wraps to a number that
  // fits in 32; a walk with such coefficients would trace a diagonal, here
  // placed across the screen. Nothing may be drawn.
  const int wrapping = 607400100;
  const int half = static_cast<int>(wrapping * 0.73 / 2);
  drawCircle(console, 320 - half, 175 - half, wrapping);
  EXPECT_EQ(count(14), 0);
  drawCircle(console, 100 - 6553, 175, 6553);  // the largest radius whose 100 r^2 fits
  EXPECT_GT(count(14), 0);
}

TEST_F(DrawingTest, ExtremeCoordinatesAreClippedWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  drawCircle(console, kMax, kMin, 10);
  drawCircle(console, kMin, 175, 6000);
  paintRegion(console, kMax, kMin);
  EXPECT_EQ(count(14), 0);
  // Only the box's horizontal edges cross the screen.
  drawBox(console, kMin, 0, kMax, 349);
  EXPECT_EQ(count(14), 640 * 2);
  EXPECT_EQ(console.drawState().drawPosition, (Point{kMax, 349}));
  console.clearScreen();
  drawLine(console, kMin, kMin, kMax, kMax);  // cut to (0, 0) ... (349, 349)
  Pixels diagonal;
  for (int i = 0; i < 350; ++i) diagonal.emplace(i, i);
  EXPECT_EQ(lit(), diagonal);
}

TEST_F(DrawingTest, CircleAtTheEdgeSetsOnlyItsOnScreenPixels) {
  Screen whole{};
  traceCircle(whole, 100, 100, 36, 14);
  drawCircle(console, 0, 100, 36);
  const Pixels edge = lit();
  // The same circle moved by 100: every on-screen pixel matches the whole circle's.
  Pixels expected;
  for (const auto& [x, y] : pixelsOf(whole, 14)) {
    if (x - 100 >= 0) expected.emplace(x - 100, y);
  }
  EXPECT_EQ(edge, expected);
}

TEST_F(DrawingTest, FillInsideRadiusTenCircle) {
  drawCircle(console, 100, 100, 10);
  paintRegion(console, 100, 100);
  EXPECT_EQ(count(14), 48 + 199);
  EXPECT_EQ(console.screen().at(111, 100), 0);
  EXPECT_EQ(console.screen().at(100, 108), 0);
}

TEST_F(DrawingTest, FillOnItsOwnColourOrOffScreenChangesNothing) {
  drawLine(console, 0, 5, 639, 5);
  const Screen before = console.screen();
  paintRegion(console, 10, 5);
  paintRegion(console, 700, 10);
  paintRegion(console, -1, -1);
  EXPECT_EQ(console.screen().pixels, before.pixels);
  EXPECT_EQ(console.drawState().drawPosition, (Point{-1, -1}));
}

TEST_F(DrawingTest, FillLeaksThroughTheOnePixelGapAtTheEdge) {
  drawLine(console, 0, 100, 638, 100);
  paintRegion(console, 5, 50);
  EXPECT_EQ(count(14), 640 * 350);
}

TEST_F(DrawingTest, OnlyTheCurrentColourBoundsAFill) {
  console.setColor(4);
  drawBox(console, 20, 20, 40, 40);
  console.setColor(14);
  drawBox(console, 10, 10, 50, 50);
  paintRegion(console, 30, 30);
  EXPECT_EQ(count(4), 0);
  EXPECT_EQ(count(14), 41 * 41);
}

// Two fixtures where the only way on is a run that reaches past the run of
// its parent row: the start run is row 10, x 100 ... 110; the row below is
// open further to one side, and beyond a wall beside the start run lies a
// pocket of row 10 that only the parent row's scan from the lower run finds.
// The lower run starts at the start run's left end, where its left
// neighbour is open too; it must be seeded all the same.
TEST_F(DrawingTest, FillScansTheParentRowWhereTheRunReachesPastIt) {
  struct Case {
    const char* side;
    int pocketLeft, pocketRight;  // on row 10, beyond a wall beside the start run
    int belowLeft, belowRight;    // row 11
  };
  for (const Case& c : {Case{"left", 95, 98, 95, 110}, Case{"right", 112, 115, 100, 115}}) {
    SCOPED_TRACE(c.side);
    console.clearScreen();
    Screen& screen = console.screen();
    for (int y = 8; y <= 13; ++y) {
      for (int x = 90; x <= 120; ++x) screen.set(x, y, 14);
    }
    for (int x = 100; x <= 110; ++x) screen.set(x, 10, 0);
    for (int x = c.pocketLeft; x <= c.pocketRight; ++x) screen.set(x, 10, 0);
    for (int x = c.belowLeft; x <= c.belowRight; ++x) screen.set(x, 11, 0);
    paintRegion(console, 105, 10);
    EXPECT_EQ(count(14), 31 * 6);
  }
}

TEST_F(DrawingTest, FillPaintsOverText) {
  console.setColor(7);
  console.printText("TEKSTI", false);
  console.setColor(14);
  paintRegion(console, 300, 300);
  EXPECT_EQ(count(14), 640 * 350);
}

TEST_F(DrawingTest, SeedStoreOverflowFinishesWhatItCanThenErrs) {
  // One-pixel columns between walls, joined by an open row every fourth row:
  // each open row leaves a seed for nearly every column above and below it,
  // far more than the store holds.
  for (int y = 0; y < kScreenHeightPx; ++y) {
    if (y % 4 == 0) continue;
    for (int x = 0; x < kScreenWidthPx; x += 2) console.screen().set(x, y, 14);
  }
  const int walls = count(14);
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 1, 0); }), 201);
  // The seed's row is filled, and the fill went on as far as its store allowed.
  for (int x = 0; x < 640; ++x) ASSERT_EQ(console.screen().at(x, 0), 14);
  EXPECT_GT(count(14), walls + 640);
  EXPECT_LT(count(14), 640 * 350);
  EXPECT_EQ(console.drawState().drawPosition, (Point{1, 0}));
}

// A two-level comb: an open row, 320 one-pixel columns down to a second open
// row, then `teeth` columns down to a third. Filling from the top, the runs
// of the second and third open rows leave a seed for each tooth while the
// first level's seeds are still pending: 297 teeth bring the store to exactly
// its 1,230 seeds, and each further tooth adds two. A pocket in the last row
// of the second level, open only to the third row, adds one: 1,231.
void drawTwoLevelComb(Console& console, int teeth) {
  Screen& screen = console.screen();
  for (int y = 0; y <= 8; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const bool openRow = y == 0 || y == 4 || y == 8;
      const bool tooth = x % 2 == 1 && ((y >= 1 && y <= 3) || (y >= 5 && y <= 7 && x < 2 * teeth));
      screen.set(x, y, openRow || tooth ? 0 : 14);
    }
  }
  for (int y = 9; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) screen.set(x, y, 14);
  }
}

TEST_F(DrawingTest, SeedStoreHoldsExactly1230Seeds) {
  drawTwoLevelComb(console, 297);
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 0, 0); }), 0);
  EXPECT_EQ(count(14), 640 * 350);

  console.clearScreen();
  drawTwoLevelComb(console, 298);
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 0, 0); }), 201)
      << "298 teeth did not overflow the store";

  console.clearScreen();
  drawTwoLevelComb(console, 297);
  console.screen().set(2 * 297 + 2, 7, 0);  // the pocket: seed 1,231
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 0, 0); }), 201)
      << "1,231 seeds did not overflow the store";
}

TEST_F(DrawingTest, RegionNeedingFewSeedsFillsWithoutError) {
  // The same comb with half the teeth fits in the store.
  for (int x = 0; x < 640; x += 4) drawLine(console, x, 1, x, 349);
  drawLine(console, 0, 1, 639, 1);
  for (int x = 1; x < 640; x += 4) console.screen().set(x, 1, 0);
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 5, 0); }), 0);
  EXPECT_EQ(count(14), 640 * 350);
}

TEST(DrawingBeforeMode, IsRunTimeError5) {
  HeadlessHost host;
  Console console(host);
  EXPECT_EQ(errorOf(console, [&] { drawLine(console, 0, 0, 1, 1); }), 5);
  EXPECT_EQ(errorOf(console, [&] { drawBox(console, 0, 0, 1, 1); }), 5);
  EXPECT_EQ(errorOf(console, [&] { drawCircle(console, 9, 9, 3); }), 5);
  EXPECT_EQ(errorOf(console, [&] { paintRegion(console, 9, 9); }), 5);
}

}  // namespace
}  // namespace orvokki
