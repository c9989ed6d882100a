// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/icon/TitlePicture.h"

#include <algorithm>
#include <stdexcept>

#include "console/Console.h"
#include "host/headless/HeadlessHost.h"
#include "story/Story.h"

namespace orvokki::icon {

namespace {

constexpr std::uint8_t kPictureColour = 6;
// The title's text ends on row 13 ("(paina näppäintä)"); the handgun lies
// below it, and its colour is also that of the title line on row 1.
constexpr int kFirstPictureRow = 14;

}  // namespace

int InkMask::inkCount() const {
  return static_cast<int>(std::count(ink.begin(), ink.end(), true));
}

InkMask titlePicture() {
  HeadlessHost host;
  Screen title{};
  bool reached = false;
  host.onWait = [&](const WaitInfo& info, const Screen& screen) {
    if (info.number == 1) {
      title = screen;
      reached = true;
    }
  };
  Console console(host);
  // The script is empty: the play stops at the title screen's key wait.
  const PlayEnd end = playStory(console);
  if (!reached || end.kind != PlayEnd::Kind::endedByHost) {
    throw std::runtime_error("the story did not stop at its title screen");
  }

  const int top = (kFirstPictureRow - 1) * kCellHeightPx;
  int minX = kScreenWidthPx, maxX = -1, minY = kScreenHeightPx, maxY = -1;
  for (int y = top; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      if (title.at(x, y) != kPictureColour) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) throw std::runtime_error("the title screen shows no picture");

  InkMask mask;
  mask.left = minX;
  mask.top = minY;
  mask.width = maxX - minX + 1;
  mask.height = maxY - minY + 1;
  mask.ink.reserve(static_cast<std::size_t>(mask.width * mask.height));
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) mask.ink.push_back(title.at(x, y) == kPictureColour);
  }
  return mask;
}

}  // namespace orvokki::icon
