// SPDX-License-Identifier: GPL-2.0-or-later
// The plain-text host: the game as lines of UTF-8 text with no control
// sequences at all, and the keys from an input stream, for screen readers,
// braille displays, scripts and pipes. At every wait it writes what has newly
// appeared on the screen (see NewText.h and Transcript.h).
//
// From a terminal the keys are read one by one, as the terminal host reads
// them; at a prompt the line shows as the game edits it, the way a terminal
// shows its own line editing, and at a key wait a single key goes on. From a
// pipe or a file every character is a key press. The end of the input, Ctrl+C,
// Ctrl+\, a hang-up or a termination request end the play: cleanly, with the
// terminal left as it was found, at once whenever the signal comes, also while
// the output is blocked. Ended by SIGINT, SIGHUP or SIGTERM, the program then
// ends by that signal (see Host::ending), so that its parent learns why; output
// that cannot be written ends it with status 1.
#pragma once

#include <memory>

#include "console/Host.h"
#include "console/Language.h"

namespace orvokki::plain {

// Plays on standard input and standard output; its own texts (the request for
// a key, a picture's line) are in `language`.
std::unique_ptr<Host> makePlainHost(Language language = Language::finnish);

// Plays on the given open descriptors.
std::unique_ptr<Host> makePlainHost(int inputFd, int outputFd,
                                    Language language = Language::finnish);

}  // namespace orvokki::plain
