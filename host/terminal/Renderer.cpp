// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/terminal/Renderer.h"

#include <array>
#include <optional>

#include "console/Cp437.h"
#include "console/Palette.h"

namespace orvokki::terminal {

namespace {

// The palette's order of colours in the terminal's 16 (which put red first).
constexpr std::array<int, 16> kTerminalColour = {0, 4,  2,  6,  1, 5,  3,  7,
                                                 8, 12, 10, 14, 9, 13, 11, 15};

// Its foreground 7 matches what cellsOf gives each space, so a plain equality test finds the black
// blanks.
constexpr TerminalCell kBlank{U' ', 7, 0};

// A new scene: a cleared screen and its text cost less than this many blanks
// written one by one, where clearing gives the background colour.
constexpr int kBlanksWorthAClear = 64;

// Writes into `bytes`, keeping `shown` as the terminal will have it.
class Writer {
 public:
  Writer(const TerminalOutput& out, Shown& shown) : out_(out), shown_(shown) {}

  // The shown state has already moved on as the bytes were added, so they must reach the terminal
  // whole and in order, or later differences are taken from a wrong picture.
  std::string take() { return std::move(bytes_); }

  // Changes only what differs; a blank keeps the foreground it finds.
  void usePen(Pen pen, bool blank) {
    Pen& now = shown_.pen;
    // A space shows no ink, so the current foreground and bold carry over: a black blank after
    // bright text on black costs no attribute bytes.
    if (blank && !pen.bold) {
      pen.foreground = shown_.penKnown ? now.foreground : pen.foreground;
      pen.bold = shown_.penKnown && now.bold;
    }
    if (shown_.penKnown && pen == now) return;
    // Bold, inverse and a set colour are only undone by the plain string, which drops everything
    // else too. With eight colours, going from palette 14 on 1 to 7 on 1 ends bold, so the
    // unchanged background 4 is sent again.
    if (!shown_.penKnown || (now.bold && !pen.bold) || (now.reverse && !pen.reverse) ||
        (pen.foreground < 0 && now.foreground >= 0) ||
        (pen.background < 0 && now.background >= 0)) {
      bytes_ += out_.plain;
      now = Pen{};
      shown_.penKnown = true;
    }
    if (pen.bold && !now.bold) bytes_ += out_.bold;
    if (pen.reverse && !now.reverse) bytes_ += out_.reverse;
    if (pen.foreground >= 0 && pen.foreground != now.foreground && out_.foreground)
      bytes_ += out_.foreground(pen.foreground);
    if (pen.background >= 0 && pen.background != now.background && out_.background)
      bytes_ += out_.background(pen.background);
    now = pen;
  }

  void moveTo(int row, int column) {
    if (row == shown_.row && column == shown_.column) return;
    // Rewriting the cell just written is the usual fit: after column 5 the cursor stands at 6, one
    // step right of it.
    if (row == shown_.row && column == shown_.column - 1 && !out_.back.empty()) {
      bytes_ += out_.back;
    } else {
      bytes_ += out_.moveTo(row, column);
    }
    shown_.row = row;
    shown_.column = column;
  }

  void put(int row, int column, const TerminalCell& cell) {
    // This concerns only a terminal whose bottom right corner is drawn in; in a taller or wider
    // one the game's last cell is an ordinary cell.
    if (!out_.lastCellSafe && row == out_.height - 1 && column == out_.width - 1) return;
    moveTo(row, column);
    usePen(penOf(out_, cell), cell.character == U' ');
    bytes_ += out_.character(cell.character);
    // At the right margin the terminal's cursor waits for the next character.
    ++shown_.column;
    // Forgetting the position makes the next put send a full move instead of relying on how the
    // terminal wraps.
    if (shown_.column >= out_.width) shown_.row = shown_.column = -1;
  }

  // Set the pen first, since clearing may fill with its background. The caller updates the shown
  // cells itself.
  void clearAll() {
    bytes_ += out_.clear;
    // Clearing homes the cursor.
    shown_.row = shown_.column = out_.clear.empty() ? -1 : 0;
  }

