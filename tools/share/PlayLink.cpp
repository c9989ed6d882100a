// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/share/PlayLink.h"

#include <array>
#include <cstdint>

namespace orvokki::share {

namespace {

// Written by encodeLink and compared whole by decodeLink, so changing it makes every link with the
// old value read as otherVersion.
constexpr std::string_view kVersion = "v1";
// A digit's value is its position here: A is 0, a is 26, 0 is 52, and - and _ are 62 and 63.
constexpr std::string_view kDigits64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Four digits of six bits hold exactly the 24 bits that checksum() keeps.
constexpr std::size_t kCheckLength = 4;
constexpr Keystroke kEnter{13, scan::kEnter};
constexpr std::uint8_t kSpaceScan = 57;

int digit64(char c) {
  const std::size_t at = kDigits64.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool isAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The key a character stands for in a mode (ownScan: the key's scan code);
// nullopt for a character that is not a key by itself.
std::optional<Keystroke> keyOfCharacter(char c, bool ownScan) {
  // Enter is the same key in both modes, so it never costs a switch.
  if (c == '.') return kEnter;
  const auto code = static_cast<std::uint8_t>(c);
  if (c == '_') return Keystroke{32, ownScan ? kSpaceScan : std::uint8_t{0}};
  if (isAlnum(c)) return Keystroke{code, ownScan ? scan::ofAlnum(c) : std::uint8_t{0}};
  return std::nullopt;
}

// The one character that stands for `key` in a mode, or 0.
char characterOfKey(const Keystroke& key, bool ownScan) {
  if (key == kEnter) return '.';
  const char c = key.characterCode == 32 ? '_' : static_cast<char>(key.characterCode);
  if (key.characterCode >= 128 || (c != '_' && !isAlnum(c))) return 0;
  // Reading the character back must give this very key, scan code included. An underscore (95)
  // also gets as far as '_' here, but that reads back as Space (32), so the result is 0 and
  // encodeLink spells the key out after a '-'.
  return keyOfCharacter(c, ownScan) == key ? c : 0;
}

// A checksum of the text before it (the low 24 bits of CRC-32).
std::uint32_t checksum(std::string_view text) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc & 1u) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc & 0xFFFFFFu;
}

// Most significant digit first, as decodeLink shifts them back in. The value 3328 (character code
// 13, scan code 0) in three digits is 0, 52, 0, written "A0A".
void putDigits(std::string& out, std::uint32_t value, int count) {
  for (int shift = 6 * (count - 1); shift >= 0; shift -= 6)
    out.push_back(kDigits64[(value >> shift) & 63]);
}

LinkReading refused(std::string why, LinkReading::Fault fault = LinkReading::Fault::damaged) {
  return LinkReading{std::nullopt, fault, std::move(why)};
}

}  // namespace

std::string linkCheck(std::string_view before) {
  std::string out;
  putDigits(out, checksum(before), kCheckLength);
  return out;
}

std::optional<std::string> encodeLink(const PlayLink& play) {
  std::string out(kVersion);
  out += '.';
  out += languageCode(play.language);
  out += '.';
  bool ownScan = true;
  for (const Keystroke& key : play.keys) {
    // Stops early on a long play instead of encoding all of it. One key can add up to four
    // characters, so the exact test comes after the loop.
    if (out.size() + kCheckLength > kMaxLinkLength) return std::nullopt;
    if (const char c = characterOfKey(key, ownScan)) {
      out.push_back(c);
    } else if (const char other = characterOfKey(key, !ownScan)) {
      // The switch stays in force for the keys that follow, so a run of keys in the other mode
      // costs a single '~'.
      ownScan = !ownScan;
      out.push_back('~');
      out.push_back(other);
    } else {
      out.push_back('-');
      putDigits(out, static_cast<std::uint32_t>(key.characterCode) << 8 | key.scanCode, 3);
    }
  }
  out += linkCheck(out);
  if (out.size() > kMaxLinkLength) return std::nullopt;
  return out;
}

LinkReading decodeLink(std::string_view link) {
  if (const std::size_t hash = link.find('#'); hash != std::string_view::npos) {
    link.remove_prefix(hash + 1);
  }
  if (link.size() > kMaxLinkLength) {
    return refused("the link is too long (" + std::to_string(link.size()) +
                       " characters, at most " + std::to_string(kMaxLinkLength) + ")",
                   LinkReading::Fault::tooLong);
  }
  // "vN." first: a link of another version is told as such, not as damaged.
  const std::size_t versionEnd = link.find('.');
  const std::string_view version = link.substr(0, versionEnd);
  const bool versionShaped = version.size() >= 2 && version[0] == 'v' &&
                             version.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (versionEnd == std::string_view::npos || !versionShaped) {
    return refused("the link is damaged: it is not a link to a play");
  }
  if (version != kVersion) {
    return refused("the link is of another version's form (" + std::string(version) +
                       "), which this game cannot read",
                   LinkReading::Fault::otherVersion);
  }
  // The first test keeps the unsigned subtraction from wrapping. The second keeps the dot after
  // the version inside the checked part, so that the substr behind it starts within the text.
  if (link.size() < kCheckLength || versionEnd + 1 > link.size() - kCheckLength) {
    return refused("the link is damaged: it is cut short");
  }
  const std::string_view checked = link.substr(0, link.size() - kCheckLength);
  // Compared before the language and the keys are read, so a mistyped language code is normally
  // reported as damage and not as an unknown language.
  if (link.substr(checked.size()) != linkCheck(checked)) {
    return refused("the link is damaged: its check does not match");
  }
  const std::string_view rest = checked.substr(versionEnd + 1);
  const std::size_t languageEnd = rest.find('.');
  if (languageEnd == std::string_view::npos) {
    return refused("the link is damaged: it names no language");
  }
  const std::string_view code = rest.substr(0, languageEnd);
  const std::optional<Language> language = languageFromCode(code);
  if (!language) {
    std::string shown;
    // At most eight characters, with anything but letters and digits shown as '?', so the message
    // stays one short line.
    for (const char c : code.substr(0, 8)) shown.push_back(isAlnum(c) ? c : '?');
    return refused("the link is in a language this game does not have (" + shown + ")",
                   LinkReading::Fault::language);
  }
  PlayLink play{*language, {}};
  const std::string_view keys = rest.substr(languageEnd + 1);
  // Must start in the same mode as encodeLink, since the link does not say which mode comes first.
  bool ownScan = true;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    if (c == '~') {
      ownScan = !ownScan;
    } else if (c == '-') {
      if (keys.size() - i - 1 < 3) return refused("the link is damaged: a key is cut short");
      std::uint32_t value = 0;
      for (int k = 0; k < 3; ++k) {
        // Leaves i on the last digit; the loop's own ++i then moves on to the next key.
        const int d = digit64(keys[++i]);
        if (d < 0) return refused("the link is damaged: a key is not a key");
        value = value << 6 | static_cast<std::uint32_t>(d);
      }
      // Three digits hold 18 bits and a key has 16, so values from 65536 up stand for no key.
      if (value > 0xFFFF) return refused("the link is damaged: a key is not a key");
      play.keys.push_back(Keystroke{static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value & 0xFF)});
    } else if (const auto key = keyOfCharacter(c, ownScan)) {
      play.keys.push_back(*key);
    } else {
      return refused("the link is damaged: a character that stands for no key");
    }
  }
  return LinkReading{std::move(play), LinkReading::Fault::none, {}};
}

}  // namespace orvokki::share
