// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 read by the standard's rules: whatever is not well-formed is no
// character, and a message shows outside bytes escaped.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "console/Cp437.h"

namespace orvokki {
namespace {

// Decodes each table entry from position 0 and checks both the result and where the position ends
// up, then compares escapedForMessage with whole expected strings.
TEST(Utf8, WellFormedAndMalformedSequences) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::optional<char32_t> expected;
  };
  const Case cases[] = {
      {"ASCII", "/", U'/'},
      {"two bytes", "\xc3\xa4", U'ä'},
      {"three bytes", "\xe2\x96\x88", U'█'},
      {"four bytes", "\xf0\x9f\x98\x80", U'\U0001F600'},
      {"the last code point", "\xf4\x8f\xbf\xbf", U'\U0010FFFF'},
      {"overlong '/' in two bytes", "\xc0\xaf", std::nullopt},
      {"overlong '/' in three bytes", "\xe0\x80\xaf", std::nullopt},
      {"overlong in four bytes", "\xf0\x8f\xbf\xbf", std::nullopt},
      {"the first surrogate", "\xed\xa0\x80", std::nullopt},
      {"the last surrogate", "\xed\xbf\xbf", std::nullopt},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
      {"a five-byte lead", "\xf8\x88\x80\x80\x80", std::nullopt},
      {"a continuation byte alone", "\x80", std::nullopt},
      {"cut short", "\xe2\x96", std::nullopt},
      {"a letter where a continuation belongs",
       "\xc3"
       "a",
       std::nullopt},
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(decodeUtf8(c.bytes, pos), c.expected) << c.name;
    // A good sequence moves pos past all its bytes, 3 for the block; a refused one must leave it
    // at 0, so a caller that goes on has to step over the bad byte itself.
    EXPECT_EQ(pos, c.expected ? c.bytes.size() : 0) << c.name;
  }
}

TEST(Utf8, MessagesShowOutsideBytesEscaped) {
  EXPECT_EQ(escapedForMessage("Jää █"), "Jää █");
  EXPECT_EQ(escapedForMessage("\x1b[2J\x07"), "\\x1B[2J\\x07");
  // C2 9B is well-formed UTF-8 for U+009B, yet it has to come out escaped, byte by byte. The
  // literal is split because a hex escape takes in every hex digit after it and would swallow the
  // 2.
  EXPECT_EQ(escapedForMessage("\xc2\x9b"
                              "2J"),
            "\\xC2\\x9B2J");  // a C1 control
  EXPECT_EQ(escapedForMessage("\xc0\xaf"), "\\xC0\\xAF");
}

}  // namespace
}  // namespace orvokki
