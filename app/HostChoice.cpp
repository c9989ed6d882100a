#include "app/HostChoice.h"

#include <unistd.h>

#include "host/sdl/WindowHost.h"

namespace orvokki::app {

Surroundings currentSurroundings() {
  return {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1};
}

std::vector<HostKind> hostsToTry(const Options& options, const Surroundings& surroundings) {
  (void)surroundings;
  switch (options.host) {
    case HostKind::automatic:
      return {HostKind::window};
    case HostKind::window:
      return {HostKind::window};
  }
  return {};
}

std::unique_ptr<Host> openHost(HostKind kind, const Options& options, std::string& whyNot) {
  switch (kind) {
    case HostKind::window:
      return makeWindowHost(WindowOptions{.fullscreen = options.fullscreen}, whyNot);
    case HostKind::automatic:
      break;
  }
  whyNot = "no such display";
  return nullptr;
}

}  // namespace orvokki::app
