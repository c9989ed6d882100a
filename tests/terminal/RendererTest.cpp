// SPDX-License-Identifier: GPL-2.0-or-later
// The bytes the terminal host writes to go from one screen to the next: a new
// scene on a cleared terminal, a typed key, a colour in each colour mode, and
// the terminal's edges. The terminal's strings are readable tokens here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/Cp437.h"
#include "host/terminal/Renderer.h"

namespace orvokki::terminal {
namespace {

TerminalOutput tokens(ColourMode colours = ColourMode::sixteen) {
  TerminalOutput out;
  out.moveTo = [](int row, int column) {
  // GCC 12 inlines this concatenation into copies whose overlap check it
  // then misreads in optimised builds: a restrict violation that cannot
  // happen, no longer reported by GCC 13.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
  };
  out.back = "<-";
  out.clear = "[clr]";
  out.plain = "[0]";
  out.bold = "[b]";
  out.reverse = "[r]";
  if (colours != ColourMode::none) {
    out.foreground = [](int c) { return "[f " + std::to_string(c) + "]"; };
    out.background = [](int c) { return "[g " + std::to_string(c) + "]"; };
  }
  out.character = [](char32_t c) {
    std::string bytes;
    appendUtf8(bytes, c);
    return bytes;
  };
  out.colours = colours;
  out.backColourErase = true;
  out.lastCellSafe = true;
  return out;
}

constexpr TerminalCell kBlank{U' ', 7, 0};
constexpr TerminalCell kCursor{U' ', 0, 7};  // the block cursor over a blank

Cells blankCells() {
  Cells cells;
  cells.fill(kBlank);
  return cells;
}

// Row and column counted from 0.
void write(Cells& cells, int row, int column, std::u32string_view text, std::uint8_t ink = 7) {
  for (const char32_t c : text) {
    cells[static_cast<std::size_t>(row * kColumns + column++)] = TerminalCell{c, ink, 0};
  }
}

TerminalCell& at(Cells& cells, int row, int column) {
  return cells[static_cast<std::size_t>(row * kColumns + column)];
}

TEST(RendererTest, NewSceneClearsAndWritesOnlyItsText) {
  const TerminalOutput out = tokens();
  Shown shown;
  Cells scene = blankCells();
  write(scene, 0, 0, U"HEI", 14);
  write(scene, 2, 4, U"Mitä?");
  // The pen is set once for the clear, the cursor stands at the top left
  // after it, and each run of text needs one move.
  EXPECT_EQ(drawCells(out, shown, scene), "[0][f 7][g 0][clr][f 11]HEI<2,4>[f 7]Mitä?");
  EXPECT_TRUE(shown.cellsKnown);
  EXPECT_EQ(drawCells(out, shown, scene), "") << "an unchanged screen costs nothing";
}

TEST(RendererTest, TypedKeyWritesTheKeyAndTheCursor) {
  const TerminalOutput out = tokens();
  Shown shown;
  Cells prompt = blankCells();
  write(prompt, 4, 0, U">");
  at(prompt, 4, 1) = kCursor;
  ASSERT_EQ(drawCells(out, shown, prompt), "[0][f 7][g 0][clr]<4,0>>[g 7] ");

  Cells typed = prompt;
  write(typed, 4, 1, U"a");
  at(typed, 4, 2) = kCursor;
  // One column back, the key in the text's colours, the cursor after it.
  EXPECT_EQ(drawCells(out, shown, typed), "<-[g 0]a[g 7] ");

  // Backspace: the cursor comes back over the erased key.
  EXPECT_EQ(drawCells(out, shown, prompt), "<4,1> [g 0] ");
}

TEST(RendererTest, ColourChangeInEachColourMode) {
  struct Case {
    ColourMode mode;
    const char* light;  // light red text where light grey was
    const char* back;   // and light grey again, one column back
  };
  const Case cases[] = {
      {ColourMode::direct, "<0,0>[f 16733525]X", "<-[f 11184810]X"},
      {ColourMode::sixteen, "<0,0>[f 9]X", "<-[f 7]X"},
      {ColourMode::eight, "<0,0>[b][f 1]X", "<-[0][f 7][g 0]X"},
      {ColourMode::none, "<0,0>[b]X", "<-[0]X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const TerminalOutput out = tokens(c.mode);
    Shown shown;
    Cells grey = blankCells();
    write(grey, 0, 0, U"X");
    write(grey, 9, 9, U"-");  // the cursor stands after it
    drawCells(out, shown, grey);
    Cells red = grey;
    write(red, 0, 0, U"X", 12);
    EXPECT_EQ(drawCells(out, shown, red), c.light);
    EXPECT_EQ(drawCells(out, shown, grey), c.back);
  }
}

TEST(RendererTest, ClearsOnlyWhereClearingGivesTheBackground) {
  Cells full;
  full.fill(TerminalCell{U'#', 7, 0});
  Cells almostEmpty = blankCells();
  write(almostEmpty, 0, 0, U"x");
  for (const bool backColourErase : {true, false}) {
    SCOPED_TRACE(backColourErase);
    TerminalOutput out = tokens();
    out.backColourErase = backColourErase;
    Shown shown;
    drawCells(out, shown, full);
    const std::string bytes = drawCells(out, shown, almostEmpty);
    if (backColourErase) {
      EXPECT_EQ(bytes, "[clr]x");
    } else {
      EXPECT_EQ(bytes.find("[clr]"), std::string::npos);
      EXPECT_EQ(std::count(bytes.begin(), bytes.end(), ' '), kRows * kColumns - 1);
    }
    EXPECT_EQ(drawCells(out, shown, almostEmpty), "");
  }
}

TEST(RendererTest, EdgesOfTheTerminal) {
  TerminalOutput out = tokens();
  out.lastCellSafe = false;  // writing the bottom right cell would scroll
  Shown shown;
  Cells edges = blankCells();
  write(edges, 0, kColumns - 2, U"ab");
  write(edges, 1, 0, U"c");
  write(edges, kRows - 1, kColumns - 2, U"yz");
  // Past the right margin the cursor's place is not known: a move follows.
  // The bottom right cell is left out.
  EXPECT_EQ(drawCells(out, shown, edges), "[0][f 7][g 0][clr]<0,78>ab<1,0>c<24,78>y");

  // A terminal larger than the game draws where it is; its last cell is
  // elsewhere.
  out.height = 30;
  out.width = 100;
  Shown wide;
  EXPECT_EQ(drawCells(out, wide, edges), "[0][f 7][g 0][clr]<0,78>ab<1,0>c<24,78>yz");
}

TEST(RendererTest, LinesOnAClearedScreenCutToTheTerminal) {
  TerminalOutput out = tokens();
  out.height = 2;
  out.width = 10;
  Shown shown;
  shown.cellsKnown = true;
  const std::vector<std::string> lines = {"Pääte on liian pieni", "80 × 25", "kolmas"};
  EXPECT_EQ(drawLines(out, shown, lines), "[0][clr][f 7][g 0]Pääte on l<1,0>80 × 25");
  EXPECT_FALSE(shown.cellsKnown) << "the game's screen is drawn whole again";
}

}  // namespace
}  // namespace orvokki::terminal
