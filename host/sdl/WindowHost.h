// The window host: the game in a desktop window (or full screen), drawn sharp
// in a 4:3 area, with keys from the window system. The platform library stays
// behind this header.
#pragma once

#include <memory>
#include <string>

#include "console/Host.h"

namespace orvokki {

struct WindowOptions {
  bool fullscreen = false;  // start in desktop fullscreen
};

// Opens the window host (its window is shown at the first setScreenMode), or
// returns nullptr with a one-line reason, e.g. when there is no display.
std::unique_ptr<Host> makeWindowHost(const WindowOptions& options, std::string& whyNot);

// The window's title: the game's name, in UTF-8.
inline constexpr const char* kWindowTitle = "ORVOKKI 4000X7\u207F";

}  // namespace orvokki
