#include "app/Options.h"

namespace orvokki::app {

ParseResult parseOptions(const std::vector<std::string_view>& args) {
  ParseResult result;
  Options& o = result.options;
  for (const std::string_view arg : args) {
    if (arg == "--window") {
      o.host = HostKind::window;
    } else if (arg == "--terminal") {
      o.host = HostKind::terminal;
    } else if (arg == "--plain") {
      o.host = HostKind::plain;
    } else if (arg == "--fullscreen") {
      o.host = HostKind::window;
      o.fullscreen = true;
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
