// SPDX-License-Identifier: GPL-2.0-or-later
// The window host's watch on its window under X11: the window destroyed by
// another client ends the game as a closed window instead of ending the
// program in Xlib's error handler; Alt kept in key events when SDL has lost
// it; the window's size as the server has it; the icons of _NET_WM_ICON.
// Elsewhere than on X11 these do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/common/Geometry.h"

struct SDL_Window;

namespace orvokki::sdl {

// Before SDL starts, so that SDL's own handler passes errors on to the
// game's and puts it back when SDL shuts down.
void installErrorHandler();
// After SDL has shut down (or never started a window).
void removeErrorHandler();

// From the window's creation: its destruction then ends the game as a closed
// window (an SDL_QUIT event), and key events keep the Alt the window system saw.
void watchWindow(SDL_Window* window);
// Asks the server whether the window still exists, once an error has put it
// in doubt; called from the event wait, outside the error handler.
void settleDoubt();
// True when the window is gone: then SDL must not put it away, as it would
// wait for the window's unmapping, which never comes.
bool windowGone();
// The game is about to put its window away itself: from here on, errors
// about it are late answers to the game's own requests.
void stopWatchingWindow();

// The window's size as the X server has it, when it differs from `surface`.
std::optional<hostgeometry::Size> serverSizeIfNot(hostgeometry::Size surface);

// The icon at several sizes (`images[i]` of `sizes[i]` pixels square, RGBA) in
// the window's _NET_WM_ICON, which the window manager, the panel and the task
// switcher each pick their size from.
void setX11Icons(SDL_Window* window, const std::vector<std::vector<std::uint8_t>>& images,
                 const std::vector<int>& sizes);

}  // namespace orvokki::sdl
