// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/terminal/TerminalType.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "console/Cp437.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace orvokki::terminal {

namespace {

// Whether the terminfo entry of that name is installed and gives every colour
// as its red, green and blue, and can place the cursor.
bool hasDirectColour(const std::string& type) {
  int status = 0;
  if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) return false;
  const char* cup = tigetstr("cup");
  const bool direct = tigetflag("RGB") > 0 && tigetnum("colors") >= 0x1000000 && cup != nullptr &&
                      cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  return direct;
}

}  // namespace

std::string directColourType(const char* type, const char* colourTerm) {
  if (type == nullptr || *type == '\0' || colourTerm == nullptr) return {};
  const std::string_view says = colourTerm;
  if (says != "truecolor" && says != "24bit") return {};
  const std::string name = type;
  if (hasDirectColour(name)) return {};
  // The family is the name up to its first '-': xterm-256color is an xterm.
  const std::string candidate = name.substr(0, name.find('-')) + "-direct";
  return hasDirectColour(candidate) ? candidate : std::string();
}

bool terminalTypeUsable(std::string& whyNot) {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    whyNot = "the terminal type is unknown (TERM is not set)";
    return false;
  }
  // The name is shown escaped: it comes from outside and may hold anything.
  const std::string shown = escapedForMessage(type);
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) {
    whyNot = "the terminal type '" + shown + "' is unknown here";
    return false;
  }
  const char* cup = tigetstr("cup");
  const bool canPlace = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!canPlace) {
    whyNot = "the terminal type '" + shown +
             "' cannot place the cursor; orvokki --plain plays in it as lines of text";
    return false;
  }
  return true;
}

}  // namespace orvokki::terminal
