// SPDX-License-Identifier: GPL-2.0-or-later
// The page's key events and text input turned into keystrokes and the break
// request. Key presses go through the shared key translation; a character the
// page got as text input of its own (an input method, a dead key, a pasted or
// injected character) is always typed, since no key press has given it. As
// in the terminal hosts, the keystrokes are held here and handed on as the
// game takes them, so that a paste keeps more than the game's queue holds.
#pragma once

#include <cstddef>
#include <deque>

#include "console/Keystroke.h"
#include "host/common/KeyTranslation.h"
#include "host/web/PageEvent.h"

namespace orvokki::web {

class PageInput {
 public:
  // More keystrokes than this held at once are a flood, not typing: the page
  // cuts a paste's lines to what an answer can use, so this many is far more
  // than a few pastes of answers give.
  static constexpr std::size_t kHeldLimit = 65536;

  // Holds what one page event gives and hands on what the game's queue has
  // room for; the break request is set at once.
  void apply(const PageEvent& event, KeyboardInput& input);
  // Hands held keystrokes on, in order, while the game's queue has room.
  void pass(KeyboardInput& input);
  std::size_t held() const { return held_.size(); }

 private:
  void hold(const KeyTranslator::Output& out, KeyboardInput& input);
  void hold(const Keystroke& key);

  KeyTranslator translator_{};
  std::deque<Keystroke> held_;
};

}  // namespace orvokki::web
