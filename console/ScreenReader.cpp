// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/ScreenReader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "console/Cp437.h"
#include "console/Font.h"

namespace orvokki {

namespace {

// Turns pixels back into characters by packing a cell's 14 pixel rows into one key and looking it
// up in a map of glyph bitmaps, built on first use. readCell does the matching; the two row
// readers call it for each column and differ in how they write the result. countColours skips the
// glyphs and tallies raw pixels.
static_assert(kCellWidthPx == 8, "a cell's row of pixels is read as one 64-bit word");

// A glyph's 14 rows packed into two words: rows 0 ... 5 and rows 6 ... 13.
struct Bits {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  void pushRow(std::uint8_t row) {
    // The top byte of low moves into high before the next line shifts it out; in the other order
    // it would be lost.
    high = (high << 8) | (low >> 56);
    low = (low << 8) | row;
  }
  friend bool operator==(const Bits&, const Bits&) = default;
};

Bits packGlyph(const Glyph& glyph) {
  Bits bits;
  for (const std::uint8_t row : glyph) bits.pushRow(row);
  return bits;
}

struct BitsHash {
  std::size_t operator()(const Bits& b) const noexcept {
    // Both words take part in the hash; a collision costs only time, since operator== still
    // compares all the bits.
    return std::hash<std::uint64_t>{}(b.low ^ (b.high * 0x9E3779B97F4A7C15ULL));
  }
};

// Glyph bitmaps to bytes. Where several bytes share a bitmap, the one met
// first in this order wins: printable ASCII, the upper half, then the symbols.
const std::unordered_map<Bits, std::uint8_t, BitsHash>& glyphIndex() {
  static const auto index = [] {
    std::unordered_map<Bits, std::uint8_t, BitsHash> map;
    auto add = [&](int from, int to) {
      for (int b = from; b <= to; ++b) {
        // emplace leaves an existing entry alone, so the order of the add calls below settles
        // shared bitmaps.
        map.emplace(packGlyph(kGlyphs[static_cast<std::size_t>(b)]), static_cast<std::uint8_t>(b));
      }
    };
    add(32, 126);
    add(128, 255);
    add(1, 31);
    add(127, 127);
    add(0, 0);
    return map;
  }();
  return index;
}

}  // namespace

CellReading readCell(const Screen& screen, int row, int column) {
  // Unchecked: row must be 1 to 25 and column 1 to 80. Row 2, column 3 starts at x 16, y 14.
  const int x0 = (column - 1) * kCellWidthPx;
  const int y0 = (row - 1) * kCellHeightPx;
  std::uint8_t colour = 0;
  Bits bits;
  for (int y = y0; y < y0 + kCellHeightPx; ++y) {
    // A cell's row is eight pixels side by side; most are all black.
    const std::uint8_t* pixels =
        &screen.pixels[static_cast<std::size_t>(y) * kScreenWidthPx + static_cast<std::size_t>(x0)];
    std::uint64_t eight = 0;
    // The word is only compared with zero, so byte order does not matter; memcpy also copes with
    // any alignment.
    std::memcpy(&eight, pixels, sizeof eight);
    unsigned pixelRow = 0;
    if (eight != 0) {
      for (int x = 0; x < kCellWidthPx; ++x) {
        const std::uint8_t c = pixels[x];
        pixelRow <<= 1;
        if (c == 0) continue;
        // A second colour besides black rules out a single glyph.
        if (colour != 0 && c != colour) return {CellReading::Kind::notText, 0, 0};
        colour = c;
        pixelRow |= 1;
      }
    }
    bits.pushRow(static_cast<std::uint8_t>(pixelRow));
  }
  // An all-black cell is blank whatever empty glyphs the font holds, so it never reaches the
  // lookup.
  if (colour == 0) return {};
  const auto& index = glyphIndex();
  const auto found = index.find(bits);
  if (found == index.end()) return {CellReading::Kind::notText, 0, 0};
  return {CellReading::Kind::text, found->second, colour};
}

std::string readRowText(const Screen& screen, int row) {
  std::string out;
  std::size_t keep = 0;
  for (int column = 1; column <= kColumns; ++column) {
    const CellReading cell = readCell(screen, row, column);
    switch (cell.kind) {
      case CellReading::Kind::blank:
        out.push_back(' ');
        // Skips the update of keep, which marks the end of the last non-blank cell in bytes, not
        // cells, as UTF-8 characters vary in length.
        continue;
      case CellReading::Kind::text:
        appendUtf8(out, cell.character == 0 ? U' ' : kCp437ToUnicode[cell.character]);
        break;
      case CellReading::Kind::notText:
        appendUtf8(out, U'\uFFFD');
        break;
    }
    keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string readRowAttributes(const Screen& screen, int row) {
  std::string out;
  for (int column = 1; column <= kColumns; ++column) {
    const CellReading cell = readCell(screen, row, column);
    switch (cell.kind) {
      case CellReading::Kind::blank:
        out.push_back('.');
        break;
      case CellReading::Kind::text:
        out.push_back("0123456789abcdef"[cell.colour]);
        break;
      case CellReading::Kind::notText:
        out.push_back('?');
        break;
    }
  }
  return out;
}

std::array<int, 16> countColours(const Screen& screen, int x1, int y1, int x2, int y2) {
  std::array<int, 16> counts{};
  // Corners may come in any order and are clipped to the screen. With x from 650 to 700, left is
  // 650 and right 639, so nothing is counted.
  const int left = std::max(0, std::min(x1, x2)), right = std::min(639, std::max(x1, x2));
  const int top = std::max(0, std::min(y1, y2)), bottom = std::min(349, std::max(y1, y2));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) ++counts[screen.at(x, y) & 15];
  }
  return counts;
}

}  // namespace orvokki
