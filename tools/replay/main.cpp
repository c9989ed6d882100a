// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-replay: plays the game from a key script on the headless host and
// reports what the screen shows. See Replay.h.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

#include "tools/replay/Replay.h"
#ifdef _WIN32
#include <string>

#include "host/windows/Process.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The arguments as typed (main's come in the ANSI code page), and the
  // report's line ends as they are everywhere else.
  (void)argc;
  (void)argv;
  const std::vector<std::string> arguments = orvokki::windows::utf8Arguments();
  orvokki::windows::binaryStandardOutput();
#endif
  int status = 0;
  try {
    std::ios::sync_with_stdio(false);
#ifdef _WIN32
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
#else
    const std::vector<std::string_view> args(argv + 1, argv + argc);
#endif
    const orvokki::replay::Options options =
        orvokki::replay::parseArguments(args, std::getenv("ORVOKKI_LANGUAGE"));
    status = orvokki::replay::run(options, std::cout, std::cerr);
  } catch (const orvokki::replay::UsageError& e) {
    // One line on standard error, written as the game writes its own.
    std::fprintf(stderr, "orvokki-replay: %s\n", e.what());
    return 2;
  } catch (const std::bad_alloc&) {
    // Nothing is allocated on this way out.
    std::fputs("orvokki-replay: out of memory\n", stderr);
    return 1;
  }
  std::cout.flush();
  if (!std::cout) {
    std::fputs("orvokki-replay: cannot write the report to standard output\n", stderr);
    return 2;
  }
  return status;
}
