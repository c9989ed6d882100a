// SPDX-License-Identifier: GPL-2.0-or-later
// The one screen: 640 x 350 colour indices in a plain array, with the text grid
// of 80 x 25 cells of 8 x 14 pixels laid over it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvokki {

constexpr int kScreenWidthPx = 640;
constexpr int kScreenHeightPx = 350;
constexpr int kCellWidthPx = 8;
constexpr int kCellHeightPx = 14;
constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kTextAreaRows = 24;  // rows 1 ... 24 scroll; row 25 only by locate
// How many pixels the screen has, and a cell; how many cells the grid has.
constexpr auto kScreenPixelCount = static_cast<std::size_t>(kScreenWidthPx * kScreenHeightPx);
constexpr auto kCellPixelCount = static_cast<std::size_t>(kCellWidthPx * kCellHeightPx);
constexpr auto kCellCount = static_cast<std::size_t>(kColumns * kRows);

struct Screen {
  std::array<std::uint8_t, kScreenPixelCount> pixels{};

  static constexpr bool contains(int x, int y) {
    return x >= 0 && x < kScreenWidthPx && y >= 0 && y < kScreenHeightPx;
  }
  std::uint8_t at(int x, int y) const { return pixels[index(x, y)]; }
  void set(int x, int y, std::uint8_t colour) { pixels[index(x, y)] = colour; }
  void fill(std::uint8_t colour) { pixels.fill(colour); }

  static constexpr std::size_t index(int x, int y) {
    return static_cast<std::size_t>(y) * kScreenWidthPx + static_cast<std::size_t>(x);
  }
};

}  // namespace orvokki
