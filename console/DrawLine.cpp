// Straight lines and rectangle outlines: the traced pixels, and the cut to
// the screen in 32-bit floating point for lines that leave it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/Drawing.h"
#include "console/DrawingSupport.h"

namespace orvokki {

using drawing::plot;
using drawing::requireMode;

void traceLine(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  int xs = x1, ys = y1, xe = x2, ye = y2;
  if (x1 >= x2) {
    xs = x2;
    ys = y2;
    xe = x1;
    ye = y1;
  }
  const int dx = xe - xs;
  const int dy = std::abs(ye - ys);
  const int yStep = ye >= ys ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  int e = 2 * minor - major;
  int x = xs, y = ys;
  plot(screen, x, y, colour);
  for (int i = 0; i < major; ++i) {
    if (e < 0) {
      e += 2 * minor;
    } else {
      if (xMajor) {
        y += yStep;
      } else {
        ++x;
      }
      e += 2 * minor - 2 * major;
    }
    if (xMajor) {
      ++x;
    } else {
      y += yStep;
    }
    plot(screen, x, y, colour);
  }
}

namespace {

constexpr float kRight = kScreenWidthPx - 1;
constexpr float kBottom = kScreenHeightPx - 1;

bool offScreen(float x, float y) {
  return x < 0 || x > kRight || y < 0 || y > kBottom;
}

bool beyondSameEdge(float ax, float ay, float bx, float by) {
  return (ax < 0 && bx < 0) || (ax > kRight && bx > kRight) || (ay < 0 && by < 0) ||
         (ay > kBottom && by > kBottom);
}

struct LineEquation {
  bool vertical;
  float m;
  float b;
};

// Moves an off-screen point onto the first edge it lies beyond.
void moveOntoEdge(float& x, float& y, const LineEquation& line) {
  if (line.vertical) {
    y = y < 0 ? 0.0f : kBottom;
  } else if (x < 0) {
    x = 0;
    y = 0 * line.m + line.b;
  } else if (x > kRight) {
    x = kRight;
    y = kRight * line.m + line.b;
  } else if (y < 0) {
    y = 0;
    x = (0 - line.b) / line.m;
  } else {
    y = kBottom;
    x = (kBottom - line.b) / line.m;
  }
}

int nearestEven(float v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

void clipAndTraceLine(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (Screen::contains(x1, y1) && Screen::contains(x2, y2)) {
    traceLine(screen, x1, y1, x2, y2, colour);
    return;
  }
  float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
  float bx = static_cast<float>(x2), by = static_cast<float>(y2);
  LineEquation line{x1 == x2, 0.0f, 0.0f};
  if (!line.vertical) {
    line.m = (by - ay) / (bx - ax);
    line.b = ay - ax * line.m;
  }
  // Each pass puts a point on an edge; a handful of passes always settles a
  // line that crosses the screen. A float corner case that keeps bouncing
  // between two edges lies outside the screen and is dropped.
  for (int pass = 0; pass < 8; ++pass) {
    if (beyondSameEdge(ax, ay, bx, by)) return;
    const bool aOff = offScreen(ax, ay);
    const bool bOff = offScreen(bx, by);
    if (!aOff && !bOff) {
      traceLine(screen, nearestEven(ax), nearestEven(ay), nearestEven(bx), nearestEven(by), colour);
      return;
    }
    if (aOff) moveOntoEdge(ax, ay, line);
    if (bOff) moveOntoEdge(bx, by, line);
    if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) return;
  }
}

void drawLine(Console& console, int x1, int y1, int x2, int y2) {
  requireMode(console, FailedStep::drawLine);
  clipAndTraceLine(console.screen(), x1, y1, x2, y2, console.currentColor());
  console.drawState().drawPosition = {x2, y2};
}

void drawBox(Console& console, int x1, int y1, int x2, int y2, std::optional<int> colour) {
  requireMode(console, FailedStep::drawBox);
  const auto c = colour ? static_cast<std::uint8_t>(*colour & 15) : console.currentColor();
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  Screen& screen = console.screen();
  clipAndTraceLine(screen, left, top, right, top, c);
  clipAndTraceLine(screen, right, top, right, bottom, c);
  clipAndTraceLine(screen, left, bottom, right, bottom, c);
  clipAndTraceLine(screen, left, top, left, bottom, c);
  console.drawState().drawPosition = {x2, y2};
}

}  // namespace orvokki
