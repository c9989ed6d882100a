// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/tty/KeyDecoder.h"

#include <algorithm>

#include "console/Cp437.h"
#include "host/common/KeyTranslation.h"

namespace orvokki::tty {

namespace {

constexpr unsigned char kEsc = 0x1b;
constexpr unsigned char kBreakByte = 0x1c;  // Ctrl+backslash
constexpr unsigned char kDel = 0x7f;
constexpr int kParameterLimit = 9999;

void give(std::vector<KeyEvent>& out, Keystroke key) {
  out.push_back({KeyEvent::Kind::keystroke, key});
}

struct Mods {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// The modifiers of an xterm-style parameter: 1 + Shift 1, Alt 2, Ctrl 4 (and
// Meta 8, taken as Alt).
Mods modsOfParameter(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 10) != 0, (bits & 4) != 0};
}

// A key without a character through the same table as the window's keys. A
// combination that gives nothing there still gives its key here: every such
// key adds one byte 0 at a prompt.
void giveKey(std::vector<KeyEvent>& out, Key key, Mods mods) {
  const KeyResult r =
      translateKeyDown(key, Modifiers{.shift = mods.shift, .ctrl = mods.ctrl, .alt = mods.alt});
  if (r.kind == KeyResult::Kind::keystroke) {
    give(out, r.key);
  } else {
    give(out, specialKey(pcScanCode(key)));
  }
}

// The key of "CSI 1 ; m x" and "SS3 x" by the final byte x.
Key keyOfFinal(unsigned char c) {
  switch (c) {
    case 'A':
      return Key::arrowUp;
    case 'B':
      return Key::arrowDown;
    case 'C':
      return Key::arrowRight;
    case 'D':
      return Key::arrowLeft;
    case 'H':
      return Key::home;
    case 'F':
      return Key::end;
    case 'E':
    case 'G':               // the Linux console's
      return Key::numpad5;  // the keypad's middle key, without Num Lock
    case 'P':
      return Key::f1;
    case 'Q':
      return Key::f2;
    case 'R':
      return Key::f3;
    case 'S':
      return Key::f4;
    default:
      return Key::unknown;
  }
}

struct NumberedKey {
  Key key = Key::unknown;
  bool shift = false;  // the number itself says Shift (F13 ... F20 are Shift+F3 ... F10)
};

// The key of "CSI n ~" (and of the "^ $ @" endings).
NumberedKey keyOfNumber(int n) {
  struct Entry {
    int number;
    NumberedKey key;
  };
  static constexpr Entry kTable[] = {
      {1, {Key::home}},      {2, {Key::insert}},    {3, {Key::deleteKey}}, {4, {Key::end}},
      {5, {Key::pageUp}},    {6, {Key::pageDown}},  {7, {Key::home}},      {8, {Key::end}},
      {11, {Key::f1}},       {12, {Key::f2}},       {13, {Key::f3}},       {14, {Key::f4}},
      {15, {Key::f5}},       {17, {Key::f6}},       {18, {Key::f7}},       {19, {Key::f8}},
      {20, {Key::f9}},       {21, {Key::f10}},      {23, {Key::f11}},      {24, {Key::f12}},
      {25, {Key::f3, true}}, {26, {Key::f4, true}}, {28, {Key::f5, true}}, {29, {Key::f6, true}},
      {31, {Key::f7, true}}, {32, {Key::f8, true}}, {33, {Key::f9, true}}, {34, {Key::f10, true}},
  };
  for (const Entry& e : kTable) {
    if (e.number == n) return e.key;
  }
  return {};
}

// The keypad in application mode: "SS3 p" ... "SS3 y" are its digits, and so
// on; they type their characters.
struct KeypadKey {
  unsigned char final;
  Key key;
  std::uint8_t character;
};
constexpr KeypadKey kKeypad[] = {
    {'p', Key::numpad0, '0'},      {'q', Key::numpad1, '1'},        {'r', Key::numpad2, '2'},
    {'s', Key::numpad3, '3'},      {'t', Key::numpad4, '4'},        {'u', Key::numpad5, '5'},
    {'v', Key::numpad6, '6'},      {'w', Key::numpad7, '7'},        {'x', Key::numpad8, '8'},
    {'y', Key::numpad9, '9'},      {'n', Key::numpadDecimal, '.'},  {'l', Key::numpadAdd, ','},
    {'k', Key::numpadAdd, '+'},    {'m', Key::numpadSubtract, '-'}, {'j', Key::numpadMultiply, '*'},
    {'o', Key::numpadDivide, '/'}, {'X', Key::unknown, '='},        {'M', Key::numpadEnter, 13},
};

// A byte below 0x80 from a terminal, by itself.
void terminalAscii(unsigned char b, std::vector<KeyEvent>& out) {
  switch (b) {
    case 13:
      give(out, characterKey(13, scan::kEnter));
      return;
    case 10:  // Ctrl+Enter, Ctrl+J
      give(out, characterKey(10, scan::kEnter));
      return;
    case 8:
    case kDel:
      give(out, characterKey(8, scan::kBackspace));
      return;
    case 9:
      give(out, characterKey(9, scan::kTab));
      return;
    case kEsc:
      give(out, characterKey(27, scan::kEsc));
      return;
    case kBreakByte:
      out.push_back({KeyEvent::Kind::breakRequest, {}});
      return;
    case 0:  // Ctrl+Space, Ctrl+2
      give(out, characterKey(0, 3));
      return;
    case ' ':
      give(out, characterKey(' ', 57));
      return;
    default:
      break;
  }
  if (b >= 1 && b <= 26) {
    give(out, characterKey(b, scan::ofAlnum(static_cast<char>('a' + b - 1))));
  } else {
    give(out, characterKey(b, scan::ofAlnum(static_cast<char>(b))));
  }
}

// A byte below 0x80 from a pipe or a file: the key a key script types for it.
void streamAscii(unsigned char b, std::vector<KeyEvent>& out) {
  switch (b) {
    case 8:
      give(out, characterKey(8, scan::kBackspace));
      return;
    case 9:
      give(out, characterKey(9, scan::kTab));
      return;
    case kEsc:
      give(out, characterKey(27, scan::kEsc));
      return;
    default:
      give(out, characterKey(b));
      return;
  }
}

// Alt with a key that has a character, as a terminal sends it after an Esc:
// a key without a character, with the scan code of a letter or digit.
void altCharacter(unsigned char b, std::vector<KeyEvent>& out) {
  switch (b) {
    case 13:
      giveKey(out, Key::enter, {.alt = true});
      return;
    case 8:
    case kDel:
      giveKey(out, Key::backspace, {.alt = true});
      return;
    case 9:
      giveKey(out, Key::tab, {.alt = true});
      return;
    default:
      give(out, specialKey(b < 0x80 ? scan::ofAlnum(static_cast<char>(b)) : 0));
      return;
  }
}

}  // namespace

