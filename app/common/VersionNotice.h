// SPDX-License-Identifier: GPL-2.0-or-later
// What --version prints after the program's name and version, for the game
// and for the replay tool: who holds the copyright and under which licence.
#pragma once

#include <string_view>

namespace orvokki {

inline constexpr std::string_view kVersionNotice =
    "Copyright 2026 R&V-SOFTWARE\n"
    "Licence: GPL-2.0-or-later, the GNU General Public License, version 2 or any\n"
    "later version <https://www.gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
    "This is free software: you may share and change it under that licence.\n"
    "It comes with no warranty, as far as the law allows.\n";

}  // namespace orvokki
