// SPDX-License-Identifier: GPL-2.0-or-later
// What the terminal shows for each kind of cell: text as its character in its
// colour, the block cursor as an inverse cell, and drawings as quadrant block
// art in two colours.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

#include "console/Console.h"
#include "console/Cp437.h"
#include "host/headless/HeadlessHost.h"
#include "host/terminal/CellArt.h"
#include "pictures/Pictures.h"

namespace orvokki::terminal {
namespace {

// The console is built on the host, so host must stay declared before it: members are constructed
// in that order and destroyed in the reverse. googletest makes a new fixture for each test, so
// each starts on a screen of its own, already in the screen mode.
class CellArtTest : public ::testing::Test {
 protected:
  CellArtTest() { console.setScreenMode(); }
  HeadlessHost host;
  Console console{host};
  CellReader reader;
};

TEST_F(CellArtTest, EveryByteShowsAsOnePrintableColumn) {
  // wcwidth goes by the process's locale. In the "C" locale a program starts with, it does not
  // know the characters beyond ASCII, so the test cannot go on without a UTF-8 one.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    // Runs through colours 1 to 15 and leaves out 0, black on black. Byte 255 gets 1 + 255 % 15 =
    // 1 and goes to row 4, column 16.
    console.setColor(1 + b % 15);
    console.locate(1 + b / 80, 1 + b % 80);
    // The length is given because byte 0 would end a C string and leave nothing to write.
    console.writeChars(std::string_view(&byte, 1));
    const TerminalCell cell = reader.at(console.screen(), 1 + b / 80, 1 + b % 80);
    const char32_t c = cell.character;
    // Control characters below 0x20 and from 0x7F to 0x9F would steer the terminal instead of
    // showing in the cell.
    EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << "byte " << b << " gives a control";
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(c)), 1) << "byte " << b;
  }
}

TEST_F(CellArtTest, TextCells) {
  struct Case {
    const char* name;
    std::string_view bytes;
    int colour;
    TerminalCell expected;
  };
  // The expected cell is the character, its colour and the background. A cell filled by its ink,
  // as byte 0xDB is, has nothing left to draw: it becomes a space with the ink as background, and
  // the foreground falls back to 7.
  const Case cases[] = {
      {"letter", "A", 7, {U'A', 7, 0}},
      {"a with dots", "ä"_cp, 14, {U'ä', 14, 0}},
      {"o with dots", "ö"_cp, 9, {U'ö', 9, 0}},
      {"capital a with ring", "Å"_cp, 2, {U'Å', 2, 0}},
      {"smiley of byte 1", "\x01", 7, {U'\u263A', 7, 0}},
      {"note of byte 13", "\x0d", 7, {U'\u266A', 7, 0}},
      {"house of byte 127", "\x7f", 4, {U'\u2302', 4, 0}},
      {"box corner", "\xd5", 6, {U'\u2552', 6, 0}},
      {"blank", " ", 7, {U' ', 7, 0}},
      {"full block is a solid cell", "\xdb", 14, {U' ', 7, 14}},
  };
  for (const Case& c : cases) {
    // Brings the cursor back to row 1, column 1, where each case is written and read, and takes
    // away the case before it.
    console.clearScreen();
    console.setColor(c.colour);
    console.writeChars(c.bytes);
    EXPECT_EQ(reader.at(console.screen(), 1, 1), c.expected) << c.name;
  }
}

TEST_F(CellArtTest, BlockCursorShowsAsAnInverseCell) {
  console.setColor(7);
  console.writeChars("1");
  console.invertCell();  // the cursor on the blank after the typed "1"
  EXPECT_EQ(reader.at(console.screen(), 1, 1), (TerminalCell{U'1', 7, 0}));
  // Inverting turns black 0 into 15. The blank is then one solid colour, so it reads as a space on
  // background 15 with foreground 7.
  EXPECT_EQ(reader.cursorAt(console.screen(), 1, 2), (TerminalCell{U' ', 7, 15}));

  console.cursorBack();
  console.cursorBack();
  console.invertCell();  // over the "1": white with the digit in the inverse colour
  // Both colours turn over within 15: the digit from 7 to 8, the ground from 0 to 15. The
  // character must still be recognised in the inverted pixels.
  EXPECT_EQ(reader.cursorAt(console.screen(), 1, 1), (TerminalCell{U'1', 8, 15}));
}

// An 8 x 14 cell drawn from a picture of characters: '.' is black, a hex digit
// is that colour.
CellPixels cellOf(const std::array<const char*, 14>& rows) {
  // Pixels go row by row, eight to a row, so the last one is 13 * 8 + 7 = 111. Each string must
  // have at least eight characters, as its length is not checked.
  CellPixels pixels{};
  for (std::size_t y = 0; y < 14; ++y) {
    for (std::size_t x = 0; x < 8; ++x) {
      const char c = rows[y][x];
      // 'e' becomes 14. std::stoi throws on a character that is no hex digit, so a slip in a
      // picture fails the test.
      pixels[y * 8 + x] =
          c == '.' ? 0 : static_cast<std::uint8_t>(std::stoi(std::string(1, c), nullptr, 16));
    }
  }
  return pixels;
}

