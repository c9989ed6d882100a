// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/HostChoice.h"

#include <unistd.h>

#include "host/common/WindowMemory.h"
#include "host/plain/PlainHost.h"
#include "host/sdl/WindowHost.h"
#include "host/terminal/TerminalHost.h"
#include "story/IconImage.h"
#include "story/TitlePicture.h"

namespace orvokki::app {

namespace {

// The window's icon: the handgun of the title screen, as the installed icon
// theme has it.
std::vector<std::uint8_t> drawWindowIcon(int size) {
  static const InkMask picture = titlePicture();
  return renderIcon(picture, size).rgba;
}

}  // namespace

Surroundings currentSurroundings() {
  return {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1};
}

std::vector<HostKind> hostsToTry(const Options& options, const Surroundings& surroundings) {
  switch (options.host) {
    case HostKind::automatic:
      // The window where there is a display; otherwise the terminal the
      // program was started from, if it was started from one.
      if (surroundings.stdinIsTerminal && surroundings.stdoutIsTerminal) {
        return {HostKind::window, HostKind::terminal};
      }
      return {HostKind::window};
    case HostKind::window:
      return {HostKind::window};
    case HostKind::terminal:
      return {HostKind::terminal};
    case HostKind::plain:
      return {HostKind::plain};
  }
  return {};
}

std::unique_ptr<Host> openHost(HostKind kind, const Options& options, std::string& whyNot) {
  switch (kind) {
    case HostKind::window:
      return sdl::makeWindowHost(sdl::WindowOptions{.fullscreen = options.fullscreen,
                                                    .drawIcon = drawWindowIcon,
                                                    .memoryFile = windowMemoryPath()},
                                 whyNot);
    case HostKind::terminal:
      return terminal::makeTerminalHost(whyNot, options.language);
    case HostKind::plain:
      return plain::makePlainHost(options.language);
    case HostKind::automatic:
      break;
  }
  whyNot = "no such display";
  return nullptr;
}

}  // namespace orvokki::app
