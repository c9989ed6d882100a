// SPDX-License-Identifier: GPL-2.0-or-later
// The compiled-in code page 437 font: all 256 glyphs, the three that come from
// the second console font, and no accidental duplicates.
#include <gtest/gtest.h>

#include <set>

#include "console/Font.h"

namespace orvokki {
namespace {

std::uint8_t mirror(std::uint8_t row) {
  std::uint8_t out = 0;
  for (int j = 0; j < 8; ++j) {
    if (row & (1U << j)) out = static_cast<std::uint8_t>(out | (0x80U >> j));
  }
  return out;
}

bool isBlank(const Glyph& g) {
  for (const auto row : g) {
    if (row != 0) return false;
  }
  return true;
}

TEST(Font, OnlyTheThreeBlankBytesAreBlankAndEveryOtherGlyphIsItsOwn) {
  std::set<Glyph> seen;
  for (int b = 0; b < 256; ++b) {
    const Glyph& g = kGlyphs[static_cast<std::size_t>(b)];
    const bool blankByte = b == 0 || b == 32 || b == 255;
    EXPECT_EQ(isBlank(g), blankByte) << b;
    if (!blankByte) {
      EXPECT_TRUE(seen.insert(g).second) << "glyph " << b << " repeats another";
    }
  }
}

TEST(Font, FullBlockAndHalfBlocks) {
  for (int i = 0; i < kGlyphRows; ++i) {
    EXPECT_EQ(kGlyphs[219][static_cast<std::size_t>(i)], 0xFF);  // full block
    EXPECT_EQ(kGlyphs[221][static_cast<std::size_t>(i)], 0xF0);  // left half
    EXPECT_EQ(kGlyphs[222][static_cast<std::size_t>(i)], 0x0F);  // right half
  }
}

TEST(Font, PatchedGlyphsAreTheCodePage437Ones) {
  // » (175) is the mirror image of « (174), one pixel further left; ¥ (157) is symmetric; ¢ (155)
  // has the stroke through its top and bottom.
  for (int i = 0; i < kGlyphRows; ++i) {
    const auto r = static_cast<std::size_t>(i);
    EXPECT_EQ(kGlyphs[175][r], static_cast<std::uint8_t>(mirror(kGlyphs[174][r]) << 1)) << i;
    EXPECT_EQ(kGlyphs[157][r], mirror(kGlyphs[157][r])) << i;
  }
  EXPECT_FALSE(isBlank(kGlyphs[157]));
  EXPECT_EQ(kGlyphs[155][2], 0x18);
  EXPECT_EQ(kGlyphs[155][11], 0x18);
}

}  // namespace
}  // namespace orvokki
