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
  const int across = (usableDesktop.width - kFrameWidthPx) / kBaseWindowWidth;
  const int down = (usableDesktop.height - kFrameHeightPx) / kBaseWindowHeight;
  const int multiple = std::max(1, std::min(across, down));
  return {kBaseWindowWidth * multiple, kBaseWindowHeight * multiple};
}

}  // namespace orvokki::hostgeometry
