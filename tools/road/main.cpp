// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-road: prints a whole road of tools/road/Roads.h by its name, exactly as
// the C++ tests play it, as a key script for orvokki-replay --keys-file. The
// scripts and the page test read the roads through it, so the roads are
// written and read in one place. Without a name it lists the names.
#include <cstdio>
#include <string_view>

#include "tools/road/Roads.h"

namespace {

// What was printed reached standard output, or a line says it did not.
int written() {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fputs("orvokki-road: cannot write to standard output\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: orvokki-road [NAME]\n", stderr);
    return 2;
  }
  if (argc == 1) {
    for (const auto& road : orvokki::roads::kRoads)
      std::printf("%.*s\n", static_cast<int>(road.name.size()), road.name.data());
    return written();
  }
  const std::string_view wanted = argv[1];
  for (const auto& road : orvokki::roads::kRoads) {
    if (road.name == wanted) {
      std::fwrite(road.keys.data(), 1, road.keys.size(), stdout);
      return written();
    }
  }
  std::fprintf(stderr, "orvokki-road: no road '%s' (orvokki-road lists them)\n", argv[1]);
  return 2;
}
