// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/png/Png.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "tools/png/PngChunks.h"

namespace orvokki::png {
namespace {

// Builds PNG files as byte vectors and puts them on disk. Encoding checks the image first and then
// appends signature, header, colours, compressed rows and end chunk to one vector; the chunk
// helpers serve the animation too. Writing to a stream sends those bytes straight out, while
// writing to a path goes through a temporary file that is renamed over the target. Failures come
// back as text in `error`.
constexpr int kMaxSide = 65535;

// Each entry is the effect of one byte on the CRC, worked out bit by bit from the low end. For
// 128, seven shifts bring the bit down to 1 and the eighth turns it into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

}  // namespace

namespace detail {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// `body` must not point into `out`, which may move its storage as it grows.
void chunk(std::vector<std::uint8_t>& out, std::string_view type,
           std::span<const std::uint8_t> body) {
  put32(out, static_cast<std::uint32_t>(body.size()));
  // The checksum covers the type and the body but not the length, so its start is noted after the
  // length is written.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(std::span(out).subspan(typeAt)));
}

// The size in memory, as callers pass pixels; indexed4 takes half as much in the file.
std::size_t bytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::indexed4:
      return 1;
    case PixelFormat::rgb8:
      return 3;
    case PixelFormat::rgba8:
      return 4;
  }
  return 0;
}

// The rows as the file stores them, each after its filter byte (0: none).
std::vector<std::uint8_t> scanlines(const Image& image) {
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  const std::size_t inRow = width * bytesPerPixel(image.format);
  // An odd width is rounded up to a whole byte: 5 pixels take 3 bytes.
  const std::size_t outRow = image.format == PixelFormat::indexed4 ? (width + 1) / 2 : inRow;
  std::vector<std::uint8_t> rows;
  rows.reserve(height * (outRow + 1));
  for (std::size_t y = 0; y < height; ++y) {
    rows.push_back(0);
    const auto row = image.pixels.subspan(y * inRow, inRow);
    if (image.format == PixelFormat::indexed4) {
      // The left pixel goes into the high half, so indices 1 2 3 4 5 become 0x12 0x34 0x50. An
      // index above 15 would spill into its neighbour; invalid() refuses those beforehand.
      for (std::size_t x = 0; x < width; x += 2) {
        const auto high = static_cast<std::uint8_t>(row[x] << 4);
        rows.push_back(x + 1 < width ? static_cast<std::uint8_t>(high | row[x + 1]) : high);
      }
    } else {
      rows.insert(rows.end(), row.begin(), row.end());
    }
  }
  return rows;
}

std::vector<std::uint8_t> header(const Image& image) {
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> fields;
  put32(fields, static_cast<std::uint32_t>(image.width));
  put32(fields, static_cast<std::uint32_t>(image.height));
  switch (image.format) {
    case PixelFormat::indexed4:
      fields.insert(fields.end(), {4, 3});  // 4 bits, palette
      break;
    case PixelFormat::rgb8:
      fields.insert(fields.end(), {8, 2});
      break;
    case PixelFormat::rgba8:
      fields.insert(fields.end(), {8, 6});
      break;
  }
  fields.insert(fields.end(), {0, 0, 0});  // deflate, adaptive filtering, no interlace
  chunk(out, "IHDR", fields);
  return out;
}

// Belongs between the header and the image data, as readers need the palette before the rows.
void colours(std::vector<std::uint8_t>& out, const Image& image) {
  // The colours are the display's own: sRGB, perceptual rendering intent.
  chunk(out, "sRGB", std::array<std::uint8_t, 1>{0});
  if (image.format == PixelFormat::indexed4) {
    std::vector<std::uint8_t> entries;
    for (const Rgb& c : image.palette) entries.insert(entries.end(), {c.red, c.green, c.blue});
    chunk(out, "PLTE", entries);
  }
}

