#include "host/terminal/TerminalType.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace orvokki::terminal {

bool terminalTypeUsable(std::string& whyNot) {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    whyNot = "the terminal type is unknown (TERM is not set)";
    return false;
  }
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) {
    whyNot = std::string("the terminal type '") + type + "' is unknown here";
    return false;
  }
  const char* cup = tigetstr("cup");
  const bool canPlace = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!canPlace) {
    whyNot = std::string("the terminal type '") + type + "' cannot place the cursor";
    return false;
  }
  return true;
}

}  // namespace orvokki::terminal