std::vector<KeyEvent> KeyDecoder::feed(std::string_view bytes) {
  std::vector<KeyEvent> out;
  feed(bytes, out);
  return out;
}

std::vector<KeyEvent> KeyDecoder::flush() {
  std::vector<KeyEvent> out;
  flush(out);
  return out;
}

void KeyDecoder::feed(std::string_view bytes, std::vector<KeyEvent>& out) {
  for (const char c : bytes) step(static_cast<unsigned char>(c), out);
}

void KeyDecoder::reset() {
  state_ = State::ground;
  alt_ = false;
  late_ = false;
  stringBody_ = false;
  length_ = 0;
  parameterCount_ = 0;
  unusual_ = false;
  utf8Missing_ = 0;
  std::fill(std::begin(parameters_), std::end(parameters_), 0);
}

void KeyDecoder::startSequence(State state) {
  state_ = state;
  length_ = 2;
  parameterCount_ = 0;
  unusual_ = false;
  std::fill(std::begin(parameters_), std::end(parameters_), 0);
}

// An Esc before this one that no key takes as Alt is the Esc key by itself.
void KeyDecoder::escBeforeIsEscKey(std::vector<KeyEvent>& out) {
  if (alt_) give(out, characterKey(27, scan::kEsc));
  alt_ = false;
}

