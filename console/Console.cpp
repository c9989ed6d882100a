// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/Console.h"

#include <algorithm>
#include <cstring>

#include "console/Errors.h"
#include "console/Font.h"

namespace orvokki {

namespace {
// Keeps cursor and pixels in step: writeChars draws each glyph and moves the cursor, and only rows
// 1 to 24 scroll. A text that ends in the last column at the bottom leaves its scroll pending in
// wrapPending_, and the next character, line end or step back carries it out. For keys, beginWait
// marks a new wait and nextKey then asks the host until one arrives or the play ends.
constexpr int kTextAreaBottomPx = kTextAreaRows * kCellHeightPx;  // 336: row 25 starts here
}

void Console::setScreenMode() {
  // Only the first call clears the screen; later ones keep picture and cursor.
  if (!modeEntered_) {
    host_->enterScreenMode();
    screen_.fill(0);
    cursorRow_ = 1;
    cursorColumn_ = 1;
    wrapPending_ = false;
    modeEntered_ = true;
  }
  currentColor_ = 15;
  drawState_ = DrawState{};
}

void Console::clearScreen() {
  screen_.fill(0);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  wrapPending_ = false;
  drawState_ = DrawState{};
}

void Console::locate(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw RuntimeError(5, FailedStep::locate);
  }
  cursorRow_ = row;
  cursorColumn_ = column;
  // A scroll still pending is dropped, as the next text goes to the place set here.
  wrapPending_ = false;
}

void Console::printText(std::string_view text, bool endLine) {
  checkBreak();
  const auto length = static_cast<int>(text.size());
  // A text that fits a whole row but not the rest of this one moves down first: at column 75, 6
  // characters end at column 80 and stay, 7 would need column 81.
  if (!wrapPending_ && length >= 1 && length <= kColumns && cursorColumn_ + length - 1 > kColumns) {
    lineEnd();
  }
  writeChars(text);
  if (endLine) lineEnd();
}

void Console::finishPendingWrap() {
  if (!wrapPending_) return;
  scrollTextArea();
  cursorRow_ = kTextAreaRows;
  cursorColumn_ = 1;
  wrapPending_ = false;
}

void Console::writeChars(std::string_view text) {
  if (text.empty()) return;
  finishPendingWrap();
  for (std::size_t i = 0; i < text.size(); ++i) {
    drawCharacter(static_cast<std::uint8_t>(text[i]));
    if (++cursorColumn_ <= kColumns) continue;
    cursorColumn_ = 1;
    if (cursorRow_ < kTextAreaRows) {
      ++cursorRow_;
    } else {
      // Text that runs off row 25 goes on in row 24, after the scroll.
      cursorRow_ = kTextAreaRows;
      if (i + 1 < text.size()) {
        scrollTextArea();
      } else {
        wrapPending_ = true;
      }
    }
  }
}

void Console::lineEnd() {
  finishPendingWrap();
  cursorColumn_ = 1;
  if (cursorRow_ < kTextAreaRows) {
    ++cursorRow_;
  } else {
    scrollTextArea();
    cursorRow_ = kTextAreaRows;
  }
}

void Console::cursorBack() {
  // The scroll comes first: a character at row 24, column 80 moves up to row 23, and the step back
  // from row 24, column 1 then lands on it.
  finishPendingWrap();
  if (cursorRow_ == 1 && cursorColumn_ == 1) return;
  if (cursorColumn_ > 1) {
    --cursorColumn_;
  } else {
    cursorColumn_ = kColumns;
    --cursorRow_;
  }
}

void Console::invertCell() {
  const int x0 = (cursorColumn_ - 1) * kCellWidthPx;
  const int y0 = (cursorRow_ - 1) * kCellHeightPx;
  for (int y = y0; y < y0 + kCellHeightPx; ++y) {
    for (int x = x0; x < x0 + kCellWidthPx; ++x) {
      // Inverting the same cell twice restores it, so long as its pixels are 0 to 15.
      screen_.set(x, y, static_cast<std::uint8_t>(15 - screen_.at(x, y)));
    }
  }
}

void Console::drawCharacter(std::uint8_t byte) {
  const Glyph& glyph = kGlyphs[byte];
  const int x0 = (cursorColumn_ - 1) * kCellWidthPx;
  const int y0 = (cursorRow_ - 1) * kCellHeightPx;
  for (int i = 0; i < kCellHeightPx; ++i) {
    const unsigned bits = glyph[static_cast<std::size_t>(i)];
    for (int j = 0; j < kCellWidthPx; ++j) {
      const bool on = (bits >> (7 - j)) & 1U;
      screen_.set(x0 + j, y0 + i, on ? currentColor_ : std::uint8_t{0});
    }
  }
}

void Console::scrollTextArea() {
  auto* pixels = screen_.pixels.data();
  const std::size_t rowBytes = static_cast<std::size_t>(kScreenWidthPx) * kCellHeightPx;
  const std::size_t areaBytes = static_cast<std::size_t>(kScreenWidthPx) * kTextAreaBottomPx;
  // Source and target overlap, which memcpy would not allow.
  std::memmove(pixels, pixels + rowBytes, areaBytes - rowBytes);
  std::fill(pixels + (areaBytes - rowBytes), pixels + areaBytes, std::uint8_t{0});
}

void Console::checkBreak() {
  host_->poll(keyboard_);
  if (keyboard_.hostEnd() != HostEnd::none) throw PlayEndedByHost(keyboard_.hostEnd());
  if (keyboard_.breakRequested()) {
    // Break and queued keys are dropped before the throw, so that the next check does not throw
    // for the same break.
    keyboard_.clearBreak();
    keyboard_.clear();
    throw BreakRequested();
  }
}

void Console::beginWait(WaitKind kind) {
  waitStarting_ = true;
  waitKind_ = kind;
}

Keystroke Console::nextKey() {
  // The host hears of a wait once, at its first key, even if that key is already queued.
  if (waitStarting_) {
    waitStarting_ = false;
    host_->waitReached(WaitInfo{++waitCount_, waitKind_, sceneName_, blockCursor_}, screen_);
  }
  for (;;) {
    checkBreak();
    if (auto key = keyboard_.pop()) return *key;
    host_->waitForInput(screen_, blockCursor_, keyboard_);
  }
}

}  // namespace orvokki
