// SPDX-License-Identifier: GPL-2.0-or-later
// The text console: glyph drawing, the cursor, the fit rule, wrapping and
// scrolling, row 25, the screen mode and colours.
#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/Drawing.h"
#include "console/ScreenReader.h"
#include "host/headless/HeadlessHost.h"
#include "tests/PlayEnds.h"

namespace orvokki {
namespace {

// Drives a Console on a HeadlessHost and checks it by reading the drawn pixels back as characters
// and colours, along with the cursor and the pending-wrap flag. Rows and columns count from 1,
// pixels from 0, and a cell is 8 by 14 pixels. Rows 1 to 24 form the text area that scrolls; row
// 25 stays in place. Each test gets a new fixture, whose constructor enters the screen mode before
// the test body writes anything. The two parameterised classes reuse this fixture for tables of
// cases.
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() { console.setScreenMode(); }
  std::string row(int r) const { return readRowText(console.screen(), r); }
  void cursorAt(int r, int c) const {
    EXPECT_EQ(console.cursorRow(), r);
    EXPECT_EQ(console.cursorColumn(), c);
  }
  // Fills rows 1 ... 24 with their own numbers, so that scrolls show.
  void numberRows() {
    // The line end after "24" scrolls once, so starting from the top left this leaves "2" on row
    // 1, "24" on row 23 and row 24 empty. The scroll tests count from that state.
    for (int r = 1; r <= 24; ++r) console.printText(std::to_string(r), true);
  }

  // The host must be declared before the console: members are constructed in this order and
  // destroyed in reverse, and the console is built on the host.
  HeadlessHost host;
  Console console{host};
};

TEST_F(ConsoleTest, ModeStartsBlackWhiteAtTopLeft) {
  EXPECT_TRUE(console.modeEntered());
  EXPECT_EQ(console.currentColor(), 15);
  cursorAt(1, 1);
  EXPECT_EQ(countColours(console.screen(), 0, 0, 639, 349)[0], 640 * 350);
  EXPECT_EQ(console.drawState().drawPosition, (Point{320, 175}));
}

TEST_F(ConsoleTest, CharacterRepaintsItsWholeCell) {
  // The corners are inclusive, so the box covers 8 x 14 = 112 pixels, the whole cell.
  drawBox(console, 0, 0, 7, 13, 4);  // a drawing exactly under cell (1, 1)
  console.setColor(7);
  console.writeChars(" ");
  const auto counts = countColours(console.screen(), 0, 0, 7, 13);
  EXPECT_EQ(counts[0], 112);
  console.cursorBack();
  console.writeChars("A");
  const auto lettered = countColours(console.screen(), 0, 0, 7, 13);
  // Colours 0 and 7 together fill the cell, so no pixel of the box's colour 4 shows through; the
  // next check makes sure that a glyph was really drawn.
  EXPECT_EQ(lettered[0] + lettered[7], 112);
  EXPECT_GT(lettered[7], 10);
  EXPECT_EQ(row(1), "A");
}

TEST_F(ConsoleTest, ControlBytesAreDrawnAsGlyphs) {
  // The literal is split before "b" because a hex escape takes in as many hex digits as follow,
  // and b is one. The six bytes take six cells, which puts the cursor in column 7 of the same row.
  console.printText(std::string("a\x07\x09\x0a\x0d"
                                "b",
                                6),
                    false);
  cursorAt(1, 7);
  EXPECT_EQ(row(1), "a•○◙♪b");
  EXPECT_EQ(row(2), "");
}

// One text of `length` bytes printed from row 3, with the cell where it should start and the
// cursor position it should leave.
struct FitCase {
  const char* name;
  int startColumn;
  std::size_t length;
  int firstRow, firstColumn;  // where the text starts
  int cursorRow, cursorColumn;
};

class FitRuleTest : public ConsoleTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRuleTest, StartsWhereTheRuleSays) {
  const FitCase& c = GetParam();
  console.locate(3, c.startColumn);
  console.printText(std::string(c.length, 'x'), false);
  const CellReading first = readCell(console.screen(), c.firstRow, c.firstColumn);
  EXPECT_EQ(first.character, 'x');
  // A blank cell to the left shows that the text did not start earlier; column 1 has no such
  // neighbour.
  if (c.firstColumn > 1) {
    EXPECT_EQ(readCell(console.screen(), c.firstRow, c.firstColumn - 1).kind,
              CellReading::Kind::blank);
  }
  cursorAt(c.cursorRow, c.cursorColumn);
}

