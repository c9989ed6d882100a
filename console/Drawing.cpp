/*
 * Draws lines, boxes, ellipses and fills as whole pixels on the console's screen. The four
 * operations that take a Console share one order: check that the mode was entered, trace in the
 * current colour or a box's own, then move the draw position. Lines and box edges go through
 * clipAndTraceLine, which cuts off-screen ends in float and hands rounded endpoints to traceLine,
 * while the circle tests its points one by one. The fill works from a fixed stack of seeds and
 * reports overflow, which paintRegion turns into an error.
 */
#include "console/Drawing.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/Errors.h"

namespace orvokki {

namespace {

void plot(Screen& screen, int x, int y, std::uint8_t colour) {
  if (Screen::contains(x, y)) screen.set(x, y, colour);
}

void requireMode(const Console& console, FailedStep step) {
  if (!console.modeEntered()) throw RuntimeError(5, step);
}

}  // namespace

// Swaps the ends so that x never decreases; only y then needs a signed step, and a line gives the
// same pixels from either end. The longer axis moves at every step, the shorter when e is not
// negative.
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
  // A tie moves the shorter axis at once: (0,0) to (4,2) starts with e = 0 and gives (0,0), (1,1),
  // (2,1), (3,2), (4,2).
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
    // The side edges come first, so y may still be off the screen and need another pass: for
    // (-10,-20) to (30,20), m = 1 and b = -10, the first end goes to (0,-10), then to (10,0).
    x = 0;
    y = 0 * line.m + line.b;
  } else if (x > kRight) {
    x = kRight;
    y = kRight * line.m + line.b;
  } else if (y < 0) {
    y = 0;
    // The slope is not zero here, because beyondSameEdge has already dropped a level line above or
    // below the screen.
    x = (0 - line.b) / line.m;
  } else {
    y = kBottom;
    x = (kBottom - line.b) / line.m;
  }
}

// In the default rounding mode halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12.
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
    // NaN compares false in offScreen, so it would pass as on screen and reach the conversion to
    // int.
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
  // Only the low four bits count, so 17 draws in colour 1; the console's current colour stays as
  // it was.
  const auto c = colour ? static_cast<std::uint8_t>(*colour & 15) : console.currentColor();
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  Screen& screen = console.screen();
  clipAndTraceLine(screen, left, top, right, top, c);
  clipAndTraceLine(screen, right, top, right, bottom, c);
  clipAndTraceLine(screen, left, bottom, right, bottom, c);
  clipAndTraceLine(screen, left, top, left, bottom, c);
  // The second corner as given, not the sorted bottom right.
  console.drawState().drawPosition = {x2, y2};
}

void traceCircle(Screen& screen, int cx, int cy, int r, std::uint8_t colour) {
  if (r < 0) return;
  constexpr double kAspect = static_cast<double>(circleAspect);
  std::int64_t rx = r;
  auto ry = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(r) * kAspect));
  if (rx == 0) rx = 1;
  if (ry == 0) ry = 1;
  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  const auto big = static_cast<std::uint64_t>(std::max(rx, ry));
  if (big > 65535) return;  // 100 * r^2 cannot fit in 32 bits
  const std::uint64_t s = 100 * big * big;
  if (s > kMax32) return;
  const auto urx = static_cast<std::uint64_t>(rx);
  const auto ury = static_cast<std::uint64_t>(ry);
  // The weights make a * rx^2 and b * ry^2 both come close to s, rounded down: r = 100 gives ry =
  // 73, s = 1000000, a = 100 and b = 187.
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
    // In the flat part X moves at every step; Y drops as well when the error after the X step is
    // at least half of v1, which brings D nearer zero.
    if (2 * D + 2 * u1 >= v1) {
      --Y;
      D -= v1;
      V = v1 - B;
    }
    ++X;
    D += u1;
    U = u1 + A;
  } while (U < V);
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
  console.drawState().drawPosition = {cx, cy};
}

namespace {

struct Seed {
  std::int16_t x;
  std::int16_t y;
  // The run whose scan stored this seed: its row and extent.
  std::int16_t parentY;
  std::int16_t parentLeft;
  std::int16_t parentRight;
};

// The fill's own fixed store; the fill allocates nothing while it runs.
class SeedStore {
 public:
  bool push(const Seed& seed) {
    if (count_ == kFillSeedCapacity) return false;
    seeds_[count_++] = seed;
    return true;
  }
  bool empty() const { return count_ == 0; }
  // The caller must test empty() first, as count_ would wrap below zero.
  Seed pop() { return seeds_[--count_]; }

 private:
  std::array<Seed, kFillSeedCapacity> seeds_{};
  std::size_t count_ = 0;
};

auto i16(int v) {
  return static_cast<std::int16_t>(v);
}

}  // namespace

// Paints a horizontal run through each seed, then seeds the open stretches in the rows above and
// below. Anything not yet in the fill colour counts as open. A start off the screen or already in
// that colour is a success with nothing to do.
bool fillRegion(Screen& screen, int x, int y, std::uint8_t colour) {
  if (!Screen::contains(x, y) || screen.at(x, y) == colour) return true;
  SeedStore store;
  bool overflowed = false;
  // Row -1 matches no row on the screen, so the first run scans both neighbours.
  store.push({i16(x), i16(y), i16(-1), i16(0), i16(-1)});
  while (!store.empty()) {
    const Seed seed = store.pop();
    int right = seed.x;
    while (right <= kScreenWidthPx - 1 && screen.at(right, seed.y) != colour) {
      screen.set(right, seed.y, colour);
      ++right;
    }
    // If another run has painted this seed meanwhile, right ends one below left and the scans
    // below see nothing.
    --right;
    int left = seed.x - 1;
    while (left >= 0 && screen.at(left, seed.y) != colour) {
      screen.set(left, seed.y, colour);
      --left;
    }
    ++left;

    bool full = false;
    for (const int dy : {-1, 1}) {
      const int row = seed.y + dy;
      if (full || row < 0 || row >= kScreenHeightPx) continue;
      // The parent's row is already painted across its extent. With a parent run of 10 to 20, a
      // run of 12 to 18 skips that row, but one of 8 to 18 scans it again.
      if (row == seed.parentY && seed.parentLeft <= left && right <= seed.parentRight) continue;
      bool inStretch = false;
      for (int px = left; px <= right; ++px) {
        const bool open = screen.at(px, row) != colour;
        // One seed per stretch, at its leftmost pixel in the run: open pixels 3 to 5 and 8 to 9
        // store seeds at 3 and 8.
        if (open && !inStretch &&
            !store.push({i16(px), i16(row), i16(seed.y), i16(left), i16(right)})) {
          // Gives up the rest of this run's scan, including the row below, but seeds already
          // stored are still filled.
          full = true;
          overflowed = true;
          break;
        }
        inStretch = open;
      }
    }
  }
  return !overflowed;
}

void paintRegion(Console& console, int x, int y) {
  requireMode(console, FailedStep::paintRegion);
  const bool complete = fillRegion(console.screen(), x, y, console.currentColor());
  console.drawState().drawPosition = {x, y};
  // Thrown last, so the pixels painted so far and the new draw position remain.
  if (!complete) throw RuntimeError(201, FailedStep::paintRegion);
}

}  // namespace orvokki