int KeyDecoder::waitMs() const {
  switch (state_) {
    case State::ground:
      return -1;
    case State::esc:
      return kEscWaitMs;
    case State::mouse:
      // "ESC [ M" alone is st's Ctrl+Delete; a report's bytes come with it.
      return length_ == 3 ? kEscWaitMs : kSequenceWaitMs;
    default:
      return kSequenceWaitMs;
  }
}

void KeyDecoder::flush(std::vector<KeyEvent>& out) {
  switch (state_) {
    case State::esc:
      // A lone Esc (after another one, two); a "[" that comes within the
      // longer wait still begins a sequence.
      escBeforeIsEscKey(out);
      give(out, characterKey(27, scan::kEsc));
      reset();
      state_ = State::afterEscKey;
      return;
    case State::csi:
    case State::ss3:
      if (length_ == 2 && late_) {
        give(out, characterKey('[', 0));  // the Esc key, then "[" typed after it
      } else if (length_ == 2) {
        // "ESC [" or "ESC O" and nothing more: Alt with '[' or 'O'.
        escBeforeIsEscKey(out);
        altCharacter(state_ == State::csi ? '[' : 'O', out);
      }
      break;  // an unfinished sequence is dropped whole
    case State::mouse:
      if (length_ == 3) giveKey(out, Key::deleteKey, {.alt = alt_, .ctrl = true});
      break;
    case State::controlString:
      // An introducer with nothing after it was Alt with that key.
      if (!stringBody_ && introducer_ != 0) {
        escBeforeIsEscKey(out);
        altCharacter(introducer_, out);
      }
      break;
    default:
      break;  // nothing held, or what is held is dropped
  }
  reset();
}

void KeyDecoder::step(unsigned char b, std::vector<KeyEvent>& out) {
  ++steps_;
  if (source_ == Source::stream) {
    streamByte(b, out);
    return;
  }
  switch (state_) {
    case State::ground:
      terminalGround(b, out);
      return;
    case State::afterEscKey:
      reset();
      if (b == '[') {
        startSequence(State::csi);
        late_ = true;
      } else {
        terminalGround(b, out);
      }
      return;
    case State::esc:
      escaped(b, out);
      return;
    case State::csi:
    case State::consoleFunction:
    case State::ss3:
    case State::mouse:
    case State::overlong:
      sequenceByte(b, out);
      return;
    case State::controlString:
    case State::stringEsc:
      stringByte(b);
      if (state_ == State::esc) escaped(b, out);  // an Esc that ended the string begins anew
      return;
    case State::utf8:
      utf8Byte(b, out);
      return;
  }
}

// From a pipe or a file: the key a key script types for each character.
void KeyDecoder::streamByte(unsigned char b, std::vector<KeyEvent>& out) {
  if (state_ == State::utf8) {
    utf8Byte(b, out);
    return;
  }
  const bool afterCarriageReturn = afterCarriageReturn_;
  afterCarriageReturn_ = b == '\r';
  if (b == '\n' && afterCarriageReturn) return;  // "\r\n" is one Enter
  if (b == '\r' || b == '\n') {
    give(out, characterKey(13, scan::kEnter));
  } else if (b < 0x80) {
    streamAscii(b, out);
  } else {
    startUtf8(b);  // a byte that begins no character is no key
  }
}

void KeyDecoder::terminalGround(unsigned char b, std::vector<KeyEvent>& out) {
  if (b == kEsc) {
    state_ = State::esc;
    alt_ = false;
    length_ = 1;
  } else if (b < 0x80) {
    terminalAscii(b, out);
  } else if (b < 0xA0) {
    introducer(b, out);  // a raw C1 control
  } else {
    startUtf8(b);
  }
}

