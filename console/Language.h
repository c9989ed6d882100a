// SPDX-License-Identifier: GPL-2.0-or-later
// The languages the game is told in, and the texts a language's table gives.
// Every part of the program that has texts of its own (the story, a host)
// keeps one table per language, as a PerLanguage array of a struct of Text
// members: a language or a text left out of a table does not build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvokki {

enum class Language : std::uint8_t { finnish, english };

struct LanguageInfo {
  Language language;
  std::string_view code;  // as --language and ORVOKKI_LANGUAGE take it
};

// Every language, in the order of the enum.
inline constexpr std::array kLanguages = {
    LanguageInfo{Language::finnish, "fi"},
    LanguageInfo{Language::english, "en"},
};
inline constexpr std::size_t kLanguageCount = kLanguages.size();

constexpr std::string_view languageCode(Language language) {
  return kLanguages[static_cast<std::size_t>(language)].code;
}

constexpr std::optional<Language> languageFromCode(std::string_view code) {
  for (const LanguageInfo& info : kLanguages) {
    if (info.code == code) return info.language;
  }
  return std::nullopt;
}

// One text of a language's table. It has no empty default, so that a table
// that leaves a text out does not build.
class Text {
 public:
  constexpr Text(std::string_view text) : text_(text) {}         // NOLINT: tables write "..."_cp
  constexpr Text(const char* text) : text_(text) {}              // NOLINT: and plain "..."
  constexpr operator std::string_view() const { return text_; }  // NOLINT
  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// A table with one entry for every language, in the order of the enum. Its
// entries have no default either, so a language left out does not build.
template <typename T>
using PerLanguage = std::array<T, kLanguageCount>;

template <typename T>
constexpr const T& inLanguage(const PerLanguage<T>& table, Language language) {
  return table[static_cast<std::size_t>(language)];
}

}  // namespace orvokki
