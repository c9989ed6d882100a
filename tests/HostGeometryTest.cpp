// SPDX-License-Identifier: GPL-2.0-or-later
// The window geometry: the 4:3 letterbox, the whole-number pre-scale and the
// first window size.
#include <gtest/gtest.h>

#include "host/common/Geometry.h"

namespace orvokki::hostgeometry {
namespace {

struct LetterboxCase {
  const char* name;
  Size output;
  Rect expected;
};

// One side of the output is filled and the other follows from 4:3, rounded to nearest; the bars
// split the rest, rounded down. For 2000 x 701 the width is 701 * 4 / 3 = 934.67, so 935, and x is
// (2000 - 935) / 2 = 532. An empty or negative output must give an all-zero rectangle.
TEST(Letterbox, IsTheLargestCentred4By3Area) {
  const LetterboxCase cases[] = {
      {"exactly 4:3", {1280, 960}, {0, 0, 1280, 960}},
      {"wide: bars left and right", {1920, 1080}, {240, 0, 1440, 1080}},
      {"tall: bars above and below", {700, 900}, {0, 187, 700, 525}},
      {"odd bar splits down", {1001, 750}, {0, 0, 1000, 750}},
      {"width rounds to nearest", {2000, 701}, {532, 0, 935, 701}},
      {"the screen's own size", {640, 350}, {86, 0, 467, 350}},
      {"one pixel", {1, 1}, {0, 0, 1, 1}},
      {"empty output", {0, 0}, {0, 0, 0, 0}},
      {"negative output", {-5, 100}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterbox(c.output), c.expected) << c.name;
  }
}

TEST(Letterbox, KeepsTheShapeWithinOnePixelAtEverySize) {
  for (int w = 1; w <= 900; w += 7) {
    for (int h = 1; h <= 900; h += 11) {
      const Rect r = letterbox({w, h});
      ASSERT_TRUE(r.width == w || r.height == h) << w << "x" << h;
      ASSERT_LE(r.x + r.width, w);
      ASSERT_LE(r.y + r.height, h);
      // x * 2 + width - w is the left bar minus the right one; an odd remainder cannot be halved,
      // so a difference of one pixel is allowed.
      ASSERT_LE(std::abs(r.x * 2 + r.width - w), 1) << "centred across at " << w << "x" << h;
      ASSERT_LE(std::abs(r.y * 2 + r.height - h), 1) << "centred down at " << w << "x" << h;
      if (r.width > 3 && r.height > 3) {
        // The sides are whole pixels, so 4:3 is rarely exact. One pixel of height weighs 4 in this
        // difference, which sets the limit.
        ASSERT_LE(std::abs(r.width * 3 - r.height * 4), 4) << w << "x" << h;
      }
    }
  }
}

struct FactorCase {
  const char* name;
  Size target;
  Size expected;
};

// Each axis is rounded up by itself and is at least 1: 1280 / 640 is 2 while 960 / 350 is 2.74 and
// takes 3.
TEST(PreScale, TakesTheSmallestWholeFactorsThatReachTheScale) {
  constexpr Size screen{640, 350};
  const FactorCase cases[] = {
      {"twice across; 2.74 down takes 3", {1280, 960}, {2, 3}},
      {"2.14 down takes 3", {1000, 750}, {2, 3}},
      {"1.5 takes 2", {960, 525}, {2, 2}},
      {"1.4 takes 2 (640 x 480 down)", {896, 490}, {2, 2}},
      {"exact multiples stay exact", {1280, 700}, {2, 2}},
      {"the screen's own size", {640, 350}, {1, 1}},
      {"smaller than the screen", {320, 240}, {1, 1}},
      {"full HD letterbox", {1440, 1080}, {3, 4}},
      {"4K letterbox", {2880, 2160}, {5, 7}},
      {"one pixel past a multiple", {641, 351}, {2, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(preScaleFactors(c.target, screen), c.expected) << c.name;
  }
}

// The result grows in steps of 4 x 3. On 1920 x 1040 the frame leaves 1888 x 976; the height
// allows 325 steps, hence 1300 x 975. The minimum of 320 x 240 holds even where the desktop is
// smaller.
TEST(InitialWindow, IsTheLargestMultipleOf640By480ThatFitsWithItsFrame) {
  const struct {
    const char* name;
    Size desktop;
    Size expected;
  } cases[] = {
      // The frame takes 32 x 64: the 4:3 size of whole pixels that fits in what is left.
      {"full HD with a panel", {1920, 1040}, {1300, 975}},
      {"full HD", {1920, 1080}, {1352, 1014}},
      {"1366 x 768 laptop with a panel", {1366, 728}, {884, 663}},
      {"1366 x 768 laptop without one", {1366, 768}, {936, 702}},
      {"4K", {3840, 2120}, {2740, 2055}},
      {"portrait: the width decides", {1080, 1920}, {1048, 786}},
      {"tiny desktop still gets the smallest window", {300, 200}, {320, 240}},
      {"wide but short", {5000, 600}, {712, 534}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(initialWindowSize(c.desktop), c.expected) << c.name;
    const Size got = initialWindowSize(c.desktop);
    // No tolerance here, unlike the letterbox: the first window must be exactly 4:3.
    EXPECT_EQ(got.width * 3, got.height * 4) << c.name;
  }
}

// Width and height are limited separately, so the shape may change: 2400 x 1800 on 1366 x 768
// becomes 1366 - 32 by 768 - 64. The minimum is stronger than the desktop limit, as the last case
// shows.
TEST(HostGeometry, ARememberedSizeIsMadeToFitTheDesktopAsItIsNow) {
  const struct {
    const char* name;
    Size remembered;
    Size desktop;
    Size expected;
  } cases[] = {
      {"fits: kept as it was, any shape", {1000, 500}, {1920, 1080}, {1000, 500}},
      {"from a larger desktop: shrunk to fit with its frame",
       {2400, 1800},
       {1366, 768},
       {1334, 704}},
      {"too small: the smallest window", {10, 5}, {1920, 1080}, {320, 240}},
      {"a desktop smaller than the smallest window", {800, 600}, {200, 100}, {320, 240}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rememberedWindowSize(c.remembered, c.desktop), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace orvokki::hostgeometry