// After an Esc: a sequence, another Esc, or Alt with a key.
void KeyDecoder::escaped(unsigned char b, std::vector<KeyEvent>& out) {
  switch (b) {
    case '[':
      startSequence(State::csi);
      return;
    case 'O':
      startSequence(State::ss3);
      return;
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
      state_ = State::controlString;
      introducer_ = b;
      stringBody_ = false;
      return;
    case kEsc:
      // Esc Esc: Alt with a key that sends a sequence, or two Esc keys.
      escBeforeIsEscKey(out);
      alt_ = true;
      return;
    default:
      break;
  }
  if (b >= 0x80) {
    // Alt with a character beyond ASCII: read it whole, then one key.
    escBeforeIsEscKey(out);
    alt_ = true;
    state_ = State::ground;
    if (!startUtf8(b)) reset();
    return;
  }
  escBeforeIsEscKey(out);
  altCharacter(b, out);
  reset();
}

// A C1 control, raw or in UTF-8: the introducers begin what their 7-bit
// forms begin; the others are no key.
void KeyDecoder::introducer(char32_t c1, std::vector<KeyEvent>& out) {
  const bool alt = alt_;
  reset();
  alt_ = alt;
  escBeforeIsEscKey(out);
  switch (c1) {
    case 0x9B:
      startSequence(State::csi);
      return;
    case 0x8F:
      startSequence(State::ss3);
      return;
    case 0x90:
    case 0x98:
    case 0x9D:
    case 0x9E:
    case 0x9F:
      state_ = State::controlString;
      introducer_ = 0;  // no key of its own
      stringBody_ = true;
      return;
    default:
      return;
  }
}

// A byte of a control string's body: nothing of it is held. Its characters
// are followed in UTF-8 so that a byte inside one never ends it.
void KeyDecoder::stringByte(unsigned char b) {
  constexpr unsigned char kBel = 0x07, kCan = 0x18, kSub = 0x1A, kSt = 0x9C;
  if (state_ == State::stringEsc) {
    // ESC \ is the string's end; any other Esc ends it too and begins a
    // sequence of its own.
    reset();
    if (b != '\\') {
      state_ = State::esc;
      length_ = 1;
    }
    return;
  }
  stringBody_ = true;
  if (utf8Missing_ > 0 && (b & 0xC0) == 0x80) {
    --utf8Missing_;
    if (codePoint_ == 0xC2 && b == kSt) reset();  // ST in UTF-8
    return;
  }
  utf8Missing_ = 0;
  if (b == kBel || b == kCan || b == kSub || b == kSt) {
    reset();
  } else if (b == kEsc) {
    state_ = State::stringEsc;
  } else if (b >= 0xC2 && b <= 0xF4) {
    codePoint_ = b;
    utf8Missing_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  }
}

// The first byte of a UTF-8 character; false for C0, C1 and F5 ... FF, which
// begin none.
bool KeyDecoder::startUtf8(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) {
    utf8Missing_ = utf8Length_ = 1;
    codePoint_ = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8Missing_ = utf8Length_ = 2;
    codePoint_ = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8Missing_ = utf8Length_ = 3;
    codePoint_ = b & 0x07;
  } else {
    return false;
  }
  state_ = State::utf8;
  return true;
}

void KeyDecoder::utf8Byte(unsigned char b, std::vector<KeyEvent>& out) {
  if ((b & 0xC0) != 0x80) {
    // Cut short: malformed, and the byte begins something new.
    reset();
    step(b, out);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (b & 0x3F);
  if (--utf8Missing_ > 0) return;
  const char32_t c = codePoint_;
  const int length = utf8Length_;
  const bool alt = alt_;
  reset();
  alt_ = alt;
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    alt_ = false;  // malformed: no key
    return;
  }
  character(c, out);
}

