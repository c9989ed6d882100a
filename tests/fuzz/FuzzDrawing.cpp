// SPDX-License-Identifier: GPL-2.0-or-later
// The drawing operations with arbitrary arguments: points far off the screen,
// huge and negative radii, fills on busy screens up to the seed-store overflow
// and its error 201. Every fill is checked against the region it must reach.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/Console.h"
#include "console/Drawing.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace orvokki;

void check(bool ok) {
  if (!ok) std::abort();
}

// How far a run's inputs reached, printed when the fuzzer ends: a short run
// should show fills that ran out of store.
struct Reach {
  long fills = 0;
  long completeFills = 0;
  long storeFull = 0;
};
Reach reach;

void reportReach() {
  std::fprintf(stderr,
               "FuzzDrawing: %ld fills, %ld complete, %ld ended by a full store (error 201)\n",
               reach.fills, reach.completeFills, reach.storeFull);
}

// v modulo n, never negative; in 64 bits, as the points given can be anywhere
// in the int range.
int wrap(std::int64_t v, int n) {
  const std::int64_t m = v % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

// The checks below are left out of the coverage that guides the fuzzer: they
// would only slow it down and add no paths of the drawing code.
#define ORVOKKI_NOT_FUZZED __attribute__((no_sanitize("coverage")))

// The pixels a fill from (x, y) in `colour` must reach: those joined to it,
// side by side or one above the other, through pixels not in that colour.
class Region {
 public:
  ORVOKKI_NOT_FUZZED const std::vector<std::uint8_t>& of(const Screen& screen, int x, int y,
                                                         std::uint8_t colour) {
    inRegion_.assign(screen.pixels.size(), 0);
    pending_.resize(screen.pixels.size());
    count_ = 0;
    push(screen, x, y, colour);
    while (count_ > 0) {
      const Point p = pending_[--count_];
      push(screen, p.x - 1, p.y, colour);
      push(screen, p.x + 1, p.y, colour);
      push(screen, p.x, p.y - 1, colour);
      push(screen, p.x, p.y + 1, colour);
    }
    return inRegion_;
  }

 private:
  // Each pixel is marked as it is pushed, so the stack never holds more than
  // the screen.
  ORVOKKI_NOT_FUZZED void push(const Screen& screen, int x, int y, std::uint8_t colour) {
    if (!Screen::contains(x, y) || screen.at(x, y) == colour) return;
    std::uint8_t& mark = inRegion_[Screen::index(x, y)];
    if (mark != 0) return;
    mark = 1;
    pending_[count_++] = {x, y};
  }

  std::vector<std::uint8_t> inRegion_;
  std::vector<Point> pending_;
  std::size_t count_ = 0;
};

// A fill changes only pixels of its region, each to its colour; a complete
// one changes all of them; one stopped by a full store has at least filled the
// seed's own pixel.
ORVOKKI_NOT_FUZZED void checkFill(const Screen& before, const Screen& after, int x, int y,
                                  std::uint8_t colour, bool complete) {
  static Region region;
  const std::vector<std::uint8_t>& inRegion = region.of(before, x, y, colour);
  bool any = false;
  for (std::size_t i = 0; i < before.pixels.size(); ++i) {
    if (inRegion[i] != 0) {
      any = true;
      check(after.pixels[i] == colour || (!complete && after.pixels[i] == before.pixels[i]));
    } else {
      check(after.pixels[i] == before.pixels[i]);
    }
  }
  check(complete || (any && after.at(x, y) == colour));
}

ORVOKKI_NOT_FUZZED void checkColours(const Screen& screen) {
  for (const std::uint8_t px : screen.pixels) check(px < 16);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(reportReach);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  HeadlessHost host;
  Console console(host);
  console.setScreenMode();
  static Screen before;
  while (!in.empty()) {
    const std::uint8_t op = in.byte();
    const int x1 = in.coordinate(), y1 = in.coordinate();
    Point expected{x1, y1};
    Screen& screen = console.screen();
    // Only a fill may end with a run-time error, and its own end is read below.
    const PlayEnd end = playProgram(console, [&](Console&) {
      switch (op % 7) {
        case 0: {
          const int x2 = in.coordinate(), y2 = in.coordinate();
          drawLine(console, x1, y1, x2, y2);
          expected = {x2, y2};
          break;
        }
        case 1: {
          const int x2 = in.coordinate(), y2 = in.coordinate();
          drawBox(console, x1, y1, x2, y2, in.byte());
          expected = {x2, y2};
          break;
        }
        case 2:
          drawCircle(console, x1, y1, in.byte() < 128 ? in.byte() : in.int32());
          break;
        case 3: {
          before = screen;
          ++reach.fills;
          const PlayEnd fill =
              playProgram(console, [&](Console&) { paintRegion(console, x1, y1); });
          const bool complete = fill.kind == PlayEnd::Kind::finished;
          if (!complete) {
            check(fill.kind == PlayEnd::Kind::error && fill.errorCode == 201);
            ++reach.storeFull;
          }
          reach.completeFills += complete ? 1 : 0;
          checkFill(before, screen, x1, y1, console.currentColor(), complete);
          break;
        }
        case 4:
          console.setColor(in.byte());
          expected = console.drawState().drawPosition;
          break;
        case 5:
          // Scattered pixels anywhere on the screen, in any colour.
          for (int i = 0; i < 64; ++i) {
            screen.set(wrap(std::int64_t{x1} + i * 37, kScreenWidthPx),
                       wrap(std::int64_t{y1} + i * 91, kScreenHeightPx), in.byte() & 15);
          }
          expected = console.drawState().drawPosition;
          break;
        default: {
          // A comb: one-pixel columns every `step` pixels across the whole
          // width, `height` rows down from y1 (wrapping at the bottom), cut by
          // an open row every `period` rows unless the columns are solid. In
          // the fill's colour this is the clutter that overflows its store.
          const std::uint8_t shape = in.byte();
          const int step = 2 + (shape & 3);
          const int period = 2 + ((shape >> 2) & 7);
          const bool solid = (shape & 0x40) != 0;
          const std::uint8_t colour = (shape & 0x80) != 0
                                          ? static_cast<std::uint8_t>(in.byte() & 15)
                                          : console.currentColor();
          const int height = (in.byte() + 1) * kScreenHeightPx / 256;
          const int top = wrap(y1, kScreenHeightPx);
          for (int row = 0; row < height; ++row) {
            if (!solid && row % period == 0) continue;
            const int y = (top + row) % kScreenHeightPx;
            for (int x = wrap(x1, step); x < kScreenWidthPx; x += step) screen.set(x, y, colour);
          }
          expected = console.drawState().drawPosition;
          break;
        }
      }
    });
    check(end.kind == PlayEnd::Kind::finished);
    check(console.drawState().drawPosition == expected);
  }
  checkColours(console.screen());
  return 0;
}
