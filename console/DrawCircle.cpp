// SPDX-License-Identifier: GPL-2.0-or-later
// Circles: an ellipse whose vertical radius is the horizontal one times the
// aspect, walked one quadrant in scaled integers and mirrored four ways.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "console/Drawing.h"
#include "console/DrawingSupport.h"

namespace orvokki {

using drawing::requireMode;

// Walks the quadrant from the top (0, ry) to the side (rx, 0), keeping D = A*X*X + B*Y*Y - s,
// which is 0 on the ideal curve, by additions alone. U and V hold 2*A*X and 2*B*Y. A negative or
// too large radius draws nothing.
void traceCircle(Screen& screen, int cx, int cy, int r, std::uint8_t colour) {
  if (r < 0) return;
  constexpr double kAspect = static_cast<double>(circleAspect);
  std::int64_t rx = r;
  auto ry = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(r) * kAspect));
  // Keeps the divisions below from dividing by zero; r = 0 thus marks the four neighbours of the
  // centre, not the centre itself.
  if (rx == 0) rx = 1;
  if (ry == 0) ry = 1;
  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  const auto big = static_cast<std::uint64_t>(std::max(rx, ry));
  if (big > 65535) return;  // 100 * r^2 cannot fit in 32 bits
  const std::uint64_t s = 100 * big * big;
  // The larger radius may be 6553 at most, as 100 * 6554 * 6554 is over the limit.
  if (s > kMax32) return;
  const auto urx = static_cast<std::uint64_t>(rx);
  const auto ury = static_cast<std::uint64_t>(ry);
  const std::uint64_t a = s / urx / urx;
  const std::uint64_t b = s / ury / ury;
  if (b * ury > kMax32 || b * ury * ury > kMax32) return;

  // The centre may lie anywhere, so the points are computed wide.
  auto plot4 = [&](std::int64_t px, std::int64_t py) {
    const std::int64_t xs[] = {cx + px, cx + px, cx - px, cx - px};
    const std::int64_t ys[] = {cy + py, cy - py, cy - py, cy + py};
    for (int i = 0; i < 4; ++i) {
      if (xs[i] >= 0 && xs[i] < kScreenWidthPx && ys[i] >= 0 && ys[i] < kScreenHeightPx) {
        screen.set(static_cast<int>(xs[i]), static_cast<int>(ys[i]), colour);
      }
    }
  };
  const auto A = static_cast<std::int64_t>(a);
  const auto B = static_cast<std::int64_t>(b);
  std::int64_t X = 0, Y = ry;
  std::int64_t D = B * ry * ry - static_cast<std::int64_t>(s);
  std::int64_t U = 0, V = 2 * B * ry;
  do {
    plot4(X, Y);
    const std::int64_t u1 = U + A, v1 = V - B;
    // True when the point one row nearer the centre lies at least as close to the curve. With both
    // radii 2, A = B = 100 and s = 400: from (0, 2) the test is 200 >= 300, so Y stays and D
    // becomes 100.
    if (2 * D + 2 * u1 >= v1) {
      --Y;
      D -= v1;
      V = v1 - B;
    }
    ++X;
    D += u1;
    U = u1 + A;
  } while (U < V);
  // From here the curve is steep, so Y moves at every step and X only when that brings D nearer to
  // 0.
  do {
    plot4(X, Y);
    const std::int64_t u1 = U + A, v1 = V - B;
    if (D + u1 / 2 <= v1) {
      ++X;
      D += u1;
      U = u1 + A;
    }
    --Y;
    D -= v1;
    V = v1 - B;
  } while (Y >= 0);
}

void drawCircle(Console& console, int cx, int cy, int r) {
  requireMode(console, FailedStep::drawCircle);
  traceCircle(console.screen(), cx, cy, r, console.currentColor());
  // The centre becomes the last point even if no pixel was drawn.
  console.drawState().drawPosition = {cx, cy};
}

}  // namespace orvokki
