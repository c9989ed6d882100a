// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the screen back: every glyph in every colour, cells that are not
// text, the row forms and the colour count.
#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/Drawing.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"

namespace orvokki {
namespace {

// Draws through a console on the headless host, then checks what the screen reader makes of the
// pixels. The constructor sets the screen mode, and gtest builds a new fixture for each test, so
// no drawing carries over. Each test draws first and then reads console.screen() by cell, by row
// or by pixel rectangle.
class ScreenReaderTest : public ::testing::Test {
 protected:
  ScreenReaderTest() { console.setScreenMode(); }
  // Declared before console, because members are built in declaration order and console is
  // constructed from host.
  HeadlessHost host;
  Console console{host};
};

TEST_F(ScreenReaderTest, EveryByteReadsBackInItsColour) {
  for (int b = 0; b < 256; ++b) {
    // Runs through 1 to 15 and skips 0, the background: byte 14 gets 15, byte 15 gets 1 again.
    const int colour = 1 + b % 15;
    console.setColor(colour);
    const char byte = static_cast<char>(b);
    console.locate(1 + b / 80, 1 + b % 80);
    console.writeChars(std::string_view(&byte, 1));
    const CellReading cell = readCell(console.screen(), 1 + b / 80, 1 + b % 80);
    if (b == 0 || b == 32 || b == 255) {
      EXPECT_EQ(cell.kind, CellReading::Kind::blank) << b;
      EXPECT_EQ(cell.character, ' ');
    } else {
      EXPECT_EQ(cell.kind, CellReading::Kind::text) << b;
      EXPECT_EQ(cell.character, b);
      EXPECT_EQ(cell.colour, colour) << b;
    }
  }
}

TEST_F(ScreenReaderTest, MixedColoursAndDrawingsAreNotText) {
  console.setColor(7);
  console.writeChars("AB");
  console.setColor(4);
  drawLine(console, 8, 0, 8, 13);   // the left column of cell (1, 2), over the B
  drawLine(console, 20, 5, 21, 5);  // a short stroke in the empty cell (1, 3)
  EXPECT_EQ(readCell(console.screen(), 1, 1).kind, CellReading::Kind::text);
  EXPECT_EQ(readCell(console.screen(), 1, 2).kind, CellReading::Kind::notText);
  EXPECT_EQ(readCell(console.screen(), 1, 3).kind, CellReading::Kind::notText);
  // Cells that are not text come back as U+FFFD in the text and as ? in the attributes, where a
  // blank is a dot.
  EXPECT_EQ(readRowText(console.screen(), 1), "A\uFFFD\uFFFD");
  EXPECT_EQ(readRowAttributes(console.screen(), 1).substr(0, 5), "7??..");
}

TEST_F(ScreenReaderTest, RowTextIsUtf8WithTrailingBlanksDropped) {
  console.setColor(14);
  console.printText("  Hyvä on, Agentti-man   "_cp, false);
  EXPECT_EQ(readRowText(console.screen(), 1), "  Hyvä on, Agentti-man");
  EXPECT_EQ(readRowAttributes(console.screen(), 1).substr(0, 8), "..eeee.e");
  EXPECT_EQ(readRowText(console.screen(), 2), "");
}

TEST_F(ScreenReaderTest, CountsColoursInARectangleBothCornersIncluded) {
  console.setColor(9);
  // The outline of a 10 by 10 square: of its 100 pixels 36 lie on the edge and 64 inside stay
  // black.
  drawBox(console, 10, 10, 19, 19);
  const auto inside = countColours(console.screen(), 10, 10, 19, 19);
  EXPECT_EQ(inside[9], 36);
  EXPECT_EQ(inside[0], 64);
  const auto swapped = countColours(console.screen(), 19, 19, 10, 10);
  EXPECT_EQ(swapped, inside);
  // The range is cut to 0..10 each way, 11 x 11 = 121 pixels, and only the box corner at (10, 10)
  // is coloured.
  const auto clipped = countColours(console.screen(), -5, -5, 10, 10);
  EXPECT_EQ(clipped[9], 1);
  EXPECT_EQ(clipped[0], 120);
}

}  // namespace
}  // namespace orvokki
