#include "host/terminal/TerminalKeys.h"

#include <array>
#include <optional>

#include "console/Cp437.h"
#include "host/common/KeyTranslation.h"

namespace orvokki::terminal {

namespace {

constexpr char kEsc = '\x1b';
constexpr unsigned char kBreakByte = 0x1c;  // Ctrl+backslash
constexpr unsigned char kDel = 0x7f;

struct Sequence {
  enum class Status { complete, incomplete, invalid };
  Status status = Status::invalid;
  std::size_t length = 0;
};

void give(std::vector<KeyEvent>& out, Keystroke key) {
  out.push_back({KeyEvent::Kind::keystroke, key});
}

// A non-character key with the modifiers of an xterm-style parameter (1 +
// Shift 1, Alt 2, Ctrl 4), through the same table as the window's keys.
void giveKey(std::vector<KeyEvent>& out, Key key, int modifierParameter) {
  const int bits = modifierParameter > 1 ? modifierParameter - 1 : 0;
  const Modifiers mods{.shift = (bits & 1) != 0, .ctrl = (bits & 4) != 0, .alt = (bits & 2) != 0};
  const KeyResult r = translateKeyDown(key, mods);
  if (r.kind == KeyResult::Kind::keystroke) give(out, r.key);
  if (r.kind == KeyResult::Kind::breakRequest) out.push_back({KeyEvent::Kind::breakRequest, {}});
}

// The key of the final byte of "CSI ... x" or "SS3 x".
Key keyOfFinal(char c) {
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
      return Key::numpad5;
    case 'P':
      return Key::f1;
    case 'Q':
      return Key::f2;
    case 'R':
      return Key::f3;
    case 'S':
      return Key::f4;
    case 'M':
      return Key::enter;
    default:
      return Key::unknown;
  }
}

// The key of "CSI n ~".
Key keyOfNumber(int n) {
  constexpr std::array<std::pair<int, Key>, 20> table = {{
      {1, Key::home},     {2, Key::insert}, {3, Key::deleteKey}, {4, Key::end},  {5, Key::pageUp},
      {6, Key::pageDown}, {7, Key::home},   {8, Key::end},       {11, Key::f1},  {12, Key::f2},
      {13, Key::f3},      {14, Key::f4},    {15, Key::f5},       {17, Key::f6},  {18, Key::f7},
      {19, Key::f8},      {20, Key::f9},    {21, Key::f10},      {23, Key::f11}, {24, Key::f12},
  }};
  for (const auto& [number, key] : table) {
    if (number == n) return key;
  }
  return Key::unknown;
}

// "ESC [ params final": parameters are digits and ';', the final byte is in
// 0x40 ... 0x7e. The Linux console's F1 ... F5 are "ESC [ [ A" ... "ESC [ [ E".
Sequence decodeCsi(std::string_view s, std::vector<KeyEvent>& out) {
  std::size_t i = 2;
  if (i < s.size() && s[i] == '[') {
    if (i + 1 >= s.size()) return {Sequence::Status::incomplete};
    const char c = s[i + 1];
    if (c >= 'A' && c <= 'E') {
      giveKey(out, static_cast<Key>(static_cast<int>(Key::f1) + (c - 'A')), 1);
    }
    return {Sequence::Status::complete, 4};
  }
  std::array<int, 4> params{};
  std::size_t count = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (count < params.size()) params[count] = std::min(params[count] * 10 + (c - '0'), 9999);
      any = true;
    } else if (c == ';') {
      ++count;
    } else if (c >= 0x20 && c <= 0x3f) {
      // Other parameter or intermediate bytes: a sequence of no key of ours.
    } else if (c >= 0x40 && c <= 0x7e) {
      if (any || count > 0) ++count;
      const int modifier = count >= 2 ? params[1] : 1;
      if (c == '~') {
        if (const Key key = keyOfNumber(params[0]); key != Key::unknown)
          giveKey(out, key, modifier);
      } else if (c == 'Z') {
        giveKey(out, Key::tab, 2);  // Shift+Tab
      } else if (const Key key = keyOfFinal(c); key != Key::unknown && key != Key::enter) {
        giveKey(out, key, modifier);
      }
      return {Sequence::Status::complete, i + 1};
    } else {
      return {Sequence::Status::invalid};
    }
  }
  return {Sequence::Status::incomplete};
}

