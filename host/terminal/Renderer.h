// SPDX-License-Identifier: GPL-2.0-or-later
// What the terminal host writes to show a screen: only the cells that differ
// from what the terminal shows, with the shortest moves and the fewest colour
// changes, or a cleared screen and its text where that costs less. Plain code
// of two screens, the one shown and the one wanted; the terminal's own strings
// (from its description) come in through TerminalOutput, so that it runs and is
// tested without a terminal.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "console/Host.h"
#include "console/Screen.h"
#include "host/terminal/CellArt.h"

namespace orvokki::terminal {

// How the game's 16 colours are given to the terminal: as exact colours, as
// its 16, as its 8 with bold for the bright ones, or not at all (inverse for a
// coloured blank, bold for bright text on black).
enum class ColourMode { direct, sixteen, eight, none };

// The attributes of what is written next. -1 for a colour the terminal's own
// default has (after the plain attributes), or that is not known.
struct Pen {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The terminal's strings. An empty string or function is a capability the
// terminal lacks, but for moveTo, which every terminal the host plays in has.
struct TerminalOutput {
  std::function<std::string(int row, int column)> moveTo;  // counted from 0
  std::string back;                                        // one column to the left
  std::string clear;                                       // clears the screen and homes the cursor
  std::string plain;  // the plain attributes: default colours, not bold, not inverse
  std::string bold;
  std::string reverse;
  std::function<std::string(int colour)> foreground;  // the colour as the mode gives it
  std::function<std::string(int colour)> background;
  // The bytes of one character in the terminal's character set, '?' for one
  // it cannot show in one column.
  std::function<std::string(char32_t character)> character;
  ColourMode colours = ColourMode::none;
  bool backColourErase = false;  // clearing gives the background colour
  bool lastCellSafe = false;     // writing the bottom right cell does not scroll
  int height = kRows;            // the size the host draws in, in lines and columns
  int width = kColumns;
};

// The game's screen as terminal cells, row by row.
using Cells = std::array<TerminalCell, kCellCount>;

// The cells of `screen` with its block cursor, blanks in the default ink (a
// blank's ink does not show).
Cells cellsOf(const Screen& screen, const TextCursor& cursor, CellReader& reader);

// What the terminal shows, as far as the host knows it. A fresh one knows
// nothing: the first screen is drawn on a cleared terminal.
struct Shown {
  Cells cells{};
  bool cellsKnown = false;
  Pen pen{};
  bool penKnown = false;
  int row = -1;  // where the terminal's cursor stands; -1 when not known
  int column = -1;
};

// The pen of a cell in the terminal's colour mode.
Pen penOf(const TerminalOutput& out, const TerminalCell& cell);

// The bytes that change what `shown` holds into `now`; `shown` is then what
// the terminal shows.
std::string drawCells(const TerminalOutput& out, Shown& shown, const Cells& now);

// The bytes of a cleared screen with `lines` (UTF-8) from its top left, in
// the default colours, cut to the terminal's size; `shown` is then what the
// terminal shows, its cells not known.
std::string drawLines(const TerminalOutput& out, Shown& shown,
                      const std::vector<std::string>& lines);

}  // namespace orvokki::terminal
