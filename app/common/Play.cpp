// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/common/Play.h"

#include <exception>
#include <memory>

#include "console/Console.h"
#include "console/Errors.h"

namespace orvokki::app {

namespace {

// Gives the display back when the play ends, however it ends.
class DisplayGuard {
 public:
  explicit DisplayGuard(Host& host) : host_(host) {}
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
  ~DisplayGuard() { host_.restore(); }

 private:
  Host& host_;
};

}  // namespace

int PlayOutcome::status() const {
  if (!failure.empty()) return 1;
  if (signal != 0) return 128 + signal;
  return end.kind == PlayEnd::Kind::error ? 1 : 0;
}

PlayOutcome play(Host& host, Language language) {
  PlayOutcome outcome;
  try {
    DisplayGuard guard(host);
    // The console holds a whole screen: on the heap, not on a small stack
    // (the page's).
    const auto console = std::make_unique<Console>(host);
    outcome.end = playStory(*console, language);
  } catch (const std::exception& e) {
    outcome.end = PlayEnd{.kind = PlayEnd::Kind::endedByHost};
    outcome.failure = *e.what() != '\0' ? e.what() : "the play failed";
  }
  const Host::Ending ending = host.ending();
  outcome.signal = ending.signal;
  if (outcome.failure.empty()) outcome.failure = ending.failure;
  return outcome;
}

std::string errorReport(int code, int programCounter, bool toTerminal) {
  const std::string line = RuntimeError::report(code, programCounter);
  if (!toTerminal) return "\n" + line + "\n";
  return "\x1b[0;37m\n" + line + "\x1b[0m\n";
}

}  // namespace orvokki::app
