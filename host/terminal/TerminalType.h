// Whether the terminal named by TERM can show the game: a known type that can
// place the cursor. Kept apart because the terminfo header defines macros that
// clash with ordinary names.
#pragma once

#include <string>

namespace orvokki::terminal {

bool terminalTypeUsable(std::string& whyNot);

}  // namespace orvokki::terminal