// A whole character beyond ASCII.
void KeyDecoder::character(char32_t c, std::vector<KeyEvent>& out) {
  if (c < 0xA0) {
    // A C1 control: from a terminal what its 7-bit form is, else no key.
    if (source_ == Source::terminal) introducer(c, out);
    alt_ = false;
    return;
  }
  const bool alt = alt_;
  alt_ = false;
  const std::optional<std::uint8_t> code = unicodeToCp437(c);
  if (!code) return;  // the code page lacks it
  give(out, alt ? specialKey(0) : characterKey(*code));
}

// A byte of an escape sequence after its introducer.
void KeyDecoder::sequenceByte(unsigned char b, std::vector<KeyEvent>& out) {
  constexpr unsigned char kCan = 0x18, kSub = 0x1A;
  if (b == kCan || b == kSub) {
    reset();  // cancelled, and nothing of it is typed
    return;
  }
  switch (state_) {
    case State::csi:
      ++length_;
      if (length_ == 3 && b == '[') {
        state_ = State::consoleFunction;
      } else if (length_ == 3 && b == 'M') {
        state_ = State::mouse;  // X10 mouse: three bytes follow
      } else if (b == '$' && parameterCount_ == 1 && !unusual_) {
        // rxvt's Shift forms ("ESC [ 2 $") end with it; in a report it is an
        // intermediate byte.
        finishCsi(b, out);
      } else if (b >= 0x40 && b <= 0x7e) {
        finishCsi(b, out);
      } else if (b >= 0x20 && b <= 0x3f) {
        addParameterByte(b);
        if (length_ >= kLongestSequence) state_ = State::overlong;
      } else {
        // A byte no sequence holds: what came before it is dropped, and the
        // byte is read again by itself.
        reset();
        step(b, out);
      }
      return;
    case State::consoleFunction:
      // "ESC [ [ A" ... "ESC [ [ E": F1 ... F5 of the Linux console.
      if (b >= 'A' && b <= 'E') {
        giveKey(out, static_cast<Key>(static_cast<int>(Key::f1) + (b - 'A')), {.alt = alt_});
        reset();
      } else if (b >= 0x40 && b <= 0x7e) {
        reset();
      } else {
        reset();
        step(b, out);
      }
      return;
    case State::ss3:
      ++length_;
      if (b >= 0x40 && b <= 0x7e) {
        finishSs3(b, out);
      } else if (b >= 0x20 && b <= 0x3f) {
        addParameterByte(b);
        if (length_ >= kLongestSequence) state_ = State::overlong;
      } else {
        reset();
        step(b, out);
      }
      return;
    case State::mouse:
      // The button and the place, whatever their bytes.
      if (++length_ == 6) reset();
      return;
    default:
      // Longer than any key's: everything up to its final byte goes.
      if (b >= 0x40 && b <= 0x7e) {
        reset();
      } else if (b < 0x20 || b > 0x7e) {
        reset();
        step(b, out);
      }
      return;
  }
}

void KeyDecoder::addParameterByte(unsigned char b) {
  if (b >= '0' && b <= '9') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    if (parameterCount_ <= kMaxParameters) {
      int& p = parameters_[parameterCount_ - 1];
      p = std::min(p * 10 + (b - '0'), kParameterLimit);
    }
  } else if (b == ';') {
    if (parameterCount_ == 0) parameterCount_ = 1;
    ++parameterCount_;
  } else {
    unusual_ = true;  // ':' '<' '=' '>' '?' and the intermediate bytes
  }
}

