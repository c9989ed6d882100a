// SPDX-License-Identifier: GPL-2.0-or-later
// The command line of the replay tool.
#include <charconv>

#include "app/common/LanguageChoice.h"
#include "console/Screen.h"
#include "tools/replay/Replay.h"

namespace orvokki::replay {

namespace {

// Turns the argument list into an Options value, or throws UsageError at the first thing it cannot
// accept. One ArgumentReader walks the list from left to right, its position shared by the main
// loop and the helper that takes an option's value. parseArguments then settles the language,
// which may come from the option, the environment or a link.
std::string quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Accepts a whole decimal number from 0 to limit inclusive. from_chars takes no leading space or
// plus sign and reports overflow through ec, and the end check refuses a tail such as "12a". A
// negative number parses and then fails the range check: with a limit of 639, both -1 and 640 are
// off the screen.
int coordinate(std::string_view value, char axis, int limit) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    throw UsageError("--count wants four whole numbers, not " + quoted(value));
  }
  if (n < 0 || n > limit) {
    throw UsageError(std::string("--count: ") + axis + " = " + std::string(value) +
                     " is off the screen (" + axis + " runs from 0 to " + std::to_string(limit) +
                     ")");
  }
  return n;
}

// Good for one read(): next_ is not rewound and the results gather in options_. It keeps a
// reference to the argument vector, which must outlive it.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string_view>& args) : args_(args) {}

  bool languageGiven() const { return languageGiven_; }

  Options read() {
    bool optionsEnded = false;
    bool haveKeys = false;
    while (next_ < args_.size()) {
      const std::string_view arg = args_[next_++];
      // A lone "-" or an empty argument is too short to be an option, so it counts as a key
      // script, as does whatever follows "--".
      if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
        // The --keys-file and --link branches make the same test from their side, so two sources
        // of keys are refused in either order. haveKeys is needed because an empty script is still
        // a given one.
        if (haveKeys || options_.keysFile || options_.link) {
          throw UsageError("more than one key script: " + quoted(arg) +
                           " (quote the script as one argument)");
        }
        options_.keys = std::string(arg);
        haveKeys = true;
      } else if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        options_.help = true;
      } else if (arg == "--version") {
        options_.version = true;
      } else if (arg == "--trace") {
        flag(options_.trace, arg);
      } else if (arg == "--text") {
        flag(options_.text, arg);
      } else if (arg == "--attrs") {
        flag(options_.attrs, arg);
      } else if (arg == "--count") {
        once(options_.count.has_value(), arg);
        Rectangle r;
        // Each value() call moves next_, so these statements must stay in the order X1 Y1 X2 Y2.
        // options_.count is set after all four have passed.
        r.x1 = coordinate(value(arg, "X1"), 'x', kScreenWidthPx - 1);
        r.y1 = coordinate(value(arg, "Y1"), 'y', kScreenHeightPx - 1);
        r.x2 = coordinate(value(arg, "X2"), 'x', kScreenWidthPx - 1);
        r.y2 = coordinate(value(arg, "Y2"), 'y', kScreenHeightPx - 1);
        options_.count = r;
      } else if (arg == "--png") {
        once(options_.png.has_value(), arg);
        options_.png = std::string(value(arg, "FILE"));
      } else if (arg == "--every") {
        once(options_.every.has_value(), arg);
        options_.every = std::string(value(arg, "DIR"));
      } else if (arg == "--language") {
        // options_.language cannot show whether it was set, so a separate flag catches the repeat.
        once(languageGiven_, arg);
        languageGiven_ = true;
        std::string error;
        const auto language = app::languageNamed(value(arg, "a language code"), arg, error);
        if (!language) throw UsageError(error);
        options_.language = *language;
      } else if (arg == "--keys-file") {
        once(options_.keysFile.has_value(), arg);
        if (haveKeys || options_.link) {
          throw UsageError("--keys-file and a key script: give one of them");
        }
        options_.keysFile = std::string(value(arg, "FILE"));
      } else if (arg == "--link") {
        once(options_.link.has_value(), arg);
        if (haveKeys || options_.keysFile) {
          throw UsageError("--link and a key script: give one of them");
        }
        options_.link = std::string(value(arg, "LINK"));
      } else if (arg == "--make-link") {
        flag(options_.makeLink, arg);
      } else if (arg == "--movie") {
        once(options_.movie.has_value(), arg);
        options_.movie = std::string(value(arg, "FILE"));
      } else {
        throw UsageError("unknown option " + quoted(arg) + " (--help lists them)");
      }
    }
    return options_;
  }

 private:
  void once(bool given, std::string_view arg) const {
    if (given) throw UsageError(std::string(arg) + " given twice");
  }
  void flag(bool& field, std::string_view arg) const {
    once(field, arg);
    field = true;
  }
  // Takes the next argument whatever it looks like: in "--png --text" the file is named --text,
  // and a negative number reaches coordinate() instead of being read as an option.
  std::string_view value(std::string_view arg, std::string_view what) {
    if (next_ == args_.size()) {
      throw UsageError(std::string(arg) + " wants " + std::string(what) + " after it");
    }
    return args_[next_++];
  }

  const std::vector<std::string_view>& args_;
  std::size_t next_ = 0;
  bool languageGiven_ = false;
  Options options_;
};

}  // namespace

