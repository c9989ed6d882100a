// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows window host: the game in a Win32 window (or borderless full
// screen), drawn sharp in a 4:3 area with black bars, keys as the player's own
// layout types them. The Windows headers stay behind this file.
#pragma once

#include <memory>
#include <string>

#include "console/Host.h"

namespace orvokki::windows {

struct WindowOptions {
  bool fullscreen = false;  // start in borderless full screen
};

// The resource number of the game's icon in the program.
inline constexpr int kIconResource = 1;

// Opens the window host (its window is shown at the first setScreenMode), or
// returns nullptr with a one-line reason.
std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot);

}  // namespace orvokki::windows