void KeyDecoder::finishCsi(unsigned char final, std::vector<KeyEvent>& out) {
  const bool alt = alt_;
  const std::size_t count = parameterCount_;
  const int first = count >= 1 ? parameters_[0] : 0;
  const int second = count >= 2 ? parameters_[1] : 1;
  const bool unusual = unusual_ || count > 2;
  reset();
  if (unusual) return;

  auto withAlt = [alt](Mods m) {
    m.alt = m.alt || alt;
    return m;
  };
  // "CSI 1 ; m x", and "CSI m x" of older terminals, carry the modifiers.
  const Mods mods = withAlt(modsOfParameter(count >= 2 ? second : first));

  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@': {
      const NumberedKey k = keyOfNumber(first);
      if (k.key == Key::unknown || count == 0) return;
      Mods m = withAlt(modsOfParameter(second));
      m.shift = m.shift || k.shift || final == '$' || final == '@';
      m.ctrl = m.ctrl || final == '^' || final == '@';
      giveKey(out, k.key, m);
      return;
    }
    case 'a':
    case 'b':
    case 'c':
    case 'd': {
      // Shift with an arrow, as rxvt sends it.
      if (count != 0) return;
      const Key arrow = keyOfFinal(static_cast<unsigned char>(final - 'a' + 'A'));
      giveKey(out, arrow, withAlt({.shift = true}));
      return;
    }
    case 'Z':
      if (count == 0) giveKey(out, Key::tab, withAlt({.shift = true}));
      return;
    default:
      break;
  }
  if (count == 0) {
    // The editing keys of st, which has forms of its own.
    switch (final) {
      case 'P':
        giveKey(out, Key::deleteKey, withAlt({}));
        return;
      case 'L':
        giveKey(out, Key::insert, withAlt({.ctrl = true}));
        return;
      case 'M':
        giveKey(out, Key::deleteKey, withAlt({.ctrl = true}));
        return;
      case 'J':
        giveKey(out, Key::end, withAlt({.ctrl = true}));
        return;
      case 'K':
        giveKey(out, Key::end, withAlt({.shift = true}));
        return;
      default:
        break;
    }
  }
  if (count == 1) {
    if (final == 'h' && first == 4) return giveKey(out, Key::insert, withAlt({}));
    if (final == 'l' && first == 4) return giveKey(out, Key::insert, withAlt({.shift = true}));
    if (final == 'K' && first == 2) return giveKey(out, Key::deleteKey, withAlt({.shift = true}));
    if (final == 'J' && first == 2) return giveKey(out, Key::home, withAlt({.shift = true}));
  }
  // "CSI 1 ; m x" or "CSI x"; a first number other than 1 with two is none of
  // ours, and so is a modifier of 1 (no modifier), which no terminal sends
  // for a key: "CSI 1 ; 1 R" is the cursor's place in a report.
  if (count == 2 && (first != 1 || second < 2)) return;
  if (const Key key = keyOfFinal(final); key != Key::unknown) giveKey(out, key, mods);
}

void KeyDecoder::finishSs3(unsigned char final, std::vector<KeyEvent>& out) {
  const bool alt = alt_;
  const std::size_t count = parameterCount_;
  const int modifier = count >= 2 ? parameters_[1] : count == 1 ? parameters_[0] : 1;
  const bool unusual = unusual_ || count > 2;
  reset();
  if (unusual) return;
  Mods mods = modsOfParameter(modifier);
  mods.alt = mods.alt || alt;

  if (final >= 'a' && final <= 'd' && count == 0) {
    // Ctrl with an arrow, as rxvt sends it.
    const Key arrow = keyOfFinal(static_cast<unsigned char>(final - 'a' + 'A'));
    giveKey(out, arrow, {.alt = mods.alt, .ctrl = true});
    return;
  }
  for (const KeypadKey& k : kKeypad) {
    if (k.final != final) continue;
    if (k.character == 13) {
      giveKey(out, Key::numpadEnter, mods);
    } else if (mods.alt || mods.ctrl) {
      give(out, specialKey(pcScanCode(k.key)));
    } else {
      give(out, characterKey(k.character, pcScanCode(k.key)));
    }
    return;
  }
  if (const Key key = keyOfFinal(final); key != Key::unknown) giveKey(out, key, mods);
}

}  // namespace orvokki::tty
