// SPDX-License-Identifier: GPL-2.0-or-later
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

// The screen's edges, and the cut of a line to them, in the precision the cut
// is made in: 32-bit floating point, as the screen's drawing has always cut
// its lines.
template <typename Real>
constexpr Real kRight = kScreenWidthPx - 1;
template <typename Real>
constexpr Real kBottom = kScreenHeightPx - 1;

template <typename Real>
bool offScreen(Real x, Real y) {
  return x < 0 || x > kRight<Real> || y < 0 || y > kBottom<Real>;
}

template <typename Real>
bool beyondSameEdge(Real ax, Real ay, Real bx, Real by) {
  return (ax < 0 && bx < 0) || (ax > kRight<Real> && bx > kRight<Real>) || (ay < 0 && by < 0) ||
         (ay > kBottom<Real> && by > kBottom<Real>);
}

template <typename Real>
struct LineEquation {
  bool vertical;
  Real m;
  Real b;
};

// Moves an off-screen point onto the first edge it lies beyond.
template <typename Real>
void moveOntoEdge(Real& x, Real& y, const LineEquation<Real>& line) {
  constexpr Real right = kRight<Real>;
  constexpr Real bottom = kBottom<Real>;
  if (line.vertical) {
    y = y < 0 ? Real{0} : bottom;
  } else if (x < 0) {
    x = 0;
    y = 0 * line.m + line.b;
  } else if (x > right) {
    x = right;
    y = right * line.m + line.b;
  } else if (y < 0) {
    y = 0;
    x = (0 - line.b) / line.m;
  } else {
    y = bottom;
    x = (bottom - line.b) / line.m;
  }
}

template <typename Real>
int nearestEven(Real v) {
  return static_cast<int>(std::nearbyint(v));
}

enum class Cut { traced, dropped, unsettled };

// Each pass puts a point on an edge; two passes settle any line that crosses
// the screen. Only with coordinates beyond what a 32-bit float holds exactly
// can the rounded intercept keep a point bouncing between two edges.
template <typename Real>
Cut cutAndTrace(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  Real ax = static_cast<Real>(x1), ay = static_cast<Real>(y1);
  Real bx = static_cast<Real>(x2), by = static_cast<Real>(y2);
  LineEquation<Real> line{x1 == x2, 0, 0};
  if (!line.vertical) {
    line.m = (by - ay) / (bx - ax);
    line.b = ay - ax * line.m;
  }
  for (int pass = 0; pass < 8; ++pass) {
    if (beyondSameEdge(ax, ay, bx, by)) return Cut::dropped;
    const bool aOff = offScreen(ax, ay);
    const bool bOff = offScreen(bx, by);
    if (!aOff && !bOff) {
      traceLine(screen, nearestEven(ax), nearestEven(ay), nearestEven(bx), nearestEven(by), colour);
      return Cut::traced;
    }
    if (aOff) moveOntoEdge(ax, ay, line);
    if (bOff) moveOntoEdge(bx, by, line);
    if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) {
      return Cut::dropped;
    }
  }
  return Cut::unsettled;
}

}  // namespace

void clipAndTraceLine(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (Screen::contains(x1, y1) && Screen::contains(x2, y2)) {
    traceLine(screen, x1, y1, x2, y2, colour);
    return;
  }
  // A line whose single-precision cut never settles is cut again in double
  // precision, which holds every point passed exactly: it settles, and the
  // line's part on the screen is drawn instead of nothing.
  if (cutAndTrace<float>(screen, x1, y1, x2, y2, colour) == Cut::unsettled) {
    cutAndTrace<double>(screen, x1, y1, x2, y2, colour);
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
