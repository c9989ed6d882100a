// SPDX-License-Identifier: GPL-2.0-or-later
// What has newly appeared on the screen since the last wait, as lines of plain
// text. This is the one decision of the plain-text host, kept free of effects:
// the screen as the reader last had it, the screen now and where the cursor
// stands go in; the lines to write come out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/Language.h"
#include "console/Screen.h"

namespace orvokki::plain {

// A cell that shows no single glyph: part of a picture.
constexpr char32_t kPictureCell = U'\uFFFD';

// The screen as text: each row's cells from column 1 as one character each,
// trailing blanks removed; row 1 is rows[0].
using ScreenText = std::array<std::u32string, kRows>;

// Row and column, counted from 1; 0 when no cursor is shown.
struct CursorPlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};

struct NewText {
  std::vector<std::u32string> lines;  // whole lines, in reading order
  // At a line wait, the row the cursor stands on, up to the cursor (trailing
  // blanks kept, so that typing goes on after them); empty otherwise.
  std::u32string prompt;
  int promptRow = 0;
};

// The rows of `seen` kept on `now`: 0 when `now` continues `seen` in place,
// n when it continues it scrolled up by n rows, -1 when it does not continue it
// (the screen was cleared). A cursor row that lies on a row already seen means
// the screen was cleared and drawn again, however alike the two look.
int continuationShift(const ScreenText& seen, const ScreenText& now, int cursorRow);

// The text of `now` that `seen` does not hold. Blank rows between text are one
// empty line, however many there are; blank rows below the last text are left
// for a later wait to write, should text come after them; above the first text
// of a cleared screen they are one empty line (none when nothing was written
// before). Picture cells
// read as blanks, a row of picture alone gives no line, and each picture of
// `pictures` is described once, on a line of its own before the first new row
// that shows a picture (or first, when none does).
NewText newText(const ScreenText& seen, const ScreenText& now, CursorPlace cursor,
                const std::vector<std::u32string>& pictures, Language language = Language::finnish);

// A filled part of a picture can look exactly like a block or line-drawing
// glyph. Such a cell next to a cell that is plainly picture is taken as picture
// too, spreading from there; the story's text never uses those glyphs.
void spreadPictureCells(ScreenText& screen);

// The line that describes a picture: "[kuva: käsiase]".
std::u32string pictureLine(const std::u32string& description,
                           Language language = Language::finnish);

}  // namespace orvokki::plain
