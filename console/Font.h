// SPDX-License-Identifier: GPL-2.0-or-later
// The code page 437 font: 256 glyphs of 8 x 14 pixels, one byte per pixel row,
// the most significant bit the leftmost pixel. The table is generated at build
// time from the standard console fonts.
#pragma once

#include <array>
#include <cstdint>

namespace orvokki {

constexpr int kGlyphRows = 14;
using Glyph = std::array<std::uint8_t, kGlyphRows>;

extern const std::array<Glyph, 256> kGlyphs;

}  // namespace orvokki
