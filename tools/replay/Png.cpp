// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/replay/Png.h"

#include "console/Palette.h"
#include "tools/png/Png.h"

namespace orvokki::replay {
namespace {

// Describes the screen's pixels and palette as a 4-bit indexed image and leaves the encoding and
// file handling to png::write.
png::Image screenImage(const Screen& screen) {
  return png::Image{.width = kScreenWidthPx,
                    .height = kScreenHeightPx,
                    .format = png::PixelFormat::indexed4,
                    .pixels = screen.pixels,
                    .palette = kPalette};
}

}  // namespace

// Both overloads build their image through screenImage, so a change of format there reaches open
// files and named ones alike.
bool writePng(const Screen& screen, std::FILE* file, std::string& error) {
  return png::write(screenImage(screen), file, error);
}

bool writePng(const Screen& screen, const std::string& path, std::string& error) {
  return png::write(screenImage(screen), path, error);
}

}  // namespace orvokki::replay
