// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Play.h"

#include <unistd.h>

#include <string>

#include "console/Console.h"
#include "console/Errors.h"
#include "story/Story.h"

namespace orvokki::app {

namespace {

// Gives the display back when the run ends, however it ends.
class DisplayGuard {
 public:
  explicit DisplayGuard(Host& host) : host_(host) {}
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
  ~DisplayGuard() { giveBack(); }

  void giveBack() {
    if (givenBack_) return;
    givenBack_ = true;
    host_.restore();
  }

 private:
  Host& host_;
  bool givenBack_ = false;
};

}  // namespace

std::string errorReport(int code, int programCounter, bool toTerminal) {
  const std::string line = RuntimeError::report(code, programCounter);
  if (!toTerminal) return "\n" + line + "\n";
  return "\x1b[0;37m\n" + line + "\x1b[0m\n";
}

int play(Host& host, std::FILE* report, Language language) {
  DisplayGuard guard(host);
  Console console(host);
  const PlayEnd end = playStory(console, language);
  // The player's break and the host's end finish the game like its last
  // screen does.
  if (end.kind != PlayEnd::Kind::error) return 0;
  guard.giveBack();
  const std::string text =
      errorReport(end.errorCode, end.programCounter, isatty(fileno(report)) == 1);
  std::fputs(text.c_str(), report);
  std::fflush(report);
  return 1;
}

}  // namespace orvokki::app
