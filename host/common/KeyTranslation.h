// SPDX-License-Identifier: GPL-2.0-or-later
// How a host's key presses become Keystrokes. A key press either gives its
// keystroke at once (Enter, the arrows, Ctrl and Alt combinations ...), leaves
// its character to the host's text input (so the host's layout, AltGr and
// dead keys decide it), or does something of its own: the break request, the
// fullscreen switch. A code typed on the keypad with Alt held is given when
// Alt is released.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/Keystroke.h"
#include "host/common/Keys.h"

namespace orvokki {

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;    // the left Alt (or an Alt that is not AltGr)
  bool altGr = false;  // the right Alt, which most layouts use for AltGr
  bool numLock = false;
};

struct KeyResult {
  enum class Kind {
    nothing,           // the key gives nothing by itself (modifiers, locks, taken combos)
    keystroke,         // `key` is the keystroke
    fromText,          // the key's character, if it has one, comes as text
    breakRequest,      // Ctrl+Break, Ctrl+Scroll Lock
    toggleFullscreen,  // Alt+Enter
  };
  Kind kind = Kind::nothing;
  Keystroke key{};
  friend bool operator==(const KeyResult&, const KeyResult&) = default;
};

// What one key press gives, from the key and the modifiers held with it.
// `layoutLetter` is the letter 'a' to 'z' that the user's keyboard layout puts
// on the key, or 0 when it puts none there (or the host cannot tell): Ctrl
// with a letter gives that letter's control code, by the layout, while the
// scan code stays that of the key's place. Without a layout letter, a key in
// a letter's place gives the code of the letter that stands there on a US
// keyboard.
KeyResult translateKeyDown(Key key, const Modifiers& mods, char layoutLetter = 0);

// The code page 437 keystrokes of a piece of text input; characters that the
// code page does not have, and control characters, are dropped.
std::vector<Keystroke> translateText(std::string_view utf8, std::uint8_t scanCode);

// The state a host keeps between its key events: which text belongs to a key
// press that has already given its keystroke, the scan code to attach to text,
// and an Alt+keypad code being typed.
class KeyTranslator {
 public:
  struct Output {
    std::vector<Keystroke> keys;
    bool breakRequest = false;
    bool toggleFullscreen = false;
  };

  Output keyDown(Key key, const Modifiers& mods, bool repeat, char layoutLetter = 0);
  // `altHeldAfter`: an Alt key is still down once this key is up.
  Output keyUp(Key key, bool altHeldAfter);
  Output text(std::string_view utf8);
  // The window lost the keyboard: a half-typed Alt code is dropped.
  void focusLost();

 private:
  bool textWanted_ = true;
  std::uint8_t textScanCode_ = 0;
  std::optional<int> altCode_;
};

}  // namespace orvokki
