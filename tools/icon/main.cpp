// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki-icon: writes the game's icon at the given sizes into a directory laid
// out as an icon theme, DIR/NxN/apps/orvokki.png, or with --ico into one
// Windows icon file. Run by the build.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "story/IconImage.h"
#include "story/TitlePicture.h"
#include "tools/icon/IcoFile.h"

// Renders the title picture as an icon at each size on the command line. Without --ico every size
// is written as soon as it is rendered, so a bad size later in the list leaves the earlier files
// in place. With --ico the images are collected and written together after the last size. The exit
// code is 2 for bad arguments and 1 when the work itself fails.
int main(int argc, char** argv) {
  const bool ico = argc > 1 && std::string_view(argv[1]) == "--ico";
  // Index of the destination; the sizes start one after it, and at least one is required.
  const int first = ico ? 2 : 1;
  if (argc < first + 2) {
    std::fputs("usage: orvokki-icon DIR SIZE...\n       orvokki-icon --ico FILE SIZE...\n", stderr);
    return 2;
  }
  try {
    const orvokki::InkMask picture = orvokki::titlePicture();
    std::vector<orvokki::RgbaImage> images;
    for (int i = first + 1; i < argc; ++i) {
      const std::string_view arg = argv[i];
      int size = 0;
      const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
      // from_chars stops quietly at the first character that is no digit, so comparing `end` is
      // what refuses "48px".
      if (ec != std::errc() || end != arg.data() + arg.size() || size < 8 || size > 1024) {
        std::fprintf(stderr, "orvokki-icon: bad size '%s' (8 to 1024 pixels)\n", argv[i]);
        return 2;
      }
      if (ico) {
        images.push_back(orvokki::renderIcon(picture, size));
        continue;
      }
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path dir = std::filesystem::path(argv[first]) / name / "apps";
      // Directories that already exist are no error; a failure throws and ends in the handler
      // below.
      std::filesystem::create_directories(dir);
      std::string error;
      const std::string file = (dir / "orvokki.png").string();
      if (!orvokki::icon::writePng(orvokki::renderIcon(picture, size), file, error)) {
        std::fprintf(stderr, "orvokki-icon: cannot write %s: %s\n", file.c_str(), error.c_str());
        return 1;
      }
    }
    if (ico) {
      std::string error;
      const std::vector<std::uint8_t> bytes = orvokki::icon::icoFile(images, error);
      std::ofstream file(argv[first], std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
      // Flushing brings out errors of buffered writes while they can still be reported.
      if (bytes.empty() || !file.flush()) {
        std::fprintf(stderr, "orvokki-icon: cannot write %s: %s\n", argv[first],
                     error.empty() ? "write failed" : error.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvokki-icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
