// SPDX-License-Identifier: GPL-2.0-or-later
// The page's key events and text input turned into keystrokes and the break
// request. Key presses go through the shared key translation; a character the
// page got as text input of its own (an input method, a dead key, a pasted or
// injected character) is always typed, since no key press has given it.
#pragma once

#include "console/Keystroke.h"
#include "host/common/KeyTranslation.h"
#include "host/web/PageEvent.h"

namespace orvokki::web {

class PageInput {
 public:
  // Puts what one page event gives into the queue (keys past its 15 are lost,
  // as for any keyboard) or sets the break request.
  void apply(const PageEvent& event, KeyboardInput& input);

 private:
  KeyTranslator translator_{};
};

}  // namespace orvokki::web
