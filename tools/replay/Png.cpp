#include "tools/replay/Png.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "console/Palette.h"

namespace orvokki::replay {

bool writePng(const Screen& screen, std::FILE* file, std::string& error) {
  std::array<png_byte, 16 * 3> colourMap{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    colourMap[3 * i] = kPalette[i].red;
    colourMap[3 * i + 1] = kPalette[i].green;
    colourMap[3 * i + 2] = kPalette[i].blue;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidthPx;
  image.height = kScreenHeightPx;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  // With 16 colours libpng packs two pixels into each byte of the file.
  if (png_image_write_to_stdio(&image, file, 0, screen.pixels.data(), kScreenWidthPx,
                               colourMap.data()) == 0) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool writePng(const Screen& screen, const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  bool written = writePng(screen, file, error);
  if (std::fclose(file) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  return written;
}

}  // namespace orvokki::replay
