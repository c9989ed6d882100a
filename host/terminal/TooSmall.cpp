// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/terminal/TooSmall.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace orvokki::terminal {

namespace {

// The request in every language, words separated by single blanks; {needed}
// and {now} stand for the two sizes, each one word (punctuation may follow).
constexpr PerLanguage<Text> kRequest = {{
    "{needed} tarvitaan. Suurenna pääteikkunaa: nyt se on {now}.",
    "{needed} needed. Please make the terminal larger: it is {now} now.",
}};

// "80 x 25", or "80x25" where the spaced size would not fit on a line.
std::u32string sizeText(int columns, int rows, bool compact) {
  std::u32string text;
  for (const char c : std::to_string(columns) + (compact ? "x" : " x ") + std::to_string(rows)) {
    text.push_back(static_cast<char32_t>(c));
  }
  return text;
}

}  // namespace

std::vector<std::string> tooSmallLines(int columns, int rows, Language language) {
  std::vector<std::string> lines;
  if (columns < 1 || rows < 1) return lines;
  // Counted in characters: each takes one cell.
  const auto width = static_cast<std::size_t>(columns);
  const bool compact = sizeText(kColumns, kRows, false).size() > width;
  // A size is one word: it never breaks at its spaces.
  std::vector<std::u32string> words;
  const std::u32string request = fromUtf8(inLanguage(kRequest, language));
  for (std::size_t start = 0; start < request.size();) {
    const std::size_t end = std::min(request.find(U' ', start), request.size());
    std::u32string word = request.substr(start, end - start);
    for (const auto& [mark, size] :
         {std::pair{std::u32string_view(U"{needed}"), sizeText(kColumns, kRows, compact)},
          std::pair{std::u32string_view(U"{now}"), sizeText(columns, rows, compact)}}) {
      if (const std::size_t at = word.find(mark); at != std::u32string::npos) {
        word.replace(at, mark.size(), size);
      }
    }
    words.push_back(word);
    start = end + 1;
  }
  std::u32string line;
  for (std::u32string word : words) {
    if (line.size() + (line.empty() ? 0 : 1) + word.size() <= width) {
      line += (line.empty() ? U"" : U" ") + word;
      continue;
    }
    if (!line.empty()) lines.push_back(toUtf8(line));
    // A word wider than the terminal shows as much as fits on each line.
    while (word.size() > width) {
      lines.push_back(toUtf8(word.substr(0, width)));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(toUtf8(line));
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace orvokki::terminal
