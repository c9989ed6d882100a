// SPDX-License-Identifier: GPL-2.0-or-later
// A block of narration: exactly N lines, each with its own indent. A table
// that gives a block more or fewer lines than its text struct says does not
// build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "console/Language.h"

namespace orvokki {

template <std::size_t N>
class Block {
 public:
  template <typename... Lines>
  requires(sizeof...(Lines) == N &&
           (std::is_convertible_v<Lines, std::string_view> && ...)) constexpr Block(Lines... lines)
      : lines_{Text(std::string_view(lines))...} {}  // NOLINT

  static constexpr std::size_t size() { return N; }
  constexpr std::string_view operator[](std::size_t i) const { return lines_[i]; }
  constexpr const Text* begin() const { return lines_.data(); }
  constexpr const Text* end() const { return lines_.data() + N; }

 private:
  std::array<Text, N> lines_;
};

}  // namespace orvokki