 private:
  const TerminalOutput& out_;
  Shown& shown_;
  std::string bytes_;
};

}  // namespace

Cells cellsOf(const Screen& screen, const TextCursor& cursor, CellReader& reader) {
  Cells cells{};
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const bool atCursor = cursor.shown && cursor.row == row && cursor.column == column;
      TerminalCell cell =
          atCursor ? reader.cursorAt(screen, row, column) : reader.at(screen, row, column);
      // Without one common ink, blanks differing only in foreground would compare unequal in
      // drawCells and be written again.
      if (cell.character == U' ') cell.foreground = 7;
      cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)] = cell;
    }
  }
  return cells;
}

Pen penOf(const TerminalOutput& out, const TerminalCell& cell) {
  // The mask keeps both table lookups within their 16 entries.
  const int fg = cell.foreground & 15, bg = cell.background & 15;
  auto terminalColour = [](int c) { return kTerminalColour[static_cast<std::size_t>(c)]; };
  switch (out.colours) {
    case ColourMode::direct: {
      auto rgb = [](int c) {
        const Rgb& p = kPalette[static_cast<std::size_t>(c)];
        return (p.red << 16) | (p.green << 8) | p.blue;
      };
      return {rgb(fg), rgb(bg), false, false};
    }
    case ColourMode::sixteen:
      return {terminalColour(fg), terminalColour(bg), false, false};
    case ColourMode::eight:
      // Bold carries the brightness of the foreground only: 14 becomes 11, then 3 with bold, while
      // backgrounds 12 and 4 both end as 1.
      return {terminalColour(fg) & 7, terminalColour(bg) & 7, fg >= 8, false};
    case ColourMode::none:
      // No colours: blanks on a colour show inverse, bright text bold.
      return {-1, -1, fg >= 8 && bg == 0, bg != 0};
  }
  return {};
}

std::string drawCells(const TerminalOutput& out, Shown& shown, const Cells& now) {
  Writer writer(out, shown);
  int blanksToMake = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] == kBlank && (!shown.cellsKnown || shown.cells[i] != now[i])) ++blanksToMake;
  }
  // With known cells, 64 blanks are still written singly and 65 bring a clear. Unknown cells force
  // one whatever the count.
  const bool clearFirst =
      !shown.cellsKnown || (blanksToMake > kBlanksWorthAClear && out.backColourErase);
  if (clearFirst) {
    // Passing false sets the foreground too, so the pen is exactly that of a blank when the screen
    // is cleared.
    writer.usePen(penOf(out, kBlank), false);
    writer.clearAll();
    // Only here are the cleared cells known to equal kBlank, which lets the loop below skip them.
    if (out.backColourErase && !out.clear.empty()) {
      shown.cells.fill(kBlank);
    } else {
      shown.cells.fill(TerminalCell{U'\0', 0, 0});  // not known: every cell is written
    }
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto i = static_cast<std::size_t>(row * kColumns + column);
      if (shown.cells[i] == now[i]) continue;
      writer.put(row, column, now[i]);
      shown.cells[i] = now[i];
    }
  }
  shown.cellsKnown = true;
  return writer.take();
}

std::string drawLines(const TerminalOutput& out, Shown& shown,
                      const std::vector<std::string>& lines) {
  Writer writer(out, shown);
  writer.usePen(Pen{}, false);
  writer.clearAll();
  int row = 0;
  for (const std::string& line : lines) {
    if (row >= out.height) break;
    // The words are whole characters; each takes one cell.
    std::size_t pos = 0;
    int column = 0;
    while (pos < line.size() && column < out.width) {
      // An undecodable sequence ends this line alone; the following lines are still drawn.
      const std::optional<char32_t> c = decodeUtf8(line, pos);
      if (!c) break;
      writer.put(row, column++, TerminalCell{*c, 7, 0});
    }
    ++row;
  }
  // The next drawCells therefore starts with a clear, while the pen and cursor position stay
  // known.
  shown.cellsKnown = false;
  return writer.take();
}

}  // namespace orvokki::terminal
