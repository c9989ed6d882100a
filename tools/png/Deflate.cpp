// SPDX-License-Identifier: GPL-2.0-or-later
// The zlib stream of a PNG's image data: one deflate block with the fixed
// Huffman codes, its matches found by a hash chain over the last 32 KiB. A
// screen of flat colours shrinks to a few kilobytes this way without the
// cost of building code tables per block.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/png/Png.h"

namespace orvokki::png {
namespace {

constexpr std::size_t kWindow = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr std::size_t kChainLimit = 64;
constexpr std::size_t kNone = SIZE_MAX;

// Length codes 257..285: the shortest length of each and its extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance codes 0..29.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // The low `count` bits of `value`, least significant first.
  void bits(std::uint32_t value, int count) {
    buffer_ |= static_cast<std::uint64_t>(value) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }

  // A Huffman code goes out most significant bit first.
  void code(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    bits(reversed, length);
  }

  void flush() {
    if (filled_ > 0) bits(0, 8 - filled_);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

void literalOrLength(BitWriter& w, unsigned symbol) {
  if (symbol < 144) {
    w.code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    w.code(0x190 + (symbol - 144), 9);
  } else if (symbol < 280) {
    w.code(symbol - 256, 7);
  } else {
    w.code(0xC0 + (symbol - 280), 8);
  }
}

void match(BitWriter& w, std::size_t length, std::size_t distance) {
  std::size_t l = kLengthBase.size() - 1;
  while (kLengthBase[l] > length) --l;
  literalOrLength(w, static_cast<unsigned>(257 + l));
  w.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  std::size_t d = kDistanceBase.size() - 1;
  while (kDistanceBase[d] > distance) --d;
  w.code(static_cast<std::uint32_t>(d), 5);
  w.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

std::size_t hashAt(std::span<const std::uint8_t> data, std::size_t i) {
  const std::uint32_t v = static_cast<std::uint32_t>(data[i]) << 16 |
                          static_cast<std::uint32_t>(data[i + 1]) << 8 | data[i + 2];
  return static_cast<std::size_t>((v * 2654435761u) >> (32 - kHashBits));
}

void deflate(std::span<const std::uint8_t> data, BitWriter& w) {
  w.bits(1, 1);  // the final block
  w.bits(1, 2);  // with the fixed codes
  std::vector<std::size_t> head(std::size_t{1} << kHashBits, kNone);
  std::vector<std::size_t> previous(kWindow, kNone);
  const auto insert = [&](std::size_t i) {
    if (i + kMinMatch > data.size()) return;
    const std::size_t h = hashAt(data, i);
    previous[i % kWindow] = head[h];
    head[h] = i;
  };
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t bestLength = 0;
    std::size_t bestDistance = 0;
    if (i + kMinMatch <= data.size()) {
      const std::size_t longest = std::min(kMaxMatch, data.size() - i);
      std::size_t candidate = head[hashAt(data, i)];
      for (std::size_t tries = 0; candidate != kNone && tries < kChainLimit; ++tries) {
        if (i - candidate > kWindow) break;
        std::size_t n = 0;
        while (n < longest && data[candidate + n] == data[i + n]) ++n;
        if (n > bestLength) {
          bestLength = n;
          bestDistance = i - candidate;
          if (n == longest) break;
        }
        const std::size_t next = previous[candidate % kWindow];
        // An entry older than the window has been overwritten by a newer one.
        if (next == kNone || next >= candidate) break;
        candidate = next;
      }
    }
    if (bestLength >= kMinMatch) {
      match(w, bestLength, bestDistance);
      for (std::size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      literalOrLength(w, data[i]);
      insert(i);
      ++i;
    }
  }
  literalOrLength(w, 256);  // end of block
  w.flush();
}

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return b << 16 | a;
}

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  out.reserve(data.size() / 8 + 64);
  // Deflate with a 32 KiB window; (0x78 * 256 + 0x5E) is a multiple of 31.
  out.push_back(0x78);
  out.push_back(0x5E);
  BitWriter writer(out);
  deflate(data, writer);
  const std::uint32_t check = adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(check >> shift));
  }
  return out;
}

}  // namespace orvokki::png
