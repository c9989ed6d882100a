// SPDX-License-Identifier: GPL-2.0-or-later
// What one cell of the game's screen becomes on a character terminal: text
// cells as their code page 437 character in its colour, the cell of the line
// input's block cursor (which the host is told) as an inverse cell, and cells that hold
// drawings as block art made from their 8 x 14 pixels, with two colours per
// cell. Colours stay palette indices; the host turns them into the terminal's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "console/Screen.h"

namespace orvokki::terminal {

struct TerminalCell {
  char32_t character = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

// One cell's pixels, row by row from the top, 8 to a row.
using CellPixels = std::array<std::uint8_t, kCellPixelCount>;

CellPixels cellPixels(const Screen& screen, int row, int column);

// The block-art character of a drawn cell: the cell is split into 2 x 2
// quarters, each quarter takes the colour of its ink (any pixel that is not
// black counts, so that one-pixel lines stay visible), and the quarters are
// drawn with a quadrant character in the two colours that cover the most.
TerminalCell blockArt(const CellPixels& pixels);

// Reads cells of a screen as terminal cells. Keeps a scratch screen for reading
// the cell beneath the block cursor, so one reader is made once and used for
// every frame.
class CellReader {
 public:
  CellReader();
  // Row and column counted from 1.
  TerminalCell at(const Screen& screen, int row, int column);
  // The cell that holds the block cursor (the screen shows it inverted): what
  // is beneath, in inverse colours; a blank or a full block is a solid cell.
  TerminalCell cursorAt(const Screen& screen, int row, int column);

 private:
  std::unique_ptr<Screen> scratch_;
};

}  // namespace orvokki::terminal
