// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/terminal/CellArt.h"

#include <algorithm>

#include "console/Cp437.h"
#include "console/Palette.h"
#include "console/ScreenReader.h"

namespace orvokki::terminal {

namespace {

// Quadrant characters by the quarters they fill: bit 0 upper left, bit 1 upper
// right, bit 2 lower left, bit 3 lower right.
constexpr std::array<char32_t, 16> kQuadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kWhite = 15;
constexpr int kHalfWidth = kCellWidthPx / 2;
constexpr int kHalfHeight = kCellHeightPx / 2;

int distanceSquared(std::uint8_t a, std::uint8_t b) {
  const Rgb& p = kPalette[a];
  const Rgb& q = kPalette[b];
  const int dr = p.red - q.red, dg = p.green - q.green, db = p.blue - q.blue;
  return dr * dr + dg * dg + db * db;
}

// A cell of one colour: a blank on that colour.
TerminalCell solid(std::uint8_t colour) {
  return {U' ', 7, colour};
}

}  // namespace

CellPixels cellPixels(const Screen& screen, int row, int column) {
  CellPixels pixels{};
  const int x0 = (column - 1) * kCellWidthPx;
  const int y0 = (row - 1) * kCellHeightPx;
  for (int y = 0; y < kCellHeightPx; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      pixels[static_cast<std::size_t>(y * kCellWidthPx + x)] = screen.at(x0 + x, y0 + y);
    }
  }
  return pixels;
}

TerminalCell blockArt(const CellPixels& pixels) {
  std::array<int, 16> cellCount{};
  std::array<std::uint8_t, 4> quarter{};
  for (int q = 0; q < 4; ++q) {
    std::array<int, 16> count{};
    const int xs = (q % 2) * kHalfWidth, ys = (q / 2) * kHalfHeight;
    for (int y = ys; y < ys + kHalfHeight; ++y) {
      for (int x = xs; x < xs + kHalfWidth; ++x) {
        const std::uint8_t c = pixels[static_cast<std::size_t>(y * kCellWidthPx + x)] & 15;
        ++count[c];
        ++cellCount[c];
      }
    }
    // The commonest ink wins the quarter; black only where there is no ink.
    std::uint8_t best = 0;
    for (std::uint8_t c = 1; c < 16; ++c) {
      if (count[c] > count[best] || (best == 0 && count[c] > 0)) best = c;
    }
    quarter[static_cast<std::size_t>(q)] = best;
  }

  // The two colours: those of the most quarters, then of the most pixels.
  std::array<int, 16> quarters{};
  for (const std::uint8_t c : quarter) ++quarters[c];
  std::array<std::uint8_t, 16> order{};
  for (std::uint8_t c = 0; c < 16; ++c) order[c] = c;
  std::stable_sort(order.begin(), order.end(), [&](std::uint8_t a, std::uint8_t b) {
    if (quarters[a] != quarters[b]) return quarters[a] > quarters[b];
    return cellCount[a] > cellCount[b];
  });
  std::uint8_t first = order[0], second = order[1];
  if (quarters[second] == 0) return solid(first);

  // Black stays the background where it is one of the two; otherwise the
  // colour of more quarters is.
  std::uint8_t background = first, foreground = second;
  if (second == 0) std::swap(background, foreground);
  unsigned bits = 0;
  for (std::size_t q = 0; q < 4; ++q) {
    std::uint8_t c = quarter[q];
    if (c != first && c != second) {
      // A third colour: ink goes to the ink colour, or to the nearer of two inks.
      if (background == 0) {
        c = foreground;
      } else {
        c = distanceSquared(c, foreground) <= distanceSquared(c, background) ? foreground
                                                                             : background;
      }
    }
    if (c == foreground) bits |= 1U << q;
  }
  return {kQuadrants[bits], foreground, background};
}

CellReader::CellReader() : scratch_(std::make_unique<Screen>()) {}

TerminalCell CellReader::at(const Screen& screen, int row, int column) {
  const CellReading reading = readCell(screen, row, column);
  switch (reading.kind) {
    case CellReading::Kind::blank:
      return solid(0);
    case CellReading::Kind::text:
      if (reading.character == kFullBlock) return solid(reading.colour);
      if (reading.character == 0) return solid(0);
      return {kCp437ToUnicode[reading.character], reading.colour, 0};
    case CellReading::Kind::notText:
      break;
  }

  return blockArt(cellPixels(screen, row, column));
}

TerminalCell CellReader::cursorAt(const Screen& screen, int row, int column) {
  const CellPixels pixels = cellPixels(screen, row, column);
  for (int y = 0; y < kCellHeightPx; ++y) {
    for (int x = 0; x < kCellWidthPx; ++x) {
      const std::uint8_t c = pixels[static_cast<std::size_t>(y * kCellWidthPx + x)];
      scratch_->set(x, y, static_cast<std::uint8_t>(kWhite - (c & 15)));
    }
  }
  const CellReading beneath = readCell(*scratch_, 1, 1);
  switch (beneath.kind) {
    case CellReading::Kind::blank:
      return solid(kWhite);
    case CellReading::Kind::text:
      if (beneath.character == kFullBlock) {
        return solid(static_cast<std::uint8_t>(kWhite - beneath.colour));
      }
      if (beneath.character == 0) return solid(kWhite);
      return {kCp437ToUnicode[beneath.character],
              static_cast<std::uint8_t>(kWhite - beneath.colour), kWhite};
    case CellReading::Kind::notText:
      break;
  }
  return blockArt(pixels);
}

}  // namespace orvokki::terminal
