// SPDX-License-Identifier: GPL-2.0-or-later
// The program around the story: its command line, and a run that always gives
// the display back and reports a run-time error only after that.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Play.h"
#include "console/Errors.h"

namespace orvokki::app {
namespace {

TEST(Options, ChooseHowTheScreenIsShown) {
  const struct {
    const char* name;
    std::vector<std::string_view> args;
    HostKind host;
    bool fullscreen;
    bool help;
    bool version;
  } cases[] = {
      {"nothing: the best display", {}, HostKind::automatic, false, false, false},
      {"window", {"--window"}, HostKind::window, false, false, false},
      {"fullscreen is a window", {"--fullscreen"}, HostKind::window, true, false, false},
      {"both", {"--window", "--fullscreen"}, HostKind::window, true, false, false},
      {"full screen, then window",
       {"--fullscreen", "--window"},
       HostKind::window,
       true,
       false,
       false},
      {"terminal twice", {"--terminal", "--terminal"}, HostKind::terminal, false, false, false},
      {"plain text", {"--plain"}, HostKind::plain, false, false, false},
      {"help", {"--help"}, HostKind::automatic, false, true, false},
      {"short help", {"-h"}, HostKind::automatic, false, true, false},
      {"version", {"--version"}, HostKind::automatic, false, false, true},
  };
  for (const auto& c : cases) {
    const ParseResult r = parseOptions(c.args);
    EXPECT_EQ(r.error, "") << c.name;
    EXPECT_EQ(r.options.host, c.host) << c.name;
    EXPECT_EQ(r.options.fullscreen, c.fullscreen) << c.name;
    EXPECT_EQ(r.options.help, c.help) << c.name;
    EXPECT_EQ(r.options.version, c.version) << c.name;
  }
}

TEST(Options, AnythingElseIsAOneLineUsageError) {
  const struct {
    std::vector<std::string_view> args;
    std::string error;
  } cases[] = {
      {{"--windw"}, "unknown option '--windw' (try --help)"},
      {{"--window", "-x"}, "unknown option '-x' (try --help)"},
      {{"savegame"}, "unexpected argument 'savegame' (try --help)"},
      {{"-"}, "unexpected argument '-' (try --help)"},
      {{"--plain", "--terminal"},
       "'--plain' and '--terminal' choose different displays (try --help)"},
      {{"--fullscreen", "--terminal"},
       "'--fullscreen' and '--terminal' choose different displays (try --help)"},
      {{"--terminal", "--terminal", "--window"},
       "'--terminal' and '--window' choose different displays (try --help)"},
      {{""}, "unexpected argument '' (try --help)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseOptions(c.args).error, c.error);
  }
}

// --language wins; without it ORVOKKI_LANGUAGE (unset or empty: Finnish);
// an unknown code from either is a usage error.
// A language that is not known does not hide --help or --version: they are
// shown, with the language's line beside them; a value's control bytes are
// shown escaped.
TEST(Options, HelpShowsWhateverTheLanguage) {
  const struct {
    std::vector<std::string_view> args;
    const char* environment;
    std::string error;
    std::string notice;
  } cases[] = {
      {{"--help"}, "xx", "", "unknown language 'xx' in ORVOKKI_LANGUAGE (fi, en)"},
      {{"--version"}, "xx", "", "unknown language 'xx' in ORVOKKI_LANGUAGE (fi, en)"},
      {{"--language", "xx", "--help"}, nullptr, "", "unknown language 'xx' in --language (fi, en)"},
      {{"--plain"}, "xx", "unknown language 'xx' in ORVOKKI_LANGUAGE (fi, en)", ""},
      {{"--language", "x\x1b[2J"},
       nullptr,
       "unknown language 'x\\x1B[2J' in --language (fi, en)",
       ""},
      {{"--\x07"}, nullptr, "unknown option '--\\x07' (try --help)", ""},
  };
  for (const auto& c : cases) {
    const ParseResult r = parseOptions(c.args, c.environment);
    EXPECT_EQ(r.error, c.error) << c.args.front();
    EXPECT_EQ(r.notice, c.notice) << c.args.front();
  }
}

TEST(Options, TheLanguageComesFromTheOptionThenTheEnvironment) {
  constexpr Language fi = Language::finnish;
  constexpr Language en = Language::english;
  const struct {
    const char* name;
    std::vector<std::string_view> args;
    const char* environment;
    Language language;
    std::string error;
  } cases[] = {
      {"nothing: Finnish", {}, nullptr, fi, ""},
      {"empty variable: Finnish", {"--plain"}, "", fi, ""},
      {"the option", {"--language", "fi", "--plain"}, nullptr, fi, ""},
      {"the option with =", {"--language=fi"}, nullptr, fi, ""},
      {"the variable", {"--plain"}, "fi", fi, ""},
      {"the option over a bad variable", {"--language", "fi"}, "xx", fi, ""},
      {"English", {"--language", "en", "--plain"}, nullptr, en, ""},
      {"English from the variable", {}, "en", en, ""},
      {"the option over the variable", {"--language=fi"}, "en", fi, ""},
      {"an unknown code",
       {"--language", "klingon"},
       nullptr,
       fi,
       "unknown language 'klingon' in --language (fi, en)"},
      {"an empty code", {"--language="}, nullptr, fi, "unknown language '' in --language (fi, en)"},
      {"no code",
       {"--plain", "--language"},
       nullptr,
       fi,
       "--language wants a language code (fi, en)"},
      {"a code in capitals", {}, "FI", fi, "unknown language 'FI' in ORVOKKI_LANGUAGE (fi, en)"},
  };
  for (const auto& c : cases) {
    const ParseResult r = parseOptions(c.args, c.environment);
    EXPECT_EQ(r.error, c.error) << c.name;
    if (c.error.empty()) {
      EXPECT_EQ(r.options.language, c.language) << c.name;
    }
  }
}

TEST(ErrorReport, IsALineEndAndTheReportInLightGreyOnATerminal) {
  EXPECT_EQ(errorReport(5, 102, false), "\nError 5 at pgm-ctr: 102\n");
  EXPECT_EQ(errorReport(5, 201, true), "\x1b[0;37m\nError 5 at pgm-ctr: 201\x1b[0m\n");
}

// A host whose display fails in a chosen way; it logs what happens to it, and
// what the report stream holds at the moment the display is given back.
class FailingHost : public Host {
 public:
  enum class Failure { runtimeError, breakKey, closed, otherException };
  FailingHost(Failure failure, std::FILE* report) : failure_(failure), report_(report) {}

  void enterScreenMode() override {
    if (failure_ == Failure::runtimeError) throw RuntimeError(5, FailedStep::setScreenMode);
  }
  void poll(KeyboardInput& input) override {
    if (failure_ == Failure::breakKey) input.requestBreak();
    if (failure_ == Failure::closed) input.endPlay(HostEnd::closed);
    if (failure_ == Failure::otherException) throw std::runtime_error("the display went away");
  }
  void waitForInput(const Screen&, const TextCursor&, KeyboardInput& input) override {
    input.requestBreak();
  }
  void restore() override {
    ++restores;
    std::fflush(report_);
    reportSizeAtRestore = std::ftell(report_);
  }

  int restores = 0;
  long reportSizeAtRestore = -1;

 private:
  Failure failure_;
  std::FILE* report_;
};

std::string contents(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) s.push_back(static_cast<char>(c));
  return s;
}

TEST(Play, BreakAndAClosedWindowAreNormalEnds) {
  for (const auto failure : {FailingHost::Failure::breakKey, FailingHost::Failure::closed}) {
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    FailingHost host(failure, report);
    EXPECT_EQ(play(host, report), 0);
    EXPECT_EQ(host.restores, 1);
    EXPECT_EQ(contents(report), "");
    std::fclose(report);
  }
}

TEST(Play, RuntimeErrorIsReportedAfterTheDisplayIsBack) {
  std::FILE* report = std::tmpfile();
  ASSERT_NE(report, nullptr);
  FailingHost host(FailingHost::Failure::runtimeError, report);
  EXPECT_EQ(play(host, report), 1);
  EXPECT_EQ(host.restores, 1);
  EXPECT_EQ(host.reportSizeAtRestore, 0) << "the report came before the display was back";
  EXPECT_EQ(contents(report), "\nError 5 at pgm-ctr: 101\n");
  std::fclose(report);
}

TEST(Play, AnyOtherFailureStillGivesTheDisplayBack) {
  std::FILE* report = std::tmpfile();
  ASSERT_NE(report, nullptr);
  FailingHost host(FailingHost::Failure::otherException, report);
  EXPECT_THROW(play(host, report), std::runtime_error);
  EXPECT_EQ(host.restores, 1);
  std::fclose(report);
}

}  // namespace
}  // namespace orvokki::app
