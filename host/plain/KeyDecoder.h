// Input bytes as key presses. From a pipe or a file every character is a key:
// UTF-8 mapped to code page 437 (so 127 is the character 127), a newline (or a
// carriage return, or both) is Enter. From a terminal the same, except that 127
// is the Backspace key that sends it, and the escape sequences that the
// terminal sends for arrows, function keys and Alt combinations are one key each.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "console/Keystroke.h"

namespace orvokki::plain {

class KeyDecoder {
 public:
  explicit KeyDecoder(bool fromTerminal) : fromTerminal_(fromTerminal) {}

  // Decodes what `bytes` completes; an unfinished character or sequence waits
  // for the next bytes.
  void feed(std::string_view bytes, std::deque<Keystroke>& keys);
  // No more bytes are coming for now: what is left is decoded as it stands
  // (a lone Esc is the Esc key).
  void flush(std::deque<Keystroke>& keys);

 private:
  // Decodes one key from the front of pending_; false when more bytes are needed.
  bool decodeOne(std::deque<Keystroke>& keys, bool final);

  bool fromTerminal_ = false;
  bool afterCarriageReturn_ = false;
  std::string pending_;
};

}  // namespace orvokki::plain
