// SPDX-License-Identifier: GPL-2.0-or-later
// What the window remembers between plays: its size, its place on the desktop
// (where the window system lets a program place its windows) and whether it
// was full screen, in one small text file of the user's configuration
// directory:
//
//   # ORVOKKI 4000X7ⁿ: the window as the last play left it.
//   size 1024 768
//   position 100 40
//   fullscreen no
//
// The size and place are those of the window when not full screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvokki {

struct WindowPlace {
  int width = 0;
  int height = 0;
  std::optional<std::pair<int, int>> position;  // of the window's frame, x and y
  bool fullscreen = false;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

std::string formatWindowMemory(const WindowPlace& place);

// The place a memory file holds, or nullopt with `why` saying what is wrong
// with it (a line that is not understood, a size missing or out of range).
std::optional<WindowPlace> parseWindowMemory(std::string_view text, std::string& why);

// The memory file: $XDG_CONFIG_HOME/orvokki/window, or ~/.config/orvokki/window
// when XDG_CONFIG_HOME is unset, empty or not absolute; empty when HOME is not
// set either.
std::string windowMemoryPath();

// Reads the memory file at `path`, never waiting: no file is no memory; a
// file that cannot be read, is damaged or is not a regular file (a FIFO, a
// folder) is no memory either, with the one line to tell the user in
// `complaint`.
std::optional<WindowPlace> loadWindowMemory(const std::string& path, std::string& complaint);

// Writes the memory file whole, making its directory: into a new file of its
// own that then replaces the old one, and when `path` is a symbolic link, into
// the file the link names, so that the link stays. Something other than a
// regular file in its place is left alone. False with the one line to tell
// the user in `complaint` when it cannot.
bool saveWindowMemory(const std::string& path, const WindowPlace& place, std::string& complaint);

}  // namespace orvokki
