// SPDX-License-Identifier: GPL-2.0-or-later
// orvokki --plain on Windows: the game as lines of UTF-8 text, as the plain
// host writes them elsewhere (host/plain/Transcript.h), on the console or
// into a pipe or a file, and the keys from the console or standard input.
//
// On the console a line is typed with the console's own editing (shown as
// typed, Backspace works, Enter sends) and at a key wait a single key goes on.
// From a pipe or a file every character is a key press, a line end is Enter.
// The end of the input, Ctrl+C, Ctrl+Break and closing the console end the
// game as the break key does.
#pragma once

#include <memory>

#include "console/Host.h"
#include "console/Language.h"

namespace orvokki::windows {

// The host tells the play in `language`: its own request for a key, and the
// game's own words for one that it recognises.
std::unique_ptr<Host> makeConsolePlainHost(Language language);

}  // namespace orvokki::windows
