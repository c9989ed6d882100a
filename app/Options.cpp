#include "app/Options.h"

#include <optional>

namespace orvokki::app {

namespace {

// The host an option asks for, if it is one of the host options.
std::optional<HostKind> hostOf(std::string_view arg) {
  if (arg == "--window" || arg == "--fullscreen") return HostKind::window;
  if (arg == "--terminal") return HostKind::terminal;
  if (arg == "--plain") return HostKind::plain;
  return std::nullopt;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string_view>& args) {
  ParseResult result;
  Options& o = result.options;
  std::string_view hostOption;  // the first option that chose a host
  for (const std::string_view arg : args) {
    if (const std::optional<HostKind> host = hostOf(arg)) {
      if (!hostOption.empty() && *host != o.host) {
        std::string error(1, '\'');
        error.append(hostOption).append("' and '").append(arg);
        error.append("' choose different displays (try --help)");
        result.error = std::move(error);
        return result;
      }
      if (hostOption.empty()) hostOption = arg;
      o.host = *host;
      if (arg == "--fullscreen") o.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else {
      const bool looksLikeOption = arg.size() > 1 && arg.front() == '-';
      result.error = std::string(looksLikeOption ? "unknown option '" : "unexpected argument '") +
                     std::string(arg) + "' (try --help)";
      return result;
    }
  }
  return result;
}

std::string usageText() {
  return "Usage: orvokki [OPTION]\n"
         "Plays ORVOKKI 4000X7\u207F, a secret-agent story game in Finnish.\n"
         "\n"
         "  --window       show the game in a window\n"
         "  --fullscreen   show the game in a window that fills the screen\n"
         "  --terminal     play in this terminal, with the pictures as block art\n"
         "  --plain        play as plain lines of text, for screen readers and pipes\n"
         "  --help         show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "Alt+Enter switches between window and full screen; Ctrl+Break,\n"
         "Ctrl+Scroll Lock or closing the window ends the game.\n"
         "\n"
         "Without an option the game opens a window where there is a display,\n"
         "and plays in the terminal otherwise. Terminals have no Ctrl+Break:\n"
         "there Ctrl+\\ ends the game, and so do a hang-up and SIGTERM.\n";
}

}  // namespace orvokki::app
