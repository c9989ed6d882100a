// SPDX-License-Identifier: GPL-2.0-or-later
// The screen as a PNG picture: 640 x 350 pixels, each an index into the
// 16-colour palette.
#pragma once

#include <cstdio>
#include <string>

#include "console/Screen.h"

namespace orvokki::replay {

// Writes the screen to an open file. Returns false, with the reason in
// `error`, when the picture cannot be written.
bool writePng(const Screen& screen, std::FILE* file, std::string& error);

// The same to a named file, created or replaced.
bool writePng(const Screen& screen, const std::string& path, std::string& error);

}  // namespace orvokki::replay
