// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of text from a pipe or the Windows console: line ends of every
// kind as one Enter, the editing keys, and characters of several bytes that a
// read may cut in two.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/windows/TextKeys.h"

namespace orvokki::windows {
namespace {

constexpr Keystroke kEnter{13, 28};

std::vector<Keystroke> keysOf(const std::vector<std::string>& reads) {
  TextKeys keys;
  std::deque<Keystroke> out;
  for (const std::string& r : reads) keys.feed(r, out);
  return {out.begin(), out.end()};
}

TEST(TextKeys, GiveTheKeysOfWhatIsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> reads;
    std::vector<Keystroke> keys;
  };
  const Case cases[] = {
      {"letters", {"ab"}, {{'a', 0}, {'b', 0}}},
      {"LF", {"a\nb\n"}, {{'a', 0}, kEnter, {'b', 0}, kEnter}},
      {"CR LF is one Enter", {"a\r\n1\r\n"}, {{'a', 0}, kEnter, {'1', 0}, kEnter}},
      {"CR LF cut between reads", {"a\r", "\nb"}, {{'a', 0}, kEnter, {'b', 0}}},
      {"CR alone", {"a\rb"}, {{'a', 0}, kEnter, {'b', 0}}},
      {"an empty line after CR LF", {"\r\n\r\n"}, {kEnter, kEnter}},
      {"LF CR is two", {"\n\r"}, {kEnter, kEnter}},
      {"Backspace, DEL, Tab and Esc", {"\b\x7f\t\x1b"}, {{8, 14}, {8, 14}, {9, 15}, {27, 1}}},
      {"ä and ö in code page 437", {"\xC3\xA4\xC3\xB6"}, {{132, 0}, {148, 0}}},
      {"ä cut between reads", {"x\xC3", "\xA4y"}, {{'x', 0}, {132, 0}, {'y', 0}}},
      {"a character of three bytes cut twice (▒)", {"\xE2", "\x96", "\x92"}, {{177, 0}}},
      {"a lone continuation byte is dropped",
       {"a\xA4"
        "b"},
       {{'a', 0}, {'b', 0}}},
      {"a broken character is dropped, the next kept",
       {"\xC3"
        "a"},
       {{'a', 0}}},
      {"a character not in code page 437 is dropped", {"\xE2\x82\xAC!"}, {{'!', 0}}},
      {"other control characters give nothing", {"\x01\x03z"}, {{'z', 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysOf(c.reads), c.keys);
  }
}

}  // namespace
}  // namespace orvokki::windows
