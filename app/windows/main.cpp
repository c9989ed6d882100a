// SPDX-License-Identifier: GPL-2.0-or-later
// The game on Windows, in its own window or, with --plain, as lines of text
// on the console or a pipe. Built twice (app/windows/CMakeLists.txt):
// orvokki.exe, a Windows program, for Explorer, and orvokki.com, a console
// program, for command prompts. Without a console to write to (orvokki.exe,
// or anything started from Explorer) its messages come in a message box.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "app/common/Play.h"
#include "app/common/VersionNotice.h"
#include "host/windows/ConsolePlainHost.h"
#include "host/windows/Process.h"
#include "host/windows/WindowsHost.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kProgram = "orvokki";

// Shows the help or the version: on the console, or in a message box. A write
// that fails (a full disk, a closed output) is said and is the status 1.
int inform(const std::string& text, const std::string& notice, bool toConsole) {
  if (!notice.empty()) orvokki::windows::reportError(kProgram, notice, toConsole);
  if (!toConsole) {
    orvokki::windows::reportError(kProgram, text, false);
    return 0;
  }
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    orvokki::windows::reportError(kProgram, "cannot write to standard output", true);
    return 1;
  }
  return 0;
}

}  // namespace

int main() {
  using namespace orvokki;
  using namespace orvokki::app;
  const std::vector<std::string> arguments = windows::utf8Arguments();
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  const ParseResult parsed = parseOptions(args, std::getenv("ORVOKKI_LANGUAGE"));
  const bool plain = parsed.error.empty() && parsed.options.host == HostKind::plain;
  // The window host puts away a console that is its own alone (a program
  // started from Explorer gets one); --plain plays in it.
  const bool toConsole = windows::hasConsoleOrRedirection(!plain);
  if (!parsed.error.empty()) {
    windows::reportError(kProgram, parsed.error, toConsole);
    return kUsageError;
  }
  const Options& options = parsed.options;
  if (options.help) return inform(usageText(), parsed.notice, toConsole);
  if (options.version) {
    return inform(
        std::string(kProgram) + " " + ORVOKKI_VERSION + "\n" + std::string(kVersionNotice),
        parsed.notice, toConsole);
  }

  std::string whyNot;
  std::unique_ptr<Host> host;
  switch (options.host) {
    case HostKind::automatic:
    case HostKind::window:
      host =
          windows::makeWindowHost(windows::WindowOptions{.fullscreen = options.fullscreen}, whyNot);
      break;
    case HostKind::plain:
      windows::consoleForPlainPlay();
      host = windows::makeConsolePlainHost(options.language);
      break;
    case HostKind::terminal:
      whyNot = "--terminal is not available on Windows (--plain plays on the console)";
      break;
  }
  if (!host) {
    windows::reportError(kProgram, whyNot, toConsole);
    return 1;
  }
  // The player's break and a closed window end the game like its last screen.
  const PlayOutcome outcome = play(*host, options.language);
  if (outcome.end.kind == PlayEnd::Kind::error) {
    windows::reportError(kProgram, outcome.end.errorReport(), toConsole);
  }
  if (!outcome.failure.empty()) windows::reportError(kProgram, outcome.failure, toConsole);
  return outcome.status();
}
