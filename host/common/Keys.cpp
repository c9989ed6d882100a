// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/Keys.h"

#include <array>

namespace orvokki {

namespace {

// Maps between a key, its code name and its scan code through one constant table. Starting from a
// key, pcScanCode and codeName use the enumeration value directly as the row index; starting from
// a name, keyFromCodeName searches the rows from the top. The direct indexing holds only while the
// rows follow the enumeration, which a static_assert checks at compile time, so a new key needs
// its row at the matching place. Nothing here changes at run time, so the lookups may be called in
// any order.
struct KeyEntry {
  Key key;
  // Views a string literal, so the view that codeName hands out stays valid for the whole run.
  std::string_view name;
  // Not unique: both Ctrl keys hold 29 and both Enter keys 28, so a scan code does not lead back
  // to a single key.
  std::uint8_t scanCode;
};

// Scan codes of set 1, the codes a PC's keyboard reports.
constexpr std::array kKeys = std::to_array<KeyEntry>({
    {Key::unknown, "", 0},
    {Key::a, "KeyA", 30},
    {Key::b, "KeyB", 48},
    {Key::c, "KeyC", 46},
    {Key::d, "KeyD", 32},
    {Key::e, "KeyE", 18},
    {Key::f, "KeyF", 33},
    {Key::g, "KeyG", 34},
    {Key::h, "KeyH", 35},
    {Key::i, "KeyI", 23},
    {Key::j, "KeyJ", 36},
    {Key::k, "KeyK", 37},
    {Key::l, "KeyL", 38},
    {Key::m, "KeyM", 50},
    {Key::n, "KeyN", 49},
    {Key::o, "KeyO", 24},
    {Key::p, "KeyP", 25},
    {Key::q, "KeyQ", 16},
    {Key::r, "KeyR", 19},
    {Key::s, "KeyS", 31},
    {Key::t, "KeyT", 20},
    {Key::u, "KeyU", 22},
    {Key::v, "KeyV", 47},
    {Key::w, "KeyW", 17},
    {Key::x, "KeyX", 45},
    {Key::y, "KeyY", 21},
    {Key::z, "KeyZ", 44},
    {Key::digit1, "Digit1", 2},
    {Key::digit2, "Digit2", 3},
    {Key::digit3, "Digit3", 4},
    {Key::digit4, "Digit4", 5},
    {Key::digit5, "Digit5", 6},
    {Key::digit6, "Digit6", 7},
    {Key::digit7, "Digit7", 8},
    {Key::digit8, "Digit8", 9},
    {Key::digit9, "Digit9", 10},
    {Key::digit0, "Digit0", 11},
    {Key::escape, "Escape", 1},
    {Key::minus, "Minus", 12},
    {Key::equal, "Equal", 13},
    {Key::backspace, "Backspace", 14},
    {Key::tab, "Tab", 15},
    {Key::bracketLeft, "BracketLeft", 26},
    {Key::bracketRight, "BracketRight", 27},
    {Key::enter, "Enter", 28},
    {Key::semicolon, "Semicolon", 39},
    {Key::quote, "Quote", 40},
    {Key::backquote, "Backquote", 41},
    {Key::backslash, "Backslash", 43},
    {Key::comma, "Comma", 51},
    {Key::period, "Period", 52},
    {Key::slash, "Slash", 53},
    {Key::intlBackslash, "IntlBackslash", 86},
    {Key::space, "Space", 57},
    {Key::shiftLeft, "ShiftLeft", 42},
    {Key::shiftRight, "ShiftRight", 54},
    {Key::controlLeft, "ControlLeft", 29},
    {Key::controlRight, "ControlRight", 29},
    {Key::altLeft, "AltLeft", 56},
    {Key::altRight, "AltRight", 56},
    {Key::metaLeft, "MetaLeft", 0},
    {Key::metaRight, "MetaRight", 0},
    {Key::capsLock, "CapsLock", 58},
    {Key::numLock, "NumLock", 69},
    {Key::scrollLock, "ScrollLock", 70},
    {Key::f1, "F1", 59},
    {Key::f2, "F2", 60},
    {Key::f3, "F3", 61},
    {Key::f4, "F4", 62},
    {Key::f5, "F5", 63},
    {Key::f6, "F6", 64},
    {Key::f7, "F7", 65},
    {Key::f8, "F8", 66},
    {Key::f9, "F9", 67},
    {Key::f10, "F10", 68},
    {Key::f11, "F11", 87},
    {Key::f12, "F12", 88},
    {Key::insert, "Insert", 82},
    {Key::deleteKey, "Delete", 83},
    {Key::home, "Home", 71},
    {Key::end, "End", 79},
    {Key::pageUp, "PageUp", 73},
    {Key::pageDown, "PageDown", 81},
    {Key::arrowUp, "ArrowUp", 72},
    {Key::arrowDown, "ArrowDown", 80},
    {Key::arrowLeft, "ArrowLeft", 75},
    {Key::arrowRight, "ArrowRight", 77},
    {Key::numpad0, "Numpad0", 82},
    {Key::numpad1, "Numpad1", 79},
    {Key::numpad2, "Numpad2", 80},
    {Key::numpad3, "Numpad3", 81},
    {Key::numpad4, "Numpad4", 75},
    {Key::numpad5, "Numpad5", 76},
    {Key::numpad6, "Numpad6", 77},
    {Key::numpad7, "Numpad7", 71},
    {Key::numpad8, "Numpad8", 72},
    {Key::numpad9, "Numpad9", 73},
    {Key::numpadDecimal, "NumpadDecimal", 83},
    {Key::numpadEnter, "NumpadEnter", 28},
    {Key::numpadAdd, "NumpadAdd", 78},
    {Key::numpadSubtract, "NumpadSubtract", 74},
    {Key::numpadMultiply, "NumpadMultiply", 55},
    {Key::numpadDivide, "NumpadDivide", 53},
    {Key::pause, "Pause", 69},
    {Key::printScreen, "PrintScreen", 55},
    {Key::contextMenu, "ContextMenu", 0},
});

// The table is in the order of the enumeration, so a key is its own index.
constexpr bool tableInEnumOrder() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // With the rows of a and b swapped, index 1 would hold Key::b, whose value is 2, and the build
    // would stop.
    if (static_cast<std::size_t>(kKeys[i].key) != i) return false;
  }
  // The loop alone would accept a table whose last rows are missing. contextMenu is the last
  // enumerator, so its value plus one is the number of keys; a key added after it must take its
  // place here.
  return static_cast<std::size_t>(Key::contextMenu) + 1 == kKeys.size();
}
static_assert(tableInEnumOrder(), "the key table must list every key in enumeration order");

}  // namespace

std::uint8_t pcScanCode(Key key) {
  // There is no range check, so the key must be a real enumerator. Key::a has the value 1 and
  // reads row 1, scan code 30.
  return kKeys[static_cast<std::size_t>(key)].scanCode;
}

std::string_view codeName(Key key) {
  // Key::unknown gives the empty name of row 0.
  return kKeys[static_cast<std::size_t>(key)].name;
}

Key keyFromCodeName(std::string_view name) {
  if (name.empty()) return Key::unknown;
  for (const KeyEntry& e : kKeys) {
    // The match is exact and case-sensitive: "KeyA" gives Key::a, "keya" falls through to
    // Key::unknown.
    if (e.name == name) return e.key;
  }
  return Key::unknown;
}

}  // namespace orvokki
