// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/windows/TextKeys.h"

#include "host/common/KeyTranslation.h"

namespace orvokki::windows {
namespace {

// Turns a byte stream into keystrokes: control bytes are mapped directly, other text goes through
// translateText. An unfinished character and a preceding CR are remembered between calls, so one
// object must be fed one stream in order.
constexpr Keystroke kEnter{13, 28};

// The lead byte gives the length: 0xC3 means 2, 0xE2 means 3.
std::size_t sequenceLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

}  // namespace

void TextKeys::feed(std::string_view bytes, std::deque<Keystroke>& out) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!partial_.empty() || b >= 0x80) {
      // A character of several bytes, perhaps cut between two reads.
      if (!partial_.empty() && (b & 0xC0) != 0x80) {
        type(partial_, out);  // broken: dropped
        partial_.clear();
      }
      partial_.push_back(c);
      if (partial_.size() >= sequenceLength(partial_[0])) {
        type(partial_, out);
        partial_.clear();
      }
      continue;
    }
    // "\r\n" gives one Enter and "\n\n" two, even when split between calls.
    const bool afterCr = afterCr_;
    afterCr_ = c == '\r';
    switch (c) {
      case '\r':
        out.push_back(kEnter);
        break;
      case '\n':
        if (!afterCr) out.push_back(kEnter);
        break;
      case '\b':
      case '\x7f':
        out.push_back({8, 14});
        break;
      case '\t':
        out.push_back({9, 15});
        break;
      case '\x1b':
        out.push_back({27, 1});
        break;
      default:
        type(std::string(1, c), out);
    }
  }
}

void TextKeys::type(const std::string& utf8, std::deque<Keystroke>& out) {
  // Multi-byte characters bypass the update in feed, so without this an LF after CR and "ä" would
  // be swallowed.
  afterCr_ = false;
  for (const Keystroke k : translateText(utf8, 0)) out.push_back(k);
}

}  // namespace orvokki::windows
