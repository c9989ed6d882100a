// SPDX-License-Identifier: GPL-2.0-or-later
// The request to enlarge a terminal that is too small for the game: wrapped by
// words to any size, with the size the game needs first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/TooSmall.h"

namespace orvokki::terminal {
namespace {

using Lines = std::vector<std::string>;

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(TooSmallTest, WrapsToTheTerminal) {
  struct Case {
    int columns, rows;
    Lines expected;
  };
  const Case cases[] = {
      {79, 24, {"80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on 79 x 24."}},
      {40, 10, {"80 x 25 tarvitaan. Suurenna", "pääteikkunaa: nyt se on 40 x 10."}},
      // Counted in characters, not bytes: "pääteikkunaa:" takes 13 columns.
      {13, 6, {"80 x 25", "tarvitaan.", "Suurenna", "pääteikkunaa:", "nyt se on", "13 x 6."}},
      // Too few rows for all of it: the size needed still shows.
      {10, 3, {"80 x 25", "tarvitaan.", "Suurenna"}},
      // Too narrow for "80 x 25": the sizes lose their spaces, then the
      // words show as much as fits.
      {6, 2, {"80x25", "tarvit"}},
      {3, 1, {"80x"}},
      {2, 1, {"80"}},
      {1, 1, {"8"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    const Lines lines = tooSmallLines(c.columns, c.rows);
    EXPECT_EQ(lines, c.expected) << c.columns << " x " << c.rows;
  }
}

// The request follows the game's language, wrapped by the same rules.
TEST(TooSmallTest, InTheGamesLanguage) {
  EXPECT_EQ(tooSmallLines(79, 24, Language::english),
            Lines{"80 x 25 needed. Please make the terminal larger: it is 79 x 24 now."});
  EXPECT_EQ(tooSmallLines(20, 5, Language::english),
            (Lines{"80 x 25 needed.", "Please make the", "terminal larger: it", "is 20 x 5 now."}));
  EXPECT_EQ(tooSmallLines(5, 1, Language::english), Lines{"80x25"});
  EXPECT_EQ(tooSmallLines(79, 24, Language::finnish),
            Lines{"80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on 79 x 24."});
}

TEST(TooSmallTest, FitsEverySizeAndLosesNothingWhileThereIsRoom) {
  for (int columns = 1; columns <= 80; ++columns) {
    for (int rows = 1; rows <= (columns < 80 ? 25 : 24); ++rows) {
      const Lines lines = tooSmallLines(columns, rows);
      const std::string size = std::to_string(columns) + " x " + std::to_string(rows);
      ASSERT_FALSE(lines.empty()) << size;
      EXPECT_LE(lines.size(), static_cast<std::size_t>(rows)) << size;
      // The size needed comes first: whole on one line where it fits, else
      // compact and over as many lines as there are.
      if (columns >= 7) {
        EXPECT_EQ(lines[0].substr(0, 7), "80 x 25") << size;
      } else {
        std::string run;
        for (const std::string& line : lines) run += line;
        const auto shown = static_cast<std::size_t>(columns * rows);
        EXPECT_EQ(run.substr(0, 5), std::string("80x25").substr(0, shown)) << size;
      }
      for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << size;
        EXPECT_LE(characters(line), static_cast<std::size_t>(columns)) << size;
        EXPECT_NE(line.front(), ' ') << size;
        EXPECT_NE(line.back(), ' ') << size;
      }
      // Wide enough for every word, and rows to spare: the whole request.
      if (columns >= 13 && lines.size() < static_cast<std::size_t>(rows)) {
        EXPECT_EQ(joined(lines),
                  "80 x 25 tarvitaan. Suurenna pääteikkunaa: nyt se on " + size + ".")
            << size;
      }
    }
  }
}

}  // namespace
}  // namespace orvokki::terminal
