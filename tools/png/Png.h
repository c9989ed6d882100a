// SPDX-License-Identifier: GPL-2.0-or-later
// Writing pictures as PNG files, for every tool that saves one (the replay
// tool's screens, the icon, the screenshots in the 4:3 shape) and on every
// platform the game is built for. It needs nothing but the standard library:
// the compression is our own (LZ77 with the fixed Huffman codes), which suits
// pictures of a few flat colours well.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "console/Palette.h"

namespace orvokki::png {

enum class PixelFormat {
  indexed4,  // one byte per pixel, an index into up to 16 palette entries; stored 4 bits a pixel
  rgb8,      // three bytes per pixel: red, green, blue
  rgba8,     // four bytes per pixel: red, green, blue, alpha (not premultiplied)
};

struct Image {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::rgb8;
  std::span<const std::uint8_t> pixels;  // row by row, no padding
  std::span<const Rgb> palette;          // indexed4 only: 1 to 16 entries
};

// The whole PNG file. Returns an empty vector, with the reason in `error`, for
// an image that cannot be stored: a size outside 1..65535, too few pixels for
// the size, or a palette that is empty, too long or too short for an index.
std::vector<std::uint8_t> encode(const Image& image, std::string& error);

// Writes the file to an open stream, or to a named file, created or replaced
// only once the whole picture is written: a picture that cannot be stored or
// written leaves what was there. Returns false, with the reason in `error`,
// when it cannot be written.
bool write(const Image& image, std::FILE* file, std::string& error);
bool write(const Image& image, const std::string& path, std::string& error);

// An animated PNG, made a frame at a time and written whole at the end. Every
// frame is the whole picture; the file stores each after the first as the
// rectangle in which it differs from the one before, laid over it, so a
// frame that changes a line costs about that line. Readers that know no
// animation show the first frame. The animation plays once and stays on its
// last frame.
class Animation {
 public:
  // `format` and `palette` as for Image; every frame has the same.
  Animation(int width, int height, PixelFormat format, std::span<const Rgb> palette);

  // Adds a frame shown for `delayMs` (0 to 65535 ms). Returns false, with the
  // reason in `error`, for pixels that Image could not store.
  bool add(std::span<const std::uint8_t> pixels, int delayMs, std::string& error);
  // How long the last frame added is shown (an animation that plays again).
  bool setLastDelay(int delayMs, std::string& error);
  int frames() const { return static_cast<int>(frames_.size()); }

  // The whole file; empty, with the reason in `error`, when no frame was added.
  std::vector<std::uint8_t> encode(std::string& error) const;

 private:
  struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int delayMs = 0;
    std::vector<std::uint8_t> data;  // the zlib stream of its rows
  };
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::rgb8;
  std::vector<Rgb> palette_;
  std::vector<std::uint8_t> last_;  // the frame before, whole
  std::vector<Frame> frames_;
};

// `bytes` as the file `path`, whole or not at all: written into a new file
// beside it, which then replaces it.
bool writeWhole(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

// Whether a file can be made at `path` (its folder is there and may be
// written), without making one; else false with the reason in `error`.
bool canCreate(const std::string& path, std::string& error);

// The zlib stream of `data` (compressed with the fixed Huffman codes) and the
// checksums the file format uses; public so that they can be checked alone.
std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data);
std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);
std::uint32_t adler32(std::span<const std::uint8_t> data);

}  // namespace orvokki::png
