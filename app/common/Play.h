// SPDX-License-Identifier: GPL-2.0-or-later
// One play of the story on a host, for every program: the game in a window,
// in a terminal or as plain text, orvokki.exe and the browser page. However
// the play ends, the display is given back before anything is said about
// it, and the host is then asked how it ended; the program only tells the
// outcome in its own way (standard error, a message box, the page).
#pragma once

#include <string>

#include "console/Host.h"
#include "console/Language.h"
#include "story/Story.h"

namespace orvokki::app {

struct PlayOutcome {
  // How the story ended; a play that a failure cut short counts as ended by
  // the host.
  PlayEnd end;
  // The stop signal that ended the play (the host's), or 0: the program then
  // ends by it.
  int signal = 0;
  // Why the play could not go on, as one line: the host's failure (output
  // that could not be written), or an error that is none of the story's own
  // ends (memory ran out); empty when there is none.
  std::string failure;

  // The exit status: 1 after a failure or a run-time error; 128 and the
  // signal's number for a stop signal, as a shell reports a program ended by
  // it; else 0 (at the closing screen, on the player's break and when the
  // host ended the play).
  int status() const;
};

// Plays the story once in `language` on `host`.
PlayOutcome play(Host& host, Language language = Language::finnish);

// The report of a run-time error as written to the terminal: a line end and the
// report line, in light grey when the stream is a terminal.
std::string errorReport(int code, int programCounter, bool toTerminal);

}  // namespace orvokki::app
