// SPDX-License-Identifier: GPL-2.0-or-later
// What the drawing operations share: setting one pixel when it lies on the
// screen, and the check that the screen mode has been entered.
#pragma once

#include <cstdint>

#include "console/Console.h"
#include "console/Errors.h"

namespace orvokki::drawing {

inline void plot(Screen& screen, int x, int y, std::uint8_t colour) {
  if (Screen::contains(x, y)) screen.set(x, y, colour);
}

inline void requireMode(const Console& console, FailedStep step) {
  if (!console.modeEntered()) throw RuntimeError(5, step);
}

}  // namespace orvokki::drawing
