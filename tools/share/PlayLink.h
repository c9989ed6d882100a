// SPDX-License-Identifier: GPL-2.0-or-later
// A play as a link: the language and the keys the game has taken so far, in a
// short text that a web address carries in its fragment (nothing of it goes to
// a server). The page shares and opens such links and orvokki-replay reads and
// writes them, so a link, a key script and a road are the same play. Playing
// the keys again from the title gives the same screens, since the game depends
// on nothing but its keys.
//
// The form, "v1.LANGUAGE.KEYSCHECK", uses only letters, digits and "-", "_",
// "." and "~", which no address needs to escape:
//   v1        the version of the form; another version's links are refused
//   LANGUAGE  the language's code ("fi", "en")
//   KEYS      one character a key for the common keys, in one of two modes
//             (the first is "with the key's own scan code"):
//               0-9 a-z A-Z  that character; the scan code of its key on a
//                            US keyboard, or 0 in the second mode
//               _            Space, the same way (scan code 57 or 0)
//               .            Enter (13, scan code 28)
//               ~            switches between the two modes
//               -XYZ         any other key: three base-64 digits (A-Z a-z
//                            0-9 - _) of character code * 256 + scan code
//   CHECK     four base-64 digits of a checksum of all before them, so that a
//             link cut short or mistyped is told as damaged, not played
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Keystroke.h"
#include "console/Language.h"

namespace orvokki::share {

struct PlayLink {
  Language language = Language::finnish;
  std::vector<Keystroke> keys;
  friend bool operator==(const PlayLink&, const PlayLink&) = default;
};

// The longest link text (after the "#") that is written or read: long
// enough for thousands of keys, short enough to play at once anywhere.
inline constexpr std::size_t kMaxLinkLength = 8192;

// The link text of a play, without the "#"; nullopt when it would be longer
// than kMaxLinkLength.
std::optional<std::string> encodeLink(const PlayLink& play);

// The four check characters that end the link text `before` (of all of it
// before them).
std::string linkCheck(std::string_view before);

struct LinkReading {
  // Why a link is refused, for those who tell it in words of their own.
  enum class Fault { none, damaged, tooLong, otherVersion, language };
  std::optional<PlayLink> play;
  Fault fault = Fault::none;
  std::string error;  // one line, when `play` is empty
};

// Reads a link: the text alone, the text after a "#", or a whole address with
// it. Anything but a well-formed link of this version is refused with the
// reason: too long, another version, damaged, or a language this build
// lacks. It never yields anything but keys.
LinkReading decodeLink(std::string_view link);

}  // namespace orvokki::share
