// SPDX-License-Identifier: GPL-2.0-or-later
// The replay tool: plays the story on the headless host from a key script and
// reports what the screen shows, as text, colours, pixel counts and PNG
// pictures. Argument parsing and running are separate so that each can be
// tested, and the program played is a parameter so that tests can play small
// programs of their own.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "console/Language.h"
#include "story/Story.h"

namespace orvokki::replay {

// Wrong arguments, an unreadable script, a file that cannot be written: the
// tool cannot do what it was asked. what() is the one-line message.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Rectangle {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

struct Options {
  std::string keys;                     // the key script itself, or
  std::optional<std::string> keysFile;  // the file that holds it ("-" for standard input), or
  std::optional<std::string> link;      // a link to a play (its keys and its language)
  bool makeLink = false;                // report the link of the keys the game took
  bool trace = false;
  bool text = false;
  bool attrs = false;
  std::optional<Rectangle> count;
  std::optional<std::string> png;
  std::optional<std::string> every;
  std::optional<std::string> movie;  // an animated PNG of the screens at the waits
  // --language, else ORVOKKI_LANGUAGE (see parseArguments), else Finnish.
  Language language = Language::finnish;
  bool help = false;
  bool version = false;
};

// Throws UsageError for an unknown option, a missing or bad value, an option
// given twice, more than one key script (a link is one), or a link with a
// --language (the link has its own). `environmentLanguage` is
// ORVOKKI_LANGUAGE's value (nullptr when not set), taken when no --language is
// given.
Options parseArguments(const std::vector<std::string_view>& args,
                       const char* environmentLanguage = nullptr);

// One line that says how the tool is called, and the lines that list its options.
std::string usageText();

// The name, without its extension, of the files --every writes at a wait:
// four digits (0001), and past 9999 one "z" before the number for each
// further digit (z10000, zz100000), so that names sort in the order of the
// waits.
std::string waitFileStem(int wait);

// A program played to its end: the story (playStory) or a test's own
// (playProgram).
using Program = std::function<PlayEnd(Console&)>;

// Plays `program` (without one, the whole story in the language of the
// options or of the link) and writes the report to `out`. Returns the exit status: 0 for every end
// but a run-time error, 1 for a run-time error, 2 for a usage error, with its message on `err`.
int run(const Options& options, std::ostream& out, std::ostream& err, const Program& program);
int run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace orvokki::replay
