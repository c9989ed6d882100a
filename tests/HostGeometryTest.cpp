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
      ASSERT_LE(std::abs(r.x * 2 + r.width - w), 1) << "centred across at " << w << "x" << h;
      ASSERT_LE(std::abs(r.y * 2 + r.height - h), 1) << "centred down at " << w << "x" << h;
      if (r.width > 3 && r.height > 3) {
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

TEST(InitialWindow, IsTheLargestMultipleOf640By480ThatFitsWithItsFrame) {
  const struct {
    const char* name;
    Size desktop;
    Size expected;
  } cases[] = {
      {"full HD with a panel", {1920, 1040}, {1280, 960}},
      {"full HD", {1920, 1080}, {1280, 960}},
      {"1366 x 768 laptop", {1366, 728}, {640, 480}},
      {"too tight for twice: the frame needs room", {1300, 1000}, {640, 480}},
      {"2560 x 1440", {2560, 1400}, {1280, 960}},
      {"4K", {3840, 2120}, {2560, 1920}},
      {"tiny desktop still gets the base size", {800, 600}, {640, 480}},
      {"wide but short", {5000, 600}, {640, 480}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(initialWindowSize(c.desktop), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace orvokki::hostgeometry
