// SPDX-License-Identifier: GPL-2.0-or-later
// Animated PNG: the acTL chunk before the image data says how many frames
// there are, and each frame has an fcTL chunk with its rectangle and delay;
// the first frame's rows are the IDAT chunk (so that every reader shows it),
// the others' are fdAT chunks. fcTL and fdAT chunks share one sequence count.
#include <algorithm>
#include <array>

#include "tools/png/Png.h"
#include "tools/png/PngChunks.h"

namespace orvokki::png {

using detail::bytesPerPixel;
using detail::put32;

namespace {

// Builds an animated PNG in memory from whole frames handed over one at a time. Adding a frame
// checks it, cuts out the rectangle that differs from the copy kept of the frame before,
// compresses that at once and then replaces the copy. Encoding only wraps the stored streams in
// chunks, so it changes nothing and can be repeated after more frames. Frames must be added in the
// order they are shown, since each one builds on the last.
constexpr int kMaxDelayMs = 65535;
// The rectangle stays on the canvas and, with the blend mode below, overwrites what was there,
// alpha included. The cutting in add() depends on both: pixels outside a rectangle must still be
// those of the frame before.
constexpr std::uint8_t kDisposeNone = 0;
constexpr std::uint8_t kBlendSource = 0;

void put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

std::string badDelay(int delayMs) {
  // The delay is stored in 16 bits, so a larger value would lose its high bits in put16.
  if (delayMs < 0 || delayMs > kMaxDelayMs) return "a frame's delay is outside 0..65535 ms";
  return {};
}

}  // namespace

Animation::Animation(int width, int height, PixelFormat format, std::span<const Rgb> palette)
    : width_(width), height_(height), format_(format), palette_(palette.begin(), palette.end()) {}

bool Animation::add(std::span<const std::uint8_t> pixels, int delayMs, std::string& error) {
  const Image whole{width_, height_, format_, pixels, palette_};
  error = detail::invalid(whole);
  if (error.empty()) error = badDelay(delayMs);
  if (!error.empty()) return false;
  const std::size_t bpp = bytesPerPixel(format_);
  const auto rowBytes = static_cast<std::size_t>(width_) * bpp;
  // Bytes beyond the picture are dropped, so last_ has exactly the size that the row by row
  // comparison expects.
  pixels = pixels.first(rowBytes * static_cast<std::size_t>(height_));

  // The rectangle that differs from the frame before (all of the first frame;
  // one pixel of a frame that is the same, since a frame has at least one).
  Frame frame;
  frame.delayMs = delayMs;
  // Only before the first accepted frame, because a valid picture has at least one pixel.
  if (last_.empty()) {
    frame.width = width_;
    frame.height = height_;
  } else {
    // The bounds start inside out, so the first differing row sets them all; right stays -1 when
    // no row differs.
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * rowBytes;
      const auto row = pixels.subspan(at, rowBytes);
      const auto before = std::span(last_).subspan(at, rowBytes);
      const auto first = std::mismatch(row.begin(), row.end(), before.begin());
      if (first.first == row.end()) continue;
      const auto lastDiff = std::mismatch(row.rbegin(), row.rend(), before.rbegin());
      // Byte offsets become pixels by rounding down: in rgb8 a first difference at byte 7 lies in
      // pixel 2. Counted from the end, 4 equal bytes in a row 10 pixels wide clear one whole
      // pixel, so the last to change is 8.
      const int from = static_cast<int>((first.first - row.begin()) / static_cast<long>(bpp));
      const int to =
          width_ - 1 - static_cast<int>((lastDiff.first - row.rbegin()) / static_cast<long>(bpp));
      left = std::min(left, from);
      right = std::max(right, to);
      top = std::min(top, y);
      bottom = y;
    }
    if (right < 0) {
      left = right = top = bottom = 0;
    }
    frame.x = left;
    frame.y = top;
    frame.width = right - left + 1;
    frame.height = bottom - top + 1;
  }
  std::vector<std::uint8_t> part;
  part.reserve(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) *
               bpp);
  for (int y = frame.y; y < frame.y + frame.height; ++y) {
    const auto row = pixels.subspan(
        static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(frame.x) * bpp,
        static_cast<std::size_t>(frame.width) * bpp);
    part.insert(part.end(), row.begin(), row.end());
  }
  frame.data =
      zlibCompress(detail::scanlines(Image{frame.width, frame.height, format_, part, palette_}));
  frames_.push_back(std::move(frame));
  // Reached only for an accepted frame; a refused one leaves the comparison base as it was.
  last_.assign(pixels.begin(), pixels.end());
  return true;
}

bool Animation::setLastDelay(int delayMs, std::string& error) {
  error = frames_.empty() ? "the animation has no frame" : badDelay(delayMs);
  if (!error.empty()) return false;
  frames_.back().delayMs = delayMs;
  return true;
}

std::vector<std::uint8_t> Animation::encode(std::string& error) const {
  if (frames_.empty()) {
    error = "the animation has no frame";
    return {};
  }
  error.clear();
  // No pixels are needed here: the header and colour chunks read only the size, format and
  // palette.
  const Image shape{width_, height_, format_, {}, palette_};
  std::vector<std::uint8_t> out = detail::header(shape);
  std::vector<std::uint8_t> control;
  put32(control, static_cast<std::uint32_t>(frames_.size()));
  put32(control, 1);  // plays once
  detail::chunk(out, "acTL", control);
  detail::colours(out, shape);

  // Three frames are numbered fcTL 0, fcTL 1, fdAT 2, fcTL 3, fdAT 4; the IDAT takes no number.
  std::uint32_t sequence = 0;
  for (const Frame& frame : frames_) {
    std::vector<std::uint8_t> fields;
    put32(fields, sequence++);
    put32(fields, static_cast<std::uint32_t>(frame.width));
    put32(fields, static_cast<std::uint32_t>(frame.height));
    put32(fields, static_cast<std::uint32_t>(frame.x));
    put32(fields, static_cast<std::uint32_t>(frame.y));
    put16(fields, frame.delayMs);
    // The delay is a fraction of a second, so 40 over 1000 means 40 ms.
    put16(fields, 1000);
    fields.push_back(kDisposeNone);
    fields.push_back(kBlendSource);
    detail::chunk(out, "fcTL", fields);
    if (&frame == &frames_.front()) {
      detail::chunk(out, "IDAT", frame.data);
    } else {
      std::vector<std::uint8_t> data;
      data.reserve(frame.data.size() + 4);
      put32(data, sequence++);
      data.insert(data.end(), frame.data.begin(), frame.data.end());
      detail::chunk(out, "fdAT", data);
    }
  }
  detail::chunk(out, "IEND", {});
  return out;
}

}  // namespace orvokki::png
