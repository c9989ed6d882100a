// Which terminfo entry draws the game in exact colours: the direct colour
// entry of TERM's family where COLORTERM says the terminal takes 24-bit
// colour, read from the installed terminfo database.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvokki::terminal
