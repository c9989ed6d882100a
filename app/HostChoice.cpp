#include "app/HostChoice.h"

#include <unistd.h>

#include "host/plain/PlainHost.h"
#include "host/sdl/WindowHost.h"
#include "host/terminal/TerminalHost.h"

namespace orvokki::app {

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
      return makeWindowHost(WindowOptions{.fullscreen = options.fullscreen}, whyNot);
    case HostKind::terminal:
      return makeTerminalHost(whyNot);
    case HostKind::plain:
      return makePlainHost();
    case HostKind::automatic:
      break;
  }
  whyNot = "no such display";
  return nullptr;
}

}  // namespace orvokki::app
