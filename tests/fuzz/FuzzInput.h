// SPDX-License-Identifier: GPL-2.0-or-later
// Reads fuzzer bytes as a sequence of small values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvokki::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    std::int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  // Mostly small coordinates around the screen, sometimes anything at all.
  int coordinate() {
    const std::uint8_t kind = byte();
    if (kind < 200) return static_cast<int>((byte() << 8 | byte()) % 1000) - 180;
    return int32();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace orvokki::fuzz
