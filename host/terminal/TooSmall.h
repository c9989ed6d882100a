// SPDX-License-Identifier: GPL-2.0-or-later
// The request shown while the terminal is smaller than the game's screen,
// wrapped by words to the terminal's size. The size the game needs comes
// first, so that even a tiny terminal shows it, or as much of it as fits.
#pragma once

#include <string>
#include <vector>

#include "console/Language.h"

namespace orvokki::terminal {

// At most `rows` lines of at most `columns` characters each, in UTF-8 and in
// `language`.
std::vector<std::string> tooSmallLines(int columns, int rows,
                                       Language language = Language::finnish);

}  // namespace orvokki::terminal
