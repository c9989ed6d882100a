// SPDX-License-Identifier: GPL-2.0-or-later
// The program around the story: its command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace orvokki::app {
namespace {

// Passes argument lists to parseOptions, in two of the four tests together with a value for
// ORVOKKI_LANGUAGE, and compares the ParseResult with a table row. A result carries the parsed
// options, an error and a notice; an empty error means that the command line was accepted. The
// tables cover the choice of display, the wording of usage errors, help despite a bad language,
// and which source of the language wins. Since the messages are compared whole, a change of
// wording in the parser has to be made here too.
TEST(Options, ChooseHowTheScreenIsShown) {
  // Asking for fullscreen also selects the window host, and a later --window does not take it
  // back: both orders of the two options give window with fullscreen true. Repeating the same
  // display option is accepted.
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
  // The checks are EXPECTs, so one wrong row reports each field that differs and the later rows
  // still run.
  for (const auto& c : cases) {
    const ParseResult r = parseOptions(c.args);
    EXPECT_EQ(r.error, "") << c.name;
    EXPECT_EQ(r.options.host, c.host) << c.name;
    EXPECT_EQ(r.options.fullscreen, c.fullscreen) << c.name;
    EXPECT_EQ(r.options.help, c.help) << c.name;
    EXPECT_EQ(r.options.version, c.version) << c.name;
  }
}

// Three kinds of mistake have their own wording. A word that starts with a dash and goes on is an
// unknown option; a plain word, a lone "-" or an empty string is an unexpected argument; two
// different displays are a conflict. The conflict message names the options in the order given,
// and a repeat is no conflict: with --terminal twice and then --window, it is the third word that
// fails.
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
  // The rows have no names; a failing comparison prints the expected message, which quotes the
  // argument concerned.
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
  // The same language message lands in error or in notice depending on the rest of the command
  // line: "xx" in the variable is an error with --plain but a notice with --help or --version. In
  // the escaped rows, byte 0x1B becomes the four characters \x1B, with capital hex digits, while
  // the printable "[2J" after it stays as it is.
  const struct {
    std::vector<std::string_view> args;
    // A null pointer stands for a variable that is not set.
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
    // The first argument serves as the label, so a row added here needs at least one argument;
    // front() on an empty vector is undefined.
    EXPECT_EQ(r.error, c.error) << c.args.front();
    EXPECT_EQ(r.notice, c.notice) << c.args.front();
  }
}

// A language given by option means that the variable is not even judged: "--language fi" with "xx"
// in the variable gives no error. Codes are matched by case, so "FI" is refused. An empty value
// differs by source: an empty variable means Finnish, while "--language=" is an error.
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
    // The language is compared for accepted command lines alone; the fi in the failing rows merely
    // fills the field.
    if (c.error.empty()) {
      EXPECT_EQ(r.options.language, c.language) << c.name;
    }
  }
}

}  // namespace
}  // namespace orvokki::app
