// The icon drawn from the title picture: the crop, the shape at every size of
// the icon theme, and the PNG it is written as.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/icon/IconImage.h"
#include "tools/icon/TitlePicture.h"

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

TEST(IconPng, ReadsBackAsTheImageThatWasWritten) {
  const RgbaImage icon = renderIcon(titlePicture(), 32);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("orvokki-icon-test-" + std::to_string(::getpid()) + ".png"))
                               .string();
  std::string error;
  ASSERT_TRUE(writePng(icon, path, error)) << error;

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&png, path.c_str()), 0) << png.message;
  EXPECT_EQ(png.width, 32u);
  EXPECT_EQ(png.height, 32u);
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> back(PNG_IMAGE_SIZE(png));
  ASSERT_NE(png_image_finish_read(&png, nullptr, back.data(), 0, nullptr), 0) << png.message;
  std::filesystem::remove(path);
  EXPECT_EQ(back, icon.rgba);
}

TEST(IconPng, ReportsAFileThatCannotBeWritten) {
  std::string error;
  EXPECT_FALSE(writePng(renderIcon(titlePicture(), 16), "/nonexistent-dir/icon.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace orvokki::icon
