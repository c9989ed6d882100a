// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/common/KeyTranslation.h"

#include <array>

#include "console/Cp437.h"

namespace orvokki {

namespace {

// The keys without a character and the scan codes a PC gives for them, plain
// and with Shift, Ctrl or Alt held (character code 0 in every case).
struct SpecialKey {
  Key key;
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
  std::uint8_t alt;
};

constexpr std::array<SpecialKey, 22> kSpecialKeys = {{
    {Key::f1, 59, 84, 94, 104},          {Key::f2, 60, 85, 95, 105},
    {Key::f3, 61, 86, 96, 106},          {Key::f4, 62, 87, 97, 107},
    {Key::f5, 63, 88, 98, 108},          {Key::f6, 64, 89, 99, 109},
    {Key::f7, 65, 90, 100, 110},         {Key::f8, 66, 91, 101, 111},
    {Key::f9, 67, 92, 102, 112},         {Key::f10, 68, 93, 103, 113},
    {Key::f11, 133, 135, 137, 139},      {Key::f12, 134, 136, 138, 140},
    {Key::home, 71, 71, 119, 151},       {Key::arrowUp, 72, 72, 141, 152},
    {Key::pageUp, 73, 73, 132, 153},     {Key::arrowLeft, 75, 75, 115, 155},
    {Key::arrowRight, 77, 77, 116, 157}, {Key::end, 79, 79, 117, 159},
    {Key::arrowDown, 80, 80, 145, 160},  {Key::pageDown, 81, 81, 118, 161},
    {Key::insert, 82, 82, 146, 162},     {Key::deleteKey, 83, 83, 147, 163},
}};

// With Num Lock off the keypad's keys are the editing and arrow keys.
constexpr std::array<std::pair<Key, Key>, 10> kNumpadAsEditing = {{
    {Key::numpad0, Key::insert},
    {Key::numpad1, Key::end},
    {Key::numpad2, Key::arrowDown},
    {Key::numpad3, Key::pageDown},
    {Key::numpad4, Key::arrowLeft},
    {Key::numpad6, Key::arrowRight},
    {Key::numpad7, Key::home},
    {Key::numpad8, Key::arrowUp},
    {Key::numpad9, Key::pageUp},
    {Key::numpadDecimal, Key::deleteKey},
}};

constexpr KeyResult give(std::uint8_t code, std::uint8_t scanCode) {
  return {KeyResult::Kind::keystroke, Keystroke{code, scanCode}};
}
constexpr KeyResult nothing() {
  return {};
}
constexpr KeyResult fromText() {
  return {KeyResult::Kind::fromText, {}};
}

const SpecialKey* specialKey(Key key) {
  for (const SpecialKey& s : kSpecialKeys) {
    if (s.key == key) return &s;
  }
  return nullptr;
}

Key keypadAsEditing(Key key) {
  for (const auto& [pad, editing] : kNumpadAsEditing) {
    if (pad == key) return editing;
  }
  return Key::unknown;
}

}  // namespace

KeyResult translateKeyDown(Key key, const Modifiers& mods, char layoutLetter) {
  if (isModifierOrLock(key) && key != Key::scrollLock) return nothing();
  // AltGr belongs to the layout: what it gives comes as text, and the Ctrl
  // that some systems send with it is not a Ctrl combination.
  const bool ctrl = mods.ctrl && !mods.altGr;
  const bool alt = mods.alt && !mods.altGr;
  const std::uint8_t scanCode = pcScanCode(key);

  if (key == Key::pause || key == Key::scrollLock) {
    if (ctrl && !alt && !mods.shift) return {KeyResult::Kind::breakRequest, {}};
    return nothing();
  }
  if (ctrl && alt) return nothing();

  if (isNumpadDigit(key) && alt) return nothing();  // part of an Alt code
  if (!mods.numLock || mods.shift) {
    // Shift with Num Lock on also turns the keypad into the editing keys.
    if (const Key editing = keypadAsEditing(key); editing != Key::unknown) {
      return translateKeyDown(editing, {.ctrl = ctrl, .alt = alt});
    }
  }
  if (const SpecialKey* s = specialKey(key)) {
    const std::uint8_t code = alt ? s->alt : ctrl ? s->ctrl : mods.shift ? s->shift : s->plain;
    return give(0, code);
  }

  switch (key) {
    case Key::enter:
    case Key::numpadEnter:
      if (alt) return {KeyResult::Kind::toggleFullscreen, {}};
      return give(ctrl ? 10 : 13, 28);
    case Key::backspace:
      if (alt) return give(0, 14);
      return give(ctrl ? 127 : 8, 14);
    case Key::tab:
      if (alt) return nothing();  // the window system's own combination
      if (ctrl) return give(0, 148);
      return mods.shift ? give(0, 15) : give(9, 15);
    case Key::escape:
      return alt ? give(0, 1) : give(27, 1);
    default:
      break;
  }
  if (ctrl) {
    if (layoutLetter >= 'A' && layoutLetter <= 'Z')
      layoutLetter = static_cast<char>(layoutLetter - 'A' + 'a');
    if (layoutLetter >= 'a' && layoutLetter <= 'z') {
      return give(static_cast<std::uint8_t>(layoutLetter - 'a' + 1), scanCode);
    }
    if (isLetter(key)) {
      return give(static_cast<std::uint8_t>(static_cast<int>(key) - static_cast<int>(Key::a) + 1),
                  scanCode);
    }
  }
  if (alt) return scanCode != 0 ? give(0, scanCode) : nothing();
  if (ctrl) return nothing();
  return fromText();
}

std::vector<Keystroke> translateText(std::string_view utf8, std::uint8_t scanCode) {
  std::vector<Keystroke> keys;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto c = decodeUtf8(utf8, pos);
    if (!c) {
      ++pos;  // a broken byte: skip it and carry on with the rest
      continue;
    }
    if (*c < 0x20 || *c == 0x7F) continue;
    if (const auto b = unicodeToCp437(*c)) keys.push_back(Keystroke{*b, scanCode});
  }
  return keys;
}

