#include "host/terminal/TooSmall.h"

#include <cstddef>

#include "console/Screen.h"

namespace orvokki::terminal {

namespace {

// "80 x 25", or "80x25" where the spaced size would not fit on a line.
std::string sizeText(int columns, int rows, bool compact) {
  return std::to_string(columns) + (compact ? "x" : " x ") + std::to_string(rows);
}

}  // namespace

std::vector<std::string> tooSmallLines(int columns, int rows) {
  std::vector<std::string> lines;
  if (columns < 1 || rows < 1) return lines;
  const auto width = static_cast<std::size_t>(columns);
  const bool compact = sizeText(kColumns, kRows, false).size() > width;
  // A size is one word: it never breaks at its spaces.
  const std::vector<std::string> words = {sizeText(kColumns, kRows, compact),
                                          "needed.",
                                          "Please",
                                          "make",
                                          "the",
                                          "terminal",
                                          "larger:",
                                          "it",
                                          "is",
                                          sizeText(columns, rows, compact),
                                          "now."};
  std::string line;
  for (std::string word : words) {
    if (line.size() + (line.empty() ? 0 : 1) + word.size() <= width) {
      line += (line.empty() ? "" : " ") + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // A word wider than the terminal shows as much as fits on each line.
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace orvokki::terminal
