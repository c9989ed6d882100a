// SPDX-License-Identifier: GPL-2.0-or-later
// One run of the story on a host: the display is always given back, a break is
// a normal end and a run-time error is reported after the display is back.
#pragma once

#include <cstdio>

#include "console/Host.h"
#include "console/Language.h"

namespace orvokki::app {

// Plays the story once in `language` and returns the program's exit status: 0 at the normal
// end and on break, 1 after a run-time error (whose report goes to `report`).
int play(Host& host, std::FILE* report, Language language = Language::finnish);

// The report of a run-time error as written to the terminal: a line end and the
// report line, in light grey when the stream is a terminal.
std::string errorReport(int code, int programCounter, bool toTerminal);

}  // namespace orvokki::app