std::string invalid(const Image& image) {
  // The size is tested first because a negative side would turn into a huge number in the cast
  // below.
  if (image.width < 1 || image.height < 1 || image.width > kMaxSide || image.height > kMaxSide) {
    return "the picture's size is outside 1..65535 pixels";
  }
  const std::size_t needed = static_cast<std::size_t>(image.width) *
                             static_cast<std::size_t>(image.height) * bytesPerPixel(image.format);
  if (image.pixels.size() < needed) return "fewer pixels than the picture's size needs";
  if (image.format != PixelFormat::indexed4) return {};
  if (image.palette.empty() || image.palette.size() > 16)
    return "the palette needs 1 to 16 colours";
  // Only the pixels that will be stored are looked at; with 4 colours, indices 0 to 3 pass.
  for (const std::uint8_t index : image.pixels.first(needed)) {
    if (index >= image.palette.size()) return "a pixel's colour is not in the palette";
  }
  return {};
}

}  // namespace detail

using detail::chunk;
using detail::colours;
using detail::header;
using detail::invalid;
using detail::scanlines;

// Inverting on the way in and out lets a result be passed back as `crc` to go on with more data:
// the CRC of A, given with B, yields that of A followed by B.
std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
  crc = ~crc;
  for (const std::uint8_t byte : data) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

// A successful result is never empty, since it starts with the signature; both write functions use
// emptiness as the sign of failure.
std::vector<std::uint8_t> encode(const Image& image, std::string& error) {
  error = invalid(image);
  if (!error.empty()) return {};
  std::vector<std::uint8_t> out = header(image);
  colours(out, image);
  chunk(out, "IDAT", zlibCompress(scanlines(image)));
  chunk(out, "IEND", {});
  return out;
}

bool write(const Image& image, std::FILE* file, std::string& error) {
  const std::vector<std::uint8_t> bytes = encode(image, error);
  if (bytes.empty()) return false;
  // Flushing here brings out errors that buffering would otherwise hide until after the return.
  // The stream stays open for the caller.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

namespace {

#ifndef O_BINARY
// Where the system lacks a flag, 0 leaves the open mode unchanged. On Windows the real O_BINARY
// keeps newline bytes from being expanded.
constexpr int O_BINARY = 0;
#endif
#ifndef O_CLOEXEC
constexpr int O_CLOEXEC = 0;
#endif

// A file of its own beside `path`, made afresh; -1 with errno when none can be.
int createBeside(const std::string& path, std::string& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name shares the folder of `path`, so the later rename stays within one file system.
    temporary = path + ".part" + std::to_string(random() % 1'000'000'000u);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_CLOEXEC, 0666);
    // O_EXCL refuses a name already in use, and only that is worth another draw; any other error,
    // such as a missing folder, is returned at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// Finds out by making a temporary file and removing it again, so a file already at `path` is not
// touched.
bool canCreate(const std::string& path, std::string& error) {
  std::string temporary;
  const int fd = createBeside(path, temporary);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::close(fd);
  std::remove(temporary.c_str());
  return true;
}

bool writeWhole(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::string temporary;
  const int fd = createBeside(path, temporary);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  int failure = 0;
  // A call may take fewer bytes than offered, so the loop goes on from `done`. Each asks for 1 MiB
  // at most, which fits the count type of every platform.
  while (done < bytes.size()) {
    const auto n =
        ::write(fd, bytes.data() + done,
                static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 20)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of 0 sets no errno, so EIO stands in for it.
      failure = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Closing can report a late write error, and it must come before the rename, as Windows may
  // refuse to rename an open file. An earlier failure keeps its own reason.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  std::error_code ec;
  // Only complete bytes replace the target; after any failure the temporary file is removed
  // instead.
  if (failure == 0) std::filesystem::rename(temporary, path, ec);
  if (failure != 0 || ec) {
    error = failure != 0 ? std::strerror(failure) : ec.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool write(const Image& image, const std::string& path, std::string& error) {
  // The picture is encoded before any file is made, so an invalid one never reaches the disk.
  const std::vector<std::uint8_t> bytes = encode(image, error);
  if (bytes.empty()) return false;
  return writeWhole(path, bytes, error);
}

}  // namespace orvokki::png