// A cell is cut into four quarters of 4 x 7 pixels, and the block character says which of them
// have the foreground colour. A single pixel inks its whole quarter, so thin lines do not vanish:
// the lone pixel at the lower right gives U+2597.
TEST(BlockArt, QuartersAndColours) {
  struct Case {
    const char* name;
    std::array<const char*, 14> rows;
    TerminalCell expected;
  };
  // A terminal cell has only two colours, and the later cases settle which. In "6662...." the
  // quarter has 21 pixels of 6 against 7 of 2, so it is 6. Black stays the background where there
  // is any, and a further ink takes the commonest one's colour: with 56 pixels of 6 and 28 of 4,
  // the lower left quarter shows as 6 too. Without black, as with 4 beside 14, one of the inks
  // becomes the background.
  const Case cases[] = {
      {"empty",
       {"........", "........", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........"},
       {U' ', 7, 0}},
      {"a one-pixel line across the top half",
       {"........", "........", "........", "66666666", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........"},
       {U'\u2580', 6, 0}},
      {"a one-pixel line down the left",
       {"6.......", "6.......", "6.......", "6.......", "6.......", "6.......", "6.......",
        "6.......", "6.......", "6.......", "6.......", "6.......", "6.......", "6......."},
       {U'\u258C', 6, 0}},
      {"one pixel at the lower right",
       {"........", "........", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", ".......6"},
       {U'\u2597', 6, 0}},
      {"a diagonal",
       {"6.......", ".6......", "..6.....", "...6....", "........", "........", "........",
        "........", "........", "........", "....6...", ".....6..", "......6.", ".......6"},
       {U'\u259A', 6, 0}},
      {"filled in one colour",
       {"22222222", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222",
        "22222222", "22222222", "22222222", "22222222", "22222222", "22222222", "22222222"},
       {U' ', 7, 2}},
      {"two colours side by side, no black",
       {"4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee",
        "4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee", "4444eeee"},
       {U'\u2590', 14, 4}},
      {"a quarter goes to its commonest ink",
       {"6662....", "6662....", "6662....", "6662....", "6662....", "6662....", "6662....",
        "........", "........", "........", "........", "........", "........", "........"},
       {U'\u2598', 6, 0}},
      {"a third colour becomes the ink beside black",
       {"4444e...", "4444....", "4444....", "4444....", "4444....", "4444....", "4444....",
        "........", "........", "........", "........", "........", "........", "........"},
       {U'\u2580', 4, 0}},
      {"of three colours, black stays beside the commonest ink",
       {"66666666", "66666666", "66666666", "66666666", "66666666", "66666666", "66666666",
        "4444....", "4444....", "4444....", "4444....", "4444....", "4444....", "4444...."},
       {U'\u259B', 6, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(blockArt(cellOf(c.rows)), c.expected) << c.name;
}

// The upper and lower halves U+2580 and U+2584 lie outside the range and are named one by one. The
// left half U+258C, the right half U+2590 and the quadrants U+2596 to U+259F are inside it.
bool isQuadrant(char32_t c) {
  return c == U'\u2580' || c == U'\u2584' || (c >= U'\u2588' && c <= U'\u259F');
}

// The bounds used below come from cells of 8 x 14 pixels counted from 1: x 111 / 8 is 13, so
// column 14, and 365 / 8 is 45, so column 46; y 190 / 14 is 13, so row 14, and 330 / 14 is 23, so
// row 24.
TEST_F(CellArtTest, HandgunIsBrownBlockArtWhereItIsDrawn) {
  console.setColor(6);
  drawPicture(console, PictureId::titleCircle);
  drawPicture(console, PictureId::titleLines);
  int art = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const TerminalCell cell = reader.at(console.screen(), row, column);
      // The gun lies within x 111 ... 365, y 190 ... 330: columns 14 ... 46, rows 14 ... 24.
      const bool inside = row >= 14 && row <= 24 && column >= 14 && column <= 46;
      if (!inside) {
        // Outside the gun each cell must be wholly blank, so a stray pixel anywhere else on the
        // screen fails here.
        EXPECT_EQ(cell, (TerminalCell{U' ', 7, 0})) << row << "," << column;
        continue;
      }
      if (cell.character == U' ') {
        // Blank, or a cell where lines cross every quarter: solid brown.
        EXPECT_TRUE(cell.background == 0 || cell.background == 6) << row << "," << column;
        continue;
      }
      EXPECT_TRUE(isQuadrant(cell.character)) << row << "," << column;
      EXPECT_EQ(cell.foreground, 6) << row << "," << column;
      EXPECT_EQ(cell.background, 0) << row << "," << column;
      ++art;
    }
  }
  // The barrel alone crosses some twenty columns twice.
  EXPECT_GT(art, 60);
}

TEST_F(CellArtTest, FlowerPotShowsItsFourColoursBesideTheText) {
  // The word is written before the pot is drawn and starts two columns to the right of the area
  // read below, so drawing over it would show.
  console.locate(12, 11);
  console.setColor(7);
  console.printText("Kukat", false);
  console.setColor(6);
  drawPicture(console, PictureId::flowerPot);
  std::set<int> colours;
  for (int row = 10; row <= 16; ++row) {
    for (int column = 3; column <= 8; ++column) {
      const TerminalCell cell = reader.at(console.screen(), row, column);
      // Both colours of a cell count, since an ink that fills a cell appears only as its
      // background. Black and the default 7 get into the set as well and are simply not asked for.
      colours.insert(cell.foreground);
      colours.insert(cell.background);
    }
  }
  EXPECT_TRUE(colours.count(4) && colours.count(14) && colours.count(2) && colours.count(6));
  // The pot must stay within its own cells: the word's first letter keeps its shape and colour,
  // and the rows just above and below, 9 and 17, stay blank.
  EXPECT_EQ(reader.at(console.screen(), 12, 11), (TerminalCell{U'K', 7, 0}));
  EXPECT_EQ(reader.at(console.screen(), 9, 5), (TerminalCell{U' ', 7, 0}));
  EXPECT_EQ(reader.at(console.screen(), 17, 5), (TerminalCell{U' ', 7, 0}));
}

}  // namespace
}  // namespace orvokki::terminal