// With a link the environment is not looked at, so a bad value there cannot stop the link from
// being played. Otherwise --language wins, and the environment is asked when that option is
// absent.
Options parseArguments(const std::vector<std::string_view>& args, const char* environmentLanguage) {
  ArgumentReader reader(args);
  Options options = reader.read();
  if (options.link) {
    if (reader.languageGiven()) {
      throw UsageError("--link and --language: the link says its language");
    }
    // The link's own language is taken when the link is read.
    return options;
  }
  if (!reader.languageGiven()) {
    std::string error;
    const auto language = app::languageFromEnvironment(environmentLanguage, error);
    if (!language) throw UsageError(error);
    options.language = *language;
  }
  return options;
}

// A new option in read() needs its line added here by hand, and the picture size and the 15 keys
// are plain text that must follow the constants they describe.
std::string usageText() {
  return "usage: orvokki-replay [OPTIONS] [KEYS | --keys-file FILE | --link LINK]\n"
         "Plays the game from a key script and reports the screen it stops at.\n"
         "  --trace                 a line for every wait the game reaches\n"
         "  --text                  the final screen's 25 rows as text\n"
         "  --attrs                 the colour of every cell of the final screen\n"
         "  --count X1 Y1 X2 Y2     pixels of each colour in that rectangle\n"
         "  --png FILE              the final screen as a 640 x 350 PNG\n"
         "  --every DIR             DIR/KKKK.png and DIR/KKKK.txt for every wait K\n"
         "  --movie FILE            the screens at the waits as an animated PNG\n"
         "  --make-link             the link of the keys played (link: ...)\n"
         "  --keys-file FILE        read the key script from FILE (- for standard input)\n"
         "  --link LINK             play the keys and the language of a link (#v1...)\n"
         "  --language CODE         play the story in that language (" +
         app::languageCodes() +
         "; else\n"
         "                          ORVOKKI_LANGUAGE, else fi)\n"
         "  --help, --version       show this help or the version and exit\n"
         "Key script: characters are typed as they are, a newline is Enter; {enter} {bs}\n"
         "{tab} {esc} {left} {right} {up} {down} {home} {end} {pgup} {pgdn} {ins} {del}\n"
         "{f1}..{f10} {ctrl-a}..{ctrl-z} {ctrl-enter} {ctrl-bs} {alt-x} {#N} {lbrace}\n"
         "{rbrace} {shift} {break}; {ahead}...{now} types keys ahead (15 fit).\n";
}

}  // namespace orvokki::replay
