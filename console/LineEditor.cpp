// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/LineEditor.h"

namespace orvokki {

// inputLine asks editAction about each key and applies the result itself, then passes the finished
// line to extractAnswer; neither function keeps state. Erasing on an empty line comes back as
// ignore, so the caller's pop_back never meets an empty string.
EditAction editAction(std::size_t length, Keystroke key) {
  constexpr std::uint8_t kEnter = 13, kBackspace = 8, kEsc = 27;
  if (key.characterCode == kEnter) return EditAction::finish;
  const bool erasesOne =
      key.characterCode == kBackspace || (key.characterCode == 0 && key.scanCode == scan::kLeft);
  if (erasesOne) return length == 0 ? EditAction::ignore : EditAction::eraseLast;
  if (key.characterCode == kEsc) return length == 0 ? EditAction::ignore : EditAction::eraseAll;
  return length >= kMaxLineLength ? EditAction::ignore : EditAction::append;
}

std::string extractAnswer(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() &&
         (line[start] == ' ' || line[start] == '\t' || line[start] == '\n')) {
    ++start;
  }
  line.remove_prefix(start);
  if (line.empty()) return {};
  if (line.front() == '"') {
    line.remove_prefix(1);
    // Without a closing quote find gives npos and substr takes the rest.
    return std::string(line.substr(0, line.find('"')));
  }
  return std::string(line.substr(0, line.find(',')));
}

}  // namespace orvokki
