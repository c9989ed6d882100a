// SPDX-License-Identifier: GPL-2.0-or-later
// The two screens with pictures, compared pixel for pixel with golden
// pictures in tests/golden: the title screen with the handgun and the office
// after the flowers are watered, with the flower pot. A petal moved by one
// pixel fails here, with the place and the colours of the first differences.
//
// The golden pictures are renewed only on purpose: tools/renew-golden.sh runs
// these tests with ORVOKKI_RENEW_GOLDEN set to the folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/Palette.h"
#include "tests/PngDecode.h"
#include "tests/StoryHarness.h"
#include "tools/png/Png.h"

namespace orvokki {
namespace {

struct Golden {
  const char* file;
  const char* keys;  // from the start of the game to the screen's first wait
  const char* scene;
};

constexpr Golden kGolden[] = {
    {"title.png", "", "title"},
    {"office-flower-pot.png", "k\n2\nk1\n", "ep1_office"},
};

// The picture as palette indices, or an empty vector with the reason.
std::vector<std::uint8_t> readIndices(const std::string& path, std::string& error) {
  const testpng::Decoded image = testpng::decodeFile(path);
  if (!image.ok) {
    error = image.error;
    return {};
  }
  const std::uint32_t width = image.width, height = image.height;
  if (width != kScreenWidthPx || height != kScreenHeightPx) {
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height);
    return {};
  }
  std::vector<std::uint8_t> indices(image.rgba.size() / 4);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::uint8_t* pixel = &image.rgba[4 * i];
    std::size_t c = 0;
    while (c < kPalette.size() && (kPalette[c].red != pixel[0] || kPalette[c].green != pixel[1] ||
                                   kPalette[c].blue != pixel[2]))
      ++c;
    if (c == kPalette.size()) {
      error = "pixel " + std::to_string(i % kScreenWidthPx) + "," +
              std::to_string(i / kScreenWidthPx) + " is not a colour of the palette";
      return {};
    }
    indices[i] = static_cast<std::uint8_t>(c);
  }
  return indices;
}

class GoldenScreen : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenScreen, IsThePictureToThePixel) {
  const Golden& golden = GetParam();
  testing::Play play(golden.keys);
  ASSERT_EQ(play.run(), testing::End::waiting);
  ASSERT_EQ(play.scene(), golden.scene);
  const Screen& screen = play.console.screen();

  if (const char* renew = std::getenv("ORVOKKI_RENEW_GOLDEN"); renew && *renew) {
    const std::string path = std::string(renew) + "/" + golden.file;
    std::string error;
    ASSERT_TRUE(png::write({.width = kScreenWidthPx,
                            .height = kScreenHeightPx,
                            .format = png::PixelFormat::indexed4,
                            .pixels = screen.pixels,
                            .palette = kPalette},
                           path, error))
        << error;
    std::printf("renewed %s\n", path.c_str());
    return;
  }

  std::string error;
  const std::vector<std::uint8_t> expected =
      readIndices(std::string(ORVOKKI_GOLDEN_DIR) + "/" + golden.file, error);
  ASSERT_FALSE(expected.empty()) << golden.file << ": " << error;
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (screen.pixels[i] == expected[i]) continue;
    if (++differing <= 5) {
      first += " (" + std::to_string(i % kScreenWidthPx) + "," +
               std::to_string(i / kScreenWidthPx) + ": " + std::to_string(screen.pixels[i]) +
               " for " + std::to_string(expected[i]) + ")";
    }
  }
  EXPECT_EQ(differing, 0) << golden.file << " differs in " << differing << " pixels, first" << first
                          << "; if the change is meant, run tools/renew-golden.sh";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& p) {
                           return std::string(p.param.scene);
                         });

}  // namespace
}  // namespace orvokki
