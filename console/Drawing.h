// SPDX-License-Identifier: GPL-2.0-or-later
// The drawing operations: lines, rectangle outlines, circles and flood fills,
// pixel for pixel, into the console's screen. Each sets pixels to one colour
// index; none blends. All require the screen mode to have been entered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/Console.h"

namespace orvokki {

// A circle's vertical radius over its horizontal one, as a 32-bit float
// (0.730000019073486328125): circles look round when the 640 x 350 screen
// fills a 4:3 area.
inline constexpr float circleAspect = 0.73f;

// Pending seeds the flood fill can hold at once.
inline constexpr std::size_t kFillSeedCapacity = 1230;

void drawLine(Console& console, int x1, int y1, int x2, int y2);
void drawBox(Console& console, int x1, int y1, int x2, int y2,
             std::optional<int> colour = std::nullopt);
void drawCircle(Console& console, int cx, int cy, int r);
// Fills the region around (x, y) bounded by the current colour. Ends the
// program with run-time error 201 when its store of pending seeds overflowed.
void paintRegion(Console& console, int x, int y);

// The pixel rules without the console's state, for the operations above and
// for tests.
void traceLine(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour);
void clipAndTraceLine(Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour);
void traceCircle(Screen& screen, int cx, int cy, int r, std::uint8_t colour);
// Returns false when the seed store overflowed (the fill then went as far as
// it could).
bool fillRegion(Screen& screen, int x, int y, std::uint8_t colour);

}  // namespace orvokki
