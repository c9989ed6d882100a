// SPDX-License-Identifier: GPL-2.0-or-later
// The screen pictures scaled to the display's 4:3 shape by area.
#include <gtest/gtest.h>

#include <cstddef>

#include "tools/aspect/AspectScale.h"

namespace orvokki::aspect {
namespace {

RgbImage blackScreen() {
  RgbImage image;
  image.width = 640;
  image.height = 350;
  image.rgb.assign(640 * 350 * 3, 0);
  return image;
}

void paintRow(RgbImage& image, int y, std::uint8_t grey) {
  for (int x = 0; x < image.width; ++x) {
    std::uint8_t* p =
        &image.rgb[(static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 3];
    p[0] = p[1] = p[2] = grey;
  }
}

TEST(AspectScale, OneScreenRowBecomesItsShareOfTheOutputRows) {
  // 960 / 350 = 2.743 output rows per screen row: row 100 covers output rows
  // 274.29 ... 277.03, so 274 and 277 are blends and 275 and 276 are whole.
  RgbImage screen = blackScreen();
  paintRow(screen, 100, 255);
  const RgbImage shown = scaleByArea(screen, 1280, 960);
  ASSERT_EQ(shown.width, 1280);
  ASSERT_EQ(shown.height, 960);
  ASSERT_EQ(shown.rgb.size(), 1280u * 960u * 3u);
  EXPECT_EQ(*shown.at(0, 273), 0);
  EXPECT_EQ(*shown.at(0, 274), 182);  // 0.714 of white
  EXPECT_EQ(*shown.at(0, 275), 255);
  EXPECT_EQ(*shown.at(0, 276), 255);
  EXPECT_EQ(*shown.at(0, 277), 7);  // 0.029 of white
  EXPECT_EQ(*shown.at(0, 278), 0);
  EXPECT_EQ(*shown.at(1279, 275), 255);
  double light = 0;
  for (int y = 0; y < 960; ++y) light += *shown.at(640, y);
  EXPECT_NEAR(light, 255.0 * 960 / 350, 1.0) << "the row's light must be kept, not lost or doubled";
}

TEST(AspectScale, ColumnsAreDoubledExactlyAndEdgesStayWhereTheyWere) {
  RgbImage screen = blackScreen();
  for (int y = 0; y < 175; ++y) {
    for (std::size_t x = 0; x < 640; x += 2)
      screen.rgb[(static_cast<std::size_t>(y) * 640 + x) * 3] = 170;
  }
  const RgbImage shown = scaleByArea(screen, 1280, 960);
  // The top half ends exactly at output row 480; every screen column is two.
  for (const int y : {0, 479}) {
    EXPECT_EQ(shown.at(0, y)[0], 170);
    EXPECT_EQ(shown.at(1, y)[0], 170);
    EXPECT_EQ(shown.at(2, y)[0], 0);
    EXPECT_EQ(shown.at(3, y)[0], 0);
  }
  EXPECT_EQ(shown.at(0, 480)[0], 0);
}

}  // namespace
}  // namespace orvokki::aspect
