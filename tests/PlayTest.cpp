// SPDX-License-Identifier: GPL-2.0-or-later
// The one driver of a play for every program: however the play ends, the
// display is given back once, the host is asked afterwards how it ended, and
// the outcome holds what the program says and the status it ends with.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "app/common/Play.h"
#include "console/Errors.h"

namespace orvokki::app {
namespace {

TEST(ErrorReport, IsALineEndAndTheReportInLightGreyOnATerminal) {
  EXPECT_EQ(errorReport(5, 102, false), "\nError 5 at pgm-ctr: 102\n");
  EXPECT_EQ(errorReport(5, 201, true), "\x1b[0;37m\nError 5 at pgm-ctr: 201\x1b[0m\n");
}

// A host whose display ends the play in a chosen way, and which says how it
// ended; it notes whether the display was back when it was asked.
class EndingHost : public Host {
 public:
  enum class Way { runtimeError, breakKey, closed, otherException, outOfMemory };
  EndingHost(Way way, Ending ending) : way_(way), ending_(std::move(ending)) {}

  void enterScreenMode() override {
    if (way_ == Way::runtimeError) throw RuntimeError(5, FailedStep::setScreenMode);
  }
  void poll(KeyboardInput& input) override {
    if (way_ == Way::breakKey) input.requestBreak();
    if (way_ == Way::closed) input.endPlay(HostEnd::closed);
    if (way_ == Way::otherException) throw std::runtime_error("the display went away");
    if (way_ == Way::outOfMemory) throw std::bad_alloc();
  }
  void waitForInput(const Screen&, const TextCursor&, KeyboardInput& input) override {
    input.requestBreak();
  }
  void restore() override { ++restores; }
  Ending ending() const override {
    restoredWhenAsked = restores;
    return ending_;
  }

  int restores = 0;
  mutable int restoredWhenAsked = -1;

 private:
  Way way_;
  Ending ending_;
};

TEST(Play, EachEndGivesTheDisplayBackThenAsksTheHost) {
  using Way = EndingHost::Way;
  using Kind = PlayEnd::Kind;
  const struct {
    const char* name;
    Way way;
    Host::Ending ending;
    Kind kind;
    const char* failure;
    int status;
  } cases[] = {
      {"the player's break", Way::breakKey, {}, Kind::breakKey, "", 0},
      {"a closed window", Way::closed, {}, Kind::endedByHost, "", 0},
      {"a run-time error", Way::runtimeError, {}, Kind::error, "", 1},
      {"an error of the display's own",
       Way::otherException,
       {},
       Kind::endedByHost,
       "the display went away",
       1},
      {"memory ran out", Way::outOfMemory, {}, Kind::endedByHost, "std::bad_alloc", 1},
      {"a stop signal", Way::closed, {.signal = 15}, Kind::endedByHost, "", 128 + 15},
      {"output that could not be written",
       Way::closed,
       {.failure = "cannot write"},
       Kind::endedByHost,
       "cannot write",
       1},
      {"a failure beats the signal",
       Way::closed,
       {.signal = 1, .failure = "cannot write"},
       Kind::endedByHost,
       "cannot write",
       1},
      {"a signal after a run-time error",
       Way::runtimeError,
       {.signal = 2},
       Kind::error,
       "",
       128 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EndingHost host(c.way, c.ending);
    const PlayOutcome outcome = play(host);
    EXPECT_EQ(host.restores, 1);
    EXPECT_EQ(host.restoredWhenAsked, 1) << "the host was asked before the display was back";
    EXPECT_EQ(outcome.end.kind, c.kind);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.signal, c.ending.signal);
    EXPECT_EQ(outcome.status(), c.status);
  }
}

TEST(Play, RuntimeErrorKeepsItsNumberAndStep) {
  EndingHost host(EndingHost::Way::runtimeError, {});
  const PlayOutcome outcome = play(host);
  EXPECT_EQ(outcome.end.errorCode, 5);
  EXPECT_EQ(outcome.end.programCounter, 101);
  EXPECT_EQ(outcome.end.errorReport(), "Error 5 at pgm-ctr: 101");
}

}  // namespace
}  // namespace orvokki::app
