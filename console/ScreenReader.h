// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the screen back as text: for every cell, which glyph in which colour
// it shows, when it shows exactly one glyph in one colour on black.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/Screen.h"

namespace orvokki {

struct CellReading {
  enum class Kind { blank, text, notText };
  Kind kind = Kind::blank;
  std::uint8_t character = ' ';  // code page 437; a blank reads as 32
  std::uint8_t colour = 0;       // the colour of the glyph's pixels; 0 for a blank
};

// Row and column counted from 1.
CellReading readCell(const Screen& screen, int row, int column);

// A row's 80 cells as UTF-8, trailing blanks removed; a cell that is not text
// reads as U+FFFD.
std::string readRowText(const Screen& screen, int row);

// A row's 80 cells as one character each: the hex digit of the colour, '.' for
// a blank cell, '?' for a cell that is not text.
std::string readRowAttributes(const Screen& screen, int row);

// The number of pixels of each colour in the rectangle, both corners included.
std::array<int, 16> countColours(const Screen& screen, int x1, int y1, int x2, int y2);

}  // namespace orvokki
