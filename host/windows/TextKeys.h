// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of text read from a pipe or the Windows console: a line end (CR,
// LF or both) is Enter, Backspace, Tab and Esc are themselves, everything else
// is typed as its code page 437 character. A character whose bytes are split
// between two reads is typed whole once the rest comes. Plain code, tested on
// every platform.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "console/Keystroke.h"

namespace orvokki::windows {

class TextKeys {
 public:
  void feed(std::string_view utf8, std::deque<Keystroke>& out);

 private:
  void type(const std::string& utf8, std::deque<Keystroke>& out);

  bool afterCr_ = false;
  std::string partial_;
};

}  // namespace orvokki::windows
