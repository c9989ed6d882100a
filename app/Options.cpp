// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Options.h"

#include <optional>

#include "app/common/LanguageChoice.h"
#include "console/Cp437.h"

namespace orvokki::app {

namespace {

// The host an option asks for, if it is one of the host options.
std::optional<HostKind> hostOf(std::string_view arg) {
  // Both spellings ask for the same host, so "--window --fullscreen" is no conflict; the caller
  // sets the full screen flag itself.
  if (arg == "--window" || arg == "--fullscreen") return HostKind::window;
  if (arg == "--terminal") return HostKind::terminal;
  if (arg == "--plain") return HostKind::plain;
  return std::nullopt;
}

}  // namespace

// Reads the arguments once, left to right. A missing language code, clashing hosts or an unknown
// argument returns at once, even after --help; an unknown language only counts at the end.
ParseResult parseOptions(const std::vector<std::string_view>& args,
                         const char* environmentLanguage) {
  ParseResult result;
  Options& o = result.options;
  std::string_view hostOption;  // the first option that chose a host
  bool languageGiven = false;
  std::string languageError;  // kept until it is known whether help is asked for
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--language" || arg.starts_with("--language=")) {
      std::string_view code;
      if (arg == "--language") {
        if (i + 1 == args.size()) {
          result.error = "--language wants a language code (" + languageCodes() + ")";
          return result;
        }
        // Steps over the code so that the loop does not read it as an option. Whatever follows is
        // taken: "--language --plain" looks up "--plain" as a code.
        code = args[++i];
      } else {
        code = arg.substr(std::string_view("--language=").size());
      }
      std::string error;
      const std::optional<Language> language = languageNamed(code, "--language", error);
      // The first bad code is the one reported, and a good one later does not clear it. Among good
      // codes the last wins.
      if (!language && languageError.empty()) languageError = std::move(error);
      if (language) o.language = *language;
      // Set for a bad code too; otherwise the environment would be consulted and could overwrite
      // the message.
      languageGiven = true;
      continue;
    }
    if (const std::optional<HostKind> host = hostOf(arg)) {
      // The empty check comes first because o.host starts as automatic, which differs from every
      // host an option can name.
      if (!hostOption.empty() && *host != o.host) {
        std::string error(1, '\'');
        error.append(hostOption).append("' and '").append(arg);
        error.append("' choose different displays (try --help)");
        result.error = std::move(error);
        return result;
      }
      if (hostOption.empty()) hostOption = arg;
      o.host = *host;
      // Stays set whatever follows: "--fullscreen --window" still starts in full screen.
      if (arg == "--fullscreen") o.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else {
      // The size test keeps front() off an empty argument and makes a lone "-" an unexpected
      // argument, not an option.
      const bool looksLikeOption = arg.size() > 1 && arg.front() == '-';
      result.error = std::string(looksLikeOption ? "unknown option '" : "unexpected argument '") +
                     escapedForMessage(arg) + "' (try --help)";
      return result;
    }
  }
  if (!languageGiven) {
    // An unset or empty variable gives Finnish; an unknown code fills languageError and leaves the
    // default in place.
    const std::optional<Language> language =
        languageFromEnvironment(environmentLanguage, languageError);
    if (language) o.language = *language;
  }
  // "--help --language xx" puts the message in notice and leaves error empty, so the help is still
  // shown; "--language xx" alone is an error.
  if (!languageError.empty()) {
    (o.help || o.version ? result.notice : result.error) = std::move(languageError);
  }
  return result;
}

// The Windows text leaves out --terminal, though parseOptions accepts it on every platform.
std::string usageText() {
  return "Usage: orvokki [OPTION]...\n"
         "Plays ORVOKKI 4000X7\u207F, a secret-agent story game in Finnish\n"
         "(or in English: --language en).\n"
         "\n"
         "  --window           show the game in a window\n"
         "  --fullscreen       show the game in a window that fills the screen\n"
#ifndef _WIN32
         "  --terminal         play in this terminal, with the pictures as block art\n"
#endif
         "  --plain            play as plain lines of text, for screen readers and pipes\n"
         "  --language CODE    tell the story in that language (" +
         languageCodes() +
         "); without it,\n"
         "                     ORVOKKI_LANGUAGE in the environment, else fi (Finnish)\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "Alt+Enter switches between window and full screen; Ctrl+Break,\n"
         "Ctrl+Scroll Lock or closing the window ends the game.\n"
         "\n"
#ifdef _WIN32
         "Without an option the game opens its window; --plain plays on the\n"
         "console or from a pipe.\n";
#else
         "Without an option the game opens a window where there is a display,\n"
         "and plays in the terminal otherwise. Terminals have no Ctrl+Break:\n"
         "there Ctrl+\\ ends the game, and so do a hang-up and SIGTERM.\n";
#endif
}

}  // namespace orvokki::app
