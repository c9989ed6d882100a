// SPDX-License-Identifier: GPL-2.0-or-later
// How a program learns the language to play in: --language CODE on its
// command line, else ORVOKKI_LANGUAGE in the environment, else Finnish. Shared
// by orvokki and orvokki-replay.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/Cp437.h"
#include "console/Language.h"

namespace orvokki::app {

// "fi, en": the codes a user may give.
inline std::string languageCodes() {
  std::string codes;
  for (const LanguageInfo& info : kLanguages) {
    if (!codes.empty()) codes += ", ";
    codes += info.code;
  }
  return codes;
}

// The language of `code`, or a one-line error that names `from` (the option
// or the variable the code came from) and the codes there are.
inline std::optional<Language> languageNamed(std::string_view code, std::string_view from,
                                             std::string& error) {
  if (const std::optional<Language> language = languageFromCode(code)) return language;
  error = "unknown language '" + escapedForMessage(code) + "' in " + std::string(from) + " (" +
          languageCodes() + ")";
  return std::nullopt;
}

// The language when no --language was given: ORVOKKI_LANGUAGE's value
// (`environment`, nullptr or empty when it is not set), else Finnish.
inline std::optional<Language> languageFromEnvironment(const char* environment,
                                                       std::string& error) {
  if (environment == nullptr || *environment == '\0') return Language::finnish;
  return languageNamed(environment, "ORVOKKI_LANGUAGE", error);
}

}  // namespace orvokki::app
