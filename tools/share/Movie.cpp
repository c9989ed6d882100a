// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/share/Movie.h"

#include <algorithm>

#include "console/Palette.h"
#include "console/ScreenReader.h"

namespace orvokki::share {

int newCharacters(const Screen& before, const Screen& screen) {
  int count = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellReading now = readCell(screen, row, column);
      if (now.kind != CellReading::Kind::text || now.character == ' ') continue;
      const CellReading then = readCell(before, row, column);
      if (then.kind == now.kind && then.character == now.character && then.colour == now.colour) {
        continue;
      }
      ++count;
    }
  }
  return count;
}

int frameDelayMs(int newCharacters) {
  const long wanted = FrameTiming::kMinimumMs +
                      static_cast<long>(std::max(newCharacters, 0)) * FrameTiming::kPerCharacterMs;
  return static_cast<int>(std::min<long>(wanted, FrameTiming::kMaximumMs));
}

Movie::Movie()
    : animation_(kScreenWidthPx, kScreenHeightPx, png::PixelFormat::indexed4, kPalette) {}

void Movie::addWait(const Screen& screen) {
  // Before the first frame the screen was blank: all its text is new.
  const int delay = frameDelayMs(newCharacters(last_, screen));
  std::string error;
  // The screen's pixels are palette indices of the screen's size: always
  // storable.
  animation_.add(screen.pixels, delay, error);
  last_ = screen;
}

std::vector<std::uint8_t> Movie::encode(std::string& error) const {
  // The last frame is held: shown for the longest time, and the animation
  // stays on it.
  png::Animation held = animation_;
  if (!held.setLastDelay(FrameTiming::kMaximumMs, error)) return {};
  return held.encode(error);
}

}  // namespace orvokki::share