KeyTranslator::Output KeyTranslator::keyDown(Key key, const Modifiers& mods, bool repeat,
                                             char layoutLetter) {
  Output out;
  if (isModifierOrLock(key) && key != Key::scrollLock) return out;
  const bool anyAlt = mods.alt || mods.altGr;
  if (anyAlt && !mods.ctrl && isNumpadDigit(key)) {
    // Alt+keypad digits build a code; the text the system makes of them is not typed.
    textWanted_ = false;
    if (!repeat) altCode_ = (altCode_.value_or(0) * 10 + numpadDigit(key)) % 256;
    return out;
  }
  altCode_.reset();
  const KeyResult r = translateKeyDown(key, mods, layoutLetter);
  textWanted_ = r.kind == KeyResult::Kind::fromText;
  textScanCode_ = textWanted_ ? pcScanCode(key) : 0;
  switch (r.kind) {
    case KeyResult::Kind::keystroke:
      out.keys.push_back(r.key);
      break;
    case KeyResult::Kind::breakRequest:
      out.breakRequest = !repeat;
      break;
    case KeyResult::Kind::toggleFullscreen:
      out.toggleFullscreen = !repeat;
      break;
    case KeyResult::Kind::nothing:
    case KeyResult::Kind::fromText:
      break;
  }
  return out;
}

KeyTranslator::Output KeyTranslator::keyUp(Key key, bool altHeldAfter) {
  Output out;
  if ((key == Key::altLeft || key == Key::altRight) && !altHeldAfter && altCode_) {
    out.keys.push_back(Keystroke{static_cast<std::uint8_t>(*altCode_), 0});
    altCode_.reset();
  }
  return out;
}

KeyTranslator::Output KeyTranslator::text(std::string_view utf8) {
  Output out;
  // Text without a key press of its own (an input method, a pasted character)
  // is typed; text that a key press has already given as a keystroke is not.
  if (textWanted_) out.keys = translateText(utf8, textScanCode_);
  return out;
}

void KeyTranslator::focusLost() {
  altCode_.reset();
  textWanted_ = true;
}

}  // namespace orvokki
