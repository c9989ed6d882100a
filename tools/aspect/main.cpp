// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-aspect: scales a picture of the screen (as orvokki-replay --png
// saves it) to the 4:3 shape it has on a display, WIDTH pixels wide (1280 if
// not given).
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/aspect/AspectScale.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: orvokki-aspect IN.png OUT.png [WIDTH]\n", stderr);
    return 2;
  }
  int width = 1280;
  if (argc == 4) {
    const std::string_view arg = argv[3];
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), width);
    if (ec != std::errc() || end != arg.data() + arg.size() || width < 4 || width > 8192 ||
        width % 4 != 0) {
      std::fprintf(stderr, "orvokki-aspect: bad width '%s' (a multiple of 4 up to 8192)\n",
                   argv[3]);
      return 2;
    }
  }
  orvokki::aspect::RgbImage screen;
  std::string error;
  if (!orvokki::aspect::readPng(argv[1], screen, error)) {
    std::fprintf(stderr, "orvokki-aspect: cannot read %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const orvokki::aspect::RgbImage shown =
      orvokki::aspect::scaleByArea(screen, width, width / 4 * 3);
  if (!orvokki::aspect::writePng(shown, argv[2], error)) {
    std::fprintf(stderr, "orvokki-aspect: cannot write %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
