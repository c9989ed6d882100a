// SPDX-License-Identifier: GPL-2.0-or-later
#include "story/TitlePicture.h"

#include <algorithm>
#include <stdexcept>

#include "console/Console.h"
#include "console/Host.h"
#include "story/Story.h"

namespace orvokki {

namespace {

constexpr std::uint8_t kPictureColour = 6;
// The title's text ends on row 13 ("(paina näppäintä)"); the handgun lies
// below it, and its colour is also that of the title line on row 1.
constexpr int kFirstPictureRow = 14;

// Keeps the screen of the play's first wait, the title's, and ends the play
// there.
class TitleCapture : public Host {
 public:
  void poll(KeyboardInput& input) override { (void)input; }
  void waitReached(const WaitInfo& info, const Screen& screen) override {
    if (info.number == 1) {
      title = screen;
      reached = true;
    }
  }
  void waitForInput(const Screen& screen, const TextCursor& cursor, KeyboardInput& input) override {
    (void)screen;
    (void)cursor;
    input.endPlay(HostEnd::endOfInput);
  }
  void restore() override {}

  Screen title{};
  bool reached = false;
};

}  // namespace

int InkMask::inkCount() const {
  return static_cast<int>(std::count(ink.begin(), ink.end(), true));
}

InkMask titlePicture() {
  TitleCapture host;
  Console console(host);
  const PlayEnd end = playStory(console);
  const Screen& title = host.title;
  if (!host.reached || end.kind != PlayEnd::Kind::endedByHost) {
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

}  // namespace orvokki
