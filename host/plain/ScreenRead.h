// SPDX-License-Identifier: GPL-2.0-or-later
// The screen as the plain-text account reads it: each row's text, picture
// cells marked, and where the block cursor of line input stands. Shared by
// every host that tells the story as text (the plain host, the page's live
// region).
#pragma once

#include "console/Host.h"
#include "console/Screen.h"
#include "host/plain/NewText.h"

namespace orvokki::plain {

struct ScreenRead {
  ScreenText text{};
  CursorPlace cursor{};
};

// The screen as text. Where the block cursor shows, its cell is read as it is
// beneath the cursor (inverted back), and the cursor's place is noted.
ScreenRead readScreen(const Screen& shown, const TextCursor& cursor);

}  // namespace orvokki::plain
