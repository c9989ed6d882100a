// SPDX-License-Identifier: GPL-2.0-or-later
// How a play ends, as playStory returns it: the player's break, the host's own
// end (with its reason, and at once), a run-time error with its number and
// program counter.
#include <gtest/gtest.h>

#include <functional>

#include "console/Console.h"
#include "console/Host.h"
#include "story/Story.h"

namespace orvokki {
namespace {

// Types "x" at every wait, and at its `at`-th look at the keyboard does what
// the case says; counts the looks after that one.
class EndingHost : public Host {
 public:
  EndingHost(int at, std::function<void(KeyboardInput&)> act) : at_(at), act_(std::move(act)) {}

  void poll(KeyboardInput& input) override {
    ++polls_;
    if (polls_ == at_) {
      act_(input);
    } else if (polls_ > at_) {
      ++pollsAfter;
    }
  }
  void waitForInput(const Screen&, const TextCursor&, KeyboardInput& input) override {
    input.push(characterKey('x'));
  }
  void restore() override {}

  int pollsAfter = 0;

 private:
  int at_;
  int polls_ = 0;
  std::function<void(KeyboardInput&)> act_;
};

TEST(PlayEnd, SaysWhoEndedThePlayAndStopsAtOnce) {
  const struct {
    const char* name;
    std::function<void(KeyboardInput&)> act;
    PlayEnd::Kind kind;
    HostEnd hostEnd;
  } cases[] = {
      {"break", [](KeyboardInput& in) { in.requestBreak(); }, PlayEnd::Kind::breakKey,
       HostEnd::none},
      {"window closed", [](KeyboardInput& in) { in.endPlay(HostEnd::closed); },
       PlayEnd::Kind::endedByHost, HostEnd::closed},
      {"signal with a break: the host's end wins",
       [](KeyboardInput& in) {
         in.requestBreak();
         in.endPlay(HostEnd::signal);
       },
       PlayEnd::Kind::endedByHost, HostEnd::signal},
      {"the first reason stays",
       [](KeyboardInput& in) {
         in.endPlay(HostEnd::endOfInput);
         in.endPlay(HostEnd::closed);
       },
       PlayEnd::Kind::endedByHost, HostEnd::endOfInput},
  };
  // Early in the title screen, and later in the briefing after a key wait.
  for (const int at : {3, 40}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at look " + std::to_string(at));
      EndingHost host(at, c.act);
      Console console(host);
      const PlayEnd end = playStory(console);
      EXPECT_EQ(end.kind, c.kind);
      EXPECT_EQ(end.hostEnd, c.hostEnd);
      EXPECT_EQ(end.errorReport(), "");
      EXPECT_EQ(host.pollsAfter, 0) << "the play went on after it was ended";
    }
  }
}

TEST(PlayEnd, ARunTimeErrorComesWithItsNumberAndProgramCounter) {
  EndingHost host(1000, [](KeyboardInput&) {});
  Console console(host);
  const PlayEnd end = playProgram(console, [](Console& c) {
    c.setScreenMode();
    c.locate(26, 1);
  });
  EXPECT_EQ(end.kind, PlayEnd::Kind::error);
  EXPECT_EQ(end.errorCode, 5);
  EXPECT_EQ(end.programCounter, 102);
  EXPECT_EQ(end.errorReport(), "Error 5 at pgm-ctr: 102");
}

TEST(PlayEnd, AProgramThatReturnsHasFinished) {
  EndingHost host(1000, [](KeyboardInput&) {});
  Console console(host);
  const PlayEnd end = playProgram(console, [](Console& c) { c.setScreenMode(); });
  EXPECT_EQ(end.kind, PlayEnd::Kind::finished);
}

}  // namespace
}  // namespace orvokki
