// SPDX-License-Identifier: GPL-2.0-or-later
// The flood fill: row by row from a fixed store of pending seeds, which it
// keeps for itself and never grows.
#include <array>
#include <cstdint>

#include "console/Drawing.h"
#include "console/DrawingSupport.h"

namespace orvokki {

using drawing::requireMode;

namespace {

struct Seed {
  std::int16_t x;
  std::int16_t y;
  // The run whose scan stored this seed: its row and extent.
  std::int16_t parentY;
  std::int16_t parentLeft;
  std::int16_t parentRight;
};

// The fill's own fixed store; the fill allocates nothing while it runs.
class SeedStore {
 public:
  bool push(const Seed& seed) {
    if (count_ == kFillSeedCapacity) return false;
    seeds_[count_++] = seed;
    return true;
  }
  bool empty() const { return count_ == 0; }
  Seed pop() { return seeds_[--count_]; }

 private:
  std::array<Seed, kFillSeedCapacity> seeds_{};
  std::size_t count_ = 0;
};

auto i16(int v) {
  return static_cast<std::int16_t>(v);
}

}  // namespace

bool fillRegion(Screen& screen, int x, int y, std::uint8_t colour) {
  if (!Screen::contains(x, y) || screen.at(x, y) == colour) return true;
  SeedStore store;
  bool overflowed = false;
  store.push({i16(x), i16(y), i16(-1), i16(0), i16(-1)});
  while (!store.empty()) {
    const Seed seed = store.pop();
    int right = seed.x;
    while (right <= kScreenWidthPx - 1 && screen.at(right, seed.y) != colour) {
      screen.set(right, seed.y, colour);
      ++right;
    }
    --right;
    int left = seed.x - 1;
    while (left >= 0 && screen.at(left, seed.y) != colour) {
      screen.set(left, seed.y, colour);
      --left;
    }
    ++left;

    bool full = false;
    for (const int dy : {-1, 1}) {
      const int row = seed.y + dy;
      if (full || row < 0 || row >= kScreenHeightPx) continue;
      if (row == seed.parentY && seed.parentLeft <= left && right <= seed.parentRight) continue;
      bool inStretch = false;
      for (int px = left; px <= right; ++px) {
        const bool open = screen.at(px, row) != colour;
        if (open && !inStretch &&
            !store.push({i16(px), i16(row), i16(seed.y), i16(left), i16(right)})) {
          full = true;
          overflowed = true;
          break;
        }
        inStretch = open;
      }
    }
  }
  return !overflowed;
}

void paintRegion(Console& console, int x, int y) {
  requireMode(console, FailedStep::paintRegion);
  const bool complete = fillRegion(console.screen(), x, y, console.currentColor());
  console.drawState().drawPosition = {x, y};
  if (!complete) throw RuntimeError(201, FailedStep::paintRegion);
}

}  // namespace orvokki
