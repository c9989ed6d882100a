// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/Transcript.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "console/Cp437.h"
#include "host/plain/PlainTexts.h"

namespace orvokki::plain {

namespace {

// Turns successive screens into a running text by comparing each with the one remembered in seen_.
// A line wait with a prompt leaves the output line open; the typing after it is then kept up to
// date, until the line is sent, the next wait comes or the play ends. typingFrom_ belongs to the
// screen in seen_, since typed text is found by looking for that screen's prompt row on the
// present one.
std::u32string trimmed(const std::u32string& line) {
  const auto first = line.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  const auto last = line.find_last_not_of(U' ');
  return line.substr(first, last - first + 1);
}

char32_t cellAt(const ScreenText& screen, int row, int column) {
  const std::u32string& text = screen[static_cast<std::size_t>(row - 1)];
  const auto i = static_cast<std::size_t>(column - 1);
  return i < text.size() ? text[i] : U' ';
}

}  // namespace

bool asksForKey(const std::u32string& line, Language language) {
  const std::u32string text = trimmed(line);
  const auto& own = plainTexts(language).gameKeyRequests;
  // The whole trimmed row has to equal a request; a row that merely contains one does not count.
  return std::any_of(own.begin(), own.end(),
                     [&](const Text& request) { return fromUtf8(request) == text; });
}

std::string Transcript::atWait(WaitKind kind, const ScreenText& now, CursorPlace cursor,
                               const std::vector<std::u32string>& pictures) {
  // A prompt still open from an earlier wait is closed first, so that new text starts on a line of
  // its own.
  std::string out = atEnd();
  const NewText text =
      newText(seen_, now, kind == WaitKind::line ? cursor : CursorPlace{}, pictures, language_);
  seen_ = now;
  for (const std::u32string& line : text.lines) out += toUtf8(line) + '\n';
  if (kind == WaitKind::key) {
    const auto asks = [&](const std::u32string& line) { return asksForKey(line, language_); };
    // Only the lines about to be written are searched, since those are what the reader gets at
    // this wait.
    if (std::none_of(text.lines.begin(), text.lines.end(), asks)) out += anotherKey();
  } else if (!text.prompt.empty()) {
    out += toUtf8(text.prompt);
    lineOpen_ = true;
    echoed_.clear();
    // Columns count from 1: after a prompt of two characters typing begins at column 3.
    typingFrom_ = {text.promptRow, static_cast<int>(text.prompt.size()) + 1};
  }
  return out;
}

std::string Transcript::anotherKey() const {
  return std::string(plainTexts(language_).keyRequest.view()) + '\n';
}

std::u32string Transcript::typedText(const ScreenText& now, CursorPlace cursor,
                                     bool keepBlanks) const {
  // A line long enough to pass the bottom row scrolls the prompt up: find the
  // prompt's row again, with the rows above it as they were.
  const std::u32string& promptRow = seen_[static_cast<std::size_t>(typingFrom_.row - 1)];
  int fromRow = typingFrom_.row;
  // Tries the smallest scroll first. With the prompt at row 25 and a scroll of one, row 24 has to
  // begin with the prompt and rows 1 to 23 have to equal the remembered rows 2 to 24. If nothing
  // matches, the prompt's old row is used.
  for (int shift = 0; shift < typingFrom_.row; ++shift) {
    bool found = now[static_cast<std::size_t>(typingFrom_.row - shift - 1)].compare(
                     0, promptRow.size(), promptRow) == 0;
    for (int row = 1; found && row + shift < typingFrom_.row; ++row) {
      found = now[static_cast<std::size_t>(row - 1)] ==
              seen_[static_cast<std::size_t>(row + shift - 1)];
    }
    if (found) {
      fromRow = typingFrom_.row - shift;
      break;
    }
  }
  const int toRow = cursor.row > 0 ? cursor.row : kTextAreaRows;
  // The cursor's own cell is not part of the typing: with the cursor at column 8 the text ends at
  // column 7. Without a cursor the whole rest of the text area is taken.
  const int toColumn = cursor.row > 0 ? cursor.column - 1 : kColumns;
  std::u32string typed;
  for (int row = fromRow; row <= toRow; ++row) {
    const int first = row == fromRow ? typingFrom_.column : 1;
    const int last = row == toRow ? toColumn : kColumns;
    for (int column = first; column <= last; ++column) {
      const char32_t c = cellAt(now, row, column);
      typed.push_back(c == kPictureCell ? U' ' : c);
    }
  }
  if (!keepBlanks) {
    while (!typed.empty() && typed.back() == U' ') typed.pop_back();
  }
  return typed;
}

std::string Transcript::typingEcho(const ScreenText& now, CursorPlace cursor) {
  if (!lineOpen_) return {};
  const std::u32string typed = typedText(now, cursor, true);
  // Only the part after the common beginning is rewritten: from "kisa" to "kissa" three characters
  // stay, one is rubbed out and "sa" is written.
  const auto differ = std::mismatch(echoed_.begin(), echoed_.end(), typed.begin(), typed.end());
  const auto kept = static_cast<std::size_t>(differ.first - echoed_.begin());
  std::string out;
  for (std::size_t i = kept; i < echoed_.size(); ++i) out += "\b \b";
  out += toUtf8(typed.substr(kept));
  echoed_ = typed;
  return out;
}

std::string Transcript::lineEnds(const ScreenText& now, CursorPlace cursor) {
  if (!lineOpen_) return {};
  lineOpen_ = false;
  // Typing that has shown as it was typed only wants its line end.
  std::string out = typingShown_ ? "\n" : toUtf8(typedText(now, cursor)) + '\n';
  // The typed line becomes part of the remembered screen, so that the next wait does not take it
  // for new text.
  seen_ = now;
  echoed_.clear();
  return out;
}

std::string Transcript::atEnd() {
  if (!lineOpen_) return {};
  lineOpen_ = false;
  return "\n";
}

}  // namespace orvokki::plain
