// SPDX-License-Identifier: GPL-2.0-or-later
// A play as an animation: the screen at every wait is a frame, shown long
// enough to read the text that is new on it, and the last frame stays. The
// frames go into an animated PNG through the PNG writer, so the replay tool
// and the page make the very same file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "tools/png/Png.h"
#include "tools/share/PlayLink.h"

namespace orvokki::share {

// How long a frame is shown: a minimum, and the time to read each character
// that it shows and the frame before did not, up to a maximum.
struct FrameTiming {
  static constexpr int kMinimumMs = 1500;
  static constexpr int kPerCharacterMs = 45;
  static constexpr int kMaximumMs = 10000;
};

// The characters of `screen` that are text and not blank and that `before`
// does not show in the same cell (in the same colour).
int newCharacters(const Screen& before, const Screen& screen);

// The time a frame is shown after `before`, by the rule of FrameTiming.
int frameDelayMs(int newCharacters);

// Holds a screen: keep it on the heap where the stack is small (the page).
class Movie {
 public:
  Movie();

  // The screen at a wait, a frame of the animation.
  void addWait(const Screen& screen);
  int frames() const { return animation_.frames(); }

  // The animated PNG; empty, with the reason in `error`, when no wait was added.
  std::vector<std::uint8_t> encode(std::string& error) const;

 private:
  png::Animation animation_;
  Screen last_{};  // blank before the first wait
};

// The animation of a play from the title on: its keys played on the
// headless host in its language, every wait a frame (the keys left when the
// game ends are not played). Empty, with the reason in `error`, when the play
// reaches no wait.
std::vector<std::uint8_t> movieOfPlay(const PlayLink& play, std::string& error);

}  // namespace orvokki::share
