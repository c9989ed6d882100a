// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of a PC keyboard by their position, with the PC scan code of each.
// Hosts name their key events' positions with these; the names are those of
// the browser's KeyboardEvent.code, so a browser host can look them up as is.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvokki {

enum class Key : std::uint8_t {
  unknown,
  // letters and the digit row
  a,
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  o,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  x,
  y,
  z,
  digit1,
  digit2,
  digit3,
  digit4,
  digit5,
  digit6,
  digit7,
  digit8,
  digit9,
  digit0,
  // the other keys of the main block
  escape,
  minus,
  equal,
  backspace,
  tab,
  bracketLeft,
  bracketRight,
  enter,
  semicolon,
  quote,
  backquote,
  backslash,
  comma,
  period,
  slash,
  intlBackslash,
  space,
  // modifiers and locks
  shiftLeft,
  shiftRight,
  controlLeft,
  controlRight,
  altLeft,
  altRight,
  metaLeft,
  metaRight,
  capsLock,
  numLock,
  scrollLock,
  // function keys
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  // the editing and arrow keys
  insert,
  deleteKey,
  home,
  end,
  pageUp,
  pageDown,
  arrowUp,
  arrowDown,
  arrowLeft,
  arrowRight,
  // the numeric keypad
  numpad0,
  numpad1,
  numpad2,
  numpad3,
  numpad4,
  numpad5,
  numpad6,
  numpad7,
  numpad8,
  numpad9,
  numpadDecimal,
  numpadEnter,
  numpadAdd,
  numpadSubtract,
  numpadMultiply,
  numpadDivide,
  pause,
  printScreen,
  contextMenu,
};

// The PC scan code of a key (the keypad's and the grey keys' share theirs, as
// on a PC); 0 for keys that have none.
std::uint8_t pcScanCode(Key key);

// The key of a KeyboardEvent.code name ("KeyA", "ArrowLeft", "Numpad4" ...);
// Key::unknown for names that are not on the table.
Key keyFromCodeName(std::string_view name);
std::string_view codeName(Key key);

constexpr bool isLetter(Key k) {
  return k >= Key::a && k <= Key::z;
}
constexpr bool isDigitRow(Key k) {
  return k >= Key::digit1 && k <= Key::digit0;
}
constexpr bool isNumpadDigit(Key k) {
  return k >= Key::numpad0 && k <= Key::numpad9;
}
constexpr int numpadDigit(Key k) {
  return static_cast<int>(k) - static_cast<int>(Key::numpad0);
}
constexpr bool isModifierOrLock(Key k) {
  return k >= Key::shiftLeft && k <= Key::scrollLock;
}

}  // namespace orvokki
