// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/windows/WindowsKeys.h"

#include <array>

namespace orvokki::windows {
namespace {

using K = Key;

// Scan codes 0x00 to 0x58 without the extended flag: the main block, the
// function keys and the keypad.
constexpr std::array<Key, 0x59> kPlain = {
    K::unknown,
    K::escape,
    K::digit1,
    K::digit2,
    K::digit3,
    K::digit4,
    K::digit5,
    K::digit6,
    K::digit7,
    K::digit8,  // 0x09
    K::digit9,
    K::digit0,
    K::minus,
    K::equal,
    K::backspace,
    K::tab,
    K::q,
    K::w,
    K::e,
    K::r,  // 0x13
    K::t,
    K::y,
    K::u,
    K::i,
    K::o,
    K::p,
    K::bracketLeft,
    K::bracketRight,
    K::enter,
    K::controlLeft,  // 0x1D
    K::a,
    K::s,
    K::d,
    K::f,
    K::g,
    K::h,
    K::j,
    K::k,
    K::l,
    K::semicolon,  // 0x27
    K::quote,
    K::backquote,
    K::shiftLeft,
    K::backslash,
    K::z,
    K::x,
    K::c,
    K::v,
    K::b,
    K::n,  // 0x31
    K::m,
    K::comma,
    K::period,
    K::slash,
    K::shiftRight,
    K::numpadMultiply,
    K::altLeft,
    K::space,
    K::capsLock,
    K::f1,  // 0x3B
    K::f2,
    K::f3,
    K::f4,
    K::f5,
    K::f6,
    K::f7,
    K::f8,
    K::f9,
    K::f10,
    K::numLock,  // 0x45
    K::scrollLock,
    K::numpad7,
    K::numpad8,
    K::numpad9,
    K::numpadSubtract,
    K::numpad4,
    K::numpad5,
    K::numpad6,
    K::numpadAdd,
    K::numpad1,  // 0x4F
    K::numpad2,
    K::numpad3,
    K::numpad0,
    K::numpadDecimal,
    K::unknown,
    K::unknown,
    K::intlBackslash,
    K::f11,
    K::f12,  // 0x58
};

// One row of the extended table. The codes reach 0x5D with wide gaps, so they are listed as pairs
// and searched, while the plain table is indexed directly.
struct Extended {
  unsigned scanCode;
  Key key;
};

// With the extended flag: the grey keys, the right-hand modifiers and the
// keypad's Enter and divide.
constexpr std::array<Extended, 20> kExtended = {{
    {0x1C, K::numpadEnter}, {0x1D, K::controlRight}, {0x35, K::numpadDivide},
    {0x37, K::printScreen}, {0x38, K::altRight},     {0x45, K::numLock},
    {0x46, K::pause},       {0x47, K::home},         {0x48, K::arrowUp},
    {0x49, K::pageUp},      {0x4B, K::arrowLeft},    {0x4D, K::arrowRight},
    {0x4F, K::end},         {0x50, K::arrowDown},    {0x51, K::pageDown},
    {0x52, K::insert},      {0x53, K::deleteKey},    {0x5B, K::metaLeft},
    {0x5C, K::metaRight},   {0x5D, K::contextMenu},
}};

}  // namespace

// Tries the virtual key first, then the table that the extended flag selects; a code found in
// neither way gives Key::unknown. The flag matters because one scan code can stand for two keys:
// 0x48 is numpad8 without it and arrowUp with it.
Key keyFromMessage(unsigned virtualKey, unsigned scanCode, bool extended) {
  // Has to come before the tables: Pause arrives as scan code 0x45 without the extended flag,
  // which kPlain would turn into numLock.
  switch (virtualKey) {
    case kVkCancel:
    case kVkPause:
      return Key::pause;
    case kVkNumLock:
      return Key::numLock;
    // Alt+Print Screen arrives as scan code 0x54, which kPlain holds as unknown.
    case kVkSnapshot:
      return Key::printScreen;
    default:
      break;
  }
  if (extended) {
    for (const Extended& e : kExtended) {
      if (e.scanCode == scanCode) return e.key;
    }
    // No fallback to kPlain, or an unlisted extended code such as 0x2A would be reported as
    // shiftLeft.
    return Key::unknown;
  }
  // A scan code can be as high as 0xFF, but the table ends at 0x58.
  return scanCode < kPlain.size() ? kPlain[scanCode] : Key::unknown;
}

}  // namespace orvokki::windows
