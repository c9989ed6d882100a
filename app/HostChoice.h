// SPDX-License-Identifier: GPL-2.0-or-later
// Which host shows the game: the options and what the program was started
// from decide the hosts to try, in order; the first one that opens is used.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "console/Host.h"

namespace orvokki::app {

// What the program was started from.
struct Surroundings {
  bool stdinIsTerminal = false;
  bool stdoutIsTerminal = false;
};

Surroundings currentSurroundings();

// The hosts to try, best first.
std::vector<HostKind> hostsToTry(const Options& options, const Surroundings& surroundings);

// Opens one host; nullptr with a one-line reason when it cannot be used here.
std::unique_ptr<Host> openHost(HostKind kind, const Options& options, std::string& whyNot);

}  // namespace orvokki::app
