// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal host: plays the game in a character terminal, over SSH or on a
// machine without a display. Text shows as text, drawings as block art; keys
// come from what the terminal sends, Ctrl+\ is the break key, and a hang-up,
// SIGTERM or SIGQUIT ends the game cleanly. The terminal is given back exactly
// as it was at every end.
#pragma once

#include <memory>
#include <string>

#include "console/Host.h"
#include "console/Language.h"

namespace orvokki::terminal {

// nullptr with a one-line reason when standard input and output are not a
// usable terminal. The host's own text (the request to enlarge a terminal too
// small for the game) is in `language`.
std::unique_ptr<Host> makeTerminalHost(std::string& whyNot, Language language = Language::finnish);

}  // namespace orvokki::terminal
