// SPDX-License-Identifier: GPL-2.0-or-later
// What the page hands the program: its key events and text input, and the size
// of the screen's area when it changes, queued on the page as they arrive and
// taken one at a time. The layout is shared with the page's script
// (library.js), which fills it in.
#pragma once

#include <cstdint>

namespace orvokki::web {

enum class PageEventKind : std::int32_t {
  none = 0,
  keyDown = 1,  // `code` the key's position name, `text` its character if it has one
  keyUp = 2,    // `code`; `altHeld` says whether an Alt key is still down
  text = 3,     // one character typed through text input, in `text`
  focusLost = 4,
  resize = 5,  // the 4:3 area is now `width` x `height` device pixels
};

namespace pageflag {
constexpr std::int32_t kShift = 1;
constexpr std::int32_t kCtrl = 2;
constexpr std::int32_t kAlt = 4;
constexpr std::int32_t kAltGr = 8;
constexpr std::int32_t kNumLock = 16;
constexpr std::int32_t kRepeat = 32;
constexpr std::int32_t kAltHeld = 64;
}  // namespace pageflag

struct PageEvent {
  PageEventKind kind = PageEventKind::none;  // offset 0
  std::int32_t flags = 0;                    // offset 4
  char code[32] = {};                        // offset 8, UTF-8, NUL-terminated
  char text[16] = {};                        // offset 40, UTF-8, NUL-terminated
  std::int32_t width = 0;                    // offset 56
  std::int32_t height = 0;                   // offset 60
};

static_assert(sizeof(PageEvent) == 64, "library.js writes this layout");

}  // namespace orvokki::web
