// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/icon/IcoFile.h"

#include "tools/png/Png.h"

namespace orvokki::icon {
namespace {

// Builds a .ico file in memory, and writes single images as PNG files. icoFile first turns each
// image into a block of its own, a bitmap below 256 pixels and a PNG at 256, because the directory
// that precedes the blocks needs their lengths and offsets. The blocks then follow in the order of
// their directory entries. Numbers are stored low byte first, whatever the machine's own order.
constexpr int kLargest = 256;

void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// A bitmap as an icon resource holds it: the header with the height doubled
// (colour and mask), the rows bottom first in blue, green, red, alpha, then
// the one-bit mask, here all clear, since the alpha decides.
std::vector<std::uint8_t> bitmapEntry(const RgbaImage& image) {
  const auto size = static_cast<std::uint32_t>(image.size);
  // One bit a pixel, with rows padded to whole groups of four bytes: 48 pixels need 6 bytes but
  // take 8.
  const std::uint32_t maskRow = (size + 31) / 32 * 4;
  std::vector<std::uint8_t> out;
  // The header's own length, which the fields up to the four zeros below must fill exactly.
  put32(out, 40);
  put32(out, size);
  put32(out, size * 2);
  put16(out, 1);   // planes
  put16(out, 32);  // bits a pixel
  put32(out, 0);   // no compression
  // Colour and mask together: for 48 pixels 9216 + 384 = 9600 bytes.
  put32(out, size * size * 4 + maskRow * size);
  for (int i = 0; i < 4; ++i) put32(out, 0);
  for (int y = image.size - 1; y >= 0; --y) {
    for (int x = 0; x < image.size; ++x) {
      out.push_back(image.channel(x, y, 2));
      out.push_back(image.channel(x, y, 1));
      out.push_back(image.channel(x, y, 0));
      out.push_back(image.channel(x, y, 3));
    }
  }
  out.insert(out.end(), static_cast<std::size_t>(maskRow * size), 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> icoFile(const std::vector<RgbaImage>& images, std::string& error) {
  if (images.empty()) {
    error = "no icon sizes";
    return {};
  }
  std::vector<std::vector<std::uint8_t>> entries;
  for (const RgbaImage& image : images) {
    // Must come before the directory is written, where a size gets a single byte.
    if (image.size < 1 || image.size > kLargest) {
      error = "an icon of " + std::to_string(image.size) + " pixels does not fit a .ico file";
      return {};
    }
    if (image.size < kLargest) {
      entries.push_back(bitmapEntry(image));
      continue;
    }
    entries.push_back(png::encode({.width = image.size,
                                   .height = image.size,
                                   .format = png::PixelFormat::rgba8,
                                   .pixels = image.rgba},
                                  error));
    if (entries.back().empty()) return {};
  }
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<unsigned>(images.size()));
  // The first block starts after the 6-byte header and 16 bytes for each image. With sizes 16 and
  // 48 that is 38; the first block takes 1128 bytes, so the second starts at 1166.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = images[i].size;
    // 256 does not fit in a byte, and the format uses 0 for it.
    out.push_back(static_cast<std::uint8_t>(size == kLargest ? 0 : size));
    out.push_back(static_cast<std::uint8_t>(size == kLargest ? 0 : size));
    out.push_back(0);  // not a palette image
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(entries[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const auto& entry : entries) out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

bool writePng(const RgbaImage& image, const std::string& path, std::string& error) {
  return png::write(png::Image{.width = image.size,
                               .height = image.size,
                               .format = png::PixelFormat::rgba8,
                               .pixels = image.rgba},
                    path, error);
}

}  // namespace orvokki::icon
