// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/Scaler.h"

#include <algorithm>
#include <cstring>

namespace orvokki::hostgeometry {

namespace {

// Nothing is stored at the enlarged size, so its size sets no limit.

int blend(int a, int b, int weight) {
  // Adding half the divisor rounds to the nearest value: 10 and 20 at weight 64 give (1920 + 1280
  // + 128) / 256 = 13.
  return (a * (kTapOne - weight) + b * weight + kTapOne / 2) / kTapOne;
}

// The four colours' blend: across by `wx`, then down by `wy`, rounded once.
int blend2(int a, int b, int c, int d, int wx, int wy) {
  // Both rows stay at 256 times their value here, so that no rounding error is carried into the
  // second step.
  const int top = a * (kTapOne - wx) + b * wx;
  const int bottom = c * (kTapOne - wx) + d * wx;
  constexpr int kOne2 = kTapOne * kTapOne;
  // The divisor is 65536; the largest sum, 255 * 65536 plus half, still fits an int.
  return (top * (kTapOne - wy) + bottom * wy + kOne2 / 2) / kOne2;
}

}  // namespace

// Works in whole numbers throughout. For output 3, screen 2 and factor 2 the enlargement is 4 wide
// and the taps are {0, 0, 0}, {0, 1, 128} and {1, 1, 0}: only the middle pixel straddles two
// screen pixels.
std::vector<Tap> scaleTaps(int output, int screen, int factor) {
  std::vector<Tap> taps;
  if (output <= 0 || screen <= 0 || factor <= 0) return taps;
  taps.reserve(static_cast<std::size_t>(output));
  const long long enlarged = static_cast<long long>(screen) * factor;
  const long long out = output;
  // Output pixel i's centre, (i + 0.5) * enlarged / output - 0.5 in the
  // enlargement's pixel centres, is num / den.
  const long long den = 2 * out;
  for (long long i = 0; i < out; ++i) {
    const long long num = (2 * i + 1) * enlarged - out;
    long long k = 0;
    int weight = 0;
    // When the output is larger than the enlargement, the first centres fall before pixel 0; they
    // keep k and weight at 0.
    if (num > 0) {
      k = num / den;
      weight = static_cast<int>((num % den * kTapOne + den / 2) / den);
      // Rounding can lift the weight to a full 256, which is the next pixel unblended; carrying it
      // over keeps weights within 0 to 255.
      if (weight == kTapOne) {
        ++k;
        weight = 0;
      }
    }
    // The last enlarged pixel has no right neighbour, so k + 1 must not be used from here on.
    if (k >= enlarged - 1) {
      k = enlarged - 1;
      weight = 0;
    }
    Tap tap;
    tap.first = static_cast<int>(k / factor);
    tap.second = weight > 0 ? static_cast<int>((k + 1) / factor) : tap.first;
    // Two enlarged pixels cut from the same screen pixel have one colour, so their blend is
    // dropped.
    tap.weight = tap.second != tap.first ? weight : 0;
    taps.push_back(tap);
  }
  return taps;
}

FrameScaler::FrameScaler(Size output, Size screen, const std::array<Rgb, 16>& palette,
                         PixelLayout layout)
    : output_{std::max(0, output.width), std::max(0, output.height)},
      screen_(screen),
      box_(letterbox(output)),
      layout_(layout),
      palette_(palette) {
  // An empty box leaves both tap lists empty, which drawRow and drawFrame test before indexing
  // rows_.
  if (box_.width > 0 && box_.height > 0) {
    const Size factors = preScaleFactors({box_.width, box_.height}, screen);
    columns_ = scaleTaps(box_.width, screen.width, factors.width);
    rows_ = scaleTaps(box_.height, screen.height, factors.height);
  }
  for (std::size_t i = 0; i < packed_.size(); ++i) {
    packed_[i] = pack(palette_[i].red, palette_[i].green, palette_[i].blue);
  }
  // Black goes through pack too, so that the bars carry fixedBits.
  black_ = pack(0, 0, 0);
}

std::uint32_t FrameScaler::pack(int red, int green, int blue) const {
  return layout_.fixedBits | (static_cast<std::uint32_t>(red) << layout_.redShift) |
         (static_cast<std::uint32_t>(green) << layout_.greenShift) |
         (static_cast<std::uint32_t>(blue) << layout_.blueShift);
}

void FrameScaler::drawRow(const std::uint8_t* indices, int y, std::uint32_t* out) const {
  const int width = output_.width;
  // Rows above and below the box are all bar.
  if (y < box_.y || y >= box_.y + box_.height || rows_.empty()) {
    std::fill(out, out + width, black_);
    return;
  }
  std::fill(out, out + box_.x, black_);
  std::fill(out + box_.x + box_.width, out + width, black_);
  const Tap row = rows_[static_cast<std::size_t>(y - box_.y)];
  const std::size_t stride = static_cast<std::size_t>(screen_.width);
  const std::uint8_t* a = indices + static_cast<std::size_t>(row.first) * stride;
  const std::uint8_t* b = indices + static_cast<std::size_t>(row.second) * stride;
  std::uint32_t* p = out + box_.x;
  for (const Tap& c : columns_) {
    const auto first = static_cast<std::size_t>(c.first);
    const auto second = static_cast<std::size_t>(c.second);
    // The mask keeps the index inside the 16-entry palettes.
    const unsigned i00 = a[first] & 15U;
    const unsigned i01 = a[second] & 15U;
    if (row.weight == 0) {
      if (c.weight == 0 || i00 == i01) {
        *p++ = packed_[i00];
      } else {
        const Rgb& x = palette_[i00];
        const Rgb& z = palette_[i01];
        *p++ = pack(blend(x.red, z.red, c.weight), blend(x.green, z.green, c.weight),
                    blend(x.blue, z.blue, c.weight));
      }
      continue;
    }
    const unsigned i10 = b[first] & 15U;
    const unsigned i11 = b[second] & 15U;
    // Four equal indices need no arithmetic, as their blend would be the same colour.
    if (i00 == i01 && i00 == i10 && i00 == i11) {
      *p++ = packed_[i00];
      continue;
    }
    const Rgb& c00 = palette_[i00];
    const Rgb& c01 = palette_[i01];
    const Rgb& c10 = palette_[i10];
    const Rgb& c11 = palette_[i11];
    const int wx = c.weight;
    const int wy = row.weight;
    *p++ = pack(blend2(c00.red, c01.red, c10.red, c11.red, wx, wy),
                blend2(c00.green, c01.green, c10.green, c11.green, wx, wy),
                blend2(c00.blue, c01.blue, c10.blue, c11.blue, wx, wy));
  }
}

void FrameScaler::drawFrame(const std::uint8_t* indices, unsigned char* pixels,
                            std::ptrdiff_t pitchBytes) const {
  const std::size_t rowBytes = static_cast<std::size_t>(output_.width) * sizeof(std::uint32_t);
  const unsigned char* previous = nullptr;
  // Matches neither a real tap nor the bars' marker.
  Tap previousTap{-1, -1, -1};
  for (int y = 0; y < output_.height; ++y) {
    unsigned char* line = pixels + static_cast<std::ptrdiff_t>(y) * pitchBytes;
    const bool inside = y >= box_.y && y < box_.y + box_.height && !rows_.empty();
    // All bar rows share the marker -2, so a bar row that follows another is copied as well.
    const Tap tap = inside ? rows_[static_cast<std::size_t>(y - box_.y)] : Tap{-2, -2, -2};
    // Only the row just above is compared, and the copy reads it back from `pixels`, so that
    // memory must be readable.
    if (previous != nullptr && tap == previousTap) {
      std::memcpy(line, previous, rowBytes);
    } else {
      drawRow(indices, y, reinterpret_cast<std::uint32_t*>(line));
    }
    previous = line;
    previousTap = tap;
  }
}

}  // namespace orvokki::hostgeometry
