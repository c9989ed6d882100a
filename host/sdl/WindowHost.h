// SPDX-License-Identifier: GPL-2.0-or-later
// The window host: the game in a desktop window (or full screen), drawn sharp
// in a 4:3 area, with keys from the window system. The platform library stays
// behind this header.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/Host.h"

namespace orvokki::sdl {

struct WindowOptions {
  bool fullscreen = false;  // start in desktop fullscreen
  // Draws the window's icon, `size` pixels square: red, green, blue and alpha
  // (not premultiplied), row by row. The host asks for the sizes the window
  // system uses; without it the window has no icon of its own.
  std::function<std::vector<std::uint8_t>(int size)> drawIcon;
  // The window's size, place and full screen are remembered in this file
  // between plays (see host/common/WindowMemory.h); empty: not remembered.
  std::string memoryFile;
};

// Opens the window host (its window is shown at the first setScreenMode), or
// returns nullptr with a one-line reason, e.g. when there is no display.
std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot);

// The window's title: the game's name, in UTF-8.
inline constexpr const char* kWindowTitle = "ORVOKKI 4000X7\u207F";

}  // namespace orvokki::sdl
