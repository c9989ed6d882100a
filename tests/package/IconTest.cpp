// SPDX-License-Identifier: GPL-2.0-or-later
// The icon drawn from the title picture: the crop, the shape at every size of
// the icon theme, and the PNG and the Windows .ico file it is written as.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "story/IconImage.h"
#include "story/TitlePicture.h"
#include "tests/PngDecode.h"
#include "tools/icon/IcoFile.h"

namespace orvokki::icon {
namespace {

TEST(TitlePicture, IsTheHandgunAloneCutToItsInk) {
  // The title's own line on row 1 has the picture's colour too; it must stay out.
  const InkMask picture = titlePicture();
  EXPECT_EQ(picture.left, 111);
  EXPECT_EQ(picture.top, 190);
  EXPECT_EQ(picture.width, 365 - 111 + 1);
  EXPECT_EQ(picture.height, 330 - 190 + 1);
  // The sixteen lines and what the rows of blanks leave of the circle.
  EXPECT_EQ(picture.inkCount(), 763);
}

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

bool looksInked(const RgbaImage& image, int x, int y) {
  // Brown and its blends with the black ground: red well above blue.
  return image.channel(x, y, 3) > 0 && image.channel(x, y, 0) >= 40 &&
         image.channel(x, y, 2) + 30 < image.channel(x, y, 0);
}

class IconSize : public testing::TestWithParam<int> {
 protected:
  static const InkMask& picture() {
    static const InkMask mask = titlePicture();
    return mask;
  }
};

TEST_P(IconSize, ShowsTheWholeHandgunCentredInItsScreenProportions) {
  const int size = GetParam();
  const RgbaImage icon = renderIcon(picture(), size);
  ASSERT_EQ(icon.size, size);
  ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));

  // A rounded square: the corners are mostly see-through, the middle is solid.
  EXPECT_LT(icon.channel(0, 0, 3), 128);
  EXPECT_LT(icon.channel(size - 1, size - 1, 3), 128);
  EXPECT_EQ(icon.channel(size / 2, size / 2, 3), 255);

  Box ink;
  bool solidStroke = false;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!looksInked(icon, x, y)) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      // Strokes must stay whole pixels of the picture's brown even when the
      // picture is shrunk twenty times.
      if (icon.channel(x, y, 0) == 170 && icon.channel(x, y, 1) == 85 &&
          icon.channel(x, y, 2) == 0 && icon.channel(x, y, 3) == 255) {
        solidStroke = true;
      }
    }
  }
  ASSERT_GE(ink.right, 0) << "no ink at all";
  EXPECT_TRUE(solidStroke);
  EXPECT_LE(std::abs(ink.left - (size - 1 - ink.right)), 1) << "not centred across";
  EXPECT_LE(std::abs(ink.top - (size - 1 - ink.bottom)), 1) << "not centred up and down";
  EXPECT_GE(ink.width(), size * 7 / 10) << "the picture should fill the square's width";
  // On the display a screen pixel is 480/350 times as tall as wide.
  const double expectedHeight = ink.width() / (255.0 / (141.0 * kPixelAspect));
  EXPECT_LE(std::abs(ink.height() - expectedHeight), std::max(2.0, 0.05 * expectedHeight))
      << ink.width() << " x " << ink.height();
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconSize, testing::Values(16, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& row) {
                           return "px" + std::to_string(row.param);
                         });

std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + static_cast<std::size_t>(i));
  return v;
}

TEST(IconIco, HoldsEverySizeAsWindowsReadsIt) {
  const std::vector<RgbaImage> icons = {renderIcon(titlePicture(), 16),
                                        renderIcon(titlePicture(), 48),
                                        renderIcon(titlePicture(), 256)};
  std::string error;
  const std::vector<std::uint8_t> ico = icoFile(icons, error);
  ASSERT_FALSE(ico.empty()) << error;
  EXPECT_EQ(little(ico, 0, 2), 0u);
  EXPECT_EQ(little(ico, 2, 2), 1u);  // an icon
  ASSERT_EQ(little(ico, 4, 2), 3u);
  for (std::size_t n = 0; n < icons.size(); ++n) {
    const RgbaImage& icon = icons[n];
    SCOPED_TRACE(icon.size);
    const std::size_t entry = 6 + 16 * n;
    EXPECT_EQ(ico[entry], icon.size == 256 ? 0 : icon.size);  // 0 stands for 256
    EXPECT_EQ(little(ico, entry + 6, 2), 32u);
    const std::uint32_t bytes = little(ico, entry + 8, 4);
    const std::uint32_t at = little(ico, entry + 12, 4);
    ASSERT_LE(std::size_t{at} + bytes, ico.size());
    const std::vector<std::uint8_t> image(ico.begin() + at, ico.begin() + at + bytes);
    std::vector<std::uint8_t> rgba;
    if (icon.size == 256) {
      const testpng::Decoded png = testpng::decode(image);
      ASSERT_TRUE(png.ok) << png.error;
      EXPECT_EQ(png.width, 256u);
      rgba = png.rgba;
    } else {
      // A bitmap of twice the height (colour, then mask), bottom row first,
      // blue, green, red, alpha.
      const auto size = static_cast<std::uint32_t>(icon.size);
      ASSERT_EQ(little(image, 0, 4), 40u);
      EXPECT_EQ(little(image, 4, 4), size);
      EXPECT_EQ(little(image, 8, 4), 2 * size);
      EXPECT_EQ(little(image, 14, 2), 32u);
      ASSERT_EQ(image.size(), 40 + size * size * 4 + (size + 31) / 32 * 4 * size);
      rgba.resize(icon.rgba.size());
      for (std::uint32_t y = 0; y < size; ++y) {
        for (std::uint32_t x = 0; x < size; ++x) {
          const std::size_t from = 40 + ((size - 1 - y) * size + x) * 4;
          const std::size_t to = (y * size + x) * 4;
          rgba[to] = image[from + 2];
          rgba[to + 1] = image[from + 1];
          rgba[to + 2] = image[from];
          rgba[to + 3] = image[from + 3];
        }
      }
    }
    EXPECT_EQ(rgba, icon.rgba);
  }
  EXPECT_TRUE(icoFile({renderIcon(titlePicture(), 300)}, error).empty());
  EXPECT_NE(error.find("300"), std::string::npos) << error;
}

TEST(IconPng, ReadsBackAsTheImageThatWasWritten) {
  const RgbaImage icon = renderIcon(titlePicture(), 32);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("orvokki-icon-test-" + std::to_string(::getpid()) + ".png"))
                               .string();
  std::string error;
  ASSERT_TRUE(writePng(icon, path, error)) << error;

  const testpng::Decoded png = testpng::decodeFile(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 32u);
  EXPECT_EQ(png.height, 32u);
  EXPECT_EQ(png.rgba, icon.rgba);
}

TEST(IconPng, ReportsAFileThatCannotBeWritten) {
  std::string error;
  EXPECT_FALSE(writePng(renderIcon(titlePicture(), 16), "/nonexistent-dir/icon.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace orvokki::icon
