// SPDX-License-Identifier: GPL-2.0-or-later
// The program's waits on the keyboard: single keystrokes and a prompted,
// edited line. Keys come from the console's queue, which the host fills.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.h"

namespace orvokki {

// Waits for n keystrokes and returns their character codes (0 for keys
// without a character). Nothing is shown.
std::string waitKeys(Console& console, int n);
void pressAnyKey(Console& console);

// Shows the prompt (and "? " when asked), lets the player type and edit a line
// of at most 255 bytes with a block cursor, and returns the answer it gives.
std::string inputLine(Console& console, std::string_view prompt, bool withQuestionMark);

}  // namespace orvokki
