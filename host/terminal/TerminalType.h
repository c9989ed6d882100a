// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the terminal named by TERM can show the game: a known type that can
// place the cursor. Kept apart because the terminfo header defines macros that
// clash with ordinary names.
#pragma once

#include <string>

namespace orvokki::terminal {

bool terminalTypeUsable(std::string& whyNot);

// The terminfo entry to drive the terminal with, in place of TERM's, for the
// palette's exact colours; empty to keep TERM's. A terminal that takes 24-bit
// colour says so with COLORTERM=truecolor (or 24bit) while TERM names an entry
// without it, such as xterm-256color. Where that entry's family has a direct
// colour entry installed (xterm-direct), that one is used: it draws the same
// terminal with exact colours. Where it has none (the Linux console, or a
// multiplexer that passed COLORTERM on), TERM's entry and its 16 colours stay.
std::string directColourType(const char* type, const char* colourTerm);

}  // namespace orvokki::terminal
