// SPDX-License-Identifier: GPL-2.0-or-later
// How long a frame of a play's animation is shown: by the text that is new on
// it, between the shortest and the longest time; and the animation has a
// frame for every wait, the last one held.
#include <gtest/gtest.h>

#include <memory>

#include "console/Console.h"
#include "host/headless/HeadlessHost.h"
#include "tools/share/Movie.h"

namespace orvokki::share {
namespace {

// A console on the headless host, on the heap (it holds a screen).
struct Printer {
  HeadlessHost host;
  std::unique_ptr<Console> console = std::make_unique<Console>(host);
  Printer() { console->setScreenMode(); }
  const Screen& print(int row, int column, int colour, std::string_view text) {
    console->setColor(colour);
    console->locate(row, column);
    console->printText(text, false);
    return console->screen();
  }
};

TEST(MovieTiming, CountsOnlyTheTextThatIsNew) {
  Printer p;
  auto before = std::make_unique<Screen>(p.console->screen());
  EXPECT_EQ(newCharacters(*before, p.console->screen()), 0) << "a blank screen";
  EXPECT_EQ(newCharacters(*before, p.print(3, 10, 7, "Hello there")), 10) << "blanks are no text";
  *before = p.console->screen();
  EXPECT_EQ(newCharacters(*before, p.console->screen()), 0) << "the same screen again";
  EXPECT_EQ(newCharacters(*before, p.print(3, 10, 7, "Hello world")), 5) << "a changed word";
  *before = p.console->screen();
  EXPECT_EQ(newCharacters(*before, p.print(3, 10, 14, "Hello")), 5) << "the same text in a colour";
  *before = p.console->screen();
  EXPECT_EQ(newCharacters(*before, p.print(3, 10, 7, "     ")), 0) << "text taken away";
}

TEST(MovieTiming, AFrameIsShownLongerForMoreTextWithinItsBounds) {
  EXPECT_EQ(frameDelayMs(0), FrameTiming::kMinimumMs);
  EXPECT_EQ(frameDelayMs(-5), FrameTiming::kMinimumMs);
  EXPECT_EQ(frameDelayMs(20), FrameTiming::kMinimumMs + 20 * FrameTiming::kPerCharacterMs);
  EXPECT_LT(frameDelayMs(20), frameDelayMs(21));
  EXPECT_EQ(frameDelayMs(80 * 25), FrameTiming::kMaximumMs);
  EXPECT_EQ(frameDelayMs(1 << 30), FrameTiming::kMaximumMs);
  // A line of narration is read in about three seconds.
  EXPECT_GT(frameDelayMs(70), 3000);
  EXPECT_LT(frameDelayMs(70), 6000);
}

TEST(Movie, HasAFrameForEveryWaitAndNoFileWithoutOne) {
  auto movie = std::make_unique<Movie>();
  std::string error;
  EXPECT_TRUE(movie->encode(error).empty());
  EXPECT_FALSE(error.empty());
  Printer p;
  movie->addWait(p.print(1, 1, 7, "One"));
  movie->addWait(p.console->screen());
  movie->addWait(p.print(2, 1, 7, "Two"));
  EXPECT_EQ(movie->frames(), 3);
  const std::vector<std::uint8_t> file = movie->encode(error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_GT(file.size(), 8u);
}

}  // namespace
}  // namespace orvokki::share
