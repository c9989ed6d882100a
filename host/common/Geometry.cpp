// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/Geometry.h"

#include <algorithm>

namespace orvokki::hostgeometry {

namespace {
// Room left for a window's title bar and borders around the first window.
constexpr int kFrameWidthPx = 32;
constexpr int kFrameHeightPx = 64;

// The smallest whole factor whose enlargement reaches the target: the final
// smooth step then only ever shrinks, by less than one enlarged pixel's worth,
// so that every screen pixel keeps at least one output pixel of its own colour
// and a one-pixel stroke never fades into a neighbouring colour (white on
// black into grey, as magnifying 1.37 times by blending alone would make it).
int factor(int target, int screen) {
  if (screen <= 0 || target <= screen) return 1;
  return (target + screen - 1) / screen;
}
}  // namespace

Rect letterbox(Size output) {
  if (output.width <= 0 || output.height <= 0) return {};
  // Wider than 4:3: bars left and right; otherwise bars above and below.
  const long long w = output.width;
  const long long h = output.height;
  Rect r;
  if (w * kAspectHeight > h * kAspectWidth) {
    r.height = output.height;
    r.width = static_cast<int>((h * kAspectWidth + kAspectHeight / 2) / kAspectHeight);
  } else {
    r.width = output.width;
    r.height = static_cast<int>((w * kAspectHeight + kAspectWidth / 2) / kAspectWidth);
  }
  r.width = std::max(1, std::min(r.width, output.width));
  r.height = std::max(1, std::min(r.height, output.height));
  r.x = (output.width - r.width) / 2;
  r.y = (output.height - r.height) / 2;
  return r;
}

Size preScaleFactors(Size target, Size screen) {
  return {factor(target.width, screen.width), factor(target.height, screen.height)};
}

Size initialWindowSize(Size usableDesktop) {
  // The largest 4:3 window of whole pixels (a width divisible by 4) whose frame
  // fits; the scaler is sharp at any size.
  const long long roomWidth = usableDesktop.width - kFrameWidthPx;
  const long long roomHeight = usableDesktop.height - kFrameHeightPx;
  const long long quarter = std::min(roomWidth / kAspectWidth, roomHeight / kAspectHeight);
  const int minimumQuarter = kMinimumWindowWidth / kAspectWidth;
  const int q = static_cast<int>(std::max<long long>(quarter, minimumQuarter));
  return {q * kAspectWidth, q * kAspectHeight};
}

Size rememberedWindowSize(Size remembered, Size usableDesktop) {
  const int widest = std::max(kMinimumWindowWidth, usableDesktop.width - kFrameWidthPx);
  const int tallest = std::max(kMinimumWindowHeight, usableDesktop.height - kFrameHeightPx);
  return {std::clamp(remembered.width, kMinimumWindowWidth, widest),
          std::clamp(remembered.height, kMinimumWindowHeight, tallest)};
}

}  // namespace orvokki::hostgeometry
