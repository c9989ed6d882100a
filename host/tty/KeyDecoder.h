// SPDX-License-Identifier: GPL-2.0-or-later
// What a terminal or a byte stream sends, as keystrokes: the one decoder of the
// terminal host and the plain host.
//
// From a terminal: UTF-8 text as code page 437 characters, control bytes as
// Ctrl combinations, and the escape sequences of the arrow, editing, function
// and keypad keys (CSI and SS3 forms, with modifiers, the "~ ^ $ @" endings,
// the Linux console's function keys, Alt as a leading Esc) as one key each.
// Every key without a character gives one keystroke with character 0; no byte
// of a sequence is ever typed, and a sequence of no key, a broken one or one
// longer than any key's is dropped whole. What a terminal sends that is no
// key gives nothing: its reports (a cursor position, a mode's state), mouse
// reports, and the control strings (OSC, DCS, APC, PM, SOS) whole up to their
// end (ST, BEL, or CAN or SUB that cancel them); the 8-bit C1 introducers, raw
// or in UTF-8, are their 7-bit forms. Ctrl+\ is the break key, since no
// terminal sends Ctrl+Break.
//
// Time tells a lone Esc from the start of a sequence: an Esc followed by
// nothing for kEscWaitMs is the Esc key. A sequence begun ("ESC [", "ESC O",
// a control string) waits for its rest for the longer kSequenceWaitMs, as a
// slow link delivers it; and a "[" within that wait after an Esc that was
// taken for the Esc key still begins the sequence it would have been, so that
// no part of a key's sequence is ever typed as text.
//
// From a pipe or a file: every character is a key press, as in a key script
// (UTF-8 as code page 437, a line end of any kind as Enter, 127 the character
// 127, Esc the Esc key, control bytes their Ctrl characters). Bytes that are
// no UTF-8 character, and characters the code page lacks, are no key in
// either source.
//
// Decoding takes time and memory in proportion to the input: at most
// kLongestSequence bytes of a sequence are ever held (a control string's body
// is not held at all), and every byte is looked at no more than twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/Keystroke.h"

namespace orvokki::tty {

struct KeyEvent {
  enum class Kind { keystroke, breakRequest };
  Kind kind = Kind::keystroke;
  Keystroke key{};
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

class KeyDecoder {
 public:
  enum class Source { terminal, stream };

  // An Esc followed by nothing for this long is the Esc key itself.
  static constexpr int kEscWaitMs = 30;
  // How long the rest of a begun sequence may take to come.
  static constexpr int kSequenceWaitMs = 400;
  // No key's sequence is longer; a longer one is dropped whole.
  static constexpr std::size_t kLongestSequence = 32;

  explicit KeyDecoder(Source source = Source::terminal) : source_(source) {}

  // Decodes what `bytes` completes into `out`; an unfinished character or
  // sequence is held for the next bytes.
  void feed(std::string_view bytes, std::vector<KeyEvent>& out);
  std::vector<KeyEvent> feed(std::string_view bytes);
  // Nothing more has come for waitMs(): what is held is decoded as it
  // stands (a lone Esc is the Esc key, an unfinished sequence is dropped).
  void flush(std::vector<KeyEvent>& out);
  std::vector<KeyEvent> flush();

  // Bytes are held that wait for more.
  bool pending() const { return state_ != State::ground && state_ != State::afterEscKey; }
  // How long to wait for more before flush(): kEscWaitMs, kSequenceWaitMs, or
  // -1 when nothing waits for time.
  int waitMs() const;
  // The number of times a byte has been looked at, for measuring the work.
  std::uint64_t steps() const { return steps_; }

 private:
  enum class State {
    ground,
    esc,          // an Esc, and perhaps another before it (alt_)
    afterEscKey,  // an Esc was taken for the Esc key a moment ago
    csi,
    consoleFunction,  // "ESC [ [" of the Linux console
    ss3,
    mouse,          // the three bytes of an X10 mouse report
    controlString,  // OSC, DCS, APC, PM or SOS, up to its end
    stringEsc,      // an Esc inside a control string: ST, or the string's end
    overlong,
    utf8,
  };

  void step(unsigned char b, std::vector<KeyEvent>& out);
  void streamByte(unsigned char b, std::vector<KeyEvent>& out);
  void terminalGround(unsigned char b, std::vector<KeyEvent>& out);
  void escaped(unsigned char b, std::vector<KeyEvent>& out);
  void introducer(char32_t c1, std::vector<KeyEvent>& out);
  void stringByte(unsigned char b);
  bool startUtf8(unsigned char b);
  void utf8Byte(unsigned char b, std::vector<KeyEvent>& out);
  void character(char32_t c, std::vector<KeyEvent>& out);
  void sequenceByte(unsigned char b, std::vector<KeyEvent>& out);
  void finishCsi(unsigned char final, std::vector<KeyEvent>& out);
  void finishSs3(unsigned char final, std::vector<KeyEvent>& out);
  void escBeforeIsEscKey(std::vector<KeyEvent>& out);
  void startSequence(State state);
  void addParameterByte(unsigned char b);
  void reset();

  Source source_;
  State state_ = State::ground;
  std::uint64_t steps_ = 0;

  // The sequence being read.
  bool alt_ = false;              // an Esc came before it
  bool late_ = false;             // begun by a "[" after an Esc taken for the Esc key
  unsigned char introducer_ = 0;  // the byte after the Esc of a control string
  bool stringBody_ = false;       // a control string has had bytes after its introducer
  std::size_t length_ = 0;
  static constexpr std::size_t kMaxParameters = 4;
  int parameters_[kMaxParameters] = {};
  std::size_t parameterCount_ = 0;  // parameters begun
  bool unusual_ = false;            // a private marker, an intermediate or a sub-parameter

  // The UTF-8 character being read.
  char32_t codePoint_ = 0;
  int utf8Missing_ = 0;
  int utf8Length_ = 0;

  bool afterCarriageReturn_ = false;
};

}  // namespace orvokki::tty
