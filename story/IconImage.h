// SPDX-License-Identifier: GPL-2.0-or-later
// The game's icon: the title picture's handgun on a rounded black square, the
// colours of the game's own screen, at any size. The picture is cropped to its
// ink, corrected for the screen's tall pixels and scaled down with its strokes
// kept at least a pixel wide, so that the small sizes stay legible.
#pragma once

#include <cstdint>
#include <vector>

#include "story/TitlePicture.h"

namespace orvokki {

// A pixel of the display is this many times as tall as it is wide: the
// 640 x 350 screen fills a 4:3 area.
constexpr double kPixelAspect = 480.0 / 350.0;

struct RgbaImage {
  int size = 0;                    // width and height
  std::vector<std::uint8_t> rgba;  // row by row, four bytes a pixel, not premultiplied

  std::uint8_t channel(int x, int y, int c) const {
    return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                 static_cast<std::size_t>(x)) *
                    4 +
                static_cast<std::size_t>(c)];
  }
};

// The icon of `sizePx` x `sizePx` pixels (at least 8).
RgbaImage renderIcon(const InkMask& picture, int sizePx);

}  // namespace orvokki
