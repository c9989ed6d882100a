#include "host/terminal/TooSmall.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/Screen.h"

namespace orvokki::terminal {

namespace {

// The request in every language, words separated by single blanks; {needed}
// and {now} stand for the two sizes, each one word.
constexpr PerLanguage<Text> kRequest = {{
    "{needed} needed. Please make the terminal larger: it is {now} now.",
}};

// "80 x 25", or "80x25" where the spaced size would not fit on a line.
std::string sizeText(int columns, int rows, bool compact) {
  return std::to_string(columns) + (compact ? "x" : " x ") + std::to_string(rows);
}

}  // namespace

std::vector<std::string> tooSmallLines(int columns, int rows, Language language) {
  std::vector<std::string> lines;
  if (columns < 1 || rows < 1) return lines;
  const auto width = static_cast<std::size_t>(columns);
  const bool compact = sizeText(kColumns, kRows, false).size() > width;
  // A size is one word: it never breaks at its spaces.
  std::vector<std::string> words;
  const std::string_view request = inLanguage(kRequest, language);
  for (std::size_t start = 0; start < request.size();) {
    const std::size_t end = std::min(request.find(' ', start), request.size());
    const std::string_view word = request.substr(start, end - start);
    if (word == "{needed}") {
      words.push_back(sizeText(kColumns, kRows, compact));
    } else if (word == "{now}") {
      words.push_back(sizeText(columns, rows, compact));
    } else {
      words.emplace_back(word);
    }
    start = end + 1;
  }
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
