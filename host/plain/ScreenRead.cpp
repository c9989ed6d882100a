// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/ScreenRead.h"

#include <memory>
#include <string>

#include "console/Cp437.h"
#include "console/ScreenReader.h"

namespace orvokki::plain {

// Turns the pixels of a screen into rows of characters without changing the caller's screen: a
// copy is made only when the cursor shows, its cell is inverted there, and the rows are then read
// from the copy. Trailing blanks are dropped, so a row may be shorter than the screen and a blank
// one is empty.
ScreenRead readScreen(const Screen& shown, const TextCursor& cursor) {
  ScreenRead read;
  std::unique_ptr<Screen> beneath;
  if (cursor.shown) {
    beneath = std::make_unique<Screen>(shown);
    const int x0 = (cursor.column - 1) * kCellWidthPx;
    const int y0 = (cursor.row - 1) * kCellHeightPx;
    for (int y = y0; y < y0 + kCellHeightPx; ++y) {
      for (int x = x0; x < x0 + kCellWidthPx; ++x) {
        // Inverting twice gives the first colour again: 7 shows as 8 under the cursor, and 15 - 8
        // is 7.
        beneath->set(x, y, static_cast<std::uint8_t>(15 - beneath->at(x, y)));
      }
    }
    read.cursor = {cursor.row, cursor.column};
  }
  const Screen& screen = beneath ? *beneath : shown;
  for (int row = 1; row <= kRows; ++row) {
    const std::string utf8 = readRowText(screen, row);
    std::u32string& cells = read.text[static_cast<std::size_t>(row - 1)];
    for (std::size_t pos = 0; pos < utf8.size();) {
      const auto c = decodeUtf8(utf8, pos);
      if (!c) break;  // readRowText writes well-formed UTF-8 only
      cells.push_back(*c);
    }
    while (!cells.empty() && cells.back() == U' ') cells.pop_back();
  }
  // Runs on the whole text, so it has to wait until every row is filled.
  spreadPictureCells(read.text);
  return read;
}

}  // namespace orvokki::plain
