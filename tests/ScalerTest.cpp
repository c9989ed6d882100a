// SPDX-License-Identifier: GPL-2.0-or-later
// The one-pass scaler: its per-column and per-row taps, and whole frames
// against the picture of a stored whole-number enlargement scaled bilinearly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "console/Palette.h"
#include "host/common/Geometry.h"
#include "host/common/Scaler.h"

namespace orvokki::hostgeometry {
namespace {

TEST(ScaleTaps, AWholeNumberScaleGivesEqualPlainBlocks) {
  const struct {
    int output;
    int screen;
    int factor;
  } cases[] = {{1280, 640, 2}, {1050, 350, 3}, {640, 640, 1}, {35, 7, 5}};
  for (const auto& c : cases) {
    const std::vector<Tap> taps = scaleTaps(c.output, c.screen, c.factor);
    ASSERT_EQ(taps.size(), static_cast<std::size_t>(c.output));
    const int block = c.output / c.screen;
    for (int i = 0; i < c.output; ++i) {
      const Tap expected{i / block, i / block, 0};
      ASSERT_EQ(taps[static_cast<std::size_t>(i)], expected)
          << c.output << " from " << c.screen << " at " << i;
    }
  }
}

TEST(ScaleTaps, NoOutputNoTaps) {
  EXPECT_TRUE(scaleTaps(0, 640, 2).empty());
  EXPECT_TRUE(scaleTaps(-3, 640, 2).empty());
  EXPECT_TRUE(scaleTaps(100, 0, 1).empty());
}

// For every output length from well below the screen to over seven times it,
// with the factor the geometry picks: the taps run forward over every screen
// line; each edge between two lines blends over no more output pixels than
// the smooth step stretches one enlarged pixel to (one, when it shrinks), and
// sits within 0.36 px of where the exact scale puts it (an eighth of a pixel
// for each bend of the blend at the steepest smooth step, sqrt 2, and the
// rounding of the weights), so every line comes out as thick as the others.
TEST(ScaleTaps, EdgesAreSharpAndWhereTheExactScalePutsThem) {
  for (const int screen : {350, 640, 7}) {
    for (int output = screen / 2; output <= screen * 7 + 13; output += (screen > 100 ? 3 : 1)) {
      const int factor = preScaleFactors({output, output}, {screen, screen}).width;
      const std::vector<Tap> taps = scaleTaps(output, screen, factor);
      ASSERT_EQ(taps.size(), static_cast<std::size_t>(output));
      EXPECT_EQ(taps.front().first, 0);
      EXPECT_EQ(taps.back().second, screen - 1);
      const double stretch = double(output) / (double(screen) * factor);
      const int mostBlended = static_cast<int>(std::ceil(stretch - 1e-9));
      std::vector<int> blended(static_cast<std::size_t>(screen), 0);
      std::vector<double> coverage(static_cast<std::size_t>(screen), 0);  // output px per line
      for (std::size_t i = 0; i < taps.size(); ++i) {
        const Tap& t = taps[i];
        ASSERT_TRUE(t.weight >= 0 && t.weight < kTapOne) << output << "/" << screen << " at " << i;
        ASSERT_TRUE(t.second == t.first || (t.second == t.first + 1 && t.weight > 0))
            << output << "/" << screen << " at " << i;
        if (i > 0) {
          ASSERT_GE(t.first, taps[i - 1].first) << output << "/" << screen << " at " << i;
        }
        if (t.weight > 0) ++blended[static_cast<std::size_t>(t.first)];
        coverage[static_cast<std::size_t>(t.first)] += 1 - double(t.weight) / kTapOne;
        coverage[static_cast<std::size_t>(t.second)] += double(t.weight) / kTapOne;
      }
      double edge = 0;  // where the edge after line k is: the coverage of lines 0 ... k
      for (int k = 0; k + 1 < screen; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        edge += coverage[ks];
        ASSERT_LE(blended[ks], mostBlended) << output << "/" << screen << " edge " << k;
        const double expected = double(k + 1) * output / screen;
        ASSERT_NEAR(edge, expected, 0.36) << output << "/" << screen << " edge " << k;
      }
    }
  }
}

// --- Whole frames.

// Runs of 1 to 3 pixels of a random colour, the same for 1 to 3 rows: edges
// of every kind between every pair of colours, and single pixels.
std::vector<std::uint8_t> randomBlocks(Size screen, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(screen.width * screen.height));
  for (int y = 0; y < screen.height;) {
    const int rows = std::min(1 + static_cast<int>(random() % 3U), screen.height - y);
    for (int x = 0; x < screen.width;) {
      const int run = std::min(1 + static_cast<int>(random() % 3U), screen.width - x);
      const auto colour = static_cast<std::uint8_t>(random() % 16U);
      for (int dy = 0; dy < rows; ++dy) {
        for (int dx = 0; dx < run; ++dx) {
          indices[static_cast<std::size_t>((y + dy) * screen.width + x + dx)] = colour;
        }
      }
      x += run;
    }
    y += rows;
  }
  return indices;
}

struct Frame {
  Size size;
  std::ptrdiff_t pitch = 0;  // bytes
  std::vector<unsigned char> bytes;
  std::uint32_t at(int x, int y) const {
    std::uint32_t p = 0;
    std::memcpy(&p, &bytes[static_cast<std::size_t>(y * pitch + x * 4)], 4);
    return p;
  }
};

constexpr unsigned char kUnwritten = 0xAB;

Frame draw(const FrameScaler& scaler, const std::vector<std::uint8_t>& indices, int padBytes) {
  Frame f;
  f.size = scaler.output();
  f.pitch = f.size.width * 4 + padBytes;
  f.bytes.assign(static_cast<std::size_t>(f.pitch * f.size.height), kUnwritten);
  scaler.drawFrame(indices.data(), f.bytes.data(), f.pitch);
  return f;
}

struct Channels {
  int red, green, blue;
};

Channels unpack(std::uint32_t p, const PixelLayout& l) {
  return {int((p >> l.redShift) & 255U), int((p >> l.greenShift) & 255U),
          int((p >> l.blueShift) & 255U)};
}

// The picture as a stored whole-number enlargement, scaled bilinearly.
Channels reference(const std::vector<std::uint8_t>& indices, Size screen, Rect box, int x, int y) {
  const Size f = preScaleFactors({box.width, box.height}, screen);
  const auto sample = [](int output, int enlarged, int at, int& k0, int& k1, double& t) {
    const double u = std::clamp((at + 0.5) * enlarged / output - 0.5, 0.0, double(enlarged - 1));
    k0 = static_cast<int>(std::floor(u));
    k1 = std::min(k0 + 1, enlarged - 1);
    t = u - k0;
  };
  int x0, x1, y0, y1;
  double tx, ty;
  sample(box.width, screen.width * f.width, x - box.x, x0, x1, tx);
  sample(box.height, screen.height * f.height, y - box.y, y0, y1, ty);
  const auto colour = [&](int ex, int ey) {
    return kPalette[indices[static_cast<std::size_t>((ey / f.height) * screen.width +
                                                     ex / f.width)]];
  };
  const Rgb a = colour(x0, y0), b = colour(x1, y0), c = colour(x0, y1), d = colour(x1, y1);
  const auto mix = [&](int pa, int pb, int pc, int pd) {
    const double v = (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
    return static_cast<int>(std::lround(v));
  };
  return {mix(a.red, b.red, c.red, d.red), mix(a.green, b.green, c.green, d.green),
          mix(a.blue, b.blue, c.blue, d.blue)};
}

constexpr PixelLayout kXrgb{16, 8, 0, 0};
constexpr PixelLayout kAbgr{0, 8, 16, 0xFF000000U};

TEST(FrameScaler, DrawsTheEnlargedAndSmoothlyScaledPictureWithBlackBars) {
  constexpr Size screen{640, 350};
  const std::vector<std::uint8_t> indices = randomBlocks(screen, 1);
  const struct {
    const char* name;
    Size output;
    PixelLayout layout;
  } cases[] = {
      {"the first window, columns 1:1", {1280, 960}, kXrgb},
      {"full HD: bars left and right", {1920, 1080}, kAbgr},
      {"tall: bars above and below", {1200, 1000}, kXrgb},
      {"smaller than twice", {700, 500}, kXrgb},
      {"4K", {3840, 2160}, kXrgb},
  };
  for (const auto& c : cases) {
    const FrameScaler scaler(c.output, screen, kPalette, c.layout);
    const Rect box = scaler.box();
    EXPECT_EQ(box, letterbox(c.output)) << c.name;
    const Frame f = draw(scaler, indices, 12);
    const std::uint32_t black = c.layout.fixedBits;
    int worst = 0;
    for (int y = 0; y < f.size.height; ++y) {
      for (int x = 0; x < f.size.width; ++x) {
        const std::uint32_t p = f.at(x, y);
        const bool inside =
            x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
        if (!inside) {
          ASSERT_EQ(p, black) << c.name << ": bar at " << x << "," << y;
          continue;
        }
        ASSERT_EQ(p & ~(255U << c.layout.redShift | 255U << c.layout.greenShift |
                        255U << c.layout.blueShift),
                  c.layout.fixedBits)
            << c.name;
        const Channels got = unpack(p, c.layout);
        const Channels want = reference(indices, screen, box, x, y);
        worst = std::max({worst, std::abs(got.red - want.red), std::abs(got.green - want.green),
                          std::abs(got.blue - want.blue)});
      }
      for (std::ptrdiff_t pad = f.size.width * 4; pad < f.pitch; ++pad) {
        ASSERT_EQ(f.bytes[static_cast<std::size_t>(y * f.pitch + pad)], kUnwritten)
            << c.name << ": past the row's end in row " << y;
      }
    }
    EXPECT_LE(worst, 1) << c.name << ": the furthest channel from the enlarged picture";
  }
}

// Where neither the column nor the row blends, a pixel is its screen pixel's
// colour exactly; where they do, it lies between the colours blended.
TEST(FrameScaler, ThePaletteIsExactWhereNothingBlends) {
  constexpr Size screen{16, 9};
  std::vector<std::uint8_t> indices(16 * 9);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // Every colour, and high bits that must not count.
    indices[i] = static_cast<std::uint8_t>((i * 5 % 16) | (i % 3 == 0 ? 0xF0U : 0U));
  }
  for (const Size output : {Size{64, 48}, Size{100, 75}, Size{37, 29}}) {
    const FrameScaler scaler(output, screen, kPalette, kXrgb);
    const Frame f = draw(scaler, indices, 0);
    const Rect box = scaler.box();
    int plain = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        const Tap cx = scaler.columns()[static_cast<std::size_t>(x - box.x)];
        const Tap cy = scaler.rows()[static_cast<std::size_t>(y - box.y)];
        const Channels got = unpack(f.at(x, y), kXrgb);
        const auto rgb = [&](int sx, int sy) {
          return kPalette[indices[static_cast<std::size_t>(sy * screen.width + sx)] & 15U];
        };
        if (cx.weight == 0 && cy.weight == 0) {
          const Rgb want = rgb(cx.first, cy.first);
          ASSERT_EQ(got.red, want.red);
          ASSERT_EQ(got.green, want.green);
          ASSERT_EQ(got.blue, want.blue);
          ++plain;
          continue;
        }
        const Rgb corners[] = {rgb(cx.first, cy.first), rgb(cx.second, cy.first),
                               rgb(cx.first, cy.second), rgb(cx.second, cy.second)};
        const auto within = [&](int v, std::uint8_t Rgb::*channel) {
          int lo = 255, hi = 0;
          for (const Rgb& k : corners) {
            lo = std::min(lo, int(k.*channel));
            hi = std::max(hi, int(k.*channel));
          }
          return v >= lo && v <= hi;
        };
        ASSERT_TRUE(within(got.red, &Rgb::red) && within(got.green, &Rgb::green) &&
                    within(got.blue, &Rgb::blue))
            << output.width << "x" << output.height << " at " << x << "," << y;
      }
    }
    EXPECT_GT(plain, box.width * box.height / 4) << output.width << "x" << output.height;
  }
}

TEST(FrameScaler, AnEmptyOutputDrawsNothing) {
  const std::vector<std::uint8_t> indices(640 * 350, 15);
  const FrameScaler scaler({0, 0}, {640, 350}, kPalette, kXrgb);
  EXPECT_EQ(scaler.box(), (Rect{}));
  unsigned char untouched = kUnwritten;
  scaler.drawFrame(indices.data(), &untouched, 0);
  EXPECT_EQ(untouched, kUnwritten);
  const FrameScaler one({1, 1}, {640, 350}, kPalette, kXrgb);
  EXPECT_EQ(draw(one, indices, 0).at(0, 0), 0xFFFFFFU);  // white, the one colour shown
}

}  // namespace
}  // namespace orvokki::hostgeometry
