// SPDX-License-Identifier: GPL-2.0-or-later
// Which terminfo entry draws the game in exact colours: the direct colour
// entry of TERM's family where COLORTERM says the terminal takes 24-bit
// colour, read from the installed terminfo database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/terminal/TerminalType.h"

namespace orvokki::terminal {
namespace {

TEST(TerminalTypeTest, DirectColourEntryOfTheFamily) {
  struct Case {
    const char* type;
    const char* colourTerm;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color", "truecolor", "xterm-direct"},
      {"xterm", "24bit", "xterm-direct"},
      {"tmux-256color", "truecolor", "tmux-direct"},
      {"vte-256color", "truecolor", "vte-direct"},
      // Already direct colour: TERM's entry stays.
      {"xterm-direct", "truecolor", ""},
      // No direct colour entry in the family: 16 colours, not a wrong entry.
      {"linux", "truecolor", ""},
      {"screen-256color", "truecolor", ""},
      {"no-such-terminal", "truecolor", ""},
      // COLORTERM does not say 24-bit colour.
      {"xterm-256color", nullptr, ""},
      {"xterm-256color", "", ""},
      {"xterm-256color", "yes", ""},
      {"xterm-256color", "256color", ""},
      {nullptr, "truecolor", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(directColourType(c.type, c.colourTerm), c.expected)
        << (c.type ? c.type : "(no TERM)") << " with COLORTERM "
        << (c.colourTerm ? c.colourTerm : "(unset)");
  }
}

// Why a TERM is no use, in one line that shows its name escaped and, where
// the terminal cannot place the cursor, the way to play there.
TEST(TerminalTypeTest, UnusableTypesAreSaidSafely) {
  struct Case {
    const char* type;
    std::string expected;
  };
  const Case cases[] = {
      {"dumb",
       "the terminal type 'dumb' cannot place the cursor; orvokki --plain plays in it as lines "
       "of text"},
      {"no-such-terminal", "the terminal type 'no-such-terminal' is unknown here"},
      {"\x1b]0;title\x07\x1b[2J", "the terminal type '\\x1B]0;title\\x07\\x1B[2J' is unknown here"},
      {"\xff\xc0\xaf", "the terminal type '\\xFF\\xC0\\xAF' is unknown here"},
  };
  const char* before = std::getenv("TERM");
  const std::string saved = before ? before : "";
  for (const Case& c : cases) {
    setenv("TERM", c.type, 1);
    std::string whyNot;
    EXPECT_FALSE(terminalTypeUsable(whyNot)) << c.expected;
    EXPECT_EQ(whyNot, c.expected);
  }
  if (before) {
    setenv("TERM", saved.c_str(), 1);
  } else {
    unsetenv("TERM");
  }
}

}  // namespace
}  // namespace orvokki::terminal