// "ESC O x": the keys of a terminal in application mode.
Sequence decodeSs3(std::string_view s, std::vector<KeyEvent>& out) {
  if (s.size() < 3) return {Sequence::Status::incomplete};
  const Key key = keyOfFinal(s[2]);
  if (key == Key::enter) {
    give(out, characterKey(13, scan::kEnter));
  } else if (key != Key::unknown) {
    giveKey(out, key, 1);
  }
  return {Sequence::Status::complete, 3};
}

// A byte below 0x80 by itself.
void decodeAscii(unsigned char b, std::vector<KeyEvent>& out) {
  switch (b) {
    case 13:
      give(out, characterKey(13, scan::kEnter));
      return;
    case 10:
      give(out, characterKey(10, scan::kEnter));
      return;  // Ctrl+Enter, Ctrl+J
    case 8:
    case kDel:
      give(out, characterKey(8, scan::kBackspace));
      return;
    case 9:
      give(out, characterKey(9, scan::kTab));
      return;
    case 27:
      give(out, characterKey(27, scan::kEsc));
      return;
    case kBreakByte:
      out.push_back({KeyEvent::Kind::breakRequest, {}});
      return;
    case 0:
      give(out, characterKey(0, 3));
      return;  // Ctrl+Space, Ctrl+2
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

// The number of bytes of a UTF-8 character from its first byte; 0 if it
// cannot begin one.
std::size_t utf8Length(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

bool KeyDecoder::decodeOne(std::vector<KeyEvent>& out, bool final) {
  const std::string_view s = held_;
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t used = 1;

  if (lead == static_cast<unsigned char>(kEsc)) {
    if (s.size() == 1) {
      if (!final) return false;
      decodeAscii(lead, out);
    } else if (s[1] == '[' || s[1] == 'O') {
      const Sequence seq = s[1] == '[' ? decodeCsi(s, out) : decodeSs3(s, out);
      if (seq.status == Sequence::Status::incomplete && !final) return false;
      if (seq.status == Sequence::Status::complete) {
        used = seq.length;
      } else {
        decodeAscii(lead, out);  // Esc typed before a '[' or an 'O'
      }
    } else if (const auto b1 = static_cast<unsigned char>(s[1]);
               b1 < 0x80 && scan::ofAlnum(static_cast<char>(b1)) != 0) {
      give(out, Keystroke{0, scan::ofAlnum(static_cast<char>(b1))});  // Alt+letter, Alt+digit
      used = 2;
    } else {
      decodeAscii(lead, out);
    }
  } else if (lead < 0x80) {
    decodeAscii(lead, out);
  } else if (const std::size_t length = utf8Length(lead); length != 0) {
    if (s.size() < length) {
      // The rest of the character is still on its way, unless a byte that
      // cannot continue it has come already.
      bool broken = false;
      for (std::size_t i = 1; i < s.size(); ++i) broken |= (s[i] & 0xC0) != 0x80;
      if (!broken && !final) return false;
    } else {
      std::size_t pos = 0;
      const auto c = decodeUtf8(s.substr(0, length), pos);
      if (c) {
        used = length;
        if (*c >= 0xA0) {  // C1 control characters are no keys
          if (const auto b = unicodeToCp437(*c)) give(out, characterKey(*b));
        }
      }
    }
  }
  held_.erase(0, used);
  return true;
}

std::vector<KeyEvent> KeyDecoder::feed(std::string_view bytes) {
  held_.append(bytes);
  std::vector<KeyEvent> out;
  while (!held_.empty() && decodeOne(out, false)) {
  }
  return out;
}

std::vector<KeyEvent> KeyDecoder::flush() {
  std::vector<KeyEvent> out;
  while (!held_.empty()) decodeOne(out, true);
  return out;
}

}  // namespace orvokki::terminal
