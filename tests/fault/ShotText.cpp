// SPDX-License-Identifier: GPL-2.0-or-later
// Reads the text a screenshot of the game's window shows: finds the 640 x 350
// screen in the window's 4:3 area, takes the colour nearest to the middle of
// every screen pixel and prints the 25 text rows as UTF-8 (trailing blanks
// removed; a cell that is not text reads as U+FFFD).
//
// Usage: window-shot-text SHOT.png
#include <png.h>

#include <cstdio>
#include <vector>

#include "console/Palette.h"
#include "console/Screen.h"
#include "console/ScreenReader.h"
#include "host/common/Geometry.h"

namespace {

using namespace orvokki;

int nearestColour(const unsigned char* p) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = kPalette[static_cast<std::size_t>(i)];
    const long dr = long{p[0]} - c.red;
    const long dg = long{p[1]} - c.green;
    const long db = long{p[2]} - c.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-shot-text SHOT.png\n");
    return 2;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, argv[1]) == 0) {
    std::fprintf(stderr, "window-shot-text: cannot read %s\n", argv[1]);
    return 2;
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "window-shot-text: cannot read %s\n", argv[1]);
    return 2;
  }
  const int width = static_cast<int>(png.width);
  const int height = static_cast<int>(png.height);
  const hostgeometry::Rect box = hostgeometry::letterbox({width, height});
  if (box.width < kScreenWidthPx || box.height < kScreenHeightPx) {
    std::fprintf(stderr, "window-shot-text: a %d x %d shot is too small to read\n", width, height);
    return 2;
  }
  Screen screen;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    const int py = box.y + static_cast<int>((y + 0.5) * box.height / kScreenHeightPx);
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const int px = box.x + static_cast<int>((x + 0.5) * box.width / kScreenWidthPx);
      const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(px)) *
                             3;
      screen.set(x, y, static_cast<std::uint8_t>(nearestColour(&rgb[at])));
    }
  }
  for (int row = 1; row <= kRows; ++row) std::printf("%s\n", readRowText(screen, row).c_str());
  return 0;
}
