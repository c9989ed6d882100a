// SPDX-License-Identifier: GPL-2.0-or-later
// Which key of the keyboard a Windows key message is about: the position, from
// the message's scan code and extended-key flag, with the virtual key deciding
// the few scan codes Windows gives two keys (Pause and Num Lock, Ctrl+Break).
// Plain integers in and out, so that the table is tested on any platform.
#pragma once

#include "host/common/Keys.h"

namespace orvokki::windows {

// Windows' virtual-key codes that the mapping looks at.
inline constexpr unsigned kVkCancel = 0x03;  // Ctrl+Break
inline constexpr unsigned kVkPause = 0x13;
inline constexpr unsigned kVkSnapshot = 0x2C;
inline constexpr unsigned kVkNumLock = 0x90;

// `scanCode` is bits 16 to 23 of the message's lParam, `extended` its bit 24.
Key keyFromMessage(unsigned virtualKey, unsigned scanCode, bool extended);

}  // namespace orvokki::windows
