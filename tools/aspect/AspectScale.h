// SPDX-License-Identifier: GPL-2.0-or-later
// A picture of the 640 x 350 screen shown in the shape it has on a display:
// the screen fills a 4:3 area, so its pixels are about 1.37 times as tall as
// wide. Scaling is by area: every output pixel is the average of the screen
// pixels it covers, so that lines stay sharp and no row comes out thicker
// than its neighbours by more than one blended row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvokki::aspect {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row by row, three bytes a pixel

  const std::uint8_t* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                3];
  }
};

// The image scaled by area averaging to `width` x `height`.
RgbImage scaleByArea(const RgbImage& source, int width, int height);

bool readPng(const std::string& path, RgbImage& image, std::string& error);
bool writePng(const RgbImage& image, const std::string& path, std::string& error);

}  // namespace orvokki::aspect
