// SPDX-License-Identifier: GPL-2.0-or-later
// The decisions of line input, apart from their effects on the screen: what a
// keystroke does to the line being typed, and which answer a typed line gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/Keystroke.h"

namespace orvokki {

constexpr std::size_t kMaxLineLength = 255;

enum class EditAction {
  ignore,     // nothing changes; the block cursor stays
  append,     // the key's character code joins the line
  eraseLast,  // the last byte goes
  eraseAll,   // every byte goes, from the end
  finish,     // Enter: editing ends
};

// What `key` does to a line that holds `length` bytes.
EditAction editAction(std::size_t length, Keystroke key);

// The answer a typed line gives: leading blanks (space, Tab, line feed)
// dropped; a quoted answer runs to the next double quote; otherwise the answer
// ends at the first comma. Trailing blanks stay.
std::string extractAnswer(std::string_view line);

}  // namespace orvokki
