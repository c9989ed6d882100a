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

int play(Host& host, std::FILE* report) {
  DisplayGuard guard(host);
  try {
    Console console(host);
    runStory(console);
  } catch (const BreakRequested&) {
    // The player's break ends the game like its last screen does.
  } catch (const RuntimeError& e) {
    guard.giveBack();
    const std::string text = errorReport(e.code(), e.programCounter(), isatty(fileno(report)) == 1);
    std::fputs(text.c_str(), report);
    std::fflush(report);
    return 1;
  }
  return 0;
}

}  // namespace orvokki::app