// Eight bytes at column 76 would end at 83, so they move down; five end exactly at 80 and stay. A
// hundred cannot fit on any row, so they start at the cursor: 31 go on row 3 and 69 on row 4,
// leaving the cursor in column 70.
INSTANTIATE_TEST_SUITE_P(
    Items, FitRuleTest,
    ::testing::Values(FitCase{"EightBytesAtColumn76MoveDown", 76, 8, 4, 1, 4, 9},
                      FitCase{"FiveBytesAtColumn76Fit", 76, 5, 3, 76, 4, 1},
                      FitCase{"HundredBytesWrapFromTheCursor", 50, 100, 3, 50, 4, 70},
                      FitCase{"EightyBytesAtColumnTwoMoveDown", 2, 80, 4, 1, 5, 1}),
    [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST_F(ConsoleTest, EmptyTextDoesNothingWithoutLineEnd) {
  console.locate(5, 79);
  console.printText("", false);
  cursorAt(5, 79);
  console.printText("", true);
  cursorAt(6, 1);
}

// The 80th byte already takes the cursor to row 2, so the line end that follows moves on to row 3
// and row 2 stays empty.
TEST_F(ConsoleTest, EightyBytesAndLineEndLeaveOneEmptyRow) {
  console.printText(std::string(80, '='), false);
  cursorAt(2, 1);
  console.lineEnd();
  console.printText("next", true);
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "next");
}

// Filling column 80 of row 24 reports the cursor at (24, 1) but puts the scroll off until another
// character needs the room. A locate in between cancels it.
TEST_F(ConsoleTest, TextEndingInColumn80OfRow24WaitsToScroll) {
  numberRows();  // cursor now on row 24 after one scroll
  EXPECT_EQ(row(1), "2");
  console.locate(24, 71);
  console.printText("0123456789", false);
  EXPECT_TRUE(console.wrapPending());
  cursorAt(24, 1);
  EXPECT_EQ(row(1), "2");  // not scrolled yet
  console.locate(10, 1);   // locate drops the pending scroll
  EXPECT_FALSE(console.wrapPending());
  EXPECT_EQ(row(1), "2");

  console.locate(24, 71);
  console.printText("0123456789", false);
  console.writeChars("!");  // the next character scrolls first
  EXPECT_EQ(row(1), "3");
  // Index 70 is column 71, where the digits began before the scroll lifted them from row 24.
  EXPECT_EQ(row(23).substr(70), "0123456789");
  EXPECT_EQ(row(24), "!");
}

// What each call does while a wrap is pending after 80 characters on row 24:
// an empty write and a second screen-mode call leave it pending (the screen
// unscrolled), and printText skips the fit rule, so that its text goes on
// row 24 after the one scroll the wrap owes.
struct PendingCase {
  const char* name;
  void (*call)(Console&);
  bool stillPending;
  // A value starting with '#' stands for a full row of 80 of them.
  const char* row23;
  const char* row24;
  int cursorColumn;
};

class PendingWrapTest : public ConsoleTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingWrapTest, LeavesTheScreenAsTheRuleSays) {
  const PendingCase& c = GetParam();
  numberRows();
  console.locate(24, 1);
  console.printText(std::string(80, '#'), false);
  // An ASSERT, because without a pending wrap the checks below would mean nothing.
  ASSERT_TRUE(console.wrapPending());
  c.call(console);
  EXPECT_EQ(console.wrapPending(), c.stillPending);
  EXPECT_EQ(row(1), c.stillPending ? "2" : "3");
  EXPECT_EQ(row(23), c.row23[0] == '#' ? std::string(80, '#') : std::string(c.row23));
  EXPECT_EQ(row(24), c.row24[0] == '#' ? std::string(80, '#') : std::string(c.row24));
  cursorAt(24, c.cursorColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PendingWrapTest,
    ::testing::Values(
        PendingCase{"EmptyWrite", [](Console& c) { c.writeChars(""); }, true, "24", "#", 1},
        PendingCase{"EmptyPrint", [](Console& c) { c.printText("", false); }, true, "24", "#", 1},
        PendingCase{"SecondScreenMode", [](Console& c) { c.setScreenMode(); }, true, "24", "#", 1},
        PendingCase{"SecondScreenModeThenACharacter",
                    [](Console& c) {
                      // The second mode call must not lose the scroll that is owed; the character
                      // after it shows that it is still carried out.
                      c.setScreenMode();
                      c.writeChars("!");
                    },
                    false, "#", "!", 2},
        PendingCase{"PrintSkipsTheFitRule", [](Console& c) { c.printText("abc", false); }, false,
                    "#", "abc", 4}),
    [](const ::testing::TestParamInfo<PendingCase>& p) { return std::string(p.param.name); });

// Columns 75 to 80 take "012345", then the text area scrolls once and "6789" goes on the new row
// 24. No wrap is left pending, since the scroll has been done.
TEST_F(ConsoleTest, OneWriteAcrossTheEndOfRow24ScrollsInItsMiddle) {
  numberRows();
  console.locate(24, 75);
  console.writeChars("0123456789");
  EXPECT_FALSE(console.wrapPending());
  EXPECT_EQ(row(1), "3");
  EXPECT_EQ(row(22), "24");
  EXPECT_EQ(row(23), std::string(74, ' ') + "012345");
  EXPECT_EQ(row(24), "6789");
  cursorAt(24, 5);
}

// Row 25 is left by a wrap for row 24: with more bytes to come the text area
// scrolls at once, after the last byte the scroll waits; row 25 never moves.
TEST_F(ConsoleTest, AWrapFromRow25GoesOnOnRow24) {
  console.locate(24, 1);
  console.printText("was 24", false);
  console.locate(25, 78);
  console.writeChars("abc");
  EXPECT_TRUE(console.wrapPending());
  cursorAt(24, 1);
  EXPECT_EQ(row(24), "was 24");
  // Besides moving the cursor, this drops the scroll still owed from "abc"; otherwise the second
  // half would start with it pending.
  console.locate(25, 78);
  console.writeChars("xyz12");
  EXPECT_FALSE(console.wrapPending());
  EXPECT_EQ(row(25), std::string(77, ' ') + "xyz");
  EXPECT_EQ(row(23), "was 24");
  EXPECT_EQ(row(24), "12");
  cursorAt(24, 3);
}

// The owed scroll comes first and the line end's own scroll second, so "24" goes from row 23 to
// row 21 and the full row from 24 to 22.
TEST_F(ConsoleTest, LineEndAfterPendingWrapScrollsTwice) {
  numberRows();
  console.locate(24, 1);
  console.printText(std::string(80, '#'), false);
  console.lineEnd();
  EXPECT_EQ(row(21), "24");
  EXPECT_EQ(row(22), std::string(80, '#'));
  EXPECT_EQ(row(23), "");
  cursorAt(24, 1);
}

TEST_F(ConsoleTest, ScrollMovesDrawingsAndLeavesRow25) {
  console.locate(25, 1);
  console.printText("ABC", false);
  console.setColor(4);
  drawLine(console, 0, 30, 639, 30);  // in row 3 (y 28 ... 41)
  console.locate(24, 1);
  console.lineEnd();
  // One scroll lifts the pixels by a cell height of 14, taking the line from y 30 to y 16.
  EXPECT_EQ(console.screen().at(100, 16), 4);
  EXPECT_EQ(console.screen().at(100, 30), 0);
  EXPECT_EQ(row(25), "ABC");
}

TEST_F(ConsoleTest, Row25TextThenLineEndScrollsTheTextArea) {
  console.printText("top", true);
  console.locate(25, 1);
  console.printText("abc", true);
  EXPECT_EQ(row(25), "abc");
  EXPECT_EQ(row(1), "");  // "top" scrolled away
  cursorAt(24, 1);
}

// Clearing keeps the colour but sends the cursor to the top left and the drawing position to the
// centre. A second screen-mode call does the reverse for colour and cursor: it resets the colour
// to 15 and leaves the cursor and the picture alone.
TEST_F(ConsoleTest, ClearScreenClearsRow25AndResetsTheCursor) {
  console.locate(25, 5);
  console.printText("xyz", false);
  console.setColor(3);
  drawLine(console, 1, 1, 5, 5);
  console.clearScreen();
  EXPECT_EQ(countColours(console.screen(), 0, 0, 639, 349)[0], 640 * 350);
  cursorAt(1, 1);
  EXPECT_EQ(console.currentColor(), 3);
  EXPECT_EQ(console.drawState().drawPosition, (Point{320, 175}));
}

TEST_F(ConsoleTest, SecondScreenModeKeepsTheScreenAndResetsColour) {
  console.setColor(2);
  console.printText("pysyy", false);
  drawLine(console, 10, 100, 20, 100);
  console.setScreenMode();
  EXPECT_EQ(row(1), "pysyy");
  cursorAt(1, 6);
  EXPECT_EQ(console.currentColor(), 15);
  EXPECT_EQ(console.drawState().drawPosition, (Point{320, 175}));
  console.writeChars("!");
  EXPECT_EQ(readCell(console.screen(), 1, 6).colour, 15);
}

// 17 is 10001 in binary and keeps 0001; 16 keeps nothing; -1 has all its bits set and gives 15.
TEST_F(ConsoleTest, SetColorKeepsTheLowFourBits) {
  console.setColor(17);
  EXPECT_EQ(console.currentColor(), 1);
  console.setColor(16);
  EXPECT_EQ(console.currentColor(), 0);
  console.setColor(-1);
  EXPECT_EQ(console.currentColor(), 15);
}

// The four cells lie one step beyond each edge of the grid of 25 rows and 80 columns.
TEST_F(ConsoleTest, LocateOutsideTheGridIsError5) {
  for (const auto& cell : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    // Within this namespace `testing` finds orvokki::testing, which is why GoogleTest's own names
    // are written with a leading `::`.
    const PlayEnd end = testing::endOf(console, [&] { console.locate(cell.first, cell.second); });
    EXPECT_EQ(end.errorReport(), "Error 5 at pgm-ctr: 102") << cell.first << "," << cell.second;
  }
}

TEST_F(ConsoleTest, CursorBackStopsAtTheTopLeftAndWrapsToTheRowAbove) {
  console.cursorBack();
  cursorAt(1, 1);
  console.locate(3, 1);
  console.cursorBack();
  cursorAt(2, 80);
  console.locate(25, 1);
  console.cursorBack();
  cursorAt(24, 80);
}

TEST_F(ConsoleTest, InvertCellTwiceRestoresIt) {
  console.setColor(14);
  console.writeChars("Q");
  console.cursorBack();
  // A copy, so that it keeps the pixels as they were while the console goes on drawing.
  const Screen before = console.screen();
  console.invertCell();
  const auto inverted = countColours(console.screen(), 0, 0, 7, 13);
  // Inverting turns a colour c into 15 - c: the background 0 becomes 15 and the glyph's 14 becomes
  // 1.
  EXPECT_EQ(inverted[15] + inverted[1], 112);
  console.invertCell();
  EXPECT_EQ(console.screen().pixels, before.pixels);
}

}  // namespace
}  // namespace orvokki
