// SPDX-License-Identifier: GPL-2.0-or-later
// The handgun of the title screen as a mask of ink pixels, taken from the
// title screen itself as the story draws it, so that the icon is always the
// game's own picture.
#pragma once

#include <cstddef>
#include <vector>

namespace orvokki {

// A rectangle of screen pixels, true where the picture has ink.
struct InkMask {
  int left = 0;  // screen position of the mask's first column and row
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<bool> ink;  // row by row

  bool at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
  int inkCount() const;
};

// Plays the story up to the title screen's key wait and crops its picture:
// the pixels of the picture's colour below the title's text, cut to their
// bounding box.
InkMask titlePicture();

}  // namespace orvokki
