// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line: it chooses how the screen is shown and the
// language the story is told in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/Language.h"

namespace orvokki::app {

// The ways the game can be shown. `automatic` picks the best one available.
enum class HostKind {
  automatic,
  window,
  terminal,
  plain,
};

struct Options {
  HostKind host = HostKind::automatic;
  // The language to play in: --language, else ORVOKKI_LANGUAGE, else Finnish.
  Language language = Language::finnish;
  bool fullscreen = false;  // the window host starts in desktop fullscreen
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
  // A language that is not known, when --help or --version is asked for:
  // they are shown all the same, with this line beside them.
  std::string notice;
};

// `environmentLanguage` is ORVOKKI_LANGUAGE's value (nullptr when not set),
// taken when no --language is given.
ParseResult parseOptions(const std::vector<std::string_view>& args,
                         const char* environmentLanguage = nullptr);

// The text of --help.
std::string usageText();

}  // namespace orvokki::app
