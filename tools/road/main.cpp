// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-road: prints a whole road of tools/road/Roads.h by its name, exactly as
// the C++ tests play it, as a key script for orvokki-replay --keys-file. The
// scripts and the page test read the roads through it, so the roads are
// written and read in one place. Without a name it lists the names.
#include <cstdio>
#include <string_view>

#include "tools/road/Roads.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: orvokki-road [NAME]\n", stderr);
    return 2;
  }
  if (argc == 1) {
    for (const auto& road : orvokki::roads::kRoads)
      std::printf("%.*s\n", static_cast<int>(road.name.size()), road.name.data());
    return 0;
  }
  const std::string_view wanted = argv[1];
  for (const auto& road : orvokki::roads::kRoads) {
    if (road.name == wanted) {
      return std::fwrite(road.keys.data(), 1, road.keys.size(), stdout) == road.keys.size() &&
                     std::fflush(stdout) == 0
                 ? 0
                 : 1;
    }
  }
  std::fprintf(stderr, "orvokki-road: no road '%s' (orvokki-road lists them)\n", argv[1]);
  return 2;
}
