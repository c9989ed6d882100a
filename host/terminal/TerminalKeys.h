// What a terminal sends when keys are pressed, as keystrokes: UTF-8 text as
// code page 437 characters, control bytes as Ctrl combinations, and the escape
// sequences of the arrow, editing and function keys as keys without a
// character, with their PC scan codes. Ctrl+\ is the break key, since no
// terminal sends Ctrl+Break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/Keystroke.h"

namespace orvokki::terminal {

struct KeyEvent {
  enum class Kind { keystroke, breakRequest };
  Kind kind = Kind::keystroke;
  Keystroke key{};
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Bytes arrive in pieces of any size; a sequence cut between two pieces is
// held until the rest comes. An Esc that may begin a sequence is held too: the
// host calls flush() when the terminal has sent nothing more for a moment, and
// the Esc then counts as the key itself.
class KeyDecoder {
 public:
  std::vector<KeyEvent> feed(std::string_view bytes);
  std::vector<KeyEvent> flush();
  // Bytes are held that wait for more.
  bool pending() const { return !held_.empty(); }

 private:
  // Decodes from the start of held_; false when the bytes there are incomplete.
  bool decodeOne(std::vector<KeyEvent>& out, bool final);

  std::string held_;
};

}  // namespace orvokki::terminal
