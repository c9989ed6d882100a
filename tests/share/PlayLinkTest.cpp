// SPDX-License-Identifier: GPL-2.0-or-later
// The link of a play: every key and language comes back as it went in, the
// common keys cost one character each, and whatever is not a link of this
// version (damaged, cut, too long, another version's, hostile) is refused
// with one line, never read as keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/road/Roads.h"
#include "tools/share/PlayLink.h"

namespace orvokki::share {
namespace {

// A newline always becomes the Enter pair {13, scan::kEnter}, whatever ownScan says. Other
// characters keep their byte as the code and take either their own scan code or 0, as a script
// gives them. So keysOf("k\n", false) is {'k', 0} followed by {13, scan::kEnter}.
std::vector<Keystroke> keysOf(std::string_view text, bool ownScan) {
  std::vector<Keystroke> keys;
  for (const char c : text) {
    if (c == '\n') {
      keys.push_back({13, scan::kEnter});
    } else {
      const auto code = static_cast<std::uint8_t>(c);
      keys.push_back({code, ownScan ? scan::ofAlnum(c) : std::uint8_t{0}});
    }
  }
  return keys;
}

// A helper that returns a value cannot use ASSERT, so a missing link is recorded as a failure here
// and an empty string goes on to the caller. decodeLink refuses the empty string, so the caller
// fails as well instead of dereferencing an empty optional.
std::string linkOf(const PlayLink& play) {
  const std::optional<std::string> text = encodeLink(play);
  EXPECT_TRUE(text.has_value());
  return text.value_or("");
}

TEST(PlayLink, EveryKeyAndLanguageComesBack) {
  struct Case {
    const char* name;
    PlayLink play;
  };
  // Keys with scan code 0 come first and keys with their own scan codes after them, so one link
  // has to change from one mode to the other.
  std::vector<Keystroke> mixed = keysOf("k\n2\n", false);
  for (const Keystroke& key : keysOf("1\nAbc", true)) mixed.push_back(key);
  // The pairs that have no short form, or look as if they had. 32 comes with scan 57 and with 0,
  // so the scan code must survive too; 10 must not turn into the 13 of Enter. '.', '_', '~' and
  // '-' are characters links themselves are written with, and must come back as keys. {0, 0} and
  // {255, 255} are the two ends of the range.
  mixed.insert(mixed.end(), {{0, scan::kLeft},
                             {132, 40},
                             {148, 0},
                             {32, 57},
                             {32, 0},
                             {27, 1},
                             {8, 14},
                             {0, 59},
                             {127, 14},
                             {10, 28},
                             {255, 255},
                             {0, 0},
                             {13, 0},
                             {'.', 52},
                             {'_', 12},
                             {'~', 41},
                             {'-', 12},
                             {'#', 4}});
  const Case cases[] = {
      {"no keys", {Language::finnish, {}}},
      {"no keys in English", {Language::english, {}}},
      {"digits, letters and Enter with their own scan codes",
       {Language::finnish, keysOf("k\n2\nk1\nzZ09", true)}},
      {"the same typed by a script (scan code 0)",
       {Language::english, keysOf("k\n2\nk1\nzZ09", false)}},
      {"both modes and every kind of other key", {Language::english, mixed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = linkOf(c.play);
    const LinkReading back = decodeLink(text);
    ASSERT_TRUE(back.play.has_value()) << back.error;
    EXPECT_EQ(*back.play, c.play);
    // These are the characters a URL may hold without percent-encoding, so a link can be pasted
    // into an address unchanged. Finding npos means that no other character is in it.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-_.~"),
              std::string::npos)
        << text;
    // The same after a "#" and in a whole address.
    EXPECT_EQ(decodeLink("#" + text).play, c.play);
    EXPECT_EQ(decodeLink("https://example.org/orvokki/index.html?x=1#" + text).play, c.play);
  }
}

// One play for each code, with all 256 scan codes in it, covers the 65536 pairs in 256 links. A
// failure names the code, and ASSERT stops at the first one.
TEST(PlayLink, EveryCodeAndScanCodePairComesBack) {
  for (int code = 0; code < 256; ++code) {
    PlayLink play{Language::finnish, {}};
    for (int scanCode = 0; scanCode < 256; ++scanCode) {
      play.keys.push_back({static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(scanCode)});
    }
    const LinkReading back = decodeLink(linkOf(play));
    ASSERT_TRUE(back.play.has_value()) << "code " << code << ": " << back.error;
    ASSERT_EQ(*back.play, play) << "code " << code;
  }
}

TEST(PlayLink, CommonKeysCostOneCharacterEach) {
  // "v1.fi." and the check around the keys; a script's keys (scan code 0)
  // switch the mode once.
  constexpr std::size_t kFrame = 6 + 4;
  // A road of 40 keys must give 10 + 40 = 50 characters with its own scan codes and 51 as a
  // script. Enter has the same pair in both calls, so it has to cost one character in either mode,
  // or the second sum would not hold.
  for (const roads::NamedRoad& road : roads::kRoads) {
    SCOPED_TRACE(road.name);
    EXPECT_EQ(linkOf({Language::finnish, keysOf(road.keys, true)}).size(),
              kFrame + road.keys.size());
    EXPECT_EQ(linkOf({Language::finnish, keysOf(road.keys, false)}).size(),
              kFrame + 1 + road.keys.size());
  }
  // Any other key costs four.
  EXPECT_EQ(linkOf({Language::finnish, {{132, 40}, {0, scan::kLeft}}}).size(), kFrame + 8);
}

TEST(PlayLink, APlayTooLongForALinkHasNone) {
  // At one character a key the keys alone fill the limit, and the ten characters around them go
  // over it.
  EXPECT_FALSE(encodeLink({Language::finnish, std::vector<Keystroke>(kMaxLinkLength, {13, 28})}));
  EXPECT_FALSE(
      encodeLink({Language::finnish, std::vector<Keystroke>(kMaxLinkLength / 4, {0, 75})}));
  // Ten keys fewer leave just the room for the version, the language and the check, so the limit
  // itself is still allowed.
  const std::optional<std::string> longest =
      encodeLink({Language::finnish, std::vector<Keystroke>(kMaxLinkLength - 10, {13, 28})});
  ASSERT_TRUE(longest.has_value());
  EXPECT_EQ(longest->size(), kMaxLinkLength);
  // The reader must accept the same longest length as the writer, or a link could be made that
  // nobody can open.
  EXPECT_TRUE(decodeLink(*longest).play.has_value());
}

TEST(PlayLink, WhatIsNotALinkOfThisVersionIsRefusedInOneLine) {
  // Seven keys, so 6 + 7 + 4 = 17 characters. The cuts below count on this: the first 5 end before
  // the dot after the language, and the first 9 keep three keys and lose the rest with the check.
  const std::string good = linkOf({Language::finnish, keysOf("k\n2\nk1\n", true)});
  // Links that pass the check but break the form.
  auto checked = [](std::string before) { return before + linkCheck(before); };
  using F = LinkReading::Fault;
  struct Case {
    const char* name;
    std::string link;
    const char* said;
    F fault;
  };
  // The phrase and the fault show which rule refused the link. Another version is told as such
  // even though its check is not right, and "v10" must not be taken for "v1" with something after
  // it. Those made by checked() carry a right check, so only their form can be refused.
  const Case cases[] = {
      {"empty", "", "damaged", F::damaged},
      {"a lone #", "#", "damaged", F::damaged},
      {"an address without a link", "https://example.org/", "damaged", F::damaged},
      {"words", "hello world", "damaged", F::damaged},
      {"a script in the fragment", "#<script>alert(1)</script>", "damaged", F::damaged},
      {"javascript", "javascript:alert(1)//#v1.fi.", "cut short", F::damaged},
      {"the version alone", "v1", "damaged", F::damaged},
      {"cut after the version", "v1.", "cut short", F::damaged},
      {"cut in the language", good.substr(0, 5), "cut short", F::damaged},
      {"cut in the keys", good.substr(0, 9), "check", F::damaged},
      {"cut by one", good.substr(0, good.size() - 1), "check", F::damaged},
      {"one key more", good.substr(0, good.size() - 4) + "1" + good.substr(good.size() - 4),
       "check", F::damaged},
      {"another version", "v2.fi.k.AAAA", "another version", F::otherVersion},
      {"a later version", "#v10.en.whatever", "another version", F::otherVersion},
      {"too long", "#v1.fi." + std::string(kMaxLinkLength, '1'), "too long", F::tooLong},
      {"a language this build lacks", checked("v1.xx.k."), "language", F::language},
      {"no language", checked("v1.fik"), "no language", F::damaged},
      {"a character that is no key", checked("v1.fi.k!"), "no key", F::damaged},
      {"a key cut short", checked("v1.fi.k-AB"), "cut short", F::damaged},
      {"a key beyond 16 bits", checked("v1.fi.-___"), "not a key", F::damaged},
      {"a key of a bad digit", checked("v1.fi.-A*A"), "not a key", F::damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkReading reading = decodeLink(c.link);
    EXPECT_FALSE(reading.play.has_value());
    EXPECT_NE(reading.error.find(c.said), std::string::npos) << reading.error;
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.error.find('\n'), std::string::npos);
    EXPECT_LT(reading.error.size(), 100u);
  }
}

// Each place is tried, the version, the dots and the check itself included: once with the
// character left out and once with each of the other 65 characters of the alphabet.
TEST(PlayLink, EveryMistypedOrMissingCharacterIsTold) {
  const std::string good = linkOf({Language::english, keysOf(roads::kHappyEnding, true)});
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string missing = good;
    missing.erase(at, 1);
    ASSERT_FALSE(decodeLink(missing).play.has_value()) << "without character " << at;
    for (const char c : kAlphabet) {
      // The same character again would give back the good link, which decodes.
      if (c == good[at]) continue;
      std::string typo = good;
      typo[at] = c;
      ASSERT_FALSE(decodeLink(typo).play.has_value()) << typo;
    }
  }
}

}  // namespace
}  // namespace orvokki::share
