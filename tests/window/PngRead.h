// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a PNG file as 8-bit RGB, for the test tools that judge screenshots
// (the window's and the page's). Reading is the tests' business only; the game
// and its tools only ever write pictures, through tools/png.
#pragma once

#include <png.h>

#include <vector>

namespace orvokki::testpng {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows from the top
};

inline bool readRgb(const char* path, RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path) == 0) return false;
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
}

}  // namespace orvokki::testpng
