// The program's command line: it chooses only how the screen is shown. The
// story itself takes no options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvokki::app {

// The ways the game can be shown. `automatic` picks the best one available.
enum class HostKind {
  automatic,
  window,
  terminal,
  plain,
};

struct Options {
  HostKind host = HostKind::automatic;
  bool fullscreen = false;  // the window host starts in desktop fullscreen
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string_view>& args);

// The text of --help.
std::string usageText();

}  // namespace orvokki::app
