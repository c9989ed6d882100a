// The request to enlarge a terminal that is too small for the game: wrapped by
// words to any size, with the size the game needs first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/TooSmall.h"

namespace orvokki::terminal {
namespace {

using Lines = std::vector<std::string>;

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
      {79, 24, {"80 x 25 needed. Please make the terminal larger: it is 79 x 24 now."}},
      {40, 10, {"80 x 25 needed. Please make the terminal", "larger: it is 40 x 10 now."}},
      {20, 5, {"80 x 25 needed.", "Please make the", "terminal larger: it", "is 20 x 5 now."}},
      // Too few rows for all of it: the size needed still shows.
      {10, 3, {"80 x 25", "needed.", "Please"}},
      // Too narrow for "80 x 25": the sizes lose their spaces, then the
      // words show as much as fits.
      {6, 2, {"80x25", "needed"}},
      {3, 1, {"80x"}},
      {1, 1, {"8"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tooSmallLines(c.columns, c.rows), c.expected) << c.columns << " x " << c.rows;
  }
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
        EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << size;
        EXPECT_NE(line.front(), ' ') << size;
        EXPECT_NE(line.back(), ' ') << size;
      }
      // Wide enough for every word, and rows to spare: the whole request.
      if (columns >= 8 && lines.size() < static_cast<std::size_t>(rows)) {
        EXPECT_EQ(joined(lines),
                  "80 x 25 needed. Please make the terminal larger: it is " + size + " now.")
            << size;
      }
    }
  }
}

}  // namespace
}  // namespace orvokki::terminal
