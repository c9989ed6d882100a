// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/Keyboard.h"

#include "console/Errors.h"
#include "console/LineEditor.h"

namespace orvokki {

std::string waitKeys(Console& console, int n) {
  if (n < 0) throw RuntimeError(5, FailedStep::waitKeys);
  std::string result;
  if (n == 0) return result;
  console.beginWait(WaitKind::key);
  for (int i = 0; i < n; ++i) result.push_back(static_cast<char>(console.nextKey().characterCode));
  return result;
}

void pressAnyKey(Console& console) {
  waitKeys(console, 1);
}

namespace {

// The block cursor of line input. It is drawn by inverting the cell at the
// text cursor and removed by inverting the same cell again. After a character
// has filled column 80 of row 24 the next one goes to a row that does not
// exist yet (it appears with a scroll), so no cursor is shown until then.
class BlockCursor {
 public:
  explicit BlockCursor(Console& console) : console_(console) {}
  void show() {
    if (console_.wrapPending()) return;
    row_ = console_.cursorRow();
    column_ = console_.cursorColumn();
    console_.invertCell();
    shown_ = true;
    console_.setBlockCursor({row_, column_, true});
  }
  void hide() {
    if (!shown_) return;
    shown_ = false;
    console_.setBlockCursor({});
    if (row_ == console_.cursorRow() && column_ == console_.cursorColumn()) {
      console_.invertCell();
    }
  }
  // A character written at the cursor repaints the cell, cursor included.
  void overwritten() {
    shown_ = false;
    console_.setBlockCursor({});
  }

 private:
  Console& console_;
  int row_ = 0;
  int column_ = 0;
  bool shown_ = false;
};

void eraseLastCell(Console& console) {
  console.cursorBack();
  console.writeChars(" ");
  console.cursorBack();
}

}  // namespace

std::string inputLine(Console& console, std::string_view prompt, bool withQuestionMark) {
  console.writeChars(prompt);
  if (withQuestionMark) {
    console.writeChars("?");
    console.writeChars(" ");
  }
  console.beginWait(WaitKind::line);
  std::string line;
  BlockCursor cursor(console);
  cursor.show();
  for (;;) {
    const Keystroke key = console.nextKey();
    switch (editAction(line.size(), key)) {
      case EditAction::ignore:
        break;
      case EditAction::append:
        line.push_back(static_cast<char>(key.characterCode));
        cursor.overwritten();
        console.writeChars(std::string_view(&line.back(), 1));
        cursor.show();
        break;
      case EditAction::eraseLast:
        cursor.hide();
        line.pop_back();
        eraseLastCell(console);
        cursor.show();
        break;
      case EditAction::eraseAll:
        cursor.hide();
        while (!line.empty()) {
          line.pop_back();
          eraseLastCell(console);
        }
        cursor.show();
        break;
      case EditAction::finish:
        cursor.hide();
        console.lineEnd();
        return extractAnswer(line);
    }
  }
}

}  // namespace orvokki
