// SPDX-License-Identifier: GPL-2.0-or-later
// A seed of the random player plays the same roads in every build: with any
// compiler, on any architecture. The totals of a seed's first plays are
// pinned, so that a draw whose order a compiler may choose (two draws in one
// expression) or a byte-order fault shows as a different count.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/random-player/RandomPlayer.h"

namespace orvokki {
namespace {

struct PinnedPlay {
  const char* name;
  std::uint64_t seed;
  long long keystrokes;
  int plays, finished, deaths, breaks, stopped;
  long long typed, waits;
  std::size_t scenes, outcomes;
};

TEST(RandomPlayer, ASeedsFirstPlaysAreTheSameInEveryBuild) {
  const PinnedPlay cases[] = {
      // name, seed, keys to type; plays, finished, deaths, breaks, stopped;
      // keys typed, waits; scenes shown, outcomes taken
      {"seed 1", 1, 20000, 27, 26, 21, 0, 1, 23445, 3307, 33, 82},
      {"seed 20261222", 20261222, 20000, 19, 19, 13, 0, 0, 20032, 2631, 33, 82},
      {"seed 4000", 4000, 5000, 6, 6, 5, 0, 0, 5300, 636, 33, 58},
  };
  for (const PinnedPlay& c : cases) {
    SCOPED_TRACE(c.name);
    RandomPlayOptions options;
    options.seed = c.seed;
    options.keystrokes = c.keystrokes;
    const RandomPlayReport report = playRandomly(options);
    EXPECT_TRUE(report.violations.empty());
    EXPECT_EQ(report.plays, c.plays);
    EXPECT_EQ(report.finished, c.finished);
    EXPECT_EQ(report.deaths, c.deaths);
    EXPECT_EQ(report.breaks, c.breaks);
    EXPECT_EQ(report.stopped, c.stopped);
    EXPECT_EQ(report.keystrokes, c.typed);
    EXPECT_EQ(report.waits, c.waits);
    EXPECT_EQ(report.scenesShown.size(), c.scenes);
    EXPECT_EQ(report.outcomesTaken.size(), c.outcomes);
  }
}

}  // namespace
}  // namespace orvokki
