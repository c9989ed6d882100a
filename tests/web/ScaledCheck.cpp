// SPDX-License-Identifier: GPL-2.0-or-later
// Compares a picture of the page's canvas (its own pixels or a screenshot of
// it in device pixels) with the shared scaler's picture of the same screen at
// the same size: every pixel must be the scaler's. The screen is the one the
// story shows after a key script (the replay tool's syntax) on the headless
// host.
//
// Usage: page-scaled-check SHOT.png KEYS [EXPECTED.png]
//        page-scaled-check SHOT.png --screen SCREEN.png [EXPECTED.png]
//   EXPECTED.png, when given, receives the scaler's picture. With --screen the
//   screen is the 640 x 350 picture that orvokki-replay --png saved.
// Exits 0 when the two are equal, 1 when they differ, 2 when it cannot judge.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Palette.h"
#include "host/common/Scaler.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"
#include "tests/window/PngRead.h"
#include "tools/png/Png.h"
#include "tools/replay/KeyScript.h"

namespace {

using namespace orvokki;
namespace geo = orvokki::hostgeometry;

using Image = testpng::RgbImage;

bool writePng(const char* path, const Image& image) {
  std::string error;
  return png::write({.width = image.width,
                     .height = image.height,
                     .format = png::PixelFormat::rgb8,
                     .pixels = image.rgb},
                    std::string(path), error);
}

Screen storyScreen(const std::string& script) {
  auto host = std::make_unique<HeadlessHost>(parseKeyScript(script));
  auto console = std::make_unique<Console>(*host);
  // However the play ended (the keys ran out at a wait, a break), the
  // screen is as it was left.
  (void)playStory(*console);
  return console->screen();
}

// The screen in a 640 x 350 picture of palette colours; false when the
// picture is no such screen.
bool screenOfPicture(const char* path, Screen& screen) {
  Image picture;
  if (!testpng::readRgb(path, picture) || picture.width != kScreenWidthPx ||
      picture.height != kScreenHeightPx) {
    return false;
  }
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    const unsigned char* rgb = &picture.rgb[3 * i];
    const auto colour = std::find_if(kPalette.begin(), kPalette.end(), [rgb](const Rgb& c) {
      return c.red == rgb[0] && c.green == rgb[1] && c.blue == rgb[2];
    });
    if (colour == kPalette.end()) return false;
    screen.pixels[i] = static_cast<std::uint8_t>(colour - kPalette.begin());
  }
  return true;
}

Image scaled(const Screen& screen, int width, int height) {
  // Red in the lowest byte: the words' bytes are red, green, blue, alpha.
  const geo::FrameScaler scaler({width, height}, {kScreenWidthPx, kScreenHeightPx}, kPalette,
                                {0, 8, 16, 0});
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> frame(pixels);
  scaler.drawFrame(screen.pixels.data(), reinterpret_cast<unsigned char*>(frame.data()),
                   static_cast<std::ptrdiff_t>(width) * 4);
  Image image{width, height, std::vector<unsigned char>(pixels * 3)};
  for (std::size_t i = 0; i < pixels; ++i) {
    image.rgb[3 * i] = static_cast<unsigned char>(frame[i] & 0xFF);
    image.rgb[3 * i + 1] = static_cast<unsigned char>((frame[i] >> 8) & 0xFF);
    image.rgb[3 * i + 2] = static_cast<unsigned char>((frame[i] >> 16) & 0xFF);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  const bool fromPicture = argc >= 4 && std::string(argv[2]) == "--screen";
  if (fromPicture) {
    // The screen's picture in the place of the keys.
    argv[2] = argv[3];
    argv[3] = argc == 5 ? argv[4] : nullptr;
    --argc;
  }
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: page-scaled-check SHOT.png KEYS [EXPECTED.png]\n"
                 "       page-scaled-check SHOT.png --screen SCREEN.png [EXPECTED.png]\n");
    return 2;
  }
  Image shot;
  if (!testpng::readRgb(argv[1], shot) || shot.width <= 0 || shot.height <= 0) {
    std::fprintf(stderr, "page-scaled-check: cannot read %s\n", argv[1]);
    return 2;
  }
  auto screen = std::make_unique<Screen>();
  try {
    if (fromPicture) {
      if (!screenOfPicture(argv[2], *screen)) {
        std::fprintf(stderr, "page-scaled-check: %s is not a picture of the screen\n", argv[2]);
        return 2;
      }
    } else {
      *screen = storyScreen(argv[2]);
    }
  } catch (const KeyScriptError& e) {
    std::fprintf(stderr, "page-scaled-check: bad key script: %s\n", e.what());
    return 2;
  }
  const Image expected = scaled(*screen, shot.width, shot.height);
  if (argc == 4 && !writePng(argv[3], expected)) {
    std::fprintf(stderr, "page-scaled-check: cannot write %s\n", argv[3]);
    return 2;
  }
  long differ = 0;
  int worst = 0;
  std::string first;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                             static_cast<std::size_t>(x)) *
                            3;
      int off = 0;
      for (std::size_t c = 0; c < 3; ++c) {
        off = std::max(off, std::abs(int{shot.rgb[i + c]} - int{expected.rgb[i + c]}));
      }
      if (off == 0) continue;
      if (differ++ == 0) {
        first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                "): " + std::to_string(shot.rgb[i]) + "," + std::to_string(shot.rgb[i + 1]) + "," +
                std::to_string(shot.rgb[i + 2]) + " for " + std::to_string(expected.rgb[i]) + "," +
                std::to_string(expected.rgb[i + 1]) + "," + std::to_string(expected.rgb[i + 2]);
      }
      worst = std::max(worst, off);
    }
  }
  std::printf("%dx%d: %ld pixels differ from the scaler's picture", shot.width, shot.height,
              differ);
  if (differ > 0) std::printf(" (at most by %d; %s)", worst, first.c_str());
  std::printf("\n");
  return differ == 0 ? 0 : 1;
}
