// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-random-player [--seed N] [--keys N] [--keys-per-play N]
// Plays random roads through the story and exits 0 only when every invariant
// held and every scene and outcome of the story was reached.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/random-player/RandomPlayer.h"

// Reads options as pairs of name and number, hands them to playRandomly in one call, prints the
// report and turns it into an exit status. Status 2 means a bad command line, with nothing played;
// 1 means a broken invariant, something left unreached or a report that could not be written.
int main(int argc, char** argv) {
  orvokki::RandomPlayOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s [--seed N] [--keys N] [--keys-per-play N]\n", argv[0]);
      return 2;
    }
    char* end = nullptr;
    const long long value = std::strtoll(argv[++i], &end, 10);
    // Text with no digits, an empty argument included, leaves value at 0 and is refused; "12x" is
    // refused because end stops at the x.
    if (*end != '\0' || value <= 0) {
      std::fprintf(stderr, "%s: %s needs a positive number\n", argv[0], arg.c_str());
      return 2;
    }
    if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(value);
    } else if (arg == "--keys") {
      options.keystrokes = value;
    } else if (arg == "--keys-per-play") {
      options.maxKeysPerPlay = value;
    } else {
      std::fprintf(stderr, "%s: unknown option %s\n", argv[0], arg.c_str());
      return 2;
    }
  }
  const orvokki::RandomPlayReport report = orvokki::playRandomly(options);
  std::printf(
      "seed %llu: %d plays, %lld keystrokes, %lld waits; %d finished, %d deaths, %d breaks, "
      "%d stopped at the limit\n",
      static_cast<unsigned long long>(options.seed), report.plays, report.keystrokes, report.waits,
      report.finished, report.deaths, report.breaks, report.stopped);
  // The continuation is a flag and not an entry of outcomesTaken, so it is added to the count
  // here.
  std::printf("reached %zu scenes and %zu outcomes\n", report.scenesShown.size(),
              report.outcomesTaken.size() + (report.continuationTaken ? 1 : 0));
  for (const std::string& v : report.violations) std::printf("VIOLATION: %s\n", v.c_str());
  const auto missing = report.unreached();
  for (const std::string& m : missing) std::printf("UNREACHED: %s\n", m.c_str());
  // Buffered output may fail only when flushed, so without this a full disk could pass for
  // success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write the report to standard output\n", argv[0]);
    return 1;
  }
  return report.violations.empty() && missing.empty() ? 0 : 1;
}
