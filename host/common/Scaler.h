// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the screen's colour indices into a host's 32-bit output in one pass:
// the picture is that of the screen enlarged by the whole-number factors of
// Geometry.h (every screen pixel an equal block) and then scaled smoothly
// (bilinearly) into the 4:3 letterbox, with black bars around it. No enlarged
// image is made: each output column and row knows the two screen columns or
// rows it takes its colour from and how far towards the second it lies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/Palette.h"
#include "host/common/Geometry.h"

namespace orvokki::hostgeometry {

// Weights are in 1/kTapOne: 0 is all `first`, kTapOne would be all `second`.
constexpr int kTapOne = 256;

// Where one output column (or row) of the letterbox takes its colour from.
// `weight` is 0 whenever `first == second`, so an unblended tap is plain.
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;
  friend bool operator==(const Tap&, const Tap&) = default;
};

// The taps of `output` columns (or rows) showing `screen` columns enlarged
// `factor` times: each output pixel's centre taken back into the enlargement,
// clamped at its ends, and between two enlarged pixels blended linearly.
std::vector<Tap> scaleTaps(int output, int screen, int factor);

// How a 32-bit output pixel holds red, green and blue (8 bits each at these
// shifts); `fixedBits` are set in every pixel (an opaque alpha, say).
struct PixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  std::uint32_t fixedBits = 0;
};

// Everything a frame of one output size needs, worked out once for that size.
class FrameScaler {
 public:
  FrameScaler() = default;
  // For an output of `output` pixels showing a screen of `screen` pixels.
  FrameScaler(Size output, Size screen, const std::array<Rgb, 16>& palette, PixelLayout layout);

  Size output() const { return output_; }
  Rect box() const { return box_; }
  const std::vector<Tap>& columns() const { return columns_; }
  const std::vector<Tap>& rows() const { return rows_; }

  // One output row, `output().width` pixels, from the screen's indices (row
  // by row, `screen.width` to a row; only their low four bits count).
  void drawRow(const std::uint8_t* indices, int y, std::uint32_t* out) const;

  // The whole output: `pixels` holds `output().height` rows `pitchBytes` apart.
  // Rows that come from the same screen rows alike are drawn once and copied.
  void drawFrame(const std::uint8_t* indices, unsigned char* pixels,
                 std::ptrdiff_t pitchBytes) const;

 private:
  std::uint32_t pack(int red, int green, int blue) const;

  Size output_{};
  Size screen_{};
  Rect box_{};
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  PixelLayout layout_{};
  std::array<Rgb, 16> palette_{};
  std::array<std::uint32_t, 16> packed_{};
  std::uint32_t black_ = 0;
};

}  // namespace orvokki::hostgeometry
