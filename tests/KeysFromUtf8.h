// SPDX-License-Identifier: GPL-2.0-or-later
// A key script of the tests in UTF-8, as the code page 437 key presses the
// headless host takes: '\n' is Enter. For the story's tests and the window's
// screenshot check alike.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Cp437.h"

namespace orvokki::testing {

inline std::string keysFromUtf8(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto c = decodeUtf8(utf8, pos);
    if (!c) throw std::invalid_argument("malformed UTF-8 in a key script");
    if (*c == U'\n') {
      out.push_back('\r');
      continue;
    }
    const auto b = unicodeToCp437(*c);
    if (!b) throw std::invalid_argument("a key script holds a character outside code page 437");
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

}  // namespace orvokki::testing
